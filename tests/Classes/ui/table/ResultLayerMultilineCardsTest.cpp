// The 21-card point summary opened from the result board: rows with value
// cards and the server's numbers, the drop-down points table, the rules box,
// the countdown and closing back onto the result board.

#include <gtest/gtest.h>

#include "Classes/ui/table/ResultLayerMultilineCards.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "Classes/ui/table/RummyCard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/extension/TableViewCell.h"
#include "tests/Classes/ui/table/ResultBoardsFixture.h"

namespace table_screen {
namespace {

// The summary is a child of the result board, so the tests reach it through that board, and both
// finders look it up afresh on each call. A null from them is how the tests see that a screen has
// closed.
class ResultLayerMultilineCardsTest : public ResultBoardsFixture {
 protected:
  // A 21-card round of three: I declared; bob held a marriage and two cut jokers; priya holds none.
  Zuver_Ediriz::RummyResultStruct summaryRound(double newRoundIn) const {
    // The reset deadline falls four seconds before the new round.
    Zuver_Ediriz::RummyResultStruct r = round(newRoundIn, newRoundIn - 4);
    r.wildcard_value = 20;
    r.lowerwildcard = 19;
    r.upperwildcard = 21;
    auto me = player(table_test::kMe, "me", "0", "9000");
    // The index is the number by which the other players' value cards refer to this player. Each
    // value card entry holds such an index, the points won from that player and the points lost to
    // them: here 30 lost to player 2 and 10 won from player 3.
    me.multiline.index = "1";
    me.multiline.declarer = "true";
    me.multiline.cards_points = "0";
    me.multiline.houses = {house("Upper Joker", "10", {}, "1")};
    me.multiline.value_cards = {{"2", "0", "30"}, {"3", "10", "0"}};
    me.houses = {house("PURE", "0", {"1", "2", "3", "4"})};
    auto bob = player(table_test::kOther, "bob_42", "62", "-6200");
    bob.multiline.index = "2";
    bob.multiline.cards_points = "32";
    bob.multiline.houses = {house("Marriage", "30", {}, "1"), house("Cut Joker", "20", {}, "2")};
    // Bob's entries mirror the others': the 30 he wins from player 1 is the 30 in that player's
    // own list.
    bob.multiline.value_cards = {{"1", "30", "0"}, {"3", "30", "0"}};
    auto priya = player("p3@rummy.test", "priyanka_sharma", "38", "-2800");
    priya.multiline.index = "3";
    priya.multiline.cards_points = "28";
    priya.multiline.value_cards = {{"1", "0", "10"}, {"2", "0", "30"}};
    r.players = {me, bob, priya};
    return r;
  }
  ResultScrolling* resultBoard() const {
    return scene() ? dynamic_cast<ResultScrolling*>(scene()->getChildByTag(ResultScrolling::kTag)) : nullptr;
  }
  ResultLayerMultilineCards* summary() const {
    if (!resultBoard()) return nullptr;
    // The summary is recognised by its class, not by a tag.
    for (engine::Node* child : resultBoard()->getChildren()) {
      if (auto* found = dynamic_cast<ResultLayerMultilineCards*>(child)) return found;
    }
    return nullptr;
  }
  // Shows the result board and taps its point-summary button.
  ResultLayerMultilineCards* openSummary(const Zuver_Ediriz::RummyResultStruct& r) {
    // The point-summary button has no tag here: it is the front item of a visible, filled menu in
    // the result board's top bar. The short waits before and after the tap let the screens take up
    // the change. If nothing opens, the result is null, which callers must check.
    scene()->createAndShowResult(r);
    advance(0.05);
    engine::Node* bar = resultBoard() ? resultBoard()->getChildByTag(ResultScrolling::kTopBarTag) : nullptr;
    if (!bar) return nullptr;
    for (engine::Node* child : bar->getChildren()) {
      auto* menu = dynamic_cast<engine::Menu*>(child);
      if (menu && menu->isVisible() && !menu->getChildren().empty()) driver->tap(menu->getChildren().front());
    }
    advance(0.05);
    return summary();
  }
  static engine::Node* rowOf(ResultLayerMultilineCards* board, int i) {
    // The board is asked to build the cell itself, so a row can be checked without being on
    // screen. Such a cell is not the one the player sees; a test that taps a row must take it from
    // the rows view.
    engine::Node* cell = board->tableCellAtIndex(nullptr, i);
    return cell ? cell->getChildByTag(ResultLayerMultilineCards::kRowBackgroundTag) : nullptr;
  }
  static int cardsOn(engine::Node* row) {
    int count = 0;
    // The comparison adds 1 for a card and 0 for any other child.
    for (engine::Node* child : row->getChildren()) count += dynamic_cast<RummyCard*>(child) != nullptr;
    return count;
  }
};

// The two value columns are sums over a player's entries: the declarer lost 30 + 0 and won 0 + 10.
// The declarer's own card points are 0, so the row shows 32 + 28 = 60 from the others. The total
// is the record's points with a minus, not a sum of the other columns.
TEST_F(ResultLayerMultilineCardsTest, RowsShowValueCardsAndTheServersNumbers) {
  showTable("TwentyOneCards", 3);
  ResultLayerMultilineCards* board = openSummary(summaryRound(12.5));
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(sent("21_Card_Rummy_Result_Point_Summary"));
  ASSERT_EQ(board->numberOfCellsInTableView(nullptr), 3);
  const struct {
    const char* name;
    int cards;
    const char* cardPoints;
    const char* lost;
    const char* won;
    const char* total;
  } rows[] = {
      {"me", 1, "60", "30", "10", "0"},          // the declarer sums the others' card points
      {"bob_42", 4, "-32", "0", "60", "-62"},    // a marriage of three and one cut joker counted 2
      {"priyan...", 0, "-28", "40", "0", "-38"},
  };
  for (int i = 0; i < 3; ++i) {
    engine::Node* row = rowOf(board, i);
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(labelText(row, ResultLayerMultilineCards::kNameTag), rows[i].name) << i;
    EXPECT_EQ(cardsOn(row), rows[i].cards) << i;
    EXPECT_EQ(labelText(row, ResultLayerMultilineCards::kCardPointsTag), rows[i].cardPoints) << i;
    EXPECT_EQ(labelText(row, ResultLayerMultilineCards::kValueLostTag), rows[i].lost) << i;
    EXPECT_EQ(labelText(row, ResultLayerMultilineCards::kValueWonTag), rows[i].won) << i;
    EXPECT_EQ(labelText(row, ResultLayerMultilineCards::kTotalTag), rows[i].total) << i;
  }
  EXPECT_TRUE(shows(rowOf(board, 2), "_")) << "no value card";
  // The winloss of -6200 is shown divided by 100 and without its minus.
  const std::string money = labelText(rowOf(board, 1), ResultLayerMultilineCards::kMoneyTag);
  EXPECT_NE(money.find("62"), std::string::npos) << money;
  EXPECT_EQ(money.find('-'), std::string::npos) << money;
  // About 11.4 of the 12.5 seconds are left after this wait, cut to 11 in the text.
  advance(1.0);
  EXPECT_EQ(board->getCountdownLabel()->getString(), "New round will start in 11 seconds.");
  screenshot("twenty_one_point_summary");
}

// The money box a caller may ask for: a player's total and money, green or
// red by the money's sign; and the joker marks by the record's wild cards.
TEST_F(ResultLayerMultilineCardsTest, MoneyBoxAndJokerMarks) {
  showTable("TwentyOneCards", 3);
  ResultLayerMultilineCards* board = openSummary(summaryRound(12.5));
  ASSERT_NE(board, nullptr);
  engine::Node* box = board->getMoneyTable(*board, {20, 20}, 1, 0);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(shows(box, "Points"));
  EXPECT_TRUE(shows(box, "Money"));
  EXPECT_TRUE(shows(box, "-62"));
  engine::Label* money = nullptr;
  for (engine::Node* child : box->getChildren()) {
    auto* label = dynamic_cast<engine::Label*>(child);
    // The total "-62" also contains "62", so that exact text is ruled out to leave the money
    // label.
    if (label && label->getString() != "-62" && label->getString().find("62") != std::string::npos) money = label;
  }
  ASSERT_NE(money, nullptr);
  EXPECT_GT(money->getTextColor().r, money->getTextColor().g) << "a loss is red";
  screenshot("twenty_one_money_box");

  // Wild value 20 (the seven of diamonds), upper 21, lower 19.
  for (const auto& c : {std::pair<int, bool>{20, true}, {7, true}, {21, true}, {19, true}, {22, false}}) {
    // 7 counts as a joker because it is 20 - 13, the same rank in another suit. 21 and 19 match
    // the upper and lower wild cards, and 22 matches none of them.
    EXPECT_EQ(board->isJokerInResult(c.first), c.second) << c.first;
  }
  engine::Node* card = engine::Node::create();
  card->setContentSize({60, 90});
  board->ifJokerThenAddJokerImage(*card, 22);
  EXPECT_EQ(card->getChildrenCount(), 0u) << "not a joker";
  // Unlike the call before it, this one adds the mark without asking whether the card is a joker.
  board->addJoker(*card);
  ASSERT_EQ(card->getChildrenCount(), 1u);
  // An anchor of (1, 1) places the mark by its top right corner.
  EXPECT_EQ(card->getChildren()[0]->getAnchorPoint(), engine::Vec2(1, 1));
}

TEST_F(ResultLayerMultilineCardsTest, ArrowOpensThePointsTableAndTheInfoButtonTheRules) {
  showTable("TwentyOneCards", 3);
  ResultLayerMultilineCards* board = openSummary(summaryRound(20));
  ASSERT_NE(board, nullptr);
  // The first row on screen: its arrow opens that player's points table.
  engine::Node* cell = board->getRowsView()->cellAtIndex(0);
  ASSERT_NE(cell, nullptr);
  engine::Node* arrow = cell->getChildByTag(ResultLayerMultilineCards::kRowBackgroundTag)
                            ->getChildByTag(ResultLayerMultilineCards::kArrowTag);
  ASSERT_NE(arrow, nullptr);
  ASSERT_TRUE(driver->tap(arrow));
  advance(0.05);
  engine::Node* table = board->getChildByTag(ResultLayerMultilineCards::kPointsTableTag);
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(sent("21_Card_Rummy_Result_Point_Summary_dropdown"));
  // The first player's table lists the other two: card points 32 and 28 with their sum 60, and the
  // value card results against each, 30 lost to P2 and 10 won from P3.
  for (const char* text : {"P2", "P3", "Sum", "32", "28", "60", "-30", "10"}) EXPECT_TRUE(shows(table, text)) << text;
  screenshot("twenty_one_points_table");
  // Its close arrow removes it.
  engine::Node* close = nullptr;
  for (engine::Node* child : table->getChildren()) {
    if (dynamic_cast<engine::ui::Button*>(child)) close = child;
  }
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(driver->tap(close));
  advance(0.05);
  EXPECT_EQ(board->getChildByTag(ResultLayerMultilineCards::kPointsTableTag), nullptr);
  // The table is opened again so that the info button has something to replace.
  ASSERT_TRUE(driver->tap(arrow));
  advance(0.05);
  ASSERT_NE(board->getChildByTag(ResultLayerMultilineCards::kPointsTableTag), nullptr);

  engine::Node* info = board->getChildByTag(ResultLayerMultilineCards::kTopBarTag)->getChildByTag(ResultLayerMultilineCards::kInfoButtonTag);
  ASSERT_TRUE(driver->tap(info));
  advance(0.05);
  EXPECT_TRUE(sent("21_Card_Rummy_Result_Point_Summary_info"));
  EXPECT_TRUE(board->getInfoBox()->isVisible());
  EXPECT_EQ(board->getChildByTag(ResultLayerMultilineCards::kPointsTableTag), nullptr) << "one or the other";
  std::vector<std::string> all;
  texts(board->getInfoBox(), all);
  ASSERT_FALSE(all.empty());
  EXPECT_NE(all.front().find("Minimum two runs"), std::string::npos) << "no configuration: the built-in rules";
  screenshot("twenty_one_rules_box");
}

TEST_F(ResultLayerMultilineCardsTest, BackKeyUncoversTheResultBoardAndHandsTheCountdownBack) {
  showTable("TwentyOneCards", 3);
  ResultLayerMultilineCards* board = openSummary(summaryRound(20));
  ASSERT_NE(board, nullptr);
  // The back key belongs to the topmost screen: it takes away the summary and leaves the result
  // board under it. The controller's dialog timeout must then be above zero.
  driver->pressBack();
  advance(0.05);
  EXPECT_EQ(summary(), nullptr);
  ASSERT_NE(resultBoard(), nullptr) << "the result board stays";
  EXPECT_TRUE(sent("21_Card_Rummy_Result_Point_Summary_Back_Button"));
  EXPECT_GT(controller()->getdialogTimeoutTime(), 0);
}

TEST_F(ResultLayerMultilineCardsTest, PastTheDeadlineTheResultsAreDismissed) {
  showTable("TwentyOneCards", 2);
  auto r = summaryRound(2.5);
  // The third player is dropped to match the table's two seats; the remaining value card lists
  // still name index 3.
  r.players.resize(2);
  ASSERT_NE(openSummary(r), nullptr);
  // The first wait ends about 0.4 seconds before the 2.5 second deadline, so the summary must
  // still be there. The second ends about 1.6 seconds after it, and the result board goes together
  // with the summary it holds.
  advance(2.0);
  ASSERT_NE(summary(), nullptr);
  advance(2.0);
  EXPECT_EQ(resultBoard(), nullptr);
}

}  // namespace
}  // namespace table_screen
