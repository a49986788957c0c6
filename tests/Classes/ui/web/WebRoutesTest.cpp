// Which web view a page opens in, by screen, stored orientation, window
// shape and address, as a table; then openWeb and the fixed-page road on
// the engine.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/web/MinimizableWebviewLayer.h"
#include "Classes/ui/web/WebArea.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "Classes/ui/web/WebRoutes.h"
#include "Classes/ui/web/WebSettings.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "RecordingWebPort.h"
#include "engine/gfx/Label.h"
#include "engine/ui/WebView.h"
#include "tests/Classes/support/ScreenHarness.h"

using appcore::SceneLayerKind;
using Texts = std::vector<std::string>;
using web::WebRoute;

// Checks the routing decision alone: planOpenWeb gets a filled request and returns a plan, so no
// application or scene is needed here.
TEST(WebRoutesTest, RouteByScreenOrientationAndAddress) {
  struct Row {
    const char* name;
    SceneLayerKind screen;
    bool table;
    const char* stored;
    bool frameWide;
    std::string address;
    // Three inputs in the order the rows give them: the caller's minimizable flag, whether a
    // configuration is held, and whether the lobby already shows a web view.
    bool minimizable, configuration, lobbyWeb;
    WebRoute route;
    // The expected flags default to false, so a row spells them out only up to the last one it
    // needs. The row without a game layer has to write two false values to reach minimizableAfter.
    bool openHeldNow = false, closeFirst = false, minimizableAfter = false;
  };
  const std::string page = "https://www.velmorummy.com/p.php";
  const std::string popup = "https://www.velmorummy.com/forcedPopup.php";
  // Rows that differ in one input show what decides. A lobby with "landscape" stored opens in
  // place in a wide frame but holds the page in an upright one. "automode" holds in both shapes,
  // and only the wide frame leaves openHeldNow false, because there a turn is still to come. On
  // the table, "?deposit" in the address or the minimizable flag alone is enough for the
  // minimizable view.
  const Row rows[] = {
      {"no scene", SceneLayerKind::kNone, false, "landscape", true, page, false, true, false, WebRoute::kNothing},
      {"lobby in place", SceneLayerKind::kLobby, false, "landscape", true, page, false, true, false, WebRoute::kLobbyPage},
      {"lobby portrait in place", SceneLayerKind::kLobby, false, "portrait", false, page, false, true, false,
       WebRoute::kLobbyPage},
      {"automode lying window: held, not opened", SceneLayerKind::kLobby, false, "automode", true, page, false, true,
       false, WebRoute::kHoldForPortrait, false},
      {"automode upright window: held and opened", SceneLayerKind::kLobby, false, "automode", false, page, false, true,
       false, WebRoute::kHoldForPortrait, true},
      {"landscape choice, upright window: held", SceneLayerKind::kLobby, false, "landscape", false, page, false, true,
       false, WebRoute::kHoldForPortrait, true},
      // Nothing turns the screen for a fixed choice: waiting for it would never end.
      {"portrait choice, lying window: held and opened", SceneLayerKind::kLobby, false, "portrait", true, page, false,
       true, false, WebRoute::kHoldForPortrait, true},
      {"forced popup", SceneLayerKind::kLobby, false, "landscape", true, popup, false, true, false, WebRoute::kForcedPopup},
      {"forced popup replaces a page", SceneLayerKind::kLobby, false, "landscape", true, popup, false, true, true,
       WebRoute::kForcedPopup, false, true},
      {"forced popup without configuration", SceneLayerKind::kLobby, false, "landscape", true, popup, false, false,
       false, WebRoute::kNothing},
      {"table plain", SceneLayerKind::kTableScene, true, "landscape", true, page, false, true, false, WebRoute::kTablePlain},
      {"table deposit", SceneLayerKind::kTableScene, true, "landscape", true, page + "?deposit", false, true, false,
       WebRoute::kTableMinimizable},
      {"table flag", SceneLayerKind::kTableScene, true, "landscape", true, page, true, true, false,
       WebRoute::kTableMinimizable},
      {"table scene without its game layer", SceneLayerKind::kTableScene, false, "landscape", true, page, true, true,
       false, WebRoute::kNothing, false, false, true},
      {"login help page", SceneLayerKind::kLogin, false, "portrait", true, "https://h.velmo.com/loginHelpPage.php",
       false, true, false, WebRoute::kLoginHelpPage},
      {"login page", SceneLayerKind::kLogin, false, "landscape", false, page, false, true, false, WebRoute::kLoginPage},
      {"login automode upright", SceneLayerKind::kLogin, false, "automode", false, page, false, true, false,
       WebRoute::kHoldForPortrait, true},
      {"other screen", SceneLayerKind::kOther, false, "landscape", true, page, false, true, false, WebRoute::kNothing},
  };
  for (const Row& row : rows) {
    web::OpenWebRequest request;
    request.screen = row.screen;
    request.tableLayerShowing = row.table;
    request.storedOrientation = row.stored;
    request.frameWide = row.frameWide;
    // Both shape inputs come from the same row value, so each row describes a frame and a window
    // that agree.
    request.windowLandscape = row.frameWide;
    request.address = row.address;
    request.minimizable = row.minimizable;
    request.configurationHeld = row.configuration;
    request.lobbyShowsWebView = row.lobbyWeb;
    const web::OpenWebPlan plan = web::planOpenWeb(request);
    EXPECT_EQ(plan.route, row.route) << row.name;
    EXPECT_EQ(plan.openHeldNow, row.openHeldNow) << row.name;
    EXPECT_EQ(plan.closeRunningFirst, row.closeFirst) << row.name;
    EXPECT_EQ(plan.minimizableAfter, row.minimizableAfter) << row.name;
    // Worked out here instead of stored in the rows: loading is expected on every screen except
    // kNone, even where the route is kNothing, as in the "other screen" row.
    EXPECT_EQ(plan.showLoading, row.screen != SceneLayerKind::kNone) << row.name;
  }
}

