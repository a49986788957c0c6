// Round results through the screens, each pushed when the test is ready for
// it:
// - the points table's board with a row of every kind (winner, loser,
//   dropped, wrong show, timed out, left), its countdown, its rows scrolled,
//   the result menu behind the back key (stand-up next round, back to the
//   game), the way back to the table and the next deal, the stand-up choices
//   greyed once the table's reset time has come, and a board that closes
//   itself (results_points.json);
// - the pool board with the pool points, a player knocked out and one who
//   left, its menu without the stand-up choice, and a newer result that
//   replaces the board and closes itself (results_pool.json);
// - a tournament board in chips without the stand-up toggle
//   (results_tournament.json), and a knock-out's (results_knockout.json);
// - the declaration status screen after my groups went in while others still
//   declare, its rows as their declarations come, its menu and the board that
//   takes its place (results_status.json), and the screen's own stand-up
//   toggle shared with the menu's item (results_status_toggle.json);
// - the invalid declarations: another player's (a notice only) and mine,
//   found by my name whatever the address's domain, with its groups, reason
//   and the panel that explains the mistake, closed by the back key
//   (results_invalid.json);
// - the 21-card board with its value-card points and its point summary, whose
//   information box and back key lead back to the board
//   (results_twentyone.json);
// - a watcher, who gets no board (results_watch.json).

#include "TableRoadsFixture.h"

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "Classes/ui/lobby/CreateTournamentTable.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/InvalidDeclarationLayerNew.h"
#include "Classes/ui/table/PlayerDeclaringStatusCell.h"
#include "Classes/ui/table/ResultLayerMultilineCards.h"
#include "Classes/ui/table/RummyDeclarationStatusLayer.h"
#include "Classes/ui/table/PoolResultScroll.h"
#include "Classes/ui/table/ResultMenuLayer.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/extension/ScrollView.h"
#include "engine/ui/extension/TableView.h"

