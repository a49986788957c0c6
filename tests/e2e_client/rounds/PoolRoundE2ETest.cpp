// A pool round from the lobby to its results, played only through the
// screens (pool.json): the lobby's pool button opens the pool picker, JOIN
// NOW asks for the "Pool201" confirmation, its Confirm asks for the pool
// seat, the table's snapshot and deal open the pool table, the deck card is
// dragged into the hand, a card dragged onto the declare deck declares, the
// declare screen's blocks are filled by taps and declared, and the server's
// results show the pool results board.

#include "RoundsFixture.h"

#include <string>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/CreatePoolTable.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/table/NewCardBlockSprite.h"
#include "Classes/ui/table/PoolResultScroll.h"
#include "engine/ui/ScrollView.h"

namespace rounds_e2e {
namespace {

constexpr char kPoolTable[] = "poolr@game.rummy.test";

class PoolRoundE2ETest : public RoundsFixture {};

TEST_F(PoolRoundE2ETest, APoolRoundFromThePoolButtonToThePoolResultsBoard) {
  begin("pool.json");
  ASSERT_TRUE(playUntil([&] { return app()->getPoolLevelMap() != nullptr; }));
  engine::ui::ScrollView* buttons = pushedButtons(2);
  ASSERT_NE(buttons, nullptr);
  screenshot("pool_lobby");

  // The pool button (index 2): the picker for the kind the server sent levels of.
  ASSERT_TRUE(tap(buttons->getChildren()[1]));
  auto* picker = dynamic_cast<CreatePoolTable*>(lobbyChild(CreatePoolTable::kTag));
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(app()->getPoolType(), "pool101");
  EXPECT_EQ(picker->getBuyInValueLabel()->getString(), "\u20b910");
  screenshot("pool_picker");

  ASSERT_TRUE(tap(picker->getChildByTag(CreatePoolTable::kJoinTag)));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:tablejoinconfirm", &sent));
  EXPECT_NE(sent.find("<tabletype>Pool201</tabletype>"), std::string::npos) << sent;
  EXPECT_NE(sent.find("<level>3</level>"), std::string::npos) << sent;
  engine::Node* confirmation = nullptr;
  ASSERT_TRUE(playUntil([&] { return (confirmation = lobbyChild(CreatePoolTable::kConfirmationTag)) != nullptr; }));
  screenshot("pool_confirmation");

  ASSERT_TRUE(tap(driver_.findByTagPath("10100/10101/2100/" + std::to_string(PopUpDialog::kPositiveButtonTag),
                                        confirmation)));
  ASSERT_TRUE(requestSeen("rummy:iq:joinpool", &sent));
  for (const char* part : {"<level>3</level>", "<pool_type>pool101</pool_type>", "<no_of_player>2</no_of_player>"}) {
    EXPECT_NE(sent.find(part), std::string::npos) << part << " in " << sent;
  }
  EXPECT_NE(sent.find("to=\"" + env().service_domain), std::string::npos) << sent;

  // The snapshot and the deal: the pool table with my thirteen cards and my turn.
  ASSERT_TRUE(tablePlayed());
  RummyGame* game = app()->getRummyGame();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->getTableId(), kPoolTable);
  EXPECT_TRUE(app()->getTableController()->isPoolTable());
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 13; }));
  screenshot("pool_dealt");

  ASSERT_NO_FATAL_FAILURE(pickTheDeckCard(14, 44));
  screenshot("pool_picked");

  // The card dragged onto the declare deck, and Yes to the question.
  engine::Node* deck = nullptr;
  ASSERT_TRUE(playUntil([&] { return (deck = table()->getChildByTag(GamePlayLayer::kDeclareDeckTag)) != nullptr; }));
  RummyCard* declared = inHand(Card(21));
  ASSERT_NE(declared, nullptr);
  driver_.drag(declared->convertToWorldSpace(engine::Vec2(20, 40)), centreOf(deck), 8);
  PopUpDialog* question = nullptr;
  ASSERT_TRUE(playUntil([&] {
    return (question = dynamic_cast<PopUpDialog*>(lobbyChild(GamePlayLayer::kTableAlertTag))) != nullptr;
  }));
  screenshot("pool_declare_question");
  ASSERT_TRUE(tap(driver_.findByTagPath("10100/10101/2100/" + std::to_string(PopUpDialog::kPositiveButtonTag),
                                        question)));
  ASSERT_TRUE(requestSeen("rummy:iq:declaring", &sent));
  EXPECT_NE(sent.find("<card>21</card>"), std::string::npos) << sent;

  // The declare screen: every loose card tapped into a block, three or four at a time, then Declare.
  RearrangeCardsLayer* arrange = nullptr;
  ASSERT_TRUE(playUntil([&] {
    auto* scene = screen<RummyGameScene>();
    return scene &&
           (arrange = dynamic_cast<RearrangeCardsLayer*>(scene->getChildByTag(RummyGameScene::kDeclareScreenTag)));
  }));
  EXPECT_EQ(arrange->getCardArray().size(), 13u);
  playFor(1.0);
  screenshot("pool_declare_screen");
  for (std::size_t take : {3u, 3u, 3u, 4u}) {
    const std::size_t before = arrange->getCardArray().size();
    tapLooseCards(arrange, take);
    ASSERT_EQ(arrange->getSelectedCards().size(), take) << driver_.printTree(arrange);
    NewCardBlockSprite* open = arrange->getAnOpenCardBlockSprite();
    ASSERT_NE(open, nullptr);
    driver_.tap(centreOf(open));
    ASSERT_TRUE(playUntil([&] { return arrange->getCardArray().size() == before - take; }));
    playFor(1.0);
  }
  engine::Node* declare = arrange->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag);
  ASSERT_NE(declare, nullptr);
  screenshot("pool_declare_blocks");
  ASSERT_TRUE(tap(declare->getChildren().front()));
  ASSERT_TRUE(requestSeen("rummy:iq:declare", &sent));
  EXPECT_EQ(sent.find("<card>21</card>"), std::string::npos) << "the thrown card is not declared: " << sent;
  EXPECT_EQ(occurrences(sent, "<house>"), 4) << sent;
  EXPECT_EQ(occurrences(sent, "<card>"), 13) << sent;

  // The results: the pool results board with both players.
  PoolResultScroll* board = nullptr;
  ASSERT_TRUE(playUntil([&] {
    auto* scene = screen<RummyGameScene>();
    return scene && (board = dynamic_cast<PoolResultScroll*>(scene->getChildByTag(RummyGameScene::kResultBoardTag)));
  }));
  playFor(1.0);
  screenshot("pool_results");
}

}  // namespace
}  // namespace rounds_e2e
