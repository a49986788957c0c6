// The connection or the phone letting the player down at the table, through
// the real table screen over the real network stack (Prosody of tools/peers
// over TLS, the scripted game service playing the test's own outage_*.json
// beside this file): the connection gone on my turn while the server plays
// it for me, a pick whose reply is lost with the connection, the same account
// logged in elsewhere, and the app sent away while the host reports the
// network off and on. Each test asks whether the table afterwards is the
// server's (hand, face-up card, turn), whether every box is gone, whether a
// request was lost or sent twice, and whether the player can play on.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>

#include "ClientScreens.h"
#include "Classes/app/PickCardType.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/Card.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/NewCardBlockSprite.h"
#include "Classes/ui/table/RearrangeCardsLayer.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/DeclarationDialogBox.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyCard.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "LoginSession.h"
#include "ServerSetup.h"
#include "TableSession.h"
#include "TcpRelay.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/gfx/Label.h"
#include "engine/ui/MenuItemSprite.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"
#include "velmo/BackgroundRunner.h"
#include "velmo/DeviceHelper.h"
#include "xmpp/session/CJabber.h"

namespace {

const char kUser[] = "appround";
const char kToken[] = "vtok-outage-e2e";
const char kOther[] = "meera";
const char kOtherToken[] = "vtok-outage-meera";
const char kTable[] = "tablea@game.rummy.test";
const char kMeera[] = "meera@rummy.test";
const char kSignedInElsewhere[] = "This user has signed in from some other location.";
const char kNotAuthorised[] = "User is not authorised (Check your user name and password)";

using rummy_test::HandCards;
using rummy_test::TableSession;

HandCards handOf(std::initializer_list<int> codes) {
  HandCards hand;
  for (int code : codes) {
    const Card card(code);
    hand.push_back({static_cast<int>(card.getvalue()), static_cast<int>(card.getsuit())});
  }
  std::sort(hand.begin(), hand.end());
  return hand;
}

// The deal's hand, and the hand after the deck's 44 came in.
const HandCards kDealt = handOf({1, 2, 3, 14, 15, 16, 17, 40, 41, 42, 8, 21, 0});
const HandCards kPicked = handOf({1, 2, 3, 14, 15, 16, 17, 40, 41, 42, 8, 21, 0, 44});

std::string scenario(const std::string& name) { return std::string(RUMMY_FAULTS_DIR) + "/" + name; }

class OutageE2ETest : public ::testing::Test {
 protected:
  void TearDown() override {
    table_.close();
    if (peer_) peer_->Disconnect();
    host::HostBridge::getInstance().clear();
  }

  // A set-up playing `file`, the relay in front of it, the login, and a host
  // that reports the network as up.
  void start(const std::string& file) {
    ASSERT_TRUE(server_.Start("outage-e2e", {std::string(kUser) + ":" + kToken, std::string(kOther) + ":" + kOtherToken},
                              scenario(file)))
        << server_.why();
    ASSERT_TRUE(relay_.start(server_.env().port));
    std::string why;
    ASSERT_TRUE(table_.open(server_.env(), relay_.port(), kUser, kToken, "outage-e2e", &why)) << why;
    host::HostBridge::getInstance().clear();
    desktop_ = std::make_unique<host::DesktopHost>(host::HostBridge::getInstance(), server_.NewFolder("host"));
    desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(true));
    ASSERT_TRUE(table_.playUntil([&] { return table_.requestCount("game:iq:activetable") == 1; }));
  }

  RummyGame* game() const { return table_.game(); }
  GamePlayLayer* layer() const { return table_.layer(); }
  RummyGameScene* tableScene() const { return dynamic_cast<RummyGameScene*>(e2e_client::screenLayer()); }
  engine::Node* iAmBack() const {
    RummyGameScene* scene = tableScene();
    return scene ? scene->getChildByTag(RummyGameScene::kIAmBackTag) : nullptr;
  }
  bool iAmBackShown() const { return iAmBack() && iAmBack()->isVisible(); }
  bool glowsFor(const std::string& player) const {
    RummyTableSprite* ring = layer() ? layer()->getTableSprite() : nullptr;
    PlayerSprite* seat = ring ? ring->getPlayerSpriteForPlayerId(player) : nullptr;
    engine::Node* glow = seat ? seat->getChildByTag(PlayerSprite::kGlowTag) : nullptr;
    return glow && glow->isVisible();
  }
  bool faceUpIs(int code) const {
    const Card* shown = layer() ? layer()->getfaceupCard() : nullptr;
    const Card* kept = game() ? game()->getFaceupCard() : nullptr;
    const Card wanted(code);
    return shown && kept && shown->getvalue() == wanted.getvalue() && shown->getsuit() == wanted.getsuit() &&
           kept->getvalue() == wanted.getvalue() && kept->getsuit() == wanted.getsuit();
  }
  engine::Node* resultBoard() const {
    RummyGameScene* scene = tableScene();
    return scene ? scene->getChildByTag(RummyGameScene::kResultBoardTag) : nullptr;
  }
  // A shown label whose text starts with `start`.
  engine::Label* labelStarting(const std::string& start) const {
    return dynamic_cast<engine::Label*>(
        e2e_client::findNode(engine::Director::getInstance()->getRunningScene(), [&](engine::Node* node) {
          auto* label = dynamic_cast<engine::Label*>(node);
          return label && label->isVisible() && label->getString().rfind(start, 0) == 0;
        }));
  }
  engine::Label* labelSaying(const std::string& text) const {
    return dynamic_cast<engine::Label*>(
        e2e_client::findNode(engine::Director::getInstance()->getRunningScene(), [&](engine::Node* node) {
          auto* label = dynamic_cast<engine::Label*>(node);
          return label && label->isVisible() && label->getString() == text;
        }));
  }

