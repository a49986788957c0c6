// The web side as the running application reaches it, through the one
// start-up (Screens::install with the application object): the addresses
// handed to the system's browser (the desktop host's opener, and xdg-open
// when a display is there), the page actions that reach the lobby and the
// login screen, a link nobody takes staying unhandled, the update download
// started from the settings once storage access is granted, the header
// colours of a configuration on a web view, and the invite screen's shares
// with their texts. Screenshots go to screenshots/web/.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Classes/ui/common/ForceUpdateLayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/InviteFeatureLayer.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/login/RestPasswordLayer.h"
#include "Classes/ui/settings/CommonSettingLayer.h"
#include "Classes/ui/settings/SettingLayer.h"
#include "Classes/ui/web/ApplicationWebActions.h"
#include "Classes/ui/web/WebActionDispatcher.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "Classes/ui/web/WebSettings.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/gfx/Label.h"
#include "engine/plugin/PluginManager.h"
#include "engine/ui/WebView.h"
#include "host/DesktopOpener.h"
#include "host/HostClasses.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/Classes/ui/web/WebTestApp.h"
#include "velmo/AnalyticsManager.h"
#include "velmo/AppHooks.h"
#include "velmo/DeviceHelper.h"
#include "velmo/ShareViaHandler.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/UpdateGameVersionStruct.h"
#include "tests/support/ScopedEnv.h"

namespace {

using Texts = std::vector<std::string>;
using Command = std::vector<std::string>;

constexpr const char* kTelegram = "https://t.me/rummy_test";

using rummy_test::ScopedEnv;

class WebWiringTest : public ScreenHarness {
 protected:
  void SetUp() override {
    // What other tests of this program left installed goes first: the start-up fills empty hooks only.
    velmo::AppHooks::resetForTesting();
    web::setWebActionHooks({});
    web::setWebViewHooks({});
    web::WebSettings settings;
    settings.telegramUrl = kTelegram;
    web::setWebSettingsForTesting(settings);
    host::setCommandStarterForTesting([this](const Command& command) {
      started_.push_back(command);
      return true;
    });
    ScreenHarness::SetUp();
    // The application records the update package it is asked to fetch instead of fetching it.
    WebTestApp::Hooks& app = useApplication<WebTestApp>()->hooks;
    app.downloadApk = [this](const std::string& address, std::function<void(int)>,
                             std::function<void(const std::string&)>) {
      packages.push_back(address);
    };
    engine::UserDefault::getInstance()->setBoolForKey("HasSeenTutorial", true);
  }
  void TearDown() override {
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    ScreenHarness::TearDown();
    ShareViaHandler::destruct();
    plugin::PluginManager::getInstance()->resetForTesting();
    host::setCommandStarterForTesting(nullptr);
    web::setWebSettingsForTesting({});
    web::setWebActionHooks({});
    web::setWebViewHooks({});
    velmo::AppHooks::resetForTesting();
  }
  bool dispatch(const web::ActionMap& values) {
    return web::processReceivedUrlWithActionKeyAndCallbackTypeAndInvokeType(values, "", web::kNoAdDialog,
                                                                            web::kDeepLinkSource, *web::actionPort());
  }
  engine::Node* runningSceneChild(const std::function<bool(engine::Node*)>& is) const {
    for (engine::Node* node : engine::Director::getInstance()->getRunningScene()->getChildren()) {
      if (is(node)) return node;
    }
    return nullptr;
  }
  void configure(const Zuver_Ediriz::GameStuffStruct& config) { app_->OnGetRummyGameStuffSuccess(&config); }

  std::vector<Command> started_;
  Texts packages;
};

}  // namespace

