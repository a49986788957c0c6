// The lobby's enter sequence, its game buttons and what a tap on each kind
// does: the announcement and the session text, the store build's notice,
// the buttons in index order in landscape and in two columns in portrait,
// the dispatch over kinds, the cancelled-touch limit, the forced update, the
// tournament start timer, the notifications badge, add funds and the
// promotion pages on the virtual clock.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Classes/app/ChatSqliteHelper.h"
#include "Classes/app/LoginDecisions.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/lobby/CreatePoolTable.h"
#include "Classes/ui/settings/CommonSettingLayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/settings/SettingLayer.h"
#include "Classes/ui/web/WebSettings.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "tests/Classes/ui/lobby/LobbyFixture.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/TournamentLevelsListStruct.h"
#include "xmpp/records/UpdateGameVersionStruct.h"
#include "xmpp/records/UtcClock.h"

namespace {

class MainSceneButtonsTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    UtcClock::Set([this] { return now_; });
  }
  void TearDown() override {
    UtcClock::Set(nullptr);
    LobbyFixture::TearDown();
  }
  std::string loadingText() const {
    auto* dialog = dynamic_cast<LoadingDialog*>(child(LoadingDialog::kBackdropTag));
    return dialog ? dialog->getMessage() : "<none>";
  }
  void tapKind(int index) { driver_->tap(gameButtons().at(static_cast<std::size_t>(index))); }
  // The touch button of a game button (its last child).
  engine::Node* touchOf(int index) const { return gameButtons().at(static_cast<std::size_t>(index))->getChildren().back(); }

  double now_ = 1700000000.0;
};

TEST_F(MainSceneButtonsTest, EnteringAnnouncesTheLobbyAndShowsTheSessionState) {
  int announced = 0;
  engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      appcore::kShowMainSceneEvent, [&announced](engine::EventCustom*) { ++announced; });
  struct Row {
    int state;
    std::string text;
  } rows[] = {{1, "Connecting..."}, {2, "Logging In..."}, {3, "<none>"}};
  for (const Row& row : rows) {
    jabberState = row.state;
    runLobby();
    EXPECT_EQ(loadingText(), row.text) << row.state;
  }
  EXPECT_EQ(announced, 3);
  // A closed session: "Logged Out", or the wait for a network without one.
  jabberState = 4;
  runLobby();
  const std::string closed = loadingText();
  EXPECT_TRUE(closed == "Logged Out" || closed == "Waiting for network...") << closed;
}

TEST_F(MainSceneButtonsTest, TheStoreBuildWaitsForTheImportantNotice) {
  int announced = 0;
  engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      appcore::kShowMainSceneEvent, [&announced](engine::EventCustom*) { ++announced; });
  app()->storeBuild = true;
  jabberState = 1;
  runLobby();
  EXPECT_EQ(announced, 0);
  // Without the notice's text the lobby asks for it; the session text waits.
  EXPECT_EQ(loadingText(), "Connecting...");
  engine::UserDefault::getInstance()->setBoolForKey("importantConfirmation", true);
  jabberState = 2;
  runLobby();
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(loadingText(), "Logging In...");
}

TEST_F(MainSceneButtonsTest, TheStoredOrientationIsRestoredUnlessTheWindowHasIt) {
  struct Row {
    const char* stored;
    bool upright;
    bool asks;
  } rows[] = {{"landscape", false, false}, {"portrait", true, false}, {"portrait", false, true},
              {"automode", false, true},   {"automode", true, true}};
  for (const Row& row : rows) {
    orient(row.upright);
    engine::UserDefault::getInstance()->setStringForKey("userOrientation", row.stored);
    app()->orientations.clear();
    runLobby();
    EXPECT_EQ(app()->orientations.size(), row.asks ? 1u : 0u) << row.stored << " " << row.upright;
  }
  // The multi-table tournament check keeps the orientation as it is.
  app_->set_check_for_mtt(true);
  app()->orientations.clear();
  runLobby();
  EXPECT_TRUE(app()->orientations.empty());
  app_->set_check_for_mtt(false);
}

