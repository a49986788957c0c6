// GameSoundManager over the engine's recorded audio and the desktop host:
// which file each effect plays for the stored switches, the vibration, the
// background music, the first-run defaults and the setters' persistence.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/app/GameSoundManager.h"
#include "tests/velmo/VelmoHostFixture.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/UserDefault.h"
#include "host/HostClasses.h"

namespace {

using Switches = std::map<std::string, bool>;  // stored keys; absent keys are never written
using Play = void (GameSoundManager::*)();

// "game_sound" works the other way round from the rest: true disables all sound, so false belongs
// to the everything-on state. The map also serves as the list of keys to delete between cases and
// as the expected first-run defaults, so a changed value here affects those tests as well.
const Switches kAllOn = {{"game_sound", false},
                         {"game_notification_sound", true},
                         {"game_effects_sound", true},
                         {"player_turn_notification_sound", true},
                         {"time_over_notification_sound", true},
                         {"player_turn_notification_vibrate", true}};

// Works on its own copy, so kAllOn stays as it is and a table row can state just the one switch
// that differs. A key not yet in the map would be added.
Switches with(Switches switches, const std::string& key, bool value) {
  switches[key] = value;
  return switches;
}

// Rebuilds the sound manager and the audio engine for every test, since both are singletons and
// would otherwise carry volume and recorded calls from one test into the next.
class GameSoundManagerTest : public velmo_host_test::HostFixture {
 protected:
  // The host comes up first, then the old manager and engine are dropped before a new manager is
  // made. Clearing the calls comes last, so whatever creating the manager recorded is not counted
  // by a test.
  void SetUp() override {
    HostFixture::SetUp();
    GameSoundManager::resetForTesting();
    engine::SimpleAudioEngine::end();
    sounds_ = GameSoundManager::getInstance();
    audio()->clearCallsForTesting();
  }
  // Undoes SetUp in reverse: the manager and the engine go while the host is still there.
  void TearDown() override {
    GameSoundManager::resetForTesting();
    engine::SimpleAudioEngine::end();
    HostFixture::TearDown();
  }

  // Asks for the instance on every use instead of keeping a pointer, because SetUp and TearDown
  // end the engine.
  static engine::SimpleAudioEngine* audio() { return engine::SimpleAudioEngine::getInstance(); }
  // Writes just the keys in the map and leaves others as they were. Tests that loop over cases
  // therefore delete the keys first, or a switch from the previous case would still hold.
  static void store(const Switches& switches) {
    for (const auto& entry : switches) engine::UserDefault::getInstance()->setBoolForKey(entry.first, entry.second);
  }
  // Keeps order and repeats, so comparing the result also catches an effect played twice; music
  // and volume calls are left out.
  std::vector<std::string> playedFiles() const {
    std::vector<std::string> files;
    for (const auto& call : audio()->callsForTesting()) {
      if (call.op == "playEffect") files.push_back(call.file);
    }
    return files;
  }
  // Counts all vibrate calls the host has recorded so far. Clearing the audio calls does not reset
  // it, so a test with several vibrating cases has to compare before and after.
  std::size_t vibrations() const { return desktop_->calls(host::classes::kSoundUtil, "vibrate").size(); }

