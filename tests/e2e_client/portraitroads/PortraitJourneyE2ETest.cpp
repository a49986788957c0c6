// A whole 13-card points round played with the phone upright, through the app
// launched as on a phone with "portrait" stored as the player's orientation:
// the splash and the login screen upright, the number and the one-time
// password typed, the lobby and its stake chooser upright, each turned
// sideways and upright again; the stake, the server's question, the table,
// picks, throws, a group, the declaration, the results board, the next deal
// and the back menu's Exit to the upright lobby. Every state is drawn in the
// frame's shape and every control on it is checked to be reachable by a
// finger (inside the screen, not under another control). The login web
// server and the game service play the session scenarios.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "ReachableControls.h"
#include "ServiceRequests.h"
#include "TableHand.h"
#include "WebServerEnvironment.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/login/OtpLayer.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/DeclarationDialogBox.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RummyCard.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "Classes/ui/tutorial/AskForInteractiveTutorialLayer.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr char kArea[] = "portraitroads";
constexpr char kNumber[] = "9000000001";
constexpr char kCode[] = "424242";

e2e_client::WebServerEnvironment* g_environment = nullptr;

class PortraitJourneyE2ETest : public e2e_client::LaunchedAppFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    launchReady(g_environment->server.env(), *g_environment->web, "portrait-device-1");
    engine::UserDefault::getInstance()->setStringForKey("userOrientation", "portrait");
    engine::UserDefault::getInstance()->setBoolForKey("HasSeenTutorial", true);
    engine::Director::getInstance()->setFrameSize(640, 960);
  }

  // The state drawn and every control on it (or on the dialog `top` over it) reachable.
  void look(const std::string& name, engine::Node* top = nullptr) {
    portrait_e2e::look(kArea, name, top, table());
  }
  // The phone turned: the frame as a host reports it.
  void turn(bool upright) {
    if (upright) {
      app_->applicationScreenSizeChanged(640, 960);
    } else {
      app_->applicationScreenSizeChanged(960, 640);
    }
  }
  bool requested(const std::string& ns, std::string* body = nullptr) {
    return play([&] { return e2e_client::serviceReceived(env().service_log, ns, body); });
  }
  TableSelectionLayer* chooser() const {
    return dynamic_cast<TableSelectionLayer*>(tagged(app_->getSceneLayer(), TableSelectionLayer::kTag));
  }
  engine::ui::ScrollView* gameButtons() const {
    return dynamic_cast<engine::ui::ScrollView*>(tagged(app_->getSceneLayer(), MainScene::kGameScrollViewTag));
  }
  GamePlayLayer* table() const {
    auto* shown = dynamic_cast<RummyGameScene*>(e2e_client::screenLayer());
    return shown ? shown->getGamePlayLayer() : nullptr;
  }
  bool playedAll() {
    return play([&] {
      RummyViewController* controller = app_->getTableController();
      return table() && controller && controller->getanimationArray() && controller->getanimationArray()->empty();
    });
  }
  RummyCard* inHand(int code) const {
    for (int i = 0; table() && i < table()->getRummyCardCount(); ++i) {
      RummyCard* card = table()->getRummyCardAtIndex(i);
      if (card && card->getCard().getbaseVal() == code) return card;
    }
    return nullptr;
  }
  static engine::Vec2 grip(RummyCard* card) { return card->convertToWorldSpace(engine::Vec2(20, 40)); }
  // Inside the visible screen.
  static bool onScreen(const engine::Vec2& point) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    return engine::Rect(origin.x, origin.y, size.width, size.height).containsPoint(point);
  }
  void tapDialogButton(engine::Node* dialog, int tag) {
    engine::Node* button = tagged(dialog, tag);
    ASSERT_NE(button, nullptr) << "no button " << tag;
    ASSERT_TRUE(onScreen(e2e_client::centreOf(button))) << driver_->printTree(dialog);
    driver_->tap(button);
  }

  // The server's tutorial offer, when it comes within `seconds`: drawn, then closed by its cross.
  void closeTheTutorialOfferIfAny(double seconds, const std::string& name) {
    AskForInteractiveTutorialLayer* offer = nullptr;
    play([&] {
      return (offer = dynamic_cast<AskForInteractiveTutorialLayer*>(
                  tagged(scene(), AskForInteractiveTutorialLayer::kTag))) != nullptr;
    }, seconds);
    if (!offer) return;
    e2e_client::playFor(*driver_, 0.5);
    look(name, offer);
    engine::Node* close = driver_->findByName("close", offer);
    ASSERT_NE(close, nullptr) << driver_->printTree(offer);
    driver_->tap(close);
    ASSERT_TRUE(play([&] { return tagged(scene(), AskForInteractiveTutorialLayer::kTag) == nullptr; }));
  }

  std::vector<int> handCodes() const { return e2e_client::handCodes(table()); }
  // The phone turned at the table: the table built again from its model
  // with the same hand and `kept` (the screen shown over it) holding again,
  // drawn as `name` with the controls of `top()` (default: the scene) reachable.
  void turnAtTable(bool upright, const std::string& name, const std::function<bool()>& kept = [] { return true; },
                   const std::function<engine::Node*()>& top = [] { return nullptr; }) {
    const std::vector<int> held = handCodes();
    engine::Node* before = scene();
    turn(upright);
    ASSERT_TRUE(play([&] { return scene() != before && table() && table()->getRummyCardCount() == (int)held.size(); }))
        << name << ": the table was not built again\n" << driver_->printTree(scene()).substr(0, 800);
    ASSERT_TRUE(playedAll());
    EXPECT_TRUE(play(kept)) << name << ": the screen shown was lost on turning";
    e2e_client::playFor(*driver_, 0.3);
    EXPECT_EQ(app_->isPortraitMode(), upright);
    EXPECT_EQ(handCodes(), held) << name;
    look(name, top());
  }

  void logIn();
  void lobbyTurned();
  void stakeAndJoin();
  void pickFromDeck(int expected);
  void declare();
};

