/*
 * Two constant tables drive the sound decisions. effectToPlay looks up the effect's row, reads the
 * switch named by its gate through switchValue, applies the master silence and only then builds
 * the path. Nothing is kept between calls, so a changed switch takes effect as soon as the caller
 * passes new settings.
 */
#include "SoundRules.h"

namespace appcore {

// The first row has the opposite sense to the others: its stored true means silence. The last
// column repeats the values of defaultSoundSettings, so a changed default must be changed in both
// places.
const SoundSwitchRow kSoundSwitches[6] = {
    {SoundSwitch::kDisableAll, "game_sound", false},
    {SoundSwitch::kGameRequest, "game_notification_sound", true},
    {SoundSwitch::kEffects, "game_effects_sound", true},
    {SoundSwitch::kPlayerTurn, "player_turn_notification_sound", true},
    {SoundSwitch::kTimeOver, "time_over_notification_sound", true},
    {SoundSwitch::kVibrate, "player_turn_notification_vibrate", true},
};

// Effects without a switch of their own share kEffects. A new effect needs a row here and a larger
// array size both here and in the header.
const SoundEffectRow kSoundEffects[11] = {
    {SoundEffect::kPlayerTurn, "playPlayerTurnSound", "rummymyturnsound", SoundSwitch::kPlayerTurn},
    {SoundEffect::kGameRequest, "playGameRequestSound", "Game_phone", SoundSwitch::kGameRequest},
    {SoundEffect::kButton, "playButtonSound", "rummymenu", SoundSwitch::kEffects},
    {SoundEffect::kTimeOver, "playTimeOverSound", "rummytick", SoundSwitch::kTimeOver},
    {SoundEffect::kTournamentWin, "playTournamentWinSound", "rummytournamentwinsound", SoundSwitch::kEffects},
    {SoundEffect::kValueChange, "playValueChangeSound", "rummyvaluechange", SoundSwitch::kEffects},
    {SoundEffect::kPack, "playPackSound", "rummyfold", SoundSwitch::kEffects},
    {SoundEffect::kCardDeal, "playCardDealSound", "rummydeal", SoundSwitch::kEffects},
    {SoundEffect::kChipsToTable, "playChipsToTableSound", "rummychipstotable", SoundSwitch::kEffects},
    {SoundEffect::kCardPick, "playCardPickSound", "rummycardflip", SoundSwitch::kEffects},
    {SoundEffect::kMessage, "playMessageSound", "Game", SoundSwitch::kEffects},
};

// Searches by effect instead of indexing, so rows need not follow the enum's order; the first row
// doubles as the fallback.
const SoundEffectRow& soundEffectRow(SoundEffect effect) {
  for (const SoundEffectRow& row : kSoundEffects) {
    if (row.effect == effect) return row;
  }
  return kSoundEffects[0];  // every effect has a row; see the table test
}

// The switch has no default label, which lets compilers warn when a new enumerator is left out.
// The false after it covers values outside the enum.
bool switchValue(const SoundSettings& settings, SoundSwitch which) {
  switch (which) {
    case SoundSwitch::kDisableAll:
      return settings.disableAll;
    case SoundSwitch::kGameRequest:
      return settings.gameRequest;
    case SoundSwitch::kEffects:
      return settings.effects;
    case SoundSwitch::kPlayerTurn:
      return settings.playerTurn;
    case SoundSwitch::kTimeOver:
      return settings.timeOver;
    case SoundSwitch::kVibrate:
      return settings.vibrate;
  }
  return false;
}

std::string soundFilePath(SoundEffect effect) { return std::string("Sounds/") + soundEffectRow(effect).name + ".mp3"; }

std::string effectToPlay(SoundEffect effect, const SoundSettings& settings) {
  // With effects true and disableAll false, kCardPick gives "Sounds/rummycardflip.mp3"; turning
  // effects off or disableAll on gives an empty string.
  if (!switchValue(settings, soundEffectRow(effect).gate) || !quandreloEffectPlays(settings)) return std::string();
  return soundFilePath(effect);
}

bool quandreloEffectPlays(const SoundSettings& settings) { return !settings.disableAll; }

// The playerTurn switch is not consulted, so the phone can vibrate while the turn sound is off.
bool shouldVibrate(const SoundSettings& settings) { return !settings.disableAll && settings.vibrate; }

// A fresh SoundSettings is all false, matching keys never written, so the first-run values have to
// be set one by one.
SoundSettings defaultSoundSettings() {
  SoundSettings settings;
  settings.disableAll = false;
  settings.gameRequest = true;
  settings.effects = true;
  settings.playerTurn = true;
  settings.timeOver = true;
  settings.vibrate = true;
  return settings;
}

}  // namespace appcore