TEST_F(MainSceneButtonsTest, TheBackKeyOnTheExitQuestionOnlyClosesIt) {
  runLobby();
  driver_->pressBack();
  ASSERT_NE(child(MainScene::kExitDialogTag), nullptr);
  driver_->pressBack();  // the dialog's back key answers 0
  driver_->tick();
  EXPECT_EQ(child(MainScene::kExitDialogTag), nullptr);
  EXPECT_FALSE(engine::Director::getInstance()->isEndRequested());
}

TEST_F(MainSceneButtonsTest, LandscapeButtonsFollowTheirIndexAndEachKindActs) {
  configure(true);
  levels();
  money("50000");
  buttons({{"TwentyOneCards", "2"}, {"public", "1"}, {"mtt", "10"}, {"private", "3"}});
  runLobby();
  const std::vector<engine::Node*> shown = gameButtons();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[1]->getName(), "TwentyOneCards");
  EXPECT_NE(driver_->findByName("info-icon-lobby", shown[1]), nullptr);
  EXPECT_EQ(shown[0]->getName(), "");
  EXPECT_LT(shown[0]->getPositionX(), shown[1]->getPositionX());
  screenshot("lobby", "lobby_buttons_landscape");

  // The page button opens its page and reports itself to the server.
  tapKind(3);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].address, "https://rummy.test/mtt");
  EXPECT_EQ(pages[0].kind, 1);
  EXPECT_EQ(app()->serverEvents.back(), "mtt_Home_Screen");

  // 21 cards after its tutorial was watched: the 21-card rules page.
  tapKind(1);
  EXPECT_EQ(pages.back().address, "https://rummy.test/rules21");
  EXPECT_FALSE(pages.back().signedPage);
  // Before it was watched: the 21-card tutorial chooser.
  configure(true, "active", false);
  appcore::LobbySeams seams = app_->getLobbySeams();
  seams.createTwentyOneTutorialChooser = [] { return engine::Layer::create(); };
  app_->setLobbySeams(seams);
  tapKind(1);
  EXPECT_EQ(app()->journeyEvents.back(), "Lobby_Play_Now_21_Points");
  EXPECT_NE(child(MainScene::kTwentyOneTutorialTag), nullptr);

  // Private, the first time: the tutorial is offered instead, then the dialog.
  tapKind(2);
  EXPECT_EQ(child(MainScene::kPrivateDialogTag), nullptr);
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("HasSeenTutorial", false));
  // The offer covers the lobby; it is put aside here (its closing is tested with it).
  ASSERT_NE(child(1317), nullptr);
  child(1317)->removeFromParentAndCleanup(true);
  tapKind(2);
  ASSERT_NE(child(MainScene::kPrivateDialogTag), nullptr);
  EXPECT_EQ(child(MainScene::kPrivateDialogTag)->getLocalZOrder(), 50);
}