// Splash, login screen, the number, the code panel, the code: the lobby upright.
void PortraitJourneyE2ETest::logIn() {
  ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
  driver_->tick();
  e2e_client::playFor(*driver_, 1.0);
  EXPECT_TRUE(app_->isPortraitMode());
  look("splash");
  e2e_client::playFor(*driver_, 3.0);
  auto* login = dynamic_cast<LoginScene*>(app_->getSceneLayer());
  ASSERT_NE(login, nullptr) << driver_->printTree(scene());
  look("login");
  engine::Node* background = login->getChildByTag(LoginScene::kBackgroundTag);
  auto* field = dynamic_cast<engine::ui::EditBox*>(tagged(background, LoginScene::kFieldTag));
  ASSERT_NE(field, nullptr) << driver_->printTree(login);
  type(field, kNumber);
  field->pressReturn();
  e2e_client::playFor(*driver_, 0.2);
  engine::Node* next = tagged(background, LoginScene::kContinueButtonTag);
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(onScreen(e2e_client::centreOf(next)));
  driver_->tap(next);
  OtpLayer* panel = nullptr;
  ASSERT_TRUE(play([&] { return (panel = dynamic_cast<OtpLayer*>(tagged(scene(), LoginScene::kOtpPanelTag))); }))
      << "no code panel";
  e2e_client::playFor(*driver_, 0.5);
  look("code_panel");
  // The phone turned over the code panel and back: the panel is built again with its number.
  turn(false);
  ASSERT_TRUE(play([&] { return dynamic_cast<OtpLayer*>(tagged(scene(), LoginScene::kOtpPanelTag)) != nullptr; }))
      << "the code panel was lost on turning sideways";
  e2e_client::playFor(*driver_, 0.5);
  look("code_panel_sideways");
  turn(true);
  ASSERT_TRUE(play([&] { return (panel = dynamic_cast<OtpLayer*>(tagged(scene(), LoginScene::kOtpPanelTag))); }))
      << "the code panel was lost on turning upright";
  e2e_client::playFor(*driver_, 0.5);
  look("code_panel_upright_again");
  auto* box = dynamic_cast<engine::ui::EditBox*>(tagged(panel, OtpLayer::kCodeBoxTag));
  ASSERT_NE(box, nullptr) << driver_->printTree(panel);
  type(box, kCode);
  box->pressReturn();
  engine::Node* submit = tagged(panel, OtpLayer::kSubmitTag);
  ASSERT_NE(submit, nullptr);
  ASSERT_TRUE(onScreen(e2e_client::centreOf(submit)));
  driver_->tap(submit);
  ASSERT_TRUE(play([&] { return inLobby() && gameButtons() != nullptr; })) << driver_->printTree(scene());
  // The server offers the tutorial a second after its configuration: upright, closed by its cross.
  ASSERT_NO_FATAL_FAILURE(closeTheTutorialOfferIfAny(20, "tutorial_offer"));
  e2e_client::playFor(*driver_, 0.5);
  EXPECT_TRUE(app_->isPortraitMode());
  look("lobby");
}

