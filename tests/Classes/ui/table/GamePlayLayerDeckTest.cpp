// The deck, face-up and wild cards on the table, the wild-card strip, the
// pick hint and the pick alerts, played on the engine's virtual clock.

#include <gtest/gtest.h>

#include "Classes/ui/table/WildCardRules.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/ui/table/TableCardsFixture.h"

namespace table_screen {
namespace {

using GamePlayLayerDeckTest = TableCardsFixture;

constexpr int code(int value, int suit) { return value + (suit - 1) * 13; }

CardSprite* cardAt(GamePlayLayer* layer, int tag) { return dynamic_cast<CardSprite*>(layer->getChildByTag(tag)); }

TEST_F(GamePlayLayerDeckTest, DeckCardOnlyWhileTheGameRunsFaceupCardUnlessReset) {
  HandLayer* layer = showWithHand(snapshot());
  ASSERT_NE(layer, nullptr);
  const struct { RummyTableState state; bool deck, faceup; } cases[] = {
      {MY_TURN, true, true},
      {OTHER_PLAYER_TURN, true, true},
      {SITTING_AND_WAITING, false, true},
      {DEALING_HAND_CARDS, false, true},
      {GAME_RESET, false, false},
  };
  for (const auto& c : cases) {
    controller()->settableState(c.state);
    {
      // The caller keeps its card: the layer holds a copy.
      auto card = std::make_unique<Card>(code(9, 2));
      layer->setDeckCard(card.get());
      layer->setFaceupCard(card.get());
    }
    CardSprite* deck = cardAt(layer, GamePlayLayer::kDeckCardTag);
    CardSprite* faceup = cardAt(layer, GamePlayLayer::kFaceupCardTag);
    EXPECT_EQ(deck != nullptr, c.deck) << c.state;
    EXPECT_EQ(faceup != nullptr, c.faceup) << c.state;
    if (deck) {
      EXPECT_EQ(deck->getPosition(), layer->deck());
      EXPECT_FLOAT_EQ(deck->getScale(), 0.8f);
      EXPECT_EQ(deck->getLocalZOrder(), 1381);
    }
    if (faceup) {
      EXPECT_EQ(faceup->getPosition(), layer->faceup());
      EXPECT_EQ(faceup->getLocalZOrder(), 1380);
      ASSERT_NE(layer->getfaceupCard(), nullptr);
      EXPECT_EQ(layer->getfaceupCard()->getbaseVal(), code(9, 2));
    }
  }
  // Each setter replaces what it shows; null only clears.
  controller()->settableState(MY_TURN);
  const Card first(1), second(2);
  layer->setFaceupCard(&first);
  layer->setFaceupCard(&second);
  int faceups = 0;
  for (engine::Node* child : layer->getChildren()) faceups += child->getTag() == GamePlayLayer::kFaceupCardTag;
  EXPECT_EQ(faceups, 1);
  layer->setFaceupCard(nullptr);
  EXPECT_EQ(layer->getfaceupCard(), nullptr);
}

TEST_F(GamePlayLayerDeckTest, ThirteenCardStripOpensFromTheWildCardAndClosesOnATableTap) {
  HandLayer* layer = showWithHand(snapshot());
  controller()->settableState(MY_TURN);
  const Card fiveOfHearts(code(5, 3));
  layer->setWildCard(&fiveOfHearts);
  layer->showClickHereToPickAnimationNote();
  CardSprite* wild = cardAt(layer, GamePlayLayer::kWildCardTag);
  ASSERT_NE(wild, nullptr);
  EXPECT_FLOAT_EQ(wild->getRotation(), -30);
  EXPECT_EQ(wild->getAnchorPoint(), engine::Vec2(0, 0));
  ASSERT_NE(layer->getWildCard(), nullptr);
  EXPECT_EQ(layer->getWildCard()->getbaseVal(), code(5, 3));
  EXPECT_TRUE(layer->isWildCard(5, code(5, 1)));
  EXPECT_FALSE(layer->isWildCard(6, code(6, 3)));
  screenshot("wild_card");

  // A tap on the wild card opens the strip.
  ASSERT_GE(wild->getChildrenCount(), 2);
  driver->tap(wild->getChildren()[0]);
  auto* strip = dynamic_cast<engine::ui::ScrollView*>(layer->getChildByTag(GamePlayLayer::kWildCardStripTag));
  ASSERT_NE(strip, nullptr);
  EXPECT_FALSE(wild->isVisible());
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(layer->getChildByTag(GamePlayLayer::kPickHintPictureTag))->getOpacity(), 150);
  // The closing button, the joker and the four fives, 0.4 of a picture apart.
  const auto pictures = strip->getInnerContainer()->getChildren();
  ASSERT_EQ(pictures.size(), 6u);
  const float button = pictures[0]->getContentSize().width;
  const float w = pictures[1]->getContentSize().width;
  for (size_t i = 1; i < pictures.size(); ++i) {
    EXPECT_FLOAT_EQ(pictures[i]->getPositionX(), button + 0.4f * w * static_cast<float>(i - 1)) << i;
  }
  EXPECT_FLOAT_EQ(strip->getContentSize().width, button + 2.0f * wild->getContentSize().width);
  screenshot("wild_card_strip");