  // The session came back by itself, found the table and rejoined it once.
  void expectRejoined() {
    ASSERT_TRUE(table_.playUntil([&] { return relay_.accepted() >= 2 && table_.loggedIn(); }, 40)) << "no reconnect";
    ASSERT_TRUE(table_.playUntil([&] { return table_.requestCount("game:iq:joinactivetable") == 1; }))
        << table_.requestCount("game:iq:activetable") << " active-table checks, "
        << table_.driver().printTree(engine::Director::getInstance()->getRunningScene());
  }
  // The table shown again from the server's snapshot, in `state` with
  // `hand`, its timers and actions running, no box over it, nothing pending.
  void expectTableAgain(int state, const HandCards& hand) {
    ASSERT_TRUE(table_.playUntil(
        [&] { return layer() != nullptr && table_.gameState() == state && table_.shownHand() == hand; }, 30))
        << "state " << table_.gameState() << ", " << table_.shownHand().size() << " cards shown";
    ASSERT_TRUE(table_.playedAll());
    engine::Director* director = engine::Director::getInstance();
    ASSERT_TRUE(table_.playUntil([&] {
      return table_.app().getMessageDialog() == nullptr && !table_.app().isTablePausedByLostConnection() &&
             !director->getScheduler()->isTargetPaused(layer()) &&
             !director->getActionManager()->isTargetPaused(layer());
    })) << "a box stays over the table, or the table stays paused";
    EXPECT_EQ(table_.modelHand(), hand);
    EXPECT_EQ(game()->getTableId(), kTable);
    EXPECT_EQ(game()->getPendingKind(), 0);
    EXPECT_EQ(game()->getOutgoingEventCount(), 0u);
    EXPECT_EQ(e2e_client::findFirst<PopUpDialog>(engine::Director::getInstance()->getRunningScene()), nullptr);
  }
  // A few seconds on: no second check, rejoin or login came.
  void expectSettled(std::size_t checks, std::size_t rejoins, int connections) {
    const double until = table_.driver().clock().now() + 5;
    ASSERT_TRUE(table_.playUntil([&] { return table_.driver().clock().now() > until; }));
    EXPECT_EQ(table_.requestCount("game:iq:activetable"), checks);
    EXPECT_EQ(table_.requestCount("game:iq:joinactivetable"), rejoins);
    EXPECT_EQ(relay_.accepted(), connections);
  }
  // Meera asks the service in `ns`: the scenario's pushes after it go out now.
  void trigger(const std::string& ns) {
    if (!peer_) {
      peer_ = std::make_unique<rummy_test::LoginSession>();
      ASSERT_EQ(peer_->Run(rummy_test::LoginSession::Settings(server_.env(), kOther, kOtherToken, server_.env().host)),
                buzz::XmppEngine::STATE_OPEN);
    }
    ASSERT_TRUE(peer_->AskService(server_.env().service_domain, ns)) << ns;
    peer_->Pump(50);
  }
  void screenshot(const std::string& name) {
    std::string why;
    EXPECT_TRUE(table_.screenshot(RUMMY_BINARY_ROOT, "outage", name, &why)) << why;
  }

  rummy_test::ServerSetup server_;
  rummy_test::TcpRelay relay_;
  TableSession table_;
  std::unique_ptr<host::DesktopHost> desktop_;
  std::unique_ptr<rummy_test::LoginSession> peer_;
};

// The connection goes on my turn and stays away past my turn's time; the
// server plays the turn for me (the deck's 44 in, the 8 out) and marks me
// away. Back, the table is the server's: my hand, its face-up card, her
// turn, the "I AM BACK" overlay; tapping it tells the server once, and the
// round goes on to my next pick.
TEST_F(OutageE2ETest, MyTurnPlayedByTheServerWhileTheConnectionWasGone) {
  ASSERT_NO_FATAL_FAILURE(start("outage_timed_out.json"));
  ASSERT_TRUE(table_.joinAndDeal(kTable));
  ASSERT_TRUE(glowsFor(std::string(kUser) + "@rummy.test"));
  screenshot("timed_out_my_turn");

  relay_.setRefusing(true);
  ASSERT_GE(relay_.cutAll(), 1);
  // Forty seconds on the table's clock without the server: my turn's time runs out.
  const double gone = table_.driver().clock().now() + 40;
  ASSERT_TRUE(table_.playUntil([&] { return table_.driver().clock().now() > gone; }, 60));
  EXPECT_TRUE(table_.app().isTablePausedByLostConnection());
  EXPECT_FALSE(table_.session().GetJabber()->IsLoggedIn());
  screenshot("timed_out_while_gone");
  relay_.setRefusing(false);

  ASSERT_NO_FATAL_FAILURE(expectRejoined());
  const HandCards played = handOf({1, 2, 3, 14, 15, 16, 17, 40, 41, 42, 21, 0, 44});
  ASSERT_NO_FATAL_FAILURE(expectTableAgain(RummyGame::GAME_STATE_OTHER_TURN, played));
  EXPECT_TRUE(faceUpIs(8)) << "the card the server threw for me is the face-up card";
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kTemporaryTag), nullptr) << "no deck card offered on her turn";
  EXPECT_TRUE(glowsFor(kMeera));
  EXPECT_FALSE(glowsFor(std::string(kUser) + "@rummy.test"));
  EXPECT_FALSE(table_.app().getTableController()->isThrowState());
  ASSERT_TRUE(table_.playUntil([&] { return iAmBackShown(); })) << "no I AM BACK for a player marked away";
  screenshot("timed_out_back_away");

  auto* button = e2e_client::findFirst<engine::MenuItemSprite>(iAmBack());
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(table_.driver().tap(button));
  ASSERT_TRUE(table_.driver().tap(button));  // a second tap asks nothing more
  ASSERT_TRUE(table_.playUntil([&] { return !iAmBackShown(); })) << "the overlay stays after the server's answer";
  EXPECT_EQ(table_.requestCount("rummy:iq:iamback"), 1u);
  screenshot("timed_out_back_playing");

  // Her pick and throw, then my turn: the deck card comes in.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:outage:next"));
  ASSERT_TRUE(table_.playUntil([&] {
    if (peer_) peer_->Pump(1);
    return table_.gameState() == RummyGame::GAME_STATE_MY_PICK;
  }));
  ASSERT_TRUE(table_.playedAll());
  EXPECT_TRUE(faceUpIs(30));
  ASSERT_TRUE(table_.pickByDragging());
  EXPECT_TRUE(TableSession::holds(table_.shownHand(), Card(45)));
  EXPECT_EQ(table_.modelHand(), table_.shownHand());
  ASSERT_NO_FATAL_FAILURE(expectSettled(2, 1, 2));
  EXPECT_EQ(table_.requestCount("rummy:iq:cardpick"), 1u);
  screenshot("timed_out_played_on");
}