namespace rounds_e2e {
namespace {

class ResultBoardsE2ETest : public TableRoadsFixture {
 protected:
  engine::Node* board() const {
    auto* scene = screen<RummyGameScene>();
    return scene ? scene->getChildByTag(RummyGameScene::kResultBoardTag) : nullptr;
  }
  bool dealt() {
    return playUntil([&] {
      RummyPlayerWithCards* me = app()->getRummyGame()->myPlayer();
      return me && me->gethandCards().size() == 13;
    });
  }
  // The board's rows view (its only table view).
  engine::extension::TableView* rows() const {
    return dynamic_cast<engine::extension::TableView*>(
        e2e_client::findNode(board(), [](engine::Node* n) { return dynamic_cast<engine::extension::TableView*>(n); }));
  }
  // The text of the row background's child of that tag in the row of that player, or "".
  std::string rowLine(const std::string& player, int tag) const {
    engine::Node* found = e2e_client::findNode(rows(), [&](engine::Node* n) {
      auto* name = dynamic_cast<engine::Label*>(n);
      return name && n->getTag() == ResultScrolling::kNameTag && name->getString() == "Name : " + player;
    });
    auto* line = found ? dynamic_cast<engine::Label*>(found->getParent()->getChildByTag(tag)) : nullptr;
    return line ? line->getString() : "";
  }
  std::string rowTexts(const std::string& player) const {
    engine::Node* found = e2e_client::findNode(rows(), [&](engine::Node* n) {
      auto* name = dynamic_cast<engine::Label*>(n);
      return name && n->getTag() == ResultScrolling::kNameTag && name->getString() == "Name : " + player;
    });
    return found ? joined(found->getParent()) : "";
  }
  ResultMenuLayer* menu() const {
    return board() ? dynamic_cast<ResultMenuLayer*>(board()->getChildByTag(ResultScrolling::kMenuLayerTag)) : nullptr;
  }
  // At the 13-card table with my hand: roundsmeera declares (set off by the test) and I send my
  // groups (20 points: asked first), so that the declaration status screen opens.
  void declareAfterHer() {
    ASSERT_TRUE(joinPointsTable());
    ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 13 && table()->areCardHoldersPlacedSuccessfully(); }));
    ASSERT_TRUE(tablePlayed());
    ASSERT_NO_FATAL_FAILURE(trigger("test:status:herdeclaring"));
    ASSERT_TRUE(playUntil([&] { return box() != nullptr; })) << "no declaration box for her declaration";
    ASSERT_TRUE(tablePlayed());
    playFor(1.0);
    ASSERT_NO_FATAL_FAILURE(tapDeclareAndConfirm());
    ASSERT_TRUE(requestSeen("rummy:iq:declare"));
    ASSERT_TRUE(playUntil([&] { return status() != nullptr; }));
  }
  RummyDeclarationStatusLayer* status() const {
    auto* scene = screen<RummyGameScene>();
    return scene ? dynamic_cast<RummyDeclarationStatusLayer*>(scene->getChildByTag(RummyGameScene::kDeclarationStatusTag))
                 : nullptr;
  }
  // The open result menu's item of that tag on the declaration status screen, come to rest.
  engine::Node* settledStatusMenuItem(int tag) {
    auto* menuHere = dynamic_cast<ResultMenuLayer*>(status()->getChildByTag(RummyDeclarationStatusLayer::kMenuLayerTag));
    engine::Node* column = menuHere ? driver_.findByTagPath(std::to_string(BackMenuLayer::kMenuTag), menuHere) : nullptr;
    engine::Node* item = nullptr;
    const bool settled = column && playUntil([&] {
      item = column->getChildByTag(tag);
      return menuHere->isVisible() && item && item->getNumberOfRunningActions() == 0 && centreOf(item).x > 0 &&
             centreOf(item).x < engine::Director::getInstance()->getVisibleSize().width;
    });
    return settled ? item : nullptr;
  }
  // The name and status words of the declaration status rows, top first.
  static std::string statusRows(engine::Node* screen) {
    std::string text;
    if (!screen) return text;
    auto* view = e2e_client::findNode(screen, [](engine::Node* n) {
      return dynamic_cast<engine::extension::ScrollView*>(n) != nullptr;
    });
    std::vector<engine::Node*> rows;
    e2e_client::findNode(view, [&](engine::Node* n) {
      if (dynamic_cast<PlayerDeclaringStatusCell*>(n)) rows.push_back(n);
      return false;
    });
    std::sort(rows.begin(), rows.end(), [](engine::Node* a, engine::Node* b) { return a->getPositionY() > b->getPositionY(); });
    for (engine::Node* row : rows) text += joined(row);
    return text;
  }
  // The menu's item of that tag once the open menu's items have come to rest.
  engine::Node* settledMenuItem(int tag) {
    engine::Node* item = nullptr;
    const bool settled = playUntil([&] {
      item = menu() && menu()->isVisible() ? driver_.findByTagPath(std::to_string(BackMenuLayer::kMenuTag) + "/" +
                                                                        std::to_string(tag),
                                                                    menu())
                                           : nullptr;
      return item && item->getNumberOfRunningActions() == 0 && centreOf(item).x > 0 &&
             centreOf(item).x < engine::Director::getInstance()->getVisibleSize().width;
    });
    return settled ? item : nullptr;
  }
};