// The lobby turned sideways and upright again, each time built again.
void PortraitJourneyE2ETest::lobbyTurned() {
  for (bool upright : {false, true}) {
    MainScene* before = lobby();
    turn(upright);
    ASSERT_TRUE(play([&] { return lobby() != nullptr && lobby() != before && gameButtons() != nullptr; }))
        << driver_->printTree(scene());
    ASSERT_NO_FATAL_FAILURE(closeTheTutorialOfferIfAny(1, upright ? "tutorial_offer_upright_again" : "tutorial_offer_sideways"));
    e2e_client::playFor(*driver_, 0.5);
    EXPECT_EQ(app_->isPortraitMode(), upright);
    look(upright ? "lobby_upright_again" : "lobby_sideways");
  }
}

// The points button's stake chooser, turned both ways, the first stake, the question and Confirm.
void PortraitJourneyE2ETest::stakeAndJoin() {
  engine::ui::ScrollView* buttons = gameButtons();
  ASSERT_NE(buttons, nullptr);
  ASSERT_FALSE(buttons->getChildren().empty());
  driver_->tap(buttons->getChildren().front());
  ASSERT_TRUE(play([&] { return chooser() != nullptr; })) << "no stake chooser";
  e2e_client::playFor(*driver_, 0.5);
  look("stakes", chooser());
  for (bool upright : {false, true}) {
    TableSelectionLayer* before = chooser();
    turn(upright);
    ASSERT_TRUE(play([&] { return chooser() != nullptr && chooser() != before; }))
        << "the stake chooser was lost on turning";
    e2e_client::playFor(*driver_, 0.5);
    look(upright ? "stakes_upright_again" : "stakes_sideways", chooser());
  }
  engine::Node* stake = driver_->findByName("0", chooser());
  ASSERT_NE(stake, nullptr) << driver_->printTree(chooser());
  ASSERT_TRUE(onScreen(e2e_client::centreOf(stake)));
  driver_->tap(stake);
  engine::Node* question = nullptr;
  ASSERT_TRUE(play([&] {
    return (question = tagged(e2e_client::screenLayer(), TableSelectionLayer::kConfirmationTag)) != nullptr;
  })) << "no confirmation";
  e2e_client::playFor(*driver_, 0.5);
  look("join_question", question);
  ASSERT_NO_FATAL_FAILURE(tapDialogButton(question, PopUpDialog::kPositiveButtonTag));
  ASSERT_TRUE(requested("rummy:iq:jointable"));
}

void PortraitJourneyE2ETest::pickFromDeck(int expected) {
  engine::Node* deck = nullptr;
  ASSERT_TRUE(play([&] { return (deck = table()->getChildByTag(GamePlayLayer::kTemporaryTag)) != nullptr; }))
      << "no deck card offered";
  ASSERT_TRUE(onScreen(e2e_client::centreOf(deck)));
  RummyCard* middle = table()->getRummyCardAtIndex(table()->getRummyCardCount() / 2);
  ASSERT_NE(middle, nullptr);
  driver_->drag(e2e_client::centreOf(deck), grip(middle), 8);
  RummyGame* game = app_->getRummyGame();
  ASSERT_TRUE(play([&] { return table()->getRummyCardCount() == 14 && game->getPendingKind() == 0; }));
  ASSERT_TRUE(playedAll());
  ASSERT_TRUE(play([&] { return app_->getTableController()->isThrowState(); }));
  EXPECT_NE(inHand(expected), nullptr);
}

