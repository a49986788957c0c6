// The table's tournament and information panels as the start-up
// (Screens::install) lays them, fed by the server's pushes and replies: the
// ranking popup follows the tournament's information, countdown and seat
// changes; the knock-out standings and the previous hand replace "Getting
// Info..." with what the server sent (the hand under its result board, with
// the joker marks); the info button opens the rules pages of the game's
// configuration; a downloaded picture reaches the seats. The application
// records only the requests that would leave the process.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/RummyViewController.h"
#include "Classes/ui/lobby/SlideLeaderBoardLayer.h"
#include "Classes/ui/lobby/TournamentRanking.h"
#include "Classes/ui/lobby/TournamentSlideLeaderBoardLayer.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/tutorial/InformationViewLayer.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/extension/TableView.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"
#include "xmpp/records/CPPTournamentInfoStruct.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/MttLeaderBoardInfoStruct.h"
#include "xmpp/records/PlayerResultStruct.h"
#include "xmpp/records/PlayerTableInfo.h"
#include "xmpp/records/RummyResultStruct.h"

namespace table_screen {
namespace {

std::string address(int index) { return "p" + std::to_string(index) + "@rummy.test"; }

// Runs the table screens on an application whose two panel requests are written to its trace
// instead of being sent. Tests then play the server by calling the application's On... handlers
// and look at what the panels show.
class TablePanelsWiring : public TableScreenFixture {
 protected:
  void SetUp() override {
    TableScreenFixture::SetUp();
    // The old application must still exist here, because uninstall is handed the object behind it;
    // only then may it be destroyed and the next one made.
    Screens::uninstall(app->get());
    app.reset();  // one application object at a time
    auto wired = tableLayerApp();
    // The hooks keep a plain pointer to the trace inside the new application. Moving the owning
    // pointer into app further down leaves the object where it is, so the pointer stays good.
    std::vector<std::string>* trace = &wired->trace;
    wired->hooks.getPreviousHandInfo = [trace](const std::string& tableId, const std::string& round) {
      trace->push_back("getPreviousHandInfo " + tableId + " " + round);
    };
    // The line leaves the event id out, so a test can compare the whole line knowing only the
    // table id.
    wired->hooks.getLeaderBoardInfo = [trace](const std::string& eventId, const std::string& tableId) {
      trace->push_back("getLeaderBoardInfo " + tableId);
    };
    app = std::move(wired);
    // Comes last because it takes the object app now holds, with its recording hooks already in
    // place.
    Screens::install(app->get());
  }

