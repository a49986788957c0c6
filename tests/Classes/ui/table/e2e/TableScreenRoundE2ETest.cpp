// A round at a table with the real table screen showing, over the real
// network stack: the Prosody set-up of tools/peers over TLS with the scripted
// game service (the application round's scenario). The table's snapshot
// opens the table scene with its game layer and seat ring; the deal, the
// turns, my pick, my throw and its echo reach the screen as UI events, which
// the game layer plays one at a time until the controller's queue is empty.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Classes/app/PickCardType.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/Card.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/NewCardBlockSprite.h"
#include "Classes/ui/table/RearrangeCardsLayer.h"
#include "Classes/ui/table/RummyCard.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "EngineSandbox.h"
#include "MainThread.h"
#include "OnlineMainApp.h"
#include "ServerSetup.h"
#include "TestTls.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/support/AppUnderTest.h"
#include "xmpp/records/UtcClock.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "tests/Classes/support/RunningSceneShot.h"

namespace {

const char kUser[] = "appround";
const char kToken[] = "vtok-appround-e2e";
const char kTable[] = "tablea@game.rummy.test";

class ServerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { start(); }
  void TearDown() override { server.Stop(); }
  // The scenario answers requests in turn, so every test after the first
  // gets a fresh server that plays it from its start.
  void freshForNextTest() {
    if (tests_++ == 0) return;
    server.Stop();
    start();
  }
  rummy_test::ServerSetup server;

 private:
  void start() {
    server.Start("table-screen-e2e-server", {std::string(kUser) + ":" + kToken}, RUMMY_TABLE_SCREEN_SCENARIO);
  }
  int tests_ = 0;
};

ServerEnvironment* g_environment = nullptr;

const rummy_test::XmppTestEnv& Env() { return g_environment->server.env(); }

class TableScreenRoundE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (g_environment) g_environment->freshForNextTest();
    if (!g_environment || !g_environment->server.started())
      GTEST_SKIP() << (g_environment ? g_environment->server.why() : "no server");
    ASSERT_TRUE(sandbox_.Open("table-screen-e2e"));
    rummy_test::TrustRoots(Env().ca);
    engine::FileUtils::getInstance()->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art", true);
    for (const char* sheet : {"cards.plist", "Plist_Rummy_1.plist", "Plist_Rummy_2.plist", "plist_3_rummy.plist"}) {
      ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
    }
    session_ = std::make_unique<rummy_test::OnlineMainApp>();
    session_->SetConfig(rummy_test::MainAppConfig(Env()));
    app_ = rummy_test::AppUnderTest::make();
    Screens::install(app_->get());
    app_->registerWithSession(session_.get());
    session_->StartApp();
    engine::UserDefault* plain = engine::UserDefault::getInstance();
    plain->setStringForKey("LoginKey", "VelmoLogin");
    plain->setStringForKey("", kUser);
    plain->setStringForKey("0",
                           std::to_string(static_cast<long long>(CMainApp::GetUTCTimeIntervalSince1970()) + 3600));
    engine::SecureStore::getInstance()->setStringForKey("Velmo_access_token_key", kToken);
    session_->DoLoginMainApp();
    ASSERT_TRUE(rummy_test::TickUntil([&] { return session_->GetJabber()->IsLoggedIn() && app_->getMineInfo(); }));
  }
  void TearDown() override {
    if (app_) app_->setRummyGame(nullptr);
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->tick();
    if (app_) Screens::uninstall(app_->get());
    app_.reset();
    session_.reset();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    sandbox_.Close();
  }

  GamePlayLayer* layer() const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildrenCount() < 2) return nullptr;
    auto* table = dynamic_cast<RummyGameScene*>(scene->getChildren()[1]);
    return table ? table->getGamePlayLayer() : nullptr;
  }
  // The game layer has played every UI event queued for it.
  bool played() {
    return rummy_test::TickUntil([&] {
      RummyViewController* controller = app_->getTableController();
      return controller && controller->getanimationArray() && controller->getanimationArray()->empty();
    });
  }
  // The table's request was answered; a leave's answer takes the table back to the lobby, game and all.
  bool answered() {
    return rummy_test::TickUntil([&] { return !app_->getRummyGame() || app_->getRummyGame()->getPendingKind() == 0; });
  }
  void screenshot(const std::string& name) {
    rummy_test::saveRunningSceneShot(std::string(RUMMY_BINARY_ROOT) + "/screenshots/table", name);
  }

  rummy_test::EngineSandbox sandbox_;
  std::unique_ptr<rummy_test::OnlineMainApp> session_;
  std::unique_ptr<rummy_test::AppUnderTest> app_;
};