TEST_F(ResultBoardsE2ETest, PointsBoardShowsEveryRowKindItsCountdownAndTheMenuLeadsBackToTheTable) {
  begin("results_points.json");
  ASSERT_TRUE(joinPointsTable());
  ASSERT_TRUE(dealt());
  playFor(1.0);
  screenshot("results_points_table_before");
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:results:points"));
  ASSERT_TRUE(playUntil([&] { return board() != nullptr; }));
  playFor(1.5);
  screenshot("results_points_board");
  EXPECT_NE(shownLabel("Result", true), nullptr);
  const engine::Label* countdown = shownLabel("New round will start in ");
  ASSERT_NE(countdown, nullptr);
  EXPECT_TRUE(std::regex_match(countdown->getString(),
                               std::regex("New round will start in (5[0-9]|60) seconds\\(Seats might be shuffled\\)\\.")))
      << countdown->getString();
  // The numbers as the server sent them, money in rupees, the money left on my own row only.
  struct Row {
    const char* player;
    const char* points;
    const char* wonLost;
    bool leftShown;
    const char* more;
  };
  const std::vector<Row> firstRows = {
      {"roundsmeera", "Points : 0", "Money Won : \u20b9125.50", false, "|pure|pure|set|impure|"},
      {"roundsasha", "Points : 40", "Money Lost : \u20b912.50", true, "|invalid, -15|Lost|invalid, -25|"},
      {"kiran", "Points : 20", "Money Lost : \u20b95", false, "|Dropped the hand|"},
  };
  for (const Row& row : firstRows) {
    SCOPED_TRACE(row.player);
    EXPECT_EQ(rowLine(row.player, ResultScrolling::kPointsTag), row.points);
    EXPECT_EQ(rowLine(row.player, ResultScrolling::kWonLostTag), row.wonLost);
    EXPECT_NE(rowTexts(row.player).find(row.more), std::string::npos) << rowTexts(row.player);
  }
  EXPECT_EQ(rowLine("roundsasha", ResultScrolling::kLeftTag), "Money Left : \u20b9487.50");
  ASSERT_NE(rows(), nullptr);
  EXPECT_EQ(rowTexts("omkar"), "") << "the sixth row is below the view before it scrolls";

  // The rows scroll: the last rows come up.
  engine::extension::TableView* view = rows();
  const engine::Vec2 centre = centreOf(view);
  for (int i = 0; i < 3; ++i) {
    driver_.drag(centre - engine::Vec2(0, 200), centre + engine::Vec2(0, 200), 10);
    playFor(0.5);
  }
  ASSERT_TRUE(playUntil([&] { return rowTexts("omkar") != ""; }));
  playFor(1.0);
  screenshot("results_points_scrolled");
  const std::vector<Row> lastRows = {
      {"devika", "Points : 80", "Money Lost : \u20b920", false, "|Invalid, -80 Wrong show|"},
      {"tarun", "Points : 40", "Money Lost : \u20b910", false, "|pure|invalid, -40|Timed out|"},
      {"omkar", "Points : 80", "Money Lost : \u20b920", false, "|Left the table|"},
  };
  for (const Row& row : lastRows) {
    SCOPED_TRACE(row.player);
    EXPECT_EQ(rowLine(row.player, ResultScrolling::kPointsTag), row.points);
    EXPECT_EQ(rowLine(row.player, ResultScrolling::kWonLostTag), row.wonLost);
    EXPECT_NE(rowTexts(row.player).find(row.more), std::string::npos) << rowTexts(row.player);
  }

  // The back key opens the result menu: three items sliding in.
  driver_.pressBack();
  engine::Node* standUp = settledMenuItem(BackMenuLayer::kStandUpNextRoundTag);
  ASSERT_NE(standUp, nullptr) << driver_.printTree(menu());
  screenshot("results_points_menu");
  EXPECT_EQ(joined(driver_.findByTagPath(std::to_string(BackMenuLayer::kMenuTag), menu())),
            "Close menu|Close menu|Back to game|Back to game|Stand-up next round|Stand-up next round|Stand-up next round|");
  // Close menu: it slides out and hides; the board stays.
  ASSERT_TRUE(tap(settledMenuItem(BackMenuLayer::kCloseTag)));
  ASSERT_TRUE(playUntil([&] { return !menu()->isVisible(); }));
  EXPECT_NE(board(), nullptr);

  // Stand-up next round from the menu: the request with 1, the tick on the menu and on the board's toggle.
  driver_.pressBack();
  ASSERT_TRUE(tap(settledMenuItem(BackMenuLayer::kStandUpNextRoundTag)));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:standup", &sent));
  EXPECT_NE(sent.find(">1</next>"), std::string::npos) << sent;
  EXPECT_TRUE(app()->getTableController()->getstandupNextRound());
  ASSERT_TRUE(playUntil([&] { return !menu()->isVisible(); }));
  driver_.pressBack();
  ASSERT_NE(settledMenuItem(BackMenuLayer::kStandUpNextRoundTag), nullptr);
  EXPECT_NE(joined(menu()).find("\u221a Stand-up next round"), std::string::npos) << joined(menu());
  screenshot("results_points_menu_ticked");

  // Back to game: the board goes and the table counts down on its own.
  ASSERT_TRUE(tap(settledMenuItem(ResultMenuLayer::kBackToGameTag)));
  ASSERT_TRUE(playUntil([&] { return board() == nullptr; }));
  playFor(1.5);
  screenshot("results_points_back_to_table");
  EXPECT_NE(shownLabel("New round will start in "), nullptr) << "the table does not count down";

  // The next deal: my new hand, and the countdown gone.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:results:nextdeal"));
  ASSERT_TRUE(playUntil([&] { return app()->getRummyGame()->getWildCard() && table()->getRummyCardCount() == 13 &&
                                     shownLabel("New round will start in ") == nullptr; }))
      << table()->getRummyCardCount();
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  screenshot("results_points_next_deal");
  EXPECT_EQ(board(), nullptr);
}

