// The 21-card declare screen as the player meets it: two lines of loose
// cards, the fixed target box, the list of blocks, editing a block through
// its copy, the grouping offered after a pause, and declaring.

#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/NewCardBlockSprite.h"
#include "Classes/ui/table/RearrangeCardsLayerMultiLineCards.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/ui/table/HandFixture.h"

namespace table_screen {
namespace {

using Screen = RearrangeCardsLayerMultiLineCards;

class RearrangeCardsLayerMultiLineCardsTest : public HandFixture {
 protected:
  // A 21-card table with my 21 cards dealt (grouping on, so the offers go out) and its declare screen.
  Screen* openScreen() {
    auto info = snapshot("waiting_player_to_throwcard");
    info->type = "TwentyOneCards";
    hand_ = showHand(std::move(info));
    if (!hand_) return nullptr;
    const Zuver_Ediriz::RummyHandCardsInfoStruct dealtHand = dealt(run(1, 21));
    // The deal's card-layout question belongs to the table: a player who has answered it.
    engine::UserDefault::getInstance()->setBoolForKey("is_Watcher_User_FTUE", false);
    hand_->distributeHandCards(&dealtHand, false);
    controller()->setdeclareTimeoutTime(now() + 60);
    auto* screen = [this] {
      std::vector<Card> hand = hand_->getCardsArray();
      std::vector<Card*> cards;
      for (Card& card : hand) cards.push_back(&card);
      const Card upper(30), lower(31);
      return Screen::createLayer(controller(), cards, controller()->getWildCard(), &upper, &lower);
    }();
    if (!screen) return nullptr;
    scene()->addChild(screen, Screen::kTag, Screen::kTag);
    app->setGroupingEnabledOnTable(true);
    advance(0.3);
    app->clear();
    return screen;
  }
  engine::Vec2 onPicture(Screen* s, size_t i) const {
    return s->getCardSprites().at(i)->convertToWorldSpace(engine::Vec2(8, 40));
  }
  engine::Vec2 onNode(engine::Node* node) const {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  }
  // Taps pictures first .. first+count-1 of the lower line and the fixed box, and waits for the move.
  void fill(Screen* s, size_t count) {
    closeTablePopups();
    for (size_t i = 0; i < count; ++i) driver->tap(onPicture(s, i));
    driver->tap(onNode(s->getChildByTag(Screen::kFixedBoxTag)) + engine::Vec2(-150, 0));
    advance(0.5);
  }
  // Pop-ups the table under the screen raises after a deal (the card-layout
  // question and its kin) are the table's; the screen's own refusal is not one of them.
  void closeTablePopups() {
    engine::Node* layer = app->getSceneLayer();
    if (!layer) return;
    EXPECT_EQ(layer->getChildByTag(Screen::kNoMoreBlocksTag), nullptr);
    std::vector<engine::Node*> popups;
    for (engine::Node* child : layer->getChildren()) {
      if (dynamic_cast<PopUpDialog*>(child)) popups.push_back(child);
    }
    for (engine::Node* popup : popups) popup->removeFromParentAndCleanup(true);
  }
  int filledBlocks(Screen* s) const {
    int n = 0;
    for (NewCardBlockSprite* block : s->getCardBlocks()) n += block->getCardsCount() > 0 ? 1 : 0;
    return n;
  }

