// The settings drawer opened from the lobby's side menu: its sections'
// rows, sliding in and out on the virtual clock, the back button and key,
// the reopen after a lobby rebuild, the row actions, the update row and the
// banner strip with its turning pages and signed actions.
#include "Classes/ui/settings/CommonSettingLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/ui/common/CustomsPageView.h"
#include "Classes/ui/settings/SettingLayer.h"
#include "SettingsFixture.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/PageView.h"
#include "xmpp/records/SettingBannerStruct.h"
#include "xmpp/records/UpdateGameVersionStruct.h"
#include "tests/Classes/ui/settings/SettingsTestApp.h"

namespace {

using Page = CommonSettingLayer::Page;

// Opens the settings drawer through the lobby's side menu and follows it through sliding, row
// taps, a change of orientation and the banner strip. The drawer is a child of the side menu, so
// removing the menu takes the drawer with it. Application and drawer hooks write into the
// fixture's members, which the tests compare instead of opening real pages or downloads. Time
// moves only when the driver advances it, so the slide and the page turns are checked at exact
// moments. Whether the drawer is open is also kept in the user defaults, and a test that opens it
// repeatedly must clear that entry in between.
class CommonSettingLayerTest : public SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    // The application records the grouping switch and the banner downloads, and answers as the build a test names.
    SettingsTestApp::Hooks& app = useApplication<SettingsTestApp>()->hooks;
    // The hooks read the members when called, so a test can change the build or the grouping after
    // SetUp().
    app.isgooglePlayStoreBuild = [this] { return storeBuild; };
    app.isGroupingEnabledOnTable = [this] { return grouping; };
    app.setGroupingEnabledForUser = [this](bool on, bool tellServer) {
      grouping = on;
      // Counts the changes that are to be told to the server; a purely local change leaves it
      // alone.
      groupingToServer += tellServer ? 1 : 0;
    };
    app.downloadBanner = [this](const std::string& address, const std::string& link) {
      downloads.push_back(address + " " + link);
    };
    // Pages are recorded; the signing stays the web side's own.
    CommonSettingLayer::Hooks hooks = CommonSettingLayer::hooks();
    hooks.pageAddress = [](Page page) { return "https://pages.test/" + std::to_string(static_cast<int>(page)); };
    hooks.openPage = [this](const std::string& address, const std::string& title) {
      pages.push_back(title + " @ " + address);
    };
    hooks.helpHeading = [this] { return heading; };
    CommonSettingLayer::setHooks(hooks);
    app_->setWebDeepLinkRunner([this](const std::string& link) { deepLinks.push_back(link); });
  }

  // The side menu on the lobby, then its drawer on the section.
  CommonSettingLayer* open(const std::string& section, double settle = 0.35) {
    // A lobby already running is kept, which lets a test open several sections in turn on the same
    // scene.
    if (!sceneLayer()) runLobby();
    SettingLayer* menu = SettingLayer::createSettingLayer();
    // The menu is placed one screen width to the right and then given 0.35 s to settle before its
    // button is pressed.
    menu->setPosition(engine::Director::getInstance()->getVisibleSize().width, 0);
    sceneLayer()->addChild(menu, 50, SettingLayer::kTag);
    driver_->advance(0.35);
    menu->menu_btnPressed(section);
    // The default outlasts the slide. A caller passes 0.15 to catch the drawer on its way, or 0
    // when it should be in place without sliding.
    driver_->advance(settle);
    return drawer();
  }
  engine::Node* menu() const { return child(SettingLayer::kTag); }
  // Null when either the menu or the drawer is gone, so a test that expects just the drawer to
  // close checks the menu too.
  CommonSettingLayer* drawer() const {
    return menu() ? dynamic_cast<CommonSettingLayer*>(menu()->getChildByTag(CommonSettingLayer::kTag)) : nullptr;
  }
  static engine::Node* rowBackground(CommonSettingLayer* shown, int index) {
    // The table has cells just for the rows in view, so a row further down gives null until the
    // list is scrolled.
    engine::extension::TableViewCell* cell = shown->table()->cellAtIndex(index);
    return cell ? cell->getChildByTag(CommonSettingLayer::kRowBackgroundTag) : nullptr;
  }
  void tapRow(CommonSettingLayer* shown, int index) {
    engine::Node* background = rowBackground(shown, index);
    ASSERT_NE(background, nullptr) << index;
    // Taps a point a third of the way along the row and 20 units above its lower edge, not the
    // row's centre.
    driver_->tap(background->convertToWorldSpace(engine::Vec2(background->getContentSize().width / 3, 20)));
  }
  // The left edge in screen coordinates: 0 means fully open, and a positive value means still to
  // the right.
  static float drawerScreenX(CommonSettingLayer* shown) {
    return shown->getChildByTag(CommonSettingLayer::kBackgroundTag)->convertToWorldSpace(engine::Vec2::ZERO).x;
  }
  static bool storedOpen() {
    return engine::UserDefault::getInstance()->getBoolForKey(CommonSettingLayer::kOpenKey, false);
  }
  // A banner picture as the application hands it over on arrival.
  void bannerArrives(const std::string& link, int index) {
    engine::Sprite* sprite = engine::Sprite::create("portrait_a.png");
    sprite->setContentSize(engine::Size(960, 137.5f));
    // The index is the banner's place in the lists the application received, not its order of
    // arrival.
    app_->getPictureHooks().showSettingsBanner(sprite, link, index);
  }
  engine::ui::PageView* bannerPages(CommonSettingLayer* shown) const {
    return dynamic_cast<engine::ui::PageView*>(driver_->findByTagPath("3456/207", shown));
  }

  std::vector<std::string> pages;
  std::vector<std::string> deepLinks;
  std::string heading;
  bool storeBuild = false;
  bool grouping = false;
  int groupingToServer = 0;
  std::vector<std::string> downloads;
};

