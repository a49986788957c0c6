// The pool auto-split scorecard: its cards and buttons for two and three
// players, its glows and closing, on the engine's virtual clock.

#include <gtest/gtest.h>

#include "Classes/ui/table/AutoSplitRules.h"
#include "Classes/ui/table/AutoSplitWinnerLayer.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/ui/table/TableWidgetsFixture.h"
#include "xmpp/records/AutoSplitPlayerResultStruct.h"

namespace table_screen {
namespace {

using namespace table_widgets;

// Checks the layout arithmetic with plain numbers, without a scene. For two or three cards the gap
// is the width left over, shared by one more space than there are cards: (960 - 2 * 200) / 3 =
// 186.67 and (960 - 3 * 200) / 4 = 90. One card keeps the three-card gap of 90, so it stands at
// the left, not in the middle.
TEST(AutoSplitRulesTest, CardsAndButtonsInARow) {
  // Screen 960 wide, cards 200 wide.
  const struct { int players; float gap, first, playAgain, exit; } cases[] = {
      {2, 560.0f / 3, 560.0f / 3 + 100, 560.0f / 3 + 100, 2 * 560.0f / 3 + 300},  // thirds; buttons under the cards
      {3, 90, 190, 1.5f * 90 + 200, 2.5f * 90 + 400},                            // room for three
      {1, 90, 190, 335, 625},
      {0, 240, 240, 360, 600},  // nobody: the buttons keep their places
  };
  for (const auto& c : cases) {
    const AutoSplitRow row = autoSplitRow(c.players, 960, c.players ? 200 : 0);
    // With a card width of 0, Play Again at 1.5 * gap + card loses its second term, so it is
    // compared with the row's own gap.
    if (c.players == 0) {
      EXPECT_FLOAT_EQ(row.playAgainX, 1.5f * row.gap);
      continue;
    }
    EXPECT_FLOAT_EQ(row.gap, c.gap) << c.players;
    EXPECT_FLOAT_EQ(row.firstX, c.first) << c.players;
    EXPECT_FLOAT_EQ(row.playAgainX, c.playAgain) << c.players;
    EXPECT_FLOAT_EQ(row.exitX, c.exit) << c.players;
    // The step runs from one card's centre to the next, so it is a gap plus a whole card: 290 for
    // three players.
    EXPECT_FLOAT_EQ(row.step, c.gap + 200) << c.players;
  }
  // The time is 0.25 s plus 0.1 s for each unit of the random number, which is held to 0..9: 3
  // gives 0.55, -4 counts as 0 and 42 as 9.
  const struct { int random; float seconds; } glows[] = {{0, 0.25f}, {3, 0.55f}, {9, 1.15f}, {-4, 0.25f}, {42, 1.15f}};
  for (const auto& c : glows) EXPECT_FLOAT_EQ(autoSplitGlowTime(c.random), c.seconds) << c.random;
}

class AutoSplitWinnerLayerTest : public TableWidgetsFixture {
 protected:
  // Puts the board over a running table. At most three players can be asked for, as there are
  // three names; their amounts are 12550, 25100 and 37650. The result is a local, so the pointer
  // handed to the board is good only until this returns.
  AutoSplitWinnerLayer* open(int players) {
    show(snapshot());
    Zuver_Ediriz::AutoSplitPlayerResultStruct result;
    const char* names[] = {"asha", "bob_42", "chandrasekhar_the_long_named"};
    for (int i = 0; i < players; ++i) {
      result.players.push_back({names[i], std::to_string(12550 * (i + 1)), names[i] + std::string("@rummy.test"), ""});
    }
    AutoSplitWinnerLayer* board = AutoSplitWinnerLayer::createAutoSplitWinnerLayer(&result);
    app->getSceneLayer()->addChild(board, 143);
    advance(0.1);
    return board;
  }
  static float centreX(engine::Node* board, int tag) { return board->getChildByTag(tag)->getPositionX(); }
};

TEST_F(AutoSplitWinnerLayerTest, TwoPlayersShareTheWidthWithTheButtonsUnderTheirCards) {
  AutoSplitWinnerLayer* board = open(2);
  // Closing takes the board off its parent, which may drop the last other reference; this one
  // keeps it alive for the getParent() check.
  engine::RefPtr<AutoSplitWinnerLayer> hold(board);
  ASSERT_NE(board->getChildByTag(AutoSplitWinnerLayer::kFirstCardTag + 1), nullptr);
  EXPECT_EQ(board->getChildByTag(AutoSplitWinnerLayer::kFirstCardTag + 2), nullptr);
  const float c = board->getChildByTag(AutoSplitWinnerLayer::kFirstCardTag)->getContentSize().width;
  const float W = engine::Director::getInstance()->getVisibleSize().width;
  const AutoSplitRow row = autoSplitRow(2, W, c);
  EXPECT_FLOAT_EQ(centreX(board, AutoSplitWinnerLayer::kFirstCardTag), row.firstX);
  // Second card's centre: two gaps, the whole first card and half of the second.
  EXPECT_FLOAT_EQ(centreX(board, AutoSplitWinnerLayer::kFirstCardTag + 1), 2 * row.gap + 1.5f * c);
  EXPECT_FLOAT_EQ(centreX(board, AutoSplitWinnerLayer::kPlayAgainTag), row.firstX);
  EXPECT_FLOAT_EQ(centreX(board, AutoSplitWinnerLayer::kExitTag), centreX(board, AutoSplitWinnerLayer::kFirstCardTag + 1));
  auto* title = dynamic_cast<engine::Label*>(board->getChildByTag(AutoSplitWinnerLayer::kTitleTag));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), "AUTO SPLIT SCORECARD");
  advance(1.0);
  screenshot("auto_split_two");
  driver->pressBack();
  EXPECT_EQ(board->getParent(), nullptr);
}

TEST_F(AutoSplitWinnerLayerTest, ThreePlayersAndExit) {
  AutoSplitWinnerLayer* board = open(3);
  engine::RefPtr<AutoSplitWinnerLayer> hold(board);
  const float c = board->getChildByTag(AutoSplitWinnerLayer::kFirstCardTag)->getContentSize().width;
  const float W = engine::Director::getInstance()->getVisibleSize().width;
  const AutoSplitRow row = autoSplitRow(3, W, c);
  // With three cards the buttons stand midway between neighbouring cards. At width 960 and cards
  // of 200 the centres are 190, 480 and 770, so the buttons fall at 335 and 625.
  EXPECT_FLOAT_EQ(centreX(board, AutoSplitWinnerLayer::kPlayAgainTag), 1.5f * row.gap + c);
  EXPECT_FLOAT_EQ(centreX(board, AutoSplitWinnerLayer::kExitTag), 2.5f * row.gap + 2 * c);
  screenshot("auto_split_three");
  engine::Node* exit = board->getChildByTag(AutoSplitWinnerLayer::kExitTag);
  // The tagged node is a holder; the part to tap is its first child.
  ASSERT_TRUE(driver->tap(exit->getChildren()[0]));
  EXPECT_EQ(board->getParent(), nullptr);
}

}  // namespace
}  // namespace table_screen