// After the tutorial was watched, the 21-card button opens the 21-card rules
// page and its information icon the 21-card information page: the pages the
// configuration names, else the game's built-in ones (as the start-up fills them).
TEST_F(MainSceneButtonsTest, TwentyOneCardPagesFallBackToTheBuiltInOnes) {
  web::WebSettings settings;
  settings.developmentHost = "https://dev.rummy.test";
  settings.productSite = "https://www.rummy.test";
  web::setWebSettingsForTesting(settings);
  // The start-up again over the recording seams: it fills only the empty ones.
  Screens::uninstall(app_->get());
  Screens::install(app_->get());
  levels();
  money("50000");
  buttons({{"TwentyOneCards", "1"}});
  struct Case {
    bool configured;
    std::string rules, info;
  };
  for (const Case& c : {Case{false, "https://dev.rummy.test/quandreloprod/21cardNewRule.php",
                             "https://www.rummy.test/RummyTutorialIphone.html"},
                        Case{true, "https://rummy.test/rules21", "https://rummy.test/learn21"}}) {
    Zuver_Ediriz::GameStuffStruct config;
    config.tutorial_screen_status = true;
    if (c.configured) {
      config.twenty_one_rummy_zivezi_rule_url = "https://rummy.test/rules21";
      config.learn_twenty_one_rummy_tutorial_url = "https://rummy.test/learn21";
    }
    app_->OnGetRummyGameStuffSuccess(&config);
    runLobby();
    pages.clear();
    tapKind(0);
    ASSERT_EQ(pages.size(), 1u) << c.configured;
    EXPECT_EQ(pages[0].address, c.rules);
    EXPECT_EQ(pages[0].title, "");
    EXPECT_FALSE(pages[0].signedPage);
    engine::Node* info = driver_->findByName("info-icon-lobby", gameButtons().at(0));
    ASSERT_NE(info, nullptr);
    lobby()->infoButtonPressed(info);
    ASSERT_EQ(pages.size(), 2u) << c.configured;
    EXPECT_EQ(pages[1].address, c.info);
    EXPECT_EQ(pages[1].title, "21 Card Rummy Info");
  }
  web::setWebSettingsForTesting({});
}

// The pool button opens the pool picker (108) for the kept kind when the
// server sent levels of it, else for the first kind with levels.
TEST_F(MainSceneButtonsTest, ThePoolButtonOpensThePoolPickerOfAKindWithLevels) {
  configure(true);
  money("50000");
  Zuver_Ediriz::TournamentLevelsListStruct list;
  Zuver_Ediriz::TournamentLevelsStruct level;
  level.level = "3";
  level.buyin = "1000";
  list.levels.push_back(level);
  std::map<std::string, Zuver_Ediriz::TournamentLevelsListStruct*> pools = {{"pool101", &list}, {"pool201", &list}};
  app_->OnGetRummyPoolLevelsListSuccess(pools);
  buttons({{"public", "1"}, {"pool", "2"}});
  const struct {
    const char* kept;
    const char* opened;
  } cases[] = {{"", "pool101"}, {"pool51", "pool101"}, {"pool201", "pool201"}};
  for (const auto& c : cases) {
    app_->setPoolType(c.kept);
    runLobby();
    tapKind(1);
    auto* picker = dynamic_cast<CreatePoolTable*>(child(CreatePoolTable::kTag));
    ASSERT_NE(picker, nullptr) << c.kept;
    EXPECT_EQ(picker->getLocalZOrder(), CreatePoolTable::kTag);
    EXPECT_EQ(app_->getPoolType(), c.opened);
    EXPECT_EQ(picker->getBuyInValueLabel()->getString(), "\u20b910") << c.kept;
    // A second tap while it shows opens no second picker.
    picker->setVisible(false);
    tapKind(1);
    int pickers = 0;
    for (engine::Node* node : lobby()->getChildren()) pickers += node->getTag() == CreatePoolTable::kTag;
    EXPECT_EQ(pickers, 1);
  }
}

TEST_F(MainSceneButtonsTest, ManyCancelledTouchesRefuseTheNextTap) {
  configure(true);
  levels();
  buttons({{"mtt", "1"}});
  runLobby();
  using Touch = engine::ui::Widget::TouchEventType;
  auto touch = [this](Touch type) { lobby()->PlayActionButtonCB(nullptr, type, "mtt", "https://rummy.test/mtt", "mtt"); };
  struct Row {
    int cancelled;
    bool opens;
  } rows[] = {{8, false}, {7, true}, {0, true}};
  for (const Row& row : rows) {
    pages.clear();
    touch(Touch::BEGAN);
    for (int i = 0; i < row.cancelled; ++i) touch(Touch::CANCELED);
    touch(Touch::MOVED);
    EXPECT_EQ(lobby()->getCancelledTouchCount(), row.cancelled);
    touch(Touch::ENDED);
    EXPECT_EQ(pages.size(), row.opens ? 1u : 0u) << row.cancelled;
    if (!row.opens) {
      EXPECT_EQ(lobby()->getCancelledTouchCount(), 0);
    }
  }
  // A pending forced update answers every ended tap with the update layer.
  Zuver_Ediriz::UpdateGameVersionStruct update;
  update.update_available = true;
  update.update_force = true;
  app_->setGameUpdateRelatedInfo(update);
  pages.clear();
  touch(Touch::ENDED);
  EXPECT_TRUE(pages.empty());
  EXPECT_EQ(countChildren(MainScene::kForceUpdateLayerTag), 1);
}

