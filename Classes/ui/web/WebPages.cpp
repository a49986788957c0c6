#include "WebPages.h"

#include <memory>
#include <string>

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/LoginDecisions.h"
#include "Classes/app/WebFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "WebArea.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/Node.h"
#include "engine/core/UserDefault.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/KycInfoStruct.h"

namespace web {

namespace {

struct Row {
  FixedPage page;
  std::string Zuver_Ediriz::GameStuffStruct::*configured;
};

const Row kPages[] = {
    {FixedPage::kVideoTutorial, &Zuver_Ediriz::GameStuffStruct::video_tutorial_url_deeplink},
    {FixedPage::kFraudPrevention, &Zuver_Ediriz::GameStuffStruct::fraud_protection_url},
    {FixedPage::kDeckShuffle, &Zuver_Ediriz::GameStuffStruct::deck_shuffle_url},
    {FixedPage::kLearnRummyTutorial, &Zuver_Ediriz::GameStuffStruct::learn_rummy_tutorial_url_deeplink},
    {FixedPage::kLearn21RummyTutorial, &Zuver_Ediriz::GameStuffStruct::learn_twenty_one_rummy_tutorial_url},
    {FixedPage::kZiveziRule21Rummy, &Zuver_Ediriz::GameStuffStruct::twenty_one_rummy_zivezi_rule_url},
    {FixedPage::kInfo21RummyTutorial, &Zuver_Ediriz::GameStuffStruct::twenty_one_rummy_info_url},
    {FixedPage::kRummyApp, &Zuver_Ediriz::GameStuffStruct::rummy_app_url},
    {FixedPage::kQueryAndSupport, &Zuver_Ediriz::GameStuffStruct::query_support_url_new_deeplink},
    {FixedPage::kPrivacyAndLegal, &Zuver_Ediriz::GameStuffStruct::privacy_legal_url_deeplink},
};

std::string builtIn(FixedPage page, const WebSettings& s) {
  switch (page) {
    case FixedPage::kVideoTutorial: return s.videoTutorialUrl;
    case FixedPage::kFraudPrevention: return s.fraudPreventionUrl;
    case FixedPage::kDeckShuffle: return s.deckShuffleUrl;
    case FixedPage::kLearnRummyTutorial:
    case FixedPage::kLearn21RummyTutorial:
    case FixedPage::kInfo21RummyTutorial: return s.productSite + "/RummyTutorialIphone.html";
    case FixedPage::kZiveziRule21Rummy: return s.developmentHost + "/quandreloprod/21cardNewRule.php";
    case FixedPage::kRummyApp: return s.productSite;
    case FixedPage::kQueryAndSupport: return s.helpDeskUrl;
    case FixedPage::kPrivacyAndLegal: return s.productSite + "/privacylegal/";
  }
  return "";
}

WebFace* app() { return WebFace::current(); }

constexpr const char* kLoginPagePath = "/fennolixquandrelo/login/index.html";
constexpr const char* kLoginPageTitle = "Devo Rized Login";
constexpr int kPageZOrder = 50;

}  // namespace

std::string webLoginPageAddress(const std::string& webUrl) {
  std::string host = webUrl;
  for (const char* scheme : {"https://", "http://"}) {
    if (host.compare(0, std::char_traits<char>::length(scheme), scheme) == 0) {
      host.erase(0, std::char_traits<char>::length(scheme));
      break;
    }
  }
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host.empty() ? std::string() : "https://" + host + kLoginPagePath;
}

engine::Node* WebPages::showLoginPage(engine::Node* lobby) {
  const std::string address = webLoginPageAddress(webSettings().webUrl);
  engine::Node* layer = lobby && !address.empty() ? WebArea::createWebViewLayer(address, kLoginPageTitle) : nullptr;
  // Above the lobby's buttons, with the lobby's other pages (z-order 50).
  if (layer) lobby->addChild(layer, kPageZOrder);
  return layer;
}

void WebPages::ShowWebLoginPage() {
  engine::Director* director = engine::Director::getInstance();
  WebFace* application = app();
  if (!application || !director->getRunningScene()) return;
  if (application->getSceneLayerKind() == appcore::SceneLayerKind::kLobby) {
    showLoginPage(ScreenContext::sceneLayer());
    return;
  }
  engine::EventDispatcher* events = director->getEventDispatcher();
  // The page goes on the lobby that has just entered (the running scene's
  // layer then), not on the scene that was running when it was asked for.
  auto once = std::make_shared<engine::EventListenerCustom*>(nullptr);
  *once = events->addCustomEventListener(appcore::kShowMainSceneEvent, [once](engine::EventCustom*) {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(*once);
    WebFace* current = app();
    if (current && current->getSceneLayerKind() == appcore::SceneLayerKind::kLobby) {
      showLoginPage(ScreenContext::sceneLayer());
    }
  });
  application->StartMainScene();
}

std::string fixedPageAddress(FixedPage page, const Zuver_Ediriz::GameStuffStruct* configuration,
                             const WebSettings& settings) {
  for (const Row& row : kPages) {
    if (row.page != page) continue;
    if (configuration && !(configuration->*row.configured).empty()) return configuration->*row.configured;
  }
  return builtIn(page, settings);
}

std::string messageHeadingForHelpAndSupport(const Zuver_Ediriz::GameStuffStruct* configuration) {
  return configuration ? configuration->query_support_heading : "";
}

bool isSendingEmailAllowed(const Zuver_Ediriz::GameStuffStruct* configuration) {
  return configuration && configuration->send_email_for_support_new;
}

// The second development server with a port other than 4222 and 3222 gets the product site's page.
std::string loginHelpPage(const std::string& server, const std::string& port, const WebSettings& s) {
  if (!server.empty() && server == s.developmentLoginServer1) return s.developmentHost + "/quandreloprod/loginHelpPage.php";
  if (!server.empty() && server == s.developmentLoginServer2) {
    if (port == "4222") return s.developmentHost + "/quandreloprod_preprod/loginHelpPage.php";
    if (port == "3222") return s.developmentHost + "/quandrelo_uat1/loginHelpPage.php";
  }
  return s.productSite + "/loginHelpPage.php";
}

void WebPages::openHelpBtnWebView() {
  if (app()) app()->sendUserJourneyEvent("New_UI_HelpButton");
  engine::UserDefault* stored = engine::UserDefault::getInstance();
  const std::string page = loginHelpPage(stored->getStringForKey("loginserver", ""),
                                         stored->getStringForKey("loginport", ""), webSettings());
  WebArea::processWebViewWithData(page + "?os=" + GameHelper::getPlatform(), "Quandrelo Help Desk", 0, "", false);
}

void WebPages::openRngCertificateWebView() {
  if (app()) app()->sendUserJourneyEvent("New_UI_RNG");
  WebArea::processWebViewWithData(webSettings().productSite + "/certifications.php", "Quan Drelo", 0, "", false);
}

void WebPages::openKycWebPage() {
  const Zuver_Ediriz::KycInfoStruct* kyc = app() ? app()->getKycInfoStruct() : nullptr;
  if (!kyc) return;
  app()->removeMessageDialog();
  WebArea::processWebViewWithData(kyc->kyc_update_url, "", 0, "", true);
}

void WebPages::openTelegram() {
  GameSoundManager::getInstance()->playButtonSound();
  GameHelper::openUrl(webSettings().telegramUrl);
}

}  // namespace web
