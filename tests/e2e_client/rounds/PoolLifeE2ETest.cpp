// A pool table's life through the screens, on a three-seat pool of 101
// (poollife.json), every round's end set off by the test:
// - two rounds with the pool points adding up: the first round's board (its
//   title, rows and totals, its countdown), its menu's Back to game leading
//   to the table's own countdown to the next round and the seats' pool
//   points; the second deal, its board naming the second round, a player
//   past the pool's limit who then only watches (his seat goes), the board
//   closing itself when its time is up; then the pool won: the server ends
//   my seat with its text, which the lobby shows;
// - my own elimination: the board shows me "Lost" past the limit, the
//   server ends my seat and the lobby shows its text (no rejoin is offered);
// - eliminated and left to watch: my seat goes, and the back button leaves
//   at once without a menu or a question;
// - the pool split three ways: the scorecard over the lobby my ended seat
//   (no text, so no notice) opens, a card for each player laid out for
//   three; and a split pushed while no table is open, shown on the lobby;
// - drops: hers on her turn, mine as my first move and, in the next round,
//   after a pick, each with the server's points on the seats and the board,
//   and the menu between rounds with nothing to drop.

#include "TableRoadsFixture.h"

#include <regex>
#include <string>

#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/CreatePoolTable.h"
#include "Classes/ui/table/AutoSplitWinnerLayer.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/PoolResultScroll.h"
#include "Classes/ui/table/ResultMenuLayer.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/ui/MenuItem.h"

namespace rounds_e2e {
namespace {

class PoolLifeE2ETest : public TableRoadsFixture {
 protected:
  static constexpr int kCountdownTag = 1200;  // the table's own countdown label
  static constexpr int kNoticeTag = 3211;     // the lobby's notice of the server's text