TEST_F(MainSceneButtonsTest, PortraitColumnsAndTheirArrows) {
  orient(true);
  for (int count : {4, 5}) {
    std::vector<std::pair<std::string, std::string>> order;
    for (int i = 0; i < count; ++i) order.push_back({i == 1 ? "TwentyOneCards" : "public", std::to_string(i)});
    buttons(order);
    runLobby();
    ASSERT_EQ(gameButtons().size(), static_cast<std::size_t>(count));
    const bool arrows = count > 4;
    EXPECT_EQ(child(MainScene::kScrollDownTag)->isVisible(), arrows);
    EXPECT_EQ(child(MainScene::kScrollUpTag)->isVisible(), arrows);
    const float viewHeight = scroll()->getContentSize().height;
    if (arrows) {
      EXPECT_FLOAT_EQ(viewHeight, 0.55f * 960);
    } else {
      EXPECT_FLOAT_EQ(viewHeight, scroll()->getInnerContainerSize().height);
    }
    EXPECT_FLOAT_EQ(gameButtons()[0]->getPositionX(), 0.27f * 640);
    EXPECT_FLOAT_EQ(gameButtons()[1]->getPositionX(), 0.73f * 640);
    EXPECT_FLOAT_EQ(gameButtons()[0]->getPositionY(), gameButtons()[1]->getPositionY());
    EXPECT_FLOAT_EQ(gameButtons()[0]->getScale(), 1.46f);
    screenshot("lobby", "lobby_portrait_" + std::to_string(count));
  }
  // A touch that began outside the scroll view is no tap on a button.
  buttons({{"mtt", "1"}});
  runLobby();
  driver_->tap(engine::Vec2(5, 955));
  lobby()->PlayActionButtonCB(nullptr, engine::ui::Widget::TouchEventType::ENDED, "mtt", "https://rummy.test/mtt", "");
  EXPECT_TRUE(pages.empty());
}

TEST_F(MainSceneButtonsTest, TheStartTimerCountsDownThenAsksForANewOrder) {
  buttons({{"tournament", "1"}}, now_ + 3.5);
  runLobby();
  engine::Node* bar = driver_->findByTagPath("208", gameButtons().at(0));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(textAt("209", bar), "Starts in : ");
  now_ += 1;
  driver_->advance(1.0);
  EXPECT_NE(textAt("209", bar).find("Starts in : "), std::string::npos);
  EXPECT_GT(textAt("209", bar).size(), std::string("Starts in : ").size());
  EXPECT_EQ(app()->buttonOrderRequests, 0);
  now_ += 1.5;  // 1 s left: the bar goes, a new order is asked for
  driver_->advance(1.0);
  EXPECT_EQ(driver_->findByTagPath("208", gameButtons().at(0)), nullptr);
  EXPECT_EQ(app()->buttonOrderRequests, 1);
  EXPECT_EQ(gameButtons().size(), 1u);

  // Already within 1 s: no countdown at all.
  buttons({{"tournament", "1"}}, now_ + 0.5);
  runLobby();
  EXPECT_EQ(driver_->findByTagPath("208", gameButtons().at(0)), nullptr);
  EXPECT_EQ(app()->buttonOrderRequests, 2);
}

