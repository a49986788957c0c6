#pragma once
// The engine's stored settings with grouped keys: a value of key k in group
// g is the setting named g followed directly by k. Process-wide singleton,
// main thread only. Absent settings read as false, 0 or empty text.

#include <string>

namespace velmo {

class SharedPreference {
 public:
  static SharedPreference* getInstance();
  // `first` followed directly by `second`.
  static std::string getKey(const std::string& first, const std::string& second) { return first + second; }

  void setBoolForKey(const std::string& key, bool value, const std::string& group);
  void setIntegerForKey(const std::string& key, int value, const std::string& group);
  void setStringForKey(const std::string& key, const std::string& value, const std::string& group);
  bool getBoolForKey(const std::string& key, const std::string& group);
  int getIntegerForKey(const std::string& key, const std::string& group);
  std::string getStringForKey(const std::string& key, const std::string& group);

 private:
  SharedPreference() = default;
};

}  // namespace velmo
