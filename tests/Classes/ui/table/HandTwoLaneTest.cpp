// A 21-card hand in two lanes as the player meets it, rated by the shipped
// rules script: numbered holders, the join piece under a group that runs
// into the lower lane, the zivezi's dual holder and information bubble, the
// move buttons by lane, the group swap on the virtual clock, a carried card
// reshaping the holders, the glow of a group that took a card, and the
// grouping switch.

#include <gtest/gtest.h>

#include <vector>

#include "Classes/ui/table/HandLayoutRules.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Menu.h"
#include "tests/Classes/ui/table/HandFixture.h"

namespace table_screen {
namespace {

constexpr int kJoinPieceTag = 1382;
constexpr int kInfoButtonTag = 51;
constexpr int kBubbleTag = 11001;

class HandTwoLaneTest : public HandFixture {
 protected:
  // A 21-card double-tier table dealt clubs 1-7, diamonds 1-7, spades 1-5 and
  // a zivezi of two hearts 4, each run a group.
  HandProbe* dealTwoLanes() {
    HandProbe* layer = showTwoLanes(twoLaneGroupedHand(), "Two identical cards make a zivezi.");
    if (!layer) return nullptr;
    // The card-layout choice the table offered on entering is closed for the pictures.
    if (engine::Node* choice = findUnder(engine::Director::getInstance()->getRunningScene(), 6999)) {
      choice->removeFromParent();
    }
    app->clear();
    return layer;
  }
  static engine::Node* holder(GamePlayLayer* layer, int index) {
    return layer->getChildByTag(table_hand::kHolderTagBase + index);
  }
  static std::string number(GamePlayLayer* layer, int index) {
    engine::Node* strip = holder(layer, index);
    auto* label = strip ? dynamic_cast<engine::Label*>(strip->getChildByTag(5)) : nullptr;
    return label ? label->getString() : "<none>";
  }
  static std::string buttons(GamePlayLayer* layer, int index) {
    engine::Node* strip = holder(layer, index);
    if (!strip) return "<none>";
    const bool left = strip->getChildByTag(7) && strip->getChildByTag(7)->isVisible();
    const bool right = strip->getChildByTag(8) && strip->getChildByTag(8)->isVisible();
    return left ? (right ? "both" : "left") : (right ? "right" : "none");
  }
  static int firstCode(GamePlayLayer* layer, int key) {
    const std::vector<RummyCard*> cards = layer->getVectorOfCardsByGroupKey(key);
    return cards.empty() ? -1 : cards.front()->getCard().getbaseVal();
  }
  engine::Vec2 onButton(GamePlayLayer* layer, int index, int tag) {
    engine::Node* button = holder(layer, index)->getChildByTag(tag);
    const engine::Size size = button->getContentSize();
    return button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  }
};

TEST_F(HandTwoLaneTest, HoldersAreNumberedJoinedAcrossTheLanesAndTheZiveziShowsItsInformation) {
  HandProbe* layer = dealTwoLanes();
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->spans().size(), 5u);  // the diamonds run into the lower lane: five holders for four groups
  struct Row {
    float y;
    const char* number;
    bool join;
    const char* buttons;
  };
  const Row rows[] = {{150, "1", false, "right"}, {150, "2", false, "left"}, {0, "2", true, "left"},
                      {0, "3", false, "both"},    {0, "4", false, "right"}};
  for (int e = 0; e < 5; ++e) {
    engine::Node* strip = holder(layer, e);
    ASSERT_NE(strip, nullptr) << e;
    EXPECT_TRUE(strip->isVisible()) << e;
    EXPECT_FLOAT_EQ(strip->getPositionY(), rows[e].y) << e;
    EXPECT_EQ(number(layer, e), rows[e].number) << e;
    EXPECT_EQ(strip->getChildByTag(kJoinPieceTag) != nullptr, rows[e].join) << e;
    EXPECT_EQ(buttons(layer, e), rows[e].buttons) << e;
  }
  // Pure runs are green, the zivezi has the dual holder and the information button.
  EXPECT_EQ(holder(layer, 0)->getName(), "rummy_green_join.png");
  EXPECT_EQ(holder(layer, 4)->getName(), "rummy_purple_join.png");
  ASSERT_NE(holder(layer, 4)->getChildByTag(kInfoButtonTag), nullptr);
  EXPECT_EQ(holder(layer, 3)->getChildByTag(kInfoButtonTag), nullptr);
  // Three pure runs and a zivezi: the points are the zivezi's, shown with the notice half a second later.
  const std::string points = layer->getDeclarationPointsOfPlayer();
  EXPECT_GT(std::stoi(points), 0);
  EXPECT_LT(std::stoi(points), 120);
  screenshot("hand_21_two_lanes_numbered");
  layer->showHolders(true, {}, -1, -1);
  advance(0.4);
  EXPECT_TRUE(app->lines("top: ").empty());
  advance(0.2);
  ASSERT_EQ(app->lines("top: ").size(), 1u);
  EXPECT_EQ(app->lines("top: ")[0], "top: You Will Still Loose " + points + " points");

