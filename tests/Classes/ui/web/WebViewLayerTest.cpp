// The web view layers on the engine: navigation sequences (history, page
// count, back button), the payment-gateway back rule, the game's own
// addresses closing the right layer, header colours, close and minimise.
// Screenshots go to screenshots/web/.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/WebViewHeaderInfo.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/web/MinimizableWebviewLayer.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "Classes/ui/web/WebSettings.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "RecordingWebPort.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/WebView.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "velmo/DeviceHelper.h"
#include "xmpp/records/GameStuffStruct.h"

using Texts = std::vector<std::string>;
using engine::experimental::ui::WebView;

// Drives web view layers on the harness's plain scene without a real browser: a test opens a page,
// simulates navigation on its WebView, ticks the engine and then reads the layer, the application
// and the recording port. SetUp installs the port and the finish address as global settings of the
// web side, so a page opened afterwards finds them, and TearDown takes them back out. The visited
// pages belong to the application and not to the layer, which is why tests check both the list and
// the layer's page count. A layer may be removed while a navigation settles, so its presence is
// checked by tag on the scene layer before its pointer is used again.
class WebViewLayerTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    runPlainScene();
    web::WebSettings settings;
    settings.finishUrl = "http://finish.quandrelo.invalid/done";
    web::setWebSettingsForTesting(settings);
    // The port is handed over as the address of a fixture member, so TearDown has to withdraw it
    // before the fixture is destroyed.
    web::setActionPort(&port_);
  }
  void TearDown() override {
    web::setActionPort(nullptr);
    // Hooks set by the tests capture counters local to the test body, which are gone by now. They
    // are dropped before the layers are removed, so that no removal can call into them.
    web::setWebViewHooks({});
    web::setWebSettingsForTesting({});
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    ScreenHarness::TearDown();
  }
  // A full-screen page on the scene layer, as the application opens one.
  template <typename Layer = WebViewLayer>
  Layer* open(Layer* layer, int tag, const std::string& title, const std::string& url) {
    // Tag and parent are set before the address, because one of the game's own addresses is run
    // inside setURLToWebView and may close the layer there. Pass ordinary page addresses here, or
    // the returned pointer may no longer be usable.
    layer->setTag(tag);
    sceneLayer()->addChild(layer, 99999);
    layer->SetViewForProfileAndFunds(engine::Size(0, 0), false, true);
    if (!title.empty()) layer->setTitleToWebView(title);
    layer->setURLToWebView(url);
    settle();
    return layer;
  }
  // Loads finish at the next tick; their queued steps run at the one after.
  void settle() {
    // Two ticks cover a load and its queued steps; the third is a spare.
    for (int i = 0; i < 3; ++i) driver_->tick();
  }
  static engine::Node* backOf(WebViewLayer* layer) {
    return layer->header()->getChildByTag(WebViewLayer::kBackButtonTag);
  }
  // Returns the application's own list and not a copy, so every call sees its current state.
  Texts& history() { return app_->getWebPageHistory(); }

  // Keeps the actions a page asks for as text in call order, with arguments in parentheses, such
  // as "createReminder(4,,,,,)".
  RecordingWebPort port_;
};

