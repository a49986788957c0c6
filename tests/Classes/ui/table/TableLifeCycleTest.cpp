// The table scene when the application goes to the background and when the
// connection is lost, on the virtual clock through the application's own
// roads: the table's dialogs, overlays and pop-ups go, the game layer and the
// scene stop (a timer on the layer no longer fires), the declaration box no
// longer waits for its confirmation, and after a lost connection the rejoin
// road makes the table run again. Screenshots go to screenshots/table/.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/DeclarationDialogBox.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/LayerColor.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/UtcClock.h"

namespace table_screen {
namespace {

constexpr int kPopupTag = 4711;
constexpr const char* kTimerKey = "lifeCycleProbe";

class TableLifeCycleTest : public LostConnectionFixture {
 protected:
  void TearDown() override {
    // A test that ends in the background leaves the loop running again.
    engine::Director* director = engine::Director::getInstance();
    director->startAnimation();
    director->resume();
    LostConnectionFixture::TearDown();
  }

  std::unique_ptr<Zuver_Ediriz::TableInfoStruct> midRound() {
    auto info = snapshot("waiting_player_to_throwcard", "2");
    info->turn_deadline = std::floor(UtcClock::Now()) + 25;
    info->turn_start_time = info->turn_deadline - 30;
    info->extra_time_deadline = info->turn_deadline;
    return info;
  }
  // A finished round of two players, for a real result board.
  static Zuver_Ediriz::RummyResultStruct roundResult(double now) {
    Zuver_Ediriz::RummyResultStruct r;
    r.table_jid = table_test::kTable;
    r.result_deadline = now + 10;
    r.reset_deadline = now + 12;
    for (const std::string id : {table_test::kMe, table_test::kOther}) {
      const bool mine = id == table_test::kMe;
      Zuver_Ediriz::PlayerResultStruct p;
      p.playerid = id;
      p.playername = mine ? "me" : "bob_42";
      p.points = mine ? "0" : "40";
      p.winloss = mine ? "400" : "-400";
      p.money = "1000";
      r.players.push_back(p);
    }
    return r;
  }
  static engine::Node* panel(int tag, const engine::Color4B& colour) {
    engine::Node* node = engine::LayerColor::create(colour, 300, 200);
    node->setTag(tag);
    return node;
  }

  // The table with everything the clean-up must take away: the result board,
  // the declare and status screens, the sliding leaderboard, the gift
  // overlay and, when asked, a pop-up; a timer on the game layer counts its ticks.
  void coverTable(bool withPopup) {
    scene()->createAndShowResult(roundResult(now()));
    scene()->addChild(panel(RummyGameScene::kDeclareScreenTag, {40, 40, 160, 200}), RummyGameScene::kDeclareScreenTag);
    scene()->addChild(panel(RummyGameScene::kDeclarationStatusTag, {160, 40, 40, 200}));
    if (!layer()->getChildByTag(GamePlayLayer::kSlidingLeaderBoardTag)) {
      layer()->addChild(panel(GamePlayLayer::kSlidingLeaderBoardTag, {40, 160, 40, 200}), 1392);
    }
    layer()->addChild(panel(GamePlayLayer::kGiftLayerTag, {160, 160, 40, 200}), 1417);
    if (withPopup) PopUpDialog::createAndShowPopUpDialog("Table", "Your seat is kept", kPopupTag);
    ticks = 0;
    layer()->schedule([this](float) { ++ticks; }, 0.5f, kTimerKey);
    advance(0.1);
  }
  // What of the covering is still there, by name.
  std::vector<std::string> leftOver() const {
    std::vector<std::string> left;
    const struct {
      const char* name;
      engine::Node* parent;
      int tag;
    } rows[] = {
        {"declare screen", scene(), RummyGameScene::kDeclareScreenTag},
        {"status screen", scene(), RummyGameScene::kDeclarationStatusTag},
        {"result board", scene(), RummyGameScene::kResultBoardTag},
        {"pop-up", scene(), kPopupTag},
        {"sliding leaderboard", layer(), GamePlayLayer::kSlidingLeaderBoardTag},
        {"gift overlay", layer(), GamePlayLayer::kGiftLayerTag},
    };
    for (const auto& row : rows) {
      if (row.parent && row.parent->getChildByTag(row.tag)) left.push_back(row.name);
    }
    return left;
  }
  static bool paused(engine::Node* node) {
    engine::Director* director = engine::Director::getInstance();
    return director->getScheduler()->isTargetPaused(node) && director->getActionManager()->isTargetPaused(node);
  }

