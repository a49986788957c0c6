// A tournament and a private table played with the phone upright and turned
// at each state, on the rounds programs' fixture (the stored login of
// "roundsasha", the scenarios beside this file): the tournament dialog from
// the upright lobby, its table, the ranking popup over it with the round's
// information, the next round's table and its ranking, the winner board and
// the rank of a player knocked out on the lobby; the private table dialog,
// the table it makes, a friend's seat and the deal. Every push the test
// looks at the state before is set off by the test (RoundsFixture::trigger).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Classes/app/StoreDecisions.h"
#include "Classes/model/Card.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/lobby/CreatePrivateTable.h"
#include "Classes/ui/lobby/CreateTournamentTable.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TournamentRanking.h"
#include "Classes/ui/lobby/TournamentSlideLeaderBoardLayer.h"
#include "Classes/ui/lobby/TournamentWinLoseLayer.h"
#include "Classes/ui/table/DeclarationDialogBox.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "Classes/ui/table/RummyDeclarationStatusLayer.h"
#include "ReachableControls.h"
#include "TableRoadsFixture.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/ScrollView.h"

namespace rounds_e2e {
namespace {

constexpr char kArea[] = "portraitroads";

class PortraitTourneyE2ETest : public TableRoadsFixture {
 protected:
  void turn(bool upright) { app()->applicationScreenSizeChanged(upright ? 640 : 960, upright ? 960 : 640); }
  // "portrait" stored and the phone upright: the lobby built again upright,
  // then with the server's buttons.
  engine::ui::ScrollView* uprightLobby(std::size_t buttons) {
    engine::UserDefault::getInstance()->setStringForKey("userOrientation", "portrait");
    MainScene* before = screen<MainScene>();
    turn(true);
    if (!playUntil([&] { return screen<MainScene>() != nullptr && screen<MainScene>() != before; })) return nullptr;
    if (!app()->isPortraitMode()) return nullptr;
    if (buttons == 0) return dynamic_cast<engine::ui::ScrollView*>(lobbyChild(MainScene::kGameScrollViewTag));
    return pushedButtons(buttons);
  }
  void look(const std::string& name, engine::Node* top = nullptr) { portrait_e2e::look(kArea, name, top, table()); }
  TournamentWinLoseLayer* winnerBoard() const {
    engine::Node* layer = app()->getSceneLayer();
    if (!layer) return nullptr;
    for (engine::Node* child : layer->getChildren()) {
      if (auto* board = dynamic_cast<TournamentWinLoseLayer*>(child)) return board;
    }
    return nullptr;
  }
  RummyDeclarationStatusLayer* status() const {
    auto* scene = screen<RummyGameScene>();
    return scene ? dynamic_cast<RummyDeclarationStatusLayer*>(scene->getChildByTag(RummyGameScene::kDeclarationStatusTag))
                 : nullptr;
  }
  // The seconds a shown "New round will start in N" line counts, or -1.
  static int roundCountdown() {
    engine::Label* line = shownLabel("New round will start in ");
    if (!line) return -1;
    const std::string text = line->getString();
    const std::size_t digits = text.find_first_of("0123456789");
    return digits == std::string::npos ? -1 : std::atoi(text.c_str() + digits);
  }
  // The table's heading lines (its name, stakes, prize and round), "|"-joined.
  std::string tableHeading() const {
    std::string text;
    for (const char* part : {" - ", "Point", "Win amount", "Round :"}) {
      engine::Label* line = shownLabel(part);
      text += (line ? line->getString() : std::string("<none>")) + "|";
    }
    return text;
  }
  int requests(const std::string& ns) const { return e2e_client::serviceRequestCount(env().service_log, ns); }

