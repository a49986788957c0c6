// The 13-card declare screen as the player meets it: shown by the table
// scene over a table with grouping off, played with taps, swipes and the back
// key on the virtual clock, declared through the application.

#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/NewCardBlockSprite.h"
#include "Classes/ui/table/RearrangeCardsLayer.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "tests/Classes/ui/table/HandFixture.h"

namespace table_screen {
namespace {

class RearrangeCardsLayerTest : public HandFixture {
 protected:
  // A table with my 13 cards dealt, the deadline `left` seconds away, and the declare screen shown.
  RearrangeCardsLayer* openScreen(double left = 40) {
    hand_ = showHand(snapshot("waiting_player_to_throwcard"));
    if (!hand_) return nullptr;
    const Zuver_Ediriz::RummyHandCardsInfoStruct dealtHand =
        dealt({1, 2, 3, 17, 18, 19, 33, 34, 35, 40, 41, 42, 43});
    hand_->distributeHandCards(&dealtHand, false);
    controller()->setdeclareTimeoutTime(now() + left);
    scene()->showDeclareLayer();
    advance(0.6);  // the first block rises
    app->clear();
    return screen();
  }
  RearrangeCardsLayer* screen() const {
    return scene() ? dynamic_cast<RearrangeCardsLayer*>(scene()->getChildByTag(RearrangeCardsLayer::kTag)) : nullptr;
  }
  engine::Vec2 onLoose(RearrangeCardsLayer* s, size_t i) const {
    engine::Sprite* picture = s->getCardSprites().at(i);
    return picture->convertToWorldSpace(engine::Vec2(8, 40));
  }
  engine::Vec2 onBlock(NewCardBlockSprite* block) const {
    const engine::Size size = block->getContentSize();
    return block->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  }
  // Taps loose cards 0 .. count-1 and then the open block, and waits for the moves.
  void fillBlock(RearrangeCardsLayer* s, size_t count) {
    for (size_t i = 0; i < count; ++i) driver->tap(onLoose(s, i));
    driver->tap(onBlock(s->getAnOpenCardBlockSprite()));
    advance(1.0);
  }
  engine::Node* popup(int tag) const { return app->getSceneLayer() ? app->getSceneLayer()->getChildByTag(tag) : nullptr; }
  static engine::Node* findTag(engine::Node* root, int tag) {
    for (engine::Node* child : root->getChildren()) {
      if (child->getTag() == tag) return child;
      if (engine::Node* found = findTag(child, tag)) return found;
    }
    return nullptr;
  }
  std::string clock(RearrangeCardsLayer* s) const {
    engine::Label* label = s->getTimeoutLabel();
    return label ? label->getString() : "<none>";
  }

  HandProbe* hand_ = nullptr;
};

TEST_F(RearrangeCardsLayerTest, ArrangesTheHandBlockByBlockAndDeclaresIt) {
  RearrangeCardsLayer* s = openScreen();
  ASSERT_NE(s, nullptr);
  // Thirteen loose cards in the hand's order (hearts last after the deal's sort),
  // spread over the screen at full size, one open block above them.
  ASSERT_EQ(s->getCardSprites().size(), 13u);
  EXPECT_FLOAT_EQ(s->getCardSprites()[0]->getScale(), 1.0f);
  EXPECT_NE(s->getChildByTag(RearrangeCardsLayer::kWildCardTag), nullptr);
  EXPECT_EQ(s->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag), nullptr);
  ASSERT_NE(s->getAnOpenCardBlockSprite(), nullptr);
  EXPECT_EQ(clock(s), "0:00");  // until the first tick
  advance(0.5);
  EXPECT_EQ(clock(s), "0:39");
  screenshot("declare13_start");

  // A tap toggles a card by 30; tapping it again puts it back.
  const float y = s->getCardSprites()[4]->getPositionY();
  driver->tap(onLoose(s, 4));
  EXPECT_FLOAT_EQ(s->getCardSprites()[4]->getPositionY(), y + 30);
  driver->tap(onLoose(s, 4));
  EXPECT_FLOAT_EQ(s->getCardSprites()[4]->getPositionY(), y);
  EXPECT_TRUE(s->getSelectedCards().empty());

  // A swipe over the first three cards selects them at y 30.
  driver->drag(onLoose(s, 0), onLoose(s, 2) + engine::Vec2(10, 0), 12);
  ASSERT_EQ(s->getSelectedCards().size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(s->getCardSprites()[i]->getPositionY(), 30);
  screenshot("declare13_selected");

  driver->tap(onBlock(s->getAnOpenCardBlockSprite()));
  advance(1.0);
  ASSERT_EQ(s->getCardBlocks().size(), 2u);  // the filled block and the new open one
  EXPECT_EQ(s->getCardBlocks()[0]->getCardsCount(), 3);
  EXPECT_FALSE(s->getCardBlocks()[0]->isBlockOpen());
  EXPECT_FLOAT_EQ(s->getCardBlocks()[0]->getScale(), 0.75f);
  ASSERT_EQ(s->getCardSprites().size(), 10u);
  EXPECT_FLOAT_EQ(s->getCardSprites()[0]->getScale(), 0.9f);  // packed from the left
  screenshot("declare13_one_block");

  fillBlock(s, 3);
  fillBlock(s, 3);
  fillBlock(s, 4);
  EXPECT_TRUE(s->getCardArray().empty());
  ASSERT_NE(s->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag), nullptr);
  screenshot("declare13_ready");

