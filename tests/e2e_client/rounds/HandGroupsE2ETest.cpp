// My 13-card hand on the table with card grouping on and the shipped rules
// scripts (hand_grouped.json), played only through the screens: the dealt
// groups with their words and the points on my seat, cards dragged inside a
// group, onto another group and above the hand, cards selected and made into
// a new group or added to a group with its add-here button, a group moved by
// its arrows, the sort button's grouped sort, a throw refused before my turn
// and a throw on my turn; the phone turned while the countdown to sending the
// groups runs. The same table with grouping off (hand_plain.json):
// no holders, the suit sort, a card dragged to another slot.

#include "TableRoadsFixture.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"

namespace rounds_e2e {
namespace {

constexpr int kLastHolderTag = 3010 + 13;
constexpr int kMoveRightTag = 8;
constexpr int kAddHereTag = 9;

class HandGroupsE2ETest : public TableRoadsFixture {
 protected:
  void joinWithMyHand(bool grouped) {
    ASSERT_TRUE(joinPointsTable());
    ASSERT_TRUE(playUntil([&] {
      return table()->getRummyCardCount() == 13 && (!grouped || table()->areCardHoldersPlacedSuccessfully());
    }));
    playFor(1.5);  // the sort after the deal and the holders that follow it
  }
  // Every hand card lies inside the screen, left to right in hand order.
  void expectHandOnScreen() {
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    float lastX = -1;
    for (int i = 0; i < table()->getRummyCardCount(); ++i) {
      RummyCard* card = table()->getRummyCardAtIndex(i);
      const engine::Vec2 low = card->convertToWorldSpace(engine::Vec2(0, 0));
      const engine::Size size = card->getContentSize();
      EXPECT_GE(low.x, 0) << i;
      EXPECT_LE(low.x + size.width, screen.width + 1) << i;
      EXPECT_GE(low.y, 0) << i;
      EXPECT_GT(low.x, lastX) << i;
      lastX = low.x;
    }
  }
  // Drags the card of `code` to the world point `to` and waits until the touch is over.
  void dragTo(int code, const engine::Vec2& to) {
    RummyCard* card = inHand(Card(code));
    ASSERT_NE(card, nullptr) << code;
    driver_.drag(card->convertToWorldSpace(engine::Vec2(20, 40)), to, 8);
    ASSERT_TRUE(playUntil([&] { return inHand(Card(code)) && !inHand(Card(code))->isMoving(); }));
    playFor(0.6);
  }
  engine::Vec2 onCard(int code) const { return inHand(Card(code))->convertToWorldSpace(engine::Vec2(20, 40)); }
  engine::Node* holder(int index) const { return table()->getChildByTag(kFirstHolderTag + index); }
  engine::Node* holderPart(int index, int part) const {
    engine::Node* strip = holder(index);
    return strip ? strip->getChildByTag(part) : nullptr;
  }
  std::vector<std::string> words() const { return holderWords(kLastHolderTag); }
};

// The dealt groups, then one change after another, each with the words on the holders and my seat's points.
TEST_F(HandGroupsE2ETest, TheGroupedHandFollowsEveryDragSelectionMoveAndSort) {
  begin("hand_grouped.json", true);
  ASSERT_NO_FATAL_FAILURE(joinWithMyHand(true));
  // A♣ 2♣ 3♣ | 2♦ 3♦ 4♦ 5♦ | A♠ 2♠ 3♠ | 8♣ 8♦ | 4♥: unmatched 8 + 8 + 4.
  ASSERT_TRUE(playUntil([&] { return seatPoints() == "20" && words().size() >= 5u; }))
      << seatPoints() << " " << testing::PrintToString(words());
  EXPECT_EQ(words()[0], "1st Life");
  EXPECT_EQ(words()[1], "2nd Life");
  expectHandOnScreen();
  screenshot("hand_grouped_dealt");
  // The sort button (the sort after the deal splits the unmatched cards only when the rules script was
  // ready by then): the lives first, then the unmatched cards one group per suit.
  ASSERT_TRUE(table()->getSortButton() && table()->getSortButton()->isVisible());
  ASSERT_TRUE(tap(table()->getSortButton()->getChildren().front()));
  ASSERT_TRUE(playUntil([&] { return hand() == "1:0 2:0 3:0 14:1 15:1 16:1 17:1 40:2 41:2 42:2 8:3 21:4 30:5"; }))
      << hand();
  playFor(1.0);

  // Not my turn: the four dragged onto the face-up card is not thrown; it stays in my hand, in the
  // slot the hand opened for it on the way.
  engine::Node* faceUp = table()->getChildByTag(GamePlayLayer::kFaceupCardTag);
  ASSERT_NE(faceUp, nullptr);
  ASSERT_NO_FATAL_FAILURE(dragTo(30, centreOf(faceUp)));
  EXPECT_FALSE(e2e_client::serviceReceived(env().service_log, "rummy:iq:cardthrow", nullptr));
  EXPECT_EQ(table()->getRummyCardCount(), 13);
  EXPECT_NE(inHand(Card(30)), nullptr);
  expectHandOnScreen();
  screenshot("hand_grouped_throw_refused");

  // A card dragged within its own group changes the order only.
  ASSERT_NO_FATAL_FAILURE(dragTo(1, onCard(3)));
  EXPECT_EQ(inHand(Card(1))->getHolderKey(), inHand(Card(3))->getHolderKey()) << hand();
  EXPECT_EQ(seatPoints(), "20");
  // Lifted off the hand and let go over the middle of the table, a card comes back to its own group
  // (not to the group under the finger, which would break the second life).
  const std::string reordered = hand();
  const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
  RummyCard* two = inHand(Card(2));
  driver_.drag(two->convertToWorldSpace(engine::Vec2(20, 40)), engine::Vec2(screen.width * 0.5f, screen.height * 0.6f), 2);
  ASSERT_TRUE(playUntil([&] { return !inHand(Card(2))->isMoving(); }));
  playFor(0.6);
  EXPECT_EQ(hand(), reordered);
  ASSERT_TRUE(playUntil([&] { return seatPoints() == "20"; })) << seatPoints() << " " << hand();
  expectHandOnScreen();
  screenshot("hand_grouped_let_go_off_the_hand");

  // The eight of clubs dragged onto the four: the eights are split, the points stay.
  ASSERT_NO_FATAL_FAILURE(dragTo(8, onCard(30)));
  EXPECT_EQ(inHand(Card(8))->getHolderKey(), inHand(Card(30))->getHolderKey()) << hand();
  EXPECT_EQ(seatPoints(), "20");
  screenshot("hand_grouped_dragged_to_group");

  // Both eights selected: the "Group" button shows, the sort button hides, the other holders offer "Add Here".
  ASSERT_TRUE(tap(inHand(Card(8))));
  ASSERT_TRUE(tap(inHand(Card(21))));
  ASSERT_EQ(table()->getSelectedCardIndex().size(), 2u);
  engine::Node* groupButton = table()->getChildByTag(GamePlayLayer::kRearrangeButtonTag);
  ASSERT_NE(groupButton, nullptr);
  EXPECT_TRUE(groupButton->isVisible());
  EXPECT_FALSE(table()->getSortButton() && table()->getSortButton()->isVisible());
  engine::Node* addHere = holderPart(0, kAddHereTag);
  ASSERT_NE(addHere, nullptr);
  EXPECT_TRUE(addHere->isVisible());
  screenshot("hand_grouped_two_selected");

  // "Group": the eights form a new last group, the four is left alone.
  ASSERT_TRUE(tap(groupButton));
  playFor(1.0);
  EXPECT_TRUE(table()->getSelectedCardIndex().empty());
  EXPECT_EQ(inHand(Card(8))->getHolderKey(), inHand(Card(21))->getHolderKey()) << hand();
  EXPECT_EQ(inHand(Card(8))->getHolderKey(), table()->getNumberOfGroups() - 1) << hand();
  EXPECT_NE(inHand(Card(30))->getHolderKey(), inHand(Card(8))->getHolderKey()) << hand();
  EXPECT_FALSE(groupButton->isVisible());
  ASSERT_TRUE(playUntil([&] { return seatPoints() == "20"; })) << seatPoints();
  screenshot("hand_grouped_new_group");

  // The four selected and added to the eights with that holder's "Add Here": one group of three.
  ASSERT_TRUE(tap(inHand(Card(30))));
  const int eights = inHand(Card(8))->getHolderKey();
  engine::Node* addToEights = holderPart(eights, kAddHereTag);
  ASSERT_TRUE(addToEights && addToEights->isVisible()) << hand();
  ASSERT_TRUE(tap(addToEights));
  playFor(1.0);
  EXPECT_EQ(inHand(Card(30))->getHolderKey(), inHand(Card(8))->getHolderKey()) << hand();
  EXPECT_EQ(table()->getNumberOfGroups(), 4) << hand();
  ASSERT_TRUE(playUntil([&] { return seatPoints() == "20" && words().size() == 4u; }))
      << seatPoints() << " " << testing::PrintToString(words());
  screenshot("hand_grouped_added_here");

  // The first group moved right by its arrow: it changes places with the second.
  const int clubs = inHand(Card(1))->getHolderKey();
  const int diamonds = inHand(Card(14))->getHolderKey();
  ASSERT_EQ(clubs, 0);
  engine::Node* right = holderPart(0, kMoveRightTag);
  ASSERT_TRUE(right && right->isVisible());
  ASSERT_TRUE(tap(right));
  playFor(1.0);
  EXPECT_EQ(inHand(Card(1))->getHolderKey(), diamonds) << hand();
  EXPECT_EQ(inHand(Card(14))->getHolderKey(), clubs) << hand();
  expectHandOnScreen();
  screenshot("hand_grouped_group_moved");

  // The sort button: the lives first, the unmatched group split by suit at the end (8♣ | 8♦ | 4♥).
  ASSERT_TRUE(table()->getSortButton() && table()->getSortButton()->isVisible());
  ASSERT_FALSE(table()->getSortButton()->getChildren().empty());
  ASSERT_TRUE(tap(table()->getSortButton()->getChildren().front()));
  playFor(1.5);
  const std::vector<std::string> sorted = {"1st Life", "2nd Life", "pure", "", "", ""};
  ASSERT_TRUE(playUntil([&] { return seatPoints() == "20" && words() == sorted; }))
      << seatPoints() << " " << testing::PrintToString(words());
  // The diamonds, moved first, are now the first life.
  EXPECT_EQ(hand(), "14:0 15:0 16:0 17:0 1:1 2:1 3:1 40:2 41:2 42:2 8:3 21:4 30:5");
  expectHandOnScreen();
  screenshot("hand_grouped_sorted");

  // My turn: the deck card picked into the hand, then the four thrown onto the face-up card.
  ASSERT_NO_FATAL_FAILURE(trigger("test:hand:myturn"));
  RummyGame* game = app()->getRummyGame();
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(tablePlayed());
  // The deck card carried over the eight of clubs: that group's holder is lit in the bright set, the
  // others keep their plain pictures; let go there, the eight of hearts joins the eights.
  engine::Node* deck = nullptr;
  ASSERT_TRUE(playUntil([&] { return (deck = table()->getChildByTag(GamePlayLayer::kTemporaryTag)) != nullptr; }));
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  const engine::Vec2 from = centreOf(deck);
  const engine::Vec2 over = onCard(8);
  engine::RefPtr<engine::Touch> finger(engine::Touch::create(0, from));
  dispatcher->dispatchTouch(engine::EventTouch::EventCode::BEGAN, finger.get());
  for (int step = 1; step <= 8; ++step) {
    finger->moveTo(from + (over - from) * (static_cast<float>(step) / 8));
    dispatcher->dispatchTouch(engine::EventTouch::EventCode::MOVED, finger.get());
    driver_.tick(1.0 / 60);
  }
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_THROW; }));
  finger->moveTo(over + engine::Vec2(1, 0));
  dispatcher->dispatchTouch(engine::EventTouch::EventCode::MOVED, finger.get());
  const int eightsKey = inHand(Card(8))->getHolderKey();
  for (int index = 0; index < table()->getNumberOfGroups(); ++index) {
    engine::Node* strip = holder(index);
    ASSERT_NE(strip, nullptr) << index;
    const bool lit = strip->getName().find("_new.png") != std::string::npos;
    EXPECT_EQ(lit, index == eightsKey) << index << " " << strip->getName();
  }
  screenshot("hand_grouped_deck_card_over_a_group");
  dispatcher->dispatchTouch(engine::EventTouch::EventCode::ENDED, finger.get());
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 14 && inHand(Card(34)) != nullptr; }));
  ASSERT_TRUE(playUntil([&] { return !inHand(Card(34))->isMoving(); }));
  playFor(0.3);
  EXPECT_EQ(inHand(Card(34))->getHolderKey(), inHand(Card(8))->getHolderKey()) << hand();
  screenshot("hand_grouped_picked_glow");
  playFor(3.5);
  expectHandOnScreen();
  screenshot("hand_grouped_picked");
  faceUp = table()->getChildByTag(GamePlayLayer::kFaceupCardTag);
  ASSERT_NE(faceUp, nullptr);
  RummyCard* four = inHand(Card(30));
  driver_.drag(four->convertToWorldSpace(engine::Vec2(20, 40)), centreOf(faceUp), 8);
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:cardthrow", &sent));
  EXPECT_NE(sent.find(">30<"), std::string::npos) << sent;
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 13 && !inHand(Card(30)); })) << hand();
  playFor(1.0);
  expectHandOnScreen();
  screenshot("hand_grouped_thrown");
}

