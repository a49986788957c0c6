// The 21-card and the pool table played with the phone turned at each state,
// on the rounds programs' fixture (the app with its screens, the stored login
// of "roundsasha", the scenarios beside this file): "portrait" stored and the
// lobby upright; the 21-card chooser and the pool picker upright; the table
// dealt, the deck card picked, the declare screen filled and the results
// board, each drawn upright and sideways with its controls reachable, the hand
// and the screen shown kept across each turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/model/Card.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/CreatePoolTable.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/table/NewCardBlockSprite.h"
#include "Classes/ui/table/PoolResultScroll.h"
#include "Classes/ui/table/RearrangeCardsLayerMultiLineCards.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "ReachableControls.h"
#include "RoundsFixture.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/ScrollView.h"

namespace rounds_e2e {
namespace {

constexpr char kArea[] = "portraitroads";

// The helpers use ASSERT macros, which return only from the function they stand in. The tests
// therefore call them inside ASSERT_NO_FATAL_FAILURE; without it a test would run on after a
// failed helper with a missing screen or a null node.
class PortraitTablesE2ETest : public RoundsFixture {
 protected:
  // "portrait" stored and the phone upright: the lobby built again upright.
  void uprightLobby() {
    // Stored before the size change, so the preference is already in place when the lobby is built
    // again.
    engine::UserDefault::getInstance()->setStringForKey("userOrientation", "portrait");
    // Kept only to be compared with the scene found later, never to be used: the turn replaces
    // this scene. The wait below also checks for null, because a lookup that finds no lobby would
    // differ from the old pointer too.
    MainScene* before = screen<MainScene>();
    app()->applicationScreenSizeChanged(640, 960);
    ASSERT_TRUE(playUntil([&] { return screen<MainScene>() != nullptr && screen<MainScene>() != before; }));
    ASSERT_TRUE(app()->isPortraitMode());
  }
  void look(const std::string& name, engine::Node* top = nullptr) {
    portrait_e2e::look(kArea, name, top, table());
  }
  // Follows child tags level by level down from `dialog`, so it depends on how the popup nests its
  // nodes: a change to that nesting needs this path changed as well.
  engine::Node* positiveButton(engine::Node* dialog) {
    return driver_.findByTagPath("10100/10101/2100/" + std::to_string(PopUpDialog::kPositiveButtonTag), dialog);
  }
  // Null when there is no table scene, when the scene has no child with this tag, and when that
  // child is of another type. Each turn builds a new scene, so call this again after a turn
  // instead of keeping the pointer.
  RearrangeCardsLayer* declareScreen() const {
    auto* scene = screen<RummyGameScene>();
    return scene ? dynamic_cast<RearrangeCardsLayer*>(scene->getChildByTag(RummyGameScene::kDeclareScreenTag))
                 : nullptr;
  }
  // The phone turned sideways and upright again at the table: each time the
  // table built again with the same hand, and `kept` (the screen shown over
  // it) still holding; drawn as `name`_sideways and `name`_upright, with the
  // controls of `top` (default: the whole scene) reachable.
  void turnBothWays(const std::string& name, const std::function<bool()>& kept,
                    const std::function<engine::Node*()>& top = [] { return nullptr; }) {
    // Sideways comes first and upright last, so a caller that starts upright gets an upright table
    // back and its next steps run in the orientation they began in.
    for (bool upright : {false, true}) {
      // Read anew for each turn, while the old table still stands; the codes are compared as whole
      // vectors once the new table is up.
      const std::vector<int> held = handCodes();
      engine::Node* before = screen<RummyGameScene>();
      app()->applicationScreenSizeChanged(upright ? 640 : 960, upright ? 960 : 640);
      // A changed scene is not enough: table() may still be null, or the hand not yet filled. With
      // 21 cards held, the wait ends only when a different scene has a table that counts 21.
      ASSERT_TRUE(playUntil([&] {
        return screen<RummyGameScene>() != before && table() &&
               table()->getRummyCardCount() == static_cast<int>(held.size());
      })) << name << ": the table was not built again with " << held.size() << " cards";
      ASSERT_TRUE(tablePlayed());
      playFor(1.0);
      const std::string shot = name + (upright ? "_upright" : "_sideways");
      // EXPECT rather than ASSERT from here on: a mismatch is reported, yet the state is still
      // drawn and the phone still turned back upright.
      EXPECT_EQ(app()->isPortraitMode(), upright) << shot;
      EXPECT_EQ(handCodes(), held) << shot;
      // Waited for instead of checked once, as the screen over the table may appear later than the
      // table itself.
      EXPECT_TRUE(playUntil(kept)) << shot << ": the screen shown was lost on turning";
      // `top` is a function so that it is called here, after the turn; a node passed in by the
      // caller would belong to the scene that was replaced.
      look(shot, top());
    }
  }
  // The card dragged onto the declare deck and Yes to the question; with
  // `turnAtOnce` the phone is turned sideways in the same frame, before the
  // server's acceptance can come.
  void joinThePoolUpright();
  // `code` must be in the hand. Returns once the declaring request is seen, not when it is
  // accepted, so callers wait for GAME_STATE_DECLARING themselves.
  void declareWith(int code, bool turnAtOnce = false) {
    engine::Node* deck = nullptr;
    ASSERT_TRUE(playUntil([&] { return (deck = table()->getChildByTag(GamePlayLayer::kDeclareDeckTag)) != nullptr; }));
    RummyCard* declared = inHand(Card(code));
    ASSERT_NE(declared, nullptr);
    // The grip is given in the card's own coordinates and converted, so it stays on the card
    // wherever the hand lies on the screen.
    driver_.drag(declared->convertToWorldSpace(engine::Vec2(20, 40)), centreOf(deck), 8);
    PopUpDialog* question = nullptr;
    ASSERT_TRUE(playUntil([&] {
      return (question = dynamic_cast<PopUpDialog*>(lobbyChild(GamePlayLayer::kTableAlertTag))) != nullptr;
    }));
    ASSERT_TRUE(tap(positiveButton(question)));
    // Has to stay between the tap and the wait for the request. Any waiting before it could let
    // the acceptance arrive first, and the turn would then meet a table that is already declaring.
    if (turnAtOnce) app()->applicationScreenSizeChanged(960, 640);
    ASSERT_TRUE(requestSeen("rummy:iq:declaring"));
  }
};

TEST_F(PortraitTablesE2ETest, A21CardTableTurnedAtEachStateFromTheDealToTheResults) {
  begin("portrait_twentyone.json");
  ASSERT_NO_FATAL_FAILURE(uprightLobby());
  engine::ui::ScrollView* buttons = nullptr;
  // Waits for the table data as well as the buttons, so the chooser is not opened before the
  // points tables and the 21-card levels are there. The lambda leaves the view it found in
  // `buttons`.
  ASSERT_TRUE(playUntil([&] {
    buttons = dynamic_cast<engine::ui::ScrollView*>(lobbyChild(MainScene::kGameScrollViewTag));
    return buttons && !buttons->getChildren().empty() && app()->getRealMoneyRummyPointsTableInfoStruct() &&
           !app()->getPublic21CardTableLevelArray().empty();
  }));
  ASSERT_TRUE(tap(buttons->getChildren().front()));
  // Looked up without a wait: the chooser has to be open by the time the tap returns.
  auto* chooser = dynamic_cast<TableSelectionLayer*>(lobbyChild(TableSelectionLayer::kTag));
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(tap(driver_.findByTagPath(std::to_string(TableSelectionLayer::kBackdropTag) + "/" +
                                            std::to_string(TableSelectionLayer::kTypeMenuOffTag) + "/" +
                                            std::to_string(TableSelectionLayer::k21OffTag),
                                        chooser)));
  playFor(0.5);
  look("twentyone_chooser_upright", chooser);
  ASSERT_TRUE(tap(driver_.findByName("0", chooser)));
  engine::Node* confirmation = nullptr;
  ASSERT_TRUE(playUntil([&] { return (confirmation = lobbyChild(TableSelectionLayer::kConfirmationTag)) != nullptr; }));
  playFor(0.5);
  look("twentyone_question_upright", confirmation);
  ASSERT_TRUE(tap(positiveButton(confirmation)));
  ASSERT_TRUE(requestSeen("rummy:iq:jointable"));

  ASSERT_TRUE(tablePlayed());
  // This pointer is used again after later turns, so the test relies on a turn rebuilding the
  // scene but keeping the game model. Whatever belongs to the scene is fetched afresh through
  // table(), inHand() and declareScreen().
  RummyGame* game = app()->getRummyGame();
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(tablePlayed());
  // The game state comes from the model and the count from the table, so reaching MY_PICK does not
  // by itself show that the cards are laid out.
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 21; }));
  playFor(1.0);
  look("twentyone_dealt_upright");
  ASSERT_NO_FATAL_FAILURE(turnBothWays("twentyone_dealt", [&] { return table()->getRummyCardCount() == 21; }));

  pickFromDeckByDragging();
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_THROW; }));
  ASSERT_TRUE(tablePlayed());
  // 21 dealt and one picked make 22; the scenario has to hand out card 44 from the deck.
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 22 && inHand(Card(44)) != nullptr; }));
  // The hand is compared inside turnBothWays; this condition adds that the turn does not lose the
  // pick already made.
  ASSERT_NO_FATAL_FAILURE(turnBothWays("twentyone_picked", [&] {
    return app()->getRummyGame()->getGameState() == RummyGame::GAME_STATE_MY_THROW;
  }));

  ASSERT_NO_FATAL_FAILURE(declareWith(31));
  ASSERT_TRUE(playUntil([&] { return declareScreen() != nullptr; }));
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_DECLARING; }));
  playFor(1.0);
  ASSERT_NO_FATAL_FAILURE(turnBothWays("twentyone_declare_screen", [&] { return declareScreen() != nullptr; },
                                       [&] { return declareScreen(); }));
  // Fetched only after the turns, since each of them replaced the declare screen. The cast is
  // needed for the fixed box, which belongs to the multi-line kind.
  auto* arrange = dynamic_cast<RearrangeCardsLayerMultiLineCards*>(declareScreen());
  ASSERT_NE(arrange, nullptr);
  // Each round selects up to three loose cards and taps the box to move them into a block. 21
  // loose cards take seven rounds, and std::min covers a last group of fewer than three. The
  // assertion that the array shrinks also keeps the loop from running forever.
  while (!arrange->getCardArray().empty()) {
    const std::size_t before = arrange->getCardArray().size();
    tapLooseCards(arrange, std::min<std::size_t>(3, before));
    engine::Node* box = arrange->getChildByTag(RearrangeCardsLayerMultiLineCards::kFixedBoxTag);
    ASSERT_NE(box, nullptr);
    driver_.tap(centreOf(box));
    ASSERT_TRUE(playUntil([&] { return arrange->getCardArray().size() < before; })) << before;
    playFor(1.0);
  }
  look("twentyone_declare_blocks_upright", arrange);
  engine::Node* declare = arrange->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag);
  ASSERT_NE(declare, nullptr);
  // The tag is on the outer node; the tap goes to its first child.
  ASSERT_TRUE(tap(declare->getChildren().front()));
  ASSERT_TRUE(requestSeen("rummy:iq:declare"));

  // The cast checks the kind of board too: a 21-card game must end in ResultScrolling, the pool
  // game below in PoolResultScroll.
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<ResultScrolling*>(resultBoard()) != nullptr; }));
  playFor(1.0);
  look("twentyone_results_upright", resultBoard());
  ASSERT_NO_FATAL_FAILURE(turnBothWays("twentyone_results", [&] { return resultBoard() != nullptr; },
                                       [&] { return resultBoard(); }));
}