TEST_F(CommonSettingLayerTest, EachSectionListsItsRows) {
  // The store build differs in "About" alone, where it adds "Responsible Gaming" as a fourth row.
  const struct { const char* section; bool store; std::vector<std::string> rows; } cases[] = {
      {"User Manual", false,
       {"Quandrelo Rules", "Learn Rummy", "Quandrelo FAQ", "Safe & Secure Platform", "How do we protect the game?",
        "How do we shuffle the deck?"}},
      {"About", false, {"Game Update", "Help & Support", "Privacy & Legal"}},
      {"About", true, {"Game Update", "Help & Support", "Privacy & Legal", "Responsible Gaming"}},
      // No configuration yet and no portrait switch offered: nothing to set.
      {"Settings", false, {}},
  };
  for (const auto& c : cases) {
    storeBuild = c.store;
    CommonSettingLayer* shown = open(c.section);
    ASSERT_NE(shown, nullptr) << c.section;
    EXPECT_EQ(shown->rows(), c.rows) << c.section;
    // The table must report as many cells as there are rows: 0 for the empty section, 6 for the
    // user manual.
    EXPECT_EQ(shown->numberOfCellsInTableView(shown->table()), static_cast<ssize_t>(c.rows.size()));
    // Each section leaves its own layer state: 7 for the user manual, 8 for the settings and 9 for
    // about.
    EXPECT_EQ(app_->getLayerState(), std::string(c.section) == "About" ? 9 : std::string(c.section) == "Settings" ? 8 : 7);
    const std::string name = std::string(c.section) == "User Manual" ? "user_manual"
                             : std::string(c.section) == "About"     ? "about"
                                                                     : "settings_empty";
    // Both "About" cases would write the same picture name, so the store one is skipped.
    if (!c.store) screenshot("settings", "drawer_" + name);
    menu()->removeFromParentAndCleanup(true);
    // Removing the menu directly does not go through its closing code. A flag left set would make
    // the next drawer open in place, as after a lobby rebuild.
    engine::UserDefault::getInstance()->setBoolForKey(CommonSettingLayer::kOpenKey, false);
    engine::UserDefault::getInstance()->setBoolForKey(SettingLayer::kOpenKey, false);
  }
}

