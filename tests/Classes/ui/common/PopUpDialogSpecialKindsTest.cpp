// The dialog kinds with behaviour of their own, as a player meets them: the
// card-layout choice (tag 6999) and what every way of closing it sends, the
// sub-layer reset of tag 3216, the table-shuffle pictures on the virtual
// clock, the tournament-winner page, a second button-row call, the
// tutorial's button texts and the join error's actions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/common/DialogLinks.h"
#include "Classes/ui/common/NotificationLayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TextureCache.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WebView.h"
#include "host/HostBridge.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "velmo/UrlPlaceholders.h"

namespace {

using Texts = std::vector<std::string>;

// The scheme is compared without regard to case and must be the very first thing in the text. A
// leading space, a single slash after the colon, or the scheme appearing later in a query all give
// false, and so does an empty text.
TEST(DialogLinksTest, OnlyTheOwnSchemeAtTheStartIsADeepLink) {
  struct LinkCase {
    const char* address;
    bool deepLink;
  };
  for (const LinkCase& c : {LinkCase{"fennolixquandrelo://lobby?tab=cash", true},
                            LinkCase{"FennolixQuandrelo://lobby", true},
                            LinkCase{"https://evil.test/page?next=fennolixquandrelo://lobby", false},
                            LinkCase{" fennolixquandrelo://lobby", false}, LinkCase{"intent://lobby#Intent;end", false},
                            LinkCase{"fennolixquandrelo:/", false}, LinkCase{"", false}}) {
    // Streams the address so that a failure names the case that broke.
    EXPECT_EQ(DialogLinks::isOwnDeepLink(c.address), c.deepLink) << c.address;
  }
}

// The own hosts are set through a static setter and outlive the test, so the defaults are put back
// at the end for the tests that follow.
TEST(DialogLinksTest, PagesOpenInsideOnlyFromOwnHosts) {
  velmo::UrlPlaceholders::OwnHosts hosts;
  hosts.makerDomains = {"maker.test", "", ""};
  hosts.productWebDomain = "game.test";
  velmo::UrlPlaceholders::setOwnHosts(hosts);
  // Subdomains of an own domain count as own, here "www" and "cdn".
  EXPECT_TRUE(DialogLinks::mayOpenInApp("https://www.game.test/winner"));
  EXPECT_TRUE(DialogLinks::mayOpenInApp("https://cdn.maker.test/a"));
  // The own domain has to end the host name. Here it only begins it, and in the next case it
  // appears only in the query.
  EXPECT_FALSE(DialogLinks::mayOpenInApp("https://game.test.evil.test/winner"));
  EXPECT_FALSE(DialogLinks::mayOpenInApp("https://evil.test/?u=https://www.game.test/"));
  EXPECT_FALSE(DialogLinks::mayOpenInApp("fennolixquandrelo://lobby"));
  velmo::UrlPlaceholders::setOwnHosts(velmo::UrlPlaceholders::defaultOwnHosts());
}

TEST(DialogLinksTest, DecodingKeepsPlusAndBreadcrumbsLoseTheQuery) {
  // "%20" becomes a space and "%2B" a plus, while a literal plus stays a plus and is not read as a
  // space.
  EXPECT_EQ(DialogLinks::percentDecode("https://a.test/p%20q?x=1+2&y=%2B"), "https://a.test/p q?x=1+2&y=+");
  // Escapes that are not two hex digits, "%zz" and the cut-off "%4", stay as they were written.
  EXPECT_EQ(DialogLinks::percentDecode("%zz%4"), "%zz%4");
  // The text is cut at the first "?", and in the next case at "#", so parameters never reach a
  // breadcrumb. A text with neither is kept whole.
  EXPECT_EQ(DialogLinks::breadcrumbText("fennolixquandrelo://addcash?token=s3cret&uid=9"), "fennolixquandrelo://addcash");
  EXPECT_EQ(DialogLinks::breadcrumbText("https://a.test/x#session=1"), "https://a.test/x");
  EXPECT_EQ(DialogLinks::breadcrumbText("plain"), "plain");
}

// Connects the dialog's hooks to plain members, so a test can set what the dialog reads (tier_,
// tutorial_) and inspect what it reports (sent_, deepLinks_ and the watched and shuffling flags).
class PopUpDialogSpecialKindsTest : public ScreenHarness {
 protected:
  // The hooks capture this fixture, so they are valid only until TearDown replaces them with empty
  // ones.
  void SetUp() override {
    ScreenHarness::SetUp();
    DialogHooks hooks;
    hooks.tierType = [this] { return tier_; };
    hooks.setTierType = [this](const std::string& layout) { tier_ = layout; };
    hooks.sendTierSelectionInfoToServer = [this](const std::string& layout) { sent_.push_back(layout); };
    hooks.setTutorialWatchedStatus = [this](bool watched) { tutorialWatched_ = watched; };
    hooks.setTierWatchedStatus = [this](bool watched) { tierWatched_ = watched; };
    hooks.setTableShufflingPopupStatus = [this](bool showing) { shuffling_ = showing; };
    hooks.tutorialRunning = [this] { return tutorial_; };
    hooks.processDeepLink = [this](const std::string& action) { deepLinks_.push_back(action); };
    PopUpDialog::setHooks(hooks);
    // Stored as true beforehand, so that a later false can only come from the dialog under test.
    engine::UserDefault::getInstance()->setBoolForKey("is_Watcher_User_FTUE", true);
  }
  // Undoes what outlives the fixture object: the hooks, which point into it, and the Director's
  // frame and design size, which the winner page test turns upright. The base class comes last,
  // the reverse of SetUp.
  void TearDown() override {
    PopUpDialog::setHooks(DialogHooks{});
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(960, 640);
    director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::SHOW_ALL);
    ScreenHarness::TearDown();
  }
  PopUpDialog* popup(int tag) const { return dynamic_cast<PopUpDialog*>(child(tag)); }
  engine::Node* onPanel(PopUpDialog* dialog, int tag) const {
    return driver_->findByTagPath("10100/10101/" + std::to_string(tag), dialog);
  }
  // False both for a picture that is missing and for one that is hidden, so only a true result
  // proves that the node exists.
  bool shows(PopUpDialog* dialog, int tag) const {
    engine::Node* node = onPanel(dialog, tag);
    return node && node->isVisible();
  }
  // Goes from the item to its first child, the face, and from there to the face's first child, the
  // label. Any gap on the way gives an empty text.
  static std::string faceText(engine::Node* item) {
    if (!item || item->getChildren().empty() || item->getChildren().front()->getChildren().empty()) return "";
    auto* label = dynamic_cast<engine::Label*>(item->getChildren().front()->getChildren().front());
    return label ? label->getString() : "";
  }
  // The default is true, so false means that the flag was really stored as false.
  bool watcherFtue() const { return engine::UserDefault::getInstance()->getBoolForKey("is_Watcher_User_FTUE", true); }
  std::string bannerText() const {
    auto* banner = dynamic_cast<NotificationLayer*>(child(3000));
    return banner ? banner->getMessage() : "";
  }

