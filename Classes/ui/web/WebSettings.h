#pragma once
// The web side's built-in settings, read from the "[web]" section of the one
// settings file (config/builtin_settings.ini): the two signing salts, the
// finish address that pages open to say they are done, and the download
// folder's name. The salts are secrets: never log them.
//
// Main thread. Loaded on first use; tests replace them.

#include <string>

namespace web {

struct WebSettings {
  std::string pageSalt;       // [web] page_salt: the signed page query's salt
  std::string promoSalt;      // [web] promo_salt: the promotion links' salt
  std::string finishUrl;      // [web] finish_url: never loaded; an empty value matches nothing
  std::string downloadFolder = "QD_Downloads";  // [web] download_folder
  // The built-in page addresses (used while the configuration names none).
  std::string videoTutorialUrl, fraudPreventionUrl, deckShuffleUrl;
  std::string productSite, developmentHost, helpDeskUrl, telegramUrl;
  std::string developmentLoginServer1, developmentLoginServer2;
  std::string webUrl;  // [content] web_url: the game's web host (the web login page's)
};

// The settings in the text of the file; missing names keep their defaults.
WebSettings parseWebSettings(const std::string& text);

// The process's settings (loaded from the file on first use).
const WebSettings& webSettings();
void setWebSettingsForTesting(const WebSettings& settings);

// True when the address holds the finish address (never true for an empty setting).
bool isFinishUrl(const std::string& address);

}  // namespace web
