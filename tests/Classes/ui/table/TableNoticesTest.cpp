// The player notices, the report-a-problem page, the information lines and
// the knock-out tournament's chips-per-point box on the running table.

#include <gtest/gtest.h>

#include <limits>

#include "Classes/model/RummyPlayerWithCards.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/ui/table/TableHudFixture.h"
#include "xmpp/records/CppListStruct.h"
#include "xmpp/records/MttCppInfoStruct.h"
#include "xmpp/records/MttLeaderBoardInfoStruct.h"

namespace table_screen {
namespace {

using TableNoticesTest = TableHudFixture;

// Drives the running table's notices, report page, information lines and tournament boxes, then
// reads the outcome from the nodes on the layer and from what the fixture recorded. Requests to
// the application land in hud_ and opened pages in pages_, so nothing leaves the test. Time moves
// only through advance, from a clock that starts at 1000 s, which makes the countdown texts exact.
// Labels are read by a helper that gives a marker text for a missing or different node, so a wrong
// tag fails a comparison instead of crashing.
std::string labelText(engine::Node* node) {
  auto* label = dynamic_cast<engine::Label*>(node);
  return label ? label->getString() : "<no label>";
}

// The two range bounds and the interval are in minutes, the increase in chips.
Zuver_Ediriz::CppListStruct step(int64_t start, int64_t end, int64_t every, int64_t inc) {
  Zuver_Ediriz::CppListStruct e;
  e.range_start = start;
  e.range_end = end;
  e.in_every_xmin = every;
  e.inc_cpp_by = inc;
  return e;
}

TEST_F(TableNoticesTest, OtherPlayersAreAnnouncedInTheTopBar) {
  show(snapshot());
  RummyPlayerWithCards* other = controller()->getPlayerForId(table_test::kOther);
  ASSERT_NE(other, nullptr);
  layer()->showJoinNotficationForPlayer(other);
  layer()->showDroppedNotficationForPlayer(other);
  // The whole list is compared, so an extra notice or a changed order fails as well.
  EXPECT_EQ(hud_->notices, (std::vector<std::string>{"bob_42 has joined the table.",
                                                     "bob_42 has dropped the cards for this round."}));
  advance(1.0);  // the banner has slid in
  EXPECT_NE(scene()->getChildByTag(3000), nullptr);
  screenshot("hud_join_notice");

  // My own changes are no news to me, seated or watching.
  hud_->notices.clear();
  // Emptied first, so the check below sees only what the calls about my own seat add.
  layer()->showWatchingNotficationForPlayer(me());
  layer()->showLeaveNotficationForPlayer(me());
  EXPECT_TRUE(hud_->notices.empty());

  // The player-activity setting off silences every notice.
  engine::UserDefault::getInstance()->setBoolForKey("player_notification_activity", false);
  // The same other player was announced above, so the silence here comes from the setting and not
  // from who the player is.
  layer()->showAwayNotficationForPlayer(other);
  layer()->showJoinNotficationForPlayer(nullptr);
  EXPECT_TRUE(hud_->notices.empty());
}

TEST_F(TableNoticesTest, ReportButtonOpensTheReportPage) {
  auto info = snapshot();
  info->open_report_problem = true;
  info->report_problem_url_deeplink = "https://web.rummy.test/report?d=";
  info->report_problem_header = "Report a problem";
  show(std::move(info));
  engine::Node* button = layer()->getChildByTag(GamePlayLayer::kReportButtonTag);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(itemOf(GamePlayLayer::kReportButtonTag), nullptr);
  EXPECT_EQ(itemOf(GamePlayLayer::kReportButtonTag)->getTag(), GamePlayLayer::kReportItemTag);
  // Showing the table may already have recorded journey events, and the check after the tap
  // compares the full list.
  hud_->events.clear();
  // The tag on the layer belongs to the menu; the tap has to go to the item inside it.
  ASSERT_TRUE(driver->tap(itemOf(GamePlayLayer::kReportButtonTag)));
  EXPECT_EQ(hud_->events, std::vector<std::string>{app->addTableTypeAndChipsToEventName("Table_Support_")});
  ASSERT_EQ(pages_->pages.size(), 1u);
  // Reporter, platform, table and round, then the other players at the table.
  EXPECT_EQ(pages_->pages[0].address, "https://web.rummy.test/report?d=me::android::table1-" +
                                          std::to_string(controller()->getRoundCount()) + "::bob_42");
  EXPECT_EQ(pages_->pages[0].title, "Report a problem");
  // The layer here is the recorder's plain node, named after the address, so no web page is
  // loaded.
  ASSERT_NE(layer()->getReportIssueWebLayer(), nullptr);
  EXPECT_EQ(layer()->getReportIssueWebLayer()->getLocalZOrder(), GamePlayLayer::kWebPageTag);
}

TEST_F(TableNoticesTest, InTableReportIsSentWithItsReasonAndCloses) {
  show(snapshot());
  // Without an open overlay the press must send nothing, which the empty call list confirms.
  layer()->sendIssueBtnPressed("ignored without the overlay");
  EXPECT_TRUE(hud_->calls.empty());

  // Pushing a player is what makes the vector exist; sending the report drops it again together
  // with the overlay.
  layer()->pushInreportIssueVector(table_test::kOther);
  ASSERT_NE(layer()->getReportIssuePlayerVector(), nullptr);
  layer()->showReportIssueView("Cheating");
  ASSERT_NE(layer()->getChildByTag(75), nullptr);
  screenshot("hud_report_overlay");
  layer()->sendIssueBtnPressed("He sees my cards");
  // The typed text comes first and the reason given when the overlay was opened second.
  EXPECT_EQ(hud_->calls, std::vector<std::string>{"report 'He sees my cards' 'Cheating'"});
  EXPECT_EQ(layer()->getChildByTag(75), nullptr);
  EXPECT_EQ(layer()->getReportIssuePlayerVector(), nullptr);
}

TEST_F(TableNoticesTest, ReportStatusOffMeansNoButton) {
  show(snapshot());
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kReportButtonTag), nullptr);
}