  // The layout that the dialog takes as chosen when it opens. It changes through the setTierType
  // hook or directly by a test.
  std::string tier_ = "single_tier";
  Texts sent_;
  Texts deepLinks_;
  bool tutorialWatched_ = false;
  bool tierWatched_ = false;
  bool shuffling_ = false;
  bool tutorial_ = false;
};

TEST_F(PopUpDialogSpecialKindsTest, ChoosingTheOtherLayoutStoresItAndSendsItOnce) {
  runLobby();
  PopUpDialog::createTierSelectionPopup(6999);
  PopUpDialog* dialog = popup(6999);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(onPanel(dialog, PopUpDialog::kButtonRowTag), nullptr);  // no button
  // Single is the chosen layout.
  EXPECT_TRUE(shows(dialog, PopUpDialog::kSelectedSingleTag));
  EXPECT_TRUE(shows(dialog, PopUpDialog::kUnselectedDoubleTag));
  EXPECT_FALSE(shows(dialog, PopUpDialog::kSelectedDoubleTag));
  EXPECT_FALSE(shows(dialog, PopUpDialog::kUnselectedSingleTag));
  screenshot("common", "tier_choice_single");
  driver_->tap(onPanel(dialog, PopUpDialog::kSelectedSingleTag));  // the chosen one: nothing
  EXPECT_EQ(popup(6999), dialog);
  EXPECT_TRUE(sent_.empty());

  driver_->tap(onPanel(dialog, PopUpDialog::kUnselectedDoubleTag));
  EXPECT_EQ(popup(6999), nullptr);
  EXPECT_EQ(tier_, "double_tier");
  // Closing this dialog by the back key or a tap outside also sends the layout. The list has one
  // entry, so a choice that closes the dialog does not send it a second time.
  EXPECT_EQ(sent_, Texts{"double_tier"});
  EXPECT_TRUE(tutorialWatched_);
  // Making a choice marks the tutorial as watched but leaves the tier hint alone.
  EXPECT_FALSE(tierWatched_);
  EXPECT_FALSE(watcherFtue());
  EXPECT_EQ(bannerText(), "Double tier selected");  // the table re-synchronised with its notice
}