  PoolResultScroll* board() const {
    auto* scene = screen<RummyGameScene>();
    return scene ? dynamic_cast<PoolResultScroll*>(scene->getChildByTag(RummyGameScene::kResultBoardTag)) : nullptr;
  }
  ResultMenuLayer* resultMenu() const {
    return board() ? dynamic_cast<ResultMenuLayer*>(board()->getChildByTag(PoolResultScroll::kMenuLayerTag)) : nullptr;
  }
  // The result menu's item of that tag once it rests inside the screen.
  engine::Node* settledResultItem(int tag) {
    engine::Node* item = nullptr;
    const bool settled = playUntil([&] {
      item = resultMenu() && resultMenu()->isVisible()
                 ? driver_.findByTagPath(std::to_string(BackMenuLayer::kMenuTag) + "/" + std::to_string(tag), resultMenu())
                 : nullptr;
      return item && item->getNumberOfRunningActions() == 0 && centreOf(item).x > 0 &&
             centreOf(item).x < engine::Director::getInstance()->getVisibleSize().width;
    });
    return settled ? item : nullptr;
  }
  std::string poolPointsOf(const std::string& player) const {
    RummyGame* game = app()->getRummyGame();
    const RummyPlayerWithCards* seat = game ? game->getPlayerForJabberIdFromAll(player) : nullptr;
    return seat ? seat->getpoolPoints() : std::string();
  }
  AutoSplitWinnerLayer* scorecard() const {
    return dynamic_cast<AutoSplitWinnerLayer*>(e2e_client::findFirst<AutoSplitWinnerLayer>(app()->getSceneLayer()));
  }
  bool leads(const std::string& player) const {
    RummyGame* game = app()->getRummyGame();
    const RummyPlayerWithCards* seat = game ? game->getPlayerForJabberIdFromAll(player) : nullptr;
    return seat && seat->getIsPoolHeighestScorer();
  }
  engine::Label* tableCountdown() const {
    return table() ? dynamic_cast<engine::Label*>(table()->getChildByTag(kCountdownTag)) : nullptr;
  }
  bool dealt() {
    return playUntil([&] {
      RummyGame* game = app()->getRummyGame();
      RummyPlayerWithCards* me = game ? game->myPlayer() : nullptr;
      return me && me->gethandCards().size() == 13 && table() && table()->getRummyCardCount() == 13;
    });
  }
  // The lobby with the server's text in its notice ("Quandrelo", the text and a blank).
  void lobbyShowsNotice(const std::string& text) {
    ASSERT_TRUE(playUntil([&] { return dynamic_cast<MainScene*>(app()->getSceneLayer()) != nullptr; }));
    engine::Node* notice = nullptr;
    ASSERT_TRUE(playUntil([&] { return (notice = lobbyChild(kNoticeTag)) != nullptr; }));
    EXPECT_EQ(app()->getRummyGame(), nullptr);
    EXPECT_NE(shownLabel("Quandrelo", true), nullptr) << joined(notice);
    EXPECT_NE(shownLabel(text + " ", true), nullptr) << joined(notice);
  }
};

TEST_F(PoolLifeE2ETest, PointsAddUpOverTwoRoundsAndTheWinnerEndsThePool) {
  begin("poollife.json");
  ASSERT_TRUE(joinPoolTable());
  ASSERT_TRUE(dealt());
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  screenshot("pool_life_first_deal");
  // The pool's lines: its buy-in, its prize and the first round.
  EXPECT_NE(shownLabel("Buy-in value : \u20b910", true), nullptr);
  EXPECT_NE(shownLabel("Win amount : \u20b927", true), nullptr);
  EXPECT_NE(shownLabel("Round : 1", true), nullptr);

  // The first round's end: its board, then the standings.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:life:round1"));
  ASSERT_TRUE(playUntil([&] { return board() != nullptr; }));
  playFor(1.5);
  screenshot("pool_life_round1_board");
  std::string shown = joined(board());
  EXPECT_NE(shownLabel("Game Result:Pool 101 / Round-1", true), nullptr) << shown;
  EXPECT_NE(shown.find("|#1|roundsmeera|0|0|Lost|roundsasha|30|30|Lost|kiran|80|80|"), std::string::npos) << shown;
  EXPECT_TRUE(std::regex_search(shown, std::regex("\\|New round will start in (5[0-9]|60) seconds\\.\\|"))) << shown;

  // Its menu: Back to game takes the board away and the table counts down itself.
  driver_.pressBack();
  engine::Node* backToGame = settledResultItem(ResultMenuLayer::kBackToGameTag);
  ASSERT_NE(backToGame, nullptr);
  screenshot("pool_life_round1_menu");
  EXPECT_EQ(joined(driver_.findByTagPath(std::to_string(BackMenuLayer::kMenuTag), resultMenu())),
            "Close menu|Close menu|Back to game|Back to game|Stand-up next round|Stand-up next round|Stand-up next round|");
  ASSERT_TRUE(tap(backToGame));
  ASSERT_TRUE(playUntil([&] { return board() == nullptr; }));
  ASSERT_TRUE(playUntil([&] {
    return tableCountdown() && tableCountdown()->getString().rfind("New round will start in ", 0) == 0;
  })) << driver_.printTree(table());
  ASSERT_TRUE(playUntil([&] {
    return poolPointsOf(address(kMe)) == "30" && poolPointsOf(address(kOther)) == "0" &&
           poolPointsOf("kiran@" + env().host) == "80";
  }));
  ASSERT_TRUE(tablePlayed());
  // The seats show the totals; the fewest points lead.
  EXPECT_TRUE(playUntil([&] { return shownLabel("Pts: 30", true) && shownLabel("Pts: 80", true) && shownLabel("Pts: 0", true); }));
  EXPECT_TRUE(leads(address(kOther)));
  EXPECT_FALSE(leads(address(kMe)));
  playFor(1.0);
  screenshot("pool_life_between_rounds");

  // The second deal and its end: the totals add up, kiran is past 101 and only watches.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:life:round2"));
  ASSERT_TRUE(playUntil([&] { return inHand(Card(27)) != nullptr && inHand(Card(33)) != nullptr; }));
  ASSERT_TRUE(tablePlayed());
  EXPECT_TRUE(playUntil([&] { return shownLabel("Round : 2", true) != nullptr; }));
  playFor(1.0);
  screenshot("pool_life_second_deal");
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:life:round2end"));
  ASSERT_TRUE(playUntil([&] { return board() != nullptr; }));
  playFor(1.0);
  screenshot("pool_life_round2_board");
  shown = joined(board());
  EXPECT_NE(shownLabel("Game Result:Pool 101 / Round-2", true), nullptr) << shown;
  EXPECT_NE(shown.find("|#1|roundsasha|0|30|Lost|roundsmeera|40|40|Lost|kiran|80|160|"), std::string::npos) << shown;
  ASSERT_TRUE(playUntil([&] { return board() == nullptr; }, 40)) << "the board closes when its time is up";
  ASSERT_TRUE(playUntil([&] { return poolPointsOf(address(kOther)) == "40"; }));
  ASSERT_TRUE(tablePlayed());
  RummyTableSprite* ring = table()->getTableSprite();
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->getPlayerSpriteForPlayerId("kiran@" + env().host), nullptr) << "kiran's seat goes";
  EXPECT_TRUE(playUntil([&] { return shownLabel("Pts: 30", true) && shownLabel("Pts: 40", true); }));
  EXPECT_TRUE(leads(address(kMe)));
  EXPECT_FALSE(leads(address(kOther)));
  playFor(1.0);
  screenshot("pool_life_after_elimination");

