/*
 * Turns an ini-style text into one settings record. The text is first stripped of lines that are
 * neither a section nor a pair, then parsed, and then each field is fetched by section and name
 * with a fallback, so a missing entry yields a default instead of an error. The port and the
 * server list pass through helpers that turn their text into a number and a list.
 */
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
    // Either character ends a line, so a "\r\n" pair yields an extra empty line, which the test
    // below drops.
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    // A section header counts only when its bracket is the very first character of the line.
    if (!line.empty() && (line[0] == '[' || line.find('=') != std::string::npos)) kept += line + "\n";
    start = end + 1;
  }
  return kept;
}

// The port as a number from 1 to 65535, or 5222.
int portOf(const std::string& text) {
  constexpr int kDefaultPort = 5222;
  // Five digits make at most 99999, so the sum below cannot overflow an int.
  if (text.empty() || text.size() > 5) return kDefaultPort;
  int port = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return kDefaultPort;
    port = port * 10 + (c - '0');
  }
  // "0" and "70000" pass the digit loop and fall back here; "05222" gives 5222.
  return port >= 1 && port <= 65535 ? port : kDefaultPort;
}

// The names of a comma-separated list, trimmed; empty names are dropped.
std::vector<std::string> listOf(const std::string& text) {
  std::vector<std::string> names;
  std::size_t start = 0;
  // The start may equal the size, as after the comma that ends "a,"; substr then gives an empty
  // name, which is dropped. The last piece sets the start past the size and ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string name = velmo::IniReader::trim(text.substr(start, end - start));
    if (!name.empty()) names.push_back(name);
    start = end + 1;
  }
  return names;
}

}  // namespace

BuiltInSettings parseBuiltInSettings(const std::string& text) {
  velmo::IniReader reader("");
  reader.parseText(withoutStrayLines(text), "", "=");
  BuiltInSettings settings;
  settings.sessionIdSalt = reader.get_value("login", "session_id_salt", "");
  settings.xmppHost = reader.get_value("xmpp", "host", "");
  // A missing port arrives as empty text, which portOf turns into 5222.
  settings.xmppPort = portOf(reader.get_value("xmpp", "port", ""));
  settings.xmppDomain = reader.get_value("xmpp", "domain", "");
  settings.gameServiceDomain = reader.get_value("xmpp", "game_service_domain", "");
  settings.staticContentUrl = reader.get_value("content", "static_content_url", "");
  settings.webUrl = reader.get_value("content", "web_url", "");
  settings.scriptServers = listOf(reader.get_value("content", "script_servers", ""));
  settings.billingKey = reader.get_value("store", "billing_key", "");
  settings.attributionApiKey = reader.get_value("attribution", "api_key", "");
  settings.attributionSecret = reader.get_value("attribution", "secret", "");
  settings.trackingHost = reader.get_value("tracking", "host", "");
  settings.eventTokenPrefix = reader.get_value("tracking", "event_token_prefix", "");
  settings.guestTokenPrefix = reader.get_value("tracking", "guest_token_prefix", "");
  settings.analyticsHost = reader.get_value("analytics", "host", "");
  settings.analyticsKeysCipher = reader.get_value("analytics", "keys_cipher", "");
  settings.webPageSalt = reader.get_value("web", "page_salt", "");
  settings.webPromoSalt = reader.get_value("web", "promo_salt", "");
  settings.webFinishUrl = reader.get_value("web", "finish_url", "");
  // The one entry read here with a non-empty fallback text.
  settings.webDownloadFolder = reader.get_value("web", "download_folder", "QD_Downloads");
  return settings;
}

BuiltInSettings loadBuiltInSettings(const std::string& path) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  // Only this step touches files; the parser works on any text handed to it.
  return parseBuiltInSettings(files->getStringFromFile(files->fullPathForFilename(path)));
}

}  // namespace appcore