  // The phone turned sideways and upright again at the table: each time the
  // table built again with the same hand and seats, `kept` (what was shown
  // over it) still holding, and no request of `once` sent again; drawn as
  // `name`_sideways and `name`_upright with the controls of `top` reachable.
  void turnTableBothWays(const std::string& name, const std::function<bool()>& kept,
                         const std::vector<bool>& ways = {false, true},
                         const std::string& once = "rummy:iq:jointournament",
                         const std::function<engine::Node*()>& top = [] { return nullptr; },
                         bool sameHand = true) {
    const int asked = requests(once);
    for (bool upright : ways) {
      const std::vector<int> held = handCodes();
      const std::string heading = tableHeading();
      engine::Node* before = screen<RummyGameScene>();
      turn(upright);
      ASSERT_TRUE(playUntil([&] {
        return screen<RummyGameScene>() != before && table() &&
               (!sameHand || table()->getRummyCardCount() == static_cast<int>(held.size()));
      })) << name << ": the table was not built again with " << held.size() << " cards: "
           << (screen<RummyGameScene>() != before) << " " << (table() ? table()->getRummyCardCount() : -1);
      ASSERT_TRUE(tablePlayed());
      playFor(1.0);
      const std::string shot = name + (upright ? "_upright" : "_sideways");
      EXPECT_EQ(app()->isPortraitMode(), upright) << shot;
      if (sameHand) {
        EXPECT_EQ(handCodes(), held) << shot;
      }
      EXPECT_TRUE(playUntil(kept, 5)) << shot << ": what was shown was lost on turning";
      // (A screen over the table hides the heading.)
      if (!top()) {
        EXPECT_EQ(tableHeading(), heading) << shot << ": the table's heading changed on turning";
      }
      look(shot, top());
    }
    EXPECT_EQ(requests(once), asked) << name << ": turning asked the server again";
  }
  // The leaderboard button's ranking opened over the table, drawn as `name`
  // with the players `ranked` top first, and closed by a tap beside its panel.
  void openRanking(const std::string& name, const std::vector<std::string>& ranked) {
    engine::Node* stats = table()->getChildByTag(GamePlayLayer::kTournamentStatsButtonTag);
    ASSERT_NE(stats, nullptr) << name << ": no leaderboard button";
    ASSERT_FALSE(stats->getChildren().empty());
    ASSERT_TRUE(tap(stats->getChildren().front())) << name;
    ASSERT_TRUE(playUntil([&] { return ranking() != nullptr; })) << name;
    playFor(0.5);
    EXPECT_EQ(rankedNames(), ranked) << name;
    look(name, ranking());
  }
  // The same on the lobby: built again each time, `kept` still holding.
  void turnLobbyBothWays(const std::string& name, const std::function<bool()>& kept,
                         const std::function<engine::Node*()>& top) {
    for (bool upright : {false, true}) {
      MainScene* before = screen<MainScene>();
      turn(upright);
      ASSERT_TRUE(playUntil([&] { return screen<MainScene>() != nullptr && screen<MainScene>() != before; }))
          << name << ": the lobby was not built again";
      playFor(1.0);
      const std::string shot = name + (upright ? "_upright" : "_sideways");
      EXPECT_EQ(app()->isPortraitMode(), upright) << shot;
      EXPECT_TRUE(kept()) << shot << ": what was shown was lost on turning";
      look(shot, top());
    }
  }

