// A returning player's 13-card points round, played only through the real
// screens on the test driver's clock, over the Prosody set-up of
// tools/peers with the game service playing the session scenario
// (tools/peers/scenarios/session.json): the server's tutorial offer closed
// with the back key, the lobby's points-table button, a
// stake, the confirmation, the join and the deal; a deck card dragged in and
// thrown by dragging; the others' turns; a deck card and a hand card
// dragged onto a group of the hand; a card dragged onto the declare deck, the table's question,
// the declaration box and its Declare; the results board; the next round's
// deal; the back menu's Exit to the lobby.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "ClientSession.h"
#include "ServerEnvironment.h"
#include "ServiceRequests.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/Card.h"
#include "Classes/model/RummyGame.h"
#include "Classes/app/AppScreens.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/DeclarationDialogBox.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RummyCard.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "Classes/ui/tutorial/AskForInteractiveTutorialLayer.h"
#include "ServerSetup.h"
#include "ServiceLog.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

const char kUser[] = "player";
const char kToken[] = "vtok-session";
const char kTable[] = "tablep@game.rummy.test";
const char kArea[] = "journey";

rummy_test::ServerEnvironment* g_environment = nullptr;

class PointsRoundJourneyE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!g_environment || !g_environment->started())
      GTEST_SKIP() << (g_environment ? g_environment->why() : "no server");
    ASSERT_TRUE(client_.Open("journey-round", env()));
    engine::UserDefault::getInstance()->setBoolForKey("HasSeenTutorial", true);
    ASSERT_TRUE(client_.LogInStored(kUser, kToken));
  }
  void TearDown() override {
    client_.Close();
    driver_.reset();
  }

  const rummy_test::XmppTestEnv& env() const { return g_environment->env(); }
  rummy_test::AppUnderTest* app() const { return client_.app(); }
  engine::Scene* scene() const { return engine::Director::getInstance()->getRunningScene(); }
  GamePlayLayer* table() const {
    auto* shown = dynamic_cast<RummyGameScene*>(e2e_client::screenLayer());
    return shown ? shown->getGamePlayLayer() : nullptr;
  }
  bool play(const std::function<bool()>& done, double seconds = 20) {
    return e2e_client::playUntil(*driver_, done, seconds);
  }
  // The game layer has played every table event queued for it.
  bool playedAll() {
    return play([&] {
      RummyViewController* controller = app()->getTableController();
      return controller && controller->getanimationArray() && controller->getanimationArray()->empty();
    });
  }
  bool requested(const std::string& ns, std::string* body = nullptr) {
    return play([&] { return e2e_client::serviceReceived(env().service_log, ns, body); });
  }
  // What the service received so far, for a failure message.
  std::string received() const {
    std::string text;
    for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(env().service_log).Read()) {
      if (line.dir == "in" && line.kind == "iq" && !line.ns.empty()) text += line.ns + " ";
    }
    return text;
  }
  RummyCard* inHand(int code) const {
    for (int i = 0; table() && i < table()->getRummyCardCount(); ++i) {
      RummyCard* card = table()->getRummyCardAtIndex(i);
      if (card && card->getCard().getbaseVal() == code) return card;
    }
    return nullptr;
  }
  std::vector<int> handCodes() const {
    std::vector<int> codes;
    for (int i = 0; table() && i < table()->getRummyCardCount(); ++i) {
      codes.push_back(table()->getRummyCardAtIndex(i)->getCard().getbaseVal());
    }
    return codes;
  }
  // The left part of a hand card, which the next card does not cover.
  static engine::Vec2 grip(RummyCard* card) { return card->convertToWorldSpace(engine::Vec2(20, 40)); }
  static engine::Node* tagged(engine::Node* root, int tag) {
    return e2e_client::findNode(root, [tag](engine::Node* node) { return node->getTag() == tag; });
  }
  void tapDialogButton(engine::Node* dialog, int tag) {
    engine::Node* button = tagged(dialog, tag);
    ASSERT_NE(button, nullptr) << "no button " << tag;
    driver_->tap(button);
  }

  void chooseStakeAndJoin();
  void pickFromDeckByDragging(int expected);
  // Leaves the table through its back menu and waits for the lobby.
  void leaveToLobby(bool screenshots);
  void declareByTouch();

  e2e_client::ClientSession client_;
  std::unique_ptr<engine::TestDriver> driver_ = std::make_unique<engine::TestDriver>();
};

