// The welcome pages as a player meets them: the pager over the dimmed screen,
// next and previous wrapping round, an impression event for every page shown
// and a click event for the action and the picture, the action address
// opened inside the game only for the game's own scheme, the web page only
// from the game's own hosts, and the cross. Screenshots in both orientations.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/ui/common/PopUpDialog.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/WebView.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/Classes/ui/common/CommonTestApp.h"
#include "velmo/AppHooks.h"
#include "velmo/UrlPlaceholders.h"

namespace {

using Texts = std::vector<std::string>;
using Page = Zuver_Ediriz::WelcomePopupData;

// A page with a header, a text and an action button. The address has the game's own scheme, so a
// tap on the button goes to openInGame and not to the browser.
Page textPage() {
  Page page;
  page.datatype = "text";
  page.top_header_url = "https://cdn.game.test/header-1.png";
  page.text = "Welcome to the tables! Play your first cash game today and win a bonus.";
  page.action_btn_text = "PLAY NOW";
  page.action_btn_link_deeplink = "fennolixquandrelo://lobby?tab=cash";
  return page;
}

// A page without an action text, so its button stays hidden and the picture itself is the link.
Page imagePage() {
  Page page;
  page.datatype = "image";
  page.top_header_url = "https://cdn.game.test/header-2.png";
  page.image_url = "https://cdn.game.test/offer.png";
  // The host belongs to the product's domain, so $DEVID$ is to be replaced when the link is
  // opened.
  page.image_link_deeplink = "https://www.game.test/offer?dev=$DEVID$";
  return page;
}

// The address is a parameter because an own host and a foreign one behave differently: the first
// gets a web view, the second none.
Page webPage(const std::string& address) {
  Page page;
  page.datatype = "webpage";
  page.top_header_url = "https://cdn.game.test/header-3.png";
  page.webpage_link = address;
  page.action_btn_text = "MORE";
  // The address is percent-encoded: %3F becomes "?" and %3D becomes "=", while the "+" has to
  // survive the decoding as it is.
  page.action_btn_link_deeplink = "https://evil.test/landing%3Fa%3D1+2";
  return page;
}

// The fixture swaps the global hooks for recorders, so every address and event ends up in a
// vector. Tests fill pages_ first and then open the pager, which gets its pages through a hook.
class WelcomePopupTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    // The application records the server events the pages send.
    CommonTestApp::Hooks& app = useApplication<CommonTestApp>()->hooks;
    app.LogEventToServer = [this](const std::string& name, const std::string& value) {
      // An empty value leaves the bare name, which is how the welcome events are compared; a name
      // "a" with value "b" would be recorded as "a=b".
      serverEvents.push_back(name + (value.empty() ? "" : "=" + value));
    };
    velmo::UrlPlaceholders::OwnHosts hosts;
    hosts.makerDomains = {"maker.test", "", ""};
    hosts.productWebDomain = "game.test";
    velmo::UrlPlaceholders::setOwnHosts(hosts);
    // The value contains a space so that the encoding shows: "dev 1" has to appear as "dev+1" in
    // the opened address.
    velmo::UrlPlaceholders::setValueSource([](const std::string& name) { return name == "$DEVID$" ? "dev 1" : ""; });
    savedHooks_ = velmo::AppHooks::get();
    // The hooks are copied and one entry is changed, so the others go on working as they were.
    velmo::AppHooks hooks = *savedHooks_;
    hooks.openUrl = [this](std::string url) { browser_.push_back(url); };
    velmo::AppHooks::install(hooks);
    DialogHooks dialogHooks;
    // The pager gets the address of pages_, so a test can assign new pages between two openings
    // without installing the hooks again.
    dialogHooks.welcomePages = [this] { return &pages_; };
    dialogHooks.openInGame = [this](const std::string& address) { inGame_.push_back(address); };
    // Each picture address stands for a placeholder picture of the art folder.
    dialogHooks.localFileFor = [](const std::string& address) -> std::string {
      static const std::map<std::string, std::string> files{{"https://cdn.game.test/header-1.png", "Table-1.png"},
                                                            {"https://cdn.game.test/header-2.png", "Table-2.png"},
                                                            {"https://cdn.game.test/header-3.png", "Table-3.png"},
                                                            {"https://cdn.game.test/offer.png", "bg_forcepoup.png"}};
      const auto it = files.find(address);
      // An unknown address gives an empty path. The missing-header test relies on this with
      // missing.png, which is not in the map.
      return it == files.end() ? "" : std::string(RUMMY_RESOURCES_DIR) + "/art/" + it->second;
    };
    PopUpDialog::setHooks(dialogHooks);
  }
  // The hooks, hosts and screen size are global and outlive the fixture, so each one changed here
  // is put back for the tests that follow.
  void TearDown() override {
    // The installed lambdas capture this fixture, so they are dropped before it goes away.
    PopUpDialog::setHooks(DialogHooks{});
    velmo::AppHooks::install(*savedHooks_);
    velmo::UrlPlaceholders::setOwnHosts(velmo::UrlPlaceholders::defaultOwnHosts());
    velmo::UrlPlaceholders::setValueSource(nullptr);
    engine::Director* director = engine::Director::getInstance();
    // The portrait test turns the screen to 640 by 960; this restores the landscape size even if
    // that test stops at a failed assertion.
    director->setFrameSize(960, 640);
    director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::SHOW_ALL);
    ScreenHarness::TearDown();
  }

  // Finds the first PopUpDialog on the layer, or nullptr once it has closed. A scene must be
  // running, as the layer is not checked.
  PopUpDialog* pager() const {
    for (engine::Node* node : sceneLayer()->getChildren()) {
      if (auto* dialog = dynamic_cast<PopUpDialog*>(node)) return dialog;
    }
    return nullptr;
  }
  // The pager is looked up anew on every call, so after a reopening this finds the new dialog's
  // items.
  engine::Node* item(int tag) const { return driver_->findByTagPath("10200/10205/" + std::to_string(tag), pager()); }
  std::string actionText() const {
    auto* action = dynamic_cast<engine::MenuItemSprite*>(item(PopUpDialog::kWelcomeActionTag));
    engine::Node* face = action ? action->getNormalImage() : nullptr;
    // The label hangs on the button's normal image and not on the menu item, hence the step
    // through the face.
    auto* label = face ? dynamic_cast<engine::Label*>(face->getChildByTag(PopUpDialog::kWelcomeActionLabelTag)) : nullptr;
    return label ? label->getString() : "<none>";
  }
  // False both for a button that is not there and for one that is there but hidden.
  bool actionShown() const { return item(PopUpDialog::kWelcomeActionTag) && item(PopUpDialog::kWelcomeActionTag)->isVisible(); }

  Texts serverEvents;
  // Keeps the earlier hooks alive until TearDown installs them again.
  std::shared_ptr<const velmo::AppHooks> savedHooks_;
  // Handed out by address, so it has to stay a member and not become a local of a test.
  std::vector<Page> pages_;
  Texts browser_;
  Texts inGame_;
};