TEST_F(TableScreenRoundE2ETest, TheTableScreenPlaysTheDealTurnsPickAndThrow) {
  app_->joinTable(false, kTable, "3", "lobby");
  ASSERT_TRUE(rummy_test::TickUntil([&] {
    RummyGame* game = app_->getRummyGame();
    return game && game->myPlayer() && game->myPlayer()->getCardCount() == 13 &&
           game->getGameState() == RummyGame::GAME_STATE_MY_PICK;
  }));
  RummyGame* game = app_->getRummyGame();
  ASSERT_TRUE(rummy_test::TickUntil([&] { return layer() != nullptr && layer()->getTableSprite() != nullptr; }));
  RummyViewController* controller = app_->getTableController();
  // The deal and my turn played: the pick state the turn's case sets.
  ASSERT_TRUE(played());
  EXPECT_TRUE(controller->isPickState());
  EXPECT_NE(controller->getWildCard(), nullptr);
  screenshot("round_my_turn");

  // My pick from the deck reaches the screen as the deck card received.
  app_->sendCardPick(kTable, "", PICK_DECK_CARD);
  ASSERT_TRUE(answered());
  ASSERT_TRUE(rummy_test::TickUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_THROW; }));
  ASSERT_TRUE(played());
  EXPECT_TRUE(controller->isDeckCardReceviedState());

  // My throw, its acceptance, the other player's turn, pick and throw, then mine again.
  app_->sendCardThrow(kTable, "8", "");
  ASSERT_TRUE(answered());
  ASSERT_TRUE(rummy_test::TickUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(played());
  EXPECT_TRUE(controller->isPickState());
  screenshot("round_after_throw");

  // Leaving: the start-up's way back takes the player to the lobby.
  app_->leaveTable(kTable);
  ASSERT_TRUE(answered());
  EXPECT_TRUE(rummy_test::TickUntil([&] { return app_->getMainScene() != nullptr; }));
}