// The phone turned right after a change, while the countdown to sending the groups still runs: the
// table shown again in the new shape keeps the change, and the server has it.
TEST_F(HandGroupsE2ETest, TheGroupsChangedJustBeforeThePhoneTurnsAreKeptAndSent) {
  begin("hand_grouped.json", true);
  ASSERT_NO_FATAL_FAILURE(joinWithMyHand(true));
  ASSERT_TRUE(playUntil([&] { return seatPoints() == "20" && words().size() >= 5u; })) << seatPoints();
  // The groups of the sort after the deal reach the server first, and its answer the table model.
  const std::string ns = "rummy:iq:cardsaftergrouping";
  ASSERT_TRUE(playUntil([&] { return e2e_client::serviceRequestCount(env().service_log, ns) == 1; }));
  playFor(1.0);
  ASSERT_NO_FATAL_FAILURE(dragTo(8, onCard(30)));
  const std::string changed = hand();
  ASSERT_EQ(inHand(Card(8))->getHolderKey(), inHand(Card(30))->getHolderKey()) << changed;
  EXPECT_EQ(e2e_client::serviceRequestCount(env().service_log, ns), 1u) << "sent before its countdown ran out";

  const engine::Size landscape = engine::Director::getInstance()->getFrameSize();
  auto turnTo = [&](float width, float height) {
    GamePlayLayer* before = table();
    app()->applicationScreenSizeChanged(static_cast<int>(width), static_cast<int>(height));
    ASSERT_TRUE(playUntil([&] {
      return table() && table() != before && table()->getRummyCardCount() == 13 &&
             table()->areCardHoldersPlacedSuccessfully();
    }));
    playFor(1.5);
  };
  ASSERT_NO_FATAL_FAILURE(turnTo(landscape.height, landscape.width));
  EXPECT_EQ(hand(), changed);
  EXPECT_TRUE(playUntil([&] { return e2e_client::serviceRequestCount(env().service_log, ns) == 2; }));
  screenshot("hand_grouped_turned_during_countdown");
  ASSERT_NO_FATAL_FAILURE(turnTo(landscape.width, landscape.height));
  EXPECT_EQ(hand(), changed);
  EXPECT_EQ(e2e_client::serviceRequestCount(env().service_log, ns), 2u);
}

