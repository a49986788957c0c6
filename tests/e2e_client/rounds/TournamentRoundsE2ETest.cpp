// A tournament table beyond its first round, only through the screens
// (tournament_rounds.json): the seat of the lobby's tournament dialog at a
// table of three in its second round, the table's leaderboard button and its ranking
// popup (the title with the round, the players by chips, re-sorted when a
// seat's chips change), the server's round information on the open popup
// (its top line, the round line, the time-out line), the next round at a
// new table with its own ranking that closes when its time runs out, and the tournament's
// end pushed with the money: the winner's board on the lobby, or the rank of
// a player knocked out. Every push the test looks at the state before is
// set off by the test (RoundsFixture::trigger).

#include "TableRoadsFixture.h"

#include <string>
#include <vector>

#include "Classes/app/StoreDecisions.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/lobby/CreateTournamentTable.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TournamentRanking.h"
#include "Classes/ui/lobby/TournamentWinLoseLayer.h"
#include "engine/ui/ScrollView.h"

namespace rounds_e2e {
namespace {

class TournamentRoundsE2ETest : public TableRoadsFixture {
 protected:
  // The chips label of the ranking's first row as drawn.
  std::string firstRowChips() const {
    TournamentRanking* popup = ranking();
    if (!popup || !popup->getTable()) return "<none>";
    auto* chips = dynamic_cast<engine::Label*>(e2e_client::findNode(popup->getTable(), [](engine::Node* n) {
      return n->getTag() == TournamentRanking::kChipsTag && n->getParent() &&
             n->getParent()->getTag() == TournamentRanking::kRowBackgroundTag && n->getParent()->getParent() &&
             n->getParent()->getParent()->getPosition().y > 0;
    }));
    return chips ? chips->getString() : "<none>";
  }
  void tapLeaderboardButton() {
    engine::Node* menu = table()->getChildByTag(GamePlayLayer::kTournamentStatsButtonTag);
    ASSERT_NE(menu, nullptr) << "no leaderboard button on the tournament table";
    ASSERT_FALSE(menu->getChildren().empty());
    ASSERT_TRUE(tap(menu->getChildren().front()));
  }
  engine::Node* lobbyLayerChild(const std::function<bool(engine::Node*)>& match) const {
    engine::Node* layer = app()->getSceneLayer();
    if (!layer) return nullptr;
    for (engine::Node* child : layer->getChildren()) {
      if (match(child)) return child;
    }
    return nullptr;
  }
};

TEST_F(TournamentRoundsE2ETest, RankingFollowsTheRoundAndTheChipsAndTheWinnerBoardEndsTheTable) {
  begin("tournament_rounds.json");
  ASSERT_NO_FATAL_FAILURE(joinTournamentTable());
  playFor(1.0);
  screenshot("tournament_round2_table");

  // The leaderboard button opens the ranking: the round in its title, the
  // point value on its top line, the three players by chips, most first.
  ASSERT_NO_FATAL_FAILURE(tapLeaderboardButton());
  ASSERT_TRUE(playUntil([&] { return ranking() != nullptr; }));
  playFor(0.5);
  EXPECT_EQ(ranking()->getTitleText(), "Tournament Ranking (Round : 2)");
  EXPECT_EQ(rankingLine(TournamentRanking::kTopLabelTag), "Now playing for 10 Tournament Points(TP) / Point.");
  EXPECT_EQ(rankedNames(), (std::vector<std::string>{"roundsmeera", "roundsnila", "roundsasha"}));
  screenshot("tournament_ranking_opened");

  // roundsmeera's chips drop to 3000: the open ranking is sorted again.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:tourney:chips"));
  ASSERT_TRUE(playUntil([&] { return rankedNames().size() == 3 && rankedNames().back() == "roundsmeera"; }))
      << testing::PrintToString(rankedNames());
  EXPECT_EQ(rankedNames(), (std::vector<std::string>{"roundsnila", "roundsasha", "roundsmeera"}));
  playFor(0.5);
  screenshot("tournament_ranking_resorted");

  // The round's information: the trimmed message on top, the round line in
  // the title and the time-out line at the bottom of the open popup.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:tourney:info"));
  ASSERT_TRUE(playUntil([&] {
    return rankingLine(TournamentRanking::kTopLabelTag) == "Round 2 is over. The next round starts soon.";
  })) << rankingLine(TournamentRanking::kTopLabelTag);
  EXPECT_EQ(ranking()->getTitleText(), "Tournament Ranking (After round : 2)");
  playFor(0.5);
  EXPECT_NE(rankingLine(TournamentRanking::kBottomLabelTag).find_first_of("0123456789"), std::string::npos)
      << rankingLine(TournamentRanking::kBottomLabelTag);
  screenshot("tournament_ranking_round_info");

  // The next round at a new table: its snapshot replaces the table and the
  // ranking of the round before; the round's information opens the ranking
  // there, which closes by itself when the round's time-out has run out.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:tourney:newtable"));
  ASSERT_TRUE(playUntil([&] { return app()->getRummyGame()->getTableId() == "tourr2@game.rummy.test"; }));
  ASSERT_TRUE(tablePlayed());
  EXPECT_EQ(ranking(), nullptr);
  EXPECT_EQ(app()->getTableController()->getRoundCount(), 3);
  playFor(0.5);
  screenshot("tournament_next_round_table");
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:tourney:info2"));
  ASSERT_TRUE(playUntil([&] { return ranking() != nullptr; }));
  EXPECT_EQ(rankingLine(TournamentRanking::kTopLabelTag), "Round 3 starts in a moment.");
  EXPECT_EQ(ranking()->getTitleText(), "Tournament Ranking (After round : 3)");
  EXPECT_EQ(rankedNames(), (std::vector<std::string>{"roundsomar", "roundsasha"}));
  playFor(1.0);
  EXPECT_NE(ranking(), nullptr);
  screenshot("tournament_next_round_ranking");
  ASSERT_TRUE(playUntil([&] { return ranking() == nullptr; }));

  // The tournament won: the table is left for the lobby, whose winner board
  // comes a second later with the prize.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:tourney:won"));
  ASSERT_TRUE(requestSeen("rummy:iq:leavetable"));
  TournamentWinLoseLayer* board = nullptr;
  ASSERT_TRUE(playUntil([&] {
    board = dynamic_cast<TournamentWinLoseLayer*>(
        lobbyLayerChild([](engine::Node* n) { return dynamic_cast<TournamentWinLoseLayer*>(n) != nullptr; }));
    return board != nullptr;
  }));
  EXPECT_NE(screen<MainScene>(), nullptr);
  ASSERT_NE(board->getTextLabel(), nullptr);
  const std::string text = board->getTextLabel()->getString();
  EXPECT_EQ(text.rfind("You are the winner. \n\n", 0), 0u) << text;
  EXPECT_NE(text.find("9"), std::string::npos) << text;
  playFor(0.5);
  screenshot("tournament_winner_board");
  // A tap anywhere closes it.
  driver_.tap(centreOf(board));
  playFor(0.2);
  EXPECT_EQ(lobbyLayerChild([](engine::Node* n) { return dynamic_cast<TournamentWinLoseLayer*>(n) != nullptr; }),
            nullptr);
}

TEST_F(TournamentRoundsE2ETest, KnockedOutPlayerSeesHisRankOnTheLobby) {
  begin("tournament_rounds.json");
  ASSERT_NO_FATAL_FAILURE(joinTournamentTable());
  playFor(1.0);
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:tourney:out"));
  ASSERT_TRUE(requestSeen("rummy:iq:leavetable"));
  ASSERT_TRUE(playUntil([&] { return screen<MainScene>() != nullptr && lobbyChild(appcore::kWinLosePopupTag); }));
  playFor(0.5);
  EXPECT_NE(shownLabel("Your rank is 3."), nullptr);
  screenshot("tournament_knocked_out");
  // A tap beside its panel lets the player out to the lobby.
  driver_.tap(engine::Vec2(8, 8));
  playFor(0.2);
  EXPECT_EQ(lobbyChild(appcore::kWinLosePopupTag), nullptr);
}

}  // namespace
}  // namespace rounds_e2e
