// Removed from the table and a refused rejoin, through the screens. In
// removal.json, seated at a pool table on my turn, the server passes the
// turn on and in the same breath removes me (a seat update with its "kill"
// text); the lobby comes up and shows the server's reason for the removal.
// In rejoin.json my throw's answer carries a hand hash that differs from my
// hand, so the table is asked for again (the active-table check names it),
// the rejoin is refused with the server's text, and the lobby comes up and
// shows that text.

#include "TableRoadsFixture.h"

#include <string>

#include "Classes/ui/lobby/MainScene.h"

namespace rounds_e2e {
namespace {

constexpr char kReason[] = "You were removed from the table for missing three turns.";
constexpr char kRefusal[] = "This table has ended. Your chips are back in your account.";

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

TEST_F(TableRemovalE2ETest, ARefusedRejoinFromTheTableShowsTheServersTextOnTheLobby) {
  begin("rejoin.json");
  ASSERT_TRUE(joinPoolTable());
  RummyGame* game = app()->getRummyGame();
  ASSERT_NE(game, nullptr);
  ASSERT_NO_FATAL_FAILURE(pickTheDeckCard(14, 8));
  RummyCard* thrown = inHand(Card(8));
  engine::Node* faceUp = table()->getChildByTag(GamePlayLayer::kFaceupCardTag);
  ASSERT_NE(faceUp, nullptr);
  driver_.drag(thrown->convertToWorldSpace(engine::Vec2(20, 40)), centreOf(faceUp), 8);
  ASSERT_TRUE(requestSeen("rummy:iq:cardthrow"));

  std::string sent;
  ASSERT_TRUE(requestSeen("game:iq:joinactivetable", &sent));
  EXPECT_NE(sent.find(std::string("to=\"") + "rejoinr@game.rummy.test"), std::string::npos) << sent;
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<MainScene*>(app()->getSceneLayer()) != nullptr; }));
  ASSERT_TRUE(playUntil([&] { return shownLabel(kRefusal) != nullptr; }));
  EXPECT_EQ(app()->getRummyGame(), nullptr);
  playFor(1.0);
  ASSERT_NE(shownLabel(kRefusal), nullptr);
  screenshot("rejoin_refused_on_lobby");
}

}  // namespace
}  // namespace rounds_e2e
