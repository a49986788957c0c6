// My 21-card hand with card grouping on and the shipped rules scripts, played
// only through the screens: in the two-lane layout (hand_twolane.json) the
// dealt lanes and holders, two cards of both lanes made into a new group, the
// sort button, and the phone turned while a card is held; in the one-line
// layout of 21 cards (hand_singletier.json) the dealt hand and its holders,
// the picked card and a card dragged to another group, every card inside the
// screen.

#include "TableRoadsFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"

namespace rounds_e2e {
namespace {

constexpr int kLastHolderTag = 3032;
constexpr int kMoveLeftTag = 7;
constexpr int kAddHereTag = 9;
constexpr int kZiveziInfoTag = 51;

class HandTwentyOneE2ETest : public TableRoadsFixture {
 protected:
  void joinWithMyHand() {
    ASSERT_NO_FATAL_FAILURE(joinTwentyOneTable());
    // Every push of the join applied (the other player's turn comes last), so
    // that none of them shows the table again while the hand is arranged.
    RummyGame* game = app()->getRummyGame();
    ASSERT_TRUE(playUntil([&] {
      return game->getGameState() == RummyGame::GAME_STATE_OTHER_TURN && game->getIncomingEventCount() == 0 &&
             tablePlayed() && table()->areCardHoldersPlacedSuccessfully() && !seatPoints().empty();
    }));
    playFor(1.5);
  }
  // The hand's card codes, sorted (what the hand holds, whatever the order).
  std::vector<int> held() const {
    std::vector<int> codes;
    for (int i = 0; i < table()->getRummyCardCount(); ++i) {
      codes.push_back(table()->getRummyCardAtIndex(i)->getCard().getbaseVal());
    }
    std::sort(codes.begin(), codes.end());
    return codes;
  }
  // Every hand card and every shown holder lies inside the screen.
  void expectHandOnScreen() {
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    auto inside = [&](engine::Node* node, const std::string& what) {
      const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2(0, 0));
      const engine::Vec2 high =
          node->convertToWorldSpace(engine::Vec2(node->getContentSize().width, node->getContentSize().height));
      EXPECT_GE(low.x, -1) << what;
      EXPECT_LE(high.x, screen.width + 1) << what;
      EXPECT_GE(low.y, -1) << what;
      EXPECT_LE(high.y, screen.height + 1) << what;
    };
    for (int i = 0; i < table()->getRummyCardCount(); ++i) {
      inside(table()->getRummyCardAtIndex(i), "card " + std::to_string(i) + " of " + hand());
    }
    for (int tag = kFirstHolderTag; tag <= kLastHolderTag; ++tag) {
      engine::Node* holder = table()->getChildByTag(tag);
      if (holder && holder->isVisible()) inside(holder, "holder " + std::to_string(tag));
    }
  }
  std::vector<std::string> words() const { return holderWords(kLastHolderTag); }
  // My hand as the table model holds it, "code:group" in its order.
  std::string modelHand() const {
    const RummyPlayerWithCards* me = app()->getRummyGame() ? app()->getRummyGame()->myPlayer() : nullptr;
    std::string text;
    if (!me) return text;
    for (const auto& card : me->gethandCards()) {
      text += (text.empty() ? "" : " ") + std::to_string(card->getbaseVal()) + ":" + std::to_string(card->getGroupKey());
    }
    return text;
  }
  // The shown holder with the zivezi information button, or null.
  engine::Node* ziveziHolder() const {
    for (int tag = kFirstHolderTag; tag <= kLastHolderTag; ++tag) {
      engine::Node* holder = table()->getChildByTag(tag);
      if (holder && holder->isVisible() && holder->getChildByTag(kZiveziInfoTag)) return holder;
    }
    return nullptr;
  }
  static std::vector<int> dealt() {
    std::vector<int> codes = {1, 2, 3, 14, 15, 16, 27, 28, 29, 40, 41, 42, 7, 8, 9, 20, 21, 22, 33, 33, 46};
    std::sort(codes.begin(), codes.end());
    return codes;
  }
};

TEST_F(HandTwentyOneE2ETest, TheTwoLaneHandGroupsSortsAndSurvivesTheTurnOfThePhoneWhileACardIsHeld) {
  begin("hand_twolane.json", true);
  ASSERT_NO_FATAL_FAILURE(joinWithMyHand());
  ASSERT_TRUE(app()->getTableController()->isItMultiLineCardsRummy());
  EXPECT_EQ(words(), (std::vector<std::string>{"1", "2", "3", "4", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(seatPoints(), "21");
  EXPECT_EQ(held(), dealt());
  expectHandOnScreen();
  screenshot("hand21_twolane_dealt");

  // The ace of clubs (upper lane) and the lone seven (lower lane) selected: "Group" above the upper lane.
  ASSERT_TRUE(tap(inHand(Card(1))));
  ASSERT_TRUE(tap(inHand(Card(46))));
  ASSERT_EQ(table()->getSelectedCardIndex().size(), 2u);
  engine::Node* groupButton = table()->getChildByTag(GamePlayLayer::kRearrangeButtonTag);
  ASSERT_TRUE(groupButton && groupButton->isVisible());
  EXPECT_FALSE(table()->getSortButton() && table()->getSortButton()->isVisible());
  EXPECT_GT(centreOf(groupButton).y, centreOf(inHand(Card(2))).y) << "the button lies over the upper lane";
  // The sevens' holder offers "Add Here" with nothing over it: its information button waits.
  engine::Node* sevens = ziveziHolder();
  ASSERT_NE(sevens, nullptr);
  ASSERT_TRUE(sevens->getChildByTag(kAddHereTag) && sevens->getChildByTag(kAddHereTag)->isVisible());
  EXPECT_FALSE(sevens->getChildByTag(kZiveziInfoTag)->isVisible());
  expectHandOnScreen();
  screenshot("hand21_twolane_two_selected");
  ASSERT_TRUE(tap(groupButton));
  playFor(1.5);
  EXPECT_EQ(inHand(Card(1))->getHolderKey(), inHand(Card(46))->getHolderKey()) << hand();
  EXPECT_EQ(inHand(Card(1))->getHolderKey(), table()->getNumberOfGroups() - 1) << hand();
  EXPECT_EQ(held(), dealt());
  ASSERT_TRUE(playUntil([&] { return !seatPoints().empty(); }));
  ASSERT_NE(ziveziHolder(), nullptr);
  EXPECT_TRUE(ziveziHolder()->getChildByTag(kZiveziInfoTag)->isVisible()) << "the information button came back";
  expectHandOnScreen();
  screenshot("hand21_twolane_new_group");

  // The sort button: the pure groups first, no card lost or doubled.
  ASSERT_TRUE(table()->getSortButton() && table()->getSortButton()->isVisible());
  ASSERT_TRUE(tap(table()->getSortButton()->getChildren().front()));
  playFor(1.5);
  EXPECT_EQ(held(), dealt()) << hand();
  ASSERT_TRUE(playUntil([&] { return table()->areCardHoldersPlacedSuccessfully() && words().size() >= 8u; }));
  expectHandOnScreen();
  screenshot("hand21_twolane_sorted");
  ASSERT_EQ(hand(), "14:0 15:0 16:0 27:1 28:1 29:1 40:2 41:2 42:2 7:3 8:3 9:3 20:4 21:4 22:4 1:5 2:5 3:5 33:6 33:6 46:7");

  // The clubs' move-left arrow in the lower lane (which runs right to left; the fourth group breaks
  // across the lanes, so the clubs' holder is the seventh): the clubs change places with the sevens
  // on their left on the screen, that is with the next group of the hand.
  engine::Node* clubs = table()->getChildByTag(kFirstHolderTag + 6);
  ASSERT_NE(clubs, nullptr);
  engine::Node* left = clubs->getChildByTag(kMoveLeftTag);
  ASSERT_TRUE(left && left->isVisible()) << driver_.printTree(clubs);
  const float clubsX = centreOf(inHand(Card(1))).x;
  ASSERT_TRUE(tap(left));
  playFor(1.5);
  EXPECT_EQ(hand(), "14:0 15:0 16:0 27:1 28:1 29:1 40:2 41:2 42:2 7:3 8:3 9:3 20:4 21:4 22:4 33:5 33:5 1:6 2:6 3:6 46:7");
  EXPECT_LT(centreOf(inHand(Card(1))).x, clubsX) << "the clubs moved to the left on the screen";
  expectHandOnScreen();
  // The sevens' number stays readable beside their information button.
  ASSERT_NE(ziveziHolder(), nullptr);
  engine::Node* number = ziveziHolder()->getChildByTag(5);
  engine::Node* info = ziveziHolder()->getChildByTag(kZiveziInfoTag);
  ASSERT_TRUE(number && info);
  EXPECT_FALSE(number->getBoundingBox().intersectsRect(info->getBoundingBox()))
      << "the information button covers the group's number";
  screenshot("hand21_twolane_group_moved");
  // The arrangement reaches the server when the countdown after the last change runs out.
  playFor(6.0);
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:cardsaftergrouping", &sent));
  EXPECT_EQ(occurrences(sent, "<card>"), 21) << sent;
  // The service's answer puts the arrangement into the table model, which a new showing of the table reads.
  const std::string sorted = hand();
  ASSERT_TRUE(playUntil([&] { return modelHand() == sorted; })) << modelHand() << " / " << sorted;

  // The phone turned while a card is held over the hand: the table is shown again in the new shape,
  // the finger lifts afterwards, and the hand is whole, in its groups and at rest.
  RummyCard* nine = inHand(Card(9));
  ASSERT_NE(nine, nullptr);
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  const engine::Vec2 start = nine->convertToWorldSpace(engine::Vec2(20, 40));
  engine::RefPtr<engine::Touch> finger(engine::Touch::create(0, start));
  dispatcher->dispatchTouch(engine::EventTouch::EventCode::BEGAN, finger.get());
  for (int step = 1; step <= 4; ++step) {
    finger->moveTo(start + engine::Vec2(-30.0f * step, 10.0f * step));
    dispatcher->dispatchTouch(engine::EventTouch::EventCode::MOVED, finger.get());
  }
  ASSERT_TRUE(inHand(Card(9))->isMoving());
  const engine::Size landscape = engine::Director::getInstance()->getFrameSize();
  auto turnTo = [&](float width, float height) {
    GamePlayLayer* before = table();
    app()->applicationScreenSizeChanged(static_cast<int>(width), static_cast<int>(height));
    ASSERT_TRUE(playUntil([&] {
      return table() && table() != before && table()->getRummyCardCount() == 21 &&
             table()->areCardHoldersPlacedSuccessfully() && !seatPoints().empty();
    }));
    playFor(1.5);
  };
  ASSERT_NO_FATAL_FAILURE(turnTo(landscape.height, landscape.width));
  finger->moveTo(start + engine::Vec2(-150, 60));
  dispatcher->dispatchTouch(engine::EventTouch::EventCode::MOVED, finger.get());
  dispatcher->dispatchTouch(engine::EventTouch::EventCode::ENDED, finger.get());
  playFor(1.0);
  EXPECT_EQ(held(), dealt()) << hand();
  EXPECT_EQ(hand(), sorted);
  for (int i = 0; i < table()->getRummyCardCount(); ++i) {
    EXPECT_FALSE(table()->getRummyCardAtIndex(i)->isMoving()) << i;
  }
  expectHandOnScreen();
  screenshot("hand21_twolane_turned_while_held");
  ASSERT_NO_FATAL_FAILURE(turnTo(landscape.width, landscape.height));
  EXPECT_EQ(hand(), sorted);
  expectHandOnScreen();
  screenshot("hand21_twolane_turned_back");
}

TEST_F(HandTwentyOneE2ETest, TheOneLineHandOf21CardsKeepsEveryCardAndHolderOnTheScreen) {
  begin("hand_singletier.json", true);
  ASSERT_NO_FATAL_FAILURE(joinWithMyHand());
  ASSERT_FALSE(app()->getTableController()->isItMultiLineCardsRummy());
  EXPECT_EQ(held(), dealt());
  float y = centreOf(table()->getRummyCardAtIndex(0)).y;
  for (int i = 1; i < table()->getRummyCardCount(); ++i) {
    EXPECT_EQ(centreOf(table()->getRummyCardAtIndex(i)).y, y) << "one line: card " << i;
  }
  EXPECT_EQ(words(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(seatPoints(), "21");
  expectHandOnScreen();
  screenshot("hand21_oneline_dealt");

  // My turn: the deck card into the hand (22 cards), then the lone seven dragged onto the sevens.
  ASSERT_NO_FATAL_FAILURE(trigger("test:hand:myturn"));
  ASSERT_NO_FATAL_FAILURE(pickTheDeckCard(22, 44));
  playFor(1.0);
  expectHandOnScreen();
  screenshot("hand21_oneline_picked");
  RummyCard* seven = inHand(Card(46));
  RummyCard* pair = inHand(Card(33));
  ASSERT_TRUE(seven && pair);
  driver_.drag(seven->convertToWorldSpace(engine::Vec2(20, 40)), pair->convertToWorldSpace(engine::Vec2(20, 40)), 8);
  ASSERT_TRUE(playUntil([&] {
    return !inHand(Card(46))->isMoving() && inHand(Card(46))->getHolderKey() == inHand(Card(33))->getHolderKey();
  })) << hand();
  playFor(1.0);
  EXPECT_EQ(table()->getRummyCardCount(), 22);
  expectHandOnScreen();
  screenshot("hand21_oneline_dragged");
}

}  // namespace
}  // namespace rounds_e2e