// The pool picker and its question upright, the seat asked for and my turn
// at the dealt table; each state drawn.
void PortraitTablesE2ETest::joinThePoolUpright() {
  // Leaves the table upright with 13 cards and my turn to pick, which is where both pool tests
  // start.
  begin("portrait_pool.json");
  ASSERT_TRUE(playUntil([&] { return app()->getPoolLevelMap() != nullptr; }));
  ASSERT_NO_FATAL_FAILURE(uprightLobby());
  engine::ui::ScrollView* buttons = pushedButtons(2);
  ASSERT_NE(buttons, nullptr);
  playFor(0.5);
  look("pool_lobby_upright");
  // Indexed directly, so the view returned above must hold at least two children.
  ASSERT_TRUE(tap(buttons->getChildren()[1]));
  auto* picker = dynamic_cast<CreatePoolTable*>(lobbyChild(CreatePoolTable::kTag));
  ASSERT_NE(picker, nullptr);
  playFor(0.5);
  look("pool_picker_upright", picker);
  ASSERT_TRUE(tap(picker->getChildByTag(CreatePoolTable::kJoinTag)));
  engine::Node* confirmation = nullptr;
  ASSERT_TRUE(playUntil([&] { return (confirmation = lobbyChild(CreatePoolTable::kConfirmationTag)) != nullptr; }));
  playFor(0.5);
  look("pool_question_upright", confirmation);
  ASSERT_TRUE(tap(positiveButton(confirmation)));
  ASSERT_TRUE(requestSeen("rummy:iq:joinpool"));

  ASSERT_TRUE(tablePlayed());
  RummyGame* const game = app()->getRummyGame();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 13; }));
  playFor(1.0);
  look("pool_dealt_upright");
}

