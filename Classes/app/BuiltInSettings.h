#pragma once
// The client's built-in keys and salts, read from the one settings file
// shipped with the app (Resources/config/builtin_settings.ini), which holds
// their default values. Nothing here has a copy in the code.
//
// Read by the application object on the main thread at launch. Secrets:
// values are never logged, and a line of the file without "=" is dropped
// unread rather than reported (a mistyped secret line would be logged whole).
// Namespace appcore: the application core's plain decisions.

#include <string>

namespace appcore {

// The settings file by its resource name (found through the engine's search paths).
inline constexpr const char* kBuiltInSettingsFile = "config/builtin_settings.ini";

struct BuiltInSettings {
  // [login] session_id_salt: signs the session-id request (26 letters and
  // digits, shared with the login web server). Empty when missing.
  std::string sessionIdSalt;
};

// The settings in the text of the file (sections, "name = value" lines).
BuiltInSettings parseBuiltInSettings(const std::string& text);

// Reads the file at the path through the engine's file utilities; a missing
// file gives empty values.
BuiltInSettings loadBuiltInSettings(const std::string& path);

}  // namespace appcore
