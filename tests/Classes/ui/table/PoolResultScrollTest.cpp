// The pool result board on a running pool table: its title, rows as the
// server sent them (an eliminated player included), the card strips, the
// countdown and its end, the back key and a last-hand record.

#include <gtest/gtest.h>

#include "Classes/ui/table/PoolResultScroll.h"
#include "Classes/ui/table/ResultMenuLayer.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "tests/Classes/ui/table/ResultBoardsFixture.h"

namespace table_screen {
namespace {

// Hand-built round records go through the scene's createAndShowResult(), and the board is read
// back by tag, row by row. sixPlayers() makes the full record, which the smaller tests cut down to
// two players. showResult() sets the pool type first, lets 0.05 s of virtual time pass and then
// looks the board up again, so null means that no board is showing. Each test calls showTable()
// beforehand, because the scene and the controller must exist by then.
class PoolResultScrollTest : public ResultBoardsFixture {
 protected:
  // Six players of a 101 pool after round 2: I won the hand; p5 passed 101 and is out.
  Zuver_Ediriz::RummyResultStruct sixPlayers(double newRoundIn, double resetIn) const {
    Zuver_Ediriz::RummyResultStruct r = round(newRoundIn, resetIn);
    auto me = player(table_test::kMe, "me", "0", "0");
    me.rank = "1";
    me.poolpoints = "12";
    me.houses = {house("PURE", "0", {"1", "2", "3"}), house("SET", "0", {"5", "18", "31"}),
                 house("IMPURE", "0", {"7", "8", "27", "10"}), house("PURE", "0", {})};
    auto bob = player(table_test::kOther, "bob_42", "40", "0");
    bob.poolpoints = "64";
    bob.houses = {house("PURE", "0", {"40", "41", "42"}), house("invalid", "40", {"14", "29", "44", "9"})};
    r.players = {me, bob};
    const char* names[] = {"priya_k", "rahul.sharma.long.name", "deepak", "anu"};
    const char* totals[] = {"77", "104", "31", "90"};
    const char* points[] = {"25", "80", "19", "33"};
    for (int i = 0; i < 4; ++i) {
      auto p = player("p" + std::to_string(i + 3) + "@rummy.test", names[i], points[i], "0");
      p.poolpoints = totals[i];
      p.houses = {house("SET", "0", {"20", "33", "46"}), house("invalid", points[i], {"11", "24", "50", "52"})};
      r.players.push_back(p);
    }
    return r;
  }
  PoolResultScroll* board() const {
    return scene() ? dynamic_cast<PoolResultScroll*>(scene()->getChildByTag(PoolResultScroll::kTag)) : nullptr;
  }
  PoolResultScroll* showResult(const Zuver_Ediriz::RummyResultStruct& r) {
    app->setPoolType("Pool101");
    scene()->createAndShowResult(r);
    advance(0.05);
    return board();
  }
  static engine::Node* rowBackground(PoolResultScroll* shown, int i) {
    engine::Node* cell = shown->tableCellAtIndex(nullptr, i);
    return cell ? cell->getChildByTag(PoolResultScroll::kRowBackgroundTag) : nullptr;
  }
};

TEST_F(PoolResultScrollTest, SixPlayersShowAsSentWithTheEliminatedPlayerLost) {
  showTable("Pool", 6);
  PoolResultScroll* shown = showResult(sixPlayers(10.5, 6));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(scene()->getChildByTag(ResultScrolling::kTag), shown) << "the pool board stands in for the result board";
  EXPECT_EQ(labelText(shown->getTopHeader(), PoolResultScroll::kTitleTag), "Game Result:Pool 101 / Round-" + std::to_string(controller()->getRoundCount()));
  ASSERT_EQ(shown->numberOfCellsInTableView(nullptr), 6);
  // Just the first record is given rank "1", and the other rows read "Lost" whatever their total:
  // 64 does so as well as 104. The card counts add up the houses, so the first row has 3 + 3 + 4 +
  // 0 = 10, its empty house adding nothing.
  const struct { const char* rank; const char* points; const char* total; int cards; } rows[] = {
      {"#1", "0", "12", 10}, {"Lost", "40", "64", 7},  {"Lost", "25", "77", 7},
      {"Lost", "80", "104", 7}, {"Lost", "19", "31", 7}, {"Lost", "33", "90", 7},
  };
  for (int i = 0; i < 6; ++i) {
    engine::Node* row = rowBackground(shown, i);
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(labelText(row, PoolResultScroll::kRankTag), rows[i].rank) << i;
    EXPECT_EQ(labelText(row, PoolResultScroll::kPointsTag), rows[i].points) << i;
    EXPECT_EQ(labelText(row, PoolResultScroll::kTotalTag), rows[i].total) << i;
    engine::Node* holder = row->getChildByTag(PoolResultScroll::kHolderTag);
    auto* strip = holder ? dynamic_cast<engine::ui::ScrollView*>(holder->getChildByTag(PoolResultScroll::kStripTag)) : nullptr;
    ASSERT_NE(strip, nullptr) << i;
    EXPECT_EQ(static_cast<int>(strip->getInnerContainer()->getChildrenCount()), rows[i].cards) << i;
  }
  // A long name is cut to its column; the rest stand whole.
  EXPECT_EQ(labelText(rowBackground(shown, 1), PoolResultScroll::kNameTag), "bob_42");
  const std::string cut = labelText(rowBackground(shown, 3), PoolResultScroll::kNameTag);
  EXPECT_LT(cut.size(), std::string("rahul.sharma.long.name").size()) << cut;
  // An index one past the last player still yields a cell, but an empty one, not null.
  EXPECT_EQ(shown->tableCellAtIndex(nullptr, 6)->getChildrenCount(), 0u);
  advance(1.0);
  ASSERT_NE(shown->getCountdownLabel(), nullptr);
  // Whole seconds, rounded down: 10.5 less 0.05 in showResult() and 1.0 here leaves 9.45, shown as
  // 9.
  EXPECT_EQ(shown->getCountdownLabel()->getString(), "New round will start in 9 seconds.");
  screenshot("pool_result_six_players");
}

TEST_F(PoolResultScrollTest, TheTitleNamesTheRoundJustPlayedAsTheRecordGivesIt) {
  showTable("Pool", 2);
  // With the count at 2, a title of Round-1 or Round-4 can come just from the record, while an
  // empty round number falls back to the count.
  controller()->setRoundCount(2);  // the table already counts the next round
  const struct { const char* roundNum; const char* title; const char* shot; } cases[] = {
      {"1", "Game Result:Pool 101 / Round-1", "pool_result_first_round"},
      {"4", "Game Result:Pool 101 / Round-4", nullptr},
      {"", "Game Result:Pool 101 / Round-2", nullptr},  // no round in the record
  };
  for (const auto& c : cases) {
    auto r = sixPlayers(20, 15);
    r.players.resize(2);
    r.round_num = c.roundNum;
    // The previous board is not dismissed between passes, so this also checks that a new result
    // replaces the one on show.
    PoolResultScroll* shown = showResult(r);
    ASSERT_NE(shown, nullptr) << c.roundNum;
    EXPECT_EQ(labelText(shown->getTopHeader(), PoolResultScroll::kTitleTag), c.title);
    if (c.shot) screenshot(c.shot);
  }
}

TEST_F(PoolResultScrollTest, CountdownEndsByDismissingTheResults) {
  showTable("Pool", 2);
  auto r = sixPlayers(3.5, 1);
  r.players.resize(2);
  ASSERT_NE(showResult(r), nullptr);
  advance(1.0);
  EXPECT_EQ(board()->getCountdownLabel()->getString(), "New round will start in 2 seconds.");
  screenshot("pool_result_two_players");
  EXPECT_FALSE(item(BackMenuLayer::kStandUpNextRoundTag, board()->getMenuLayer())->isEnabled());
  // This takes the clock to 4.05 s, past the 3.5 s of the record. The board must still stand with
  // its text held at 0 and not below; it goes within the next second.
  advance(3.0);
  ASSERT_NE(board(), nullptr);
  EXPECT_EQ(board()->getCountdownLabel()->getString(), "New round will start in 0 seconds.");
  advance(1.0);
  EXPECT_EQ(board(), nullptr);
  EXPECT_GT(controller()->getdialogTimeoutTime(), 0) << "the table took the countdown back";
}

TEST_F(PoolResultScrollTest, BackKeyOpensTheMenuOrDismissesALastHand) {
  showTable("Pool", 2);
  auto r = sixPlayers(20, 15);
  r.players.resize(2);
  ASSERT_NE(showResult(r), nullptr);
  driver->pressBack();
  // Gives the menu time to open. The board stays up, unlike the last-hand case below, where the
  // same key removes it.
  advance(0.55);
  EXPECT_TRUE(board()->getMenuLayer()->isVisible());
  screenshot("pool_result_menu");

  // The same record, now marked as a last hand, is shown while the first board and its menu are
  // still open.
  r.last_hand_info = true;
  ASSERT_NE(showResult(r), nullptr);
  // Long enough for a running countdown to have made its label, so the null below means that none
  // was started.
  advance(2.0);
  EXPECT_EQ(board()->getCountdownLabel(), nullptr) << "a last hand runs no countdown";
  driver->pressBack();
  advance(0.05);
  EXPECT_EQ(board(), nullptr);
}

}  // namespace
}  // namespace table_screen