// The same round, played only through the screen: the offered deck card
// dragged into the hand, a card dragged onto the face-up card, and the deck
// card taken again, with the engine's finger (the test driver). The engine
// runs on the driver's clock, a frame per step of the wait.
class TableScreenTouchE2ETest : public TableScreenRoundE2ETest {
 protected:
  bool playUntil(const std::function<bool()>& done, int seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      driver_->tick(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  bool playedAll() {
    return playUntil([&] {
      RummyViewController* controller = app_->getTableController();
      return controller && controller->getanimationArray() && controller->getanimationArray()->empty();
    });
  }
  engine::Vec2 worldOf(engine::Node* node) const {
    return node->convertToWorldSpace(engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
  }
  // My hand's card of that value and suit (the left part of a card is the part not covered by the next).
  RummyCard* inHand(const Card& wanted) const {
    for (int i = 0; i < layer()->getRummyCardCount(); ++i) {
      RummyCard* card = layer()->getRummyCardAtIndex(i);
      if (card && card->getCard().getvalue() == wanted.getvalue() && card->getCard().getsuit() == wanted.getsuit()) {
        return card;
      }
    }
    return nullptr;
  }
  // Drags the deck card offered on my turn onto the middle of my hand.
  void pickFromDeckByDragging() {
    engine::Node* deck = nullptr;
    ASSERT_TRUE(playUntil([&] { return (deck = layer()->getChildByTag(GamePlayLayer::kTemporaryTag)) != nullptr; }));
    RummyCard* middle = layer()->getRummyCardAtIndex(layer()->getRummyCardCount() / 2);
    ASSERT_NE(middle, nullptr);
    driver_->drag(worldOf(deck), middle->convertToWorldSpace(engine::Vec2(20, 60)), 8);
  }

  engine::Scene* scene() const { return engine::Director::getInstance()->getRunningScene(); }
  // The first node tagged `tag` under `root`, depth first.
  static engine::Node* tagged(engine::Node* root, int tag) {
    for (engine::Node* child : root ? root->getChildren() : std::vector<engine::Node*>()) {
      if (child->getTag() == tag) return child;
      if (engine::Node* found = tagged(child, tag)) return found;
    }
    return nullptr;
  }

  std::unique_ptr<engine::TestDriver> driver_ = std::make_unique<engine::TestDriver>();
};

TEST_F(TableScreenTouchE2ETest, PicksAndThrowsAreMadeByDragging) {
  app_->joinTable(false, kTable, "3", "lobby");
  ASSERT_TRUE(playUntil([&] { return layer() != nullptr && layer()->getTableSprite() != nullptr; }));
  RummyGame* game = app_->getRummyGame();
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(playedAll());
  ASSERT_TRUE(playUntil([&] { return layer()->getRummyCardCount() == 13; }));

  pickFromDeckByDragging();
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_THROW; }));
  ASSERT_TRUE(playUntil([&] { return layer()->getRummyCardCount() == 14; }));
  // The screen plays the pick too: a card that landed before its answer was a stand-in until then.
  ASSERT_TRUE(playedAll());
  ASSERT_TRUE(playUntil([&] { return app_->getTableController()->isThrowState(); }));
  const Card picked(44);
  EXPECT_NE(inHand(picked), nullptr) << "the deck's card joined my hand";

  screenshot("round_by_touch_picked");

  // The eight of clubs dragged onto the face-up card: the throw the server expects.
  const Card eight(8);
  RummyCard* card = inHand(eight);
  engine::Node* faceup = layer()->getChildByTag(GamePlayLayer::kFaceupCardTag);
  ASSERT_NE(card, nullptr);
  ASSERT_NE(faceup, nullptr);
  driver_->drag(card->convertToWorldSpace(engine::Vec2(20, 40)), worldOf(faceup), 8);
  // The other player's turn, pick and throw come as pushes; then my turn again.
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(playedAll());
  EXPECT_EQ(layer()->getRummyCardCount(), 13);
  EXPECT_EQ(inHand(eight), nullptr);
  EXPECT_EQ(game->myPlayer()->getCardCount(), 13);
  screenshot("round_by_touch_after_throw");

  pickFromDeckByDragging();
  ASSERT_TRUE(playUntil([&] { return layer()->getRummyCardCount() == 14; }));
  ASSERT_TRUE(playedAll());
  EXPECT_EQ(game->getGameState(), RummyGame::GAME_STATE_MY_THROW);
  EXPECT_NE(inHand(Card(45)), nullptr);

  app_->leaveTable(kTable);
  ASSERT_TRUE(playUntil([&] { return app_->getRummyGame() == nullptr || app_->getRummyGame()->getPendingKind() == 0; }));
}