// The connection goes while my cards are being dealt. Back, the table holds
// the dealt hand once (no card of the cut deal left over or missing), my
// pick, and the pick is answered.
TEST_F(OutageE2ETest, ADealCutOffShowsTheDealtHandOnceAfterTheRejoin) {
  ASSERT_NO_FATAL_FAILURE(start("outage_deal.json"));
  table_.app().joinTable(false, kTable, "3", "lobby");
  ASSERT_TRUE(table_.playUntil([&] { return layer() != nullptr && layer()->getRummyCardCount() >= 1; }));
  ASSERT_FALSE(layer()->areCardsDistributedSuccesFully()) << "the deal is over before the cut";
  screenshot("deal_cut");
  ASSERT_GE(relay_.cutAll(), 1);
  ASSERT_NO_FATAL_FAILURE(expectRejoined());
  ASSERT_NO_FATAL_FAILURE(expectTableAgain(RummyGame::GAME_STATE_MY_PICK, kDealt));
  EXPECT_EQ(layer()->getRummyCardCount(), 13);
  EXPECT_TRUE(faceUpIs(27));
  // A second on: the cut deal's animation adds nothing.
  e2e_client::playFor(table_.driver(), 1.0);
  EXPECT_EQ(table_.shownHand(), kDealt);
  screenshot("deal_rejoined");
  ASSERT_TRUE(table_.pickByDragging());
  EXPECT_EQ(table_.shownHand(), kPicked);
  ASSERT_NO_FATAL_FAILURE(expectSettled(2, 1, 2));
}

// The result board counts down the next round when the connection goes;
// the next round is dealt while I am away. Back, the board and its
// countdown are gone and the table is the new round's, my pick.
TEST_F(OutageE2ETest, TheResultBoardCutOffGivesWayToTheRoundDealtMeanwhile) {
  ASSERT_NO_FATAL_FAILURE(start("outage_results.json"));
  ASSERT_TRUE(table_.joinAndDeal(kTable));
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:outage:results"));
  ASSERT_TRUE(table_.playUntil([&] {
    if (peer_) peer_->Pump(1);
    return resultBoard() != nullptr && labelStarting("New round will start in ") != nullptr;
  })) << table_.driver().printTree(engine::Director::getInstance()->getRunningScene());
  e2e_client::playFor(table_.driver(), 1.0);
  screenshot("results_board");

  relay_.setRefusing(true);
  ASSERT_GE(relay_.cutAll(), 1);
  const double gone = table_.driver().clock().now() + 10;
  ASSERT_TRUE(table_.playUntil([&] { return table_.driver().clock().now() > gone; }));
  relay_.setRefusing(false);
  ASSERT_NO_FATAL_FAILURE(expectRejoined());
  const HandCards next = handOf({4, 5, 6, 18, 19, 20, 30, 31, 32, 9, 10, 11, 12});
  ASSERT_NO_FATAL_FAILURE(expectTableAgain(RummyGame::GAME_STATE_MY_PICK, next));
  ASSERT_TRUE(table_.playUntil([&] { return resultBoard() == nullptr; })) << "the old round's board stays";
  EXPECT_EQ(labelStarting("New round will start in "), nullptr);
  EXPECT_TRUE(faceUpIs(33));
  EXPECT_TRUE(glowsFor(std::string(kUser) + "@rummy.test"));
  screenshot("results_next_round");

  ASSERT_TRUE(table_.pickByDragging());
  EXPECT_TRUE(TableSession::holds(table_.shownHand(), Card(44)));
  // The old board's countdown runs out later: nothing comes back over the new round.
  const double later = table_.driver().clock().now() + 60;
  ASSERT_TRUE(table_.playUntil([&] { return table_.driver().clock().now() > later; }, 60));
  EXPECT_EQ(resultBoard(), nullptr);
  EXPECT_EQ(table_.gameState(), RummyGame::GAME_STATE_MY_THROW);
  EXPECT_EQ(layer()->getRummyCardCount(), 14);
  EXPECT_EQ(table_.requestCount("game:iq:joinactivetable"), 1u);
  screenshot("results_played_on");
}

