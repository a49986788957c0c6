/*
 * Reads and writes settings through the engine's own store, turning each group and key into one
 * flat name on the way. Setters and getters must build that name alike, through getKey, or a
 * written value is not found again.
 */
#include "SharedPreference.h"

#include "engine/core/UserDefault.h"

namespace velmo {

namespace {
engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
}  // namespace

SharedPreference* SharedPreference::getInstance() {
  static SharedPreference instance;
  return &instance;
}

// The group goes first in the stored name although the parameters list it last: group "audio" and
// key "Muted" give "audioMuted".
void SharedPreference::setBoolForKey(const std::string& key, bool value, const std::string& group) {
  store()->setBoolForKey(getKey(group, key), value);
}

void SharedPreference::setIntegerForKey(const std::string& key, int value, const std::string& group) {
  store()->setIntegerForKey(getKey(group, key), value);
}

void SharedPreference::setStringForKey(const std::string& key, const std::string& value, const std::string& group) {
  store()->setStringForKey(getKey(group, key), value);
}

bool SharedPreference::getBoolForKey(const std::string& key, const std::string& group) {
  return store()->getBoolForKey(getKey(group, key), false);
}

int SharedPreference::getIntegerForKey(const std::string& key, const std::string& group) {
  return store()->getIntegerForKey(getKey(group, key), 0);
}

std::string SharedPreference::getStringForKey(const std::string& key, const std::string& group) {
  return store()->getStringForKey(getKey(group, key), "");
}

}  // namespace velmo