TEST_F(CommonSettingLayerTest, SlidesInAndTheBackButtonOrKeySlidesItOutAndRemovesIt) {
  enum class Way { kButton, kKey };
  for (Way way : {Way::kButton, Way::kKey}) {
    // Stops 0.15 s into the slide; the 0.2 s further down completes the usual 0.35 s.
    CommonSettingLayer* shown = open("About", 0.15);
    ASSERT_NE(shown, nullptr);
    EXPECT_GT(drawerScreenX(shown), 1);  // halfway in
    driver_->advance(0.2);
    EXPECT_FLOAT_EQ(drawerScreenX(shown), 0);
    EXPECT_TRUE(storedOpen());
    // Drops the events from opening, so that the list compared below holds the closing event
    // alone.
    app_->journeyEvents.clear();
    if (way == Way::kButton) {
      engine::Node* header = driver_->findByTagPath("3456/544", shown);
      ASSERT_NE(header, nullptr);
      // The back button is the last child of the header.
      engine::Node* back = header->getChildren().back();
      ASSERT_TRUE(driver_->tap(back));
    } else {
      driver_->pressBack();
    }
    // The stored flag and the layer state change at the press, not at the end of the slide. A
    // lobby rebuilt during the slide would therefore not bring the drawer back.
    EXPECT_FALSE(storedOpen());
    EXPECT_EQ(app_->getLayerState(), 6);
    // The event carries the section's name, and the button and the key report the same one.
    EXPECT_EQ(app_->journeyEvents, (std::vector<std::string>{"BackButton_About_Menu"}));
    // The drawer stays in the tree while it slides out and is removed once the slide is done.
    driver_->advance(0.35);
    EXPECT_EQ(drawer(), nullptr) << static_cast<int>(way);
    EXPECT_NE(menu(), nullptr);  // the side menu stays
    menu()->removeFromParentAndCleanup(true);
    engine::UserDefault::getInstance()->setBoolForKey(SettingLayer::kOpenKey, false);
  }
}

TEST_F(CommonSettingLayerTest, AfterALobbyRebuildWithTheDrawerOpenItIsInPlaceAtOnce) {
  // The stored flag is all that marks a rebuild: set before the drawer is made, it replaces the
  // slide.
  engine::UserDefault::getInstance()->setBoolForKey(CommonSettingLayer::kOpenKey, true);
  CommonSettingLayer* shown = open("User Manual", 0);
  ASSERT_NE(shown, nullptr);
  driver_->tick();
  EXPECT_FLOAT_EQ(drawerScreenX(shown), 0);
}

TEST_F(CommonSettingLayerTest, PageRowsOpenTheirPagesWithTheirTitlesAndEvents) {
  // The FAQ address is built from this stored domain and not from the page hook.
  engine::UserDefault::getInstance()->setStringForKey("logindomain", "https://login.test");
  CommonSettingLayer* shown = open("User Manual");
  ASSERT_NE(shown, nullptr);
  // Rows 0 and 3 are the headers, so these four taps open two pages.
  for (int row : {0, 1, 2, 3}) tapRow(shown, row);  // the headers do nothing
  shown->table()->setContentOffset(engine::Vec2::ZERO);  // scrolled to the end of the list
  driver_->tick();
  for (int row : {4, 5}) tapRow(shown, row);
  // Six taps give four pages, in the order of the taps. The tutorial and the two video rows go
  // through the page hook and carry its numbers 2, 3 and 4.
  EXPECT_EQ(pages, (std::vector<std::string>{
                       "Game Tutorial @ https://pages.test/2",
                       "Quandrelo FAQ @ https://login.test/faqs.php?os=android",
                       "How do we protect the game? @ https://pages.test/3",
                       "How do we shuffle the deck? @ https://pages.test/4",
                   }));
  EXPECT_EQ(app_->journeyEvents, (std::vector<std::string>{"Lobby_Settings_Learn_Rules", "Lobby_Rules_Quandrelo_FAQ",
                                                           "Lobby_Rules_Video_Protect_Game",
                                                           "Lobby_Rules_Video_Shuffle_Deck"}));
}