// Walks one layer through first page, second page, reload, back and anchor. Every stage starts
// from the state the previous one left, so the order of the blocks matters.
TEST_F(WebViewLayerTest, NavigationHistoryPageCountAndBackButton) {
  const std::string a = "https://www.velmorummy.com/offer.php";
  const std::string b = "https://www.velmorummy.com/offer2.php?x=1";
  WebViewLayer* layer = open(WebViewLayer::createWebView(), WebViewLayer::kPlainLayerTag, "QDL", a);
  WebView* view = layer->webView();
  const std::string package = velmo::DeviceHelper::getInstance()->getPackageName();
  // The package name is added as p_n to the address given to the layer. The address b, reached by
  // navigation inside the page, enters the history below unchanged.
  EXPECT_EQ(view->getURL(), a + "?p_n=" + velmo::UrlPlaceholders::urlEncode(package));
  EXPECT_EQ(history(), Texts{view->getURL()});
  EXPECT_EQ(layer->getPageCount(), 1);
  EXPECT_TRUE(view->isVisible()) << "the first finished page shows the web view";
  EXPECT_FALSE(backOf(layer)->isVisible());
  screenshot("web", "page_first");

  view->simulateNavigationForTesting(b);
  settle();
  // The first entry is read from the list itself, so what this checks is the length of two and the
  // second entry.
  EXPECT_EQ(history(), (Texts{history()[0], b}));
  EXPECT_EQ(layer->getPageCount(), 2);
  EXPECT_TRUE(backOf(layer)->isVisible());
  screenshot("web", "page_second_with_back");

  // The same page reported again (a reload) neither grows the list nor asks the application.
  layer->setHandledUrl("marker");
  // A page taken as new would have its own address stored as the handled one, so the marker
  // surviving shows that the reload was skipped.
  view->reload();
  settle();
  EXPECT_EQ(history().size(), 2u);
  EXPECT_EQ(layer->getHandledUrl(), "marker");

  // Counted before the tap, so that exactly one event can be put down to going back.
  const std::size_t events = app_->journeyEvents.size();
  ASSERT_TRUE(driver_->tap(backOf(layer)));
  settle();
  EXPECT_EQ(history().size(), 1u);
  EXPECT_EQ(layer->getPageCount(), 1);
  EXPECT_FALSE(backOf(layer)->isVisible());
  ASSERT_EQ(app_->journeyEvents.size(), events + 1);
  // The name joins the layer's title with the page being left, not the one returned to:
  // offer2.php?x=1 gives "offer2", without extension or query.
  EXPECT_EQ(app_->journeyEvents.back(), "QDL_Ruzar_offer2_Page_Back");

  // An anchor of the page shown is not a new page.
  const std::string shown = layer->getHandledUrl();
  view->simulateNavigationForTesting(shown + "#terms");
  settle();
  EXPECT_EQ(history(), Texts{shown});
  EXPECT_EQ(layer->getPageCount(), 1);
}

TEST_F(WebViewLayerTest, PaymentGatewayPagesHideTheBackButton) {
  Zuver_Ediriz::GameStuffStruct stuff;
  stuff.url = "pay.velmorummy.com/gateway";
  stuff.payu_url = "payu.velmo.com";
  app_->OnGetRummyGameStuffSuccess(&stuff);
  WebViewLayer* layer =
      open(WebViewLayer::createWebView(), WebViewLayer::kPlainLayerTag, "Add Cash", "https://www.velmorummy.com/a.php");
  layer->webView()->simulateNavigationForTesting("https://pay.velmorummy.com/gateway/step1");
  settle();
  EXPECT_EQ(layer->getPageCount(), 2);
  // The flag already turns false on step1, the second page; the hidden button is checked one page
  // later, on step2.
  EXPECT_FALSE(layer->isBackAllowed()) << "the gateway's first page still offers the way back out";
  layer->webView()->simulateNavigationForTesting("https://pay.velmorummy.com/gateway/step2");
  settle();
  EXPECT_EQ(layer->getPageCount(), 3);
  EXPECT_FALSE(backOf(layer)->isVisible()) << "no going back inside the gateway";
  // Going back from a gateway page allows the button again.
  ASSERT_TRUE(layer->webView()->canGoBack());
  // The handler is called directly, as the button is hidden at this point. The flag is read before
  // settle, so it must change within the call and not when the earlier page has loaded.
  layer->backButtonPressed();
  EXPECT_TRUE(layer->isBackAllowed());
  settle();

  // An empty payu address clears the flag at the first navigation.
  stuff.url = "nowhere";
  // "nowhere" occurs in no address opened here, which leaves the cleared payu_url as the reason
  // for the flag.
  stuff.payu_url.clear();
  app_->OnGetRummyGameStuffSuccess(&stuff);
  // The first layer is still open under the plain tag, so this one gets a tag of its own.
  WebViewLayer* second =
      open(WebViewLayer::createWebView(), 77, "", "https://www.velmorummy.com/b.php");
  EXPECT_FALSE(second->isBackAllowed());
}

