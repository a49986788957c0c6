// The server's refusals at a 13-card points table shared with roundsmeera,
// through the screens. rare_moves.json: my pick and my throw refused (each
// told at the top, the hand and the turn as the server has them, the move
// made again), and the drop, the stand-up, the stand-up next round and the
// leave of the in-table menu refused (nothing left over the table, still
// seated with my cards). rare_seat.json (seated away in the snapshot): "I AM
// BACK" refused and asked again, her profile refused and asked again, and
// her blocking refused. rare_groups.json (grouping on): my card groups
// refused while the play goes on.

#include "TableRoadsFixture.h"

#include <string>
#include <vector>

#include "ServiceRequests.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/MyPlayerSprite.h"
#include "Classes/ui/table/NewPlayerInformationViewLayer.h"
#include "Classes/ui/table/RummyTableSprite.h"

namespace rounds_e2e {
namespace {

class TableRarePushesE2ETest : public TableRoadsFixture {
 protected:
  // The requests in that namespace the service received, their XML.
  std::vector<std::string> requestsIn(const std::string& ns) const {
    return e2e_client::serviceReceivedAll(env().service_log, ns);
  }
  // Waits until `count` requests in `ns` have come to the service.
  bool requestsCame(const std::string& ns, std::size_t count) {
    return playUntil([&] { return requestsIn(ns).size() >= count; });
  }
  // Drags the hand's card of `code` onto the face-up card.
  void throwByDragging(int code) {
    engine::Node* faceUp = table()->getChildByTag(GamePlayLayer::kFaceupCardTag);
    ASSERT_NE(faceUp, nullptr);
    RummyCard* card = inHand(Card(code));
    ASSERT_NE(card, nullptr) << code << " in " << hand();
    driver_.drag(card->convertToWorldSpace(engine::Vec2(20, 40)), centreOf(faceUp), 8);
  }
  BackMenuLayer* backMenu() const {
    return dynamic_cast<BackMenuLayer*>(table()->getChildByTag(GamePlayLayer::kBackMenuTag));
  }
  bool backMenuOpen() const { return backMenu() && backMenu()->isVisible(); }
  // The in-table menu's item of that tag tapped, and its question once shown, or null.
  engine::Node* askedBy(int tag) {
    if (!tapBackButton()) return nullptr;
    engine::Node* item = settledBackMenuItem(tag);
    if (!item || !tap(item)) return nullptr;
    engine::Node* question = nullptr;
    return playUntil([&] { return (question = lobbyChild(BackMenuLayer::kConfirmationTag)) != nullptr; }) ? question
                                                                                                         : nullptr;
  }
  MyPlayerSprite* mySeat() const {
    return table() && table()->getTableSprite() ? e2e_client::findFirst<MyPlayerSprite>(table()->getTableSprite())
                                                : nullptr;
  }
};

// My pick refused: the table says so at the top, my hand keeps its 13 cards
// and the pick is still mine; the pick made again is granted and the deck's
// card joins the hand. My throw refused: told at the top, the thrown card is
// back in my hand and the throw is still mine; refused again because the
// server's hand differs, the table is asked for again.
TEST_F(TableRarePushesE2ETest, MyPickAndMyThrowRefusedAreMadeAgain) {
  ASSERT_NO_FATAL_FAILURE(seatedOnMyPick("rare_moves.json"));
  RummyGame* game = app()->getRummyGame();

  ASSERT_NO_FATAL_FAILURE(pickFromDeckByDragging());
  ASSERT_TRUE(requestsCame("rummy:iq:cardpick", 1));
  ASSERT_TRUE(playUntil([&] { return shownLabel("An error has occured while picking card.", true) != nullptr; }));
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  screenshot("rare_pick_refused");
  EXPECT_EQ(game->getGameState(), RummyGame::GAME_STATE_MY_PICK);
  EXPECT_EQ(table()->getRummyCardCount(), 13) << hand();
  EXPECT_EQ(game->myPlayer()->getCardCount(), 13);

  ASSERT_NO_FATAL_FAILURE(pickTheDeckCard(14, 34));
  EXPECT_EQ(requestsIn("rummy:iq:cardpick").size(), 2u);
  EXPECT_EQ(game->myPlayer()->getCardCount(), 14);
  playFor(1.0);
  screenshot("rare_pick_again");

  ASSERT_NO_FATAL_FAILURE(throwByDragging(0));
  ASSERT_TRUE(requestsCame("rummy:iq:cardthrow", 1));
  ASSERT_TRUE(playUntil([&] { return shownLabel("Error in throwing card.", true) != nullptr; }));
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  screenshot("rare_throw_refused");
  EXPECT_EQ(game->getGameState(), RummyGame::GAME_STATE_MY_THROW);
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 14 && inHand(Card(0)) != nullptr; })) << hand();
  EXPECT_EQ(game->myPlayer()->getCardCount(), 14);

  // Refused again, the server's hand not being mine: the table is asked for
  // again and shown as the server has it, my throw still to come.
  ASSERT_TRUE(playUntil([&] { return !inHand(Card(0))->isMoving(); }));
  const std::size_t checks = requestsIn("game:iq:activetable").size();
  ASSERT_NO_FATAL_FAILURE(throwByDragging(0));
  ASSERT_TRUE(requestsCame("rummy:iq:cardthrow", 2));
  ASSERT_TRUE(playUntil([&] { return shownLabel("Card Mismatch error", true) != nullptr; }));
  playFor(0.5);
  screenshot("rare_throw_mismatch");
  ASSERT_TRUE(requestsCame("game:iq:activetable", checks + 1));
  ASSERT_TRUE(requestSeen("game:iq:joinactivetable"));
  ASSERT_TRUE(playUntil([&] {
    return app()->getRummyGame() && app()->getRummyGame()->getGameState() == RummyGame::GAME_STATE_MY_THROW &&
           table() && table()->getRummyCardCount() == 14 && inHand(Card(0)) && inHand(Card(34));
  })) << (table() ? hand() : "no table");
  ASSERT_TRUE(tablePlayed());
  game = app()->getRummyGame();
  EXPECT_EQ(game->myPlayer()->getCardCount(), 14);
  playFor(1.0);
  screenshot("rare_throw_table_again");

  // The throw made once more is taken.
  ASSERT_TRUE(playUntil([&] { return !inHand(Card(0))->isMoving(); }));
  ASSERT_NO_FATAL_FAILURE(throwByDragging(0));
  ASSERT_TRUE(requestsCame("rummy:iq:cardthrow", 3));
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 13 && !inHand(Card(0)); })) << hand();
  ASSERT_TRUE(tablePlayed());
  EXPECT_EQ(game, app()->getRummyGame());
  EXPECT_TRUE(playUntil([&] { return game->getPendingKind() == 0 && game->myPlayer()->getCardCount() == 13; }));
  playFor(1.0);
  screenshot("rare_throw_taken");
}