TEST_F(WebWiringTest, OutsidePagesReachTheHostsOpenerAndWithADisplayTheDesktop) {
  runLobby();
  {
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_TRUE(dispatch({{"open_telegram", "true"}}));
    EXPECT_TRUE(started_.empty()) << "without a display the address is only recorded";
  }
  ScopedEnv display("DISPLAY", ":5");
  EXPECT_TRUE(dispatch({{"target_url", "https%3A%2F%2Fsite.test%2Fpage%3Fa%3D1"}}));
  EXPECT_TRUE(dispatch({{"password_reset", "true"}, {"url", "https://site.test/reset"}}));
  // The side menu's "JOIN TELEGRAM".
  SettingLayer* menu = SettingLayer::createSettingLayer();
  ASSERT_NE(menu, nullptr);
  sceneLayer()->addChild(menu, 50, SettingLayer::kTag);
  driver_->tick();
  menu->join_Telegram(nullptr);
  // A page's outside link of another scheme is recorded but never handed to the desktop.
  EXPECT_TRUE(dispatch({{"target_url", "file%3A%2F%2F%2Fetc%2Fpasswd"}}));

  EXPECT_EQ(phoneHost_->openedAddresses(),
            (Texts{kTelegram, "https://site.test/page?a=1", "https://site.test/reset", kTelegram, "file:///etc/passwd"}));
  EXPECT_EQ(started_, (std::vector<Command>{{"xdg-open", "https://site.test/page?a=1"},
                                            {"xdg-open", "https://site.test/reset"},
                                            {"xdg-open", kTelegram}}));
}

TEST_F(WebWiringTest, PageActionsReachTheLobbyAndTheLoginScreen) {
  runLobby();
  // "play_tournament" opens the lobby's tournament step: with tournaments off, its notice.
  EXPECT_TRUE(dispatch({{"play_tournament", "true"}}));
  auto* notice = dynamic_cast<PopUpDialog*>(child(MainScene::kExitDialogTag));
  ASSERT_NE(notice, nullptr);
  screenshot("web", "wiring_play_tournament_notice");
  notice->removeDialog();
  driver_->tick();

  // "play_public" with a table joins that table from the lobby.
  EXPECT_TRUE(dispatch({{"play_public", "1234"}}));
  EXPECT_NE(child(3001), nullptr) << "the lobby's \"Connecting to rummy tables...\"";
  app_->removeMessageDialog();
  driver_->tick();

  // The interactive tutorial: the side menu closes and the offer opens 0.3 s later.
  sceneLayer()->addChild(SettingLayer::createSettingLayer(), 50, SettingLayer::kTag);
  EXPECT_TRUE(dispatch({{"tutorial", "interactive"}}));
  EXPECT_TRUE(app_->isInteractiveTutorialStarted());
  EXPECT_NE(child(SettingLayer::kTag), nullptr);
  driver_->advance(0.2);
  EXPECT_EQ(child(7001), nullptr);
  driver_->advance(0.2);
  EXPECT_EQ(child(SettingLayer::kTag), nullptr);
  ASSERT_NE(child(7001), nullptr) << "the 13-card tutorial's offer";
  screenshot("web", "wiring_interactive_tutorial_offer");

  // "forgot_password" on the login screen opens the password reset there.
  runLogin();
  EXPECT_TRUE(dispatch({{"forgot_password", "true"}}));
  driver_->tick();
  EXPECT_NE(runningSceneChild([](engine::Node* n) { return dynamic_cast<RestPasswordLayer*>(n) != nullptr; }),
            nullptr);
  screenshot("web", "wiring_forgot_password");
}

TEST_F(WebWiringTest, ALinkNobodyTakesIsNotReportedAsHandled) {
  runLobby();
  web::WebActionHooks hooks = web::webActionHooks();
  ASSERT_TRUE(hooks.playNow) << "the start-up fills the lobby's play-now";
  hooks.playNow = nullptr;
  web::setWebActionHooks(hooks);
  EXPECT_FALSE(dispatch({{"open_new_table", "true"}}));
  // A lobby action away from the lobby is still handled: the link is not for this screen.
  runLogin();
  EXPECT_TRUE(dispatch({{"open_new_table", "true"}}));
}