TEST_F(WebViewLayerTest, OwnAddressesAreRunAndCloseTheRightLayer) {
  struct Case {
    const char* name;
    int tag;
    std::string link;
    bool staysOpen;
    Texts calls;
    // Whether the web view really goes to the link. This is compared only for cases whose layer
    // stays open, as a closed layer can't be asked.
    bool loaded = false;
  };
  // A claimed bonus closes the page, while a download or reminder leaves it up; all three end with
  // clearPending. The finish link is finishUrl plus "?ok", so extra text after the address still
  // matches, and it reaches no port action. The last link has the scheme only inside its query, so
  // it must load like any other page. For the reminder, mttId fills the first argument and the
  // five missing values stay empty.
  const Case cases[] = {
      {"deep link", WebViewLayer::kPlainLayerTag, "fennolixquandrelo://open?claim_bonus=1", false,
       {"claimBonus", "clearPending"}},
      {"download", WebViewLayer::kPlainLayerTag,
       "fennolixquandrelo://open?download_file=https://d.test/r.pdf&file_name=r.pdf", true,
       {"requestFileDownload(https://d.test/r.pdf,r.pdf)", "clearPending"}},
      {"reminder", WebViewLayer::kPlainLayerTag, "fennolixquandrelo://open?set_reminder=1&mttId=4", true,
       {"createReminder(4,,,,,)", "clearPending"}},
      {"finish", WebViewLayer::kPlainLayerTag, "http://finish.quandrelo.invalid/done?ok", false, {}},
      {"foreign page naming the scheme", WebViewLayer::kPlainLayerTag,
       "https://other.test/?next=fennolixquandrelo://open?claim_bonus=1", true, {}, true},
  };
  for (const Case& c : cases) {
    // The port outlives the loop, so calls of the previous case would otherwise be counted again.
    port_.calls.clear();
    WebViewLayer* layer = open(WebViewLayer::createWebView(), c.tag, "", "https://www.velmorummy.com/a.php");
    layer->webView()->simulateNavigationForTesting(c.link);
    settle();
    EXPECT_EQ(port_.calls, c.calls) << c.name;
    // Looked up by tag because the layer may have been destroyed by its own link. From here to the
    // end of the iteration this name hides the fixture's open(), so a page has to be opened above
    // this line.
    const bool open = sceneLayer()->getChildByTag(c.tag) != nullptr;
    EXPECT_EQ(open, c.staysOpen) << c.name;
    if (open) {
      EXPECT_EQ(layer->webView()->getURL() == c.link, c.loaded) << c.name << ": the game's own addresses never load";
      // Despite its name this takes the layer off the scene. Without it the finish case, which
      // expects no layer, would find the reminder's page under the same tag.
      layer->backButton(nullptr);
    }
  }

  // A deep link given as the page itself is never loaded either.
  WebViewLayer* direct = WebViewLayer::createWebView();
  sceneLayer()->addChild(direct, 99999);
  direct->SetViewForProfileAndFunds(engine::Size(0, 0), false, true);
  port_.calls.clear();
  direct->setURLToWebView("fennolixquandrelo://open?game=1");
  // Checked without a tick: the link is run inside setURLToWebView itself, and the close comes
  // before the pending link is cleared.
  EXPECT_EQ(port_.calls, (Texts{"closeRunningWebView", "clearPending"}));
  EXPECT_EQ(sceneLayer()->getChildByTag(WebViewLayer::kPlainLayerTag), nullptr);
}

TEST_F(WebViewLayerTest, DeepLinkInTheTablesMinimisableViewUsesItsClose) {
  int closedReports = 0;
  web::WebViewHooks hooks;
  // Lets the harness's scene layer play the table scene, which is where the web side looks for a
  // running view.
  hooks.tableScene = [this] { return sceneLayer(); };
  hooks.floatingButtonClosed = [&closedReports](engine::Node*) { ++closedReports; };
  web::setWebViewHooks(hooks);
  MinimizableWebviewLayer* layer = MinimizableWebviewLayer::createWebView();
  open(layer, WebViewLayer::kMinimizableLayerTag, "Add Cash", "https://www.velmorummy.com/addMoney.php");
  // Found on the table scene itself when there is no game-play layer's plain view.
  layer->webView()->simulateNavigationForTesting("fennolixquandrelo://open?download_file=https://d.test/f");
  settle();
  // The same kind of link leaves a plain layer open in OwnAddressesAreRunAndCloseTheRightLayer, so
  // the difference comes from the kind of layer.
  EXPECT_EQ(closedReports, 1) << "the minimisable view closes with its own close, download or not";
  EXPECT_EQ(sceneLayer()->getChildByTag(WebViewLayer::kMinimizableLayerTag), nullptr);
  // A plain layer's close empties this list, as CloseSendsTheTitlesEventAndEmptiesTheHistory
  // checks.
  EXPECT_EQ(history().size(), 1u) << "its close keeps the visited pages";
}

