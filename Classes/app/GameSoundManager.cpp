/*
 * Plays the game's sounds subject to switches kept in the engine's UserDefault store. A named play
 * method goes through playGated, which reads the switches, checks the effect's own gate and passes
 * the file path to quandreloEffect; that reads them again and applies a second rule before
 * playEffect reaches the audio engine. The object caches no switch value, so setters and play
 * methods share state only through the store.
 */
#include "GameSoundManager.h"

#include "Classes/app/SoundRules.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/UserDefault.h"
#include "velmo/GameHelper.h"

// Null until the first getInstance call, and again after resetForTesting.
GameSoundManager* GameSoundManager::single = nullptr;

namespace {

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

// Takes the storage key from the same table that updateApplicationSounds walks, so reads, writes
// and the reset to defaults agree on the keys.
const char* keyOf(appcore::SoundSwitch which) {
  for (const appcore::SoundSwitchRow& row : appcore::kSoundSwitches) {
    if (row.which == which) return row.key;
  }
  return appcore::kSoundSwitches[0].key;  // every switch has a row
}

// A switch that was never stored reads as false, whatever defaultSoundSettings says, until a
// setter or updateApplicationSounds has written it.
bool readSwitch(appcore::SoundSwitch which) { return store()->getBoolForKey(keyOf(which), false); }

void writeSwitch(appcore::SoundSwitch which, bool value) {
  store()->setBoolForKey(keyOf(which), value);
  store()->flush();
}

// The switches as stored now; read at every call so a change in the settings
// screen counts at once.
appcore::SoundSettings readSettings() {
  appcore::SoundSettings settings;
  settings.disableAll = readSwitch(appcore::SoundSwitch::kDisableAll);
  settings.gameRequest = readSwitch(appcore::SoundSwitch::kGameRequest);
  settings.effects = readSwitch(appcore::SoundSwitch::kEffects);
  settings.playerTurn = readSwitch(appcore::SoundSwitch::kPlayerTurn);
  settings.timeOver = readSwitch(appcore::SoundSwitch::kTimeOver);
  settings.vibrate = readSwitch(appcore::SoundSwitch::kVibrate);
  return settings;
}

void playGated(GameSoundManager* manager, appcore::SoundEffect effect) {
  const appcore::SoundSettings settings = readSettings();
  // The effect's row names the switch that must be true. Passing it is not enough: quandreloEffect
  // can still keep the sound from playing.
  if (!appcore::switchValue(settings, appcore::soundEffectRow(effect).gate)) return;
  manager->quandreloEffect(appcore::soundFilePath(effect));
}

}  // namespace

GameSoundManager* GameSoundManager::getInstance() {
  if (single == nullptr) {
    single = new GameSoundManager();
    // Set once per created instance, so later getInstance calls do not put back a volume changed
    // elsewhere.
    engine::SimpleAudioEngine::getInstance()->setEffectsVolume(1.0f);
  }
  return single;
}

void GameSoundManager::resetForTesting() {
  // Deleting null does nothing, so this may run before the first getInstance. Pointers obtained
  // earlier dangle afterwards and must be fetched again.
  delete single;
  single = nullptr;
}

void GameSoundManager::setDisableAll(bool value) { writeSwitch(appcore::SoundSwitch::kDisableAll, value); }
bool GameSoundManager::getDisableAll() { return readSwitch(appcore::SoundSwitch::kDisableAll); }
void GameSoundManager::setGameRequestSound(bool value) { writeSwitch(appcore::SoundSwitch::kGameRequest, value); }
bool GameSoundManager::getGameRequestSound() { return readSwitch(appcore::SoundSwitch::kGameRequest); }
void GameSoundManager::setEffectsSound(bool value) { writeSwitch(appcore::SoundSwitch::kEffects, value); }
bool GameSoundManager::getEffectsSound() { return readSwitch(appcore::SoundSwitch::kEffects); }
void GameSoundManager::setPlayerTurnSound(bool value) { writeSwitch(appcore::SoundSwitch::kPlayerTurn, value); }
bool GameSoundManager::getPlayerTurnSound() { return readSwitch(appcore::SoundSwitch::kPlayerTurn); }
void GameSoundManager::setTimeOverNoftification(bool value) { writeSwitch(appcore::SoundSwitch::kTimeOver, value); }
bool GameSoundManager::getTimeOverNoftification() { return readSwitch(appcore::SoundSwitch::kTimeOver); }
void GameSoundManager::setVibrate(bool value) { writeSwitch(appcore::SoundSwitch::kVibrate, value); }
bool GameSoundManager::getVibrate() { return readSwitch(appcore::SoundSwitch::kVibrate); }

void GameSoundManager::playPlayerTurnSound() { playGated(this, appcore::SoundEffect::kPlayerTurn); }
void GameSoundManager::playGameRequestSound() { playGated(this, appcore::SoundEffect::kGameRequest); }
void GameSoundManager::playButtonSound() { playGated(this, appcore::SoundEffect::kButton); }
void GameSoundManager::playTimeOverSound() { playGated(this, appcore::SoundEffect::kTimeOver); }
void GameSoundManager::playTournamentWinSound() { playGated(this, appcore::SoundEffect::kTournamentWin); }
void GameSoundManager::playValueChangeSound() { playGated(this, appcore::SoundEffect::kValueChange); }
void GameSoundManager::playPackSound() { playGated(this, appcore::SoundEffect::kPack); }
void GameSoundManager::playCardDealSound() { playGated(this, appcore::SoundEffect::kCardDeal); }
void GameSoundManager::playChipsToTableSound() { playGated(this, appcore::SoundEffect::kChipsToTable); }
void GameSoundManager::playCardPickSound() { playGated(this, appcore::SoundEffect::kCardPick); }
void GameSoundManager::playMessageSound() { playGated(this, appcore::SoundEffect::kMessage); }

// A direct call skips the per-effect gate in playGated and applies only the general rule of
// quandreloEffectPlays.
void GameSoundManager::quandreloEffect(const std::string& path) {
  if (appcore::quandreloEffectPlays(readSettings())) playEffect(path);
}

void GameSoundManager::playEffect(const std::string& path) {
  // Plays once without looping, at normal pitch, centred and at full gain. No switch is read at
  // this level.
  engine::SimpleAudioEngine::getInstance()->playEffect(path, false, 1.0f, 0.0f, 1.0f);
}

void GameSoundManager::playVibration() {
  // The settings are read at the time of the call, so a switch changed just before already counts.
  if (appcore::shouldVibrate(readSettings())) GameHelper::playVibration();
}

void GameSoundManager::playBackgroundSound(const std::string& path) {
  // No switch is consulted, so the stored settings do not silence this; false means the track is
  // not looped.
  engine::SimpleAudioEngine::getInstance()->playBackgroundMusic(path, false);
}

// Overwrites the stored value of each switch in the table with its default. This is a reset, not a
// fill-in of missing keys: a switch the player turned off comes back on if its default is on. The
// single flush after the loop covers the whole batch, unlike writeSwitch, which flushes per
// switch.
void GameSoundManager::updateApplicationSounds() {
  const appcore::SoundSettings defaults = appcore::defaultSoundSettings();
  for (const appcore::SoundSwitchRow& row : appcore::kSoundSwitches) {
    store()->setBoolForKey(row.key, appcore::switchValue(defaults, row.which));
  }
  store()->flush();
}