// Runs the web area on a plain scene, with a recording port in place of the real page actions.
// Port, hooks and settings are set globally, so TearDown has to put each of them back before the
// next test.
class WebAreaTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    runPlainScene();
    web::WebSettings settings;
    settings.finishUrl = "http://finish.quandrelo.invalid/done";
    web::setWebSettingsForTesting(settings);
    web::setActionPort(&port_);
  }
  void TearDown() override {
    // The port is a member of this fixture and was handed over by address; cleared here, it cannot
    // be called after the fixture is destroyed.
    web::setActionPort(nullptr);
    web::setWebViewHooks({});
    web::setWebSettingsForTesting({});
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    ScreenHarness::TearDown();
  }
  // Makes the plain scene count as the table by answering the table hook with its layer. The hook
  // captures this fixture and looks the layer up on each call, so it must not outlive the test;
  // TearDown replaces it.
  void actAsTable() {
    web::WebViewHooks hooks;
    hooks.tableScene = [this] { return sceneLayer(); };
    web::setWebViewHooks(hooks);
  }
  RecordingWebPort port_;
};

// Covers both ways to a minimizable page on the table: a deposit address, which needs no flag, and
// the application's flag, which is used up by the page it opens.
TEST_F(WebAreaTest, TableDepositPagesOpenMinimisableOnceThenPlain) {
  actAsTable();
  web::WebArea::openWeb("https://www.velmorummy.com/deposit.php", "Add Cash", "0", "0");
  auto* small = dynamic_cast<MinimizableWebviewLayer*>(sceneLayer()->getChildByTag(WebViewLayer::kMinimizableLayerTag));
  ASSERT_NE(small, nullptr);
  EXPECT_FALSE(app_->getWebviewMinimizable());
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // Three quarters of the visible width: 960 would give a layer 720 wide.
  EXPECT_FLOAT_EQ(small->getContentSize().width, 0.75f * visible.width);
  EXPECT_NE(small->header()->getChildByTag(MinimizableWebviewLayer::kMinimizeTag), nullptr);
  driver_->tick();
  screenshot("web", "table_minimisable_deposit");
  // The first layer has to go before the next page opens, since both are looked up by the same
  // tag.
  small->closeItemPressed(nullptr);

  app_->setWebviewMinimizable(true);
  web::WebArea::openWeb("https://www.velmorummy.com/other.php", "", "0", "0");
  EXPECT_NE(sceneLayer()->getChildByTag(WebViewLayer::kMinimizableLayerTag), nullptr);
  EXPECT_FALSE(app_->getWebviewMinimizable()) << "the flag serves one page";
  sceneLayer()->getChildByTag(WebViewLayer::kMinimizableLayerTag)->removeFromParent();
  // Same address as before, now with the flag spent and no deposit in it, so the page opens plain.
  web::WebArea::openWeb("https://www.velmorummy.com/other.php", "", "0", "0");
  EXPECT_NE(sceneLayer()->getChildByTag(WebViewLayer::kPlainLayerTag), nullptr);
}