TEST_F(ResultBoardsE2ETest, PoolBoardShowsThePoolPointsAndANewerResultClosesByItself) {
  begin("results_pool.json");
  ASSERT_TRUE(joinPoolTable());
  ASSERT_TRUE(dealt());
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:results:pool"));
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<PoolResultScroll*>(board()) != nullptr; }));
  playFor(1.5);
  screenshot("results_pool_board");
  // The title names the pool and the round; the rows are the record's, in its order, with the
  // server's points and pool totals; only the ranked player is "#1", the knocked-out and the
  // player who left are "Lost".
  EXPECT_NE(shownLabel("Game Result:Pool 201 / Round-1", true), nullptr) << joined(board());
  EXPECT_NE(shownLabel("New round will start in ", false), nullptr);
  const std::string shown = joined(board());
  EXPECT_NE(shown.find("|Rank|Player Name|Hand|Points|Total Points|#1|roundsmeera|0|45|Lost|roundsasha|80|105|Lost|kiran|20|101|"),
            std::string::npos)
      << shown;
  EXPECT_TRUE(std::regex_search(shown, std::regex("\\|New round will start in (5[0-9]|60) seconds\\.\\|"))) << shown;

  driver_.pressBack();
  ASSERT_NE(settledMenuItem(BackMenuLayer::kCloseTag), nullptr);
  screenshot("results_pool_menu");
  // A pool seat cannot stand up next round: the item is disabled and sends nothing.
  auto* standUp = dynamic_cast<engine::MenuItem*>(settledMenuItem(BackMenuLayer::kStandUpNextRoundTag));
  ASSERT_NE(standUp, nullptr);
  EXPECT_FALSE(standUp->isEnabled());
  tap(standUp);
  playFor(1.0);
  EXPECT_FALSE(app()->getTableController()->getstandupNextRound());
  EXPECT_FALSE(e2e_client::serviceReceived(env().service_log, "rummy:iq:standup", nullptr));
  driver_.pressBack();
  ASSERT_TRUE(playUntil([&] { return !menu()->isVisible(); }));

  // A newer result takes the board's place, and it closes itself once its time is up.

  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:results:poolagain"));
  ASSERT_TRUE(playUntil([&] { return board() == nullptr; }));
  playFor(1.0);
  screenshot("results_pool_closed");
  EXPECT_NE(table(), nullptr);
}

TEST_F(ResultBoardsE2ETest, TournamentBoardCountsInChipsWithoutTheStandUpToggle) {
  begin("results_tournament.json");
  ASSERT_NO_FATAL_FAILURE(joinTournamentTable());
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:results:tourney"));
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<ResultScrolling*>(board()) != nullptr; }));
  playFor(1.5);
  screenshot("results_tournament_board");
  // The round just played, as the record names it.
  EXPECT_NE(shownLabel("TOURNAMENT RESULT (After Round : 1)", true), nullptr) << joined(board());
  const engine::Label* countdown = shownLabel("New round will start in ");
  ASSERT_NE(countdown, nullptr);
  EXPECT_TRUE(std::regex_match(countdown->getString(), std::regex("New round will start in (5[0-9]|60)")))
      << countdown->getString();
  EXPECT_EQ(board()->getChildByTag(ResultScrolling::kTopBarTag)->getChildByTag(ResultScrolling::kStandUpToggleTag),
            nullptr);
  // Chips as the server sent them, and the chips left on every row.
  struct Row {
    const char* player;
    const char* wonLost;
    const char* left;
  };
  for (const Row& row : std::vector<Row>{{"roundsmeera", "Chips Won : 2500", "Chips Left : 9500"},
                                         {"roundsasha", "Chips Lost: 1250", "Chips Left : 3750"},
                                         {"roundsnila", "Chips Lost : 0", "Chips Left : 6000"}}) {
    SCOPED_TRACE(row.player);
    EXPECT_EQ(rowLine(row.player, ResultScrolling::kWonLostTag), row.wonLost);
    EXPECT_EQ(rowLine(row.player, ResultScrolling::kLeftTag), row.left);
    EXPECT_NE(shownLabel(row.left, true), nullptr);
  }
  driver_.pressBack();
  auto* standUp = dynamic_cast<engine::MenuItem*>(settledMenuItem(BackMenuLayer::kStandUpNextRoundTag));
  ASSERT_NE(standUp, nullptr);
  EXPECT_FALSE(standUp->isEnabled());
  screenshot("results_tournament_menu");
}