// The drop and the stand-up of the in-table menu refused by the server: the
// drop's refusal is told at the top, the stand-up's wait ends; either way I
// am still seated with my 13 cards on my pick, nothing is left over the
// table, and the pick made then is granted.
struct MenuRefusal {
  int tag;
  const char* ns;
  const char* told;  // the text at the top, or "" for none
  const char* shot;
};

class TableMenuRefusedE2ETest : public TableRarePushesE2ETest,
                                public ::testing::WithParamInterface<MenuRefusal> {};

TEST_P(TableMenuRefusedE2ETest, KeepsMeSeatedWithMyCards) {
  const MenuRefusal& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(seatedOnMyPick("rare_moves.json"));
  RummyGame* game = app()->getRummyGame();
  engine::Node* question = askedBy(row.tag);
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(tap(positiveButton(question)));
  ASSERT_TRUE(requestSeen(row.ns));
  ASSERT_TRUE(playUntil([&] { return game->getPendingKind() == 0; }));
  if (*row.told) {
    ASSERT_TRUE(playUntil([&] { return shownLabel(row.told, true) != nullptr; }));
  }
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(playUntil([&] {
    return !backMenuOpen() && lobbyChild(BackMenuLayer::kConfirmationTag) == nullptr &&
           shownLabel("Standing Up...") == nullptr && shownLabel("Processing..") == nullptr;
  }));
  EXPECT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 13; })) << hand();
  EXPECT_TRUE(playUntil([&] { return !app()->getTableController()->getstandupNextRound(); }))
      << "the server did not take it";
  playFor(1.0);
  screenshot(row.shot);
  EXPECT_EQ(game->getMyIndex(), 1);
  EXPECT_EQ(game->getGameState(), RummyGame::GAME_STATE_MY_PICK);
  ASSERT_NE(game->myPlayer(), nullptr);
  EXPECT_EQ(game->myPlayer()->getCardCount(), 13);
  EXPECT_FALSE(game->myPlayer()->isNotPlaying());
  EXPECT_NE(mySeat(), nullptr);
  EXPECT_NE(app()->getTableController()->getMyPlayer(), nullptr);

  ASSERT_NO_FATAL_FAILURE(pickFromDeckByDragging());
  ASSERT_TRUE(playUntil([&] { return requestsIn("rummy:iq:cardpick").size() == 1 && game->getPendingKind() == 0; }));
}