  // Me at seat 1 and others at 2 and 3 of six seats.
  void showTable(const std::string& type, const std::string& mttType = "") {
    auto info = snapshot("waiting_player_to_join", "0");
    info->type = type;
    info->mtt_type = mttType;
    info->roundno = "3";
    info->show_joker_img_status = true;
    // The snapshot's own seats are dropped first, so the table holds exactly the three records
    // added below: me, p2 and p3.
    info->seats.clear();
    for (int index = 1; index <= 3; ++index) {
      info->seats.push_back(table_test::seatRecord(index, index == 1 ? table_test::kMe : address(index), "playing"));
    }
    show(std::move(info));
    advance(1.0);
  }
  engine::Node* slidingPanel() const { return layer()->getChildByTag(GamePlayLayer::kSlidingLeaderBoardTag); }
  static std::string text(engine::Node* parent, int tag) {
    auto* label = parent ? dynamic_cast<engine::Label*>(parent->getChildByTag(tag)) : nullptr;
    return label ? label->getString() : "<none>";
  }
  // Searches depth first and tests the node itself before its children, so the first match in
  // drawing-tree order wins; a null node or no match gives null.
  static engine::Node* named(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren()) {
      if (engine::Node* found = named(child, name)) return found;
    }
    return nullptr;
  }
  // Card faces (sprites) that carry a mark sprite, under the node.
  static int markedCards(engine::Node* node) {
    // Counts each sprite that sits directly inside another sprite, at any depth below the node.
    // The node passed in is never taken as a card itself, so callers hand over the container: a
    // cell with one card sprite holding one mark sprite gives 1.
    int count = 0;
    for (engine::Node* child : node->getChildren()) {
      if (dynamic_cast<engine::Sprite*>(child)) {
        for (engine::Node* mark : child->getChildren()) count += dynamic_cast<engine::Sprite*>(mark) != nullptr;
      }
      count += markedCards(child);
    }
    return count;
  }
  // Keeps the order in which the ranking holds its players, which is what the sorting check
  // compares.
  std::vector<std::string> rankingOrder(const TournamentRanking& ranking) const {
    std::vector<std::string> ids;
    for (const RummyPlayer* player : ranking.getPlayers()) ids.push_back(player->getPlayerId());
    return ids;
  }
};

TEST_F(TablePanelsWiring, TheRankingPopupFollowsTheTournamentsInformationCountdownAndSeats) {
  showTable("Tournament");
  layer()->tournamentStatsBtnPressed(nullptr);
  auto* ranking = dynamic_cast<TournamentRanking*>(layer()->getChildByTag(GamePlayLayer::kTournamentRankingTag));
  ASSERT_NE(ranking, nullptr);
  EXPECT_EQ(ranking->getTitleText(), "Tournament Ranking (Round : " + std::to_string(controller()->getRoundCount()) + ")");
  // One entry for each of the three seats that showTable filled.
  EXPECT_EQ(ranking->getPlayers().size(), 3u);

  // The tournament's information: the top line, the round line and the countdown.
  auto info = std::make_unique<CPPTournamentInfoStruct>();
  info->from = table_test::kTable;
  // The blanks at both ends are deliberate: the top line is expected without them.
  info->message = "  Round 4 starts soon  ";
  info->current_cpp = "10";
  // Thirty seconds ahead, so the countdown is still running when it is read half a second later.
  info->deadline = now() + 30;
  // After release the test no longer frees the record; it belongs to the receiving side.
  app->OnRummyTournamentInfoReceived(info.release());
  advance(0.5);
  EXPECT_EQ(text(ranking->getPanel(), TournamentRanking::kTopLabelTag), "Round 4 starts soon");
  // The information changes the wording from "Round" to "After round" while the number still comes
  // from the controller.
  EXPECT_EQ(ranking->getTitleText(), "Tournament Ranking (After round : " +
                                         std::to_string(controller()->getRoundCount()) + ")");
  const std::string countdown = text(ranking->getPanel(), TournamentRanking::kBottomLabelTag);
  EXPECT_NE(countdown.find_first_not_of(' '), std::string::npos) << "no time-out line: [" << countdown << "]";

  // The round's result moves chips: the rows are sorted again.
  auto result = std::make_unique<Zuver_Ediriz::RummyResultStruct>();
  result->table_jid = table_test::kTable;
  // The players are listed from the largest loss to the largest gain, the reverse of the expected
  // ranking: p3 with 5000, p2 with 3000, then me with -80.
  const char* moves[][2] = {{"me@rummy.test", "-80"}, {"p2@rummy.test", "3000"}, {"p3@rummy.test", "5000"}};
  for (const auto& move : moves) {
    Zuver_Ediriz::PlayerResultStruct line;
    line.playerid = move[0];
    line.playername = std::string(move[0]).substr(0, 2);
    line.winloss = move[1];
    result->players.push_back(line);
  }
  app->OnRummyResultReceived(result.release());
  advance(1.0);
  // The result must update the open popup, not replace it. Stopping here on a different pointer
  // also keeps the next line from reading a popup that is gone.
  ASSERT_EQ(layer()->getChildByTag(GamePlayLayer::kTournamentRankingTag), ranking);
  EXPECT_EQ(rankingOrder(*ranking), (std::vector<std::string>{address(3), address(2), table_test::kMe}));
  screenshot("table_tournament_ranking");
}

TEST_F(TablePanelsWiring, TheKnockOutStandingsShowWhatTheServerSent) {
  showTable("MTTTournament", "Knockout_public");
  auto* panel = dynamic_cast<TournamentSlideLeaderBoardLayer*>(slidingPanel());
  ASSERT_NE(panel, nullptr);
  // Forgets what was recorded while the table was being shown, so the exact one-line comparison
  // below sees only the request made by opening the panel.
  app->clear();
  // The same call opens and closes the panel: this first one slides it in and asks for the
  // standings, the one at the end of the test slides it out.
  panel->slideLeaderBoardView(nullptr);
  EXPECT_EQ(app->lines("getLeaderBoardInfo"),
            std::vector<std::string>{"getLeaderBoardInfo " + std::string(table_test::kTable)});
  EXPECT_EQ(text(panel, sliding_panel::kWaitingLabelTag), "Getting Info...");
  EXPECT_TRUE(layer()->isSlideLeaderBoadVisible());

  auto board = std::make_unique<Zuver_Ediriz::MttLeaderBoardInfoStruct>();
  board->total_users = "40";
  // Four rows are sent but three cells are expected: the first row, rank 7, is my own and is kept
  // as the current user's rank, leaving ranks 1 to 3 for the list.
  const char* rows[][3] = {{"7", "me", "1500"}, {"1", "Ann", "9000"}, {"2", "Bob", "7000"}, {"3", "Cy", "5000"}};
  for (const auto& row : rows) {
    Zuver_Ediriz::MttPlayerInfoStruct player;
    player.rank = row[0];
    player.name = row[1];
    player.chips = row[2];
    board->players.push_back(player);
  }
  app->OnGetLeaderBoardInfoSuccess(board.release());
  EXPECT_EQ(panel->getChildByTag(sliding_panel::kWaitingLabelTag), nullptr) << "still waiting";
  EXPECT_EQ(panel->numberOfCellsInTableView(nullptr), 3);
  EXPECT_EQ(controller()->getCurrentUserRank(), "7");
  // Lets the slide move on before the picture is taken.
  advance(0.6);
  screenshot("table_knockout_standings");

  panel->slideLeaderBoardView(nullptr);
  EXPECT_FALSE(layer()->isSlideLeaderBoadVisible());
}

TEST_F(TablePanelsWiring, ThePreviousHandShowsItsResultBoardAndJokerMarks) {
  showTable("Public");
  auto* panel = dynamic_cast<SlideLeaderBoardLayer*>(slidingPanel());
  ASSERT_NE(panel, nullptr);
  // Opening closes the table's menus and records the panel as shown.
  layer()->addChild(engine::Node::create(), 1, GamePlayLayer::kGiftLayerTag);
  panel->slideLeaderBoardView(nullptr);
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kGiftLayerTag), nullptr);
  EXPECT_TRUE(layer()->isSlideLeaderBoadVisible());

  auto result = std::make_unique<Zuver_Ediriz::RummyResultStruct>();
  result->table_jid = table_test::kTable;
  result->wildcard = "5";  // fives are jokers
  Zuver_Ediriz::PlayerResultStruct winner;
  winner.playerid = address(2);
  winner.playername = "Bob";
  winner.points = "0";
  winner.winloss = "120";
  Zuver_Ediriz::RummyHouseStruct run;
  run.type = "Pure Sequence";
  // Only the "5" matches the wildcard, so this run of four must give exactly one marked card.
  run.cards = {"3", "4", "5", "6"};  // clubs 3 to 6
  winner.houses.push_back(run);
  result->players.push_back(winner);
  app->OnGetPreviousHandInfoSuccess(result.release());
  EXPECT_EQ(panel->getChildByTag(sliding_panel::kWaitingLabelTag), nullptr) << "still waiting";
  EXPECT_NE(panel->getChildByTag(SlideLeaderBoardLayer::kResultBoardTag), nullptr) << "no result board";
  // One player in the result makes one row; the mark count below relies on that row being there.
  ASSERT_EQ(panel->numberOfCellsInTableView(nullptr), 1);
  EXPECT_EQ(markedCards(panel->getTable()), 1) << "the five of clubs carries the joker mark";
  advance(0.6);
  screenshot("table_previous_hand_board");

  // Where a friend plays reaches the panel; then the panel slides out.
  auto friendInfo = std::make_unique<Zuver_Ediriz::PlayerTableInfo>();
  friendInfo->tableid = "T7@tables.rummy.test";
  app->OnGetLeaderboardFriendInfoSuccess(std::move(friendInfo));
  // Stops the test before the next line would read through a null pointer.
  ASSERT_NE(panel->getFriendInfo(), nullptr);
  EXPECT_EQ(panel->getFriendInfo()->tableid, "T7@tables.rummy.test");
  panel->slideLeaderBoardView(nullptr);
  EXPECT_FALSE(layer()->isSlideLeaderBoadVisible());
}