  // The information button opens the bubble, which closes by itself after 7 s.
  driver->tap(onButton(layer, 4, kInfoButtonTag));
  ASSERT_NE(layer->getChildByTag(kBubbleTag), nullptr);
  screenshot("hand_21_zivezi_information");
  advance(7.1);
  EXPECT_EQ(layer->getChildByTag(kBubbleTag), nullptr);
  // A tap outside the bubble closes it at once.
  driver->tap(onButton(layer, 4, kInfoButtonTag));
  ASSERT_NE(layer->getChildByTag(kBubbleTag), nullptr);
  driver->tap(world(layer, engine::Vec2(600, 250)));
  EXPECT_EQ(layer->getChildByTag(kBubbleTag), nullptr);
  advance(7.1);

  // A pass that does not rate (as while dragging) keeps the pictures but drops the information button.
  layer->showHolders(false, {}, -1, -1);
  EXPECT_EQ(holder(layer, 4)->getName(), "rummy_purple_join.png");
  EXPECT_EQ(holder(layer, 4)->getChildByTag(kInfoButtonTag), nullptr);
}

TEST_F(HandTwoLaneTest, MoveButtonsSlideTheGroupsThenSwapThemByTheirPlaceOnTheScreen) {
  HandProbe* layer = dealTwoLanes();
  ASSERT_NE(layer, nullptr);
  const float clubsX = holder(layer, 0)->getPositionX();
  // The first holder's right button: clubs and diamonds slide, then swap.
  driver->tap(onButton(layer, 0, 8));
  advance(0.1);
  EXPECT_EQ(firstCode(layer, 0), 1);  // not swapped yet
  EXPECT_GT(holder(layer, 0)->getPositionX(), clubsX);
  screenshot("hand_21_group_swap_sliding");
  advance(0.25);
  EXPECT_EQ(firstCode(layer, 0), 14);
  EXPECT_EQ(firstCode(layer, 1), 1);
  EXPECT_EQ(traced("grouping countdown"), 1);
  // In the lower lane, which runs right to left, the left button moves a group towards the end:
  // holder 3 (the spades, after the broken group) swaps with the zivezi.
  driver->tap(onButton(layer, 3, 7));
  advance(0.35);
  EXPECT_EQ(firstCode(layer, 2), 30);
  EXPECT_EQ(firstCode(layer, 3), 40);
  EXPECT_EQ(holder(layer, 3)->getName(), "rummy_purple_join.png");
  screenshot("hand_21_group_swapped");
}

TEST_F(HandTwoLaneTest, ACarriedCardReshapesTheLanesAndTheGroupThatTookACardGlows) {
  HandProbe* layer = dealTwoLanes();
  ASSERT_NE(layer, nullptr);
  const float spadesWidth = holder(layer, 3)->getContentSize().width;
  // A club carried by the finger over the spades in the lower lane: while it
  // is held the spades' holder widens and the clubs' narrows.
  const float clubsWidth = holder(layer, 0)->getContentSize().width;
  finger.down(onCard(layer, 6));
  finger.moveTo(world(layer, engine::Vec2(holder(layer, 3)->getPositionX() + spadesWidth / 2, 50)), 8);
  EXPECT_LT(holder(layer, 0)->getContentSize().width, clubsWidth);
  EXPECT_GT(holder(layer, 3)->getContentSize().width, spadesWidth);
  screenshot("hand_21_card_carried");
  // Dropped, it has left the clubs for the spades in the lower lane, the
  // group the lit holders pointed at past the diamonds broken across the lanes.
  finger.up();
  advance(0.1);
  EXPECT_EQ(layer->getRummyCardCount(), 21);
  std::vector<size_t> sizes;
  for (int key = 0; key < 4; ++key) sizes.push_back(layer->getVectorOfCardsByGroupKey(key).size());
  EXPECT_EQ(sizes, (std::vector<size_t>{6, 7, 6, 2}));
  EXPECT_EQ(number(layer, 3), "3");
  screenshot("hand_21_card_dropped_past_the_broken_group");

  // The diamonds took a card: both their holders glow until the glow countdown ends.
  layer->highlightCardHolderforSingleLineRummy(1);
  EXPECT_EQ(holder(layer, 1)->getName(), "TwentyOneEnhancements/green_grouping_new.png");
  EXPECT_EQ(holder(layer, 2)->getName(), "TwentyOneEnhancements/green_grouping_new.png");
  EXPECT_EQ(holder(layer, 1)->getChildByTag(7)->getName(), "TwentyOneEnhancements/move_group_left_green.png");
  EXPECT_EQ(holder(layer, 0)->getName(), "rummy_green_join.png");
  screenshot("hand_21_group_glow");
  advance(3.5);
  EXPECT_EQ(holder(layer, 1)->getName(), "TwentyOneEnhancements/green_grouping_new.png");
  advance(1.0);  // the countdown's last tick
  EXPECT_EQ(holder(layer, 1)->getName(), "rummy_green_join.png");
  EXPECT_EQ(holder(layer, 2)->getName(), "rummy_green_join.png");
  EXPECT_EQ(holder(layer, 1)->getChildByTag(7)->getName(), "movegroup_left.png");

  // The closed deck's card carried over the diamonds' upper part lights both their holders.
  RummyCard* offered = layer->offerDeckCard();
  ASSERT_NE(offered, nullptr);
  offered->setPosition(holder(layer, 1)->getPositionX() + 5, 150);
  layer->createAndShowfourteenCardHolderWithPos(offered);
  EXPECT_EQ(holder(layer, 1)->getName().rfind("TwentyOneEnhancements/", 0), 0u) << holder(layer, 1)->getName();
  EXPECT_EQ(holder(layer, 2)->getName(), holder(layer, 1)->getName());
  // The spades with the dropped club: the plain set of an invalid group.
  EXPECT_EQ(holder(layer, 3)->getName(), "red_grouping.png");
  screenshot("hand_21_new_card_over_a_group");
}

TEST_F(HandTwoLaneTest, TheGroupingSwitchTurnsGroupingOffAndOn) {
  app->setGroupingEnabledOnTable(true);
  loadRulesScript();
  HandProbe* layer = showHand(snapshot());
  ASSERT_NE(layer, nullptr);
  layer->showGroupingStatusButton();
  auto* menu = dynamic_cast<engine::Menu*>(layer->getChildByTag(GamePlayLayer::kGroupingButtonTag));
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->isEnabled());  // for half a second
  advance(0.6);
  EXPECT_TRUE(menu->isEnabled());
  screenshot("grouping_switch_on");
  app->clear();
  driver->tap(menu->getChildren().front());
  EXPECT_EQ(app->lines("resync: ").size(), 1u);
  EXPECT_EQ(app->lines("resync: ")[0], "resync: Grouping Disabled");
  app->clear();
  layer->updateGroupingStatus(true);
  EXPECT_EQ(app->lines("resync: ")[0], "resync: Grouping Enabled");
  EXPECT_EQ(traced("grouping countdown"), 1);
  layer->hideGroupingStatusButton();
  EXPECT_EQ(layer->getChildByTag(GamePlayLayer::kGroupingButtonTag), nullptr);
}

}  // namespace
}  // namespace table_screen
