// The sound switches read and stored through the sound manager.
#include "SoundSwitches.h"

#include "Classes/app/GameSoundManager.h"

namespace settings {

// Maps each switch to its getter and setter on the shared sound manager, so that the screens can
// treat the switches alike. No value is kept here: each read asks the manager again, and a switch
// added to the enum needs a case in both functions.
bool storedSwitch(SoundSwitch which) {
  GameSoundManager* sound = GameSoundManager::getInstance();
  switch (which) {
    case SoundSwitch::kDisableAll: return sound->getDisableAll();
    case SoundSwitch::kEffects: return sound->getEffectsSound();
    case SoundSwitch::kPlayerTurn: return sound->getPlayerTurnSound();
    case SoundSwitch::kTimeOver: return sound->getTimeOverNoftification();
    case SoundSwitch::kVibrate: return sound->getVibrate();
    case SoundSwitch::kGameRequest: return sound->getGameRequestSound();
  }
  // Reached only by a value outside the enum, since every enumerator returns above.
  return false;
}

void storeSwitch(SoundSwitch which, bool value) {
  GameSoundManager* sound = GameSoundManager::getInstance();
  // A value outside the enum matches no case and stores nothing.
  switch (which) {
    case SoundSwitch::kDisableAll: sound->setDisableAll(value); break;
    case SoundSwitch::kEffects: sound->setEffectsSound(value); break;
    case SoundSwitch::kPlayerTurn: sound->setPlayerTurnSound(value); break;
    case SoundSwitch::kTimeOver: sound->setTimeOverNoftification(value); break;
    case SoundSwitch::kVibrate: sound->setVibrate(value); break;
    case SoundSwitch::kGameRequest: sound->setGameRequestSound(value); break;
  }
}

}  // namespace settings