TEST_F(WebViewLayerTest, HeaderColoursAndTitles) {
  EXPECT_EQ(app_->getWebviewHeaderInfo().red, "10");
  EXPECT_EQ(app_->getWebviewHeaderInfo().textColour, "WHITE");
  struct Case {
    appcore::WebViewHeaderInfo info;
    engine::Color3B header;
    engine::Color4B title;
    const char* shot;
  };
  // Colours are configured as text and end up in one byte per channel, so values above 255 wrap:
  // "300" becomes 300 - 256 = 44. An empty configuration gives the default 10, 61, 124.
  const Case cases[] = {
      {{}, {10, 61, 124}, {255, 255, 255, 255}, "header_default"},
      {{"200", "300", "40", "255", "BLACK"}, {200, 44, 40}, {0, 0, 0, 255}, "header_configured_black_title"},
  };
  for (const Case& c : cases) {
    // Set before the layer is created, so that its header is built with these colours.
    app_->setWebviewHeaderInfo(c.info);
    WebViewLayer* layer = open(WebViewLayer::createWebView(), WebViewLayer::kPlainLayerTag,
                               "A title of twenty-one", "https://www.velmorummy.com/a.php");
    const engine::Color3B colour = layer->header()->getColor();
    EXPECT_EQ(std::vector<int>({colour.r, colour.g, colour.b}), std::vector<int>({c.header.r, c.header.g, c.header.b}));
    auto* title = dynamic_cast<engine::Label*>(layer->header()->getChildByTag(WebViewLayer::kTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "A title of twenty-one");
    // The title of 21 characters is kept whole and drawn at 0.8 of its size instead of being cut.
    EXPECT_FLOAT_EQ(title->getScale(), 0.8f);
    screenshot("web", c.shot);
    layer->backButton(nullptr);
  }
}

TEST_F(WebViewLayerTest, CloseSendsTheTitlesEventAndEmptiesTheHistory) {
  WebViewLayer* layer = open(WebViewLayer::createWebView(), WebViewLayer::kPlainLayerTag, "My Account",
                             "https://www.velmorummy.com/a.php");
  ASSERT_EQ(history().size(), 1u);
  engine::Node* close = layer->header()->getChildByTag(WebViewLayer::kCloseTag);
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(driver_->tap(close));
  driver_->tick();
  // Built from the layer's title, with the space turned into an underscore, plus "_Cancel".
  EXPECT_EQ(app_->journeyEvents.back(), "My_Account_Cancel");
  EXPECT_TRUE(history().empty());
  EXPECT_EQ(sceneLayer()->getChildByTag(WebViewLayer::kPlainLayerTag), nullptr);
  EXPECT_FALSE(app_->isWebLayerAlive());
}

TEST_F(WebViewLayerTest, MinimiseHidesThePageAndRestoreBringsItBackUnchanged) {
  int minimised = 0;
  web::WebViewHooks hooks;
  hooks.tableScene = [this] { return sceneLayer(); };
  hooks.floatingButtonMinimized = [&minimised](engine::Node*) { ++minimised; };
  web::setWebViewHooks(hooks);
  // Something of the table below the page, to see where touches go.
  auto* below = engine::ui::Button::create("9btnblue.png");
  below->setPosition(engine::Vec2(480, 200));
  int belowTaps = 0;
  below->addTouchEventListener([&belowTaps](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) ++belowTaps;
  });
  sceneLayer()->addChild(below);

  MinimizableWebviewLayer* layer = MinimizableWebviewLayer::createWebView();
  const engine::Size visible = ScreenContext::visibleSize();
  // The layer covers the whole visible area, so the button at (480, 200) lies beneath it and the
  // tap counts below tell which of the two took the touch.
  layer->setContentSizeOfWebView(engine::Size(visible.width, visible.height));
  layer->setTag(WebViewLayer::kMinimizableLayerTag);
  sceneLayer()->addChild(layer, 99999);
  layer->SetViewForProfileAndFunds(engine::Size(0, 0), false, true);
  layer->showMinimizeButton();
  layer->setURLToWebView("https://www.velmorummy.com/addMoney.php");
  settle();
  layer->webView()->simulateNavigationForTesting("https://www.velmorummy.com/addMoney2.php");
  settle();
  screenshot("web", "minimisable_shown");
  driver_->tap(engine::Vec2(480, 200));
  EXPECT_EQ(belowTaps, 0) << "the page swallows touches";

  engine::Node* minimise = layer->header()->getChildByTag(MinimizableWebviewLayer::kMinimizeTag);
  ASSERT_NE(minimise, nullptr);
  ASSERT_TRUE(driver_->tap(minimise));
  EXPECT_EQ(minimised, 1);
  EXPECT_FALSE(layer->isVisible());
  EXPECT_FALSE(layer->webView()->isVisible());
  screenshot("web", "minimisable_minimised");
  driver_->tap(engine::Vec2(480, 200));
  EXPECT_EQ(belowTaps, 1) << "while minimised the table gets the touches";

  const std::string page = layer->webView()->getURL();
  // Counts every call made on the web view, not just loads. Restoring may add a single one, the
  // call that shows it, so a reload would push the count past loads + 1.
  const std::size_t loads = layer->webView()->callsForTesting().size();
  layer->setToNormalPosition();
  settle();
  EXPECT_TRUE(layer->isVisible());
  EXPECT_TRUE(layer->webView()->isVisible());
  EXPECT_EQ(layer->webView()->getURL(), page);
  EXPECT_EQ(layer->webView()->callsForTesting().size(), loads + 1) << "only made visible again, not reloaded";
  // Both visited pages still count after the restore, which is why the back button is there again.
  EXPECT_EQ(layer->getPageCount(), 2);
  EXPECT_TRUE(backOf(layer)->isVisible());
  driver_->tap(engine::Vec2(480, 200));
  EXPECT_EQ(belowTaps, 1);
}

