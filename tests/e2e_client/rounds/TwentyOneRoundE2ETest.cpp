// A 21-card round from the lobby to its results, played only through the
// screens (twentyone.json): the points chooser switched to 21 cards, a stake
// tapped and confirmed, the 21-card table with its two-lane hand, the deck
// card dragged into the hand, a card dragged onto the declare deck, the
// 21-card declare screen's blocks filled through its target box and
// declared, and the results board with its point summary.

#include "RoundsFixture.h"

#include <cmath>
#include <string>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/table/RearrangeCardsLayerMultiLineCards.h"
#include "Classes/ui/table/ResultLayerMultilineCards.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"

namespace rounds_e2e {
namespace {

constexpr char kTwentyOneTable[] = "twentyr@game.rummy.test";

class TwentyOneRoundE2ETest : public RoundsFixture {
 protected:
  engine::Node* positiveButton(engine::Node* dialog) {
    return driver_.findByTagPath("10100/10101/2100/" + std::to_string(PopUpDialog::kPositiveButtonTag), dialog);
  }
  // Every menu item under `node`, depth first.
  static void menuItems(engine::Node* node, std::vector<engine::MenuItemSprite*>* found) {
    for (engine::Node* child : node->getChildren()) {
      if (auto* item = dynamic_cast<engine::MenuItemSprite*>(child)) found->push_back(item);
      menuItems(child, found);
    }
  }
};

TEST_F(TwentyOneRoundE2ETest, A21CardRoundFromTheChooserToTheResultsAndThePointSummary) {
  begin("twentyone.json");
  engine::ui::ScrollView* buttons = nullptr;
  ASSERT_TRUE(playUntil([&] {
    buttons = dynamic_cast<engine::ui::ScrollView*>(lobbyChild(MainScene::kGameScrollViewTag));
    return buttons && !buttons->getChildren().empty() && app()->getRealMoneyRummyPointsTableInfoStruct() &&
           !app()->getPublic21CardTableLevelArray().empty();
  }));
  ASSERT_TRUE(tap(buttons->getChildren().front()));
  auto* chooser = dynamic_cast<TableSelectionLayer*>(lobbyChild(TableSelectionLayer::kTag));
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(tap(driver_.findByTagPath(std::to_string(TableSelectionLayer::kBackdropTag) + "/" +
                                            std::to_string(TableSelectionLayer::kTypeMenuOffTag) + "/" +
                                            std::to_string(TableSelectionLayer::k21OffTag),
                                        chooser)));
  playFor(0.5);
  screenshot("twentyone_chooser");

  ASSERT_TRUE(tap(driver_.findByName("0", chooser)));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:tablejoinconfirm", &sent));
  EXPECT_NE(sent.find("<tabletype>TwentyOneCards</tabletype>"), std::string::npos) << sent;
  EXPECT_NE(sent.find("<level>7</level>"), std::string::npos) << sent;
  engine::Node* confirmation = nullptr;
  ASSERT_TRUE(playUntil([&] { return (confirmation = lobbyChild(TableSelectionLayer::kConfirmationTag)) != nullptr; }));
  screenshot("twentyone_confirmation");
  ASSERT_TRUE(tap(positiveButton(confirmation)));
  ASSERT_TRUE(requestSeen("rummy:iq:jointable", &sent));
  EXPECT_NE(sent.find("<level>7</level>"), std::string::npos) << sent;

  // The 21-card table: twenty-one cards in two lanes, and my turn.
  ASSERT_TRUE(tablePlayed());
  RummyGame* game = app()->getRummyGame();
  EXPECT_EQ(game->getTableId(), kTwentyOneTable);
  EXPECT_TRUE(app()->getTableController()->isItMultiLineCardsRummy());
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(tablePlayed());
  ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 21; }));
  std::set<float> lanes;
  for (int i = 0; i < table()->getRummyCardCount(); ++i) lanes.insert(centreOf(table()->getRummyCardAtIndex(i)).y);
  EXPECT_EQ(lanes.size(), 2u) << "the hand lies in two lanes";
  screenshot("twentyone_dealt");

  ASSERT_NO_FATAL_FAILURE(pickTheDeckCard(22, 44));
  screenshot("twentyone_picked");

  engine::Node* deck = nullptr;
  ASSERT_TRUE(playUntil([&] { return (deck = table()->getChildByTag(GamePlayLayer::kDeclareDeckTag)) != nullptr; }));
  RummyCard* declared = inHand(Card(31));
  ASSERT_NE(declared, nullptr);
  driver_.drag(declared->convertToWorldSpace(engine::Vec2(20, 40)), centreOf(deck), 8);
  PopUpDialog* question = nullptr;
  ASSERT_TRUE(playUntil([&] {
    return (question = dynamic_cast<PopUpDialog*>(lobbyChild(GamePlayLayer::kTableAlertTag))) != nullptr;
  }));
  ASSERT_TRUE(tap(positiveButton(question)));
  ASSERT_TRUE(requestSeen("rummy:iq:declaring", &sent));
  EXPECT_NE(sent.find("<card>31</card>"), std::string::npos) << sent;

  // The 21-card declare screen: cards tapped in threes into its target box, then Declare.
  RearrangeCardsLayerMultiLineCards* arrange = nullptr;
  ASSERT_TRUE(playUntil([&] {
    auto* scene = screen<RummyGameScene>();
    return scene && (arrange = dynamic_cast<RearrangeCardsLayerMultiLineCards*>(
                         scene->getChildByTag(RummyGameScene::kDeclareScreenTag)));
  }));
  EXPECT_EQ(arrange->getCardArray().size(), 21u);
  screenshot("twentyone_declare_screen");
  while (!arrange->getCardArray().empty()) {
    const std::size_t before = arrange->getCardArray().size();
    tapLooseCards(arrange, std::min<std::size_t>(3, before));
    engine::Node* box = arrange->getChildByTag(RearrangeCardsLayerMultiLineCards::kFixedBoxTag);
    ASSERT_NE(box, nullptr);
    driver_.tap(centreOf(box));
    ASSERT_TRUE(playUntil([&] { return arrange->getCardArray().size() < before; })) << before;
    playFor(1.0);
  }
  engine::Node* declare = arrange->getChildByTag(RearrangeCardsLayer::kDeclareButtonTag);
  ASSERT_NE(declare, nullptr);
  screenshot("twentyone_declare_blocks");
  ASSERT_TRUE(tap(declare->getChildren().front()));
  ASSERT_TRUE(requestSeen("rummy:iq:declare", &sent));
  // Seven blocks of three: every card but the thrown one.
  EXPECT_EQ(occurrences(sent, "<house>"), 7) << sent;
  EXPECT_EQ(occurrences(sent, "<card>"), 21) << sent;
  EXPECT_EQ(sent.find("<card>31</card>"), std::string::npos) << sent;

  // The results board, and its point summary (the 21-card points table).
  ResultScrolling* board = nullptr;
  ASSERT_TRUE(playUntil([&] {
    auto* scene = screen<RummyGameScene>();
    return scene && (board = dynamic_cast<ResultScrolling*>(scene->getChildByTag(RummyGameScene::kResultBoardTag)));
  }));
  playFor(1.0);
  screenshot("twentyone_results");

  // The point summary: the top bar's button whose left edge stands an eighth of the bar's width in.
  board = dynamic_cast<ResultScrolling*>(screen<RummyGameScene>()->getChildByTag(RummyGameScene::kResultBoardTag));
  ASSERT_NE(board, nullptr);
  std::vector<engine::MenuItemSprite*> items;
  if (engine::Node* bar = board->getChildByTag(ResultScrolling::kTopBarTag)) menuItems(bar, &items);
  ASSERT_FALSE(items.empty());
  const float eighth = board->getChildByTag(ResultScrolling::kTopBarTag)->getContentSize().width / 8;
  auto offBy = [eighth](engine::Node* item) { return std::fabs(item->convertToWorldSpace(engine::Vec2()).x - eighth); };
  engine::MenuItemSprite* summaryButton = items.front();
  for (engine::MenuItemSprite* item : items) {
    if (offBy(item) < offBy(summaryButton)) summaryButton = item;
  }
  ASSERT_TRUE(tap(summaryButton));
  ASSERT_TRUE(playUntil([&] {
    std::vector<engine::Node*> stack = {screen<RummyGameScene>()};
    while (!stack.empty()) {
      engine::Node* node = stack.back();
      stack.pop_back();
      if (dynamic_cast<ResultLayerMultilineCards*>(node)) return true;
      for (engine::Node* child : node->getChildren()) stack.push_back(child);
    }
    return false;
  }, 5)) << items.size() << " items, the summary at x " << centreOf(summaryButton).x;
  playFor(0.5);
  screenshot("twentyone_point_summary");
}

}  // namespace
}  // namespace rounds_e2e