  GameSoundManager* sounds_ = nullptr;
};

// One row of the effects table: the switches to store, the method to call and the file expected
// from it.
struct EffectCase {
  const char* name;
  Switches switches;
  Play play;
  const char* file;  // empty: nothing plays
};

// An effect passes two gates: "game_sound" must not be true, and its own switch must be true.
// Turn, request and tick sounds have a switch each; the remaining ones share "game_effects_sound".
TEST_F(GameSoundManagerTest, EachEffectPlaysItsFileOnlyWhenItsSwitchIsOnAndSoundIsNotDisabled) {
  // A missing key reads false, which means different things per switch. In the row "only own
  // switch, turn" the absent "game_sound" counts as not disabled and the sound plays, while in
  // "never written, pack" the absent effects switch keeps it silent.
  const EffectCase cases[] = {
      {"turn", kAllOn, &GameSoundManager::playPlayerTurnSound, "Sounds/rummymyturnsound.mp3"},
      {"request", kAllOn, &GameSoundManager::playGameRequestSound, "Sounds/Game_phone.mp3"},
      {"button", kAllOn, &GameSoundManager::playButtonSound, "Sounds/rummymenu.mp3"},
      {"tick", kAllOn, &GameSoundManager::playTimeOverSound, "Sounds/rummytick.mp3"},
      {"tournament win", kAllOn, &GameSoundManager::playTournamentWinSound, "Sounds/rummytournamentwinsound.mp3"},
      {"value change", kAllOn, &GameSoundManager::playValueChangeSound, "Sounds/rummyvaluechange.mp3"},
      {"pack", kAllOn, &GameSoundManager::playPackSound, "Sounds/rummyfold.mp3"},
      {"deal", kAllOn, &GameSoundManager::playCardDealSound, "Sounds/rummydeal.mp3"},
      {"chips", kAllOn, &GameSoundManager::playChipsToTableSound, "Sounds/rummychipstotable.mp3"},
      {"card pick", kAllOn, &GameSoundManager::playCardPickSound, "Sounds/rummycardflip.mp3"},
      {"message", kAllOn, &GameSoundManager::playMessageSound, "Sounds/Game.mp3"},
      // "game_sound" true silences everything, whatever the other switches say.
      {"disabled turn", with(kAllOn, "game_sound", true), &GameSoundManager::playPlayerTurnSound, ""},
      {"disabled request", with(kAllOn, "game_sound", true), &GameSoundManager::playGameRequestSound, ""},
      {"disabled deal", with(kAllOn, "game_sound", true), &GameSoundManager::playCardDealSound, ""},
      {"disabled tick", with(kAllOn, "game_sound", true), &GameSoundManager::playTimeOverSound, ""},
      // Effects off: the card sounds stop, the turn, request and tick sounds do not.
      {"effects off, turn", with(kAllOn, "game_effects_sound", false), &GameSoundManager::playPlayerTurnSound,
       "Sounds/rummymyturnsound.mp3"},
      {"effects off, request", with(kAllOn, "game_effects_sound", false), &GameSoundManager::playGameRequestSound,
       "Sounds/Game_phone.mp3"},
      {"effects off, tick", with(kAllOn, "game_effects_sound", false), &GameSoundManager::playTimeOverSound,
       "Sounds/rummytick.mp3"},
      {"effects off, pick", with(kAllOn, "game_effects_sound", false), &GameSoundManager::playCardPickSound, ""},
      {"effects off, message", with(kAllOn, "game_effects_sound", false), &GameSoundManager::playMessageSound, ""},
      {"effects off, button", with(kAllOn, "game_effects_sound", false), &GameSoundManager::playButtonSound, ""},
      // Each own switch off silences only its sound.
      {"turn off", with(kAllOn, "player_turn_notification_sound", false), &GameSoundManager::playPlayerTurnSound,
       ""},
      {"turn off, deal", with(kAllOn, "player_turn_notification_sound", false),
       &GameSoundManager::playCardDealSound, "Sounds/rummydeal.mp3"},
      {"request off", with(kAllOn, "game_notification_sound", false), &GameSoundManager::playGameRequestSound, ""},
      {"tick off", with(kAllOn, "time_over_notification_sound", false), &GameSoundManager::playTimeOverSound, ""},
      // A store where the switches were never written (not a first run) stays silent.
      {"never written, turn", {}, &GameSoundManager::playPlayerTurnSound, ""},
      {"never written, pack", {}, &GameSoundManager::playPackSound, ""},
      {"only own switch, turn", {{"player_turn_notification_sound", true}}, &GameSoundManager::playPlayerTurnSound,
       "Sounds/rummymyturnsound.mp3"},
  };
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes all six keys, so the rows with few or no switches really run against absent keys.
    for (const auto& row : kAllOn) engine::UserDefault::getInstance()->deleteValueForKey(row.first);
    store(c.switches);
    audio()->clearCallsForTesting();
    std::invoke(c.play, *sounds_);
    // A silent case expects an empty list, meaning no play call whatsoever, not a call with an
    // empty file name.
    const std::vector<std::string> expected =
        std::string(c.file).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.file};
    EXPECT_EQ(playedFiles(), expected);
    EXPECT_EQ(vibrations(), 0u) << "an effect never vibrates";
  }
}

