// The table met again after its connection was lost, on the virtual clock:
// the lost connection pauses the table; the table record of the rejoin then
// shows whose turn it is and the time left at once, and a rejoin that fails
// leaves no paused table behind. Screenshots go to screenshots/table/.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "Classes/app/LoginHooks.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"
#include "xmpp/records/UtcClock.h"

namespace table_screen {
namespace {

constexpr double kTurnLength = 30;

class TableReconnectTest : public LostConnectionFixture {
 protected:
  // A round in play, the turn at `turnSeat` with `left` seconds of its 30 s still to run.
  std::unique_ptr<Zuver_Ediriz::TableInfoStruct> midRound(const std::string& turnSeat, double left) {
    auto info = snapshot("waiting_player_to_throwcard", turnSeat);
    info->turn_deadline = std::floor(UtcClock::Now()) + left;
    info->turn_start_time = info->turn_deadline - kTurnLength;
    info->extra_time_deadline = info->turn_deadline;
    return info;
  }
  void loseConnection() { app->OnLoggedOut(0, 0, false, false); }

  RummyTableSprite* ring() const { return layer() ? layer()->getTableSprite() : nullptr; }
  bool glows(int seat) const {
    PlayerSprite* sprite = ring() ? ring()->getPlayerSpriteAtIndex(seat) : nullptr;
    return sprite && sprite->getChildByTag(PlayerSprite::kGlowTag) != nullptr;
  }
  bool timerShown() const { return ring() && ring()->getChildByTag(RummyTableSprite::kTurnTimerTag) != nullptr; }
  static bool paused(engine::Node* node) {
    engine::Director* director = engine::Director::getInstance();
    return director->getScheduler()->isTargetPaused(node) || director->getActionManager()->isTargetPaused(node);
  }
};

TEST_F(TableReconnectTest, TheRejoinedTableShowsWhoseTurnItIsAndTheTimeLeftAtOnce) {
  struct Row {
    const char* turnSeat;
    int glowing, dark;
  };
  for (const Row row : {Row{"1", 1, 2}, Row{"2", 2, 1}}) {
    SCOPED_TRACE(row.turnSeat);
    show(midRound(row.turnSeat, 25));
    advance(2.0);
    ASSERT_TRUE(timerShown());
    loseConnection();
    ASSERT_TRUE(paused(layer()));
    if (std::string(row.turnSeat) == "1") screenshot("reconnect_connection_lost");
    advance(4.0);

    // The new session rejoins: the table's record holds the turn and 18 s of it left.
    app->OnTableInformationReceived(midRound(row.turnSeat, 18).release());
    advance(1.0 / 60);  // one frame
    ASSERT_NE(layer(), nullptr);
    EXPECT_FALSE(paused(layer()));
    EXPECT_TRUE(timerShown()) << "the turn timer panel on the first frame";
    EXPECT_TRUE(glows(row.glowing));
    EXPECT_FALSE(glows(row.dark));
    EXPECT_NEAR(ring()->getTurnSecondsLeft(), 17, 1);
    EXPECT_EQ(ring()->isMyTurn(), row.glowing == 1);
    if (std::string(row.turnSeat) == "1") screenshot("reconnect_rejoined_my_turn");
  }
}

TEST_F(TableReconnectTest, ARejoinRoadEndingWithoutATableLeavesNoPausedTableBehind) {
  struct Row {
    const char* what;
    std::function<void(table_test::TableApp&)> end;
  };
  const Row rows[] = {
      {"no_table_left", [](table_test::TableApp& a) { a.OnAskForActiveTableSuccess(""); }},
      {"rejoin_refused", [](table_test::TableApp& a) { a.OnJoinActiveTableError(table_test::kTable, "Table closed"); }},
      {"check_failed", [](table_test::TableApp& a) { a.OnAskForActiveTableError("item-not-found"); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    show(midRound("1", 25));
    advance(1.0);
    loseConnection();
    ASSERT_TRUE(paused(layer()));
    ASSERT_TRUE(app->isTablePausedByLostConnection());
    row.end(*app);
    advance(1.0);
    // The table the server no longer follows gives way to the lobby.
    EXPECT_EQ(app->getSceneLayerKind(), appcore::SceneLayerKind::kLobby);
    EXPECT_EQ(app->getGamePlayLayer(), nullptr);
    EXPECT_FALSE(app->isTablePausedByLostConnection());
    screenshot(std::string("reconnect_") + row.what);
  }
}

TEST_F(TableReconnectTest, AFailedCheckDuringPlayLeavesTheTableAsItIs) {
  // Without a lost connection the check's failure shows nothing.
  show(midRound("1", 25));
  advance(1.0);
  GamePlayLayer* table = layer();
  app->OnAskForActiveTableError("item-not-found");
  advance(1.0);
  EXPECT_EQ(layer(), table);
  EXPECT_FALSE(paused(table));
}

}  // namespace
}  // namespace table_screen