  // The pool won: my seat ends with the server's text over the lobby.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:life:won"));
  ASSERT_NO_FATAL_FAILURE(lobbyShowsNotice("Congratulations! You won the pool."));
  playFor(0.5);
  screenshot("pool_life_won");
}

TEST_F(PoolLifeE2ETest, MyEliminationEndsMySeatWithTheServersText) {
  begin("poollife.json");
  ASSERT_TRUE(joinPoolTable());
  ASSERT_TRUE(dealt());
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:life:out"));
  ASSERT_TRUE(playUntil([&] { return board() != nullptr; }));
  playFor(1.5);
  screenshot("pool_life_my_elimination_board");
  const std::string shown = joined(board());
  EXPECT_NE(shown.find("|#1|roundsmeera|0|0|Lost|roundsasha|80|110|Lost|kiran|20|100|"), std::string::npos) << shown;
  ASSERT_TRUE(playUntil([&] { return poolPointsOf(address(kMe)) == "110"; }));

  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:life:outkill"));
  ASSERT_NO_FATAL_FAILURE(lobbyShowsNotice("You have been eliminated from this pool."));
  playFor(0.5);
  screenshot("pool_life_my_elimination_lobby");
  engine::Node* notice = lobbyChild(kNoticeTag);
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(tap(shownLabel("Close", true)));
  ASSERT_TRUE(playUntil([&] { return lobbyChild(kNoticeTag) == nullptr; }));
  EXPECT_NE(lobbyChild(MainScene::kGameScrollViewTag), nullptr);
}

TEST_F(PoolLifeE2ETest, EliminatedAndWatchingTheBackButtonLeavesAtOnce) {
  begin("poollife.json");
  ASSERT_TRUE(joinPoolTable());
  ASSERT_TRUE(dealt());
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:life:out"));
  ASSERT_TRUE(playUntil([&] { return board() != nullptr; }));
  ASSERT_TRUE(playUntil([&] { return poolPointsOf(address(kMe)) == "110"; }));
  driver_.pressBack();
  ASSERT_TRUE(tap(settledResultItem(ResultMenuLayer::kBackToGameTag)));
  ASSERT_TRUE(playUntil([&] { return board() == nullptr; }));

  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:life:outwatch"));
  ASSERT_TRUE(playUntil([&] { return app()->getTableController()->getmyIndex() == 0; }));
  ASSERT_TRUE(tablePlayed());
  EXPECT_EQ(app()->getTableController()->getMyPlayer(), nullptr);
  EXPECT_EQ(table()->getRummyCardCount(), 0) << "a watcher holds no hand";
  ASSERT_NE(table()->getTableSprite(), nullptr);
  EXPECT_EQ(table()->getTableSprite()->getPlayerSpriteForPlayerId(address(kMe)), nullptr) << "my seat goes";
  EXPECT_EQ(shownLabel("roundsasha is watching the game."), nullptr) << "no notice about myself";
  playFor(1.0);
  screenshot("pool_life_watching_after_elimination");

  // A watcher's back button leaves at once: no menu, no question.
  ASSERT_TRUE(tapBackButton());
  ASSERT_TRUE(requestSeen("rummy:iq:leavetable"));
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<MainScene*>(app()->getSceneLayer()) != nullptr; }));
  EXPECT_EQ(lobbyChild(BackMenuLayer::kConfirmationTag), nullptr);
  ASSERT_TRUE(playUntil([&] { return app()->getRummyGame() == nullptr; }));
  playFor(1.0);
  screenshot("pool_life_watcher_left");
}