// A pick in flight when the connection goes: the service took it and never
// answered. Whether the server lost it or made it, the table after the
// rejoin is the server's, the pick is not sent again by itself, and the
// player plays on from there.
struct InFlightCase {
  const char* name;
  const char* file;
  int state;             // after the rejoin
  bool picked;           // the server made the pick: 44 in my hand
  std::size_t picks;     // picks the service has received at the end
};

class PickInFlightTest : public OutageE2ETest, public ::testing::WithParamInterface<InFlightCase> {};

TEST_P(PickInFlightTest, TheRejoinedTableIsTheServersAndThePlayGoesOn) {
  const InFlightCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(start(c.file));
  ASSERT_TRUE(table_.joinAndDeal(kTable));
  ASSERT_TRUE(table_.dragDeckCardIntoHand());
  ASSERT_TRUE(table_.playUntil([&] { return table_.requestCount("rummy:iq:cardpick") == 1; }));
  ASSERT_EQ(game()->getPendingKind(), SEND_CARD_PICK);
  screenshot(std::string(c.name) + "_in_flight");

  ASSERT_GE(relay_.cutAll(), 1);
  ASSERT_NO_FATAL_FAILURE(expectRejoined());
  ASSERT_NO_FATAL_FAILURE(expectTableAgain(c.state, c.picked ? kPicked : kDealt));
  EXPECT_TRUE(faceUpIs(27));
  EXPECT_EQ(table_.requestCount("rummy:iq:cardpick"), 1u) << "the lost pick was sent again by itself";
  screenshot(std::string(c.name) + "_rejoined");

  if (c.picked) {
    EXPECT_TRUE(table_.app().getTableController()->isThrowState());
    ASSERT_TRUE(table_.throwByDragging(Card(8)));
    ASSERT_TRUE(table_.playUntil([&] { return table_.gameState() == RummyGame::GAME_STATE_MY_PICK; }));
    ASSERT_TRUE(table_.playedAll());
    EXPECT_EQ(layer()->getRummyCardCount(), 13);
    EXPECT_FALSE(TableSession::holds(table_.shownHand(), Card(8)));
  } else {
    ASSERT_TRUE(table_.pickByDragging());
    EXPECT_EQ(table_.shownHand(), kPicked);
  }
  ASSERT_NO_FATAL_FAILURE(expectSettled(2, 1, 2));
  EXPECT_EQ(table_.requestCount("rummy:iq:cardpick"), c.picks);
  screenshot(std::string(c.name) + "_played_on");
}

const InFlightCase kInFlight[] = {
    {"pick_lost", "outage_pick_lost.json", RummyGame::GAME_STATE_MY_PICK, false, 2},
    {"pick_made", "outage_pick_made.json", RummyGame::GAME_STATE_MY_THROW, true, 1},
};

INSTANTIATE_TEST_SUITE_P(Outage, PickInFlightTest, ::testing::ValuesIn(kInFlight),
                         [](const ::testing::TestParamInfo<InFlightCase>& row) { return row.param.name; });

// A declaration under way when the connection goes: the throw to declare
// answered and the declare screen open, or that answer lost with the
// connection. The server holds the table in its declaring state; back, the
// table shows one declare screen with my thirteen cards and the server's
// time to declare, nothing was sent again by itself, and the screen's
// Declare declares once and the results follow.
struct DeclaringCase {
  const char* name;
  const char* file;
  bool answered;  // the throw to declare was answered before the cut
  bool grouping;  // a table with card grouping: the declaration box instead of the declare screen
};

class DeclaringCutOffTest : public OutageE2ETest, public ::testing::WithParamInterface<DeclaringCase> {
 protected:
  RearrangeCardsLayer* declareScreen() const {
    RummyGameScene* scene = tableScene();
    return scene ? dynamic_cast<RearrangeCardsLayer*>(scene->getChildByTag(RummyGameScene::kDeclareScreenTag))
                 : nullptr;
  }
  int declareScreens() const {
    int count = 0;
    if (RummyGameScene* scene = tableScene()) {
      for (engine::Node* child : scene->getChildren()) count += dynamic_cast<RearrangeCardsLayer*>(child) != nullptr;
    }
    return count;
  }
  DeclarationDialogBox* box() const {
    return layer() ? dynamic_cast<DeclarationDialogBox*>(layer()->getChildByTag(GamePlayLayer::kDeclarationDialogTag))
                   : nullptr;
  }
  int boxes() const {
    int count = 0;
    if (layer()) {
      for (engine::Node* child : layer()->getChildren()) count += dynamic_cast<DeclarationDialogBox*>(child) != nullptr;
    }
    return count;
  }
  bool declaringShown() const { return GetParam().grouping ? box() != nullptr : declareScreen() != nullptr; }
  std::string countdown() const {
    auto* label = declareScreen() ? dynamic_cast<engine::Label*>(
                                        declareScreen()->getChildByTag(RearrangeCardsLayer::kCountdownTag))
                                  : nullptr;
    return label ? label->getString() : "";
  }
  // The shown dialog's Yes.
  bool answerYes() {
    PopUpDialog* dialog = nullptr;
    if (!table_.playUntil([&] {
          return (dialog = e2e_client::findFirst<PopUpDialog>(engine::Director::getInstance()->getRunningScene())) !=
                 nullptr;
        })) {
      return false;
    }
    return table_.driver().tap(table_.driver().findByTagPath(
        "10100/10101/2100/" + std::to_string(PopUpDialog::kPositiveButtonTag), dialog));
  }
  // Taps the first `count` loose cards of the declare screen, each at a
  // point of its picture that no later (upper) picture covers.
  void tapLooseCards(RearrangeCardsLayer* screen, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      const std::vector<engine::Sprite*>& loose = screen->getCardSprites();
      ASSERT_LT(i, loose.size());
      const engine::Rect area = loose[i]->getBoundingBox();
      bool tapped = false;
      for (float fy = 0.2f; fy < 0.9f && !tapped; fy += 0.2f) {
        for (float x = area.getMinX() + 4; x < area.getMaxX() && !tapped; x += 4) {
          const engine::Vec2 at(x, area.getMinY() + fy * area.size.height);
          bool covered = false;
          for (std::size_t later = i + 1; later < loose.size(); ++later) {
            covered = covered || loose[later]->getBoundingBox().containsPoint(at);
          }
          if (covered) continue;
          table_.driver().tap(screen->convertToWorldSpace(at));
          tapped = true;
        }
      }
      ASSERT_TRUE(tapped) << "loose card " << i << " is covered";
    }
  }
};