// The lobby's points-table button, the first stake, the server's question and Confirm.
void PointsRoundJourneyE2ETest::chooseStakeAndJoin() {
  // The server's tutorial offer comes a second after each configuration. On
  // a loaded machine the login can still be taking in the configuration by
  // then, and an offer handled before the lobby exists has no lobby to open
  // on: only an offer the service has not sent yet must open on the lobby.
  // (The service's log holds the earlier tests' logins too.)
  const std::vector<rummy_test::ServiceLogLine> log = rummy_test::ServiceLog(env().service_log).Read();
  const auto count = [&log](const char* dir, const char* ns) {
    return std::count_if(log.begin(), log.end(),
                         [&](const rummy_test::ServiceLogLine& line) { return line.dir == dir && line.ns == ns; });
  };
  const bool offerSentBeforeTheLobby =
      count("out", "rummy:iq:broadcast:showtutorial") >= count("in", "rummy:iq:gamestuff");
  engine::Director::getInstance()->runWithScene(app()->getScreens()->createLobbyScene());
  driver_->tick();
  ASSERT_NE(dynamic_cast<MainScene*>(e2e_client::screenLayer()), nullptr);
  auto* scroll = dynamic_cast<engine::ui::ScrollView*>(tagged(e2e_client::screenLayer(), MainScene::kGameScrollViewTag));
  ASSERT_NE(scroll, nullptr);
  ASSERT_FALSE(scroll->getChildren().empty());
  // The back key closes the offer.
  const auto offered = [&] { return tagged(scene(), AskForInteractiveTutorialLayer::kTag) != nullptr; };
  if (offerSentBeforeTheLobby) {
    play(offered, 5);
  } else {
    ASSERT_TRUE(play(offered)) << "no tutorial offer";
  }
  if (offered()) driver_->pressBack();
  ASSERT_TRUE(play([&] { return tagged(scene(), AskForInteractiveTutorialLayer::kTag) == nullptr; }));
  // The friends list the server pushes after login carries my own entry,
  // whose name the lobby's header shows.
  const auto named = [&] {
    return e2e_client::findNode(e2e_client::screenLayer(), [](engine::Node* node) {
             auto* label = dynamic_cast<engine::Label*>(node);
             return label && label->getString() == kUser;
           }) != nullptr;
  };
  EXPECT_TRUE(play(named, 5)) << "the lobby does not name me: " << app()->getMyName();
  e2e_client::screenshot(kArea, "round_lobby");
  driver_->tap(scroll->getChildren().front());
  TableSelectionLayer* chooser = nullptr;
  ASSERT_TRUE(play([&] {
    return (chooser = dynamic_cast<TableSelectionLayer*>(tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag)));
  })) << "no stake chooser";
  e2e_client::screenshot(kArea, "round_stakes");
  engine::Node* stake = driver_->findByName("0", chooser);
  ASSERT_NE(stake, nullptr) << driver_->printTree(chooser);
  driver_->tap(stake);
  std::string sent;
  ASSERT_TRUE(requested("rummy:iq:tablejoinconfirm", &sent)) << received();
  EXPECT_NE(sent.find("<level>1</level>"), std::string::npos) << sent;
  engine::Node* question = nullptr;
  ASSERT_TRUE(play([&] {
    return (question = tagged(e2e_client::screenLayer(), TableSelectionLayer::kConfirmationTag)) != nullptr;
  })) << "no confirmation";
  e2e_client::screenshot(kArea, "round_confirm");
  tapDialogButton(question, PopUpDialog::kPositiveButtonTag);
  ASSERT_TRUE(requested("rummy:iq:jointable", &sent));
  EXPECT_NE(sent.find("<level>1</level>"), std::string::npos) << sent;
}

