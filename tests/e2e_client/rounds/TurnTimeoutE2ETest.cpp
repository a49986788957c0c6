// My turn timing out, through the screens (timeout.json): dealt in and on
// my turn at a pool table, the server's time-out marks my seat away and
// passes the turn on; the table shows the "I AM BACK" overlay over the
// other player's turn, with my hand kept. Its button sends the I-am-back
// request, and the server's answer and back push take the overlay away.

#include "TableRoadsFixture.h"

#include <string>

#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/table/RummyGameScene.h"

namespace rounds_e2e {
namespace {

class TurnTimeoutE2ETest : public TableRoadsFixture {
 protected:
  engine::Node* iAmBack() const {
    auto* scene = screen<RummyGameScene>();
    return scene ? scene->getChildByTag(RummyGameScene::kIAmBackTag) : nullptr;
  }
  bool iAmBackShown() const { return iAmBack() && iAmBack()->isVisible(); }
};

TEST_F(TurnTimeoutE2ETest, TheTimeOutMarksMeAwayAndIAmBackReturnsMe) {
  begin("timeout.json");
  ASSERT_TRUE(joinPoolTable());
  RummyGame* game = app()->getRummyGame();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 13; }));
  EXPECT_FALSE(iAmBackShown());

  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:turntimeout"));
  ASSERT_TRUE(playUntil([&] { return game->myPlayer() && game->myPlayer()->isAway(); }));
  ASSERT_TRUE(playUntil([&] { return game->getGameState() != RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(playUntil([&] { return iAmBackShown(); }));
  EXPECT_EQ(table()->getRummyCardCount(), 13) << "the hand stays while I am away";
  EXPECT_NE(shownLabel("Tap 'I AM BACK' to continue."), nullptr);
  playFor(0.5);
  screenshot("timeout_away");

  engine::Label* text = shownLabel("I AM BACK", true);
  ASSERT_TRUE(text && text->getParent() && text->getParent()->getParent());
  ASSERT_TRUE(tap(text->getParent()->getParent())) << "the button holding the text";
  ASSERT_TRUE(requestSeen("rummy:iq:iamback"));
  ASSERT_TRUE(playUntil([&] { return !iAmBackShown() && game->myPlayer() && !game->myPlayer()->isAway(); }));
  ASSERT_TRUE(tablePlayed());
  EXPECT_EQ(table()->getRummyCardCount(), 13);
  playFor(0.5);
  screenshot("timeout_back");
}

}  // namespace
}  // namespace rounds_e2e