TEST_F(ResultBoardsE2ETest, DeclarationStatusWhileOthersDeclareUntilTheResult) {
  begin("results_status.json", true);
  ASSERT_NO_FATAL_FAILURE(declareAfterHer());
  // Every playing player, the declarer first; my row turns "Declared" with my declaration's broadcast.
  ASSERT_TRUE(playUntil([&] { return statusRows(status()) == "roundsmeera|Declaring (Declarer)|roundsasha|Declared|roundsnila|Declaring|"; }))
      << statusRows(status());
  playFor(1.5);
  screenshot("results_status_declaring");
  EXPECT_NE(shownLabel("Declaration Status", true), nullptr);
  const std::string shown = joined(status());
  EXPECT_TRUE(std::regex_search(shown, std::regex("\\|0:[0-3][0-9]\\|"))) << shown;

  // The back key opens the result menu without "Back to game"; its stand-up item sends the request.
  driver_.pressBack();
  auto* menuHere = dynamic_cast<ResultMenuLayer*>(status()->getChildByTag(RummyDeclarationStatusLayer::kMenuLayerTag));
  ASSERT_NE(menuHere, nullptr);
  engine::Node* column = driver_.findByTagPath(std::to_string(BackMenuLayer::kMenuTag), menuHere);
  ASSERT_NE(column, nullptr);
  engine::Node* standUp = nullptr;
  ASSERT_TRUE(playUntil([&] {
    standUp = column->getChildByTag(BackMenuLayer::kStandUpNextRoundTag);
    return menuHere->isVisible() && standUp && standUp->getNumberOfRunningActions() == 0 && centreOf(standUp).x > 0 &&
           centreOf(standUp).x < engine::Director::getInstance()->getVisibleSize().width;
  }));
  screenshot("results_status_menu");
  EXPECT_EQ(column->getChildByTag(ResultMenuLayer::kBackToGameTag), nullptr);
  EXPECT_EQ(joined(column), "Close menu|Close menu|Stand-up next round|Stand-up next round|Stand-up next round|");
  ASSERT_TRUE(tap(standUp));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:standup", &sent));
  EXPECT_NE(sent.find(">1</next>"), std::string::npos) << sent;
  ASSERT_TRUE(playUntil([&] { return !menuHere->isVisible(); }));

  // The others' declarations come: their rows follow.
  ASSERT_NO_FATAL_FAILURE(trigger("test:status:herdeclared"));
  ASSERT_TRUE(playUntil([&] { return statusRows(status()) == "roundsmeera|Declared (Declarer)|roundsasha|Declared|roundsnila|Declaring|"; }))
      << statusRows(status());
  ASSERT_NO_FATAL_FAILURE(trigger("test:status:nila"));
  ASSERT_TRUE(playUntil([&] { return statusRows(status()) == "roundsmeera|Declared (Declarer)|roundsasha|Declared|roundsnila|Declared|"; }))
      << statusRows(status());
  playFor(1.0);
  screenshot("results_status_declared");

  // The result takes the screen's place; the board's toggle shows the choice made on the status screen.
  ASSERT_NO_FATAL_FAILURE(trigger("test:status:results"));
  ASSERT_TRUE(playUntil([&] { return board() != nullptr; }));
  playFor(1.0);
  EXPECT_EQ(status(), nullptr);
  EXPECT_TRUE(app()->getTableController()->getstandupNextRound());
  auto* toggle = dynamic_cast<engine::ui::Button*>(
      board()->getChildByTag(ResultScrolling::kTopBarTag)->getChildByTag(ResultScrolling::kStandUpToggleTag));
  ASSERT_NE(toggle, nullptr);
  EXPECT_TRUE(toggle->isVisible());
  screenshot("results_status_board");
}