TEST_F(WebViewLayerTest, HelpDeskHeaderByOrientation) {
  struct Case {
    bool portrait;
    float headerFactor, titleSize, closeScale;
    const char* shot;
  };
  for (const Case& c : {Case{false, 0.8f, 30, 0.7f, "help_desk_landscape"}, Case{true, 0.56f, 40, 0.9f, "help_desk_portrait"}}) {
    engine::Director* director = engine::Director::getInstance();
    // Frame and design size change together and before the layer is created, since its header is
    // laid out for the orientation found then.
    director->setFrameSize(c.portrait ? 640 : 960, c.portrait ? 960 : 640);
    director->setDesignResolutionSize(c.portrait ? 640 : 960, c.portrait ? 960 : 640, engine::ResolutionPolicy::SHOW_ALL);
    MinimizableWebviewLayer_login* layer = MinimizableWebviewLayer_login::createWebView();
    layer->setTag(WebViewLayer::kLoginLayerTag);
    sceneLayer()->addChild(layer, 99999);
    // The test gives neither a title nor a view size: this layer brings its own header and title.
    layer->setURLToWebView("https://www.velmorummy.com/loginHelpPage.php");
    settle();
    // Header height before scaling. Landscape expects 0.8 * 80 = 64 and portrait 0.56 * 160 =
    // 89.6.
    const float built = c.portrait ? 160 : 80;
    EXPECT_FLOAT_EQ(layer->header()->getContentSize().height, c.headerFactor * built);
    auto* title = dynamic_cast<engine::Label*>(layer->header()->getChildByTag(WebViewLayer::kTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Quandrelo Help Desk");
    EXPECT_FLOAT_EQ(title->getFontSize(), c.titleSize);
    EXPECT_FLOAT_EQ(layer->header()->getChildByTag(WebViewLayer::kCloseTag)->getScale(), c.closeScale);
    screenshot("web", c.shot);
    layer->backButton(nullptr);
    // The screen size is global to the engine, so landscape is put back for the tests that follow.
    director->setFrameSize(960, 640);
    director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::SHOW_ALL);
  }
}

// A plain table page sits on the table scene itself (where openWeb puts it):
// the running web view is that page, so the close actions reach it.
TEST_F(WebViewLayerTest, APlainPageOnTheTableSceneIsTheRunningWebView) {
  web::WebViewHooks hooks;
  // Returns the same node that open() adds the page to, which makes the page a direct child of the
  // table scene.
  hooks.tableScene = [this] { return sceneLayer(); };
  web::setWebViewHooks(hooks);
  WebViewLayer* layer = open(WebViewLayer::createWebView(), WebViewLayer::kPlainLayerTag, "Rules",
                             "https://www.velmorummy.com/rules.php");
  EXPECT_EQ(web::getRunninWebView(), layer);
  web::closeRunningWebView();
  settle();
  // Looked up by tag, as the layer's pointer may be invalid once the page is closed.
  EXPECT_EQ(sceneLayer()->getChildByTag(WebViewLayer::kPlainLayerTag), nullptr);
}
