// Removed from the table, through the screens (removal.json): seated at a
// pool table on my turn, the server passes the turn on and in the same
// breath removes me (a seat update with its "kill" text); the lobby comes
// up and shows the server's reason for the removal.

#include "TableRoadsFixture.h"

#include <string>

#include "Classes/ui/lobby/MainScene.h"

namespace rounds_e2e {
namespace {

constexpr char kReason[] = "You were removed from the table for missing three turns.";

class TableRemovalE2ETest : public TableRoadsFixture {};

TEST_F(TableRemovalE2ETest, RemovedDuringATurnChangeTheLobbyShowsTheServersReason) {
  begin("removal.json");
  ASSERT_TRUE(joinPoolTable());
  RummyGame* game = app()->getRummyGame();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(tablePlayed());
  screenshot("removal_my_turn");

  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:removed"));
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<MainScene*>(app()->getSceneLayer()) != nullptr; }));
  ASSERT_TRUE(playUntil([&] { return shownLabel(kReason) != nullptr; })) << driver_.printTree(
      engine::Director::getInstance()->getRunningScene());
  EXPECT_EQ(app()->getRummyGame(), nullptr);
  EXPECT_EQ(app()->getTableController(), nullptr);
  playFor(1.0);
  ASSERT_NE(shownLabel(kReason), nullptr) << "the reason stays until the player closes it";
  screenshot("removal_reason_on_lobby");
}

}  // namespace
}  // namespace rounds_e2e