TEST_F(PoolLifeE2ETest, AThreeWaySplitAndASplitWithNoTableOpen) {
  begin("poollife.json");
  ASSERT_TRUE(joinPoolTable());
  ASSERT_TRUE(dealt());
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:life:split"));
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<MainScene*>(app()->getSceneLayer()) != nullptr; }));
  ASSERT_TRUE(playUntil([&] { return scorecard() != nullptr; }));
  playFor(1.0);
  screenshot("pool_life_split_three");
  EXPECT_EQ(lobbyChild(kNoticeTag), nullptr) << "an ended seat without a text shows no notice";
  const std::string shown = joined(scorecard());
  for (const char* name : {"roundsasha", "roundsmeera", "kiran"}) {
    EXPECT_NE(shown.find(std::string("|") + name + "|\u20b9900|"), std::string::npos) << name << ": " << shown;
  }
  // Three cards side by side with even gaps, the buttons under the second and third gap.
  const float W = engine::Director::getInstance()->getVisibleSize().width;
  engine::Node* first = scorecard()->getChildByTag(AutoSplitWinnerLayer::kFirstCardTag);
  engine::Node* third = scorecard()->getChildByTag(AutoSplitWinnerLayer::kFirstCardTag + 2);
  ASSERT_TRUE(first && third);
  const float c = first->getBoundingBox().size.width;
  const float g = (W - 3 * c) / 4;
  EXPECT_NEAR(first->getPositionX(), g + c / 2, 1.0f);
  EXPECT_NEAR(third->getPositionX(), 3 * g + 2.5f * c, 1.0f);
  EXPECT_NEAR(scorecard()->getChildByTag(AutoSplitWinnerLayer::kPlayAgainTag)->getPositionX(), 1.5f * g + c, 1.0f);

  // Closed by its exit (no picker opens).
  engine::Node* exit = scorecard()->getChildByTag(AutoSplitWinnerLayer::kExitTag);
  ASSERT_TRUE(exit && !exit->getChildren().empty());
  ASSERT_TRUE(tap(exit->getChildren().front()));
  ASSERT_TRUE(playUntil([&] { return scorecard() == nullptr; }));
  playFor(0.5);
  EXPECT_EQ(lobbyChild(CreatePoolTable::kTag), nullptr);

  // A split while no table is open still comes after the money push; the back key closes it.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:life:splitagain"));
  ASSERT_TRUE(playUntil([&] { return scorecard() != nullptr; }));
  playFor(1.0);
  screenshot("pool_life_split_again");
  driver_.pressBack();
  ASSERT_TRUE(playUntil([&] { return scorecard() == nullptr; }));
  playFor(0.5);
  EXPECT_EQ(lobbyChild(CreatePoolTable::kTag), nullptr);
  EXPECT_NE(dynamic_cast<MainScene*>(app()->getSceneLayer()), nullptr) << "the back key closes only the scorecard";
}