TEST_F(PortraitTablesE2ETest, APoolTableTurnedAtEachStateFromThePickerToItsBoard) {
  ASSERT_NO_FATAL_FAILURE(joinThePoolUpright());
  RummyGame* game = app()->getRummyGame();
  ASSERT_NO_FATAL_FAILURE(turnBothWays("pool_dealt", [&] { return table()->getRummyCardCount() == 13; }));

  pickFromDeckByDragging();
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_THROW; }));
  ASSERT_TRUE(tablePlayed());
  // 13 dealt and one picked make 14. Declaring card 21 below takes one away again, leaving 13 to
  // arrange.
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 14 && inHand(Card(44)) != nullptr; }));
  ASSERT_NO_FATAL_FAILURE(turnBothWays("pool_picked", [&] {
    return app()->getRummyGame()->getGameState() == RummyGame::GAME_STATE_MY_THROW;
  }));
  ASSERT_NO_FATAL_FAILURE(declareWith(21));
  ASSERT_TRUE(playUntil([&] { return declareScreen() != nullptr; }));
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_DECLARING; }));
  playFor(1.0);
  ASSERT_NO_FATAL_FAILURE(turnBothWays("pool_declare_screen", [&] { return declareScreen() != nullptr; },
                                       [&] { return declareScreen(); }));
  RearrangeCardsLayer* arrange = declareScreen();
  ASSERT_NE(arrange, nullptr);
  // The groups add up to the 13 cards left: the loose count goes 13, 10, 7, 4, 0. Another hand
  // size needs other groups, or a round would ask for more cards than remain.
  for (std::size_t take : {3u, 3u, 3u, 4u}) {
    const std::size_t before = arrange->getCardArray().size();
    tapLooseCards(arrange, take);
    // Checked before the block is tapped, so a missed card tap fails here with the node tree
    // printed and not later as a wrong count.
    ASSERT_EQ(arrange->getSelectedCards().size(), take) << driver_.printTree(arrange);
    // Asked for again each round, because the block used before now holds cards.
    NewCardBlockSprite* open = arrange->getAnOpenCardBlockSprite();
    ASSERT_NE(open, nullptr);
    driver_.tap(centreOf(open));
    ASSERT_TRUE(playUntil([&] { return arrange->getCardArray().size() == before - take; }));
    playFor(1.0);
  }
  look("pool_declare_blocks_upright", arrange);
  engine::Node* declare = arrange->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag);
  ASSERT_NE(declare, nullptr);
  ASSERT_TRUE(tap(declare->getChildren().front()));
  ASSERT_TRUE(requestSeen("rummy:iq:declare"));

  ASSERT_TRUE(playUntil([&] { return dynamic_cast<PoolResultScroll*>(resultBoard()) != nullptr; }));
  playFor(1.0);
  look("pool_results_upright", resultBoard());
  ASSERT_NO_FATAL_FAILURE(turnBothWays("pool_results", [&] { return resultBoard() != nullptr; },
                                       [&] { return resultBoard(); }));
}