TEST_F(TableNoticesTest, PoolTableInformationLinesStandTopDown) {
  auto info = snapshot();
  info->type = "Pool101";
  info->maxplayers = "2";
  show(std::move(info));
  // With a point value of 0 there is no chips-per-point line, so the buy-in line takes the first
  // tag and there are three lines in all.
  controller()->setPointValue(0);
  controller()->setTournamentBuyInAmt("2500");
  controller()->setTournamentWinAmt("9000");
  layer()->showGameInfoLines();
  // Amounts are set in paise and shown in rupees: 2500 becomes 25 and 9000 becomes 90.
  const std::vector<std::string> texts = {"Buy-in value : \u20b925", "Win amount : \u20b990",
                                          "Round : " + std::to_string(controller()->getRoundCount())};
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  float previousY = win.height;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    engine::Node* line = layer()->getChildByTag(GamePlayLayer::kInfoLinesTag + static_cast<int>(i));
    EXPECT_EQ(labelText(line), texts[i]) << i;
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->getPosition().x, 0.7f * win.width);  // a two-seat table
    // y grows upwards, so each line must lie lower than the one before; the first is compared with
    // the top of the screen.
    EXPECT_LT(line->getPosition().y, previousY);
    previousY = line->getPosition().y;
  }
  // The lines carry consecutive tags from kInfoLinesTag, so a fourth line would be found here.
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kInfoLinesTag + 3), nullptr);
  screenshot("hud_pool_information_lines");
  layer()->hideGameInfoLines();
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kInfoLinesTag), nullptr);
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kInfoLinesTag + 2), nullptr);
}

TEST_F(TableNoticesTest, ChipsPerPointBoxCountsDownAndMovesOn) {
  auto info = snapshot();
  info->type = "MTTTournament";
  info->mtt_type = "Knockout_public";
  info->max_point = "80";
  info->cppbox_heading = "Chips / Point";
  info->cpp_info->init_cpp_mtt = 10;
  info->cpp_info->current_cpp = "20";
  // A start time of -500 s puts the tournament 1500 s in when the clock reads 1000 s. The changes
  // then stand at 600, 1200 and 1800 s, so the box opens with 300 s left before the value becomes
  // 30.
  info->cpp_info->init_mtt_time = 1000 - 1500;  // the clock starts at 1000 s: 1500 s in
  info->cpp_info->cpp_config = {step(0, 30, 10, 5), step(30, 60, 15, 10),
                                step(60, std::numeric_limits<int64_t>::max(), 20, 20)};
  show(std::move(info));
  engine::Node* box = layer()->getChildByTag(GamePlayLayer::kChipsPerPointBoxTag);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(labelText(box->getChildByTag(10090)), "(05:00)");
  EXPECT_EQ(controller()->getNextCppValue(), "30");
  screenshot("hud_chips_per_point_box");
  advance(1.0);
  EXPECT_EQ(labelText(box->getChildByTag(10090)), "(04:59)");
  // With the second already advanced this makes exactly 300 s, landing on the change itself, which
  // must count as done.
  advance(299.0);
  // The change time passed: 1800 s in, the next value is 40 in 900 s.
  EXPECT_EQ(controller()->getNextCppValue(), "40");
  EXPECT_EQ(labelText(box->getChildByTag(10090)), "(15:00)");
  advance(1.0);
  EXPECT_EQ(labelText(box->getChildByTag(10090)), "(14:59)");
}

