// The card block of the declare screens: its empty look, its fanned cards,
// and what a redraw brings back.

#include <gtest/gtest.h>

#include "Classes/model/Card.h"
#include "Classes/ui/table/NewCardBlockSprite.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "tests/Classes/ui/table/TableWidgetsFixture.h"

namespace table_screen {
namespace {

// A screen that marks jokers in its blocks.
class MarkingScreen : public engine::Node, public CardBlockJokerMarker {
 public:
  // The name is a trace that the test can read back from the picture. It shows which cards the
  // block offered to its owner and which of them were accepted.
  bool addSmallJokerIfJokerCard(const Card* card, engine::Sprite* picture) override {
    if (card->getvalue() != CARD_VALUE_JOKER) return false;
    picture->setName("marked");
    return true;
  }
};

class NewCardBlockSpriteTest : public TableWidgetsFixture {
 protected:
  void SetUp() override {
    TableWidgetsFixture::SetUp();
    show(snapshot());
    // The width of a card back is the unit for all the layout checks below, so they hold whatever
    // the size of the artwork.
    back = engine::Sprite::createWithSpriteFrameName("Card_background.png")->getContentSize().width;
  }
  float back = 0;
  // club2 is in fact the ace, which is why its picture appears as Club_1.png. The cards are
  // members because blocks keep pointers to them: getCardAtIndex returns the very address that was
  // added.
  Card club2{CARD_VALUE_ACE, CARD_SUIT_CLUB};
  Card club3{static_cast<CardValue>(3), CARD_SUIT_CLUB};
  Card joker{CARD_VALUE_JOKER, CARD_SUIT_NONE};
};

// A block made with a picture name shows neither hint nor done mark until its first redraw,
// whereas one made with an empty name has the hint at once, as the next test checks.
TEST_F(NewCardBlockSpriteTest, ANamedBlockStartsBareAndAnEmptyRedrawBringsTheHintBack) {
  NewCardBlockSprite* block = NewCardBlockSprite::createCardBlock("card_block_noStroke.png", nullptr);
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(block->isBlockOpen());
  EXPECT_EQ(block->getChildByTag(NewCardBlockSprite::kHintTag), nullptr);
  EXPECT_EQ(block->getChildByTag(NewCardBlockSprite::kDoneTag), nullptr);
  EXPECT_EQ(block->getEmptySize(), engine::Size(140, 130));  // twice the picture's width
  block->redraw();
  // An empty block shrinks to 0.4 of its empty height on redraw, here 52 of 130.
  EXPECT_EQ(block->getContentSize().height, 0.4f * 130);
  auto* hint = dynamic_cast<engine::Label*>(block->getChildByTag(NewCardBlockSprite::kHintTag));
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->getString(), "Select cards of a valid run or set and tap here.");
  EXPECT_NE(block->getChildByTag(NewCardBlockSprite::kDoneTag), nullptr);
}

TEST_F(NewCardBlockSpriteTest, CardsFanOutHalfACardApart) {
  NewCardBlockSprite* block = NewCardBlockSprite::createCardBlock("", nullptr);
  ASSERT_NE(block, nullptr);
  ASSERT_NE(block->getChildByTag(NewCardBlockSprite::kHintTag), nullptr);
  block->addCardArray({&club2});
  EXPECT_FLOAT_EQ(block->getContentSize().width, 1.5f * back);
  EXPECT_FLOAT_EQ(block->getContentSize().height, block->getEmptySize().height);
  // The single child is the card picture, so adding cards also removed what the empty block
  // showed.
  ASSERT_EQ(block->getChildrenCount(), 1u);
  EXPECT_FLOAT_EQ(block->getChildren()[0]->getPositionX(), 0.25f * back);
  EXPECT_EQ(block->getChildByTag(NewCardBlockSprite::kHintTag), nullptr);

  block->addCardArray({&club3, &joker});
  // Each card after the first adds half a card width to a base of 1.5, so three cards take 2.5
  // widths. The second call appends to the first card and does not replace it.
  EXPECT_FLOAT_EQ(block->getContentSize().width, 0.5f * back * 2 + 1.5f * back);
  // Card i sits at 0.25 + 0.5 * i card widths, which puts the third one at 1.25.
  EXPECT_FLOAT_EQ(block->getChildren()[2]->getPositionX(), 0.25f * back + back);
  EXPECT_EQ(block->blockDescription(), " Club_1.png Club_3.png Card_joker.png");
  EXPECT_EQ(block->getCardAtIndex(-1), nullptr);
  EXPECT_EQ(block->getCardAtIndex(3), nullptr);
  EXPECT_EQ(block->getCardAtIndex(2), &joker);
  block->setPosition(300, 300);
  layer()->addChild(block, 5000);
  advance(0.1);
  screenshot("card_block");

  // Clearing empties the card list only. A redraw must follow before the block looks empty again
  // and its hint returns.
  block->clearAllCards();
  EXPECT_EQ(block->getCardsCount(), 0);
  EXPECT_EQ(block->getChildrenCount(), 3u);  // the pictures stay until the redraw
  block->redraw();
  EXPECT_NE(block->getChildByTag(NewCardBlockSprite::kHintTag), nullptr);
  EXPECT_EQ(block->blockDescription(), "");
}

TEST_F(NewCardBlockSpriteTest, OnlyAMarkingOwnerMarksJokers) {
  MarkingScreen owner;
  NewCardBlockSprite* marked = NewCardBlockSprite::createCardBlock("", &owner);
  NewCardBlockSprite* plain = NewCardBlockSprite::createCardBlock("", nullptr);
  marked->addCardArray({&club2, &joker});
  plain->addCardArray({&club2, &joker});
  // The ace stays unmarked because the owner is asked about it and declines. Without an owner, not
  // even the joker gets a mark.
  EXPECT_EQ(marked->getChildren()[0]->getName(), "");
  EXPECT_EQ(marked->getChildren()[1]->getName(), "marked");
  EXPECT_EQ(plain->getChildren()[1]->getName(), "");
}

}  // namespace
}  // namespace table_screen