// Grouping off: no holders and no points, the suit sort after the deal and on the sort button, a card
// dragged to another slot, a card chosen and thrown on my turn.
TEST_F(HandGroupsE2ETest, TheHandWithoutGroupingSortsBySuitAndMovesCardsBySlot) {
  begin("hand_plain.json", true);
  ASSERT_NO_FATAL_FAILURE(joinWithMyHand(false));
  ASSERT_FALSE(app()->isGroupingEnabledOnTable());
  const std::string bySuit = "1:-2 2:-2 3:-2 8:-2 14:-2 15:-2 16:-2 17:-2 21:-2 40:-2 41:-2 42:-2 30:-2";
  auto codes = [&] {
    std::string text;
    for (int i = 0; i < table()->getRummyCardCount(); ++i) {
      text += (i ? " " : "") + std::to_string(table()->getRummyCardAtIndex(i)->getCard().getbaseVal());
    }
    return text;
  };
  const std::string sortedCodes = "1 2 3 8 14 15 16 17 21 40 41 42 30";
  ASSERT_TRUE(playUntil([&] { return codes() == sortedCodes; })) << hand() << " / " << bySuit;
  for (int tag = kFirstHolderTag; tag <= kLastHolderTag; ++tag) {
    engine::Node* strip = table()->getChildByTag(tag);
    EXPECT_FALSE(strip && strip->isVisible()) << tag;
  }
  EXPECT_EQ(table()->getChildByTag(GamePlayLayer::kRearrangeButtonTag), nullptr);
  ASSERT_TRUE(table()->getSortButton() && table()->getSortButton()->isVisible());
  expectHandOnScreen();
  screenshot("hand_plain_dealt");

  // Not my turn: a tap selects nothing; the four of hearts dragged onto the ace of clubs takes its slot.
  ASSERT_TRUE(tap(inHand(Card(2))));
  playFor(0.3);
  EXPECT_TRUE(table()->getSelectedCardIndex().empty());
  ASSERT_NO_FATAL_FAILURE(dragTo(30, onCard(1)));
  EXPECT_EQ(codes().rfind("30 ", 0), 0u) << codes();
  expectHandOnScreen();
  screenshot("hand_plain_dragged");

  // The sort button puts the suits back in order.
  ASSERT_TRUE(tap(table()->getSortButton()->getChildren().front()));
  playFor(1.0);
  EXPECT_EQ(codes(), sortedCodes);

  // My turn: the deck card picked, a card tapped (raised, the one to throw) and dragged onto the face-up card.
  ASSERT_NO_FATAL_FAILURE(trigger("test:hand:myturn"));
  ASSERT_NO_FATAL_FAILURE(pickTheDeckCard(14, 34));
  playFor(1.0);
  expectHandOnScreen();
  ASSERT_TRUE(tap(inHand(Card(8))));
  playFor(0.3);
  ASSERT_EQ(table()->getSelectedCardIndex().size(), 1u);
  EXPECT_GT(inHand(Card(8))->getPositionY(), inHand(Card(1))->getPositionY());
  // The tap-to-play hint with the chosen card's picture comes once the table's animations are over
  // (by the clock of the wall); each tap on the chosen card asks for it again.
  ASSERT_TRUE(playUntil([&] {
    if (table()->getChildByTag(GamePlayLayer::kTapToPlayTag)) return true;
    tap(inHand(Card(8)));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return false;
  }));
  ASSERT_EQ(table()->getSelectedCardIndex().size(), 1u);
  screenshot("hand_plain_picked_and_chosen");
  engine::Node* faceUp = table()->getChildByTag(GamePlayLayer::kFaceupCardTag);
  ASSERT_NE(faceUp, nullptr);
  driver_.drag(onCard(8), centreOf(faceUp), 8);
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:cardthrow", &sent));
  EXPECT_NE(sent.find(">8<"), std::string::npos) << sent;
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 13 && !inHand(Card(8)); })) << hand();
  playFor(1.0);
  expectHandOnScreen();
  screenshot("hand_plain_thrown");
}

}  // namespace
}  // namespace rounds_e2e