TEST_F(PopUpDialogSpecialKindsTest, TheBackKeyAndATapOutsideCloseTheChoiceWithoutChangingIt) {
  runPlainScene();
  PopUpDialog::createTierSelectionPopup(6999);
  driver_->pressBack();
  EXPECT_EQ(popup(6999), nullptr);
  EXPECT_EQ(tier_, "single_tier");
  // Closing without a choice still sends the layout, unchanged.
  EXPECT_EQ(sent_, Texts{"single_tier"});
  EXPECT_FALSE(tierWatched_);
  EXPECT_FALSE(watcherFtue());

  // Set behind the dialog's back: the next one has to ask the tierType hook again when it opens,
  // and so shows double as selected.
  tier_ = "double_tier";
  PopUpDialog::createTierSelectionPopup(6999);
  EXPECT_TRUE(shows(popup(6999), PopUpDialog::kSelectedDoubleTag));
  driver_->tap(engine::Vec2(5, 5));
  EXPECT_EQ(popup(6999), nullptr);
  EXPECT_EQ(sent_, (Texts{"single_tier", "double_tier"}));
  EXPECT_TRUE(tierWatched_);  // a tap outside marks the hint watched
  // Another tag sends nothing when it closes.
  PopUpDialog::createTierSelectionPopup(12);
  driver_->pressBack();
  EXPECT_EQ(sent_.size(), 2u);
}

TEST_F(PopUpDialogSpecialKindsTest, Tag3216ResetsTheSubLayerWhenItCloses) {
  runPlainScene();
  // Any state other than 0 would do; it makes the reset visible.
  app_->setLayerState(5);
  PopUpDialog::createAndShowPopUpDialog("Rules", "Read the rules.", 3216);
  driver_->tap(driver_->findByTagPath("10100/10101/2100/2102", popup(3216)));
  EXPECT_EQ(popup(3216), nullptr);
  EXPECT_EQ(app_->getLayerState(), 0);
  app_->setLayerState(5);
  // The counterpart with a neighbouring tag: the same kind of dialog closes and the state stays at
  // 5.
  PopUpDialog::createAndShowPopUpDialog("Rules", "Read the rules.", 3215);
  driver_->pressBack();
  EXPECT_EQ(app_->getLayerState(), 5);
}

TEST_F(PopUpDialogSpecialKindsTest, TheTableShufflePicturesSwapUntilTheOwnerRemovesIt) {
  runPlainScene();
  PopUpDialog::createPersonalisedTableShufflePopup("Shuffling tables", "Finding you a new table...", 1.0f, 6000);
  PopUpDialog* dialog = popup(6000);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(shuffling_);
  // Opening this kind sets the layer state by itself; the test never does.
  EXPECT_EQ(app_->getLayerState(), 27);
  auto* scroll = dynamic_cast<engine::ui::ScrollView*>(driver_->findByTagPath("10100/10101/10103/10107", dialog));
  ASSERT_NE(scroll, nullptr);
  auto* first = dynamic_cast<engine::Sprite*>(scroll->getChildByTag(PopUpDialog::kTablePictureTag));
  auto* second = dynamic_cast<engine::Sprite*>(scroll->getChildByTag(PopUpDialog::kSecondTablePictureTag));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The starting places are kept as values, because the sprites themselves move during the test.
  const engine::Vec2 left = first->getPosition();
  const engine::Vec2 right = second->getPosition();
  EXPECT_LT(left.x, right.x);
  engine::TextureCache* textures = engine::TextureCache::getInstance();
  driver_->advance(0.9);
  EXPECT_EQ(first->getPosition(), left);  // the first swap comes after 1.0 s
  driver_->advance(0.8);                  // 1.7 s: moved over and switched pictures
  EXPECT_EQ(first->getPosition(), right);
  EXPECT_EQ(second->getPosition(), left);
  // This compares texture pointers, so it relies on the cache handing back the same texture for
  // the same file name.
  EXPECT_EQ(first->getTexture(), textures->addImage("Table-4.png"));
  EXPECT_EQ(second->getTexture(), textures->addImage("Table-3.png"));
  screenshot("common", "table_shuffle_swapped");
  driver_->advance(2.0);  // 3.7 s: back again, the first pictures
  EXPECT_EQ(first->getPosition(), left);
  EXPECT_EQ(first->getTexture(), textures->addImage("Table-1.png"));
  EXPECT_EQ(second->getTexture(), textures->addImage("Table-2.png"));
  // Neither the back key nor any touch closes it.
  driver_->pressBack();
  driver_->tap(engine::Vec2(5, 5));
  driver_->tap(first);
  EXPECT_EQ(popup(6000), dialog);
  // The owner's call is the one way out tried here that works. It also ends the use of the sprite
  // pointers taken above, which belong to the dialog.
  dialog->removeDialog();
  EXPECT_EQ(popup(6000), nullptr);
  driver_->advance(5.0);  // its timers went with it
}

