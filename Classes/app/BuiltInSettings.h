#pragma once
// The client's built-in keys and salts and the deployment's servers, read
// from the one settings file shipped with the app
// (Resources/config/builtin_settings.ini), which holds their default values.
// Nothing here has a copy in the code.
//
// Read by the application object on the main thread at launch. Secrets:
// values are never logged, and a line of the file without "=" is dropped
// unread rather than reported (a mistyped secret line would be logged whole).
// Namespace appcore: the application core's plain decisions.

#include <string>
#include <vector>

namespace appcore {

// The settings file by its resource name (found through the engine's search paths).
inline constexpr const char* kBuiltInSettingsFile = "config/builtin_settings.ini";

struct BuiltInSettings {
  // [login] session_id_salt: signs the session-id request (26 letters and
  // digits, shared with the login web server). Empty when missing.
  std::string sessionIdSalt;

  // [xmpp] the game server: host and port to connect to, the JIDs' domain
  // and the game service's domain. A port that is not a number from 1 to
  // 65535 gives 5222.
  std::string xmppHost;
  int xmppPort = 5222;
  std::string xmppDomain;
  std::string gameServiceDomain;

  // [content] the static content and web servers (scheme, host, optional
  // port and path prefix) and the script servers downloads may come from
  // (host names, optionally with ":port", separated by commas).
  std::string staticContentUrl;
  std::string webUrl;
  std::vector<std::string> scriptServers;

  // [store] billing_key: the store's public key (Base64).
  std::string billingKey;

  // [attribution] api_key (a lower-case word of five letters, "_" and
  // eight hex digits) and secret (32 lower-case hex digits): the
  // attribution SDK's session. Secrets.
  std::string attributionApiKey;
  std::string attributionSecret;

  // [tracking] host: scheme, host and optional port of the tracking server
  // (user-journey events to /qndlo_events.php, install tracking to /it.php).
  std::string trackingHost;
  // [tracking] event_token_prefix: the 12-character prefix of a journey
  // event's token; guest_token_prefix: the 5-character prefix of the
  // install tracker's guest token.
  std::string eventTokenPrefix;
  std::string guestTokenPrefix;

  // [analytics] host: the own analytics endpoint's server (/analytics.php);
  // keys_cipher: the letter key of the analytics key file.
  std::string analyticsHost;
  std::string analyticsKeysCipher;

  // [web] page_salt (10 characters) signs the game's page addresses,
  // promo_salt (14 letters and digits) the promotion links: secrets shared
  // with the web server. finish_url: the address pages open to say they are
  // done (never loaded). download_folder: the shared download folder's name.
  std::string webPageSalt;
  std::string webPromoSalt;
  std::string webFinishUrl;
  std::string webDownloadFolder;
};

// The settings in the text of the file (sections, "name = value" lines).
BuiltInSettings parseBuiltInSettings(const std::string& text);

// Reads the file at the path through the engine's file utilities; a missing
// file gives empty values.
BuiltInSettings loadBuiltInSettings(const std::string& path);

}  // namespace appcore