TEST_F(PoolLifeE2ETest, DropsShowTheServersPointsOnTheSeatsAndTheBoard) {
  begin("poollife.json");
  ASSERT_TRUE(joinPoolTable());
  ASSERT_TRUE(dealt());
  ASSERT_TRUE(tablePlayed());
  RummyGame* game = app()->getRummyGame();

  // Her drop on her turn: out of the round with the server's points on her seat.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:life:herdrop"));
  ASSERT_TRUE(playUntil([&] { return poolPointsOf(address(kOther)) == "20"; }));
  ASSERT_TRUE(tablePlayed());
  const RummyPlayerWithCards* her = game->getPlayerForJabberIdFromAll(address(kOther));
  ASSERT_NE(her, nullptr);
  EXPECT_TRUE(her->isNotPlaying());
  EXPECT_TRUE(playUntil([&] { return shownLabel("Pts: 20", true) != nullptr; }));
  playFor(1.0);
  screenshot("pool_life_her_drop");

  // My drop as my first move.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:life:myturn"));
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(tapBackButton());
  ASSERT_TRUE(tap(settledBackMenuItem(BackMenuLayer::kDropTag)));
  engine::Node* question = nullptr;
  ASSERT_TRUE(playUntil([&] { return (question = lobbyChild(BackMenuLayer::kConfirmationTag)) != nullptr; }));
  ASSERT_TRUE(tap(positiveButton(question)));
  ASSERT_TRUE(requestSeen("rummy:iq:drop"));
  ASSERT_TRUE(playUntil([&] { return poolPointsOf(address(kMe)) == "20"; }));
  ASSERT_TRUE(tablePlayed());
  EXPECT_EQ(table()->getRummyCardCount(), 0);
  EXPECT_TRUE(game->myPlayer() && game->myPlayer()->isNotPlaying());
  playFor(1.0);
  screenshot("pool_life_my_first_drop");

  // The round's board: both drops with the server's points and totals.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:life:dropresult"));
  ASSERT_TRUE(playUntil([&] { return board() != nullptr; }));
  playFor(1.5);
  screenshot("pool_life_drop_board");
  const std::string shown = joined(board());
  EXPECT_NE(shown.find("|#1|kiran|0|0|Lost|roundsasha|20|20|Lost|roundsmeera|20|20|"), std::string::npos) << shown;

  // Between the rounds the in-table menu has nothing to drop.
  driver_.pressBack();
  ASSERT_TRUE(tap(settledResultItem(ResultMenuLayer::kBackToGameTag)));
  ASSERT_TRUE(playUntil([&] { return board() == nullptr; }));
  ASSERT_TRUE(tapBackButton());
  auto* drop = dynamic_cast<engine::MenuItem*>(settledBackMenuItem(BackMenuLayer::kDropTag));
  ASSERT_NE(drop, nullptr);
  EXPECT_FALSE(drop->isEnabled());
  screenshot("pool_life_menu_between_rounds");
  ASSERT_TRUE(tap(settledBackMenuItem(BackMenuLayer::kCloseTag)));
  ASSERT_TRUE(playUntil([&] { return !table()->getChildByTag(GamePlayLayer::kBackMenuTag)->isVisible(); }));

  // The next round: a pick, then a drop, and the server's larger points.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:life:round2"));
  ASSERT_TRUE(playUntil([&] { return inHand(Card(27)) != nullptr && table()->getRummyCardCount() == 13; }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:life:myturn"));
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_NO_FATAL_FAILURE(pickFromDeckByDragging());
  ASSERT_TRUE(requestSeen("rummy:iq:cardpick"));
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 14; }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(tapBackButton());
  ASSERT_TRUE(tap(settledBackMenuItem(BackMenuLayer::kDropTag)));
  ASSERT_TRUE(playUntil([&] { return (question = lobbyChild(BackMenuLayer::kConfirmationTag)) != nullptr; }));
  ASSERT_TRUE(tap(positiveButton(question)));
  ASSERT_TRUE(playUntil([&] { return poolPointsOf(address(kMe)) == "60"; }));
  ASSERT_TRUE(tablePlayed());
  EXPECT_EQ(table()->getRummyCardCount(), 0);
  EXPECT_TRUE(playUntil([&] { return shownLabel("Pts: 60", true) != nullptr; }));
  playFor(1.0);
  screenshot("pool_life_my_middle_drop");
}

}  // namespace
}  // namespace rounds_e2e