TEST_F(ResultBoardsE2ETest, InvalidDeclarationsOfAnotherPlayerAndMine) {
  begin("results_invalid.json");
  ASSERT_TRUE(joinPointsTable());
  ASSERT_TRUE(dealt());
  auto invalidScreen = [&]() -> InvalidDeclarationLayerNew* {
    auto* scene = screen<RummyGameScene>();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
      if (auto* layer = dynamic_cast<InvalidDeclarationLayerNew*>(child)) return layer;
    }
    return nullptr;
  };
  // Another player's wrong show comes without players: a notice, no screen.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:invalid:other"));
  ASSERT_TRUE(playUntil([&] {
    return shownLabel("Other player has done an invalid declare, that player will be dropped. You can continue the game.",
                      true) != nullptr;
  }));
  screenshot("results_invalid_other");
  EXPECT_EQ(invalidScreen(), nullptr);
  engine::Label* close = shownLabel("Close", true);
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(tap(close->getParent()));
  ASSERT_TRUE(playUntil([&] { return shownLabel("Other player has done an invalid declare") == nullptr; }));

  // Mine (found by my name, on another domain and resource): my groups with their tags, the
  // server's reason, the wild card and the pure-sequence mistake explained.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:invalid:mine"));
  ASSERT_TRUE(playUntil([&] { return invalidScreen() != nullptr; }));
  playFor(1.0);
  screenshot("results_invalid_mine");
  EXPECT_EQ(joined(invalidScreen()),
            "Invalid Declaration|No pure sequence|Pure|invalid|valid|Pure Sequence 3 cards|valid|Pure Sequence 4 Cards|"
            "You have not created any Pure Sequence in your cards. It can be created with 3 or more cards.|Wild Card|");
  // Touches stop at the screen; the back key closes it.
  ASSERT_TRUE(tap(inHand(Card(1))));
  playFor(0.5);
  EXPECT_TRUE(table()->getSelectedCardIndex().empty()) << "a touch reached my hand under the screen";
  driver_.pressBack();
  ASSERT_TRUE(playUntil([&] { return invalidScreen() == nullptr; }));
  playFor(1.0);
  screenshot("results_invalid_closed");
}

TEST_F(ResultBoardsE2ETest, TwentyOneCardBoardAndItsPointSummary) {
  begin("results_twentyone.json");
  ASSERT_NO_FATAL_FAILURE(joinTwentyOneTable());

  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:results:21"));
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<ResultScrolling*>(board()) != nullptr; }));
  playFor(1.5);
  screenshot("results_twentyone_board");
  // The rows' money in rupees and the value-card points each won.
  EXPECT_EQ(rowLine("roundsasha", ResultScrolling::kWonLostTag), "Money Won : \u20b9120");
  EXPECT_EQ(rowLine("roundsmeera", ResultScrolling::kWonLostTag), "Money Lost : \u20b9120");
  EXPECT_NE(rowTexts("roundsasha").find("|Value Cards Points Won: 30|"), std::string::npos) << rowTexts("roundsasha");
  EXPECT_NE(rowTexts("roundsmeera").find("|Value Cards Points Won: 0|Invalid, -120 Lost|"), std::string::npos)
      << rowTexts("roundsmeera");

  // The point summary button on the top bar opens the summary over the board.
  engine::Node* bar = board()->getChildByTag(ResultScrolling::kTopBarTag);
  engine::Node* summaryButton = e2e_client::findNode(bar, [&](engine::Node* n) {
    return dynamic_cast<engine::MenuItemSprite*>(n) && n->getParent()->isVisible() &&
           n->convertToWorldSpace(engine::Vec2()).x > bar->getContentSize().width / 16;
  });
  ASSERT_NE(summaryButton, nullptr);
  ASSERT_TRUE(tap(summaryButton));
  ResultLayerMultilineCards* summary = nullptr;
  auto findSummary = [&] {
    return dynamic_cast<ResultLayerMultilineCards*>(
        e2e_client::findNode(board(), [](engine::Node* n) { return dynamic_cast<ResultLayerMultilineCards*>(n) != nullptr; }));
  };
  ASSERT_TRUE(playUntil([&] { return (summary = findSummary()) != nullptr; }));
  playFor(1.5);
  screenshot("results_twentyone_summary");
  // Declarer P1 takes P2's card points; P2 loses them and the value points P1 won; the money as sent.
  const std::string shown = joined(summary);
  for (const char* part : {"|P1|rounds...|1|120|0|30|120|\u20b9120|", "|P2|rounds...|_|_|_|_|-120|30|0|-120|\u20b9120|"}) {
    EXPECT_NE(shown.find(part), std::string::npos) << part << " in " << shown;
  }
  ASSERT_NE(summary->getCountdownLabel(), nullptr);
  EXPECT_TRUE(std::regex_match(summary->getCountdownLabel()->getString(),
                               std::regex("New round will start in (5[0-9]|60) seconds\\.")))
      << summary->getCountdownLabel()->getString();

  // The information button shows the rules and hides them again.
  engine::Node* info = e2e_client::findNode(
      summary, [](engine::Node* n) { return n->getTag() == ResultLayerMultilineCards::kInfoButtonTag; });
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(tap(info));
  playFor(0.5);
  screenshot("results_twentyone_info");
  ASSERT_TRUE(summary->getInfoBox()->isVisible());
  EXPECT_NE(joined(summary->getInfoBox()).find("\u2022 Minimum two runs (sequences) are required."), std::string::npos);
  ASSERT_TRUE(tap(info));
  playFor(0.5);
  EXPECT_FALSE(summary->getInfoBox()->isVisible());

  // The back key closes the summary; the board stays and counts on.
  driver_.pressBack();
  ASSERT_TRUE(playUntil([&] { return findSummary() == nullptr; }));
  playFor(1.0);
  screenshot("results_twentyone_back");
  ASSERT_NE(board(), nullptr);
  EXPECT_FALSE(menu()->isVisible()) << "the back key reached the board's menu too";
}

