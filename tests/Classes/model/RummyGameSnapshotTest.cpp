/*
 * Checks how a game is built from a full table snapshot or from the short record of a newly
 * created table, and what happens to its queued requests when it is destroyed. The snapshot cases
 * edit text fields, open the table and read back the converted numbers, cards, state and turn
 * seat. The app holds the game, so setRummyGame(nullptr) is what runs its destructor.
 */
#include "xmpp/records/CPPCreateTable.h"
#include "xmpp/records/MttCppInfoStruct.h"
#include "tests/Classes/support/TableHarness.h"

namespace table_test {
namespace {

using RummyGameSnapshotTest = TableFixture;

TEST(RummyGameTypeWordTest, Table) {
  // Words are not matched as whole texts only: "Pool" counts at the start or the end, and a suffix
  // after "Public" is accepted. "MTTTournament" also contains "Tournament", so the MTT case must
  // win over the plain one.
  const std::pair<const char*, TableType> rows[] = {
      {"Public", TABLE_TYPE_PUBLIC},         {"Public_27Cards", TABLE_TYPE_PUBLIC},
      {"Private", TABLE_TYPE_PRIVATE},       {"Tournament", TABLE_TYPE_TOURNAMENT},
      {"MTTTournament", TABLE_TYPE_MTT},     {"Pool101", TABLE_TYPE_POOL},
      {"BestOf3Pool", TABLE_TYPE_POOL},      {"TwentyOneCards", TABLE_TYPE_TWENTY_ONE},
  };
  for (const auto& [word, type] : rows) EXPECT_EQ(RummyGame::tableTypeFromWord(word), type) << word;
}

// The state word of the snapshot, the declared flag and the current turn seat.
TEST_F(RummyGameSnapshotTest, StateWordsTable) {
  struct Row {
    const char* word;
    bool declared;
    const char* turn;
    bool userSeated;
    int state;
  };
  // The turn seat decides between the user's own state and 10, as in 7 against 10 for a pick. The
  // declared flag tells 11 from 12. Words that match no known state give 0.
  const Row rows[] = {
      {"waiting_player_to_pickcard", false, "1", true, 7},
      {"waiting_player_to_pickcard", false, "2", true, 10},
      {"waiting_player_to_pickcard", false, "1", false, 10},  // a watcher
      {"waiting_player_to_throwcard", false, "1", true, 9},
      {"waiting_player_to_throwcard", false, "2", true, 10},
      {"declare", false, "1", true, 11},
      {"declare", true, "1", true, 12},
      {"dealing_cards", false, "1", true, 4},
      {"sending_initial_cards", false, "1", true, 5},
      {"reset_table", false, "1", true, 0},
      {"wait_for_players", false, "1", true, 0},
      {"anything", false, "1", true, 0},
  };
  for (const Row& row : rows) {
    auto info = snapshot(row.word, row.turn);
    info->declared = row.declared;
    // Giving the first record another address leaves the user without a seat. The turn text still
    // says "1", yet the state must be 10, because seat 1 is no longer the user's.
    if (!row.userSeated) {
      info->seats[0].player = "carol@rummy.test";
      info->seats.push_back(seatRecord(3, "dave@rummy.test", "playing"));
    }
    open(std::move(info));
    EXPECT_EQ(game()->getGameState(), row.state) << row.word << " " << row.turn;
  }
}

TEST_F(RummyGameSnapshotTest, CopiesTheSnapshot) {
  auto info = snapshot();
  // Numbers arrive as text and are converted while the table is built: "0.25" becomes 0.25 and
  // "40" becomes 40.
  info->pointvalue = "0.25";
  info->deck_count = "40";
  info->standupnextround = true;
  info->ad_items.emplace_back("k", "v");
  open(std::move(info));
  EXPECT_EQ(game()->getTableId(), kTable);
  EXPECT_EQ(game()->getRoundCount(), 3);  // one more than the snapshot's round
  EXPECT_EQ(game()->getMoveCount(), 4);
  EXPECT_DOUBLE_EQ(game()->getPointValue(), 0.25);
  EXPECT_EQ(game()->getDeckCount(), 40);
  EXPECT_EQ(game()->getMaxPlayers(), 6);
  EXPECT_EQ(game()->getMyIndex(), 1);
  EXPECT_EQ(game()->getAnimatingPlayerKey(), 1);
  EXPECT_TRUE(game()->isStandupNextRound());
  EXPECT_EQ(game()->getDfpMap().at("k"), "v");
  ASSERT_NE(game()->getFaceupCard(), nullptr);
  EXPECT_EQ(game()->getFaceupCard()->getbaseVal(), 40);
  EXPECT_EQ(game()->getWildCard()->getbaseVal(), 27);
  // A missing second wild card is a null pointer, not a blank card, so callers have to test for
  // it.
  EXPECT_EQ(game()->getOtherWildCard(), nullptr);
  EXPECT_EQ(me()->getCardCount(), 13);
  EXPECT_EQ(game()->getGroupingDelay(), 5);
}

TEST_F(RummyGameSnapshotTest, CardCodesOutsideTheRangeAreRefused) {
  auto info = snapshot();
  // Code 52 is the last card, so 53 is the first value past the end; "-4" tests the other side. A
  // refused table card stays null.
  info->floorcard = "53";
  info->wildcard = "-4";
  // A refused hand card is left out, not kept as a blank, so the count stays 13 and does not
  // become 14.
  info->seats[0].hand_cards.emplace_back("77", -1);
  open(std::move(info));
  EXPECT_EQ(game()->getFaceupCard(), nullptr);
  EXPECT_EQ(game()->getWildCard(), nullptr);
  EXPECT_EQ(me()->getCardCount(), 13);
}

TEST_F(RummyGameSnapshotTest, TurnSeatNeedsTwoSeatedPlayers) {
  auto info = snapshot("waiting_player_to_pickcard", "1");
  // The second player is swapped for a record without an address, which leaves the user as the
  // only one seated.
  info->seats.pop_back();
  info->seats.push_back(seatRecord(3, "", "playing"));  // no address: not seated
  open(std::move(info));
  // With fewer than two players nobody has the turn, shown as -1, so the state is the other
  // player's turn although the snapshot names seat 1.
  EXPECT_EQ(game()->getAnimatingPlayerKey(), -1);
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_OTHER_TURN);
}

TEST_F(RummyGameSnapshotTest, PoolSeatsMarkTheLowestScores) {
  auto info = snapshot();
  info->type = "Pool101";
  info->seats[0].poolpoints = "35";
  info->seats[1].poolpoints = "12";
  info->seats.push_back(seatRecord(3, "carol@rummy.test", "playing"));
  // The index is the position in the vector, not the seat number: seats[2] is the record just
  // added for seat 3.
  info->seats[2].poolpoints = "12";
  open(std::move(info));
  EXPECT_EQ(app->getPoolType(), "Pool101");
  // Despite the getter's name, the mark goes to the lowest score. With 35, 12 and 12 both players
  // at 12 get it, so a tie does not pick one winner.
  EXPECT_FALSE(me()->getIsPoolHeighestScorer());
  EXPECT_TRUE(game()->getPlayerAtIndex(2)->getIsPoolHeighestScorer());
  EXPECT_TRUE(game()->getPlayerAtIndex(3)->getIsPoolHeighestScorer());

  auto empty = snapshot();
  empty->type = "Pool201";
  empty->seats.clear();
  open(std::move(empty));  // no seat: nothing to mark, no crash
  EXPECT_EQ(game()->getPlayerCount(), 0);
}

TEST_F(RummyGameSnapshotTest, CreatedTableSeatsTheUser) {
  // The created record carries no seats, so the user's level and chips come from the app and must
  // be set before the game is built.
  app->setMyLevel("7");
  app->setMyMoney("1200");
  CPPCreateTable created;
  created.table_id = "private1@rummy.test";
  created.pointvalue = "2";
  created.maxplayers = "2";
  created.grouping_delay = 3;
  app->setRummyGame(RummyGame::initWithTableInfo(&created, app->tableServices()));
  EXPECT_EQ(game()->getTableType(), TABLE_TYPE_PRIVATE);
  EXPECT_EQ(game()->getMyIndex(), 1);
  EXPECT_EQ(me()->getPlayerId(), kMe);
  EXPECT_EQ(me()->getPlayerIdNode(), "me");
  EXPECT_EQ(me()->getPlayerLevel(), "7");
  EXPECT_DOUBLE_EQ(me()->getChipsForGamePlay(), 1200);
  // No move has been made and nobody has the turn yet, so both values are -1.
  EXPECT_EQ(game()->getMoveCount(), -1);
  EXPECT_EQ(game()->getAnimatingPlayerKey(), -1);
  EXPECT_EQ(game()->getGroupingDelay(), 3);
  EXPECT_DOUBLE_EQ(game()->getLadderTournamentTimeLeft(), clocks.utcNow());
}

TEST_F(RummyGameSnapshotTest, DestroyingSendsEveryQueuedRequestInOrder) {
  openDefault();
  // The first request goes out at once and stays pending, so the next three wait in the queue.
  game()->leaveTable();  // pending 1
  game()->dropCards();
  game()->startGame();
  game()->getPlayerInfo("x@rummy.test");
  EXPECT_EQ(game()->getOutgoingEventCount(), 3u);
  app->setRummyGame(nullptr);
  // One line was sent before the destructor and three by it, 1 + 3 = 4. The last two trace entries
  // then confirm that the queue is emptied from the front.
  EXPECT_EQ(app->lines("leavegame").size() + app->lines("DropCards").size() + app->lines("StartGame").size() +
                app->lines("GetPlayerInfo").size(),
            4u);
  EXPECT_EQ(app->trace.back(), "GetPlayerInfo x@rummy.test");
  EXPECT_EQ(app->trace[app->trace.size() - 2], "StartGame table1@rummy.test");
}

TEST_F(RummyGameSnapshotTest, ChipsPerPointBoxIsReplacedOnlyWhenHeld) {
  CPPCreateTable created;
  app->setRummyGame(RummyGame::initWithTableInfo(&created, app->tableServices()));
  auto box = std::make_unique<Zuver_Ediriz::MttCppInfoStruct>();
  box->current_cpp = "5";
  game()->setCPPInfo(std::move(box));
  // A game built from the created record holds no box, and the one offered is not kept.
  EXPECT_EQ(game()->getCPPInfo(), nullptr);

  openDefault();
  auto next = std::make_unique<Zuver_Ediriz::MttCppInfoStruct>();
  next->current_cpp = "9";
  next->cpp_config.push_back({10, 20, 1, 2});
  game()->setCPPInfo(std::move(next));
  ASSERT_NE(game()->getCPPInfo(), nullptr);
  // The game opened from a snapshot already holds a box, so this one takes its place with its text
  // and its single configuration row.
  EXPECT_EQ(game()->getCPPInfo()->current_cpp, "9");
  EXPECT_EQ(game()->getCPPInfo()->cpp_config.size(), 1u);
}

}  // namespace
}  // namespace table_test