TEST_F(PopUpDialogSpecialKindsTest, TheWinnerPageLoadsOnlyFromOwnHostsAndClosesWithItsCross) {
  velmo::UrlPlaceholders::OwnHosts hosts;
  hosts.makerDomains = {"maker.test", "", ""};
  hosts.productWebDomain = "game.test";
  velmo::UrlPlaceholders::setOwnHosts(hosts);
  // Runs once in landscape and once upright. The sizes are set before the scene is started, so the
  // scene and the dialog are built for the new shape.
  for (bool upright : {false, true}) {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(upright ? 640 : 960, upright ? 960 : 640);
    director->setDesignResolutionSize(upright ? 640 : 960, upright ? 960 : 640, engine::ResolutionPolicy::SHOW_ALL);
    runPlainScene();
    PopUpDialog::createAndShowTourneyWinenrPopup("https://www.game.test/winner?t=7");
    PopUpDialog* dialog = nullptr;
    // This maker takes no tag, so the dialog is found by its type among the layer's children.
    for (engine::Node* node : sceneLayer()->getChildren()) {
      if (auto* found = dynamic_cast<PopUpDialog*>(node)) dialog = found;
    }
    ASSERT_NE(dialog, nullptr);
    auto* page = dynamic_cast<engine::experimental::ui::WebView*>(driver_->findByTagPath("10202/9999999", dialog));
    ASSERT_NE(page, nullptr);
    // back() on an empty list is undefined, so the test stops here if the web view recorded no
    // call.
    ASSERT_FALSE(page->callsForTesting().empty());
    EXPECT_EQ(page->callsForTesting().back().op, "loadURL");
    EXPECT_EQ(page->callsForTesting().back().arg, "https://www.game.test/winner?t=7");
    screenshot("common/kinds", upright ? "tournament_winner_portrait" : "tournament_winner_landscape");
    driver_->tap(driver_->findByTagPath("10202/2120/2121", dialog));
    // Either the layer is empty or its last child is not a dialog. The emptiness check must come
    // first, because back() needs at least one child.
    EXPECT_TRUE(sceneLayer()->getChildren().empty() ||
                dynamic_cast<PopUpDialog*>(sceneLayer()->getChildren().back()) == nullptr);
  }
  // A page of another host does not open inside the game; the back key closes the dialog.
  PopUpDialog::createAndShowTourneyWinenrPopup("https://evil.test/winner");
  PopUpDialog* dialog = dynamic_cast<PopUpDialog*>(sceneLayer()->getChildren().back());
  ASSERT_NE(dialog, nullptr);
  // The dialog and its panel are built all the same; only the web view is left out.
  EXPECT_NE(driver_->findByTagPath("10202", dialog), nullptr);
  EXPECT_EQ(driver_->findByTagPath("10202/9999999", dialog), nullptr);
  driver_->pressBack();
  EXPECT_EQ(dynamic_cast<PopUpDialog*>(sceneLayer()->getChildren().empty() ? nullptr
                                                                           : sceneLayer()->getChildren().back()),
            nullptr);
  velmo::UrlPlaceholders::setOwnHosts(velmo::UrlPlaceholders::defaultOwnHosts());
}