// Covers both ways to play: a named effect that depends on the switches and playEffect with a file
// of the caller's choice.
TEST_F(GameSoundManagerTest, EffectsPlayOnceWithoutLoopAtUnitPitchPanAndGain) {
  store(kAllOn);
  sounds_->playCardDealSound();
  sounds_->playEffect("Sounds/anything.mp3");
  // Counts every recorded audio call, not just effects, so neither method may touch the engine in
  // another way.
  ASSERT_EQ(audio()->callsForTesting().size(), 2u);
  for (const auto& call : audio()->callsForTesting()) {
    EXPECT_EQ(call.op, "playEffect");
    EXPECT_FALSE(call.loop);
    EXPECT_FLOAT_EQ(call.pitch, 1.0f);
    EXPECT_FLOAT_EQ(call.pan, 0.0f);
    // The recorded value of an effect call is its gain.
    EXPECT_FLOAT_EQ(call.value, 1.0f);
  }
}

// Compares the two methods that take a file name. With "game_sound" true, quandreloEffect("a") is
// dropped and playEffect("b") still plays, leaving {"b"}; no other switch matters to either.
TEST_F(GameSoundManagerTest, QuandreloEffectIsSilencedOnlyByDisableAllWhilePlayEffectAlwaysPlays) {
  struct Case {
    const char* name;
    Switches switches;
    std::vector<std::string> files;  // after quandreloEffect("a") then playEffect("b")
  };
  const Case cases[] = {
      {"defaults", kAllOn, {"a", "b"}},
      {"disabled", with(kAllOn, "game_sound", true), {"b"}},
      {"every other switch off", {{"game_sound", false}}, {"a", "b"}},
      {"never written", {}, {"a", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& row : kAllOn) engine::UserDefault::getInstance()->deleteValueForKey(row.first);
    store(c.switches);
    audio()->clearCallsForTesting();
    sounds_->quandreloEffect("a");
    sounds_->playEffect("b");
    EXPECT_EQ(playedFiles(), c.files);
  }
}

// Needs "game_sound" not true and the vibrate switch true. The row "only vibrate" passes since the
// absent "game_sound" reads false; "never written" fails on the vibrate switch.
TEST_F(GameSoundManagerTest, VibrationGoesThroughTheHostOnlyWhenAllowed) {
  struct Case {
    const char* name;
    Switches switches;
    std::size_t vibrations;
  };
  const Case cases[] = {
      {"defaults", kAllOn, 1},
      {"disabled", with(kAllOn, "game_sound", true), 0},
      {"vibrate off", with(kAllOn, "player_turn_notification_vibrate", false), 0},
      {"only vibrate", {{"player_turn_notification_vibrate", true}}, 1},
      {"never written", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& row : kAllOn) engine::UserDefault::getInstance()->deleteValueForKey(row.first);
    store(c.switches);
    // The host's count grows over the whole loop, so each case looks only at the difference.
    const std::size_t before = vibrations();
    sounds_->playVibration();
    EXPECT_EQ(vibrations() - before, c.vibrations);
    // The audio calls are not cleared inside this loop, so the check covers all cases run so far.
    EXPECT_TRUE(playedFiles().empty()) << "the vibration plays no sound";
  }
}

// No switch is stored beforehand, so the music starts on a store where the keys were never
// written.
TEST_F(GameSoundManagerTest, BackgroundSoundStartsMusicWithoutLooping) {
  sounds_->playBackgroundSound("Sounds/lobby.mp3");
  ASSERT_EQ(audio()->countForTesting("playBackgroundMusic"), 1u);
  // Reads the last recorded call, which holds only while starting the music is the last thing the
  // manager asks of the engine.
  EXPECT_FALSE(audio()->callsForTesting().back().loop);
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  EXPECT_EQ(audio()->currentBackgroundMusic(), "Sounds/lobby.mp3");
  EXPECT_EQ(audio()->countForTesting("stopBackgroundMusic"), 0u);
}

TEST_F(GameSoundManagerTest, FirstUseSetsTheEffectsVolumeToOneOnlyOnce) {
  // SetUp has already created a manager; without this reset the next getInstance() would not be a
  // first use and the volume would stay at 0.25.
  GameSoundManager::resetForTesting();
  audio()->setEffectsVolume(0.25f);
  GameSoundManager* first = GameSoundManager::getInstance();
  EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1.0f);
  // A value other than 1 is needed here, otherwise a second getInstance() that set the volume
  // again would go unnoticed.
  audio()->setEffectsVolume(0.5f);
  EXPECT_EQ(GameSoundManager::getInstance(), first);
  EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.5f) << "later uses leave the volume alone";
}

