#include "BuiltInSettings.h"

#include "engine/core/FileUtils.h"
#include "velmo/IniReader.h"

namespace appcore {

namespace {

// Keeps sections and "name = value" lines; drops the rest (blank lines and
// anything the reader would report, with its content, as not understood).
std::string withoutStrayLines(const std::string& text) {
  std::string kept;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (!line.empty() && (line[0] == '[' || line.find('=') != std::string::npos)) kept += line + "\n";
    start = end + 1;
  }
  return kept;
}

}  // namespace

BuiltInSettings parseBuiltInSettings(const std::string& text) {
  velmo::IniReader reader("");
  reader.parseText(withoutStrayLines(text), "", "=");
  BuiltInSettings settings;
  settings.sessionIdSalt = reader.get_value("login", "session_id_salt", "");
  settings.attributionApiKey = reader.get_value("attribution", "api_key", "");
  settings.attributionSecret = reader.get_value("attribution", "secret", "");
  settings.trackingHost = reader.get_value("tracking", "host", "");
  settings.eventTokenPrefix = reader.get_value("tracking", "event_token_prefix", "");
  settings.guestTokenPrefix = reader.get_value("tracking", "guest_token_prefix", "");
  settings.analyticsHost = reader.get_value("analytics", "host", "");
  settings.analyticsKeysCipher = reader.get_value("analytics", "keys_cipher", "");
  return settings;
}

BuiltInSettings loadBuiltInSettings(const std::string& path) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  return parseBuiltInSettings(files->getStringFromFile(files->fullPathForFilename(path)));
}

}  // namespace appcore