TEST_F(PopUpDialogSpecialKindsTest, ASecondButtonRowCallOnlySwapsTheCallback) {
  runPlainScene();
  Texts calls;
  PopUpDialog::createAndShowPopUpDialog("Leave", "Leave the table?", "Yes", "No",
                                        [&calls](int value) { calls.push_back("first " + std::to_string(value)); }, 40);
  PopUpDialog* dialog = popup(40);
  ASSERT_NE(dialog, nullptr);
  // The maker has already built the row for "Yes" and "No", so this call finds one in place.
  dialog->showPositiveNegativeButtons([&calls](int value) { calls.push_back("second " + std::to_string(value)); });
  // Counts the rows among the panel's children, because a lookup by tag could not reveal a second
  // row with the same tag.
  int rows = 0;
  for (engine::Node* node : onPanel(dialog, PopUpDialog::kButtonRowTag)->getParent()->getChildren()) {
    rows += node->getTag() == PopUpDialog::kButtonRowTag ? 1 : 0;
  }
  EXPECT_EQ(rows, 1);
  driver_->tap(driver_->findByTagPath("10100/10101/2100/2101", dialog));
  // Only the second callback runs, with the green button's 2: it replaces the first and is not
  // chained to it.
  EXPECT_EQ(calls, Texts{"second 2"});
  EXPECT_EQ(popup(40), nullptr);
}

TEST_F(PopUpDialogSpecialKindsTest, WhileTheTutorialRunsItsQuestionsGetYesAndNo) {
  runPlainScene();
  // The dialog reads this through the tutorialRunning hook, so it has to be set before the dialogs
  // are opened.
  tutorial_ = true;
  std::vector<int> values;
  auto record = [&values](int value) { values.push_back(value); };
  PopUpDialog::createAndShowPopUpDialog("Tutorial", "Exit tutorial now?", "Exit", "Stay", record, 50);
  // The texts passed in, "Exit" and "Stay", give way to "Yes" and "No".
  EXPECT_EQ(faceText(driver_->findByTagPath("10100/10101/2100/2101", popup(50))), "Yes");
  EXPECT_EQ(faceText(driver_->findByTagPath("10100/10101/2100/2102", popup(50))), "No");
  screenshot("common", "tutorial_question");
  driver_->tap(driver_->findByTagPath("10100/10101/2100/2102", popup(50)));
  PopUpDialog::createAndShowPopUpDialog("Tutorial", "Pick a card from the deck.", "Ok", "Cancel", record, 51);
  EXPECT_EQ(faceText(driver_->findByTagPath("10100/10101/2100/2101", popup(51))), "Tap to Continue");
  // Two texts went in, but this one gets a single button in the green place, which still reports
  // 2.
  EXPECT_EQ(driver_->findByTagPath("10100/10101/2100/2102", popup(51)), nullptr);
  driver_->tap(driver_->findByTagPath("10100/10101/2100/2101", popup(51)));
  // The 1 is from "No" on the first dialog, the 2 from "Tap to Continue" on the second.
  EXPECT_EQ(values, (std::vector<int>{1, 2}));
  PopUpDialog::createAndShowPopUpDialog("Tutorial", "Well played!", 52);
  // Outside the tutorial a message-only dialog has a "Close" button in the yellow place; here it
  // gets the green one instead.
  EXPECT_EQ(faceText(driver_->findByTagPath("10100/10101/2100/2101", popup(52))), "Tap to Continue");
  EXPECT_EQ(driver_->findByTagPath("10100/10101/2100/2102", popup(52)), nullptr);
}

TEST_F(PopUpDialogSpecialKindsTest, JoinErrorActionsGoToTheDeepLinksWithoutTheirTokensInBreadcrumbs) {
  runPlainScene();
  // Empties the log, so that the search below sees only the calls made from here on.
  host::HostBridge::getInstance().clearCallLog();
  const std::vector<Zuver_Ediriz::JoinTableErrorButtons> buttons{
      {"Add cash", "fennolixquandrelo://addcash?token=s3cret"}, {"Lobby", "fennolixquandrelo://lobby"}};
  std::vector<int> values;
  PopUpDialog::createAndShowPopUpDialogWithErrorBtns("Cannot join", "Not enough chips.", buttons,
                                                     [&values](int value) { values.push_back(value); }, 60);
  PopUpDialog* dialog = popup(60);
  engine::Node* row = driver_->findByTagPath("10100/10101/10103/101", dialog);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->getChildren().size(), 2u);
  driver_->tap(row->getChildren()[0]);
  driver_->tap(row->getChildren()[1]);
  EXPECT_EQ(popup(60), dialog);  // the actions leave it open
  // The deep link hook gets each action whole, query included; only the breadcrumb is shortened.
  EXPECT_EQ(deepLinks_, (Texts{"fennolixquandrelo://addcash?token=s3cret", "fennolixquandrelo://lobby"}));
  // Needed because the loop below would also pass on an empty log. It turns true once the
  // shortened address is found among the arguments.
  bool breadcrumb = false;
  for (const host::HostCall& call : host::HostBridge::getInstance().callLog()) {
    for (const host::Value& arg : call.args) {
      const std::string text = arg.asString();
      // Checks every argument of every logged call, not only the breadcrumb's, and names the
      // method that carried the token.
      EXPECT_EQ(text.find("s3cret"), std::string::npos) << call.method;
      breadcrumb = breadcrumb || text == "fennolixquandrelo://addcash";
    }
  }
  EXPECT_TRUE(breadcrumb);
  driver_->tap(driver_->findByTagPath("10100/10101/2100/2102", dialog));
  EXPECT_EQ(values, std::vector<int>{1});
}

}  // namespace