  // The lobby's dialog of `tag`, opened by the lobby's game button `button`,
  // with the phone turned sideways and upright again: the lobby is built
  // again each time (it records no reopening for these dialogs), its button
  // reachable and opening the dialog again, drawn as `name`_sideways and
  // `name`_upright. Returns the dialog open on the upright lobby.
  engine::Node* lobbyDialogTurned(const std::string& name, int tag, std::size_t button) {
    for (bool upright : {false, true}) {
      MainScene* before = screen<MainScene>();
      turn(upright);
      if (!playUntil([&] { return screen<MainScene>() != nullptr && screen<MainScene>() != before; })) return nullptr;
      auto* buttons = dynamic_cast<engine::ui::ScrollView*>(lobbyChild(MainScene::kGameScrollViewTag));
      if (!buttons || buttons->getChildren().size() <= button) return nullptr;
      if (!lobbyChild(tag)) {
        playFor(0.5);
        if (!tap(buttons->getChildren()[button])) return nullptr;
        if (!playUntil([&] { return lobbyChild(tag) != nullptr; })) return nullptr;
      }
      playFor(0.5);
      look(name + (upright ? "_upright" : "_sideways"), lobbyChild(tag));
    }
    return lobbyChild(tag);
  }
  // The upright lobby's tournament button, its dialog and Join: the table of
  // the second round shown upright.
  void joinTheTournamentUpright() {
    begin("portrait_tournament.json");
    engine::UserDefault::getInstance()->setBoolForKey("TournamentInstructionKey", true);
    ASSERT_TRUE(playUntil([&] { return app()->getTournamentLevelArray().size() == 3; }));
    engine::ui::ScrollView* buttons = uprightLobby(2);
    ASSERT_NE(buttons, nullptr);
    playFor(0.5);
    look("tournament_lobby_upright");
    ASSERT_TRUE(tap(buttons->getChildren()[1]));
    ASSERT_NE(lobbyChild(MainScene::kTournamentDialogTag), nullptr);
    playFor(0.5);
    look("tournament_dialog_upright", lobbyChild(MainScene::kTournamentDialogTag));
    auto* dialog = dynamic_cast<CreateTournamentTable*>(
        lobbyDialogTurned("tournament_dialog_turned", MainScene::kTournamentDialogTag, 1));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getSelectedLevelIndex(), 1u);
    ASSERT_NO_FATAL_FAILURE(joinFromTournamentDialog(dialog));
    playFor(1.0);
    look("tournament_table_upright");
  }
};

TEST_F(PortraitTourneyE2ETest, ATournamentTurnedAtEachStateFromItsDialogToTheWinnerBoard) {
  ASSERT_NO_FATAL_FAILURE(joinTheTournamentUpright());
  ASSERT_NO_FATAL_FAILURE(turnTableBothWays("tournament_table", [&] { return table() != nullptr; }));

  // The leaderboard button's ranking, upright and, the table built again
  // at each turn (the rebuilt table shows no ranking of its own), opened
  // again from the button: the same players by chips.
  const std::vector<std::string> ranked{"roundsmeera", "roundsnila", "roundsasha"};
  ASSERT_NO_FATAL_FAILURE(openRanking("tournament_ranking_upright", ranked));
  for (bool upright : {false, true}) {
    ASSERT_NO_FATAL_FAILURE(turnTableBothWays("tournament_ranking_turned", [&] { return table() != nullptr; }, {upright}));
    ASSERT_NO_FATAL_FAILURE(openRanking(
        std::string("tournament_ranking_reopened_") + (upright ? "upright" : "sideways"), ranked));
  }

  // The round's information on the open ranking upright.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:tourney:info"));
  ASSERT_TRUE(playUntil([&] {
    return rankingLine(TournamentRanking::kTopLabelTag) == "Round 2 is over. The next round starts soon.";
  })) << rankingLine(TournamentRanking::kTopLabelTag);
  EXPECT_EQ(ranking()->getTitleText(), "Tournament Ranking (After round : 2)");
  playFor(0.5);
  look("tournament_round_info_upright", ranking());

  // The next round at a new table, upright and turned; its ranking upright,
  // closing by itself when the round's time-out has run out.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:tourney:newtable"));
  ASSERT_TRUE(playUntil([&] { return app()->getRummyGame()->getTableId() == "tourr2@game.rummy.test"; }));
  ASSERT_TRUE(tablePlayed());
  EXPECT_EQ(ranking(), nullptr);
  playFor(1.0);
  look("tournament_next_round_upright");
  ASSERT_NO_FATAL_FAILURE(turnTableBothWays("tournament_next_round", [&] { return table() != nullptr; }));
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:tourney:info2"));
  ASSERT_TRUE(playUntil([&] { return ranking() != nullptr; }));
  EXPECT_EQ(rankedNames(), (std::vector<std::string>{"roundsomar", "roundsasha"}));
  playFor(0.5);
  look("tournament_next_round_ranking_upright", ranking());
  ASSERT_TRUE(playUntil([&] { return ranking() == nullptr; }));

  // Won: the lobby comes upright with the winner board, which a turn keeps.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:tourney:won"));
  ASSERT_TRUE(requestSeen("rummy:iq:leavetable"));
  ASSERT_TRUE(playUntil([&] { return screen<MainScene>() != nullptr && winnerBoard() != nullptr; }));
  playFor(0.5);
  EXPECT_TRUE(app()->isPortraitMode());
  look("tournament_winner_board_upright", winnerBoard());
  driver_.tap(centreOf(winnerBoard()));
  playFor(0.2);
  EXPECT_EQ(winnerBoard(), nullptr);
  ASSERT_NO_FATAL_FAILURE(turnLobbyBothWays("tournament_lobby_after", [] { return true; }, [] { return nullptr; }));
  EXPECT_EQ(requests("rummy:iq:leavetable"), 1);
}

TEST_F(PortraitTourneyE2ETest, AKnockedOutPlayerSeesHisRankOnTheUprightLobby) {
  ASSERT_NO_FATAL_FAILURE(joinTheTournamentUpright());
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:tourney:out"));
  ASSERT_TRUE(requestSeen("rummy:iq:leavetable"));
  ASSERT_TRUE(playUntil([&] { return screen<MainScene>() != nullptr && lobbyChild(appcore::kWinLosePopupTag); }));
  playFor(0.5);
  EXPECT_TRUE(app()->isPortraitMode());
  EXPECT_NE(shownLabel("Your rank is 3."), nullptr);
  look("tournament_knocked_out_upright", lobbyChild(appcore::kWinLosePopupTag));
  driver_.tap(engine::Vec2(8, 8));
  playFor(0.2);
  EXPECT_EQ(lobbyChild(appcore::kWinLosePopupTag), nullptr);
}

TEST_F(PortraitTourneyE2ETest, APrivateTableMadeUprightThenAFriendSeatedAndTheDealTurned) {
  begin("portrait_private.json");
  ASSERT_TRUE(playUntil([&] { return app()->getRealMoneyRummyPointsTableInfoStruct() != nullptr; }));
  CreatePrivateTable* dialog = openPrivateDialog(uprightLobby(2));
  ASSERT_NE(dialog, nullptr);
  look("private_dialog_upright", dialog);
  dialog = dynamic_cast<CreatePrivateTable*>(lobbyDialogTurned("private_dialog_turned", MainScene::kPrivateDialogTag, 1));
  ASSERT_NE(dialog, nullptr);
  ASSERT_NO_FATAL_FAILURE(tapCreateTable(dialog));
  ASSERT_TRUE(tablePlayed());
  EXPECT_EQ(app()->getRummyGame()->getTableId(), "privmade@game.rummy.test");
  ASSERT_TRUE(playUntil([&] { return !portrait_e2e::tableTargets(table()).empty(); }));
  playFor(1.0);
  look("private_table_upright");
  ASSERT_NO_FATAL_FAILURE(turnTableBothWays("private_table", [&] { return table() != nullptr; }, {false, true},
                                            "rummy:iq:createtable"));

  // A friend takes the second seat; the table turned keeps both.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:private:friend"));
  ASSERT_TRUE(playUntil([&] { return app()->getRummyGame()->getPlayerCount() == 2; }));
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  look("private_friend_seated_upright");
  ASSERT_NO_FATAL_FAILURE(turnTableBothWays(
      "private_friend_seated", [&] { return app()->getRummyGame()->getPlayerCount() == 2; }, {false, true},
      "rummy:iq:createtable"));

  // START GAME asks the table once; the table turned before the deal asks
  // nothing again.
  engine::Node* start = table()->getChildByTag(GamePlayLayer::kStartGameButtonTag);
  ASSERT_NE(start, nullptr) << "no start button with a friend seated";
  ASSERT_FALSE(start->getChildren().empty());
  ASSERT_TRUE(tap(start->getChildren().front()));
  ASSERT_TRUE(requestSeen("rummy:iq:start"));
  playFor(0.5);
  look("private_start_asked_upright");
  ASSERT_NO_FATAL_FAILURE(turnTableBothWays("private_start_asked", [&] { return table() != nullptr; }, {false, true},
                                            "rummy:iq:start"));

  // The deal: my thirteen cards and my turn, turned both ways.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:private:start"));
  RummyGame* game = app()->getRummyGame();
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 13; }));
  playFor(1.0);
  look("private_dealt_upright");
  ASSERT_NO_FATAL_FAILURE(turnTableBothWays(
      "private_dealt", [&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }, {false, true},
      "rummy:iq:createtable"));
}