// The four of hearts onto the declare deck, Yes, and the declaration box's Declare.
void PortraitJourneyE2ETest::declare() {
  RummyCard* four = inHand(30);
  engine::Node* declareDeck = table()->getChildByTag(GamePlayLayer::kDeclareDeckTag);
  ASSERT_NE(four, nullptr);
  ASSERT_NE(declareDeck, nullptr);
  ASSERT_TRUE(onScreen(e2e_client::centreOf(declareDeck)));
  driver_->drag(grip(four), e2e_client::centreOf(declareDeck), 8);
  engine::Node* ask = nullptr;
  ASSERT_TRUE(play([&] { return (ask = tagged(scene(), GamePlayLayer::kTableAlertTag)) != nullptr; }));
  e2e_client::playFor(*driver_, 0.3);
  look("declare_question", ask);
  // The phone turned upright in the same frame as Yes, before the server accepts the declaring:
  // the declaration box comes all the same, and stays over turns both ways.
  ASSERT_NO_FATAL_FAILURE(tapDialogButton(ask, PopUpDialog::kPositiveButtonTag));
  turn(true);
  ASSERT_TRUE(requested("rummy:iq:declaring"));
  DeclarationDialogBox* box = nullptr;
  const auto boxShown = [&] {
    return table() && (box = dynamic_cast<DeclarationDialogBox*>(
                           table()->getChildByTag(GamePlayLayer::kDeclarationDialogTag))) != nullptr;
  };
  ASSERT_TRUE(play([&] { return app_->getRummyGame()->getGameState() == RummyGame::GAME_STATE_DECLARING; }));
  ASSERT_TRUE(play(boxShown)) << "no declaration box";
  ASSERT_TRUE(playedAll());
  e2e_client::playFor(*driver_, 0.3);
  EXPECT_TRUE(app_->isPortraitMode());
  EXPECT_EQ(table()->getRummyCardCount(), 13);
  look("declaration_box_upright", box);
  ASSERT_NO_FATAL_FAILURE(turnAtTable(false, "declaration_box", boxShown, [&] { return box; }));
  ASSERT_NO_FATAL_FAILURE(turnAtTable(true, "declaration_box_upright_again", boxShown, [&] { return box; }));
  ASSERT_NO_FATAL_FAILURE(turnAtTable(false, "declaration_box_sideways_again", boxShown, [&] { return box; }));
  engine::Node* menu = box->getChildByTag(DeclarationDialogBox::kButtonMenuTag);
  ASSERT_NE(menu, nullptr);
  ASSERT_FALSE(menu->getChildren().empty());
  ASSERT_TRUE(onScreen(e2e_client::centreOf(menu->getChildren().front())));
  driver_->tap(menu->getChildren().front());
  if (engine::Node* sure = tagged(scene(), DeclarationDialogBox::kConfirmationTag)) {
    look("declare_sure", sure);
    ASSERT_NO_FATAL_FAILURE(tapDialogButton(sure, PopUpDialog::kPositiveButtonTag));
  }
  ASSERT_TRUE(requested("rummy:iq:declare"));
}