// The round carried on by touch to its end: the second deck card picked,
// the eight of diamonds dragged onto the declare deck and the table's question
// answered, the declare screen's Declare tapped, and the results board the
// server's results bring.
TEST_F(TableScreenTouchE2ETest, ADeclarationByTouchEndsInTheResultsBoard) {
  app_->joinTable(false, kTable, "3", "lobby");
  ASSERT_TRUE(playUntil([&] { return layer() != nullptr && layer()->getTableSprite() != nullptr; }));
  RummyGame* game = app_->getRummyGame();
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(playedAll());
  ASSERT_TRUE(playUntil([&] { return layer()->getRummyCardCount() == 13; }));
  pickFromDeckByDragging();
  ASSERT_TRUE(playUntil([&] { return layer()->getRummyCardCount() == 14 && game->getPendingKind() == 0; }));
  ASSERT_TRUE(playedAll());
  ASSERT_TRUE(playUntil([&] { return app_->getTableController()->isThrowState(); }));
  driver_->drag(inHand(Card(8))->convertToWorldSpace(engine::Vec2(20, 40)),
                worldOf(layer()->getChildByTag(GamePlayLayer::kFaceupCardTag)), 8);
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(playedAll());
  pickFromDeckByDragging();
  ASSERT_TRUE(playUntil([&] { return layer()->getRummyCardCount() == 14 && game->getPendingKind() == 0; }));
  ASSERT_TRUE(playedAll());
  ASSERT_TRUE(playUntil([&] { return app_->getTableController()->isThrowState(); }));

  // The card the server's declaring answer names, dropped on the declare deck.
  RummyCard* eight = inHand(Card(21));
  engine::Node* declareDeck = layer()->getChildByTag(GamePlayLayer::kDeclareDeckTag);
  ASSERT_NE(eight, nullptr);
  ASSERT_NE(declareDeck, nullptr) << "no declare deck on my throw";
  driver_->drag(eight->convertToWorldSpace(engine::Vec2(20, 40)), worldOf(declareDeck), 8);
  engine::Node* ask = nullptr;
  ASSERT_TRUE(playUntil([&] { return (ask = tagged(scene(), GamePlayLayer::kTableAlertTag)) != nullptr; }))
      << "the drop on the declare deck asked nothing";
  screenshot("round_by_touch_declare_asked");
  engine::Node* yes = tagged(ask, PopUpDialog::kPositiveButtonTag);
  ASSERT_NE(yes, nullptr);
  driver_->tap(yes);

  // The declaring answer opens the declare screen (this table groups no cards).
  RearrangeCardsLayer* arrange = nullptr;
  ASSERT_TRUE(playUntil([&] {
    return (arrange = dynamic_cast<RearrangeCardsLayer*>(tagged(scene(), RummyGameScene::kDeclareScreenTag)));
  })) << "no declare screen";
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_DECLARING; }));
  EXPECT_EQ(inHand(Card(21)), nullptr) << "the declared card left my hand";
  ASSERT_EQ(arrange->getCardSprites().size(), 13u);
  screenshot("round_by_touch_declare_screen");
  // The loose cards tapped from the left, four at most, then the open block,
  // until none is left: then the screen offers Declare.
  for (int blocks = 0; !arrange->getCardArray().empty() && blocks < 5; ++blocks) {
    ASSERT_TRUE(playUntil([&] { return arrange->getAnOpenCardBlockSprite() != nullptr; })) << "no open block";
    const std::size_t take = std::min<std::size_t>(4, arrange->getCardSprites().size());
    for (std::size_t i = 0; i < take; ++i) {
      driver_->tap(arrange->getCardSprites().at(i)->convertToWorldSpace(engine::Vec2(8, 40)));
    }
    driver_->tap(worldOf(arrange->getAnOpenCardBlockSprite()));
    ASSERT_TRUE(playUntil([&] { return !arrange->isMovingCards(); }));
    for (int frame = 0; frame < 60; ++frame) driver_->tick(1.0 / 60);
  }
  ASSERT_TRUE(arrange->getCardArray().empty());
  engine::Node* declare = arrange->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag);
  ASSERT_NE(declare, nullptr);
  screenshot("round_by_touch_declare_ready");
  driver_->tap(declare->getChildren().front());

  // The declaration goes out, the results come back and the board shows them.
  engine::Node* board = nullptr;
  ASSERT_TRUE(playUntil([&] { return (board = tagged(scene(), RummyGameScene::kResultBoardTag)) != nullptr; }))
      << "no results board";
  EXPECT_TRUE(board->isVisible());
  EXPECT_EQ(tagged(scene(), RummyGameScene::kDeclareScreenTag), nullptr);
  screenshot("round_by_touch_results");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new ServerEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