INSTANTIATE_TEST_SUITE_P(
    Rare, TableMenuRefusedE2ETest,
    ::testing::Values(
        MenuRefusal{BackMenuLayer::kDropTag, "rummy:iq:drop", "An error has occured while droping.",
                    "rare_drop_refused"},
        MenuRefusal{BackMenuLayer::kStandUpTag, "rummy:iq:standup", "", "rare_standup_refused"},
        MenuRefusal{BackMenuLayer::kStandUpNextRoundTag, "rummy:iq:standup", "", "rare_standup_next_refused"}),
    [](const ::testing::TestParamInfo<MenuRefusal>& param) {
      switch (param.param.tag) {
        case BackMenuLayer::kDropTag: return std::string("Drop");
        case BackMenuLayer::kStandUpTag: return std::string("StandUp");
        default: return std::string("StandUpNextRound");
      }
    });

// "Exit Game" refused by the server: I stay at the table, seated with my
// cards, the menu still open and closed by its "Close menu".
TEST_F(TableRarePushesE2ETest, ExitGameRefusedKeepsMeAtTheTable) {
  ASSERT_NO_FATAL_FAILURE(seatedOnMyPick("rare_moves.json"));
  RummyGame* game = app()->getRummyGame();
  engine::Node* question = askedBy(BackMenuLayer::kExitTag);
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(tap(positiveButton(question)));
  ASSERT_TRUE(requestSeen("rummy:iq:leavetable"));
  ASSERT_TRUE(playUntil([&] { return game->getPendingKind() == 0; }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(playUntil([&] {
    return lobbyChild(BackMenuLayer::kConfirmationTag) == nullptr && shownLabel("Processing..") == nullptr;
  }));
  playFor(1.0);
  screenshot("rare_exit_refused");
  EXPECT_EQ(app()->getRummyGame(), game);
  EXPECT_EQ(dynamic_cast<MainScene*>(app()->getSceneLayer()), nullptr);
  ASSERT_NE(table(), nullptr);
  EXPECT_EQ(game->getMyIndex(), 1);
  EXPECT_EQ(table()->getRummyCardCount(), 13);
  EXPECT_NE(mySeat(), nullptr);
  engine::Node* close = settledBackMenuItem(BackMenuLayer::kCloseTag);
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(tap(close));
  ASSERT_TRUE(playUntil([&] { return !backMenuOpen(); }));
}

// Seated away in the table's snapshot (rare_seat.json), "I AM BACK" refused by
// the server: the layer is there again to be tapped once more, and the
// second tap, granted, takes it away.
TEST_F(TableRarePushesE2ETest, IAmBackRefusedIsOfferedAgain) {
  begin("rare_seat.json");
  ASSERT_TRUE(joinPointsTable());
  RummyGame* game = app()->getRummyGame();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(playUntil([&] { return game->myPlayer() && game->myPlayer()->isAway(); }));
  auto iAmBack = [&]() -> engine::Label* { return shownLabel("I AM BACK", true); };
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    // The refusal is played on the table's own pace: the button is armed again then.
    ASSERT_TRUE(playUntil([&] { return iAmBack() != nullptr && screen<RummyGameScene>()->getIAmBackButtonPressed(); }));
    engine::Label* text = iAmBack();
    ASSERT_TRUE(text->getParent() && text->getParent()->getParent());
    ASSERT_TRUE(tap(text->getParent()->getParent())) << "the button holding the text";
    ASSERT_TRUE(requestsCame("rummy:iq:iamback", attempt));
    ASSERT_TRUE(playUntil([&] { return game->getPendingKind() == 0; }));
    ASSERT_TRUE(tablePlayed());
    playFor(1.0);
    screenshot(attempt == 1 ? "rare_iamback_refused" : "rare_iamback_granted");
  }
  ASSERT_TRUE(playUntil([&] { return !game->myPlayer()->isAway() && iAmBack() == nullptr; }));
  EXPECT_EQ(table()->getRummyCardCount(), 13);
}

// Her seat tapped while the server refuses her information (rare_seat.json):
// nothing is left over the table; tapped again, her profile opens, and her
// blocking refused by the server leaves her unblocked.
TEST_F(TableRarePushesE2ETest, HerInformationAndHerBlockingRefused) {
  begin("rare_seat.json");
  ASSERT_TRUE(joinPointsTable());
  RummyGame* game = app()->getRummyGame();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(tablePlayed());
  // Back at the table first: the away layer takes every touch.
  ASSERT_TRUE(playUntil([&] { return game->myPlayer() && game->myPlayer()->isAway(); }));
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    ASSERT_TRUE(playUntil([&] {
      return shownLabel("I AM BACK", true) != nullptr && screen<RummyGameScene>()->getIAmBackButtonPressed();
    }));
    engine::Label* text = shownLabel("I AM BACK", true);
    ASSERT_TRUE(tap(text->getParent()->getParent()));
    ASSERT_TRUE(requestsCame("rummy:iq:iamback", attempt));
    ASSERT_TRUE(playUntil([&] { return game->getPendingKind() == 0; }));
    ASSERT_TRUE(tablePlayed());
  }
  ASSERT_TRUE(playUntil([&] { return !game->myPlayer()->isAway() && shownLabel("I AM BACK", true) == nullptr; }));
  ASSERT_TRUE(tablePlayed());

  ASSERT_FALSE(app()->willShowOldProfile());
  auto profile = [&] {
    return dynamic_cast<NewPlayerInformationViewLayer*>(table()->getChildByTag(GamePlayLayer::kPlayerInfoDialogTag));
  };
  auto top = [&](int tag) {
    return profile() ? driver_.findByTagPath(std::to_string(NewPlayerInformationViewLayer::kBackgroundTag) + "/" +
                                                 std::to_string(NewPlayerInformationViewLayer::kTopTag) + "/" +
                                                 std::to_string(tag),
                                             profile())
                     : nullptr;
  };
  auto shown = [](engine::Node* node) {
    for (engine::Node* up = node; up; up = up->getParent()) {
      if (!up->isVisible()) return false;
    }
    return node != nullptr;
  };

  // Refused: the popup that waited for her profile goes, nothing of it is left.
  ASSERT_TRUE(tap(table()->getTableSprite()->getPlayerSpriteForPlayerId(address(kOther))));
  ASSERT_TRUE(playUntil([&] { return profile() != nullptr; }));
  ASSERT_TRUE(requestsCame("rummy:iq:playerinfo", 1));
  ASSERT_TRUE(playUntil([&] { return game->getPendingKind() == 0; }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(playUntil([&] { return profile() == nullptr; }));
  EXPECT_EQ(shownLabel("60000"), nullptr);
  playFor(0.5);
  screenshot("rare_info_refused");

  // Asked again: her profile with the server's numbers and the block button.
  ASSERT_TRUE(tap(table()->getTableSprite()->getPlayerSpriteForPlayerId(address(kOther))));
  ASSERT_TRUE(requestsCame("rummy:iq:playerinfo", 2));
  ASSERT_TRUE(playUntil([&] { return shown(top(NewPlayerInformationViewLayer::kBlockTag)); }));
  engine::Node* bar = top(NewPlayerInformationViewLayer::kStatsBarTag);
  ASSERT_NE(bar, nullptr);
  auto* hands = dynamic_cast<engine::Label*>(bar->getChildByTag(NewPlayerInformationViewLayer::kHandsTag));
  EXPECT_EQ(hands ? hands->getString() : "", "3/5");
  playFor(0.5);
  screenshot("rare_info_again");

  // Her blocking refused: nothing is said to have been done, she stays unblocked.
  engine::Node* block = top(NewPlayerInformationViewLayer::kBlockTag);
  ASSERT_TRUE(block && !block->getChildren().empty());
  ASSERT_TRUE(tap(block->getChildren().front()));
  ASSERT_TRUE(requestsCame("game:iq:chatactions", 1));
  ASSERT_TRUE(playUntil([&] { return game->getPendingKind() == 0; }));
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  screenshot("rare_block_refused");
  EXPECT_EQ(shownLabel("Now this player will not be able to send message to you."), nullptr);
  ASSERT_NE(profile(), nullptr);
  EXPECT_TRUE(shown(top(NewPlayerInformationViewLayer::kBlockTag)));
  EXPECT_FALSE(shown(top(NewPlayerInformationViewLayer::kUnblockTag)));
  driver_.tap(engine::Vec2(4, 4));
  ASSERT_TRUE(playUntil([&] { return profile() == nullptr; }));
}

// My card groups refused by the server (rare_groups.json, grouping on): the
// groups I made stay as they are on the screen, and the table goes on: my
// pick on my turn is sent and granted.
TEST_F(TableRarePushesE2ETest, MyGroupsRefusedStayAndThePlayGoesOn) {
  begin("rare_groups.json", true);
  ASSERT_TRUE(joinPointsTable());
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 13 && table()->areCardHoldersPlacedSuccessfully(); }));
  playFor(1.5);  // the sort after the deal and the holders that follow it
  RummyGame* game = app()->getRummyGame();
  const std::size_t sentBefore = requestsIn("rummy:iq:cardsaftergrouping").size();
  ASSERT_TRUE(table()->getSortButton() && table()->getSortButton()->isVisible());
  ASSERT_TRUE(tap(table()->getSortButton()->getChildren().front()));
  const std::string sorted = "1:0 2:0 3:0 14:1 15:1 16:1 17:1 40:2 41:2 42:2 8:3 21:4 30:5";
  ASSERT_TRUE(playUntil([&] { return hand() == sorted; })) << hand();
  // The groups leave after the grouping delay of the table's clock.
  ASSERT_TRUE(playUntil([&] {
    playFor(0.5);
    return requestsIn("rummy:iq:cardsaftergrouping").size() > sentBefore;
  }));
  ASSERT_TRUE(playUntil([&] { return game->getPendingKind() == 0; }));
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  screenshot("rare_groups_refused");
  EXPECT_EQ(hand(), sorted);
  EXPECT_EQ(game->myPlayer()->getCardCount(), 13);

  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:rare:myturn"));
  ASSERT_NO_FATAL_FAILURE(pickTheDeckCard(14, 34));
  EXPECT_EQ(requestsIn("rummy:iq:cardpick").size(), 1u);
  EXPECT_EQ(game->myPlayer()->getCardCount(), 14);
}

}  // namespace
}  // namespace rounds_e2e