  int ticks = 0;
};

TEST_F(TableLifeCycleTest, GoingToTheBackgroundClearsThePlayingTableAndStopsIt) {
  show(midRound());
  coverTable(true);
  ASSERT_EQ(leftOver().size(), 6u) << "the covering is in place";
  advance(1.0);
  ASSERT_GE(ticks, 2);
  screenshot("lifecycle_covered");

  app->applicationDidEnterBackground();
  EXPECT_EQ(leftOver(), std::vector<std::string>{});
  EXPECT_TRUE(paused(layer()));
  EXPECT_TRUE(paused(scene()));
  // What the stopped table draws (the loop draws a frame; the director stays paused).
  engine::Director::getInstance()->startAnimation();
  screenshot("lifecycle_background");
  engine::Director::getInstance()->stopAnimation();

  // Coming back, the table scene does not start by itself: the application
  // re-synchronises the table, which shows it again from the model on the
  // next frame, running.
  GamePlayLayer* stopped = layer();
  app->applicationWillEnterForeground();
  EXPECT_TRUE(app->isTableReshowPending());
  EXPECT_TRUE(paused(stopped));
  advance(0.1);
  ASSERT_NE(layer(), nullptr);
  EXPECT_FALSE(paused(layer()));
  EXPECT_FALSE(paused(scene()));
  screenshot("lifecycle_foreground");
}

// With the declare-your-cards box open, its confirmation question and the
// wild card go too, and the box no longer waits for the answer.
TEST_F(TableLifeCycleTest, TheDeclarationBoxNoLongerWaitsForItsConfirmationInTheBackground) {
  show(midRound());
  const Card wild(7);
  layer()->setWildCard(&wild);
  layer()->showDeclareYourCardsDialogBox();
  auto* box = dynamic_cast<DeclarationDialogBox*>(layer()->getDeclarationDialogBox());
  ASSERT_NE(box, nullptr);
  PopUpDialog::createAndShowPopUpDialog("Declare", "Are you sure?", DeclarationDialogBox::kConfirmationTag);
  box->setShowingDeclarationConfirmationPopup(true);
  advance(0.1);
  ASSERT_NE(layer()->getChildByTag(GamePlayLayer::kWildCardTag), nullptr);

  app->applicationDidEnterBackground();
  EXPECT_EQ(layer()->getDeclarationDialogBox(), box) << "the box itself stays";
  EXPECT_FALSE(box->isShowingDeclarationConfirmationPopup());
  EXPECT_EQ(scene()->getChildByTag(DeclarationDialogBox::kConfirmationTag), nullptr);
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kWildCardTag), nullptr);
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kWildCardStripTag), nullptr);
  EXPECT_EQ(layer()->getWildCard(), nullptr);
  EXPECT_TRUE(paused(layer()));
}

TEST_F(TableLifeCycleTest, ALostConnectionClearsTheTableUntilTheRejoinRunsItAgain) {
  show(midRound());
  coverTable(false);
  app->OnLoggedOut(0, 0, false, false);
  EXPECT_EQ(leftOver(), std::vector<std::string>{});
  EXPECT_TRUE(paused(layer()));
  EXPECT_TRUE(app->isTablePausedByLostConnection());
  const int before = ticks;
  advance(2.0);
  EXPECT_EQ(ticks, before) << "the paused layer's timer";
  screenshot("lifecycle_connection_lost");

  // The new session rejoins and the table's record arrives.
  app->OnTableInformationReceived(midRound().release());
  advance(1.0 / 60);
  ASSERT_NE(layer(), nullptr);
  EXPECT_FALSE(paused(layer()));
  EXPECT_FALSE(app->isTablePausedByLostConnection());
  screenshot("lifecycle_rejoined");
}

}  // namespace
}  // namespace table_screen