// A knock-out's seat question on the upright lobby, turned both ways before
// it is answered (still there, nothing answered), then confirmed; the
// knock-out table and its sliding standings upright and turned.
TEST_F(PortraitTourneyE2ETest, AKnockOutSeatQuestionAndItsTableTurnedBothWays) {
  begin("portrait_knockout.json");
  ASSERT_NE(uprightLobby(0), nullptr);
  const std::string question = "Your seat in the Sunday Knock-out is ready. Take it now?";
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:mtt:seat"));
  ASSERT_TRUE(playUntil([&] { return shownLabel(question) != nullptr; }));
  playFor(0.3);
  look("knockout_seat_question_upright");
  ASSERT_NO_FATAL_FAILURE(turnLobbyBothWays(
      "knockout_seat_question", [&] { return shownLabel(question) != nullptr; }, [] { return nullptr; }));
  EXPECT_EQ(requests("rummy:iq:mttconfirmdata"), 0);
  std::string answer;
  ASSERT_NO_FATAL_FAILURE(confirmSeat(&answer));
  ASSERT_TRUE(tablePlayed());
  EXPECT_EQ(requests("rummy:iq:mttconfirmdata"), 1);
  ASSERT_TRUE(app()->getTableController()->isMTTKnockoutTable());
  playFor(1.0);
  look("knockout_table_upright");

  auto standings = [&] {
    return table() ? dynamic_cast<TournamentSlideLeaderBoardLayer*>(
                         table()->getChildByTag(GamePlayLayer::kSlidingLeaderBoardTag))
                   : nullptr;
  };
  ASSERT_NE(standings(), nullptr);
  engine::Node* tab = e2e_client::findNode(standings(), [](engine::Node* n) { return n->getTag() == 1310; });
  ASSERT_NE(tab, nullptr);
  ASSERT_TRUE(tap(tab));
  ASSERT_TRUE(requestSeen("rummy:iq:mttleaderboard"));
  ASSERT_TRUE(playUntil([&] { return standings() && !standings()->isCollapsed(); }));
  playFor(1.0);
  // The tab travels with the opened panel, to the left part of the screen.
  EXPECT_LT(centreOf(tab).x, 0.5f * engine::Director::getInstance()->getVisibleSize().width);
  look("knockout_standings_upright", standings());
  ASSERT_NO_FATAL_FAILURE(turnTableBothWays(
      "knockout_standings", [&] { return standings() != nullptr; }, {false}, "rummy:iq:mttconfirmdata"));
  // Sideways the tab opens the standings of the rebuilt table again.
  tab = e2e_client::findNode(standings(), [](engine::Node* n) { return n->getTag() == 1310; });
  ASSERT_NE(tab, nullptr);
  ASSERT_TRUE(tap(tab));
  ASSERT_TRUE(playUntil([&] { return standings() && !standings()->isCollapsed(); }));
  playFor(1.0);
  look("knockout_standings_reopened_sideways", standings());
}

