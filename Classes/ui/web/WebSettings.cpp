/*
 * Keeps one process-wide set of web settings, filled from the built-in settings on the first call
 * of webSettings(). Parsed text and the settings file both pass through fromBuiltIn, so they get
 * the same defaults. A set stored by setWebSettingsForTesting before that first call keeps the
 * file from being read.
 */
#include "WebSettings.h"

#include <optional>

#include "Classes/app/BuiltInSettings.h"

namespace web {

namespace {

std::optional<WebSettings>& held() {
  static std::optional<WebSettings> settings;
  return settings;
}

WebSettings fromBuiltIn(const appcore::BuiltInSettings& builtIn) {
  WebSettings settings;
  settings.pageSalt = builtIn.webPageSalt;
  settings.promoSalt = builtIn.webPromoSalt;
  settings.finishUrl = builtIn.webFinishUrl;
  // An empty name leaves the default "QD_Downloads" in place; the other fields are copied even
  // when empty.
  if (!builtIn.webDownloadFolder.empty()) settings.downloadFolder = builtIn.webDownloadFolder;
  settings.videoTutorialUrl = builtIn.webVideoTutorialUrl;
  settings.fraudPreventionUrl = builtIn.webFraudPreventionUrl;
  settings.deckShuffleUrl = builtIn.webDeckShuffleUrl;
  settings.productSite = builtIn.webProductSite;
  settings.developmentHost = builtIn.webDevelopmentHost;
  settings.helpDeskUrl = builtIn.webHelpDeskUrl;
  settings.telegramUrl = builtIn.webTelegramUrl;
  settings.developmentLoginServer1 = builtIn.webDevelopmentLoginServer1;
  settings.developmentLoginServer2 = builtIn.webDevelopmentLoginServer2;
  settings.webUrl = builtIn.webUrl;
  return settings;
}

}  // namespace

WebSettings parseWebSettings(const std::string& text) { return fromBuiltIn(appcore::parseBuiltInSettings(text)); }

const WebSettings& webSettings() {
  if (!held()) {
    held() = fromBuiltIn(appcore::loadBuiltInSettings(appcore::kBuiltInSettingsFile));
  }
  return *held();
}

void setWebSettingsForTesting(const WebSettings& settings) { held() = settings; }

bool isFinishUrl(const std::string& address) {
  const std::string& finish = webSettings().finishUrl;
  // find() with an empty text returns 0, so without the first test an empty setting would match
  // every address.
  return !finish.empty() && address.find(finish) != std::string::npos;
}

}  // namespace web