TEST_F(WelcomePopupTest, ThreePagesWrapEachWayAndEveryPageShownCounts) {
  runLobby();
  // The three kinds of page in one pager, so paging also has to swap one kind's content for
  // another's.
  pages_ = {textPage(), imagePage(), webPage("https://www.game.test/news")};
  PopUpDialog::createAndShowWelcomePopup();
  PopUpDialog* dialog = pager();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(driver_->findByTagPath("10100/10101", dialog)->isVisible());  // the plain panel is hidden
  EXPECT_EQ(dialog->getWelcomePageIndex(), 0);
  EXPECT_NE(driver_->findByTagPath("10200/10210", dialog), nullptr);  // the header picture
  EXPECT_TRUE(actionShown());
  EXPECT_EQ(actionText(), "PLAY NOW");
  screenshot("common", "welcome_text_page");

  driver_->tap(item(PopUpDialog::kWelcomeNextTag));
  EXPECT_EQ(dialog->getWelcomePageIndex(), 1);
  EXPECT_FALSE(actionShown());  // no action text: no button
  EXPECT_NE(driver_->findByTagPath("10200/10202/10214", dialog), nullptr);  // the picture
  screenshot("common", "welcome_image_page");
  driver_->tap(item(PopUpDialog::kWelcomeNextTag));
  EXPECT_EQ(dialog->getWelcomePageIndex(), 2);
  EXPECT_NE(driver_->findByTagPath("10200/10202/9999999", dialog), nullptr);
  driver_->tap(item(PopUpDialog::kWelcomeNextTag));  // from the last to the first
  EXPECT_EQ(dialog->getWelcomePageIndex(), 0);
  EXPECT_EQ(driver_->findByTagPath("10200/10202/9999999", dialog), nullptr);  // leaving it closed the web page
  driver_->tap(item(PopUpDialog::kWelcomePreviousTag));  // from the first to the last
  EXPECT_EQ(dialog->getWelcomePageIndex(), 2);
  // Five pages were shown, so there are five events. The numbers in the names start at 1 while the
  // page index starts at 0, and coming back to a page counts again.
  EXPECT_EQ(serverEvents,
            (Texts{"welcome_popup_impression_1", "welcome_popup_impression_2", "welcome_popup_impression_3",
                   "welcome_popup_impression_1", "welcome_popup_impression_3"}));

  // The last page's action is a foreign address: decoded ("+" kept), placeholders left alone, in the browser.
  driver_->tap(item(PopUpDialog::kWelcomeActionTag));
  // The click event also counts from 1: page index 2 is reported as 3.
  EXPECT_EQ(serverEvents.back(), "welcome_popup_click_3");
  EXPECT_EQ(browser_, Texts{"https://evil.test/landing?a=1+2"});
  EXPECT_TRUE(inGame_.empty());
  EXPECT_EQ(pager(), nullptr);  // opening an address closes the pager
}

