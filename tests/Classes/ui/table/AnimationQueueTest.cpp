// The table screen's UI event queue on the virtual clock: one event per
// gate, the waits the cases set, what stops the gate, and the card-flow
// cases (turn, deal, pick, the echo of a throw, my throw accepted with its
// hand check).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/SoundRules.h"
#include "Classes/model/RummyAnimations.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"
#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPThrowCard.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"

namespace table_screen {
namespace {

TableEventItem turnOf(const std::string& player, const std::string& moves = "3", const std::string& joker = "") {
  auto turn = std::make_unique<CPPTurnReceived>();
  turn->player = player;
  turn->movecount = moves;
  turn->jokerpickable = joker;
  return makeTableEventItem(std::move(turn));
}

TableEventItem throwAccepted(const std::string& card, const std::string& hash) {
  auto thrown = std::make_unique<CPPThrowCard>();
  thrown->card = card;
  thrown->cardshash = hash;
  return makeTableEventItem(std::move(thrown));
}

class AnimationQueueTest : public TableScreenFixture {
 protected:
  void SetUp() override {
    TableScreenFixture::SetUp();
    probe = showProbe(snapshot());
    ASSERT_NE(probe, nullptr);
    // The snapshot's own events have played by now.
    advance(5);
    ASSERT_EQ(queued(), 0u);
    app->clear();
  }
  int pickSounds() const {
    const std::string pick = appcore::soundFilePath(appcore::SoundEffect::kCardPick);
    int count = 0;
    for (const auto& call : engine::SimpleAudioEngine::getInstance()->callsForTesting()) {
      count += call.op == "playEffect" && call.file == pick ? 1 : 0;
    }
    return count;
  }
  ProbeLayer* probe = nullptr;
};

// Two deal-start events in one frame: the first plays at once and holds the
// queue 1.0 s; the second plays at the first timer tick after that.
TEST_F(AnimationQueueTest, OneEventPerGateAndTheDealStartWaitsOneSecond) {
  const double start = now();
  raise(ANIMATE_DISTRIBUTING_CARDS);
  raise(ANIMATE_DISTRIBUTING_CARDS);
  EXPECT_EQ(queued(), 1u);
  EXPECT_NEAR(controller()->getnextItemProcessTime(), start + 1.0, 1e-6);
  probe->updateGame(0);  // the gate stays shut before the time
  EXPECT_EQ(queued(), 1u);
  advance(0.9);
  EXPECT_EQ(queued(), 1u);
  advance(1.2);  // the 1.0 s timer passes the gate once the time has passed
  EXPECT_EQ(queued(), 0u);
}

// A third arrival after the time has passed plays the waiting event at once.
TEST_F(AnimationQueueTest, AnArrivalAfterTheWaitPlaysTheWaitingEvent) {
  raise(ANIMATE_DISTRIBUTING_CARDS);
  raise(ANIMATE_DISTRIBUTING_CARDS);
  clocks.advance(1.01);  // the session's clock only: no timer tick
  raise(static_cast<RummyAnimationEvent>(9));
  EXPECT_EQ(queued(), 1u);  // the second deal start played, code 9 waits behind its second
}

TEST_F(AnimationQueueTest, TheGateStaysShutWithoutSeatRingOrWithABrokenTime) {
  probe->removeChildByTag(GamePlayLayer::kTableSpriteTag, true);
  raise(static_cast<RummyAnimationEvent>(9));
  advance(3);
  EXPECT_EQ(queued(), 1u);  // events wait for the seat ring
  probe->seatMe();
  advance(1.1);
  EXPECT_EQ(queued(), 0u);

  controller()->setnextItemProcessTime(std::numeric_limits<double>::quiet_NaN());
  raise(static_cast<RummyAnimationEvent>(9));
  advance(2.1);
  EXPECT_EQ(queued(), 1u);
}

// Codes without a case, and codes above 45, are consumed without being read.
TEST_F(AnimationQueueTest, CodesWithoutACaseAreConsumed) {
  for (int code : {9, 10, 13, 23, 28, 33, 35, 40, 41, 42, 46, 99}) {
    raise(static_cast<RummyAnimationEvent>(code), makeTableEventItem(new int(7)));
    EXPECT_EQ(queued(), 0u) << code;
  }
  EXPECT_FALSE(probe->applyAnimatedMoves());  // an empty queue plays nothing
}

// Cases whose payload is missing do their preparation only, and are consumed.
TEST_F(AnimationQueueTest, EventsWithoutPayloadAreConsumed) {
  controller()->setOtherPlayerTurn();
  for (int code : {2, 3, 5, 6, 8, 11, 12, 14, 15, 16, 17, 18, 0, 1, 7, 21, 22, 25, 26, 27, 29, 36, 39, 43, 45}) {
    raise(static_cast<RummyAnimationEvent>(code));
    advance(1.1);
    EXPECT_EQ(queued(), 0u) << code;
  }
  EXPECT_TRUE(app->lines("resync").empty());
}

TEST_F(AnimationQueueTest, AnotherPlayersTurnSetsTheStateMovesAndJokerWord) {
  raise(ANIMATE_PLAYER_TURN_RECEIVED, turnOf(table_test::kOther, "7", "true"));
  EXPECT_TRUE(controller()->isOtherPlayerTurnState());
  EXPECT_EQ(controller()->getmoveCount(), 7);
  EXPECT_TRUE(controller()->isJokerPickable());
  EXPECT_TRUE(probe->isJokerPickable());
  raise(ANIMATE_PLAYER_TURN_RECEIVED, turnOf(table_test::kOther, "x", "yes"));
  EXPECT_EQ(controller()->getmoveCount(), 0);
  EXPECT_FALSE(controller()->isJokerPickable());
}

// My turn: the pick state and the pick sound (live only); in a throw state
// the state stays as it is.
TEST_F(AnimationQueueTest, MyTurnStartsThePickUnlessIHaveAlreadyPicked) {
  struct Case {
    RummyAnimationEvent code;
    bool alreadyPicked;
    bool pickState;
    int sounds;
  };
  for (const Case& c : {Case{ANIMATE_PLAYER_TURN_RECEIVED, false, true, 1},
                        Case{ANIMATE_PLAYER_TURN_RESTORED, false, true, 0},
                        Case{ANIMATE_PLAYER_TURN_RECEIVED, true, false, 0}}) {
    GameSoundManager::getInstance()->setEffectsSound(true);
    engine::SimpleAudioEngine::getInstance()->clearCallsForTesting();
    if (c.alreadyPicked) {
      controller()->setDeckCardReceived();
    } else {
      controller()->setOtherPlayerTurn();
    }
    raise(c.code, turnOf(table_test::kMe));
    EXPECT_EQ(controller()->isPickState(), c.pickState) << c.code;
    EXPECT_EQ(controller()->isDeckCardReceviedState(), c.alreadyPicked) << c.code;
    EXPECT_EQ(pickSounds(), c.sounds) << c.code;
  }
}

TEST_F(AnimationQueueTest, TheDealRewritesTheTableIdAndTheControllersFacts) {
  struct Case {
    RummyAnimationEvent code;
    bool liveDeal;
    bool started;
  };
  for (const Case& c : {Case{ANIMATE_HAND_CARDS, true, true}, Case{ANIMATE_HAND_CARDS_RESTORED, false, false}}) {
    advance(1.0);  // past the previous deal's time (the hand's dealing)
    controller()->setOtherPlayerTurn();
    auto hand = std::make_unique<Zuver_Ediriz::RummyHandCardsInfoStruct>();
    hand->table_jid = "12345@rummy.test";
    hand->roundno = "3";
    hand->deckcount = "41";
    hand->pointvalue = "2.5";
    hand->isNewDeal = c.liveDeal;
    hand->isRebuilt = !c.liveDeal;
    raise(c.code, makeTableEventItem(std::move(hand)));
    auto* id = dynamic_cast<engine::Label*>(probe->getChildByTag(GamePlayLayer::kTableIdLabelTag));
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->getString(), "12345 - 3") << c.code;
    EXPECT_EQ(controller()->getdeckCount(), 41);
    EXPECT_DOUBLE_EQ(controller()->getPointValue(), 2.5);
    EXPECT_EQ(controller()->getRoundCount(), 3);
    EXPECT_EQ(controller()->gettableState() == GAME_STARTED, c.started) << c.code;
    EXPECT_EQ(queued(), 0u);
  }
  // Not a 21-card table: no value-card glow.
  EXPECT_TRUE(app->lines("glow").empty());
}

// Pushed before the table was on the screen, my turn can be played before
// its deal: the deal must leave me the deck card to pick.
TEST_F(AnimationQueueTest, MyTurnPlayedBeforeItsDealKeepsTheDeckCardOffered) {
  raise(ANIMATE_PLAYER_TURN_RECEIVED, turnOf(table_test::kMe));
  advance(1.0);
  ASSERT_TRUE(controller()->isPickState());
  ASSERT_NE(probe->getChildByTag(GamePlayLayer::kTemporaryTag), nullptr);
  auto hand = std::make_unique<Zuver_Ediriz::RummyHandCardsInfoStruct>();
  hand->table_jid = table_test::kTable;
  hand->roundno = "2";
  hand->deckcount = "41";
  for (const std::string& card : table_test::clubs()) hand->hand_cards.emplace_back(card, -1);
  raise(ANIMATE_HAND_CARDS, makeTableEventItem(std::move(hand)));
  advance(1.0);
  EXPECT_TRUE(controller()->isPickState());
  EXPECT_NE(probe->getChildByTag(GamePlayLayer::kTemporaryTag), nullptr) << "nothing left to pick from";
}

// A live deal on the 21-card game starts the value-card glow; the same deal
// from a snapshot does not.
TEST_F(AnimationQueueTest, OnlyALiveTwentyOneCardDealStartsTheValueCardGlow) {
  auto info = snapshot();
  info->type = "TwentyOneCards";
  probe = showProbe(std::move(info));
  advance(5);
  ASSERT_EQ(controller()->getTableType(), 5);
  for (bool rebuilt : {true, false}) {
    app->clear();
    advance(1.0);  // past the previous deal's time (the hand's dealing)
    auto hand = std::make_unique<Zuver_Ediriz::RummyHandCardsInfoStruct>();
    hand->isRebuilt = rebuilt;
    raise(rebuilt ? ANIMATE_HAND_CARDS_RESTORED : ANIMATE_HAND_CARDS, makeTableEventItem(std::move(hand)));
    EXPECT_EQ(app->lines("glow").size(), rebuilt ? 0u : 1u) << rebuilt;
  }
}

TEST_F(AnimationQueueTest, MyPickIsDeliveredAsTheDeckCardReceived) {
  controller()->setMyTurn();
  auto pick = std::make_unique<CPPPickCardReceived>();
  pick->player = table_test::kMe;
  pick->card = "14";
  raise(ANIMATE_PICK_CARD_RECEIVED, makeTableEventItem(std::move(pick)));
  EXPECT_TRUE(controller()->isDeckCardReceviedState());
  EXPECT_EQ(queued(), 0u);
}

// The server's hash of my hand against the hand on screen (value x code
// summed): equal texts pass, another number or a leading zero resyncs.
TEST_F(AnimationQueueTest, MyAcceptedThrowChecksTheHandHash) {
  probe->seatMe();
  // Clubs 2 and 3 and the diamond 2 (code 15): 2*2 + 3*3 + 2*15 = 43.
  struct Case {
    std::string serverHash;
    bool resync;
  };
  for (const Case& c : {Case{"43", false}, Case{"44", true}, Case{"043", true}, Case{"", false}}) {
    app->clear();
    probe->setHand({2, 3, 15});
    raise(ANIMATE_THROW_CARD_SUCCESS, throwAccepted("40", c.serverHash));
    EXPECT_EQ(app->lines("resync").size(), c.resync ? 1u : 0u) << c.serverHash;
    EXPECT_EQ(queued(), 0u);
  }
  // With the thrown card still in a 14-card hand, it leaves the hand first.
  app->clear();
  probe->setHand({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 40});
  raise(ANIMATE_THROW_CARD_SUCCESS, throwAccepted("40", "819"));
  EXPECT_EQ(probe->getRummyCardCount(), 13);
  EXPECT_TRUE(app->lines("resync").empty());  // 1+4+9+...+169 = 819
}

TEST_F(AnimationQueueTest, AHandOfNothingOrNoSeatIsNeverCompared) {
  probe->seatMe();
  probe->setHand({});
  raise(ANIMATE_THROW_CARD_SUCCESS, throwAccepted("40", "5"));
  probe->seatMe()->seated = false;
  probe->setHand({2});
  raise(ANIMATE_THROW_CARD_SUCCESS, throwAccepted("40", "5"));
  EXPECT_TRUE(app->lines("resync").empty());
}

}  // namespace
}  // namespace table_screen