TEST_F(CommonSettingLayerTest, TheHelpRowShowsTheHeadingOnlyWhenThereIsOne) {
  for (const char* given : {"", "Open 24x7"}) {
    heading = given;
    CommonSettingLayer* shown = open("About");
    ASSERT_NE(shown, nullptr);
    engine::Node* text = rowBackground(shown, 1)->getChildByTag(CommonSettingLayer::kRowTextTag);
    // The heading is joined on with " : "; with an empty one the separator is left out as well.
    EXPECT_EQ(textOf(text), heading.empty() ? "Help & Support" : "Help & Support : Open 24x7");
    if (!heading.empty()) screenshot("settings", "drawer_about_heading");
    menu()->removeFromParentAndCleanup(true);
    engine::UserDefault::getInstance()->setBoolForKey(CommonSettingLayer::kOpenKey, false);
    engine::UserDefault::getInstance()->setBoolForKey(SettingLayer::kOpenKey, false);
  }
}

TEST_F(CommonSettingLayerTest, GameUpdateExpandsTheVersionRowOnlyWithAnUpdateAndOnlyTellsOnExpanding) {
  CommonSettingLayer* shown = open("About");
  ASSERT_NE(shown, nullptr);
  tapRow(shown, 0);  // no update: nothing
  // Without an update the tap leaves the three rows as they were.
  EXPECT_EQ(shown->rows().size(), 3u);
  Zuver_Ediriz::UpdateGameVersionStruct update;
  update.update_available = true;
  update.target_version = "2.4.1";
  app_->setGameUpdateRelatedInfo(update);
  // The update arrives while the drawer is already open, so the table is reloaded before the row
  // is tapped again.
  shown->table()->reloadData();
  app_->journeyEvents.clear();
  tapRow(shown, 0);
  // The version row goes in directly below its parent, which moves the following rows down by one:
  // three rows become four.
  EXPECT_EQ(shown->rows(), (std::vector<std::string>{"Game Update", "Version", "Help & Support", "Privacy & Legal"}));
  EXPECT_EQ(textOf(rowBackground(shown, 1)->getChildByTag(CommonSettingLayer::kRowTextTag)), "Version 2.4.1");
  screenshot("settings", "drawer_about_version");
  // The second tap folds the row away again.
  tapRow(shown, 0);
  EXPECT_EQ(shown->rows().size(), 3u);
  // Two taps but one event: folding is not reported.
  EXPECT_EQ(app_->journeyEvents, (std::vector<std::string>{"GameUpdate_Available_AboutPage"}));
}

TEST_F(CommonSettingLayerTest, CardGroupingOnATableWithoutItTurnsItOnAndShowsTheToggleOn) {
  // This stored switch is what offers the portrait row, the section's single row here.
  engine::UserDefault::getInstance()->setBoolForKey("OrientationToggleButtonVisibility", true);
  CommonSettingLayer* shown = open("Settings");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->rows(), (std::vector<std::string>{"Enable Portrait"}));
  ASSERT_NE(rowBackground(shown, 0)->getChildByTag(CommonSettingLayer::kToggleTag), nullptr);
  screenshot("settings", "drawer_settings");
  // The grouping row's action on its own cell: grouping on, told to the server.
  shown->card_grouping(shown->table()->cellAtIndex(0));
  EXPECT_TRUE(grouping);
  // Grouping starts off in the fixture, so a single call turns it on and tells the server once.
  EXPECT_EQ(groupingToServer, 1);
  EXPECT_EQ(app_->journeyEvents, (std::vector<std::string>{"Lobby_Settings_Card_Grouping_On"}));
}