TEST_F(WebWiringTest, SettingsGameUpdateStartsTheDownloadOnceStorageIsGranted) {
  Zuver_Ediriz::UpdateGameVersionStruct info;
  info.update_available = true;
  info.update_url = "https://dl.test/quandrelo.apk";
  app_->setGameUpdateRelatedInfo(info);
  runLobby();
  CommonSettingLayer::updateForGame();
  EXPECT_FALSE(phoneHost_->calls(host::classes::kDeviceHelper, "saveAndGetExternalImagePath").empty());
  velmo::DeviceHelper::getInstance()->onExternalPathReceived(true, "");  // the phone grants storage
  driver_->advance(0.5);
  EXPECT_TRUE(packages.empty()) << "the download waits its second";
  driver_->advance(0.7);
  ASSERT_NE(child(ForceUpdateLayer::kLobbyTag), nullptr) << "the lobby shows the update screen";
  EXPECT_EQ(packages, Texts{"https://dl.test/quandrelo.apk?os=android"});
  screenshot("web", "wiring_update_download");

  // Back from the install permission's settings still without it: it is asked for again.
  phoneHost_->setAnswer(host::classes::kActivity, "canRequestPackageInstalls", host::Value(false));
  ASSERT_TRUE(app_->getLifeCycleHooks().startDownloadApk);
  app_->getLifeCycleHooks().startDownloadApk();
  EXPECT_TRUE(app_->isApkDownloadPending());
  EXPECT_EQ(phoneHost_->calls(host::classes::kActivity, "askForInstallationPermission").size(), 1u);
  EXPECT_EQ(packages.size(), 1u);
}

TEST_F(WebWiringTest, AConfigurationsHeaderColoursPaintTheWebViews) {
  Zuver_Ediriz::GameStuffStruct config;
  config.WebviewHeader.r = "200";
  config.WebviewHeader.g = "44";
  config.WebviewHeader.b = "40";
  config.WebviewHeader.a = "255";
  config.WebviewHeader.txtColor = "BLACK";
  configure(config);
  runLobby();
  WebViewLayer* layer = WebViewLayer::createWebView();
  ASSERT_NE(layer, nullptr);
  sceneLayer()->addChild(layer, 99999, WebViewLayer::kPlainLayerTag);
  layer->SetViewForProfileAndFunds(engine::Size(0, 0), false, true);
  layer->setTitleToWebView("Rewards");
  driver_->tick();
  ASSERT_NE(layer->header(), nullptr);
  const engine::Color3B colour = layer->header()->getColor();
  EXPECT_EQ(std::vector<int>({colour.r, colour.g, colour.b}), std::vector<int>({200, 44, 40}));
  auto* title = dynamic_cast<engine::Label*>(layer->header()->getChildByTag(WebViewLayer::kTitleTag));
  ASSERT_NE(title, nullptr);
  const engine::Color4B text = title->getTextColor();
  EXPECT_EQ(std::vector<int>({text.r, text.g, text.b, text.a}), std::vector<int>({0, 0, 0, 255}));
  screenshot("web", "wiring_configured_header");
}

