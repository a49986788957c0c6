// The round's result board on a running table: rows, the countdown on the
// virtual clock, the stand-up toggle, the result menu behind the back key and
// the board's closing.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/table/ResultMenuLayer.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "engine/ui/Button.h"
#include "engine/ui/extension/TableViewCell.h"
#include "tests/Classes/ui/table/MenuScreensFixture.h"
#include "xmpp/records/RummyResultStruct.h"

namespace table_screen {
namespace {

Zuver_Ediriz::RummyHouseStruct house(const std::string& type, const std::string& points,
                                     std::vector<std::string> cards) {
  Zuver_Ediriz::RummyHouseStruct h;
  h.type = type;
  h.points = points;
  h.cards = std::move(cards);
  return h;
}

// The finders look up the board and its toggle by tag on each call, so they turn null once the
// board has closed. A pointer kept from before the closing must not be used afterwards.
class ResultScrollingTest : public MenuScreensFixture {
 protected:
  // A round won by me: my groups are valid, the other player's hand is the 13-card maximum.
  Zuver_Ediriz::RummyResultStruct roundResult(double newRoundIn, double resetIn) {
    Zuver_Ediriz::RummyResultStruct r;
    r.table_jid = table_test::kTable;
    // Both deadlines are absolute moments counted from the fixture's clock at the time of the
    // call, so the record has to be built after the table is shown, or part of the time is already
    // spent.
    r.result_deadline = now() + newRoundIn;
    r.reset_deadline = now() + resetIn;
    r.wildcard = "27";
    Zuver_Ediriz::PlayerResultStruct me;
    me.playerid = table_test::kMe;
    me.playername = "me";
    me.points = "0";
    me.winloss = "4800";
    me.money = "25000";
    // The set is one rank in three suits, 13 apart. In the impure run 7, 8, 27, 10 the wild card
    // 27 stands in for the 9.
    me.houses = {house("PURE", "0", {"1", "2", "3"}), house("SET", "0", {"5", "18", "31"}),
                 house("IMPURE", "0", {"7", "8", "27", "10"})};
    Zuver_Ediriz::PlayerResultStruct bob;
    bob.playerid = table_test::kOther;
    bob.playername = "bob_42";
    bob.points = "80";
    bob.winloss = "-1250";
    bob.money = "900";
    // The groups add up to just 40 points while the player's points say 80. The row must follow
    // the 80 and treat the whole hand as invalid, the pure run included.
    bob.houses = {house("PURE", "0", {"40", "41", "42"}), house("invalid", "40", {"14", "29", "44", "9"})};
    r.players = {me, bob};
    return r;
  }
  ResultScrolling* board() const {
    return scene() ? dynamic_cast<ResultScrolling*>(scene()->getChildByTag(ResultScrolling::kTag)) : nullptr;
  }
  ResultScrolling* showResult(const Zuver_Ediriz::RummyResultStruct& r) {
    scene()->createAndShowResult(r);
    advance(0.05);
    return board();
  }
  engine::ui::Button* toggle() const {
    engine::Node* bar = board() ? board()->getChildByTag(ResultScrolling::kTopBarTag) : nullptr;
    return bar ? dynamic_cast<engine::ui::Button*>(bar->getChildByTag(ResultScrolling::kStandUpToggleTag)) : nullptr;
  }
  static std::string text(engine::Node* row, int tag) {
    engine::Node* background = row ? row->getChildByTag(ResultScrolling::kRowBackgroundTag) : nullptr;
    auto* label = background ? dynamic_cast<engine::Label*>(background->getChildByTag(tag)) : nullptr;
    return label ? label->getString() : "<none>";
  }
  static bool shows(engine::Node* root, const std::string& wanted) {
    // The whole text has to match, so a label "IMPURE" does not pass for "PURE".
    if (auto* label = dynamic_cast<engine::Label*>(root); label && label->getString() == wanted) return true;
    for (engine::Node* child : root->getChildren()) {
      if (shows(child, wanted)) return true;
    }
    return false;
  }
  void tapToggle() {
    // A failed ASSERT leaves this helper alone; the calling test goes on with its next line.
    ASSERT_NE(toggle(), nullptr);
    ASSERT_TRUE(driver->tap(toggle()));
    advance(0.05);
  }
};

TEST_F(ResultScrollingTest, RowsShowThePlayersOfTheRound) {
  show(snapshot());
  ResultScrolling* shown = showResult(roundResult(12.5, 8));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->numberOfCellsInTableView(nullptr), 2);
  // The rows are built directly through the board's own cell method, without a table view, so they
  // need not be scrolled into sight.
  engine::Node* mine = shown->tableCellAtIndex(nullptr, 0);
  engine::Node* bobs = shown->tableCellAtIndex(nullptr, 1);
  EXPECT_EQ(text(mine, ResultScrolling::kNameTag), "Name : me");
  EXPECT_EQ(text(mine, ResultScrolling::kPointsTag), "Points : 0");
  // A result of 0 from rfind at position 0 means the text begins with these words; the amount
  // after them is left open.
  EXPECT_EQ(text(mine, ResultScrolling::kWonLostTag).rfind("Money Won : ", 0), 0u);
  EXPECT_EQ(text(bobs, ResultScrolling::kPointsTag), "Points : 80");
  EXPECT_EQ(text(bobs, ResultScrolling::kWonLostTag).rfind("Money Lost : ", 0), 0u);
  // Money left only on my own row.
  engine::Node* myLeft = mine->getChildByTag(ResultScrolling::kRowBackgroundTag)->getChildByTag(ResultScrolling::kLeftTag);
  engine::Node* bobsLeft = bobs->getChildByTag(ResultScrolling::kRowBackgroundTag)->getChildByTag(ResultScrolling::kLeftTag);
  ASSERT_TRUE(myLeft && bobsLeft);
  EXPECT_TRUE(myLeft->isVisible());
  // Money left is shown as sent, not divided by 100 (my money is 25000).
  EXPECT_NE(text(mine, ResultScrolling::kLeftTag).find("25"), std::string::npos) << text(mine, ResultScrolling::kLeftTag);
  EXPECT_EQ(text(mine, ResultScrolling::kLeftTag).find("250.00"), std::string::npos);
  EXPECT_FALSE(bobsLeft->isVisible());
  // 80 points on a 13-card table: the whole hand on the red plate with one label.
  EXPECT_TRUE(shows(bobs, "Invalid, -80"));
  EXPECT_FALSE(shows(bobs, "PURE"));
  EXPECT_TRUE(shows(mine, "PURE"));
  EXPECT_TRUE(shows(mine, "IMPURE"));
  // A row beyond the players is an empty cell.
  EXPECT_TRUE(shown->tableCellAtIndex(nullptr, 2)->getChildren().empty());
}

TEST_F(ResultScrollingTest, CountdownTicksAndTheBoardClosesOneSecondAfterTheDeadline) {
  show(snapshot());
  ASSERT_NE(showResult(roundResult(12.5, 8)), nullptr);
  EXPECT_EQ(board()->getCountdownLabel(), nullptr) << "the first second is empty";
  // The label is made by the first tick after a second. By then about 11.35 of the 12.5 seconds
  // are left, which is cut to 11.
  advance(1.1);
  ASSERT_NE(board()->getCountdownLabel(), nullptr);
  EXPECT_EQ(board()->getCountdownLabel()->getString(), "New round will start in 11 seconds(Seats might be shuffled).");
  EXPECT_NE(toggle(), nullptr);
  EXPECT_TRUE(toggle()->isVisible());
  EXPECT_GT(toggle()->getContentSize().width, 0);
  screenshot("result_board");
  // The reset deadline greys the toggle and the menu's stand-up item while the countdown goes on.
  advance(8.0);
  EXPECT_FALSE(toggle()->isEnabled());
  EXPECT_FALSE(item(BackMenuLayer::kStandUpNextRoundTag, board()->getMenuLayer())->isEnabled());
  EXPECT_EQ(board()->getCountdownLabel()->getString(), "New round will start in 3 seconds(Seats might be shuffled).");
  // Half a second past the deadline still reads 0; the next tick closes the board.
  advance(4.0);
  ASSERT_NE(board(), nullptr);
  EXPECT_EQ(board()->getCountdownLabel()->getString(), "New round will start in 0 seconds(Seats might be shuffled).");
  // Now more than a whole second has passed since the deadline, so the remainder is cut to -1 and
  // the board goes.
  advance(1.0);
  EXPECT_EQ(board(), nullptr);
}

TEST_F(ResultScrollingTest, TournamentCountdownHasNoSecondsAndNoToggle) {
  auto info = snapshot();
  info->type = "Tournament";
  show(std::move(info));
  ASSERT_NE(showResult(roundResult(12.5, 8)), nullptr);
  advance(1.1);
  // A tournament's line ends at the bare number, without the unit and the note on shuffled seats.
  EXPECT_EQ(board()->getCountdownLabel()->getString(), "New round will start in 11");
  // In a tournament the toggle is not made at all, unlike the last hand's board, where it exists
  // but is hidden.
  EXPECT_EQ(toggle(), nullptr);
}

TEST_F(ResultScrollingTest, TournamentTitleNamesTheRoundJustPlayed) {
  auto info = snapshot();
  info->type = "Tournament";
  show(std::move(info));
  controller()->setRoundCount(3);  // the table already counts the next round
  auto r = roundResult(12.5, 8);
  // The record's round differs from the controller's 3 on purpose: the title must take its number
  // from the record.
  r.round_num = "2";
  ASSERT_NE(showResult(r), nullptr);
  EXPECT_TRUE(shows(board(), "TOURNAMENT RESULT (After Round : 2)"));
  screenshot("result_board_tournament_round");
}

TEST_F(ResultScrollingTest, ToggleSendsOneThenZero) {
  show(snapshot());
  ASSERT_NE(showResult(roundResult(20, 15)), nullptr);
  // Clearing the trace first keeps requests made while the table was being set up from satisfying
  // the checks below.
  app->clear();
  tapToggle();
  // The last number of the request is the wish: 1 asks to stand up next round, 0 takes it back.
  EXPECT_TRUE(traced("StandUpFromTable " + std::string(table_test::kTable) + " 0 1")) << table_test::join(app->trace);
  // The flag is already set here, before any answer from the server has arrived.
  EXPECT_TRUE(controller()->getstandupNextRound());
  EXPECT_TRUE(sent("Table_Stand_Up_Next_Round_Result_Page"));
  // The server's success answer is delivered before the second tap, and the flag has to survive it
  // for that tap to send 0.
  reply(STAND_UP_SUCCESS);
  advance(0.05);
  app->clear();
  tapToggle();
  EXPECT_TRUE(traced("StandUpFromTable " + std::string(table_test::kTable) + " 0 0")) << table_test::join(app->trace);
  EXPECT_FALSE(controller()->getstandupNextRound());
}

TEST_F(ResultScrollingTest, BackKeyOpensTheResultMenuAndClosesIt) {
  show(snapshot());
  ASSERT_NE(showResult(roundResult(20, 15)), nullptr);
  // The menu exists from the board's start and is just hidden, so this one pointer serves through
  // opening and closing for as long as the board lives.
  ResultMenuLayer* resultMenu = board()->getMenuLayer();
  ASSERT_NE(resultMenu, nullptr);
  EXPECT_FALSE(resultMenu->isVisible());
  driver->pressBack();
  // The wait covers the time the menu takes to open.
  advance(0.55);
  EXPECT_TRUE(resultMenu->isVisible());
  for (int tag : {BackMenuLayer::kCloseTag, ResultMenuLayer::kBackToGameTag, BackMenuLayer::kStandUpNextRoundTag}) {
    ASSERT_NE(item(tag, resultMenu), nullptr) << tag;
  }
  EXPECT_EQ(faceText(item(ResultMenuLayer::kBackToGameTag, resultMenu)->getNormalImage()), "Back to game");
  screenshot("result_menu");
  // The open menu takes the back key: it closes and the board stays.
  driver->pressBack();
  // Closing takes time as well: the menu is still visible after 0.4 seconds and gone after 0.55,
  // so its visibility may not be read straight after the key.
  advance(0.4);
  EXPECT_TRUE(resultMenu->isVisible());
  advance(0.15);
  EXPECT_FALSE(resultMenu->isVisible());
  EXPECT_NE(board(), nullptr);
}

TEST_F(ResultScrollingTest, ResultMenuStandUpFlipsTheFlagAndTheBoardsToggle) {
  show(snapshot());
  ASSERT_NE(showResult(roundResult(20, 15)), nullptr);
  ResultMenuLayer* resultMenu = board()->getMenuLayer();
  driver->pressBack();
  advance(0.55);
  app->clear();
  ASSERT_TRUE(driver->tap(item(BackMenuLayer::kStandUpNextRoundTag, resultMenu)));
  EXPECT_TRUE(traced("StandUpFromTable " + std::string(table_test::kTable) + " 0 1")) << table_test::join(app->trace);
  EXPECT_TRUE(controller()->getstandupNextRound());
  // Choosing the item also closes the menu, so it has to be opened again before the item's new
  // face can be read.
  advance(0.6);
  EXPECT_FALSE(resultMenu->isVisible());
  driver->pressBack();
  advance(0.55);
  // The root sign before the words serves as a tick that shows the flag is set.
  EXPECT_EQ(faceText(item(BackMenuLayer::kStandUpNextRoundTag, resultMenu)->getNormalImage()),
            "\u221a Stand-up next round");
}

TEST_F(ResultScrollingTest, BackToGameRemovesTheBoard) {
  show(snapshot());
  ASSERT_NE(showResult(roundResult(20, 15)), nullptr);
  driver->pressBack();
  advance(0.55);
  ASSERT_TRUE(driver->tap(item(ResultMenuLayer::kBackToGameTag, board()->getMenuLayer())));
  // Far less than the 20 seconds to the new round has passed, so it is the tap that removes the
  // board and not the countdown.
  advance(0.05);
  EXPECT_EQ(board(), nullptr);
}

TEST_F(ResultScrollingTest, LastHandRecordHasNoCountdownAndNoToggle) {
  show(snapshot());
  auto r = roundResult(20, 15);
  r.last_hand_info = true;
  ASSERT_NE(showResult(r), nullptr);
  // Two seconds are enough for a running countdown to have made its label, so a missing label
  // means that none was started.
  advance(2.0);
  EXPECT_EQ(board()->getCountdownLabel(), nullptr);
  ASSERT_NE(toggle(), nullptr);
  EXPECT_FALSE(toggle()->isVisible());
}

}  // namespace
}  // namespace table_screen