// "Enable Portrait" turns the stored orientation 0.3 s later and rebuilds
// the lobby, whose entry brings the side menu and this drawer back in place.
TEST_F(CommonSettingLayerTest, EnablePortraitTurnsTheLobbyAndReopensTheDrawerWithoutASlide) {
  // The event tells whether portrait was turned on or off: starting upright gives the "Off" event
  // and stores "landscape".
  const struct { bool upright; const char* stored; const char* event; } cases[] = {
      {false, "portrait", "Lobby_Settings_Enable_Portrait_On"},
      {true, "landscape", "Lobby_Settings_Enable_Portrait_Off"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    orient(c.upright);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("OrientationToggleButtonVisibility", true);
    // Reset in each pass, because the check below would otherwise pass on the value left by the
    // first one.
    store->setBoolForKey("enablePortriatClicked", false);
    // A new lobby for each orientation; its layer is kept so that the rebuild can be recognised by
    // a different pointer.
    runLobby();
    engine::Node* lobby = sceneLayer();
    CommonSettingLayer* shown = open("Settings");
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->rows(), (std::vector<std::string>{"Enable Portrait"}));
    app_->journeyEvents.clear();
    tapRow(shown, 0);
    // 0.25 s is still short of the 0.3 s delay; the further 0.1 s makes 0.35 s and passes it.
    driver_->advance(0.25);
    EXPECT_EQ(sceneLayer(), lobby);  // not yet
    EXPECT_TRUE(app_->journeyEvents.empty());
    driver_->advance(0.1);
    driver_->tick();
    EXPECT_NE(sceneLayer(), lobby);
    EXPECT_NE(app_->getMainScene(), nullptr);
    EXPECT_EQ(store->getStringForKey("userOrientation"), c.stored);
    // Set in both directions: it records that the switch was used, not which way the screen was
    // turned.
    EXPECT_TRUE(store->getBoolForKey("enablePortriatClicked", false));
    // The first event is compared, as the rebuilt lobby may add its own after it.
    EXPECT_EQ(app_->journeyEvents.front(), c.event);
    // The recorded drawer is back at its open place at once.
    driver_->tick();
    CommonSettingLayer* again = drawer();
    ASSERT_NE(again, nullptr);
    // A different object at the same place: the drawer was made anew, not carried over from the
    // old lobby.
    EXPECT_NE(again, shown);
    EXPECT_FLOAT_EQ(drawerScreenX(again), 0);
    screenshot("settings", std::string("drawer_after_turn") + suffix(c.upright));
    menu()->removeFromParentAndCleanup(true);
    store->setBoolForKey(CommonSettingLayer::kOpenKey, false);
    store->setBoolForKey(SettingLayer::kOpenKey, false);
    app_->setLayerState(0);
  }
}

// Without a lobby the switch has nothing to turn.
TEST_F(CommonSettingLayerTest, ThePortraitSwitchDoesNothingWithoutALobby) {
  runLogin();
  engine::Node* login = sceneLayer();
  const std::string stored = engine::UserDefault::getInstance()->getStringForKey("userOrientation");
  app_->removeSceneAndUpdateOrientation();
  // Longer than the 0.3 s delay, so a change that was merely postponed would show up here too.
  driver_->advance(0.5);
  EXPECT_EQ(sceneLayer(), login);
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("userOrientation"), stored);
}

