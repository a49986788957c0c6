/*
 * Logs calls and keeps the sound state they lead to. Each public action first goes through
 * record(), which appends a Call to calls_, and then changes the music flags, the volumes or the
 * effects_ map. Calls that change nothing, such as pausing while no music plays, are therefore
 * still in the log. Ids from playEffect() are the keys that the pause, resume and stop calls look
 * up.
 */
#include "engine/audio/SimpleAudioEngine.h"

#include <algorithm>
#include <memory>

namespace engine {
namespace {

std::unique_ptr<SimpleAudioEngine>& instanceSlot() {
  static std::unique_ptr<SimpleAudioEngine> instance;
  return instance;
}

float clampVolume(float v) {
  // A comparison with NaN is false, so the negated test sends it to 0 along with negatives; -0.2
  // gives 0 and 1.5 gives 1.
  if (!(v >= 0.0f)) return 0.0f;  // also catches NaN
  return std::min(v, 1.0f);
}

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
  auto& slot = instanceSlot();
  if (!slot) slot.reset(new SimpleAudioEngine());
  return slot.get();
}

// Pointers from an earlier getInstance() dangle after this. The next instance has an empty log,
// full volumes and effect ids from 1 again.
void SimpleAudioEngine::end() { instanceSlot().reset(); }

// The reference points into calls_, so it holds only until the next record() or a clear of the
// log. Fill in the extra fields at once.
SimpleAudioEngine::Call& SimpleAudioEngine::record(const char* op, const std::string& file) {
  calls_.push_back(Call{});
  calls_.back().op = op;
  calls_.back().file = file;
  return calls_.back();
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& file) {
  record("preloadBackgroundMusic", file);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  record("playBackgroundMusic", file).loop = loop;
  // An empty path is logged but leaves the current track and its flags as they were.
  if (file.empty()) return;
  musicFile_ = file;
  musicLoop_ = loop;
  musicPlaying_ = true;
  musicPaused_ = false;
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
  record("stopBackgroundMusic");
  musicPlaying_ = false;
  musicPaused_ = false;
  // Without releaseData the path stays, so rewindBackgroundMusic() can start the stopped track
  // again.
  if (releaseData) musicFile_.clear();
}

void SimpleAudioEngine::pauseBackgroundMusic() {
  record("pauseBackgroundMusic");
  if (!musicPlaying_) return;
  musicPlaying_ = false;
  musicPaused_ = true;
}

void SimpleAudioEngine::resumeBackgroundMusic() {
  record("resumeBackgroundMusic");
  if (!musicPaused_) return;
  musicPaused_ = false;
  musicPlaying_ = true;
}

void SimpleAudioEngine::rewindBackgroundMusic() {
  record("rewindBackgroundMusic");
  if (musicFile_.empty()) return;
  musicPlaying_ = true;
  musicPaused_ = false;
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
  // The log gets the raw argument and the member the clamped one: 1.5 is logged as 1.5 and kept as
  // 1.
  record("setBackgroundMusicVolume").value = volume;
  musicVolume_ = clampVolume(volume);
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
  record("setEffectsVolume").value = volume;
  effectsVolume_ = clampVolume(volume);
}

unsigned SimpleAudioEngine::playEffect(const std::string& file, bool loop, float pitch,
                                       float pan, float gain) {
  Call& call = record("playEffect", file);
  call.loop = loop;
  call.pitch = pitch;
  call.pan = pan;
  call.value = gain;
  // The logged id stays 0 here and no id is used up.
  if (file.empty()) return 0;
  call.id = nextId_++;
  effects_[call.id] = EffectState::kPlaying;
  return call.id;
}

void SimpleAudioEngine::pauseEffect(unsigned soundId) {
  record("pauseEffect").id = soundId;
  // find() rather than operator[] keeps an unknown id from being added to the map.
  auto it = effects_.find(soundId);
  if (it != effects_.end() && it->second == EffectState::kPlaying) it->second = EffectState::kPaused;
}

void SimpleAudioEngine::resumeEffect(unsigned soundId) {
  record("resumeEffect").id = soundId;
  auto it = effects_.find(soundId);
  if (it != effects_.end() && it->second == EffectState::kPaused) it->second = EffectState::kPlaying;
}

void SimpleAudioEngine::stopEffect(unsigned soundId) {
  record("stopEffect").id = soundId;
  effects_.erase(soundId);
}

void SimpleAudioEngine::setAllEffects(EffectState from, EffectState to) {
  for (auto& entry : effects_) {
    if (entry.second == from) entry.second = to;
  }
}

void SimpleAudioEngine::pauseAllEffects() {
  record("pauseAllEffects");
  setAllEffects(EffectState::kPlaying, EffectState::kPaused);
}

void SimpleAudioEngine::resumeAllEffects() {
  record("resumeAllEffects");
  setAllEffects(EffectState::kPaused, EffectState::kPlaying);
}

void SimpleAudioEngine::stopAllEffects() {
  record("stopAllEffects");
  effects_.clear();
}

void SimpleAudioEngine::preloadEffect(const std::string& file) {
  record("preloadEffect", file);
  // The check keeps each path in the list once, however often it is preloaded.
  if (!file.empty() && !isPreloaded(file)) preloaded_.push_back(file);
}

void SimpleAudioEngine::unloadEffect(const std::string& file) {
  record("unloadEffect", file);
  preloaded_.erase(std::remove(preloaded_.begin(), preloaded_.end(), file), preloaded_.end());
}

SimpleAudioEngine::EffectState SimpleAudioEngine::effectState(unsigned soundId) const {
  auto it = effects_.find(soundId);
  return it == effects_.end() ? EffectState::kStopped : it->second;
}

bool SimpleAudioEngine::isPreloaded(const std::string& file) const {
  return std::find(preloaded_.begin(), preloaded_.end(), file) != preloaded_.end();
}

std::size_t SimpleAudioEngine::countForTesting(const std::string& op) const {
  return static_cast<std::size_t>(
      std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.op == op; }));
}

}  // namespace engine