TEST_F(GameSoundManagerTest, FirstRunDefaultsAreWrittenAndSurviveARestart) {
  // Both values are the opposite of the defaults, so the test passes only if
  // updateApplicationSounds() overwrites existing keys as well as adding the four that are absent.
  store({{"game_sound", true}, {"game_effects_sound", false}});
  sounds_->updateApplicationSounds();
  // Reads the stored file again, so values that were merely held in memory would be lost and the
  // checks below would fail.
  engine::UserDefault::getInstance()->reloadForTesting();
  for (const auto& row : kAllOn) {
    SCOPED_TRACE(row.first);
    ASSERT_TRUE(engine::UserDefault::getInstance()->hasKey(row.first));
    // The fallback is the opposite of the expected value: for an expected true it is false, so a
    // key that cannot be read never passes by luck.
    EXPECT_EQ(engine::UserDefault::getInstance()->getBoolForKey(row.first, !row.second), row.second);
  }
  // Goes from stored values to behaviour: the pick sound needs the effects switch that was false
  // at the start, and both calls need "game_sound" back at false.
  sounds_->playCardPickSound();
  sounds_->playVibration();
  EXPECT_EQ(playedFiles(), std::vector<std::string>{"Sounds/rummycardflip.mp3"});
  EXPECT_EQ(vibrations(), 1u);
}

// Ties every setter to its key and its getter, so a setter that wrote a neighbour's key would be
// caught by the read of its own.
TEST_F(GameSoundManagerTest, EverySetterStoresItsKeyBeforeReturning) {
  struct Case {
    const char* key;
    void (GameSoundManager::*set)(bool);
    bool (GameSoundManager::*get)();
  };
  const Case cases[] = {
      {"game_sound", &GameSoundManager::setDisableAll, &GameSoundManager::getDisableAll},
      {"game_notification_sound", &GameSoundManager::setGameRequestSound, &GameSoundManager::getGameRequestSound},
      {"game_effects_sound", &GameSoundManager::setEffectsSound, &GameSoundManager::getEffectsSound},
      {"player_turn_notification_sound", &GameSoundManager::setPlayerTurnSound,
       &GameSoundManager::getPlayerTurnSound},
      {"time_over_notification_sound", &GameSoundManager::setTimeOverNoftification,
       &GameSoundManager::getTimeOverNoftification},
      {"player_turn_notification_vibrate", &GameSoundManager::setVibrate, &GameSoundManager::getVibrate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Also shows that creating the manager in SetUp writes no defaults; those come from
    // updateApplicationSounds().
    EXPECT_FALSE(std::invoke(c.get, *sounds_)) << "a key never written reads false";
    // Starting from false, each of the three values differs from the one before, so a setter that
    // does nothing, or that can only switch on, fails at some step.
    for (bool value : {true, false, true}) {
      std::invoke(c.set, *sounds_, value);
      // Reloading straight after the setter leaves no later moment for a delayed save.
      engine::UserDefault::getInstance()->reloadForTesting();  // a restart reads the file
      EXPECT_EQ(engine::UserDefault::getInstance()->getBoolForKey(c.key, !value), value);
      EXPECT_EQ(std::invoke(c.get, *sounds_), value);
    }
  }
}

}  // namespace