TEST_F(WelcomePopupTest, TheActionOfTheOwnSchemeOpensInsideAndThePictureInTheBrowser) {
  runPlainScene();
  pages_ = {textPage(), imagePage()};
  PopUpDialog::createAndShowWelcomePopup();
  driver_->tap(item(PopUpDialog::kWelcomeActionTag));
  EXPECT_EQ(inGame_, Texts{"fennolixquandrelo://lobby?tab=cash"});
  EXPECT_TRUE(browser_.empty());
  EXPECT_EQ(pager(), nullptr);

  // The first action closed the pager, so it is opened again for the picture.
  PopUpDialog::createAndShowWelcomePopup();
  driver_->tap(item(PopUpDialog::kWelcomeNextTag));
  engine::Node* pictureMenu = driver_->findByTagPath("10200/10202/10214", pager());
  ASSERT_NE(pictureMenu, nullptr);
  ASSERT_FALSE(pictureMenu->getChildren().empty());
  // The tagged node is the menu; the item that takes the tap is its first child.
  driver_->tap(pictureMenu->getChildren().front());
  // An own host gets its placeholders filled.
  EXPECT_EQ(browser_, Texts{"https://www.game.test/offer?dev=dev+1"});
  EXPECT_EQ(serverEvents.back(), "welcome_popup_click_2");
  // One journey event is expected over both openings and both taps, so a second entry would fail
  // here.
  EXPECT_EQ(app_->journeyEvents, Texts{"Lobby_Welcome_Popup"});
  EXPECT_EQ(pager(), nullptr);
}