namespace {

// The application reaches the kinds through its screens' makers.
TEST_F(PopUpDialogSpecialKindsTest, TheApplicationOpensTheKindsThroughItsScreens) {
  runPlainScene();
  AppScreens* screens = app_->getScreens();
  screens->createTierSelectionPopup(6999);
  EXPECT_NE(popup(6999), nullptr);
  screens->createPersonalisedTableShufflePopup("Shuffling tables", "Finding you a new table...", 1.0f, 6000);
  EXPECT_NE(popup(6000), nullptr);
  screens->createAndShowPopUpDialogWithAutoDismiss("Reminder", "Starts soon.", 2.0f, 70);
  EXPECT_NE(popup(70), nullptr);
  // Just past the 2.0 s delay. The other two dialogs are still open at this point, so the timer
  // has to pick out its own.
  driver_->advance(2.1);
  EXPECT_EQ(popup(70), nullptr);
  // The winner page has no tag to look for, so the number of children shows whether a dialog was
  // added.
  const std::size_t before = sceneLayer()->getChildrenCount();
  screens->createAndShowTourneyWinenrPopup("https://evil.test/winner");
  // The dialog opens for a foreign host too, as in the winner page test, so the count goes up by
  // one.
  EXPECT_EQ(sceneLayer()->getChildrenCount(), before + 1);
  screens->createAndShowWelcomePopup();  // no pages kept: nothing
  EXPECT_EQ(sceneLayer()->getChildrenCount(), before + 1);
}

}  // namespace

namespace {

// The back key runs the cancel callback first, else the ok one, else the
// main callback with 0; the rating row reports 2 and 1 like green and yellow.
TEST_F(PopUpDialogSpecialKindsTest, TheBackKeyPrefersCancelThenOkAndTheRatingRowReports) {
  runPlainScene();
  Texts calls;
  auto main = [&calls](int value) { calls.push_back("main " + std::to_string(value)); };
  // Both button texts are empty, which leaves the button row out; the callback is still kept for
  // the back key.
  PopUpDialog::createAndShowPopUpDialog("Wait", "Searching a table.", "", "", main, 80);
  popup(80)->showCancelButton([&calls] { calls.push_back("cancel"); });
  driver_->pressBack();
  EXPECT_EQ(popup(80), nullptr);
  // Only "cancel" is recorded: the cancel callback runs in place of the main one, not before it.
  EXPECT_EQ(calls, Texts{"cancel"});

  calls.clear();
  PopUpDialog::createAndShowPopUpDialog("Done", "Your bonus is in.", "", "", main, 81);
  popup(81)->showOkButton([&calls] { calls.push_back("ok"); });
  driver_->pressBack();
  EXPECT_EQ(calls, Texts{"ok"});

  calls.clear();
  // Opened without callbacks, so the number checked at the end can only come through
  // showRatingbuttons.
  PopUpDialog::createAndShowPopUpDialogWithLinks("Rate us", "Enjoying the game?", "", "", nullptr, nullptr, 82, true);
  PopUpDialog* rating = popup(82);
  ASSERT_EQ(driver_->findByTagPath("10100/10101/2100", rating), nullptr);  // no texts, no row yet
  rating->showRatingbuttons(main);
  rating->showRatingbuttons(main);  // built once
  engine::Node* row = driver_->findByTagPath("10100/10101/2100", rating);
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->getChildByTag(PopUpDialog::kNegativeButtonTag), nullptr);
  // The yellow place in the rating row reports 1, the same as in an ordinary button row.
  driver_->tap(row->getChildByTag(PopUpDialog::kNegativeButtonTag));
  EXPECT_EQ(calls, Texts{"main 1"});
}

}  // namespace
