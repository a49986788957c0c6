// The table's later moments and the points-table chooser: the tournament
// announcement and auto split one second after the money update, the stored
// invalid declaration shown again on entering the table scene.

#include "xmpp/records/AutoSplitPlayerResultStruct.h"
#include "xmpp/records/InvalidDeclareResult.h"
#include "tests/Classes/support/TableScreenRecorder.h"
#include "engine/core/Scheduler.h"

namespace table_screen_test {
namespace {

class TablePopupsTest : public TableScreenFixture {
 protected:
  // What the money update does: keep the texts, then the announcement 1 s later.
  void scheduleAnnouncement(const std::string& text, const std::string& chips) {
    app->setTournamentWinTexts(text, chips);
    // The callback is registered with the application as target and under a fixed key, and the
    // test later uses that key to see that the entry is gone.
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float t) { app->showTournamentWinView(t); }, app.get(), 1.0f, false, "showTournamentWinView");
  }
  void runLobby() {
    engine::Director::getInstance()->replaceScene(sceneWith(new RecordingLobby(&log)));
    // The scene change takes effect on the next frame, so one tick is needed before the lobby is
    // the running scene.
    driver->tick();
  }
};

TEST_F(TablePopupsTest, TheTournamentAnnouncementShowsOnceASecondLater) {
  struct Row {
    const char* chips;
    bool background;
    std::vector<std::string> shown;
  };
  // Without chips the plain announcement is made, and with chips the text goes to the win dialog
  // instead. In the background neither is shown.
  for (const Row& row : {Row{"", false, {"make tournament You won"}}, Row{"500", false, {"chips You won 500"}},
                         Row{"", true, {}}}) {
    runLobby();
    RummyApplication::TableSeams seams;
    seams.showWinLoseChipsPopupDialog = [this](const std::string& text, const std::string& chips, int) {
      log.push_back("chips " + text + " " + chips);
    };
    app->setTableSeams(std::move(seams));
    log.clear();
    app->setApplicationRunningInBackground(row.background);
    scheduleAnnouncement("You won", row.chips);
    driver->advance(0.5);
    EXPECT_TRUE(log.empty());
    // This runs well past the due time, enough for further one-second intervals. A single log line
    // therefore shows that the callback does not repeat.
    driver->advance(3.0);
    // The application returns to the foreground before the log is checked, and the key must be
    // gone as well, so an announcement that fell due in the background is lost and not postponed.
    app->setApplicationRunningInBackground(false);
    EXPECT_EQ(log, row.shown) << row.chips;
    EXPECT_FALSE(app->isKeyScheduled("showTournamentWinView"));
  }
}

TEST_F(TablePopupsTest, TheAutoSplitScorecardTakesTheStoredResult) {
  runLobby();
  auto* result = new Zuver_Ediriz::AutoSplitPlayerResultStruct();
  result->poolsplitmsg = "split";
  app->onAutoSplitResultReceived(result);
  app->onAutoSplitResultReceived(nullptr);  // none changes nothing
  ASSERT_NE(app->getAutoSplitResult(), nullptr);
  log.clear();
  app->showAutoSplit(0);
  EXPECT_EQ(log, std::vector<std::string>{"make auto split split"});
  // Showing the scorecard uses up the stored result, so it cannot be shown a second time.
  EXPECT_EQ(app->getAutoSplitResult(), nullptr);
}

TEST_F(TablePopupsTest, ThePointsTableChooserKeepsItsSubLayerState) {
  struct Row {
    const char* type;
    bool tutorial;
    bool flag;
    int state;
  };
  // The tutorial wins over the flag: Public with both set gives 26, not 30. The type is compared
  // with its exact case, so twentyonecards falls through to the same state 2 as Public.
  for (const Row& row : {Row{"TwentyOneCards", true, false, 25}, Row{"TwentyOneCards", false, true, 31},
                         Row{"TwentyOneCards", false, false, 20}, Row{"Public", true, true, 26},
                         Row{"Public", false, true, 30}, Row{"Public", false, false, 2},
                         Row{"twentyonecards", false, false, 2}}) {
    runLobby();
    app->setInteractiveTutorialStarted(row.tutorial);
    app->showPointsTable(row.type, row.flag);
    EXPECT_EQ(app->getLayerState(), row.state) << row.type;
    ASSERT_NE(app->getMoneyRummyPointsTableInfoLayer(), nullptr);
    // Zero is not among the expected states, so if the second call set the state again, it would
    // show.
    app->setLayerState(0);
    app->showPointsTable(row.type, row.flag);  // already shown: nothing changes
    EXPECT_EQ(app->getLayerState(), 0);
    app->removePointsTable();
    EXPECT_EQ(app->getMoneyRummyPointsTableInfoLayer(), nullptr);
  }
}

TEST_F(TablePopupsTest, TheInvalidDeclarationIsShownAgainOnEachEntry) {
  RecordingTableScene* scene = runTableScene();
  Zuver_Ediriz::InvalidDeclareResult result;
  result.players.emplace_back();
  Card wild(27);
  app->storeInvalidDeclareData(&result, &wild);
  log.clear();
  app->showInvalidDeclareLayer(scene);
  app->showInvalidDeclareLayer(scene);
  EXPECT_EQ(log, (std::vector<std::string>{"make invalid declaration 1 wild 27", "make invalid declaration 1 wild 27"}));
  EXPECT_TRUE(app->hasInvalidDeclareData());
  // The wild card passed here is valid, yet the missing result alone clears both, so a card is
  // never kept without its result.
  app->storeInvalidDeclareData(nullptr, &wild);  // no result: the pair is cleared
  EXPECT_FALSE(app->hasInvalidDeclareData());
  log.clear();
  app->showInvalidDeclareLayer(scene);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace table_screen_test