TEST_F(WelcomePopupTest, OnePageHasNoArrowsAForeignWebPageDoesNotOpenAndTheCrossCloses) {
  runPlainScene();
  pages_ = {webPage("https://evil.test/news")};
  PopUpDialog::createAndShowWelcomePopup();
  ASSERT_NE(pager(), nullptr);
  // With a single page there is nowhere to go, so the arrows are not built, and item() gives
  // nullptr.
  EXPECT_EQ(item(PopUpDialog::kWelcomeNextTag), nullptr);
  EXPECT_EQ(item(PopUpDialog::kWelcomePreviousTag), nullptr);
  EXPECT_NE(item(PopUpDialog::kWelcomeCrossTag), nullptr);
  EXPECT_TRUE(actionShown());
  // The foreign web page leaves no web view behind, while the rest of the page, button included,
  // is still shown.
  EXPECT_EQ(driver_->findByTagPath("10200/10202/9999999", pager()), nullptr);
  driver_->tap(item(PopUpDialog::kWelcomeCrossTag));
  EXPECT_EQ(pager(), nullptr);
  // No pages: nothing shows.
  pages_.clear();
  PopUpDialog::createAndShowWelcomePopup();
  EXPECT_EQ(pager(), nullptr);
  // The back key closes it like any dialog.
  pages_ = {textPage()};
  PopUpDialog::createAndShowWelcomePopup();
  driver_->pressBack();
  EXPECT_EQ(pager(), nullptr);
}

TEST_F(WelcomePopupTest, AMissingHeaderKeepsThePreviousPageAndPagingGoesOn) {
  runPlainScene();
  Page broken = textPage();
  broken.top_header_url = "https://cdn.game.test/missing.png";
  // The text differs from the first page's, so the check below can tell which page the button came
  // from.
  broken.action_btn_text = "BROKEN";
  pages_ = {textPage(), broken};
  PopUpDialog::createAndShowWelcomePopup();
  driver_->tap(item(PopUpDialog::kWelcomeNextTag));
  // The index moves on although the page could not be built, so the next tap continues from 1 and
  // not from 0.
  EXPECT_EQ(pager()->getWelcomePageIndex(), 1);
  EXPECT_EQ(driver_->findByTagPath("10200/10210", pager()), nullptr);
  EXPECT_EQ(actionText(), "PLAY NOW");  // the first page's button stays as it was
  driver_->tap(item(PopUpDialog::kWelcomeNextTag));
  // From index 1 of two pages the next one wraps round to 0, and the header, gone on the broken
  // page, is back.
  EXPECT_EQ(pager()->getWelcomePageIndex(), 0);
  EXPECT_NE(driver_->findByTagPath("10200/10210", pager()), nullptr);
}

TEST_F(WelcomePopupTest, InPortraitTheImagePageFallsBackToItsImageAndEveryPageIsPhotographed) {
  for (bool upright : {false, true}) {
    engine::Director* director = engine::Director::getInstance();
    // The frame and the design size are turned together and before the scene is run, so the scene
    // is laid out for the new orientation from the start.
    director->setFrameSize(upright ? 640 : 960, upright ? 960 : 640);
    director->setDesignResolutionSize(upright ? 640 : 960, upright ? 960 : 640, engine::ResolutionPolicy::SHOW_ALL);
    runPlainScene();
    pages_ = {textPage(), imagePage(), webPage("https://www.game.test/news")};
    PopUpDialog::createAndShowWelcomePopup();
    // The suffix keeps the second round's pictures from overwriting the first's.
    const std::string orientation = upright ? "_portrait" : "_landscape";
    screenshot("common/kinds", "welcome_text" + orientation);
    driver_->tap(item(PopUpDialog::kWelcomeNextTag));
    ASSERT_NE(driver_->findByTagPath("10200/10202/10214", pager()), nullptr);  // portrait_image_url is empty
    screenshot("common/kinds", "welcome_image" + orientation);
    driver_->tap(item(PopUpDialog::kWelcomeNextTag));
    screenshot("common/kinds", "welcome_webpage" + orientation);
    // Closes the pager before the next round, so that pager() cannot find a dialog from the
    // previous orientation.
    driver_->tap(item(PopUpDialog::kWelcomeCrossTag));
    EXPECT_EQ(pager(), nullptr);
  }
}

}  // namespace