TEST_F(MainSceneButtonsTest, TheNotificationsBadgeAndAddFunds) {
  configure(true, "active");
  runLobby();
  lobby()->showUnreadNotificationBtn("0");
  engine::Node* badge = driver_->findByTagPath("1429/1430", lobby());
  ASSERT_NE(badge, nullptr);
  EXPECT_FALSE(badge->isVisible());
  struct Row {
    const char* count;
    bool visible;
  } rows[] = {{"12", true}, {"", true}, {"7", true}, {"0", false}};
  for (const Row& row : rows) {
    lobby()->modifyUnreadMsgCount(row.count);
    EXPECT_EQ(badge->isVisible(), row.visible) << row.count;
  }
  // A second build changes nothing.
  lobby()->showUnreadNotificationBtn("5");
  EXPECT_EQ(countChildren(MainScene::kNotificationsButtonTag), 1);

  // Add funds "active": the "+" opens the signed add-funds page.
  engine::Node* plus = driver_->findByTagPath("23/24", lobby());
  ASSERT_NE(plus, nullptr);
  driver_->tap(plus);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].address, "https://pay.rummy.test/add");
  EXPECT_EQ(pages[0].title, "Add Cash");
  EXPECT_EQ(app()->journeyEvents.back(), "Lobby_Add_Money");
  screenshot("lobby", "lobby_badge_and_add_funds");

  // "hidden": no "+"; "inactive": the message instead of the page.
  configure(true, "hidden");
  runLobby();
  EXPECT_EQ(driver_->findByTagPath("23/24", lobby()), nullptr);
  configure(true, "inactive");
  lobby()->addFundsBtnPressed();
  driver_->tick();
  EXPECT_EQ(dialogMessage(MainScene::kExitDialogTag), "Deposits are paused");
  EXPECT_EQ(pages.size(), 1u);
}

TEST_F(MainSceneButtonsTest, PromotionPagesTurnEveryFourSeconds) {
  configure(true);
  runLobby();
  auto banner = [] {
    engine::Sprite* sprite = engine::Sprite::create("btn_bg.png");
    return sprite;
  };
  for (int i = 0; i < 3; ++i) lobby()->showPromotionBtn(banner(), "https://rummy.test/promo/p" + std::to_string(i), i);
  auto* view = dynamic_cast<engine::ui::PageView*>(child(MainScene::kPromotionViewTag));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getPageCount(), 3u);
  EXPECT_FALSE(view->isVisible());
  lobby()->allPromotionalSpriteDownloaded(3);
  EXPECT_TRUE(view->isVisible());
  std::vector<long> seen;
  for (int step = 0; step < 3; ++step) {
    driver_->advance(4.0);
    driver_->advance(0.5);
    seen.push_back(static_cast<long>(view->getCurrentPageIndex()));
  }
  EXPECT_EQ(seen, (std::vector<long>{1, 2, 0}));
  screenshot("lobby", "lobby_promotions");
  // A tap counts only on the page shown (page 0 now): the item of page 1 does nothing.
  std::vector<engine::Node*> items;
  for (engine::Node* page : view->getItems()) {
    if (!page->getChildren().empty() && !page->getChildren().front()->getChildren().empty()) {
      items.push_back(page->getChildren().front()->getChildren().front());
    }
  }
  ASSERT_EQ(items.size(), 3u);
  lobby()->PromotionBtnPressed(items[1]);
  EXPECT_TRUE(pages.empty());
  lobby()->PromotionBtnPressed(items[0]);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].address, "https://rummy.test/promo/p0");
  EXPECT_EQ(app()->journeyEvents.back(), "Lobby_Promotion_Selection_p0");
  pages.clear();

  // One banner: no arrows, no paging.
  runLobby();
  lobby()->showPromotionBtn(banner(), "https://rummy.test/promo/only", 0);
  lobby()->allPromotionalSpriteDownloaded(1);
  view = dynamic_cast<engine::ui::PageView*>(child(MainScene::kPromotionViewTag));
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(child(MainScene::kPromotionLeftTag)->isVisible());
  EXPECT_FALSE(child(MainScene::kPromotionRightTag)->isVisible());
  EXPECT_EQ(view->getActionByTag(MainScene::kPromotionPagingTag), nullptr);
  EXPECT_EQ(lobby()->getPromotionalUrl(), "https://rummy.test/promo/only");
}