// Turned while the server has not yet accepted my declaring: the table is
// built again from a model still waiting for that answer, and the declare
// screen comes back once the acceptance comes.
TEST_F(PortraitTablesE2ETest, APoolDeclarationTurnedBeforeTheServerAcceptsItKeepsTheDeclareScreen) {
  ASSERT_NO_FATAL_FAILURE(joinThePoolUpright());
  RummyGame* game = app()->getRummyGame();
  pickFromDeckByDragging();
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_THROW; }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 14 && inHand(Card(44)) != nullptr; }));
  ASSERT_NO_FATAL_FAILURE(declareWith(21, true));
  // Here the acceptance reaches a table that was already rebuilt, so this state and the declare
  // screen must both come about on the new scene.
  ASSERT_TRUE(playUntil([&] { return app()->getRummyGame()->getGameState() == RummyGame::GAME_STATE_DECLARING; }));
  ASSERT_TRUE(tablePlayed());
  // The message is built only when the wait fails; the printed tree is cut to 1500 characters to
  // keep the report readable.
  ASSERT_TRUE(playUntil([&] { return declareScreen() != nullptr; }))
      << "the declare screen was lost on turning: " << table()->getRummyCardCount() << " cards\n"
      << driver_.printTree(screen<RummyGameScene>()).substr(0, 1500);
  playFor(1.0);
  // The thirteen cards left after the declared eight of diamonds.
  EXPECT_EQ(declareScreen()->getCardArray().size(), 13u);
  EXPECT_EQ(inHand(Card(21)), nullptr);
  // Unlike turnBothWays, this test turns once and ends sideways, so the last drawing shows the
  // declare screen in that orientation.
  EXPECT_FALSE(app()->isPortraitMode());
  look("pool_declare_screen_turned_at_once", declareScreen());
}

}  // namespace
}  // namespace rounds_e2e