  driver->tap(s->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag)->getChildren().front());
  advance(0.1);
  const std::vector<std::string> sent = app->lines("SendDeclareCards");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("(1,2,3),(17,18,19),(40,41,42),(43,33,34,35)"), std::string::npos) << sent[0];
  EXPECT_EQ(screen(), nullptr);  // back at the table
}

TEST_F(RearrangeCardsLayerTest, ReopenedBlockComesBackOpenWithResetThatReturnsItsCards) {
  RearrangeCardsLayer* s = openScreen();
  ASSERT_NE(s, nullptr);
  fillBlock(s, 3);
  NewCardBlockSprite* first = s->getCardBlocks()[0];
  driver->tap(onBlock(first));
  advance(0.6);
  EXPECT_TRUE(first->isBlockOpen());
  EXPECT_FLOAT_EQ(first->getScale(), 1.0f);
  EXPECT_EQ(s->getCardBlocks().size(), 1u);  // the empty open block was removed
  ASSERT_NE(s->getChildByTag(RearrangeCardsLayer::kResetButtonTag), nullptr);
  screenshot("declare13_reopened");

  driver->tap(s->getChildByTag(RearrangeCardsLayer::kResetButtonTag)->getChildren().front());
  advance(0.1);
  EXPECT_EQ(s->getCardArray().size(), 13u);  // the three come back at the end
  EXPECT_EQ(first->getCardsCount(), 0);
  EXPECT_EQ(s->getChildByTag(RearrangeCardsLayer::kResetButtonTag), nullptr);
}

TEST_F(RearrangeCardsLayerTest, GivingUpDeclaresTheBlocksAndThenTheLooseCards) {
  RearrangeCardsLayer* s = openScreen();
  ASSERT_NE(s, nullptr);
  fillBlock(s, 3);
  fillBlock(s, 3);
  driver->pressBack();
  advance(0.1);
  engine::Node* question = popup(RearrangeCardsLayer::kGiveUpTag);
  ASSERT_NE(question, nullptr);
  screenshot("declare13_give_up");
  // "No" leaves the screen as it is.
  ASSERT_TRUE(driver->tap(findTag(question, PopUpDialog::kNegativeButtonTag)));
  advance(0.1);
  EXPECT_TRUE(app->lines("SendDeclareCards").empty());
  ASSERT_NE(screen(), nullptr);

  driver->pressBack();
  advance(0.1);
  ASSERT_NE(popup(RearrangeCardsLayer::kGiveUpTag), nullptr);
  ASSERT_TRUE(driver->tap(findTag(popup(RearrangeCardsLayer::kGiveUpTag), PopUpDialog::kPositiveButtonTag)));
  advance(0.1);
  const std::vector<std::string> sent = app->lines("SendDeclareCards");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("(1,2,3),(17,18,19),(40,41,42,43,33,34,35)"), std::string::npos) << sent[0];
  EXPECT_EQ(screen(), nullptr);
}

TEST_F(RearrangeCardsLayerTest, CountdownPulsesAtFifteenAndAlarmsBelowTen) {
  RearrangeCardsLayer* s = openScreen(16.5);
  ASSERT_NE(s, nullptr);
  engine::Label* label = s->getTimeoutLabel();
  ASSERT_NE(label, nullptr);
  advance(1.0);
  EXPECT_EQ(clock(s), "0:15");
  EXPECT_GT(label->getNumberOfRunningActions(), 0u);  // the pulse
  advance(6.0);
  EXPECT_EQ(clock(s), "0:09");
  EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 0, 0, 255));
  advance(1.0);
  EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 255, 255, 255));
  advance(12.0);
  EXPECT_EQ(clock(s), "0:00");  // past the deadline nothing is declared by the client
  EXPECT_TRUE(app->lines("SendDeclareCards").empty());
  screenshot("declare13_time_over");
}

TEST_F(RearrangeCardsLayerTest, LeavingRemovesAnOpenGiveUpQuestion) {
  RearrangeCardsLayer* s = openScreen();
  ASSERT_NE(s, nullptr);
  s->backButtonPressed();
  ASSERT_NE(popup(RearrangeCardsLayer::kGiveUpTag), nullptr);
  scene()->hideDeclareLayer();
  advance(0.1);
  EXPECT_EQ(popup(RearrangeCardsLayer::kGiveUpTag), nullptr);
}

}  // namespace
}  // namespace table_screen