TEST_F(MainSceneButtonsTest, TheMenuButtonReportsItselfAndTheChipsButtonExplains) {
  runLobby();
  app()->journeyEvents.clear();
  driver_->tap(child(MainScene::kMenuButtonTag));
  EXPECT_EQ(app()->journeyEvents, (std::vector<std::string>{"Lobby_Settings"}));
  // A reopening without a sender reports nothing.
  lobby()->settingsCB(nullptr);
  EXPECT_EQ(app()->journeyEvents.size(), 1u);
  lobby()->getChipsCB(nullptr);
  EXPECT_EQ(dialogMessage(MainScene::kExitDialogTag), " This feature is not available in this Game");
}

// The menu button opens the settings side menu just off the right edge; it
// slides in and each of its section rows opens its drawer.
TEST_F(MainSceneButtonsTest, TheMenuButtonOpensTheSideMenuAndItsRowsReachTheirSections) {
  for (bool upright : {false, true}) {
    orient(upright);
    app_->setLayerState(0);  // nothing to reopen on entering
    runLobby();
    ASSERT_EQ(child(MainScene::kSettingMenuTag), nullptr);
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    ASSERT_TRUE(driver_->tap(child(MainScene::kMenuButtonTag)));
    auto* menu = dynamic_cast<SettingLayer*>(child(MainScene::kSettingMenuTag));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getLocalZOrder(), 50);
    EXPECT_EQ(app_->getLayerState(), 6);
    driver_->advance(0.5);
    EXPECT_NEAR(menu->getPositionX(), -(upright ? 0.71f : 0.4f) * width, 1.0f);  // its panel flush with the right edge
    screenshot("lobby", "side_menu" + suffix(upright));
    const struct { int row; int code; const char* name; } rows[] = {
        {0, 7, "user_manual"}, {1, 8, "settings"}, {2, 9, "about"}};
    for (const auto& row : rows) {
      engine::Node* cell = menu->table()->cellAtIndex(row.row)->getChildByTag(SettingLayer::kRowBackgroundTag);
      driver_->tap(cell->convertToWorldSpace(engine::Vec2(cell->getContentSize().width / 2, 20)));
      driver_->advance(0.5);
      EXPECT_EQ(app_->getLayerState(), row.code) << row.name;
      engine::Node* drawer = menu->getChildByTag(SettingLayer::kDrawerTag);
      ASSERT_NE(dynamic_cast<CommonSettingLayer*>(drawer), nullptr) << row.name;
      screenshot("lobby", std::string("side_menu_") + row.name + suffix(upright));
      drawer->removeFromParentAndCleanup(true);
    }
  }
}

TEST_F(MainSceneButtonsTest, TheMessagesButtonCountsUnreadMessages) {
  app_->setChatSqliteHelperForTesting(std::make_unique<ChatSqliteHelper>());
  runLobby();
  EXPECT_FALSE(child(MainScene::kMessagesButtonTag)->isVisible());
  EXPECT_FALSE(child(MainScene::kMessagesIconTag)->isVisible());
  // A friend's unread message, then the application's refresh of the lobby.
  auto line = std::make_unique<Zuver_Ediriz::GameMessageStruct>();
  line->sender = "asha@rummy.test";
  line->sender_name = "Asha";
  line->chat = "Join my table?";
  app_->getChatSqliteHelper()->pushIncomingMessageInList(std::move(line));
  app_->updateIncomingMessageButton();
  EXPECT_TRUE(child(MainScene::kMessagesButtonTag)->isVisible());
  EXPECT_TRUE(child(MainScene::kMessagesIconTag)->isVisible());
  EXPECT_EQ(textAt("117/140", lobby()), "1");
  // The button's callback opens the message list once.
  lobby()->MsOpenCB(nullptr);
  lobby()->MsOpenCB(nullptr);
  EXPECT_EQ(countChildren(MainScene::kMessageListTag), 1);
}

}  // namespace