TEST_P(DeclaringCutOffTest, TheRejoinedTableDeclaresOnceFromTheServersState) {
  const DeclaringCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(start(c.file));
  ASSERT_TRUE(table_.joinAndDeal(kTable));
  ASSERT_TRUE(table_.pickByDragging());
  // The 8 selected, the declare deck tapped, Yes to the question.
  ASSERT_TRUE(table_.driver().tap(table_.inHand(Card(8))));
  ASSERT_TRUE(table_.playUntil([&] { return layer()->getSelectedCardIndex().size() == 1; }));
  engine::Node* deck = layer()->getChildByTag(GamePlayLayer::kDeclareDeckTag);
  ASSERT_NE(deck, nullptr);
  table_.driver().tap(e2e_client::centreOf(deck));
  ASSERT_TRUE(answerYes());
  ASSERT_TRUE(table_.playUntil([&] { return table_.requestCount("rummy:iq:declaring") == 1; }));
  ASSERT_TRUE(table_.playUntil([&] { return declaringShown(); })) << "no declare screen or box";
  if (c.answered) {
    ASSERT_TRUE(table_.playUntil([&] { return game()->getPendingKind() == 0 && table_.playedAll(); }));
  } else {
    ASSERT_EQ(game()->getPendingKind(), SIGNAL_DECLARING);
  }
  e2e_client::playFor(table_.driver(), 1.5);
  screenshot(std::string(c.name) + "_before_cut");

  ASSERT_GE(relay_.cutAll(), 1);
  ASSERT_NO_FATAL_FAILURE(expectRejoined());
  const HandCards declared = handOf({1, 2, 3, 14, 15, 16, 17, 40, 41, 42, 21, 0, 44});
  ASSERT_NO_FATAL_FAILURE(expectTableAgain(RummyGame::GAME_STATE_DECLARING, declared));
  ASSERT_TRUE(table_.playUntil([&] { return declaringShown(); }))
      << "no declare screen or box on the declaring table; "
      << table_.driver().printTree(engine::Director::getInstance()->getRunningScene());
  e2e_client::playFor(table_.driver(), 1.5);
  if (c.grouping) {
    // The box over my hand: once, not declared yet, and its button declares.
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(declareScreen(), nullptr);
    ASSERT_TRUE(box()->isVisible());
    EXPECT_FALSE(box()->hasDeclared());
    EXPECT_EQ(layer()->getRummyCardCount(), 13);
    EXPECT_EQ(table_.requestCount("rummy:iq:declaring"), 1u) << "the throw to declare was sent again by itself";
    EXPECT_EQ(table_.requestCount("rummy:iq:declare"), 0u);
    screenshot(std::string(c.name) + "_rejoined");
    engine::Node* menu = box()->getChildByTag(DeclarationDialogBox::kButtonMenuTag);
    ASSERT_TRUE(menu && !menu->getChildren().empty());
    ASSERT_TRUE(table_.driver().tap(menu->getChildren().front()));
    ASSERT_TRUE(table_.playUntil([&] {
      if (auto* sure = e2e_client::findFirst<PopUpDialog>(engine::Director::getInstance()->getRunningScene())) {
        table_.driver().tap(table_.driver().findByTagPath(
            "10100/10101/2100/" + std::to_string(PopUpDialog::kPositiveButtonTag), sure));
      }
      return table_.requestCount("rummy:iq:declare") == 1;
    })) << "the box declared nothing";
  } else {
    // The declare screen: its blocks filled, then Declare.
    RearrangeCardsLayer* arrange = declareScreen();
    ASSERT_NE(arrange, nullptr);
    EXPECT_EQ(declareScreens(), 1);
    EXPECT_EQ(arrange->getCardArray().size(), 13u);
    // The server's declare time (25 s) counts down on the screen.
    const std::string left = countdown();
    EXPECT_TRUE(left != "0:00" && !left.empty()) << "the countdown shows " << left;
    EXPECT_EQ(table_.requestCount("rummy:iq:declaring"), 1u) << "the throw to declare was sent again by itself";
    EXPECT_EQ(table_.requestCount("rummy:iq:declare"), 0u);
    screenshot(std::string(c.name) + "_rejoined");

    for (std::size_t take : {3u, 4u, 3u, 3u}) {
      const std::size_t before = arrange->getCardArray().size();
      // The screen takes taps once its blocks have settled and a new one is open.
      ASSERT_TRUE(table_.playUntil([&] { return !arrange->isMovingCards() && arrange->getAnOpenCardBlockSprite(); }));
      ASSERT_NO_FATAL_FAILURE(tapLooseCards(arrange, take));
      ASSERT_EQ(arrange->getSelectedCards().size(), take);
      NewCardBlockSprite* open = arrange->getAnOpenCardBlockSprite();
      ASSERT_NE(open, nullptr);
      table_.driver().tap(e2e_client::centreOf(open));
      ASSERT_TRUE(table_.playUntil([&] { return arrange->getCardArray().size() == before - take; }));
    }
    engine::Node* declare = arrange->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag);
    ASSERT_TRUE(declare && !declare->getChildren().empty());
    ASSERT_TRUE(table_.driver().tap(declare->getChildren().front()));
    ASSERT_TRUE(table_.playUntil([&] { return table_.requestCount("rummy:iq:declare") == 1; }))
        << "Declare declared nothing";
  }
  ASSERT_TRUE(table_.playUntil([&] { return resultBoard() != nullptr; })) << "no results after the declaration";
  e2e_client::playFor(table_.driver(), 1.0);
  EXPECT_EQ(declareScreen(), nullptr) << "the declare screen stays over the results";
  EXPECT_EQ(box(), nullptr) << "the declaration box stays over the results";
  screenshot(std::string(c.name) + "_results");
  ASSERT_NO_FATAL_FAILURE(expectSettled(2, 1, 2));
  EXPECT_EQ(table_.requestCount("rummy:iq:declaring"), 1u);
  EXPECT_EQ(table_.requestCount("rummy:iq:declare"), 1u);
}