// The tournament's round result upright, then turned both ways: the board
// kept each time with its rows and its countdown going on, not started again.
TEST_F(PortraitTourneyE2ETest, ATournamentRoundResultTurnedKeepsItsBoardAndCountdown) {
  ASSERT_NO_FATAL_FAILURE(joinTheTournamentUpright());
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:results:tourney"));
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<ResultScrolling*>(resultBoard()) != nullptr; }));
  playFor(1.5);
  look("tournament_result_board_upright", resultBoard());
  const int before = roundCountdown();
  ASSERT_GT(before, 0);
  ASSERT_NO_FATAL_FAILURE(turnTableBothWays(
      "tournament_result_board",
      [&] {
        return dynamic_cast<ResultScrolling*>(resultBoard()) != nullptr &&
               shownLabel("TOURNAMENT RESULT (After Round : 1)", true) != nullptr && roundCountdown() > 0;
      },
      {false, true}, "rummy:iq:jointournament", [&] { return resultBoard(); }));
  EXPECT_LE(roundCountdown(), before) << "the countdown started again on turning";
}

// The declaration status screen while another player still declares,
// turned both ways: kept, with its rows, until the result's board.
TEST_F(PortraitTourneyE2ETest, TheDeclarationStatusScreenTurnedBothWaysMidDeclaring) {
  begin("portrait_status.json", true);
  ASSERT_NE(uprightLobby(0), nullptr);
  ASSERT_TRUE(joinPointsTable());
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 13 && table()->areCardHoldersPlacedSuccessfully(); }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_NO_FATAL_FAILURE(trigger("test:status:herdeclaring"));
  ASSERT_TRUE(playUntil([&] { return box() != nullptr; }));
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  look("status_declaration_box_upright", box());
  ASSERT_NO_FATAL_FAILURE(tapDeclareAndConfirm());
  ASSERT_TRUE(requestSeen("rummy:iq:declare"));
  ASSERT_TRUE(playUntil([&] { return status() != nullptr; }));
  playFor(1.5);
  look("status_screen_upright", status());
  ASSERT_NO_FATAL_FAILURE(turnTableBothWays(
      "status_screen", [&] { return status() != nullptr; }, {false, true}, "rummy:iq:declare",
      [&] { return status(); }, false));
  ASSERT_NO_FATAL_FAILURE(trigger("test:status:results"));
  ASSERT_TRUE(playUntil([&] { return resultBoard() != nullptr; }));
  playFor(1.0);
  look("status_results_upright", resultBoard());
}

}  // namespace
}  // namespace rounds_e2e