  // A tap on the table elsewhere closes it and brings back the card and the hint.
  tapTable(engine::Vec2(900, 600));
  EXPECT_EQ(layer->getChildByTag(GamePlayLayer::kWildCardStripTag), nullptr);
  EXPECT_TRUE(wild->isVisible());
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(layer->getChildByTag(GamePlayLayer::kPickHintPictureTag))->getOpacity(), 255);
}

TEST_F(GamePlayLayerDeckTest, TwentyOneCardStripListsJokerUpperLowerAndTheCutValue) {
  auto info = snapshot();
  info->type = "TwentyOneCards";
  HandLayer* layer = showWithHand(std::move(info));
  ASSERT_EQ(controller()->getTableType(), table_cards::kTwentyOneCardsTable);
  controller()->settableState(MY_TURN);
  const Card seven(code(7, 4)), eight(code(8, 4)), six(code(6, 4));
  layer->setUpperWildCard(&eight);
  layer->setLowerWildCard(&six);
  layer->setWildCard(&seven);
  // The upper and lower wild cards count by their exact card, the cut card by value.
  EXPECT_TRUE(layer->isWildCard(8, code(8, 4)));
  EXPECT_FALSE(layer->isWildCard(8, code(8, 3)));
  EXPECT_TRUE(layer->isWildCard(7, code(7, 3)));
  EXPECT_TRUE(layer->isValueCard(8, code(8, 4), 4));
  EXPECT_FALSE(layer->isValueCard(7, code(7, 3), 3));
  layer->ShowWildCards();
  auto* strip = dynamic_cast<engine::ui::ScrollView*>(layer->getChildByTag(GamePlayLayer::kWildCardStripTag));
  ASSERT_NE(strip, nullptr);
  // The closing button and seven pictures, each closing the strip when tapped.
  const auto pictures = strip->getInnerContainer()->getChildren();
  ASSERT_EQ(pictures.size(), 8u);
  screenshot("wild_card_strip_21");
  ASSERT_EQ(pictures[3]->getChildrenCount(), 1);
  driver->tap(pictures[3]->getChildren()[0]);
  EXPECT_EQ(layer->getChildByTag(GamePlayLayer::kWildCardStripTag), nullptr);
}

TEST_F(GamePlayLayerDeckTest, JokerCutCardStripShowsTheJokerAlone) {
  HandLayer* layer = showWithHand(snapshot());
  controller()->settableState(MY_TURN);
  const Card joker(0);
  layer->setWildCard(&joker);
  layer->ShowWildCards();
  auto* strip = dynamic_cast<engine::ui::ScrollView*>(layer->getChildByTag(GamePlayLayer::kWildCardStripTag));
  ASSERT_NE(strip, nullptr);
  const auto pictures = strip->getInnerContainer()->getChildren();
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_FLOAT_EQ(strip->getContentSize().width,
                  pictures[0]->getContentSize().width + 0.4f * cardAt(layer, GamePlayLayer::kWildCardTag)->getContentSize().width);
  // The strip stays while the declaration box is up.
  layer->addChild(engine::Node::create(), 3214, GamePlayLayer::kDeclarationDialogTag);
  layer->removeWcardScrollView();
  EXPECT_NE(layer->getChildByTag(GamePlayLayer::kWildCardStripTag), nullptr);
}