TEST_F(CommonSettingLayerTest, BannersReplaceThePlaceholderOnceAllArrivedAndTurnEveryFourSeconds) {
  // Handed to the application and not deleted here, yet its actions are read until the end of the
  // test. The application therefore has to keep it alive that long.
  auto* banners = new Zuver_Ediriz::SettingBannerStruct();
  // The three lists run in parallel: entry 0 of each belongs to the first banner.
  banners->image_url_landscape = {"https://cdn.test/a.png", "https://cdn.test/b.png"};
  banners->image_url_portrait = {"https://cdn.test/pa.png", "https://cdn.test/pb.png"};
  banners->image_cta = {"https://www.velmorummy.com/offer.php", "https://evil.test/x"};
  app_->onBannerDataReceived(banners);
  CommonSettingLayer* shown = open("About");
  ASSERT_NE(shown, nullptr);
  // The landscape addresses are fetched, each paired with its action; the portrait ones are left
  // alone.
  EXPECT_EQ(downloads, (std::vector<std::string>{"https://cdn.test/a.png https://www.velmorummy.com/offer.php",
                                                        "https://cdn.test/b.png https://evil.test/x"}));
  ASSERT_NE(driver_->findByTagPath("3456/2017", shown), nullptr);
  screenshot("settings", "drawer_banner_placeholder");
  // One of the two pictures is here, so the page view exists but the placeholder still has to
  // stand in for it.
  bannerArrives(banners->image_cta[0], 0);
  engine::ui::PageView* view = bannerPages(shown);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->isVisible());  // hidden until all arrived
  bannerArrives(banners->image_cta[1], 1);
  // The count says how many pictures are complete, and this call is what swaps the placeholder for
  // the pages.
  app_->getPictureHooks().allSettingsBannersDownloaded(2);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(driver_->findByTagPath("3456/2017", shown), nullptr);
  EXPECT_EQ(view->getPageCount(), 2u);
  engine::Node* dots = CustomsPageView::pageDots(view);
  ASSERT_NE(dots, nullptr);
  ASSERT_EQ(dots->getChildrenCount(), 2u);
  // The dot of the current page is fully opaque and the other one is faint.
  EXPECT_EQ(dots->getChildByTag(0)->getOpacity(), 255);
  EXPECT_EQ(dots->getChildByTag(1)->getOpacity(), CustomsPageView::kFaintDot);
  screenshot("settings", "drawer_banners");
  EXPECT_EQ(view->getCurrentPageIndex(), 0);
  // With a turn every 4 s, 4.5 s gives one turn. The next 4 s end at 8.5 s, just after the second,
  // so both checks stay half a second clear of a turn.
  driver_->advance(4.5);
  EXPECT_EQ(view->getCurrentPageIndex(), 1);
  EXPECT_EQ(dots->getChildByTag(1)->getOpacity(), 255);
  driver_->advance(4.0);
  EXPECT_EQ(view->getCurrentPageIndex(), 0);  // from the last back to the first
  // The game's own host is signed, any other address is passed on as it was.
  ASSERT_EQ(shown->bannerActions().size(), 2u);
  // The signed address differs from the original but still starts with it, so the signature is
  // appended at the end.
  EXPECT_NE(shown->bannerActions()[0], banners->image_cta[0]);
  EXPECT_EQ(shown->bannerActions()[0].rfind(banners->image_cta[0], 0), 0u);
  EXPECT_EQ(shown->bannerActions()[1], "https://evil.test/x");
}

TEST_F(CommonSettingLayerTest, OneBannerShowsWithoutTurningAndATouchRunsItsActionAndClosesTheMenu) {
  auto* banners = new Zuver_Ediriz::SettingBannerStruct();
  banners->image_url_landscape = {"https://cdn.test/a.png"};
  banners->image_url_portrait = {"https://cdn.test/pa.png"};
  banners->image_cta = {"https://evil.test/x"};
  app_->onBannerDataReceived(banners);
  CommonSettingLayer* shown = open("About");
  ASSERT_NE(shown, nullptr);
  bannerArrives("https://evil.test/x", 0);
  app_->getPictureHooks().allSettingsBannersDownloaded(1);
  engine::ui::PageView* view = bannerPages(shown);
  ASSERT_NE(view, nullptr);
  // A single page gets no turning action and no dots, as there is nothing to turn to.
  EXPECT_EQ(view->getNumberOfRunningActionsByTag(CommonSettingLayer::kAutoTurnAction), 0u);
  EXPECT_FALSE(view->getIndicatorEnabled());
  EXPECT_EQ(CustomsPageView::pageDots(view), nullptr);
  engine::Node* banner = nullptr;
  // The banner item lies at some depth inside the page view, so the tree is searched by tag, using
  // a list of nodes still to visit.
  std::vector<engine::Node*> todo{view};
  while (!todo.empty() && !banner) {
    engine::Node* node = todo.back();
    todo.pop_back();
    if (node->getTag() == CommonSettingLayer::kBannerItemTag) banner = node;
    for (engine::Node* c : node->getChildren()) todo.push_back(c);
  }
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(driver_->tap(banner));
  // One tick lets the removal that follows the tap take effect before the menu is looked up.
  driver_->tick();
  EXPECT_EQ(deepLinks, (std::vector<std::string>{"https://evil.test/x"}));
  EXPECT_EQ(menu(), nullptr);  // the side menu went with its drawer
  // Unlike the back button, a banner tap leaves the stored flag set, so the drawer still counts as
  // open although its menu is gone.
  EXPECT_TRUE(storedOpen());
}

}  // namespace