// The back button's menu, Exit, and the lobby again.
void PointsRoundJourneyE2ETest::leaveToLobby(bool screenshots) {
  engine::Node* back = table()->getChildByTag(GamePlayLayer::kBackButtonTag);
  ASSERT_NE(back, nullptr);
  driver_->tap(back->getChildren().empty() ? back : back->getChildren().front());
  engine::Node* menu = nullptr;
  ASSERT_TRUE(play([&] { return (menu = tagged(scene(), BackMenuLayer::kTag)) != nullptr; })) << "no back menu";
  if (screenshots) e2e_client::screenshot(kArea, "round_back_menu");
  engine::Node* exit = tagged(menu, BackMenuLayer::kExitTag);
  ASSERT_NE(exit, nullptr) << driver_->printTree(menu);
  driver_->tap(exit);
  if (engine::Node* sure = tagged(scene(), BackMenuLayer::kConfirmationTag)) {
    if (screenshots) e2e_client::screenshot(kArea, "round_leave_sure");
    tapDialogButton(sure, PopUpDialog::kPositiveButtonTag);
  }
  ASSERT_TRUE(requested("rummy:iq:leavetable"));
  const bool inLobby = play([&] { return dynamic_cast<MainScene*>(e2e_client::screenLayer()) != nullptr; });
  if (screenshots) e2e_client::screenshot(kArea, "round_back_in_lobby");
  ASSERT_TRUE(inLobby) << "not in the lobby: " << driver_->printTree(scene()).substr(0, 600);
}

// Drags the deck card offered on my turn onto the middle of my hand.
void PointsRoundJourneyE2ETest::pickFromDeckByDragging(int expected) {
  engine::Node* deck = nullptr;
  ASSERT_TRUE(play([&] { return (deck = table()->getChildByTag(GamePlayLayer::kTemporaryTag)) != nullptr; }))
      << "no deck card offered";
  RummyCard* middle = table()->getRummyCardAtIndex(table()->getRummyCardCount() / 2);
  ASSERT_NE(middle, nullptr);
  driver_->drag(e2e_client::centreOf(deck), grip(middle), 8);
  RummyGame* game = app()->getRummyGame();
  ASSERT_TRUE(play([&] { return table()->getRummyCardCount() == 14 && game->getPendingKind() == 0; }));
  ASSERT_TRUE(playedAll());
  ASSERT_TRUE(play([&] { return app()->getTableController()->isThrowState(); }));
  EXPECT_NE(inHand(expected), nullptr) << "the deck's card joined my hand: " << testing::PrintToString(handCodes());
}

// The four of hearts dragged onto the declare deck, Yes to the table's
// question, then the declaration box's Declare (and its confirmation).
void PointsRoundJourneyE2ETest::declareByTouch() {
  RummyCard* four = inHand(30);
  engine::Node* declareDeck = table()->getChildByTag(GamePlayLayer::kDeclareDeckTag);
  ASSERT_NE(four, nullptr);
  ASSERT_NE(declareDeck, nullptr) << "no declare deck on my throw";
  driver_->drag(grip(four), e2e_client::centreOf(declareDeck), 8);
  engine::Node* ask = nullptr;
  ASSERT_TRUE(play([&] { return (ask = tagged(scene(), GamePlayLayer::kTableAlertTag)) != nullptr; }))
      << "the drop on the declare deck asked nothing";
  e2e_client::screenshot(kArea, "round_declare_asked");
  tapDialogButton(ask, PopUpDialog::kPositiveButtonTag);
  std::string sent;
  ASSERT_TRUE(requested("rummy:iq:declaring", &sent));
  EXPECT_NE(sent.find("<card>30</card>"), std::string::npos) << sent;

  // Card grouping is on: the declaration box lies over the table.
  DeclarationDialogBox* box = nullptr;
  ASSERT_TRUE(play([&] {
    return (box = dynamic_cast<DeclarationDialogBox*>(table()->getChildByTag(GamePlayLayer::kDeclarationDialogTag)));
  })) << "no declaration box";
  ASSERT_TRUE(play([&] { return app()->getRummyGame()->getGameState() == RummyGame::GAME_STATE_DECLARING; }));
  EXPECT_EQ(table()->getRummyCardCount(), 13);
  e2e_client::screenshot(kArea, "round_declaration_box");
  engine::Node* menu = box->getChildByTag(DeclarationDialogBox::kButtonMenuTag);
  ASSERT_NE(menu, nullptr);
  ASSERT_FALSE(menu->getChildren().empty());
  driver_->tap(menu->getChildren().front());
  if (engine::Node* sure = tagged(scene(), DeclarationDialogBox::kConfirmationTag)) {
    e2e_client::screenshot(kArea, "round_declare_sure");
    tapDialogButton(sure, PopUpDialog::kPositiveButtonTag);
  }
  ASSERT_TRUE(requested("rummy:iq:declare", &sent));
  // The eights went as one group, whatever their order in it.
  const std::size_t eight = sent.find("<card>34</card>");
  ASSERT_NE(eight, std::string::npos) << sent;
  const std::size_t from = sent.rfind("<house>", eight), to = sent.find("</house>", eight);
  const std::string eights = sent.substr(from, to - from);
  for (const char* card : {"<card>8</card>", "<card>21</card>"}) EXPECT_NE(eights.find(card), std::string::npos) << sent;
  EXPECT_NE(sent.find("<house><card>1</card><card>2</card><card>3</card></house>"), std::string::npos) << sent;
}

