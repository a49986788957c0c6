// Declaring on a 21-card table with card grouping on and the shipped rules
// scripts, played only through the screens (declare_twentyone.json): the
// two-lane hand with its holders, a card dragged into a group of the other
// lane, the zivezi information bubble (it closes by itself and on a touch
// outside it), the declaration box in its 21-card place, the results board
// and its point summary with the 21-card columns.

#include "TableRoadsFixture.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/table/DeclarationDialogBox.h"
#include "Classes/ui/table/ResultLayerMultilineCards.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "engine/ui/Layout.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"

namespace rounds_e2e {
namespace {

constexpr int kLastHolderTag = 3032;
constexpr int kZiveziInfoTag = 51;
constexpr int kZiveziBubbleTag = 11001;
constexpr char kZiveziInfo[] = "A zivezi is a pair of the very same card";

class DeclareTwentyOneE2ETest : public TableRoadsFixture {
 protected:
  static void menuItems(engine::Node* node, std::vector<engine::MenuItemSprite*>* found) {
    for (engine::Node* child : node->getChildren()) {
      if (auto* item = dynamic_cast<engine::MenuItemSprite*>(child)) found->push_back(item);
      menuItems(child, found);
    }
  }
  engine::Node* ziveziButton() {
    for (int tag = kFirstHolderTag; tag <= kLastHolderTag; ++tag) {
      engine::Node* holder = table()->getChildByTag(tag);
      if (holder && holder->isVisible() && holder->getChildByTag(kZiveziInfoTag)) {
        return holder->getChildByTag(kZiveziInfoTag);
      }
    }
    return nullptr;
  }
  engine::Node* ziveziBubble() const { return table()->getChildByTag(kZiveziBubbleTag); }
  // The bubble's text shows only inside its panel: it lies in the panel, or
  // in a clipping view that does.
  void expectTextInsideItsPanel() {
    engine::Node* arrow = ziveziBubble();
    ASSERT_NE(arrow, nullptr);
    ASSERT_FALSE(arrow->getChildren().empty());
    engine::Node* panel = arrow->getChildren().front();
    const engine::Rect box(panel->convertToWorldSpace(engine::Vec2()),
                           panel->getContentSize());
    engine::Label* label = nullptr;
    std::vector<engine::Node*> stack = {panel};
    while (!stack.empty() && !label) {
      engine::Node* node = stack.back();
      stack.pop_back();
      label = dynamic_cast<engine::Label*>(node);
      for (engine::Node* child : node->getChildren()) stack.push_back(child);
    }
    ASSERT_NE(label, nullptr);
    engine::Node* shownIn = label;
    for (engine::Node* up = label->getParent(); up && up != panel; up = up->getParent()) {
      if (auto* view = dynamic_cast<engine::ui::Layout*>(up); view && view->isClippingEnabled()) shownIn = view;
    }
    const engine::Vec2 low = shownIn->convertToWorldSpace(engine::Vec2());
    const engine::Vec2 high = shownIn->convertToWorldSpace(
        engine::Vec2(shownIn->getContentSize().width, shownIn->getContentSize().height));
    EXPECT_GE(low.y, box.getMinY() - 0.5f) << "the text runs out of the bubble's bottom";
    EXPECT_LE(high.y, box.getMaxY() + 0.5f) << "the text runs out of the bubble's top";
    EXPECT_GE(low.x, box.getMinX() - 0.5f);
    EXPECT_LE(high.x, box.getMaxX() + 0.5f);
  }
};

TEST_F(DeclareTwentyOneE2ETest, TheTwoLaneHandTheZiveziBubbleTheDeclarationAndThePointSummary) {
  begin("declare_twentyone.json", true);
  ASSERT_NO_FATAL_FAILURE(joinTwentyOneTable());
  ASSERT_TRUE(app()->getTableController()->isItMultiLineCardsRummy());
  RummyGame* game = app()->getRummyGame();
  ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(tablePlayed());
  // Six pure sequences, the zivezi pair and the lone seven, rated in two lanes.
  ASSERT_TRUE(playUntil([&] { return ziveziButton() != nullptr && !seatPoints().empty(); }))
      << testing::PrintToString(holderWords(kLastHolderTag)) << " " << seatPoints();
  playFor(0.5);
  screenshot("declare21_dealt");
  std::set<float> lanes;
  for (int i = 0; i < table()->getRummyCardCount(); ++i) lanes.insert(centreOf(table()->getRummyCardAtIndex(i)).y);
  EXPECT_EQ(lanes.size(), 2u) << "the hand lies in two lanes";
  // Eight groups numbered along the hand; the fourth runs from the upper lane into the lower one.
  EXPECT_EQ(holderWords(kLastHolderTag), (std::vector<std::string>{"1", "2", "3", "4", "4", "5", "6", "7", "8"}));
  // Six pure groups, one zivezi (7 + 7) and the lone seven: 21 points.
  EXPECT_EQ(seatPoints(), "21");

  // The zivezi's information button: the bubble with the table's text, closing by itself after seven seconds.
  ASSERT_TRUE(tap(ziveziButton()));
  ASSERT_TRUE(playUntil([&] { return ziveziBubble() != nullptr; }));
  playFor(0.2);
  screenshot("declare21_zivezi_bubble");
  EXPECT_NE(joined(ziveziBubble()).find(kZiveziInfo), std::string::npos) << joined(ziveziBubble());
  ASSERT_NO_FATAL_FAILURE(expectTextInsideItsPanel());
  playFor(6.5);
  EXPECT_NE(ziveziBubble(), nullptr) << "the bubble closed early";
  playFor(1.0);
  EXPECT_EQ(ziveziBubble(), nullptr) << "the bubble did not close by itself";
  // Open again, and a touch outside it (the middle of the table) closes it.
  ASSERT_TRUE(tap(ziveziButton()));
  ASSERT_TRUE(playUntil([&] { return ziveziBubble() != nullptr; }));
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  driver_.tap(engine::Vec2(visible.width / 2, visible.height * 0.75f));
  ASSERT_TRUE(playUntil([&] { return ziveziBubble() == nullptr; }, 5)) << "a touch outside left the bubble open";

  // The deck card into the hand.
  ASSERT_NO_FATAL_FAILURE(pickTheDeckCard(22, 44));
  playFor(0.5);
  screenshot("declare21_picked");
  // The five lies first in the upper lane; dropped on the nine of diamonds of the lower lane it joins
  // that group (a joker in the diamonds' run), and the hand's points stay.
  RummyCard* picked = inHand(Card(44));
  RummyCard* target = inHand(Card(22));
  ASSERT_NE(target, nullptr);
  EXPECT_GT(centreOf(picked).y, centreOf(target).y) << "the five and the nine lie in the same lane";
  driver_.drag(picked->convertToWorldSpace(engine::Vec2(20, 40)), target->convertToWorldSpace(engine::Vec2(20, 40)), 8);
  ASSERT_TRUE(playUntil([&] {
    RummyCard* moved = inHand(Card(44));
    return moved && !moved->isMoving() && moved->getHolderKey() == inHand(Card(22))->getHolderKey();
  })) << "the five did not join the diamonds";
  playFor(0.5);
  screenshot("declare21_grouped");
  EXPECT_LE(std::fabs(centreOf(inHand(Card(44))).y - centreOf(inHand(Card(22))).y), 1.0f) << "the five stayed in its lane";
  EXPECT_EQ(seatPoints(), "21");
  EXPECT_EQ(table()->getRummyCardCount(), 22);

  // The lone seven dragged onto the declare deck, Yes: the declaration box in its 21-card place.
  engine::Node* deck = table()->getChildByTag(GamePlayLayer::kDeclareDeckTag);
  ASSERT_NE(deck, nullptr);
  RummyCard* seven = inHand(Card(46));
  ASSERT_NE(seven, nullptr);
  driver_.drag(seven->convertToWorldSpace(engine::Vec2(20, 40)), centreOf(deck), 8);
  PopUpDialog* question = nullptr;
  ASSERT_TRUE(playUntil([&] {
    return (question = dynamic_cast<PopUpDialog*>(lobbyChild(GamePlayLayer::kTableAlertTag))) != nullptr;
  }));
  ASSERT_TRUE(tap(positiveButton(question)));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:declaring", &sent));
  EXPECT_NE(sent.find("<card>46</card>"), std::string::npos) << sent;
  ASSERT_TRUE(playUntil([&] { return box() != nullptr; })) << "no declaration box";
  ASSERT_TRUE(tablePlayed());
  playFor(1.0);
  screenshot("declare21_box");
  EXPECT_EQ(table()->getRummyCardCount(), 21);
  ASSERT_TRUE(playUntil([&] { return !boxPoints().empty(); }));
  EXPECT_EQ(boxPoints(), seatPoints()) << "the box and the seat show different points";
  EXPECT_EQ(boxPoints(), "14") << "the zivezi's two sevens";

  // CLICK TO DECLARE, Confirm: the groups as they lie, every card but the thrown seven.
  ASSERT_NO_FATAL_FAILURE(tapDeclareAndConfirm());
  ASSERT_TRUE(requestSeen("rummy:iq:declare", &sent));
  EXPECT_EQ(occurrences(sent, "<card>"), 21) << sent;
  EXPECT_EQ(sent.find("<card>46</card>"), std::string::npos) << sent;
  EXPECT_NE(sent.find("<card>33</card><card>33</card>"), std::string::npos) << "the zivezi went apart: " << sent;

  // The results board, then its point summary with the 21-card columns.
  ResultScrolling* board = nullptr;
  ASSERT_TRUE(playUntil([&] {
    auto* scene = screen<RummyGameScene>();
    return scene && (board = dynamic_cast<ResultScrolling*>(scene->getChildByTag(RummyGameScene::kResultBoardTag)));
  }));
  playFor(1.0);
  screenshot("declare21_results");
  EXPECT_EQ(box(), nullptr) << "the declaration box stayed over the results";
  std::vector<engine::MenuItemSprite*> items;
  engine::Node* bar = board->getChildByTag(ResultScrolling::kTopBarTag);
  ASSERT_NE(bar, nullptr);
  menuItems(bar, &items);
  ASSERT_FALSE(items.empty());
  const float eighth = bar->getContentSize().width / 8;
  auto offBy = [eighth](engine::Node* item) { return std::fabs(item->convertToWorldSpace(engine::Vec2()).x - eighth); };
  engine::MenuItemSprite* summaryButton = items.front();
  for (engine::MenuItemSprite* item : items) {
    if (offBy(item) < offBy(summaryButton)) summaryButton = item;
  }
  ASSERT_TRUE(tap(summaryButton));
  ResultLayerMultilineCards* summary = nullptr;
  ASSERT_TRUE(playUntil([&] {
    std::vector<engine::Node*> stack = {screen<RummyGameScene>()};
    while (!stack.empty()) {
      engine::Node* node = stack.back();
      stack.pop_back();
      if ((summary = dynamic_cast<ResultLayerMultilineCards*>(node))) return true;
      for (engine::Node* child : node->getChildren()) stack.push_back(child);
    }
    return false;
  }, 5));
  playFor(0.5);
  screenshot("declare21_point_summary");
  // The declarer's card points are the others' (120), the loser's the same against her; totals 14 and -120.
  const std::string shown = "|" + joined(summary);
  for (const char* part : {"Name", "Card\nPoint", "Value\nLost", "Value\nWon", "Total\nPoint", "Money", "(Lost/Won)",
                           "rounds...", "P1", "P2", "|120|", "|-120|", "|14|", "|20|"}) {
    EXPECT_NE(shown.find(part), std::string::npos) << part << " in " << shown;
  }
}

}  // namespace
}  // namespace rounds_e2e
