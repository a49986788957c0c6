// Which effect plays, and the vibration, for the player's sound switches.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Classes/app/SoundRules.h"

namespace {

using appcore::SoundEffect;
using appcore::SoundSettings;
using appcore::SoundSwitch;

// Pins the sound rules as functions of a SoundSettings value. The parameterised test takes one
// EffectCase at a time and checks its file, its gate and what effectToPlay answers with the gate
// on, with it off and with disableAll set. The plain tests walk the rule tables kSoundEffects and
// kSoundSwitches and hold them against the lookups and the first-run defaults, then follow single
// switches from an all-false start.
struct EffectCase {
  const char* name;
  SoundEffect effect;
  const char* path;
  SoundSwitch gate;
};

// Works on a copy, so the caller's settings stay as they were. kDisableAll runs the other way
// round from the rest: true silences, so passing false mutes an effect only when its gate is one
// of the other switches.
SoundSettings withSwitch(SoundSettings settings, SoundSwitch which, bool value) {
  switch (which) {
    case SoundSwitch::kDisableAll:
      settings.disableAll = value;
      break;
    case SoundSwitch::kGameRequest:
      settings.gameRequest = value;
      break;
    case SoundSwitch::kEffects:
      settings.effects = value;
      break;
    case SoundSwitch::kPlayerTurn:
      settings.playerTurn = value;
      break;
    case SoundSwitch::kTimeOver:
      settings.timeOver = value;
      break;
    case SoundSwitch::kVibrate:
      settings.vibrate = value;
      break;
  }
  return settings;
}

class SoundEffectTableTest : public ::testing::TestWithParam<EffectCase> {};

TEST_P(SoundEffectTableTest, EachEffectHasItsFileAndSwitch) {
  const EffectCase& c = GetParam();
  EXPECT_EQ(appcore::soundFilePath(c.effect), c.path);
  EXPECT_EQ(appcore::soundEffectRow(c.effect).gate, c.gate);

  // The first expectation needs the defaults to have this effect's gate on and disableAll off; a
  // default turned off would fail here for each effect behind that switch.
  SoundSettings settings = appcore::defaultSoundSettings();
  EXPECT_EQ(appcore::effectToPlay(c.effect, settings), c.path);
  // Its own switch off: silent.
  EXPECT_EQ(appcore::effectToPlay(c.effect, withSwitch(settings, c.gate, false)), "");
  // Everything silenced: silent whatever the switch says.
  settings.disableAll = true;
  // The gate is still on here, since withSwitch changed only a copy, so the silence can come from
  // disableAll alone.
  EXPECT_EQ(appcore::effectToPlay(c.effect, settings), "");
}

// The name field becomes the test's suffix, so it must be unique and hold only letters, digits and
// underscores. Several effects share kEffects, while the turn, request and time-over sounds each
// have a gate of their own.
INSTANTIATE_TEST_SUITE_P(
    Sounds, SoundEffectTableTest,
    ::testing::Values(
        EffectCase{"player_turn", SoundEffect::kPlayerTurn, "Sounds/rummymyturnsound.mp3", SoundSwitch::kPlayerTurn},
        EffectCase{"game_request", SoundEffect::kGameRequest, "Sounds/Game_phone.mp3", SoundSwitch::kGameRequest},
        EffectCase{"button", SoundEffect::kButton, "Sounds/rummymenu.mp3", SoundSwitch::kEffects},
        EffectCase{"time_over", SoundEffect::kTimeOver, "Sounds/rummytick.mp3", SoundSwitch::kTimeOver},
        EffectCase{"tournament_win", SoundEffect::kTournamentWin, "Sounds/rummytournamentwinsound.mp3",
                   SoundSwitch::kEffects},
        EffectCase{"value_change", SoundEffect::kValueChange, "Sounds/rummyvaluechange.mp3", SoundSwitch::kEffects},
        EffectCase{"pack", SoundEffect::kPack, "Sounds/rummyfold.mp3", SoundSwitch::kEffects},
        EffectCase{"card_deal", SoundEffect::kCardDeal, "Sounds/rummydeal.mp3", SoundSwitch::kEffects},
        EffectCase{"chips_to_table", SoundEffect::kChipsToTable, "Sounds/rummychipstotable.mp3", SoundSwitch::kEffects},
        EffectCase{"card_pick", SoundEffect::kCardPick, "Sounds/rummycardflip.mp3", SoundSwitch::kEffects},
        EffectCase{"message", SoundEffect::kMessage, "Sounds/Game.mp3", SoundSwitch::kEffects}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SoundRulesTest, EveryEffectAndSwitchHasOneRow) {
  std::set<SoundEffect> effects;
  for (const appcore::SoundEffectRow& row : appcore::kSoundEffects) {
    EXPECT_TRUE(effects.insert(row.effect).second) << row.operation;
    // Compares addresses, not contents: the lookup must return a reference to the table's own row,
    // and an equal copy would fail.
    EXPECT_EQ(&appcore::soundEffectRow(row.effect), &row) << row.operation;
  }
  std::set<std::string> keys;
  for (const appcore::SoundSwitchRow& row : appcore::kSoundSwitches) EXPECT_TRUE(keys.insert(row.key).second);
  // Set equality fails on a missing key as well as on an extra one, so a change to the table's
  // keys has to be made here too.
  EXPECT_EQ(keys, (std::set<std::string>{"game_sound", "game_notification_sound", "game_effects_sound",
                                         "player_turn_notification_sound", "time_over_notification_sound",
                                         "player_turn_notification_vibrate"}));
}

TEST(SoundRulesTest, TheFirstRunDefaultsMatchTheSwitchTable) {
  const SoundSettings defaults = appcore::defaultSoundSettings();
  for (const appcore::SoundSwitchRow& row : appcore::kSoundSwitches) {
    EXPECT_EQ(appcore::switchValue(defaults, row.which), row.firstRunValue) << row.key;
  }
  EXPECT_FALSE(defaults.disableAll);
}

TEST(SoundRulesTest, TheTurnSoundHasItsOwnSwitch) {
  SoundSettings settings;  // a store where nothing was written reads all false
  EXPECT_EQ(appcore::effectToPlay(SoundEffect::kPlayerTurn, settings), "");
  settings.playerTurn = true;
  EXPECT_EQ(appcore::effectToPlay(SoundEffect::kPlayerTurn, settings), "Sounds/rummymyturnsound.mp3");
  EXPECT_EQ(appcore::effectToPlay(SoundEffect::kCardPick, settings), "");  // effects still off
}

// With vibrate on, disableAll alone turns the answer from true to false, and clearing it brings
// the effect back. The effects switch stays false throughout, so quandreloEffectPlays does not
// depend on it.
TEST(SoundRulesTest, VibrationNeedsItsSwitchAndNoSilence) {
  SoundSettings settings;
  EXPECT_FALSE(appcore::shouldVibrate(settings));
  settings.vibrate = true;
  EXPECT_TRUE(appcore::shouldVibrate(settings));
  settings.disableAll = true;
  EXPECT_FALSE(appcore::shouldVibrate(settings));
  EXPECT_FALSE(appcore::quandreloEffectPlays(settings));
  settings.disableAll = false;
  EXPECT_TRUE(appcore::quandreloEffectPlays(settings));
}

}  // namespace