const DeclaringCase kDeclaring[] = {
    {"declaring_answered", "outage_declaring_answered.json", true, false},
    {"declaring_reply_lost", "outage_declaring_lost.json", false, false},
    {"declaring_box", "outage_declaring_box.json", true, true},
};

INSTANTIATE_TEST_SUITE_P(Outage, DeclaringCutOffTest, ::testing::ValuesIn(kDeclaring),
                         [](const ::testing::TestParamInfo<DeclaringCase>& row) { return row.param.name; });

// The throw to declare never reached the server: back, its table is my
// throw with fourteen cards. The declare screen opened for it goes, my hand
// is the server's, the throw to declare is not sent again, and I throw on.
TEST_F(OutageE2ETest, AThrowToDeclareTheServerNeverHadGivesBackMyThrow) {
  ASSERT_NO_FATAL_FAILURE(start("outage_declaring_unheard.json"));
  ASSERT_TRUE(table_.joinAndDeal(kTable));
  ASSERT_TRUE(table_.pickByDragging());
  ASSERT_TRUE(table_.driver().tap(table_.inHand(Card(8))));
  ASSERT_TRUE(table_.playUntil([&] { return layer()->getSelectedCardIndex().size() == 1; }));
  engine::Node* deck = layer()->getChildByTag(GamePlayLayer::kDeclareDeckTag);
  ASSERT_NE(deck, nullptr);
  table_.driver().tap(e2e_client::centreOf(deck));
  PopUpDialog* question = nullptr;
  ASSERT_TRUE(table_.playUntil([&] {
    return (question = e2e_client::findFirst<PopUpDialog>(engine::Director::getInstance()->getRunningScene())) !=
           nullptr;
  }));
  ASSERT_TRUE(table_.driver().tap(
      table_.driver().findByTagPath("10100/10101/2100/" + std::to_string(PopUpDialog::kPositiveButtonTag), question)));
  ASSERT_TRUE(table_.playUntil([&] { return table_.requestCount("rummy:iq:declaring") == 1; }));
  ASSERT_TRUE(table_.playUntil([&] { return tableScene()->isShowingDeclareLayer(); })) << "no declare screen";
  e2e_client::playFor(table_.driver(), 1.0);

  ASSERT_GE(relay_.cutAll(), 1);
  ASSERT_NO_FATAL_FAILURE(expectRejoined());
  ASSERT_NO_FATAL_FAILURE(expectTableAgain(RummyGame::GAME_STATE_MY_THROW, kPicked));
  ASSERT_TRUE(table_.playUntil([&] { return !tableScene()->isShowingDeclareLayer(); }))
      << "the declare screen stays over the server's throw";
  e2e_client::playFor(table_.driver(), 1.0);
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kDeclarationDialogTag), nullptr);
  EXPECT_EQ(layer()->getRummyCardCount(), 14);
  EXPECT_TRUE(table_.app().getTableController()->isThrowState());
  EXPECT_FALSE(table_.app().getTableController()->isDeclaring());
  EXPECT_EQ(table_.requestCount("rummy:iq:declaring"), 1u) << "the throw to declare was sent again by itself";
  screenshot("declaring_unheard_rejoined");

  ASSERT_TRUE(table_.throwByDragging(Card(8)));
  ASSERT_TRUE(table_.playUntil([&] { return table_.gameState() == RummyGame::GAME_STATE_OTHER_TURN; }));
  ASSERT_TRUE(table_.playedAll());
  EXPECT_EQ(layer()->getRummyCardCount(), 13);
  EXPECT_FALSE(TableSession::holds(table_.shownHand(), Card(8)));
  EXPECT_EQ(table_.requestCount("rummy:iq:cardthrow"), 1u);
  ASSERT_NO_FATAL_FAILURE(expectSettled(2, 1, 2));
  screenshot("declaring_unheard_thrown");
}

// A drop in flight when the connection goes at my pick: the service took
// it and never answered. The server lost it (my hand and my pick again) or
// made it (my seat out of the round, her turn); either way the table after
// the rejoin is the server's and the drop is not sent again by itself.
struct DropCase {
  const char* name;
  const char* file;
  bool dropped;  // the server made the drop
};

class DropInFlightTest : public OutageE2ETest, public ::testing::WithParamInterface<DropCase> {
 protected:
  engine::Node* backMenuItem(int tag) const {
    engine::Node* menu = layer() ? layer()->getChildByTag(GamePlayLayer::kBackMenuTag) : nullptr;
    engine::Node* item = menu && menu->isVisible()
                             ? e2e_client::findNode(menu, [tag](engine::Node* n) { return n->getTag() == tag; })
                             : nullptr;
    return item && item->getNumberOfRunningActions() == 0 && menu->getNumberOfRunningActions() == 0 ? item : nullptr;
  }
};

