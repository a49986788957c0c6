// A knock-out multi-table tournament, only through the screens
// (tournament_knockout.json): the server's seat confirmation on the lobby
// ("Confirm" answers yes with the prompt's id), the knock-out table it
// seats me at, and that table's sliding tournament leaderboard: its tab
// slides it in, the standings it asks for (the tournament's event and my
// table) fill my own bar and the other players' rows, and the tab slides
// it out again; the next opening asks again, and the server's refusal is
// shown in the panel. The confirmation push is set off by the test.

#include "TableRoadsFixture.h"

#include <string>

#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TournamentSlideLeaderBoardLayer.h"

namespace rounds_e2e {
namespace {

class TournamentKnockoutE2ETest : public TableRoadsFixture {
 protected:
  TournamentSlideLeaderBoardLayer* standings() const {
    return table() ? dynamic_cast<TournamentSlideLeaderBoardLayer*>(
                         table()->getChildByTag(GamePlayLayer::kSlidingLeaderBoardTag))
                   : nullptr;
  }
  std::string ownBar(int tag) const {
    engine::Node* bar = standings() ? standings()->getChildByTag(TournamentSlideLeaderBoardLayer::kOwnBarTag) : nullptr;
    auto* label = bar ? dynamic_cast<engine::Label*>(bar->getChildByTag(tag)) : nullptr;
    return label ? label->getString() : "<none>";
  }
  void tapTab() {
    engine::Node* item = e2e_client::findNode(standings(), [](engine::Node* n) { return n->getTag() == 1310; });
    ASSERT_NE(item, nullptr) << "no tab on the standings panel";
    ASSERT_TRUE(tap(item));
  }
};

TEST_F(TournamentKnockoutE2ETest, SeatConfirmedOnTheLobbyGivesTheKnockOutTableAndItsStandings) {
  begin("tournament_knockout.json");
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:mtt:seat"));
  engine::Label* question = nullptr;
  ASSERT_TRUE(playUntil(
      [&] { return (question = shownLabel("Your seat in the Sunday Knock-out is ready. Take it now?")) != nullptr; }));
  EXPECT_NE(shownLabel("Sunday Knock-out", true), nullptr);
  playFor(0.3);
  screenshot("tournament_seat_confirmation");
  std::string answer;
  ASSERT_NO_FATAL_FAILURE(confirmSeat(&answer));
  EXPECT_NE(answer.find("<id>seat-7</id>"), std::string::npos) << answer;

  ASSERT_TRUE(tablePlayed());
  RummyViewController* controller = app()->getTableController();
  ASSERT_TRUE(controller->isMTTTournamentTable());
  ASSERT_TRUE(controller->isMTTKnockoutTable());
  EXPECT_EQ(table()->getChildByTag(GamePlayLayer::kTournamentStatsButtonTag), nullptr);
  playFor(1.0);
  screenshot("tournament_knockout_table");

  // The tab slides the standings in; they are asked for this event and table.
  ASSERT_NE(standings(), nullptr);
  ASSERT_TRUE(standings()->isCollapsed());
  ASSERT_NO_FATAL_FAILURE(tapTab());
  std::string asked;
  ASSERT_TRUE(requestSeen("rummy:iq:mttleaderboard", &asked));
  EXPECT_NE(asked.find("<eventId>ev-9</eventId>"), std::string::npos) << asked;
  EXPECT_NE(asked.find("<tableId>mttk@game.rummy.test</tableId>"), std::string::npos) << asked;
  ASSERT_TRUE(playUntil([&] { return ownBar(TournamentSlideLeaderBoardLayer::kOwnRankTag) == "7"; }))
      << ownBar(TournamentSlideLeaderBoardLayer::kOwnRankTag);
  EXPECT_FALSE(standings()->isCollapsed());
  EXPECT_EQ(ownBar(TournamentSlideLeaderBoardLayer::kOwnNameTag), "roundsasha");
  ASSERT_NE(standings()->getTable(), nullptr);
  EXPECT_EQ(standings()->numberOfCellsInTableView(standings()->getTable()), 4);
  playFor(1.0);
  screenshot("tournament_knockout_standings");

  // My rank of the standings reaches the chips-per-point box.
  engine::Node* box = table()->getChildByTag(GamePlayLayer::kChipsPerPointBoxTag);
  auto* rank = box ? dynamic_cast<engine::Label*>(box->getChildByTag(10094)) : nullptr;
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->getString(), "7/40");

  // A tap on the table beside the open panel slides it out.
  driver_.tap(engine::Vec2(40, 320));
  ASSERT_TRUE(playUntil([&] { return standings() && standings()->isCollapsed(); }));
  playFor(1.0);
  screenshot("tournament_knockout_standings_closed");

  // Each opening asks afresh: the server's refusal this time is shown in
  // place of the standings, without my bar.
  ASSERT_NO_FATAL_FAILURE(tapTab());
  ASSERT_TRUE(playUntil([&] {
    return e2e_client::serviceRequestCount(env().service_log, "rummy:iq:mttleaderboard") == 2 &&
           shownLabel("Standings are being updated. Please try again.") != nullptr;
  }));
  engine::Node* bar = standings()->getChildByTag(TournamentSlideLeaderBoardLayer::kOwnBarTag);
  EXPECT_TRUE(bar == nullptr || !bar->isVisible());
  playFor(1.0);
  screenshot("tournament_knockout_standings_refused");
  ASSERT_NO_FATAL_FAILURE(tapTab());
  ASSERT_TRUE(playUntil([&] { return standings() && standings()->isCollapsed(); }));
}

}  // namespace
}  // namespace rounds_e2e
