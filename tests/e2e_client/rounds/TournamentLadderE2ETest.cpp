// A multi-table tournament that is not a knock-out, only through the screens
// (tournament_ladder.json): a seat confirmation cancelled on the lobby
// (answered "no" with its id, no table), the next one confirmed, and at the
// table the texts this kind of tournament has of its own: the ranking
// popup's chips-per-point line and the information page's table line. The
// confirmation pushes are set off by the test.

#include "TableRoadsFixture.h"

#include <string>

#include "ServiceRequests.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TournamentRanking.h"

namespace rounds_e2e {
namespace {

constexpr char kQuestion[] = "Your seat in the Evening Ladder is ready. Take it now?";

class TournamentLadderE2ETest : public TableRoadsFixture {
 protected:
  // The confirmation pushed, answered by the button of that text.
  void answerSeat(const std::string& button) {
    ASSERT_NO_FATAL_FAILURE(trigger("test:iq:mtt:seat"));
    ASSERT_TRUE(playUntil([&] { return shownLabel(kQuestion) != nullptr; }));
    playFor(0.3);
    engine::Label* label = shownLabel(button, true);
    ASSERT_NE(label, nullptr) << button;
    driver_.tap(centreOf(label));
  }
  // The last request in that namespace the service received.
  std::string lastRequest(const std::string& ns) const {
    return e2e_client::serviceLastReceived(env().service_log, ns).xml;
  }
};

TEST_F(TournamentLadderE2ETest, CancelledSeatThenTheLadderTableWithItsOwnTexts) {
  begin("tournament_ladder.json");
  ASSERT_NO_FATAL_FAILURE(answerSeat("Cancel"));
  ASSERT_TRUE(requestSeen("rummy:iq:mttconfirmdata"));
  std::string answer = lastRequest("rummy:iq:mttconfirmdata");
  EXPECT_NE(answer.find("<confirmation>no</confirmation>"), std::string::npos) << answer;
  EXPECT_NE(answer.find("<id>seat-1</id>"), std::string::npos) << answer;
  ASSERT_TRUE(playUntil([&] { return shownLabel(kQuestion) == nullptr; }));
  playFor(1.0);
  EXPECT_NE(screen<MainScene>(), nullptr);
  EXPECT_EQ(app()->getRummyGame(), nullptr);

  ASSERT_NO_FATAL_FAILURE(answerSeat("Confirm"));
  ASSERT_TRUE(playUntil([&] { return e2e_client::serviceRequestCount(env().service_log, "rummy:iq:mttconfirmdata") == 2; }));
  answer = lastRequest("rummy:iq:mttconfirmdata");
  EXPECT_NE(answer.find("<confirmation>yes</confirmation>"), std::string::npos) << answer;
  EXPECT_NE(answer.find("<id>seat-2</id>"), std::string::npos) << answer;
  ASSERT_TRUE(tablePlayed());
  RummyViewController* controller = app()->getTableController();
  ASSERT_TRUE(controller->isMTTTournamentTable());
  ASSERT_FALSE(controller->isMTTKnockoutTable());
  playFor(1.0);
  screenshot("tournament_ladder_table");

  // The ranking speaks of chips per point on this tournament.
  engine::Node* menu = table()->getChildByTag(GamePlayLayer::kTournamentStatsButtonTag);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(tap(menu->getChildren().front()));
  TournamentRanking* ranking = nullptr;
  ASSERT_TRUE(playUntil([&] {
    ranking = dynamic_cast<TournamentRanking*>(table()->getChildByTag(GamePlayLayer::kTournamentRankingTag));
    return ranking != nullptr;
  }));
  playFor(0.5);
  EXPECT_NE(shownLabel("Now playing for 20 chips/point.", true), nullptr);
  EXPECT_EQ(ranking->getTitleText(), "Tournament Ranking (Round : 1)");
  screenshot("tournament_ladder_ranking");
  driver_.tap(engine::Vec2(8, 8));  // the veil beside the panel closes it
  ASSERT_TRUE(playUntil([&] { return table()->getChildByTag(GamePlayLayer::kTournamentRankingTag) == nullptr; }));

  // The information page's table line.
  engine::Node* info = table()->getChildByTag(GamePlayLayer::kInfoButtonTag);
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(tap(info->getChildren().empty() ? info : info->getChildren().front()));
  ASSERT_TRUE(playUntil([&] { return table()->getChildByTag(GamePlayLayer::kInformationPageTag) != nullptr; }));
  playFor(0.5);
  EXPECT_NE(shownLabel("This is 20 Chips / Point table."), nullptr);
  screenshot("tournament_ladder_information");
  driver_.tap(engine::Vec2(8, 8));  // beside the page's text
  ASSERT_TRUE(playUntil([&] { return table()->getChildByTag(GamePlayLayer::kInformationPageTag) == nullptr; }));
}

}  // namespace
}  // namespace rounds_e2e