TEST_P(DropInFlightTest, TheRejoinedTableIsTheServersAndTheDropIsNotSentAgain) {
  const DropCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(start(c.file));
  ASSERT_TRUE(table_.joinAndDeal(kTable));
  // The back button, the menu's Drop, Confirm.
  engine::Node* back = layer()->getChildByTag(GamePlayLayer::kBackButtonTag);
  ASSERT_TRUE(back && !back->getChildren().empty());
  ASSERT_TRUE(table_.driver().tap(back->getChildren().front()));
  engine::Node* drop = nullptr;
  ASSERT_TRUE(table_.playUntil([&] { return (drop = backMenuItem(BackMenuLayer::kDropTag)) != nullptr; }));
  e2e_client::playFor(table_.driver(), 0.5);
  ASSERT_TRUE(table_.driver().tap(drop));
  PopUpDialog* question = nullptr;
  ASSERT_TRUE(table_.playUntil([&] {
    return (question = e2e_client::findFirst<PopUpDialog>(engine::Director::getInstance()->getRunningScene())) !=
           nullptr;
  }));
  ASSERT_TRUE(table_.driver().tap(
      table_.driver().findByTagPath("10100/10101/2100/" + std::to_string(PopUpDialog::kPositiveButtonTag), question)));
  ASSERT_TRUE(table_.playUntil([&] { return table_.requestCount("rummy:iq:drop") == 1; }));
  ASSERT_EQ(game()->getPendingKind(), DROP_CARDS);
  e2e_client::playFor(table_.driver(), 1.0);
  screenshot(std::string(c.name) + "_in_flight");

  ASSERT_GE(relay_.cutAll(), 1);
  ASSERT_NO_FATAL_FAILURE(expectRejoined());
  if (c.dropped) {
    ASSERT_NO_FATAL_FAILURE(expectTableAgain(RummyGame::GAME_STATE_OTHER_TURN, HandCards{}));
    EXPECT_EQ(layer()->getRummyCardCount(), 0);
    EXPECT_TRUE(glowsFor(kMeera));
    EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kTemporaryTag), nullptr) << "a deck card offered after my drop";
  } else {
    ASSERT_NO_FATAL_FAILURE(expectTableAgain(RummyGame::GAME_STATE_MY_PICK, kDealt));
    EXPECT_EQ(layer()->getRummyCardCount(), 13);
    EXPECT_TRUE(glowsFor(std::string(kUser) + "@rummy.test"));
  }
  EXPECT_TRUE(faceUpIs(27));
  EXPECT_EQ(table_.requestCount("rummy:iq:drop"), 1u) << "the lost drop was sent again by itself";
  e2e_client::playFor(table_.driver(), 1.0);
  screenshot(std::string(c.name) + "_rejoined");

  if (!c.dropped) {
    ASSERT_TRUE(table_.pickByDragging());
    EXPECT_EQ(table_.shownHand(), kPicked);
    screenshot(std::string(c.name) + "_played_on");
  }
  ASSERT_NO_FATAL_FAILURE(expectSettled(2, 1, 2));
  EXPECT_EQ(table_.requestCount("rummy:iq:drop"), 1u);
  EXPECT_EQ(table_.requestCount("rummy:iq:cardpick"), c.dropped ? 0u : 1u);
}

const DropCase kDrops[] = {
    {"drop_lost", "outage_drop_lost.json", false},
    {"drop_made", "outage_drop_made.json", true},
};

INSTANTIATE_TEST_SUITE_P(Outage, DropInFlightTest, ::testing::ValuesIn(kDrops),
                         [](const ::testing::TestParamInfo<DropCase>& row) { return row.param.name; });

// The same account logs in elsewhere while I sit at the table: the server
// ends this session. The player lands on the login screen, told why, with
// no table left behind and no reconnect.
TEST_F(OutageE2ETest, SignedInElsewhereAtTheTableLandsOnTheLoginScreen) {
  ASSERT_NO_FATAL_FAILURE(start("outage_away.json"));
  ASSERT_TRUE(table_.joinAndDeal(kTable));
  rummy_test::LoginSession elsewhere;
  ASSERT_EQ(elsewhere.Run(rummy_test::LoginSession::Settings(server_.env(), kUser, kToken, server_.env().host)),
            buzz::XmppEngine::STATE_OPEN);
  ASSERT_TRUE(table_.playUntil(
      [&] {
        elsewhere.Pump(1);
        return labelSaying(kSignedInElsewhere) != nullptr;
      },
      30))
      << table_.driver().printTree(engine::Director::getInstance()->getRunningScene());
  e2e_client::playFor(table_.driver(), 0.5);
  screenshot("signed_in_elsewhere");
  EXPECT_NE(dynamic_cast<LoginScene*>(e2e_client::screenLayer()), nullptr);
  EXPECT_EQ(layer(), nullptr) << "the table stays behind the login screen";
  EXPECT_EQ(table_.app().getMessageDialog(), nullptr);
  EXPECT_FALSE(table_.app().isReconnectScheduled());
  const double until = table_.driver().clock().now() + 10;
  ASSERT_TRUE(table_.playUntil([&] {
    elsewhere.Pump(1);
    return table_.driver().clock().now() > until;
  }));
  EXPECT_EQ(relay_.accepted(), 1) << "the app logged in again after a login elsewhere";
  EXPECT_EQ(table_.requestCount("game:iq:joinactivetable"), 0u);
  elsewhere.Disconnect();
}