TEST_F(PortraitJourneyE2ETest, ARoundPlayedFromAnUprightLoginToTheUprightLobbyAgain) {
  ASSERT_NO_FATAL_FAILURE(logIn());
  ASSERT_NO_FATAL_FAILURE(lobbyTurned());
  ASSERT_NO_FATAL_FAILURE(stakeAndJoin());

  ASSERT_TRUE(play([&] { return table() != nullptr && table()->getTableSprite() != nullptr; })) << "no table";
  RummyGame* game = app_->getRummyGame();
  ASSERT_TRUE(play([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(playedAll());
  ASSERT_TRUE(play([&] { return table()->getRummyCardCount() == 13; }));
  e2e_client::playFor(*driver_, 0.5);
  look("table_dealt_upright");
  // The host asks which way the table should stand and turns the phone so.
  EXPECT_EQ(app_->androidFocusChnaged(), "landscape");
  ASSERT_NO_FATAL_FAILURE(turnAtTable(false, "table_dealt"));

  ASSERT_NO_FATAL_FAILURE(pickFromDeck(44));
  look("table_picked");
  // Turned upright and back with the picked card held: still my throw.
  ASSERT_NO_FATAL_FAILURE(turnAtTable(true, "table_picked_upright"));
  EXPECT_TRUE(app_->getTableController()->isThrowState());
  ASSERT_NO_FATAL_FAILURE(turnAtTable(false, "table_picked_sideways_again"));
  EXPECT_TRUE(app_->getTableController()->isThrowState());
  engine::Node* faceUp = table()->getChildByTag(GamePlayLayer::kFaceupCardTag);
  ASSERT_NE(faceUp, nullptr);
  ASSERT_TRUE(onScreen(e2e_client::centreOf(faceUp)));
  driver_->drag(grip(inHand(44)), e2e_client::centreOf(faceUp), 8);
  ASSERT_TRUE(requested("rummy:iq:cardthrow"));
  ASSERT_TRUE(play([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(playedAll());
  look("table_others_played");

  ASSERT_NO_FATAL_FAILURE(pickFromDeck(34));
  for (int code : {34, 8}) {
    RummyCard* eight = inHand(code);
    RummyCard* eights = inHand(21);
    ASSERT_NE(eight, nullptr);
    ASSERT_NE(eights, nullptr);
    ASSERT_TRUE(onScreen(grip(eight)) && onScreen(grip(eights)));
    driver_->drag(grip(eight), grip(eights), 8);
    ASSERT_TRUE(play([&] {
      RummyCard* moved = inHand(code);
      return moved && !moved->isMoving() && moved->getHolderKey() == inHand(21)->getHolderKey();
    })) << code << " did not join the eights";
  }
  look("table_grouped");
  // The groups stay as made across a turn upright and back.
  const auto eightsTogether = [&] {
    RummyCard* eights = inHand(21);
    return eights && inHand(34) && inHand(8) && inHand(34)->getHolderKey() == eights->getHolderKey() &&
           inHand(8)->getHolderKey() == eights->getHolderKey();
  };
  ASSERT_NO_FATAL_FAILURE(turnAtTable(true, "table_grouped_upright", eightsTogether));
  ASSERT_NO_FATAL_FAILURE(turnAtTable(false, "table_grouped_sideways_again", eightsTogether));

  ASSERT_NO_FATAL_FAILURE(declare());
  engine::Node* board = nullptr;
  ASSERT_TRUE(play([&] { return (board = tagged(scene(), RummyGameScene::kResultBoardTag)) != nullptr; }))
      << "no results board";
  e2e_client::playFor(*driver_, 0.3);
  look("results", board);
  // Turned upright over the board: the board again, and the next deal comes to the upright table.
  const auto boardShown = [&] { return (board = tagged(scene(), RummyGameScene::kResultBoardTag)) != nullptr; };
  ASSERT_NO_FATAL_FAILURE(turnAtTable(true, "results_upright", boardShown, [&] { return board; }));

  ASSERT_TRUE(play([&] {
    RummyGame* next = app_->getRummyGame();
    return next && next->getGameState() == RummyGame::GAME_STATE_MY_PICK && table() &&
           table()->getRummyCardCount() == 13 && inHand(43);
  }, 30)) << "no second deal";
  ASSERT_TRUE(playedAll());
  EXPECT_TRUE(app_->isPortraitMode());
  look("next_deal_upright");

  engine::Node* back = table()->getChildByTag(GamePlayLayer::kBackButtonTag);
  ASSERT_NE(back, nullptr);
  driver_->tap(back->getChildren().empty() ? back : back->getChildren().front());
  engine::Node* menu = nullptr;
  ASSERT_TRUE(play([&] { return (menu = tagged(scene(), BackMenuLayer::kTag)) != nullptr; })) << "no back menu";
  e2e_client::playFor(*driver_, 0.3);
  look("back_menu", menu);
  engine::Node* exit = tagged(menu, BackMenuLayer::kExitTag);
  ASSERT_NE(exit, nullptr);
  ASSERT_TRUE(onScreen(e2e_client::centreOf(exit)));
  driver_->tap(exit);
  if (engine::Node* sure = tagged(scene(), BackMenuLayer::kConfirmationTag)) {
    look("leave_question", sure);
    ASSERT_NO_FATAL_FAILURE(tapDialogButton(sure, PopUpDialog::kPositiveButtonTag));
  }
  ASSERT_TRUE(requested("rummy:iq:leavetable"));
  ASSERT_TRUE(play([&] { return lobby() != nullptr && gameButtons() != nullptr; })) << "not in the lobby";
  e2e_client::playFor(*driver_, 0.5);
  EXPECT_EQ(app_->androidFocusChnaged(), "portrait");
  EXPECT_TRUE(app_->isPortraitMode());
  look("lobby_after_the_table");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new e2e_client::WebServerEnvironment(
      "portrait-journey-e2e", RUMMY_SESSION_WEB_SCENARIO,
      {"player:vtok-session", "meera:meera-secret", "arjun:arjun-secret"}, RUMMY_SESSION_SCENARIO);
  ::testing::AddGlobalTestEnvironment(g_environment);
  return RUN_ALL_TESTS();
}