TEST_F(ResultBoardsE2ETest, AWatcherGetsNoBoardTheTableGoesOnToTheNextRound) {
  begin("results_watch.json");
  ASSERT_TRUE(joinPointsTable());
  ASSERT_EQ(app()->getRummyGame()->getMyIndex(), 0) << "not seated: watching";
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:results:points"));
  ASSERT_TRUE(playUntil([&] { return app()->getRummyGame()->getGameState() == RummyGame::GAME_STATE_ROUND_OVER; }));
  ASSERT_TRUE(tablePlayed());
  playFor(1.5);
  screenshot("results_watch_table");
  // A result without my line shows no board: the watcher stays on the table.
  EXPECT_EQ(board(), nullptr);
  EXPECT_NE(table(), nullptr);
}

TEST_F(ResultBoardsE2ETest, TheStandUpChoicesGreyOnceTheTablesResetTimeHasCome) {
  begin("results_points.json");
  ASSERT_TRUE(joinPointsTable());
  ASSERT_TRUE(dealt());
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:results:earlyreset"));
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<ResultScrolling*>(board()) != nullptr; }));
  auto toggle = [&] {
    return dynamic_cast<engine::ui::Button*>(
        board()->getChildByTag(ResultScrolling::kTopBarTag)->getChildByTag(ResultScrolling::kStandUpToggleTag));
  };
  ASSERT_NE(toggle(), nullptr);
  // The reset time is a second after the result: the countdown goes on, the choices are closed.
  ASSERT_TRUE(playUntil([&] { return !toggle()->isEnabled(); }));
  playFor(1.5);
  screenshot("results_points_reset");
  // Greyed as drawn: the picture the button draws takes the dimmed, grey look.
  ASSERT_FALSE(toggle()->getChildren().empty());
  for (engine::Node* picture : toggle()->getChildren()) {
    EXPECT_EQ(picture->getDisplayedOpacity(), 100);
    EXPECT_EQ(picture->getDisplayedColor().r, 169);
  }
  EXPECT_NE(shownLabel("New round will start in "), nullptr);
  driver_.pressBack();
  auto* standUp = dynamic_cast<engine::MenuItem*>(settledMenuItem(BackMenuLayer::kStandUpNextRoundTag));
  ASSERT_NE(standUp, nullptr);
  EXPECT_FALSE(standUp->isEnabled());
  tap(standUp);
  driver_.tap(centreOf(toggle()));
  playFor(1.0);
  EXPECT_FALSE(app()->getTableController()->getstandupNextRound());
  EXPECT_FALSE(e2e_client::serviceReceived(env().service_log, "rummy:iq:standup", nullptr));

  // A newer result with little time left replaces the board and closes itself, menu and all.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:results:short"));
  ASSERT_TRUE(playUntil([&] { return board() == nullptr; }));
  playFor(1.0);
  screenshot("results_points_closed_by_itself");
  ASSERT_NE(table(), nullptr);
  EXPECT_EQ(screen<RummyGameScene>()->getChildByTag(RummyGameScene::kDeclarationStatusTag), nullptr);
}

