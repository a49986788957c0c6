// The round's end on the table: results clear the table, the countdown line
// counts down once a second on the virtual clock and ends by itself, the
// knock-out rank line, and the replay overlay's buttons.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "tests/Classes/ui/table/TableCardsFixture.h"
#include "xmpp/records/ReplayTableAgainInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"

namespace table_screen {
namespace {

using GamePlayLayerRoundEndTest = TableCardsFixture;

// Gives null when the line is absent or is no label, so tests assert on it before reading the
// text. Looking it up each time avoids holding a pointer across calls that may change the line.
engine::Label* countdown(GamePlayLayer* layer) {
  return dynamic_cast<engine::Label*>(layer->getChildByTag(GamePlayLayer::kTimeDelayLabelTag));
}

// The deadline is a moment on UtcClock, not a duration, so callers add their seconds to
// UtcClock::Now(). All three players get the same loss and rank, which makes "2" the rank to
// expect for my own line.
Zuver_Ediriz::RummyResultStruct result(double deadline, bool fresh = true) {
  Zuver_Ediriz::RummyResultStruct r;
  r.table_jid = table_test::kTable;
  r.result_deadline = deadline;
  r.fresh = fresh;
  for (const char* id : {table_test::kOther, "carol@rummy.test", table_test::kMe}) {
    Zuver_Ediriz::PlayerResultStruct line;
    line.playerid = id;
    line.winloss = "-40";
    line.rank = "2";
    r.players.push_back(line);
  }
  return r;
}

TEST_F(GamePlayLayerRoundEndTest, ResultsClearTheTableAndTheCountdownRunsOut) {
  HandLayer* layer = showWithHand(snapshot());
  layer->deal({1, 2, 3});
  controller()->setDeckCardReceived();
  const Card card(20);
  layer->setDeckCard(&card);
  layer->setFaceupCard(&card);
  layer->setWildCard(&card);
  layer->showDeclareCardDeck();
  layer->showTemporaryCardOnCardDeckToPick();
  // The steps run at whole seconds after the start; the moment lies half-way between two.
  auto round = result(UtcClock::Now() + 5.5);
  layer->handleResultsReceived(&round);
  // Unlike the declaration box, which may just hide pieces, results have to remove these nodes
  // altogether.
  for (int tag : {GamePlayLayer::kDeckCardTag, GamePlayLayer::kFaceupCardTag, GamePlayLayer::kWildCardTag,
                  GamePlayLayer::kDeclareDeckTag, GamePlayLayer::kTemporaryTag}) {
    EXPECT_EQ(layer->getChildByTag(tag), nullptr) << tag;
  }
  EXPECT_EQ(layer->getRummyCardCount(), 0);
  EXPECT_TRUE(controller()->isTableJustCreated());
  // The controller dropped the result but remembers when the next round starts.
  EXPECT_EQ(controller()->getRummyResultStruct(), nullptr);
  EXPECT_DOUBLE_EQ(controller()->getRummyResultTimeoutTime(), round.result_deadline);

  // The result is already dropped at this point, so the line can count only towards the remembered
  // timeout time.
  layer->showTimeDelayLabelAndStartUpdate();
  ASSERT_NE(countdown(layer), nullptr);
  // 5.5 seconds are left, and the line shows the whole seconds, 5. The step at 1 s finds 4.5 left
  // and shows 4; the one at 5 s finds 0.5 and shows 0.
  EXPECT_EQ(countdown(layer)->getString(), "New round will start in 5 seconds.");
  EXPECT_EQ(countdown(layer)->getLocalZOrder(), GamePlayLayer::kTimeDelayLabelTag);
  screenshot("round_end_countdown");
  // The extra 0.05 s puts each check just after a step instead of right on it.
  advance(1.05);
  EXPECT_EQ(countdown(layer)->getString(), "New round will start in 4 seconds.");
  advance(4.0);
  EXPECT_EQ(countdown(layer)->getString(), "New round will start in 0 seconds.");
  // The step at 6 s comes 0.5 s after the deadline and still reads 0. Only the step at 7 s, 1.5 s
  // after it, empties the line and ends the update.
  advance(1.0);
  EXPECT_EQ(countdown(layer)->getString(), "New round will start in 0 seconds.");
  advance(1.0);
  EXPECT_EQ(countdown(layer)->getString(), "");
  // The label outlives the countdown; what has to stop is the repeating action on it.
  EXPECT_EQ(countdown(layer)->getNumberOfRunningActions(), 0);
  screenshot("round_end_after_countdown");
}

TEST_F(GamePlayLayerRoundEndTest, DeclaringCountdownNamesTheDeclarer) {
  HandLayer* layer = showWithHand(snapshot());
  controller()->setDeclaring();
  // The half second again keeps the steps away from whole values: 30.5 shows as 30, and the step
  // at 2 s finds 28.5 left and shows 28.
  controller()->setdeclareTimeoutTime(UtcClock::Now() + 30.5);
  layer->showTimeDelayLabelAndStartUpdate();
  ASSERT_NE(countdown(layer), nullptr);
  // The test sets the declaring state without saying who declares, so the line reads "Someone".
  EXPECT_EQ(countdown(layer)->getString(), "Someone is declaring, time left 30 seconds.");
  advance(2.05);
  EXPECT_EQ(countdown(layer)->getString(), "Someone is declaring, time left 28 seconds.");
  // Each start replaces the running update; hiding empties the line and stops it.
  layer->setDelayInStartingNewRound();
  // A count of 2 would mean that the second start was stacked on the first and the line was
  // updated twice a second.
  EXPECT_EQ(countdown(layer)->getNumberOfRunningActions(), 1);
  layer->hideTimeDelayLabel();
  EXPECT_EQ(countdown(layer)->getString(), "");
  EXPECT_EQ(countdown(layer)->getNumberOfRunningActions(), 0);
}

TEST_F(GamePlayLayerRoundEndTest, PoolTableHandsTheLineToThePoolCountdown) {
  auto info = snapshot();
  // The type has to be set before the snapshot is moved into showWithHand, since the controller's
  // kind of table comes from it.
  info->type = "Pool101";
  HandLayer* layer = showWithHand(std::move(info));
  ASSERT_TRUE(controller()->isPoolTable());
  auto round = result(UtcClock::Now() + 1.0);
  layer->handleResultsReceived(&round);
  layer->showTimeDelayLabelAndStartUpdate();
  // Two seconds past the deadline. In the first test the plain countdown had ended 1.55 s past its
  // own, so an action still running here is not that one.
  advance(3.0);
  // Past the moment the pool's own step keeps running on the label.
  EXPECT_EQ(countdown(layer)->getNumberOfRunningActions(), 1);
  advance(3.0);
  EXPECT_EQ(countdown(layer)->getNumberOfRunningActions(), 1);
}

TEST_F(GamePlayLayerRoundEndTest, KnockoutRankLineShowsMyRankOfAllUsers) {
  HandLayer* layer = showWithHand(snapshot());
  // Builds by hand the box that holds the rank: updateUserRank reaches the label through the
  // panel's tag and the label's tag 10094, so both must match.
  engine::Node* panel = engine::Node::create();
  engine::Label* rank = engine::Label::createWithSystemFont("", "helvetica.ttf", 14);
  panel->addChild(rank, 0, 10094);
  layer->addChild(panel, 0, GamePlayLayer::kChipsPerPointBoxTag);
  controller()->setTotalUsers("40");
  auto round = result(0);
  layer->updateUserRank(&round);
  EXPECT_EQ(controller()->getCurrentUserRank(), "2");
  // My rank from the result, a slash, then the total set on the controller: "2" and "40" give
  // "2/40".
  EXPECT_EQ(rank->getString(), "2/40");
  // A result with no players holds no line for me, and the text already shown must stay as it was.
  Zuver_Ediriz::RummyResultStruct empty;
  layer->updateUserRank(&empty);
  EXPECT_EQ(rank->getString(), "2/40");
}

TEST_F(GamePlayLayerRoundEndTest, ReplayButtonsNeedTheReplayOverlay) {
  HandLayer* layer = showWithHand(snapshot());
  // With no overlay to hold them, both calls must do nothing, and in particular must not create
  // the overlay themselves.
  layer->showReplayBtn();
  layer->showCloseButton();
  EXPECT_EQ(layer->getChildByTag(GamePlayLayer::kVideoOverlayTag), nullptr);
  layer->showTransparentLayerForVideo();
  engine::Node* overlay = layer->getChildByTag(GamePlayLayer::kVideoOverlayTag);
  ASSERT_NE(overlay, nullptr);
  layer->showReplayBtn();
  layer->showCloseButton();
  // The order of the two calls fixes the indexes used below: the replay button is child 0 and the
  // close menu child 1.
  ASSERT_EQ(overlay->getChildrenCount(), 2);
  auto* replay = dynamic_cast<engine::ui::Button*>(overlay->getChildren()[0]);
  ASSERT_NE(replay, nullptr);
  // Without a hand to replay again the button asks for nothing.
  layer->showReplayBtnPressed(replay, static_cast<int>(engine::ui::Widget::TouchEventType::ENDED));
  // Set to true first, so that the false read after closing is the work of closeButtonPressed.
  app->setVariableForShowVideo(true);
  auto* menu = dynamic_cast<engine::Menu*>(overlay->getChildren()[1]);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getLocalZOrder(), 2002);
  layer->closeButtonPressed(menu);
  EXPECT_FALSE(app->isShowingVideo());
  EXPECT_EQ(app->getReplayTableAgainInfoStruct(), nullptr);
}

}  // namespace
}  // namespace table_screen