// The connection goes at the table and, while it is away, the account's
// login stops being valid: the login on reconnect is refused. The player
// lands on the login screen, told why, with no table and no box left, and
// the app stops trying.
TEST_F(OutageE2ETest, ALoginRefusedOnReconnectLandsOnTheLoginScreen) {
  ASSERT_NO_FATAL_FAILURE(start("outage_away.json"));
  ASSERT_TRUE(table_.joinAndDeal(kTable));
  relay_.setRefusing(true);
  ASSERT_GE(relay_.cutAll(), 1);
  const std::string& config = server_.env().prosody_config;
  ASSERT_TRUE(std::filesystem::exists(config)) << config;
  const std::string remove =
      "prosodyctl --config '" + config + "' deluser " + kUser + "@" + server_.env().host + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(remove.c_str()), 0) << remove;
  relay_.setRefusing(false);
  ASSERT_TRUE(table_.playUntil([&] { return labelSaying(kNotAuthorised) != nullptr; }, 60))
      << relay_.accepted() << " connections; "
      << table_.driver().printTree(engine::Director::getInstance()->getRunningScene());
  e2e_client::playFor(table_.driver(), 0.5);
  screenshot("refused_on_reconnect");
  EXPECT_NE(dynamic_cast<LoginScene*>(e2e_client::screenLayer()), nullptr);
  EXPECT_EQ(layer(), nullptr) << "the table stays behind the login screen";
  EXPECT_EQ(table_.app().getMessageDialog(), nullptr);
  EXPECT_FALSE(table_.app().isReconnectScheduled());
  const int tried = relay_.accepted();
  const double until = table_.driver().clock().now() + 30;
  ASSERT_TRUE(table_.playUntil([&] { return table_.driver().clock().now() > until; }, 60));
  EXPECT_EQ(relay_.accepted(), tried) << "the app kept logging in with a refused login";
  EXPECT_EQ(table_.requestCount("game:iq:joinactivetable"), 0u);
}

// The app goes to the background at my throw and stays away long; while
// away the host reports the network off and, later, on again (a change of
// network), and the server throws for me when my time runs out. Either the
// connection went with the network, or the session outlived the change and
// the resume ends it. Back in the foreground the session is made again
// once, the table is rejoined once and shows the server's table, with
// nothing pending and no box left, and the round goes on.
struct AwayCase {
  const char* name;
  bool connectionCut;  // the connection goes while the network is off
};

class AwayTest : public OutageE2ETest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(AwayTest, TheNetworkWentOffAndOnWhileAwayAndTheTableComesBack) {
  const AwayCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(start("outage_away.json"));
  ASSERT_TRUE(table_.joinAndDeal(kTable));
  ASSERT_TRUE(table_.pickByDragging());
  ASSERT_EQ(table_.shownHand(), kPicked);

  table_.app().applicationDidEnterBackground();
  ASSERT_TRUE(table_.app().IsApplicationRunningInBackground());
  desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(false));
  velmo::DeviceHelper::getInstance()->OnNetworkReachabilityChange(false);
  if (c.connectionCut) {
    relay_.setRefusing(true);
    relay_.cutAll();
  }
  // The host's background tick runs while the app is away, until the
  // session's end has arrived (or, with the session kept, a second).
  const auto away = std::chrono::steady_clock::now() + std::chrono::seconds(c.connectionCut ? 20 : 1);
  while ((!c.connectionCut || table_.session().GetJabber()->IsLoggedIn()) && std::chrono::steady_clock::now() < away) {
    velmo::BackgroundRunner::HandlerCallback();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(table_.session().GetJabber()->IsLoggedIn(), !c.connectionCut);
  desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(true));
  relay_.setRefusing(false);
  velmo::DeviceHelper::getInstance()->OnNetworkReachabilityChange(true);
  velmo::BackgroundRunner::HandlerCallback();

  table_.app().applicationWillEnterForeground();
  ASSERT_FALSE(table_.app().IsApplicationRunningInBackground());
  ASSERT_NO_FATAL_FAILURE(expectRejoined());
  ASSERT_NO_FATAL_FAILURE(expectTableAgain(RummyGame::GAME_STATE_OTHER_TURN, kDealt));
  EXPECT_TRUE(faceUpIs(44)) << "the card the server threw for me is the face-up card";
  EXPECT_TRUE(glowsFor(kMeera));
  EXPECT_FALSE(table_.app().getTableController()->isThrowState());
  screenshot(std::string(c.name) + "_network_back");
  ASSERT_NO_FATAL_FAILURE(expectSettled(2, 1, 2));

  // Her moves, then my pick: the round goes on.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:outage:next"));
  ASSERT_TRUE(table_.playUntil([&] {
    if (peer_) peer_->Pump(1);
    return table_.gameState() == RummyGame::GAME_STATE_MY_PICK;
  }));
  ASSERT_TRUE(table_.playedAll());
  EXPECT_TRUE(faceUpIs(30));
  ASSERT_TRUE(table_.pickByDragging());
  EXPECT_TRUE(TableSession::holds(table_.shownHand(), Card(45)));
  EXPECT_EQ(table_.requestCount("rummy:iq:cardpick"), 2u);
  screenshot(std::string(c.name) + "_played_on");
}

const AwayCase kAway[] = {
    {"away_connection_cut", true},
    {"away_session_kept", false},
};

INSTANTIATE_TEST_SUITE_P(Outage, AwayTest, ::testing::ValuesIn(kAway),
                         [](const ::testing::TestParamInfo<AwayCase>& row) { return row.param.name; });

}  // namespace
