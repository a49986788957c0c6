#pragma once
// Decides which sound effect plays and whether the phone vibrates from the
// player's six sound switches, and names those switches' stored keys, the
// effects' files and the first-run defaults.
//
// Called by GameSoundManager on the main thread: it reads the switches from
// the store (a missing key reads false) and plays what this returns.
// Namespace appcore: the application core's plain decisions.

#include <string>

namespace appcore {

enum class SoundSwitch { kDisableAll, kGameRequest, kEffects, kPlayerTurn, kTimeOver, kVibrate };

// The switches as stored; a key never written reads false.
struct SoundSettings {
  bool disableAll = false;  // "game_sound": true silences every effect and the vibration
  bool gameRequest = false;
  bool effects = false;
  bool playerTurn = false;
  bool timeOver = false;
  bool vibrate = false;
};

struct SoundSwitchRow {
  SoundSwitch which;
  const char* key;  // stored boolean
  bool firstRunValue;
};

// "game_sound", "game_notification_sound", "game_effects_sound",
// "player_turn_notification_sound", "time_over_notification_sound",
// "player_turn_notification_vibrate", in this order.
extern const SoundSwitchRow kSoundSwitches[6];

enum class SoundEffect {
  kPlayerTurn,
  kGameRequest,
  kButton,
  kTimeOver,
  kTournamentWin,
  kValueChange,
  kPack,
  kCardDeal,
  kChipsToTable,
  kCardPick,
  kMessage,
};

struct SoundEffectRow {
  SoundEffect effect;
  const char* operation;  // the GameSoundManager operation that plays it
  const char* name;       // played as "Sounds/" + name + ".mp3"
  SoundSwitch gate;       // must be true (and "game_sound" false)
};

extern const SoundEffectRow kSoundEffects[11];

const SoundEffectRow& soundEffectRow(SoundEffect effect);
bool switchValue(const SoundSettings& settings, SoundSwitch which);

// "Sounds/<name>.mp3".
std::string soundFilePath(SoundEffect effect);

// The file to play, or empty when the effect's switch is off or everything
// is silenced.
std::string effectToPlay(SoundEffect effect, const SoundSettings& settings);

// quandreloEffect plays a path only while "game_sound" is false.
bool quandreloEffectPlays(const SoundSettings& settings);

// The turn vibration: "game_sound" false and "player_turn_notification_vibrate" true.
bool shouldVibrate(const SoundSettings& settings);

// What updateApplicationSounds writes on the first run: "game_sound" false,
// the five others true.
SoundSettings defaultSoundSettings();

}  // namespace appcore