TEST_F(GamePlayLayerDeckTest, PickHintSwingsAndHidesUpToTheFirstMissingTag) {
  HandLayer* layer = showWithHand(snapshot());
  controller()->settableState(MY_TURN);
  layer->showTemporaryCardOnCardDeckToPick();
  layer->showClickHereToPickAnimationNote();
  for (int tag = 1385; tag <= 1388; ++tag) EXPECT_NE(layer->getChildByTag(tag), nullptr) << tag;
  engine::Node* arrow = layer->getChildByTag(1385);
  const float start = arrow->getPositionX();
  advance(0.5);
  EXPECT_NEAR(arrow->getPositionX(), start - 10, 0.5);
  auto* temporary = cardAt(layer, GamePlayLayer::kTemporaryTag);
  ASSERT_NE(temporary, nullptr);
  EXPECT_EQ(temporary->card()->getvalue(), CARD_VALUE_BACK);
  screenshot("pick_hint");

  layer->removeChildByTag(1386, true);
  layer->hideClickHereToPickAnimationNote();
  EXPECT_EQ(layer->getChildByTag(1385), nullptr);
  EXPECT_NE(layer->getChildByTag(1387), nullptr);

  layer->removeTempObjectsFromTable();
  EXPECT_EQ(layer->getChildByTag(GamePlayLayer::kTemporaryTag), nullptr);
  EXPECT_EQ(controller()->getanimatingPlayerKey(), -1);
}

TEST_F(GamePlayLayerDeckTest, PickAlertsRefuseTheJokerAndConfirmAWildCardPick) {
  HandLayer* layer = showWithHand(snapshot());
  controller()->settableState(MY_TURN);
  layer->showCanNotPickJokerAlert();
  ASSERT_NE(dialog(GamePlayLayer::kTableAlertTag), nullptr);
  EXPECT_EQ(dialogText(GamePlayLayer::kTableAlertTag), "Sorry! You can't pick joker from the table.");
  ASSERT_TRUE(answer(GamePlayLayer::kTableAlertTag, PopUpDialog::kNegativeButtonTag));
  advance(0.1);

  const Card faceup(code(4, 1));
  layer->setFaceupCard(&faceup);
  // "No" leaves the card where it is.
  layer->showPickWildCardConfirmationAlert();
  ASSERT_TRUE(answer(GamePlayLayer::kTableAlertTag, PopUpDialog::kNegativeButtonTag));
  advance(1.2);
  EXPECT_NE(layer->getfaceupCard(), nullptr);
  EXPECT_TRUE(layer->landed.empty());
  // "Yes" in the pick state takes it into my hand.
  layer->showPickWildCardConfirmationAlert();
  EXPECT_EQ(dialogText(GamePlayLayer::kTableAlertTag),
            "This card can't be used as a wild card.\n\nDo you want to pick this card.");
  ASSERT_TRUE(answer(GamePlayLayer::kTableAlertTag, PopUpDialog::kPositiveButtonTag));
  EXPECT_TRUE(controller()->isThrowState());
  advance(1.2);
  EXPECT_EQ(layer->getfaceupCard(), nullptr);
  ASSERT_EQ(layer->landed.size(), 1u);
  EXPECT_EQ(layer->landed[0].getbaseVal(), code(4, 1));
}

// The table shown from a snapshot: the event queue's replay lays out the cards of this area.
TEST_F(GamePlayLayerDeckTest, ReplayedTableShowsItsFaceupAndWildCards) {
  show(snapshot());
  advance(5);
  GamePlayLayer* table = layer();
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->getfaceupCard(), nullptr);
  EXPECT_EQ(table->getfaceupCard()->getbaseVal(), 40);
  ASSERT_NE(table->getWildCard(), nullptr);
  EXPECT_EQ(table->getWildCard()->getbaseVal(), 27);
  screenshot("replayed_table_cards");
}

}  // namespace
}  // namespace table_screen