TEST_F(TablePanelsWiring, TheTablesInformationLinesComeBackWhenThePreviousHandSlidesOut) {
  showTable("Tournament");
  layer()->showGameInfoLines();
  ASSERT_NE(layer()->getChildByTag(GamePlayLayer::kInfoLinesTag), nullptr);
  // A plain "Tournament" table gets the previous hand panel, not the knock-out standings.
  auto* panel = dynamic_cast<SlideLeaderBoardLayer*>(slidingPanel());
  ASSERT_NE(panel, nullptr);
  panel->slideLeaderBoardView(nullptr);
  auto result = std::make_unique<Zuver_Ediriz::RummyResultStruct>();
  result->table_jid = table_test::kTable;
  // A record with nothing but a player id, no name and no card groups, is enough to bring up the
  // result board.
  result->players.emplace_back();
  result->players.back().playerid = address(2);
  app->OnGetPreviousHandInfoSuccess(result.release());
  ASSERT_NE(panel->getChildByTag(SlideLeaderBoardLayer::kResultBoardTag), nullptr);
  panel->slideLeaderBoardView(nullptr);
  // The lines are looked for only after the panel has had time to slide out.
  advance(0.6);
  EXPECT_NE(layer()->getChildByTag(GamePlayLayer::kInfoLinesTag), nullptr) << "the lines stayed away";
}