// The final knock-out table asks for its rank at each tournament push; the
// answer shows "rank/total" in the box, and one that comes after the screen
// is gone touches nothing.
TEST_F(TableNoticesTest, FinalKnockOutTableShowsTheRankTheLeaderboardGives) {
  auto info = snapshot();
  info->type = "MTTTournament";
  info->mtt_type = "Knockout_public";
  info->is_final_table = true;
  info->event_id = "ev7";
  info->cpp_info->init_cpp_mtt = 10;
  info->cpp_info->init_mtt_time = 1000;
  info->cpp_info->cpp_config = {step(0, 300, 10, 5)};
  show(std::move(info));
  ASSERT_NE(layer()->getChildByTag(GamePlayLayer::kChipsPerPointBoxTag), nullptr);
  // Showing the final table may already have asked for the rank; clearing leaves only the request
  // caused by the push.
  hud_->rankRequests.clear();
  raise(RummyAnimationEvent::ANIMATE_TOURNAMENT_INFO_RECEIVED);
  advance(5.0);  // after the events the table was showing
  ASSERT_EQ(hud_->rankRequests.size(), 1u);
  EXPECT_EQ(hud_->rankRequests[0].eventId, "ev7");
  EXPECT_EQ(hud_->rankRequests[0].tableId, table_test::kTable);
  Zuver_Ediriz::MttLeaderBoardInfoStruct board;
  // The rank is read from the first entry. The total comes from total_users and not from the
  // list's length, which is 2 here while the box shows 120.
  board.players.resize(2);
  board.players[0].rank = "3";
  board.total_users = "120";
  hud_->rankRequests[0].arrived(board);
  engine::Node* box = layer()->getChildByTag(GamePlayLayer::kChipsPerPointBoxTag);
  EXPECT_EQ(labelText(box->getChildByTag(10094)), "3/120");
  EXPECT_EQ(controller()->getCurrentUserRank(), "3");
  EXPECT_EQ(controller()->getTotalUsers(), "120");

  raise(RummyAnimationEvent::ANIMATE_TOURNAMENT_INFO_RECEIVED);
  advance(5.0);
  ASSERT_EQ(hud_->rankRequests.size(), 2u);
  // The callback is kept before the layer goes, so that it can be called afterwards as a late
  // answer would be.
  auto late = hud_->rankRequests[1].arrived;
  scene()->deleteGamePlayLayer();
  board.players[0].rank = "9";
  late(board);  // the screen is gone
  // Still the rank of the first answer: the 9 in the late one must not reach the controller
  // either.
  EXPECT_EQ(controller()->getCurrentUserRank(), "3");
}

TEST_F(TableNoticesTest, ChipsPerPointCountdownRunsPastAHundredMinutes) {
  auto info = snapshot();
  info->type = "MTTTournament";
  info->mtt_type = "Knockout_public";
  info->cpp_info->init_cpp_mtt = 10;
  info->cpp_info->init_mtt_time = 1000;
  // The start time equals the clock's, so the first change is a full 110 minutes away. After 61 s,
  // 6539 s remain, which reads 108:59; the minutes are not folded into hours.
  info->cpp_info->cpp_config = {step(0, 300, 110, 5)};
  show(std::move(info));
  engine::Node* box = layer()->getChildByTag(GamePlayLayer::kChipsPerPointBoxTag);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(labelText(box->getChildByTag(10090)), "(110:00)");
  advance(1.0);
  EXPECT_EQ(labelText(box->getChildByTag(10090)), "(109:59)");
  advance(60.0);
  EXPECT_EQ(labelText(box->getChildByTag(10090)), "(108:59)");
}

TEST_F(TableNoticesTest, LadderTimeLeftCountsDownToZeroAndStops) {
  auto info = snapshot();
  info->mtt_deadline = 1000 + 5.5;  // the clock starts at 1000 s
  show(std::move(info));
  engine::Node* box = layer()->getChildByTag(GamePlayLayer::kLadderTimeLeftTag);
  ASSERT_NE(box, nullptr);
  engine::Node* time = nullptr;
  for (engine::Node* child : box->getChildren()) {
    // The time label is found by its colon. Children that are not labels give the marker text,
    // which has none, and are passed over.
    if (labelText(child).find(':') != std::string::npos) time = child;
  }
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(labelText(time), "00:00:05");
  screenshot("hud_ladder_time_left");
  advance(1.0);
  EXPECT_EQ(labelText(time), "00:00:04");
  // Six seconds have now passed against 5.5 s left, so the remaining time is below zero and the
  // text must hold at zero.
  advance(5.0);
  EXPECT_EQ(labelText(time), "00:00:00");
  // The countdown must also end its action on the label, not just keep rewriting the zero.
  EXPECT_EQ(time->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace table_screen