TEST_F(ResultBoardsE2ETest, TheDeclarationStatusToggleAndTheMenuItemShareTheStandUpChoice) {
  begin("results_status_toggle.json", true);
  ASSERT_NO_FATAL_FAILURE(declareAfterHer());
  auto toggle = [&] {
    return driver_.findByTagPath(std::to_string(RummyDeclarationStatusLayer::kStandUpMenuTag) + "/" +
                                     std::to_string(RummyDeclarationStatusLayer::kStandUpItemTag),
                                 status());
  };
  ASSERT_NE(toggle(), nullptr) << "a player of a listed cohort gets the toggle";
  playFor(1.0);
  screenshot("results_status_toggle");
  EXPECT_NE(joined(toggle()).find("Stand up next round"), std::string::npos) << joined(toggle());
  ASSERT_TRUE(tap(toggle()));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:standup", &sent));
  EXPECT_NE(sent.find(">1</next>"), std::string::npos) << sent;
  EXPECT_TRUE(app()->getTableController()->getstandupNextRound());
  playFor(0.5);
  screenshot("results_status_toggle_ticked");

  // The menu shows the choice made with the toggle, and its item presses the toggle again.
  driver_.pressBack();
  engine::Node* item = settledStatusMenuItem(BackMenuLayer::kStandUpNextRoundTag);
  ASSERT_NE(item, nullptr);
  EXPECT_NE(joined(item).find("\u221a Stand-up next round"), std::string::npos) << joined(item);
  ASSERT_TRUE(tap(item));
  ASSERT_TRUE(playUntil([&] { return !app()->getTableController()->getstandupNextRound(); }));
  ASSERT_TRUE(playUntil([&] { return !status()->getChildByTag(RummyDeclarationStatusLayer::kMenuLayerTag)->isVisible(); }));
  EXPECT_EQ(e2e_client::serviceRequestCount(env().service_log, "rummy:iq:standup"), 2u) << "the withdrawal went out";
  playFor(0.5);
  screenshot("results_status_toggle_unticked");
}

TEST_F(ResultBoardsE2ETest, AKnockOutTournamentBoardIsTitledWithoutItsRound) {
  begin("results_knockout.json");
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:mtt:seat"));
  engine::Label* confirm = nullptr;
  ASSERT_TRUE(playUntil([&] {
    return shownLabel("Your seat in the Sunday Knock-out is ready. Take it now?") &&
           (confirm = shownLabel("Confirm", true)) != nullptr;
  }));
  playFor(0.3);
  driver_.tap(centreOf(shownLabel("Confirm", true)));
  ASSERT_TRUE(requestSeen("rummy:iq:mttconfirmdata"));
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(app()->getTableController()->isMTTKnockoutTable());
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:results:ko"));
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<ResultScrolling*>(board()) != nullptr; }));
  playFor(1.5);
  screenshot("results_knockout_board");
  EXPECT_NE(shownLabel("TOURNAMENT RESULT", true), nullptr) << joined(board());
  EXPECT_EQ(rowLine("roundsmeera", ResultScrolling::kWonLostTag), "Chips Won : 800");
  EXPECT_EQ(rowLine("roundsasha", ResultScrolling::kWonLostTag), "Chips Lost: 800");
  EXPECT_EQ(rowLine("roundsasha", ResultScrolling::kLeftTag), "Chips Left : 4200");
  EXPECT_EQ(board()->getChildByTag(ResultScrolling::kTopBarTag)->getChildByTag(ResultScrolling::kStandUpToggleTag),
            nullptr);
  // Not a table of the tournament kind: the countdown speaks of seconds and shuffled seats.
  EXPECT_NE(shownLabel("seconds(Seats might be shuffled)."), nullptr);
}

}  // namespace
}  // namespace rounds_e2e