TEST_F(PointsRoundJourneyE2ETest, AStakeARoundDeclaredByTouchTheResultsTheNextDealAndBackToTheLobby) {
  ASSERT_NO_FATAL_FAILURE(chooseStakeAndJoin());
  ASSERT_TRUE(play([&] { return table() != nullptr && table()->getTableSprite() != nullptr; })) << "no table";
  RummyGame* game = app()->getRummyGame();
  EXPECT_EQ(game->getTableId(), kTable);
  ASSERT_TRUE(play([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(playedAll());
  ASSERT_TRUE(play([&] { return table()->getRummyCardCount() == 13; }));
  e2e_client::screenshot(kArea, "round_dealt");

  // The five of spades from the deck, thrown again onto the face-up card.
  ASSERT_NO_FATAL_FAILURE(pickFromDeckByDragging(44));
  e2e_client::screenshot(kArea, "round_picked");
  driver_->drag(grip(inHand(44)), e2e_client::centreOf(table()->getChildByTag(GamePlayLayer::kFaceupCardTag)), 8);
  std::string sent;
  ASSERT_TRUE(requested("rummy:iq:cardthrow", &sent));
  EXPECT_NE(sent.find("<card>44</card>"), std::string::npos) << sent;
  // Meera and Arjun pick and throw; then it is my turn again.
  ASSERT_TRUE(play([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(playedAll());
  EXPECT_EQ(table()->getRummyCardCount(), 13);
  EXPECT_EQ(inHand(44), nullptr);
  e2e_client::screenshot(kArea, "round_others_played");

  // The eight of hearts from the deck, then the eight of clubs, each dragged
  // onto the eight of diamonds' group (the rules script has put the dealt
  // eights in groups of their own).
  ASSERT_NO_FATAL_FAILURE(pickFromDeckByDragging(34));
  for (int code : {34, 8}) {
    RummyCard* eight = inHand(code);
    RummyCard* eights = inHand(21);
    ASSERT_NE(eight, nullptr);
    ASSERT_NE(eights, nullptr);
    driver_->drag(grip(eight), grip(eights), 8);
    ASSERT_TRUE(play([&] {
      RummyCard* moved = inHand(code);
      return moved && !moved->isMoving() && moved->getHolderKey() == inHand(21)->getHolderKey();
    })) << code << " did not join the eights: " << testing::PrintToString(handCodes());
  }
  EXPECT_EQ(table()->getRummyCardCount(), 14);
  e2e_client::screenshot(kArea, "round_grouped");

  ASSERT_NO_FATAL_FAILURE(declareByTouch());
  engine::Node* board = nullptr;
  ASSERT_TRUE(play([&] { return (board = tagged(scene(), RummyGameScene::kResultBoardTag)) != nullptr; }))
      << "no results board";
  EXPECT_TRUE(board->isVisible());
  e2e_client::screenshot(kArea, "round_results");

  // The next round is dealt a few seconds later (the table's snapshot makes a new game).
  ASSERT_TRUE(play([&] {
    RummyGame* next = app()->getRummyGame();
    return next && next->getGameState() == RummyGame::GAME_STATE_MY_PICK && table() &&
           table()->getRummyCardCount() == 13 && inHand(43);
  }, 30)) << "no second deal: state " << (app()->getRummyGame() ? app()->getRummyGame()->getGameState() : -1) << ", "
      << table()->getRummyCardCount() << " cards; the service got " << received();
  ASSERT_TRUE(playedAll());
  EXPECT_EQ(tagged(scene(), RummyGameScene::kResultBoardTag), nullptr) << "the results board stayed";
  e2e_client::screenshot(kArea, "round_next_deal");

  ASSERT_NO_FATAL_FAILURE(leaveToLobby(true));
}

// The card grouping switch at the table, off and on again: the local service takes each
// switch, so the player's choice stays and no refusal is shown; then back to the lobby.
TEST_F(PointsRoundJourneyE2ETest, TheCardGroupingSwitchAtTheTableIsTakenBothWays) {
  ASSERT_NO_FATAL_FAILURE(chooseStakeAndJoin());
  ASSERT_TRUE(play([&] { return table() != nullptr && table()->getRummyCardCount() == 13; })) << "no deal";
  const std::string refusal = "Error occured while sending grouping info";
  for (bool on : {false, true}) {
    app()->setGroupingEnabledForUser(on, true);
    e2e_client::playFor(*driver_, 2.0);
    EXPECT_EQ(app()->isGroupingEnabledOnTable(), on) << "the switch to " << on << " was given back";
    EXPECT_EQ(driver_->printTree(scene()).find(refusal), std::string::npos) << "a refusal shown for " << on;
  }
  ASSERT_NO_FATAL_FAILURE(leaveToLobby(false));
}

// The window made wider while the cards are dealt: the table is built again at the new size
// from the table's model, the same cards in the hand.
TEST_F(PointsRoundJourneyE2ETest, AWiderWindowAtTheTableBuildsTheTableAgainWithTheSameCards) {
  ASSERT_NO_FATAL_FAILURE(chooseStakeAndJoin());
  ASSERT_TRUE(play([&] { return table() != nullptr && table()->getRummyCardCount() == 13; })) << "no deal";
  ASSERT_TRUE(playedAll());
  std::vector<int> dealt = handCodes();
  std::sort(dealt.begin(), dealt.end());
  engine::Node* before = scene();
  app()->applicationScreenSizeChanged(1280, 640);
  ASSERT_TRUE(play([&] {
    return scene() != before && table() != nullptr && table()->getRummyCardCount() == 13;
  })) << "the table was not built again: " << driver_->printTree(scene()).substr(0, 600);
  EXPECT_EQ(engine::Director::getInstance()->getFrameSize(), engine::Size(1280, 640));
  std::vector<int> held = handCodes();
  std::sort(held.begin(), held.end());
  EXPECT_EQ(held, dealt);
  EXPECT_FALSE(app()->isApplicationScreenSizeChanged()) << "the mark is cleared once the table is built";
  engine::SoftwareRenderer renderer(1280, 640);
  ASSERT_TRUE(engine::renderRunningScene(renderer));
  EXPECT_TRUE(renderer.saveToPNG(std::string(RUMMY_BINARY_ROOT) + "/screenshots/" + kArea + "/round_wider_window.png"));
}


}  // namespace

int main(int argc, char** argv) {
  g_environment = new rummy_test::ServerEnvironment(
      "journey-round-e2e", {std::string(kUser) + ":" + kToken, "meera:meera-secret", "arjun:arjun-secret"},
      RUMMY_SESSION_SCENARIO);
  return rummy_test::runTests(argc, argv, g_environment);
}