TEST_F(TablePanelsWiring, TheInfoButtonOpensTheConfiguredRulesPagesOfTheTable) {
  Zuver_Ediriz::GameStuffStruct config;
  Zuver_Ediriz::GameRulesStruct points;
  points.head = "Points Rummy";
  points.line = {"Each point is worth the table's value.", "The winner takes the losers' points."};
  config.newgameinfo.push_back(points);
  Zuver_Ediriz::GameRulesStruct knockout;
  knockout.head = "Knock-out";
  knockout.line = {"Lose your chips and you are out."};
  config.mtt_ko_info.push_back(knockout);
  // This entry gets a heading but no lines, so the page must also cope with an empty rules text.
  config.mttroundinfo.push_back(Zuver_Ediriz::GameRulesStruct());
  config.mttroundinfo.back().head = "Tournament rounds";
  // Unlike the pushed records, the configuration stays a local object of the test, so the receiver
  // must not delete it.
  app->OnGetRummyGameStuffSuccess(&config);

  const struct {
    const char* type;
    const char* mtt;
    const char* head;
    const char* shot;
  } cases[] = {{"Public", "", "Points Rummy", "table_information_page"},
               {"MTTTournament", "Knockout_public", "Knock-out", nullptr},
               {"Tournament", "", "Tournament rounds", nullptr}};
  // Each kind of table must pick its own list: "Public" the new game rules, the knock-out the
  // mtt_ko_info ones and "Tournament" the round rules. Since the headings differ, a page built
  // from the wrong list fails.
  for (const auto& c : cases) {
    showTable(c.type, c.mtt);
    layer()->infoButtonPressed(nullptr);
    auto* page = dynamic_cast<InformationViewLayer*>(layer()->getChildByTag(GamePlayLayer::kInformationPageTag));
    ASSERT_NE(page, nullptr) << c.type;
    // A paragraph is found by its node name, which is expected to equal the configured heading.
    EXPECT_NE(named(page, c.head), nullptr) << c.type << ": no " << c.head << " paragraph";
    auto* description = dynamic_cast<engine::Label*>(named(page, "subtitle"));
    ASSERT_NE(description, nullptr) << c.type;
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // beginning of the text and leaves the rest free.
    EXPECT_EQ(description->getString().rfind("\nThis is ", 0), 0u) << description->getString();
    if (c.shot) {
      advance(0.2);
      screenshot(c.shot);
    }
  }
}

TEST_F(TablePanelsWiring, ADownloadedPictureReachesTheSeats) {
  showTable("Public");
  PlayerSprite* seat = layer()->getTableSprite()->getPlayerSpriteAtIndex(3);
  ASSERT_NE(seat, nullptr);
  // Takes away any picture the seat already has, so one found at the end can only have come after
  // the notice.
  seat->removeChildByTag(PlayerSprite::kAvatarTag, true);
  // The id is that of the player showTable put at seat 3, the seat being watched.
  app->vCardReceived(address(3));
  advance(0.5);
  EXPECT_NE(seat->getChildByTag(PlayerSprite::kAvatarTag), nullptr) << "the seat kept no picture";
}

}  // namespace
}  // namespace table_screen
