// Declaring on the table: the declare deck's refusals, the confirmation's
// decision and the groups a declaration carries, as tables of cases.
#include "Classes/ui/table/DeclareRules.h"

#include <gtest/gtest.h>

namespace {

using table_cards::DeclareTap;
using table_cards::DeclareUndo;
using table_cards::kDeckCard;
using table_cards::kFaceupCard;
using table_cards::kNoCard;

TEST(DeclareRulesTest, TapOnTheDeclareDeckRefusesOrConfirms) {
  const std::string noGame = "Can't declare. No game is running.";
  const std::string pick = "Please pick a card by tapping on the deck or tap on floor card.";
  const std::string select = "Please select a card to throw and then tap here.";
  const struct { bool box; int hand, players, index; DeclareTap tap; std::string message; } cases[] = {
      {true, 0, 0, kNoCard, DeclareTap::kIgnore, ""},
      {true, 14, 4, 3, DeclareTap::kIgnore, ""},
      {false, 0, 4, 3, DeclareTap::kRefuse, noGame},
      {false, 14, 1, 3, DeclareTap::kRefuse, noGame},
      {false, 14, 0, 3, DeclareTap::kRefuse, noGame},
      {false, 13, 4, 3, DeclareTap::kRefuse, pick},
      {false, 14, 2, kNoCard, DeclareTap::kRefuse, select},
      {false, 14, 2, 5, DeclareTap::kConfirm, ""},
      {false, 22, 2, 0, DeclareTap::kConfirm, ""},
  };
  for (const auto& c : cases) {
    const auto answer = table_cards::declareTap(c.box, c.hand, c.players, c.index);
    EXPECT_EQ(answer.tap, c.tap) << c.hand << "/" << c.players << "/" << c.index;
    EXPECT_EQ(answer.message, c.message) << c.hand << "/" << c.players << "/" << c.index;
  }
}

TEST(DeclareRulesTest, DropDecidesDeclarationQuestionOrUndo) {
  const std::string cards = "Do you want to declare cards ?";
  const std::string selected = "Are you ready to declare after throwing the selected card?";
  const struct {
    const char* name;
    int index, selectedCount;
    bool pending, throwState, declares;
    DeclareUndo undo;
    std::string question;
  } cases[] = {
      {"hand card", 4, 1, false, true, true, DeclareUndo::kRedrawHand, selected},
      {"two selected", 4, 2, false, true, false, DeclareUndo::kRedrawHand, ""},
      {"two selected, face-up", kFaceupCard, 2, false, true, false, DeclareUndo::kFaceupToHand, ""},
      {"deck card", kDeckCard, 0, true, true, true, DeclareUndo::kDeckCardToHand, cards},
      {"deck card beside a selection", kDeckCard, 1, true, true, false, DeclareUndo::kDeckCardToHand, ""},
      {"face-up card", kFaceupCard, 0, false, true, true, DeclareUndo::kFaceupToHand, cards},
      {"face-up beside a selection, deck pending", kFaceupCard, 1, true, true, false, DeclareUndo::kFaceupToHand,
       ""},
      {"deck index without a deck card", kDeckCard, 0, false, true, true, DeclareUndo::kRedrawHand, cards},
      {"face-up outside a throw state", kFaceupCard, 0, false, false, true, DeclareUndo::kFaceupToHand, ""},
      {"no card", kNoCard, 0, false, true, true, DeclareUndo::kRedrawHand, ""},
  };
  for (const auto& c : cases) {
    const auto drop = table_cards::declareDrop(c.index, c.selectedCount, c.pending, c.throwState);
    EXPECT_EQ(drop.declares, c.declares) << c.name;
    EXPECT_EQ(drop.undo, c.undo) << c.name;
    EXPECT_EQ(drop.question, c.question) << c.name;
  }
}

TEST(DeclareRulesTest, GroupsAreTheRunsOfEqualKeysOnScreen) {
  std::vector<Card> deck;
  for (int code = 1; code <= 8; ++code) deck.emplace_back(code);
  using Hand = std::vector<table_cards::HandGroupCard>;
  const auto codes = [](const std::vector<Card>& group) {
    std::vector<int> list;
    for (const Card& card : group) list.push_back(card.getbaseVal());
    return list;
  };
  const struct {
    const char* name;
    Hand hand;
    std::map<int, std::vector<int>> groups;
  } cases[] = {
      {"keys 0 0 1 2 2",
       {{&deck[0], 0}, {&deck[1], 0}, {&deck[2], 1}, {&deck[3], 2}, {&deck[4], 2}},
       {{0, {1, 2}}, {1, {3}}, {2, {4, 5}}}},
      {"one group", {{&deck[0], 3}, {&deck[1], 3}}, {{0, {1, 2}}}},
      // A sprite without a card neither splits a group nor loses the last one.
      {"last sprite without a card", {{&deck[0], 0}, {&deck[1], 1}, {nullptr, 1}}, {{0, {1}}, {1, {2}}}},
      {"first sprite without a card", {{nullptr, 5}, {&deck[0], 0}, {&deck[1], 0}}, {{0, {1, 2}}}},
      {"keys numbered afresh", {{&deck[0], 7}, {&deck[1], 2}, {&deck[2], 2}}, {{0, {1}}, {1, {2, 3}}}},
      {"ungrouped cards", {{&deck[0], -1}, {&deck[1], -1}}, {{0, {1, 2}}}},
      {"only empty sprites", {{nullptr, 0}}, {}},
      {"empty hand", {}, {}},
  };
  for (const auto& c : cases) {
    const auto groups = table_cards::declarationGroups(c.hand);
    std::map<int, std::vector<int>> seen;
    for (const auto& [number, group] : groups) seen[number] = codes(group);
    EXPECT_EQ(seen, c.groups) << c.name;
  }
}

TEST(DeclareRulesTest, PointsTextIsEmptyWhileNoneAreComputed) {
  const struct { int points; const char* text; } cases[] = {{-1, ""}, {-80, ""}, {0, "0"}, {80, "80"}};
  for (const auto& c : cases) EXPECT_EQ(table_cards::declarationPointsText(c.points), c.text) << c.points;
}

}  // namespace
