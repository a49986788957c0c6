// A pool game beyond its first round, through the screens (poolroad.json):
// after the first round the server's standings (the pool points of every
// seat) and the second deal follow, and the seats show the new pool points;
// the in-table menu's Drop and the confirmation's Confirm send the drop, my
// hand goes and the server's drop puts me out of the round with its points;
// then the server splits the pool and ends my seat there (the lobby comes
// up, with no pop-up), and its money push shows the split scorecard over
// the lobby with both players' shares; its Play Again opens the pool-table
// picker of the pool type I played.

#include "TableRoadsFixture.h"

#include <string>

#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/table/AutoSplitWinnerLayer.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/lobby/MainScene.h"

namespace rounds_e2e {
namespace {

class PoolRoadE2ETest : public TableRoadsFixture {
 protected:
  BackMenuLayer* backMenu() const {
    return dynamic_cast<BackMenuLayer*>(table()->getChildByTag(GamePlayLayer::kBackMenuTag));
  }
  AutoSplitWinnerLayer* scorecard() const {
    return dynamic_cast<AutoSplitWinnerLayer*>(e2e_client::findFirst<AutoSplitWinnerLayer>(app()->getSceneLayer()));
  }
  std::string poolPointsOf(const std::string& player) const {
    const RummyPlayerWithCards* seat = app()->getRummyGame()->getPlayerForJabberIdFromAll(player);
    return seat ? seat->getpoolPoints() : std::string();
  }
};

TEST_F(PoolRoadE2ETest, TheSecondRoundADropAndTheSplitScorecard) {
  begin("poolroad.json");
  ASSERT_TRUE(joinPoolTable());
  RummyGame* game = app()->getRummyGame();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 13 && inHand(Card(44)) == nullptr; }));

  // The standings and the second deal.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:secondround"));
  ASSERT_TRUE(playUntil([&] { return poolPointsOf(address(kOther)) == "45" && poolPointsOf(address(kMe)) == "20"; }));
  ASSERT_TRUE(playUntil([&] { return inHand(Card(27)) != nullptr && inHand(Card(1)) != nullptr; }));
  ASSERT_TRUE(tablePlayed());
  EXPECT_EQ(table()->getRummyCardCount(), 13);
  EXPECT_TRUE(playUntil([&] { return shownLabel("45") != nullptr && shownLabel("20") != nullptr; }))
      << "the seats show the standings";
  playFor(1.0);
  screenshot("pool_road_second_round");

  // Drop from the in-table menu.
  ASSERT_TRUE(tapBackButton());
  engine::Node* drop = settledBackMenuItem(BackMenuLayer::kDropTag);
  ASSERT_NE(drop, nullptr);
  screenshot("pool_road_menu");
  ASSERT_TRUE(tap(drop));
  engine::Node* question = nullptr;
  ASSERT_TRUE(playUntil([&] { return (question = lobbyChild(BackMenuLayer::kConfirmationTag)) != nullptr; }));
  EXPECT_NE(shownLabel("Are you sure you want to drop?"), nullptr);
  ASSERT_TRUE(tap(positiveButton(question)));
  ASSERT_TRUE(requestSeen("rummy:iq:drop"));
  ASSERT_TRUE(playUntil([&] { return poolPointsOf(address(kMe)) == "40"; }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 0; }));
  EXPECT_TRUE(game->myPlayer() && game->myPlayer()->isNotPlaying());
  playFor(1.0);
  screenshot("pool_road_dropped");

  // The split: the pool ends for me, and the scorecard comes over the lobby after the money push.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:poolsplit"));
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<MainScene*>(app()->getSceneLayer()) != nullptr; }));
  ASSERT_TRUE(playUntil([&] { return scorecard() != nullptr; }));
  EXPECT_EQ(app()->getRummyGame(), nullptr);
  playFor(1.0);
  EXPECT_NE(shownLabel("AUTO SPLIT SCORECARD"), nullptr);
  EXPECT_NE(shownLabel("roundsmeera"), nullptr);
  EXPECT_NE(shownLabel("You Just got SPLIT!"), nullptr);
  screenshot("pool_road_split_scorecard");
  engine::Node* again = scorecard()->getChildByTag(AutoSplitWinnerLayer::kPlayAgainTag);
  ASSERT_TRUE(again && !again->getChildren().empty());
  ASSERT_TRUE(tap(again->getChildren().front()));
  ASSERT_TRUE(playUntil([&] { return scorecard() == nullptr; }));
  ASSERT_TRUE(playUntil([&] { return lobbyChild(CreatePoolTable::kTag) != nullptr; }));
  playFor(0.5);
  screenshot("pool_road_play_again");
}

}  // namespace
}  // namespace rounds_e2e
