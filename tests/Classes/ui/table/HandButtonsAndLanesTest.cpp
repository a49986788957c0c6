// The hand's widgets on the start-up's table screen: the sort button above
// the left end of a one-line hand and above the upper lane's right end in
// two lanes, with its hide, enable, disable and remove steps; on a 21-card
// two-lane table the glow that sweeps a holder after grouping and a
// selected lower-lane card standing at the upper lane's last holder.

#include <gtest/gtest.h>

#include <vector>

#include "Classes/ui/table/HandLayoutRules.h"
#include "Classes/ui/table/RummyCard.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "tests/Classes/ui/table/HandFixture.h"

namespace table_screen {
namespace {

class HandButtonsAndLanesTest : public HandFixture {
 protected:
  GamePlayLayer* dealOneLine() {
    auto info = snapshot();
    info->seats[0].hand_cards.clear();  // dealt below
    show(std::move(info));
    GamePlayLayer* table = layer();
    if (!table) return nullptr;
    const Zuver_Ediriz::RummyHandCardsInfoStruct hand = dealt(run(1, 13));
    table->distributeHandCards(&hand, false);
    advance(0.6);
    return table;
  }
  // A 21-card double-tier table dealt clubs 1-7, diamonds 1-7, spades 1-5
  // and two hearts 4, each run a group: the diamonds run into the lower lane.
  GamePlayLayer* dealTwoLanes() {
    app->setGroupingEnabledOnTable(true);
    app->setInteractive21TutorialFromLink(true);  // the double-tier layout
    loadRulesScript();
    auto info = snapshot();
    info->type = "TwentyOneCards";
    info->seats[0].hand_cards.clear();  // dealt below, in groups
    show(std::move(info));
    GamePlayLayer* table = layer();
    if (!table) return nullptr;
    engine::UserDefault::getInstance()->setBoolForKey("is_Watcher_User_FTUE", false);
    const Zuver_Ediriz::RummyHandCardsInfoStruct hand = twoLaneGroupedHand();
    table->distributeHandCards(&hand, false);
    advance(0.6);
    if (engine::Node* choice = findUnder(engine::Director::getInstance()->getRunningScene(), 6999)) {
      choice->removeFromParent();
    }
    return table;
  }
  static engine::MenuItem* sortItem(GamePlayLayer* table) {
    engine::Node* menu = table->getChildByTag(GamePlayLayer::kSortButtonTag);
    return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(1319)) : nullptr;
  }
  static engine::Rect worldBox(engine::Node* node) {
    const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2());
    const engine::Size size = node->getContentSize();
    const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
  }
  void tap(engine::Node* node) {
    finger.down(node->convertToWorldSpace(engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2)));
    finger.up();
    advance(0.1);
  }
};

TEST_F(HandButtonsAndLanesTest, TheSortButtonStandsAboveTheLeftEndOfTheHand) {
  GamePlayLayer* table = dealOneLine();
  ASSERT_NE(table, nullptr);
  engine::MenuItem* item = sortItem(table);
  ASSERT_NE(item, nullptr);
  const engine::Rect button = worldBox(item);
  const engine::Rect first = worldBox(table->getRummyCardAtIndex(0));
  const engine::Rect last = worldBox(table->getRummyCardAtIndex(12));
  EXPECT_LT(button.getMidX(), first.getMaxX()) << "over the hand's left end";
  EXPECT_GE(button.getMinY(), first.getMaxY()) << "above the cards";
  EXPECT_LT(button.getMaxX(), last.getMinX());
  // Nothing of the bottom-right seat's corner: the button stays in the left third.
  EXPECT_LT(button.getMaxX(), engine::Director::getInstance()->getVisibleSize().width / 3);
  screenshot("hand_sort_button");

  // The steps the table and the tutorial take with it.
  table->disableSortButton();
  EXPECT_FALSE(item->isEnabled());
  table->enableSortButton();
  EXPECT_TRUE(item->isEnabled());
  table->hideSortButton();
  EXPECT_FALSE(table->getChildByTag(GamePlayLayer::kSortButtonTag)->isVisible());
  table->showSortButton();
  EXPECT_TRUE(table->getChildByTag(GamePlayLayer::kSortButtonTag)->isVisible());
  table->removeSortBtn();
  EXPECT_EQ(table->getChildByTag(GamePlayLayer::kSortButtonTag), nullptr);
  table->disableSortButton();  // nothing left to disable
}

TEST_F(HandButtonsAndLanesTest, TwoLanesGlowAfterGroupingAndARaisedLowerCardStandsAtTheUpperLanesEnd) {
  GamePlayLayer* table = dealTwoLanes();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->getRummyCardCount(), 21);
  // The sort button above the right end of the upper lane.
  engine::MenuItem* item = sortItem(table);
  ASSERT_NE(item, nullptr);
  const engine::Rect button = worldBox(item);
  const engine::Rect upperEnd = worldBox(table->getRummyCardAtIndex(9));
  EXPECT_GT(button.getMidX(), upperEnd.getMinX());
  EXPECT_GE(button.getMinY(), upperEnd.getMinY());

  // A lower-lane card selected: raised, and standing at the z-order of the
  // upper lane's last holder (the diamonds' upper part, holder 1), above the
  // holders before it.
  RummyCard* lower = table->getRummyCardAtIndex(15);
  ASSERT_NE(lower, nullptr);
  const float y = lower->getPositionY();
  tap(lower);
  EXPECT_FLOAT_EQ(lower->getPositionY(), y + table_hand::kSelectedRaise);
  EXPECT_EQ(lower->getLocalZOrder(), table_hand::kHolderZOrder + 1);
  screenshot("hand_21_lower_card_selected");

  // With a second card chosen, "Group" makes a new group; its holder glows once from left to right.
  tap(table->getRummyCardAtIndex(16));
  auto* group = dynamic_cast<engine::ui::Button*>(table->getChildByTag(GamePlayLayer::kRearrangeButtonTag));
  ASSERT_NE(group, nullptr);
  ASSERT_TRUE(group->isVisible());
  tap(group);
  std::vector<size_t> sizes;
  for (int key = 0; key < 5; ++key) sizes.push_back(table->getVectorOfCardsByGroupKey(key).size());
  EXPECT_EQ(sizes, (std::vector<size_t>{7, 7, 3, 2, 2}));
  advance(0.45);  // the holder's bounce, then the sweep
  engine::Node* glow = findUnder(table, GamePlayLayer::kHolderGlowTag);
  ASSERT_NE(glow, nullptr);
  EXPECT_GE(glow->getParent()->getTag(), table_hand::kHolderTagBase);
  const float start = glow->getPositionX();
  screenshot("hand_21_group_glow_sweep");
  advance(0.15);
  ASSERT_NE(findUnder(table, GamePlayLayer::kHolderGlowTag), nullptr);
  EXPECT_GT(findUnder(table, GamePlayLayer::kHolderGlowTag)->getPositionX(), start);
  advance(0.3);
  EXPECT_EQ(findUnder(table, GamePlayLayer::kHolderGlowTag), nullptr) << "the sweep ends";
}

}  // namespace
}  // namespace table_screen
