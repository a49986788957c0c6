// Declaring on the table: the declare deck, its refusals and confirmation
// dialogs, the declaration itself, the groups it carries and the table
// cleared for the declaration box, played on the engine's virtual clock.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/Classes/ui/table/TableCardsFixture.h"

namespace table_screen {
namespace {

using GamePlayLayerDeclarationTest = TableCardsFixture;

constexpr const char* kReady = "Are you ready to declare after throwing the selected card?";
constexpr const char* kDeclareCards = "Do you want to declare cards ?";

// Codes run from 1 to 14 in order, so the card at hand index i has code i + 1: index 4 is code 5.
// Tests that need a hand of thirteen drop the last code.
std::vector<int> fourteenCards() {
  std::vector<int> codes;
  for (int c = 1; c <= 14; ++c) codes.push_back(c);
  return codes;
}

TEST_F(GamePlayLayerDeclarationTest, DeclareDeckStandsOnlyWhileTheGameRuns) {
  HandLayer* layer = showWithHand(snapshot());
  const struct { RummyTableState state; bool shown; } cases[] = {
      {DECK_CARD_RECEIVED, true}, {OTHER_PLAYER_TURN, true}, {SITTING_AND_WAITING, false}, {GAME_RESET, false},
  };
  // The same layer goes through all four states, so the two hidden cases also prove that a deck
  // left by the states before them is gone, not merely that none was made.
  for (const auto& c : cases) {
    controller()->settableState(c.state);
    layer->showDeclareCardDeck();
    engine::Node* deck = layer->getChildByTag(GamePlayLayer::kDeclareDeckTag);
    EXPECT_EQ(deck != nullptr, c.shown) << c.state;
    if (!deck) continue;
    EXPECT_EQ(deck->getPosition(), layer->declareDeck());
    EXPECT_FLOAT_EQ(deck->getScale(), 0.8f);
    EXPECT_EQ(deck->getLocalZOrder(), GamePlayLayer::kDeclareDeckTag);
  }
  // The last state left no deck, so this hides one that is already absent; the call has to cope
  // with that.
  layer->hideDeclareCardDeck();
  EXPECT_EQ(layer->getChildByTag(GamePlayLayer::kDeclareDeckTag), nullptr);
}

TEST_F(GamePlayLayerDeclarationTest, TapWithoutAHandRefusesAndTheOpenBoxIgnoresIt) {
  HandLayer* layer = showWithHand(snapshot());
  controller()->setDeckCardReceived();
  // No cards were dealt, and the index -1 names no card, so the tap ends in the refusal.
  layer->showDeclareAlert(0.0f, -1, "-1");
  EXPECT_EQ(dialogText(GamePlayLayer::kApplicationDialogTag), "Can't declare. No game is running.");
  // The refusal has to be answered and gone before the second half, or the final check would find
  // this old dialog instead of proving that no new one came.
  ASSERT_TRUE(answer(GamePlayLayer::kApplicationDialogTag, PopUpDialog::kNegativeButtonTag));
  advance(0.1);
  // A bare node under the declaration box's tag is enough to count as the open box. The call after
  // it is the same one that was refused above, so only this node can explain the silence.
  layer->addChild(engine::Node::create(), 3214, GamePlayLayer::kDeclarationDialogTag);
  layer->showDeclareAlert(0.0f, -1, "-1");
  EXPECT_EQ(dialog(GamePlayLayer::kApplicationDialogTag), nullptr);
}

TEST_F(GamePlayLayerDeclarationTest, YesDeclaresWithTheSelectedHandCard) {
  HandLayer* layer = showWithHand(snapshot("waiting_player_to_throwcard"));
  // The second list gives each card's group: codes 1 to 3 are in group 0, 4 to 6 in group 1, 7 to
  // 9 in group 2, and 10 to 14 in group 3.
  layer->deal(fourteenCards(), {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3});
  controller()->setDeckCardReceived();
  layer->showDeclareCardDeck();
  layer->select({4});
  // The hand subsystem's drop on the declare deck: confirmed after 0.1 s.
  layer->declaringWithCardThrowFromIndex(4, true, "1");
  // The question must not be up yet; stepping 0.15 s then carries the clock past the 0.1 s delay.
  EXPECT_EQ(dialog(GamePlayLayer::kTableAlertTag), nullptr);
  advance(0.15);
  EXPECT_EQ(dialogText(GamePlayLayer::kTableAlertTag), kReady);
  screenshot("declare_question");

  // A value other than zero, so that the check for 0 after the answer shows that declaring resets
  // the time.
  controller()->setdeclareTimeoutTime(99);
  ASSERT_TRUE(answer(GamePlayLayer::kTableAlertTag, PopUpDialog::kPositiveButtonTag));
  // The thrown card has left the hand, 14 - 1 = 13, and the selection went with it.
  EXPECT_EQ(layer->getRummyCardCount(), 13);
  EXPECT_TRUE(layer->selected().empty());
  EXPECT_EQ(controller()->getdeclareTimeoutTime(), 0);
  EXPECT_TRUE(controller()->isDeclaring());
  advance(0.2);
  // The declaring request carries the thrown card (the 5 of clubs).
  const auto sent = app->lines("SignalDeclaring");
  ASSERT_EQ(sent.size(), 1u);
  // rfind with position 0 matches only at the start of the line. The space after the 5 keeps a
  // code such as 50 from passing.
  EXPECT_EQ(sent[0].rfind("SignalDeclaring 5 ", 0), 0u) << sent[0];
  screenshot("declared");
}

TEST_F(GamePlayLayerDeclarationTest, NoOnTheFaceupQuestionTakesTheCardIntoTheHand) {
  // Thirteen cards in hand plus the picked face-up card make the fourteen that a declaration
  // starts from.
  HandLayer* layer = showWithHand(snapshot());
  std::vector<int> thirteen = fourteenCards();
  thirteen.pop_back();
  layer->deal(thirteen);
  controller()->settableState(FACEUP_CARD_PICKED);
  const Card faceup(40);
  layer->setFaceupCard(&faceup);
  // Here -3 is passed for the face-up card in place of a hand index; the deck card's tests below
  // pass -2.
  layer->showDeclareAlert(-3, "-1");
  EXPECT_EQ(dialogText(GamePlayLayer::kTableAlertTag), kDeclareCards);
  ASSERT_TRUE(answer(GamePlayLayer::kTableAlertTag, PopUpDialog::kNegativeButtonTag));
  // The refused card needs time to travel: after 1.1 s it has left the face-up place and is
  // recorded in landed as having reached the hand.
  advance(1.1);
  EXPECT_EQ(layer->getfaceupCard(), nullptr);
  ASSERT_EQ(layer->landed.size(), 1u);
  EXPECT_EQ(layer->landed[0].getbaseVal(), 40);
  EXPECT_TRUE(app->lines("SignalDeclaring").empty());
}

TEST_F(GamePlayLayerDeclarationTest, DropsThatAreNoDeclarationPutTheCardsBack) {
  HandLayer* layer = showWithHand(snapshot());
  layer->deal(fourteenCards());
  controller()->setDeckCardReceived();
  // Two selected cards: no question.
  layer->select({2, 3});
  layer->showDeclareAlert(2, "-1");
  EXPECT_EQ(dialog(GamePlayLayer::kTableAlertTag), nullptr);
  // The pending deck card beside one selected card goes into the hand instead.
  layer->select({2});
  layer->showTemporaryCardOnCardDeckToPick();
  // The layer takes ownership of the pending card through the unique_ptr.
  layer->settempDeckCard(std::make_unique<Card>(50));
  // The pending deck card and the selected hand card are two candidates for the throw, so no
  // question comes up. With nothing selected, the same call does ask, as the next test shows.
  layer->showDeclareAlert(-2, "-1");
  EXPECT_EQ(dialog(GamePlayLayer::kTableAlertTag), nullptr);
  advance(1.1);
  ASSERT_EQ(layer->landed.size(), 1u);
  EXPECT_EQ(layer->landed[0].getbaseVal(), 50);
  // Outside a throw state the hand subsystem's drop does nothing.
  controller()->setOtherPlayerTurn();
  layer->declaringWithCardThrowFromIndex(0, true, "-1");
  // Longer than the 0.1 s after which a valid drop asks its question, so the missing dialog is a
  // refusal and not one still to come.
  advance(0.2);
  EXPECT_EQ(dialog(GamePlayLayer::kTableAlertTag), nullptr);
}

TEST_F(GamePlayLayerDeclarationTest, DeclaringTheDeckCardLeavesNoDeckCardPending) {
  HandLayer* layer = showWithHand(snapshot());
  // Parentheses select the count-and-value constructor: 14 - 1 = 13 cards, all of code 1. None is
  // selected, which leaves the deck card as the only one to throw.
  layer->deal(std::vector<int>(fourteenCards().size() - 1, 1));
  controller()->setDeckCardReceived();
  layer->showTemporaryCardOnCardDeckToPick();
  layer->settempDeckCard(std::make_unique<Card>(50));
  layer->showDeclareAlert(-2, "-1");
  EXPECT_EQ(dialogText(GamePlayLayer::kTableAlertTag), kDeclareCards);
  ASSERT_TRUE(answer(GamePlayLayer::kTableAlertTag, PopUpDialog::kPositiveButtonTag));
  // Yes must clear both the pending card and the sprite that showed it; otherwise the declared
  // card could still be taken for a pick.
  EXPECT_EQ(layer->pendingDeckCard(), nullptr);
  EXPECT_EQ(layer->getChildByTag(GamePlayLayer::kTemporaryTag), nullptr);
}

TEST_F(GamePlayLayerDeclarationTest, GroupsAreTheGroupsOnScreenOnlyWithGroupingOn) {
  HandLayer* layer = showWithHand(snapshot());
  // Five cards in three groups: codes 1 and 2, then 3 alone, then 4 and 5. The sizes 2, 1, 2 and
  // the final code 5 checked below follow from this.
  layer->deal({1, 2, 3, 4, 5}, {0, 0, 1, 2, 2});
  // The groups are already on screen here, so the empty answer comes from the setting alone.
  app->setGroupingEnabledOnTable(false);
  EXPECT_TRUE(layer->getCardsGroupsForDeclaration().empty());
  app->setGroupingEnabledOnTable(true);
  const auto groups = layer->getCardsGroupsForDeclaration();
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups.at(0).size(), 2u);
  EXPECT_EQ(groups.at(1).size(), 1u);
  // A fatal check, because the next line indexes the second card without a bounds check.
  ASSERT_EQ(groups.at(2).size(), 2u);
  EXPECT_EQ(groups.at(2)[1].getbaseVal(), 5);
  EXPECT_EQ(layer->getDeclarationPointsOfPlayer(), "");
}

TEST_F(GamePlayLayerDeclarationTest, DeclarationBoxClearsTheTable) {
  HandLayer* layer = showWithHand(snapshot());
  controller()->setDeckCardReceived();
  const Card card(7);
  layer->setDeckCard(&card);
  layer->setFaceupCard(&card);
  layer->setWildCard(&card);
  layer->showDeclareCardDeck();
  layer->showTemporaryCardOnCardDeckToPick();
  // Starts the countdown line before the box opens, so that there is a text for the box to empty.
  layer->showTimeDelayLabelAndStartUpdate();
  layer->showDeclareYourCardsDialogBox();
  for (int tag : {GamePlayLayer::kTableSpriteTag, GamePlayLayer::kDeckCardTag, GamePlayLayer::kFaceupCardTag,
                  GamePlayLayer::kWildCardTag, GamePlayLayer::kDeclareDeckTag, GamePlayLayer::kTableIdLabelTag}) {
    // A table piece may be removed or only hidden; either passes. The temporary deck card is held
    // to more below: it has to be gone.
    engine::Node* node = layer->getChildByTag(tag);
    EXPECT_TRUE(!node || !node->isVisible()) << tag;
  }
  EXPECT_EQ(layer->getChildByTag(GamePlayLayer::kTemporaryTag), nullptr);
  auto* countdown = dynamic_cast<engine::Label*>(layer->getChildByTag(GamePlayLayer::kTimeDelayLabelTag));
  ASSERT_NE(countdown, nullptr);
  // The label itself stays on the layer and only its text is cleared.
  EXPECT_EQ(countdown->getString(), "");
  layer->showDeclareMsg("Waiting for Bob to declare");
  layer->showDeclareMsg("Bob is declaring");
  int messages = 0;
  // Each comparison adds 1 or 0, so the sum counts the message nodes. Two messages in a row must
  // leave one, the second replacing the first.
  for (engine::Node* child : layer->getChildren()) messages += child->getTag() == GamePlayLayer::kDeclareMessageTag;
  EXPECT_EQ(messages, 1);
  screenshot("declaration_box_table");
}

TEST_F(GamePlayLayerDeclarationTest, PlainDeclareButtonShowsTheResetButton) {
  HandLayer* layer = showWithHand(snapshot());
  // Looks at the layer's direct children only, and collects them anew on each call so that buttons
  // added in between are seen.
  const auto buttons = [layer] {
    std::vector<engine::ui::Button*> found;
    for (engine::Node* child : layer->getChildren()) {
      if (auto* button = dynamic_cast<engine::ui::Button*>(child)) found.push_back(button);
    }
    return found;
  };
  // Buttons may already stand on the layer, so the test compares against this count instead of a
  // fixed number.
  const size_t before = buttons().size();
  layer->showDeclareBtn();
  ASSERT_EQ(buttons().size(), before + 1);
  // Relies on the newest button standing last among the children; the same holds for the reset
  // button after the tap.
  engine::ui::Button* declare = buttons().back();
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  EXPECT_EQ(declare->getPosition(), engine::Vec2(visible.width / 2, visible.height / 2));
  driver->tap(declare);
  ASSERT_EQ(buttons().size(), before + 2);
  EXPECT_FLOAT_EQ(buttons().back()->getPositionX(), 0.85f * visible.width);
}

}  // namespace
}  // namespace table_screen