TEST_F(WebAreaTest, FixedPagesSkipTheGamesOwnAddressesAndAddTheirSuffix) {
  actAsTable();
  // The game's own link is carried out through the port and opens no layer; the finish address
  // from SetUp opens none either.
  web::WebArea::processWebViewWithData("fennolixquandrelo://open?claim_bonus=1", "T", 0, "", true);
  EXPECT_EQ(port_.calls, (Texts{"claimBonus", "clearPending"}));
  EXPECT_EQ(sceneLayer()->getChildByTag(WebViewLayer::kPlainLayerTag), nullptr);
  web::WebArea::processWebViewWithData("http://finish.quandrelo.invalid/done", "T", 0, "", false);
  EXPECT_EQ(sceneLayer()->getChildByTag(WebViewLayer::kPlainLayerTag), nullptr);

  web::WebArea::processWebViewWithData("https://www.velmorummy.com/rules.php", "Rules", 0, "#x", false);
  auto* layer = dynamic_cast<WebViewLayer*>(sceneLayer()->getChildByTag(WebViewLayer::kPlainLayerTag));
  ASSERT_NE(layer, nullptr);
  const std::string loaded = layer->webView()->callsForTesting().back().arg;
  // The suffix is joined directly to the address and the query follows it: rules.php, then #x,
  // then ?p_n=. The missing userid shows that this road does not sign the page.
  EXPECT_EQ(loaded.rfind("https://www.velmorummy.com/rules.php#x?p_n=", 0), 0u) << loaded;
  EXPECT_EQ(loaded.find("userid"), std::string::npos);
  // The parameter is joined with & when the address already has a query, otherwise with a question
  // mark.
  EXPECT_EQ(web::WebArea::setURLWithDeeplink("https://a.test/x?y=1"), "https://a.test/x?y=1&orientation=portrait");
  EXPECT_EQ(web::WebArea::setURLWithDeeplink("https://a.test/x"), "https://a.test/x?orientation=portrait");
}

TEST_F(WebAreaTest, SignedAddressesUseTheDepositOnceAndSkipForeignHosts) {
  web::WebSettings settings;
  settings.pageSalt = "Salt0Salt0";
  // Replaces the whole settings object, so the finish address from SetUp no longer applies in this
  // test.
  web::setWebSettingsForTesting(settings);
  // A fixed clock makes the token predictable: 1700000000123 appears in the address as
  // 1700000000123.000000. TearDown does not reset the clock, so the test does it at its end.
  web::WebArea::setClockForTesting([] { return std::int64_t{1700000000123}; });
  engine::UserDefault::getInstance()->setStringForKey("", "4711");
  app_->setTablePendingDepositValue("500");
  // The bare "deposit" query gives way to the signed one, which starts at userid and carries the
  // pending value as deposit=500. Building the address empties that value, so it serves one page.
  // A foreign host gets its address back unchanged, with no user data added.
  const std::string own = web::WebArea::geturlWithSecuritySalt("https://www.velmorummy.com/d.php?deposit", "0", "0");
  EXPECT_EQ(own.rfind("https://www.velmorummy.com/d.php?userid=4711&id=", 0), 0u) << own;
  EXPECT_NE(own.find("&token=1700000000123.000000&os=android"), std::string::npos);
  EXPECT_NE(own.find("&deposit=500&upiAppsList="), std::string::npos);
  EXPECT_TRUE(app_->tablePendingDepositValue().empty());
  EXPECT_EQ(web::WebArea::geturlWithSecuritySalt("https://evil.test/d.php", "0", "0"), "https://evil.test/d.php");
  web::WebArea::setClockForTesting(nullptr);
}

TEST_F(WebAreaTest, ReferralCodeIsUsedUpAtTheActiveTablePoints) {
  web::WebArea::saveDeepLinkReferralCodeString("REF42");
  EXPECT_EQ(web::WebArea::getDeepLinkReferralCodeString(), "REF42");
  // Processing clears the saved code, so a second call would find nothing left to use.
  web::WebArea::processDeepLinkReferralCode();
  EXPECT_EQ(web::WebArea::getDeepLinkReferralCodeString(), "");
}

TEST_F(WebAreaTest, AMadeLayerCarriesItsTitleAndLoadsOnceAdded) {
  // The layer comes back without a parent, already tagged and titled; the test adds it to the
  // scene itself.
  engine::Node* made = web::WebArea::createWebViewLayer("https://www.velmorummy.com/rules.php", "Rules");
  auto* layer = dynamic_cast<WebViewLayer*>(made);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getTag(), WebViewLayer::kPlainLayerTag);
  auto* title = dynamic_cast<engine::Label*>(layer->header()->getChildByTag(WebViewLayer::kTitleTag));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), "Rules");
  sceneLayer()->addChild(layer, 50);
  // A few frames pass before the checks; by then the history holds exactly one page and the web
  // view is visible.
  for (int i = 0; i < 3; ++i) driver_->tick();
  EXPECT_EQ(app_->getWebPageHistory().size(), 1u);
  EXPECT_TRUE(layer->webView()->isVisible());
  screenshot("web", "made_rules_page");
}