TEST_F(WebWiringTest, TheInviteScreensButtonsShareTheConfiguredTexts) {
  Zuver_Ediriz::GameStuffStruct config;
  config.invite_feature_info.enabled = true;
  config.invite_feature_info.watsappSharingMsg = "Play rummy with me";
  config.invite_feature_info.watsappSharingDeepLink = "https://i.test/w";
  config.invite_feature_info.otherSharingMsg = "Join my table";
  config.invite_feature_info.otherSharingDeepLink = "https://i.test/o";
  config.invite_feature_info.subject = "An invitation";
  configure(config);
  runLobby();
  app_->showInviteFeatureLayer();
  driver_->tick();
  auto* popup = dynamic_cast<InviteFeatureLayer*>(child(1314));
  ASSERT_NE(popup, nullptr);
  engine::Node* whatsApp = driver_->findByTagPath("1/2/3/4", popup);
  engine::Node* others = driver_->findByTagPath("1/2/3/5", popup);
  ASSERT_NE(whatsApp, nullptr);
  ASSERT_NE(others, nullptr);
  driver_->tap(whatsApp);
  driver_->tap(others);
  ASSERT_TRUE(plugin::PluginManager::getInstance()->isLoaded(ShareViaHandler::kPluginName));
  plugin::PluginProtocol* share = plugin::PluginManager::getInstance()->loadPlugin(ShareViaHandler::kPluginName);
  Texts calls;
  for (const plugin::PluginCall& call : share->callsForTesting()) {
    std::string line = call.operation;
    for (std::size_t i = 0; i < call.params.size(); ++i) line += (i ? "|" : " ") + call.params[i].getStringValue();
    calls.push_back(line);
  }
  EXPECT_EQ(calls, (Texts{"shareViaWhatsApp Play rummy with me https://i.test/w",
                          "share An invitation|Join my table https://i.test/o|"}));
}

TEST_F(WebWiringTest, AReferralCodeFromThePhonesThreadIsStoredOnTheMainThread) {
  std::thread host([] { velmo::AppHooks::call(&velmo::AppHooks::saveDeepLinkReferralCodeString, std::string("FRIEND42")); });
  host.join();
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("ReferralCodeKey", ""), "");
  driver_->tick();
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("ReferralCodeKey", ""), "FRIEND42");
  // The active-table point uses it up.
  ASSERT_TRUE(app_->getJoinHooksForWeb().processDeepLinkReferralCode);
  app_->getJoinHooksForWeb().processDeepLinkReferralCode();
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("ReferralCodeKey", ""), "");
}

TEST_F(WebWiringTest, TheConfigurationsAnalyticsAddressReachesTheAnalyticsManager) {
  velmo::AnalyticsManager* analytics = velmo::AnalyticsManager::getInstance();
  const std::string before = analytics->getConfigUrl();
  Zuver_Ediriz::GameStuffStruct config;
  configure(config);
  EXPECT_EQ(analytics->getConfigUrl(), before) << "no address: the launch's table stays";
  // Neither https nor one of the game's hosts: kept, and the shipped file is used without a download.
  config.analytics_config_url = "http://elsewhere.test/analytics.xml";
  configure(config);
  EXPECT_EQ(analytics->getConfigUrl(), "http://elsewhere.test/analytics.xml");
  velmo::AnalyticsManager::resetForTesting();
}

// Retry on the host's network alert with the network back: the page of the
// running web view is loaded again; without network it stays as it was.
TEST_F(WebWiringTest, RetryOnTheNetworkAlertReloadsTheRunningWebView) {
  runLobby();
  WebViewLayer* layer = WebViewLayer::createWebView();
  ASSERT_NE(layer, nullptr);
  sceneLayer()->addChild(layer, 99999, WebViewLayer::kPlainLayerTag);
  layer->setURLToWebView("https://rummy.test/rewards", "0.0", "0.0");
  driver_->tick();
  const auto loads = [layer] {
    std::size_t count = 0;
    for (const auto& call : layer->webView()->callsForTesting()) count += call.op == "loadURL" ? 1 : 0;
    return count;
  };
  const std::size_t before = loads();
  ASSERT_GE(before, 1u);
  // The application's answer to the host's alert buttons.
  const auto alert = [this](int button) { app_->callfunctionOfSystemAlert(button); };
  phoneHost_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(false));
  alert(1);
  EXPECT_EQ(loads(), before);
  phoneHost_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(true));
  alert(1);
  EXPECT_EQ(loads(), before + 1) << "the running web view was not reloaded";
  EXPECT_EQ(layer->webView()->getURL().rfind("https://rummy.test/rewards", 0), 0u) << layer->webView()->getURL();
  alert(0);  // other buttons do nothing
  EXPECT_EQ(loads(), before + 1);
}
