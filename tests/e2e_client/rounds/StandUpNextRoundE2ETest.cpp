// "Stand up next round", through the screens (standup.json): seated and
// dealt in at a 13-card points table (a pool table offers no stand-up), the back button opens the in-table menu, its
// "Stand-up next round" and the confirmation's Confirm send the stand-up
// request for the next round; the menu opened again shows the choice
// ticked; when the round is over the server honours it (my seat's "watch"
// update) and I watch the table without a seat of my own.

#include "TableRoadsFixture.h"

#include <string>

#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/MyPlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/ui/MenuItemSprite.h"

namespace rounds_e2e {
namespace {

class StandUpNextRoundE2ETest : public TableRoadsFixture {
 protected:
  BackMenuLayer* backMenu() const {
    return dynamic_cast<BackMenuLayer*>(table()->getChildByTag(GamePlayLayer::kBackMenuTag));
  }
  // The back button's tap; the menu's item of that tag once it has come to rest.
  engine::Node* openBackMenuItem(int tag) { return tapBackButton() ? settledBackMenuItem(tag) : nullptr; }
  std::string itemText(engine::Node* item) const {
    auto* label = e2e_client::findFirst<engine::Label>(item);
    return label ? label->getString() : std::string();
  }
};

TEST_F(StandUpNextRoundE2ETest, TheChoiceIsSentShownTickedAndHonouredAtTheRoundsEnd) {
  begin("standup.json");
  ASSERT_TRUE(joinPointsTable());
  RummyGame* game = app()->getRummyGame();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(tablePlayed());

  engine::Node* item = openBackMenuItem(BackMenuLayer::kStandUpNextRoundTag);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(itemText(item), "Stand-up next round");
  screenshot("standup_menu");
  ASSERT_TRUE(tap(item));
  engine::Node* question = nullptr;
  ASSERT_TRUE(playUntil([&] { return (question = lobbyChild(BackMenuLayer::kConfirmationTag)) != nullptr; }));
  EXPECT_NE(shownLabel("Confirm to standup for next round?"), nullptr);
  screenshot("standup_question");
  ASSERT_TRUE(tap(positiveButton(question)));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:standup", &sent));
  EXPECT_NE(sent.find("<next>1</next>"), std::string::npos) << sent;
  ASSERT_TRUE(tablePlayed());
  EXPECT_TRUE(app()->getTableController()->getstandupNextRound());

  // Opened again, the menu shows the choice ticked.
  item = openBackMenuItem(BackMenuLayer::kStandUpNextRoundTag);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(itemText(item), "\u221a Stand-up next round");
  screenshot("standup_ticked");
  ASSERT_TRUE(tap(settledBackMenuItem(BackMenuLayer::kCloseTag)));
  ASSERT_TRUE(playUntil([&] { return !backMenu() || !backMenu()->isVisible(); }));

  // The round is over: the server honours the choice, and I watch.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:nextround"));
  ASSERT_TRUE(playUntil([&] { return game->getMyIndex() == 0; }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(playUntil([&] { return e2e_client::findFirst<MyPlayerSprite>(table()->getTableSprite()) == nullptr; }));
  EXPECT_FALSE(game->isStandupNextRound());
  EXPECT_NE(table()->getTableSprite()->getPlayerSpriteForPlayerId(address(kOther)), nullptr);
  playFor(1.0);
  screenshot("standup_watching");
}

}  // namespace
}  // namespace rounds_e2e
