#pragma once

// The engine's simple audio engine. Nothing is played on this build: every call
// is recorded (readable by tests) and the volumes and play states are kept, so
// the game's sound settings can be checked exactly.
//
// Lives on the main thread: created on first use by getInstance() and used only
// there. Not thread-safe.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine {

class SimpleAudioEngine {
 public:
  // One recorded call. Fields a call does not use keep their defaults.
  struct Call {
    std::string op;      // method name, e.g. "playEffect", "setEffectsVolume"
    std::string file;    // path argument, empty when none
    bool loop = false;   // loop argument of the play calls
    unsigned id = 0;     // effect id argument, or the id playEffect returned
    float value = 0.0f;  // volume argument, or the gain of playEffect
    float pitch = 1.0f;  // playEffect only
    float pan = 0.0f;    // playEffect only
  };

  enum class EffectState { kPlaying, kPaused, kStopped };

  // The process-wide instance; created on first use.
  static SimpleAudioEngine* getInstance();
  // Destroys the instance; the next getInstance() starts afresh.
  static void end();

  void preloadBackgroundMusic(const std::string& file);
  void playBackgroundMusic(const std::string& file, bool loop = false);
  void stopBackgroundMusic(bool releaseData = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void rewindBackgroundMusic();
  bool willPlayBackgroundMusic() const { return true; }
  bool isBackgroundMusicPlaying() const { return musicPlaying_; }
  const std::string& currentBackgroundMusic() const { return musicFile_; }

  float getBackgroundMusicVolume() const { return musicVolume_; }
  // Clamped to [0, 1].
  void setBackgroundMusicVolume(float volume);
  float getEffectsVolume() const { return effectsVolume_; }
  // Clamped to [0, 1].
  void setEffectsVolume(float volume);

  // Returns the new effect's id (from 1, never reused); 0 for an empty path.
  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                      float pan = 0.0f, float gain = 1.0f);
  void pauseEffect(unsigned soundId);
  void pauseAllEffects();
  void resumeEffect(unsigned soundId);
  void resumeAllEffects();
  void stopEffect(unsigned soundId);
  void stopAllEffects();
  void preloadEffect(const std::string& file);
  void unloadEffect(const std::string& file);

  // State of an effect; kStopped for an unknown id. Looping effects play until
  // stopped; others are reported playing until stopped as nothing really plays.
  EffectState effectState(unsigned soundId) const;
  bool isPreloaded(const std::string& file) const;

  const std::vector<Call>& callsForTesting() const { return calls_; }
  // Number of recorded calls named `op`.
  std::size_t countForTesting(const std::string& op) const;
  void clearCallsForTesting() { calls_.clear(); }

 private:
  SimpleAudioEngine() = default;
  Call& record(const char* op, const std::string& file = std::string());
  void setAllEffects(EffectState from, EffectState to);

  std::vector<Call> calls_;
  std::map<unsigned, EffectState> effects_;
  std::vector<std::string> preloaded_;
  std::string musicFile_;
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
  bool musicLoop_ = false;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  unsigned nextId_ = 1;
};

}  // namespace engine