  HandProbe* hand_ = nullptr;
};

TEST_F(RearrangeCardsLayerMultiLineCardsTest, TwoLinesTheBoxTheListAndTheDeclaration) {
  Screen* s = openScreen();
  ASSERT_NE(s, nullptr);
  // 13 pictures below, 8 above; the upper line shows the last loose cards in reverse order.
  ASSERT_EQ(s->getCardSprites().size(), 21u);
  EXPECT_NE(s->getChildByTag(Screen::kLowerLineTagBase + 12), nullptr);
  EXPECT_NE(s->getChildByTag(Screen::kUpperLineTagBase + 7), nullptr);
  const std::vector<Card*>& loose = s->getCardArray();
  EXPECT_EQ(s->getCardSprites()[13]->getUserData(), loose[20]);
  EXPECT_FLOAT_EQ(s->getCardSprites()[13]->getPositionY(), 100);
  ASSERT_NE(s->getBlocksScrollView(), nullptr);
  ASSERT_NE(s->getChildByTag(Screen::kFixedBoxTag), nullptr);
  ASSERT_EQ(s->getCardBlocks().size(), 1u);  // the waiting block, hidden
  EXPECT_FALSE(s->getCardBlocks()[0]->isVisible());
  screenshot("declare21_start");

  // A tap on an upper-line picture selects exactly the card it shows.
  closeTablePopups();
  driver->tap(onPicture(s, 14));
  ASSERT_EQ(s->getSelectedCards().size(), 1u);
  EXPECT_EQ(s->getSelectedCards()[0], loose[19]);
  driver->tap(onPicture(s, 14));
  EXPECT_TRUE(s->getSelectedCards().empty());

  fill(s, 3);
  EXPECT_EQ(filledBlocks(s), 1);
  EXPECT_EQ(s->getCardBlocks()[0]->getCardsCount(), 3);
  ASSERT_EQ(s->getCardBlocks().size(), 2u);  // the filled block and a new waiting one
  EXPECT_TRUE(s->getCardBlocks()[0]->isVisible());
  EXPECT_EQ(s->getCardArray().size(), 18u);
  fill(s, 3);
  EXPECT_EQ(s->getCardArray().size(), 15u);
  screenshot("declare21_two_blocks");

  // Tapping a block in the list opens its copy below the list with the reset button.
  closeTablePopups();
  driver->tap(onNode(s->getCardBlocks()[0]));
  advance(0.1);
  ASSERT_NE(s->getChildByTag(Screen::kBlockCopyTag), nullptr);
  EXPECT_FALSE(s->getCardBlocks()[0]->isVisible());
  EXPECT_FALSE(s->getChildByTag(Screen::kFixedBoxTag)->isVisible());
  ASSERT_NE(s->getChildByTag(Screen::kResetButtonTag), nullptr);
  screenshot("declare21_editing");
  // Reset puts its three cards back at the end of the loose cards and drops the block.
  driver->tap(s->getChildByTag(Screen::kResetButtonTag)->getChildren().front());
  advance(0.1);
  EXPECT_EQ(s->getChildByTag(Screen::kBlockCopyTag), nullptr);
  EXPECT_EQ(filledBlocks(s), 1);
  EXPECT_EQ(s->getCardArray().size(), 18u);
  // The grouping goes to the server 2 s after the reset: the loose cards first, then the block.
  advance(1.8);
  EXPECT_TRUE(app->lines("offer:").empty());
  advance(0.3);
  ASSERT_EQ(app->lines("offer:").size(), 1u);
  const std::string offer = app->lines("offer:")[0];
  EXPECT_EQ(std::count(offer.begin(), offer.end(), '('), 2) << offer;
  app->clear();
  fill(s, 3);
  advance(3.5);
  app->clear();
  // Two block taps 1 s apart offer once, 3 s after the second; the first block comes back unchanged.
  closeTablePopups();
  driver->tap(onNode(s->getCardBlocks()[0]));
  advance(1.0);
  driver->tap(onNode(s->getCardBlocks()[1]));
  EXPECT_TRUE(s->getCardBlocks()[0]->isVisible());
  EXPECT_EQ(s->getCardBlocks()[0]->getCardsCount(), 3);
  EXPECT_FALSE(s->getCardBlocks()[1]->isVisible());
  advance(2.9);
  EXPECT_TRUE(app->lines("offer:").empty());
  advance(0.2);
  EXPECT_EQ(app->lines("offer:").size(), 1u);

  // A selection tapped onto the copy joins the edited block, which comes back closed.
  driver->tap(onPicture(s, 0));
  driver->tap(onNode(s->getChildByTag(Screen::kBlockCopyTag)));
  advance(1.0);
  EXPECT_EQ(s->getChildByTag(Screen::kBlockCopyTag), nullptr);
  EXPECT_TRUE(s->getCardBlocks()[1]->isVisible());
  EXPECT_EQ(s->getCardBlocks()[1]->getCardsCount(), 4);
  EXPECT_TRUE(s->getChildByTag(Screen::kFixedBoxTag)->isVisible());

  // Place everything and declare: one list per block, in list order.
  for (int round = 0; round < 10 && !s->getCardArray().empty(); ++round) {
    fill(s, std::min<size_t>(3, s->getCardArray().size()));
  }
  ASSERT_NE(s->getChildByTag(Screen::kDeclareButtonTag), nullptr);
  const int blocks = filledBlocks(s);
  screenshot("declare21_ready");
  driver->tap(s->getChildByTag(Screen::kDeclareButtonTag)->getChildren().front());
  advance(0.1);
  const std::vector<std::string> sent = app->lines("SendDeclareCards");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::count(sent[0].begin(), sent[0].end(), '('), blocks) << sent[0];
  EXPECT_EQ(std::count(sent[0].begin(), sent[0].end(), ','), 21 - 1) << sent[0];  // every card once
  EXPECT_EQ(scene()->getChildByTag(Screen::kTag), nullptr);
}

TEST_F(RearrangeCardsLayerMultiLineCardsTest, TheListGrowsAndShowsItsArrows) {
  Screen* s = openScreen();
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->getChildByTag(Screen::kArrowsTag)->isVisible());
  for (int i = 0; i < 21; ++i) fill(s, 1);
  EXPECT_EQ(filledBlocks(s), 21);
  EXPECT_TRUE(s->getCardArray().empty());
  engine::ui::ScrollView* list = s->getBlocksScrollView();
  EXPECT_GT(list->getInnerContainerSize().height, list->getContentSize().height);
  EXPECT_TRUE(s->getChildByTag(Screen::kArrowsTag)->isVisible());
  screenshot("declare21_list_full");
}

}  // namespace
}  // namespace table_screen
