#pragma once
// GameSoundManager: the game's short sound effects and the turn vibration,
// each gated by the player's sound switches, which it also stores.
//
// Lives on the main thread: screens call it there; it plays through the
// engine's simple audio engine and vibrates through the host bridge
// (GameHelper::playVibration). Not thread-safe.
//
// Process-wide: getInstance() creates it on first use and at that moment sets
// the audio engine's effects volume to 1.0. It keeps no data of its own; the
// switches live in the key-value store (a key never written reads false) and
// every setter writes its key and flushes the store before it returns. Which
// effect plays is decided by appcore (SoundRules.h).

#include <string>

class GameSoundManager {
 public:
  static GameSoundManager* getInstance();
  // Drops the instance, so the next getInstance() runs its first-use step again.
  static void resetForTesting();

  virtual ~GameSoundManager() = default;
  GameSoundManager(const GameSoundManager&) = delete;
  GameSoundManager& operator=(const GameSoundManager&) = delete;

  // The stored switches. "game_sound" true silences every effect and the vibration.
  void setDisableAll(bool value);
  bool getDisableAll();
  void setGameRequestSound(bool value);
  bool getGameRequestSound();
  void setEffectsSound(bool value);
  bool getEffectsSound();
  void setPlayerTurnSound(bool value);
  bool getPlayerTurnSound();
  void setTimeOverNoftification(bool value);
  bool getTimeOverNoftification();
  void setVibrate(bool value);
  bool getVibrate();

  // The effects: each plays "Sounds/<name>.mp3" when its switch is true and
  // "game_sound" is false.
  void playPlayerTurnSound();
  void playGameRequestSound();
  void playButtonSound();
  void playTimeOverSound();
  void playTournamentWinSound();
  void playValueChangeSound();
  void playPackSound();
  void playCardDealSound();
  void playChipsToTableSound();
  void playCardPickSound();
  void playMessageSound();

  // Plays `path` unless "game_sound" is true.
  void quandreloEffect(const std::string& path);
  // Plays `path` unconditionally: no looping, pitch 1.0, pan 0.0, gain 1.0.
  void playEffect(const std::string& path);
  // Vibrates when "game_sound" is false and "player_turn_notification_vibrate" is true.
  void playVibration();
  // Starts `path` as background music, not looping.
  void playBackgroundSound(const std::string& path);
  // Writes the first-run switches ("game_sound" false, the five others true)
  // and flushes the store.
  void updateApplicationSounds();

 private:
  GameSoundManager() = default;

  static GameSoundManager* single;
};
