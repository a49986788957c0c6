// The screen of the launched application object on the engine: the
// orientation it answers and hands to the host, the frame's size changes
// with the rebuild of the showing screen, the login screen rebuilt with its
// one-time-password panel, and the recorded secondary screen reopened.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/ShowSplash.h"
#include "Classes/app/TutorialAddresses.h"
#include "Classes/model/RummyGame.h"
#include "xmpp/records/TableInfoStruct.h"
#include "tests/Classes/app/LifeCycleTestSupport.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"

namespace lifecycle_test {
namespace {

// Every test starts from the launched application. The hooks write into `screens.log`, the same
// log the stub screens write to, so one list shows the order of hook calls and screen changes
// together. The reopen hook only records the code it is given and builds no layer.
class ScreenChangeTest : public LifeCycleFixture {
 protected:
  void SetUp() override {
    LifeCycleFixture::SetUp();
    app->holdStartingScene = true;
    launch();
    LifeCycleHooks hooks;
    hooks.reopenSubLayer = [this](SubLayer code, engine::Node*) { reopened.push_back(code); };
    hooks.dropLoginController = [this] { screens.log.push_back("login controller dropped"); };
    // The old panel's name goes into the log, so a test can tell which panel was passed in. The
    // new panel has no parent when it is returned, and the login screen that takes it is made only
    // later; the retain keeps it alive in between.
    hooks.rebuildOtpPanel = [this](engine::Node* old) {
      screens.log.push_back("otp panel rebuilt from " + old->getName());
      engine::Node* panel = engine::Node::create();
      panel->setName("new panel");
      panel->retain();
      return panel;
    };
    hooks.recomputeOtpCountdown = [this](engine::Node* panel) {
      screens.log.push_back("countdown of " + panel->getName());
    };
    hooks.showDisplayNameLayer = [this](engine::Node*) { screens.log.push_back("display name"); };
    app->setLifeCycleHooks(hooks);
  }
  // Gives the values in call order. Nothing is cleared here, so the list can also hold calls made
  // before the step under test; callers compare its size before and after, or read it from the
  // end.
  std::vector<std::string> orientationsHandedToHost() const {
    std::vector<std::string> values;
    for (const host::HostCall& call :
         host::HostBridge::getInstance().callsTo(host::classes::kActivity, "setOrientation")) {
      values.push_back(call.args[0].asString());
    }
    return values;
  }
  // Writes the setting and then has the application read it. Tests go through here so that the
  // next question to the application is answered from the new value.
  void storeOrientation(const std::string& value) {
    store()->setStringForKey("userOrientation", value);
    app->crcCheckForOrientation();
  }
  // Codes in the order the hook received them. It grows through a test, so a test clears it before
  // checking another case.
  std::vector<SubLayer> reopened;
};

// The rules behind the rows: a table screen gives landscape whatever is stored; elsewhere a stored
// "landscape" or "portrait" is answered as it is; only "automode" gives way to an open web page,
// which turns it to portrait. So the login screen with a page open answers "portrait" for
// "automode" but "landscape" for "landscape".
TEST_F(ScreenChangeTest, TheOrientationToApplyNow) {
  struct Row {
    const char* stored;
    Kind screen;
    bool webPageOpen;
    bool webViewOnLobby;
    const char* answer;
  };
  const Row rows[] = {
      {"automode", Kind::kLobby, false, false, "automode"},
      {"automode", Kind::kLobby, true, false, "portrait"},
      {"automode", Kind::kLobby, false, true, "portrait"},
      {"automode", Kind::kLogin, true, false, "portrait"},
      {"automode", Kind::kLogin, false, false, "automode"},
      {"landscape", Kind::kLogin, true, false, "landscape"},
      {"portrait", Kind::kLobby, false, false, "portrait"},
      {"portrait", Kind::kTableScene, false, false, "landscape"},  // a table, whatever is stored
      {"automode", Kind::kTutorialTableScene, false, false, "landscape"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.stored) + " on " + kindName(row.screen));
    storeOrientation(row.stored);
    ScreenStub* layer = runScreen(row.screen, &screens.log);
    // The new screen is running only after a tick, so the question must come after it.
    driver_->tick();
    // This web view is recognised by its tag on the lobby layer alone; the web page flag stays
    // false in that row.
    if (row.webViewOnLobby) layer->addChild(engine::Node::create(), 10, 9999999);
    // Set in every row, false included, so that an open page does not carry over into the next
    // row.
    app->setWebPageOpen(row.webPageOpen);
    EXPECT_EQ(app->androidFocusChnaged(), row.answer);
  }
  app->setWebPageOpen(false);
  storeOrientation("portrait");
  runScreen(Kind::kLobby, &screens.log);
  driver_->tick();
  // The lobby with "portrait" stored answered "portrait" in the rows above; this flag alone turns
  // the answer round.
  app->setTutorialForcesLandscape(true);
  EXPECT_EQ(app->androidFocusChnaged(), "landscape");
}

TEST_F(ScreenChangeTest, OnlyTheAutomaticModeHandsAnOrientationToTheHost) {
  storeOrientation("landscape");
  const std::size_t before = orientationsHandedToHost().size();
  app->toOrientation(true, true, "portrait");
  EXPECT_EQ(orientationsHandedToHost().size(), before);
  storeOrientation("automode");
  ASSERT_TRUE(app->isAutomaticOrientation());
  app->toOrientation(true, true, "portrait");
  app->toOrientation(false, false, "");  // the current one: the 16:9 window is landscape
  const std::vector<std::string> handed = orientationsHandedToHost();
  ASSERT_GE(handed.size(), 2u);
  EXPECT_EQ(handed[handed.size() - 2], "portrait");
  EXPECT_EQ(handed.back(), "landscape");
}

TEST_F(ScreenChangeTest, TheSameWidthOnTheLobbyRebuildsNothingAnotherRebuildsIt) {
  app->StartMainScene();
  driver_->tick();
  ASSERT_EQ(screens.made(Kind::kLobby), 1);
  // The report is dropped whole: the frame keeps its height of 720 and does not take the 800.
  app->applicationScreenSizeChanged(1280, 800);  // the width of the frame
  driver_->tick();
  EXPECT_EQ(screens.made(Kind::kLobby), 1);
  EXPECT_EQ(engine::Director::getInstance()->getFrameSize().height, 720);

  // The width goes from 1280 to 720, so the lobby is made a second time. As 720 is less than 1280
  // the screen counts as portrait, with a design width of 960.
  app->applicationScreenSizeChanged(720, 1280);
  driver_->tick();
  EXPECT_EQ(screens.made(Kind::kLobby), 2);
  EXPECT_TRUE(app->isScreenPortrait());
  EXPECT_TRUE(app->isPortraitMode());
  engine::Director* director = engine::Director::getInstance();
  EXPECT_EQ(director->getFrameSize().width, 720);
  EXPECT_EQ(director->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_WIDTH);
  EXPECT_EQ(director->getRequestedDesignResolutionSize().width, 960);
}

TEST_F(ScreenChangeTest, ASizeReportRestartsTheSplashWithOnlyTheNewOneHandingOver) {
  ASSERT_EQ(running(), Kind::kSplash);
  engine::RefPtr<engine::Node> first = app->getSceneLayer();  // held, so its address stays its own
  driver_->advance(1.0);
  app->applicationScreenSizeChanged(1280, 720);  // same width: the splash restarts all the same
  // The old splash leaves its parent inside the call; the new one runs from the next tick.
  EXPECT_EQ(first->getParent(), nullptr);
  driver_->tick();
  ASSERT_EQ(running(), Kind::kSplash);
  EXPECT_NE(app->getSceneLayer(), first.get());
  driver_->advance(1.8);  // the first splash would have ended by now
  EXPECT_EQ(app->startingScenes, 0);
  // The second splash is now about 3.3 s old. Had the first one's hand-over survived the restart,
  // the count would have been 1 already at the check before, and not 0.
  driver_->advance(1.5);
  EXPECT_EQ(app->startingScenes, 1);
}

TEST_F(ScreenChangeTest, InTheBackgroundOnlyTheViewFollows) {
  app->StartMainScene();
  driver_->tick();
  app->applicationDidEnterBackground();
  // The width differs from 1280, which in the foreground would rebuild the lobby. Here the frame
  // size and policy change at once and the count of lobbies stays at 1.
  app->applicationScreenSizeChanged(1024, 768);
  engine::Director* director = engine::Director::getInstance();
  EXPECT_EQ(director->getFrameSize().width, 1024);
  EXPECT_EQ(director->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_WIDTH);
  EXPECT_EQ(screens.made(Kind::kLobby), 1);
  EXPECT_FALSE(app->isScreenPortrait());
}

TEST_F(ScreenChangeTest, ATableIsResynchronisedAfterASizeChange) {
  runScreen(Kind::kTableScene, &screens.log);
  driver_->tick();
  app->applicationScreenSizeChanged(1920, 1080);
  // Checked without a tick: the flag is set and the table asked for within the call itself.
  EXPECT_TRUE(app->isApplicationScreenSizeChanged());
  EXPECT_EQ(app->eventsOf("sync table"), std::vector<std::string>{"sync table ''"});
}

// The offline tutorial table has no server to re-synchronise from: it stays as it is.
TEST_F(ScreenChangeTest, TheTutorialTableIsNotResynchronisedAfterASizeChange) {
  Zuver_Ediriz::TableInfoStruct snapshot;
  // The address in the model is what marks the tutorial. The running screen is of the same kind as
  // in the test before, so the screen kind cannot make the difference.
  snapshot.table_jid = appcore::kTutorialTableAddress;
  app->setRummyGame(std::make_unique<RummyGame>(&snapshot, TableServices{}));
  ASSERT_TRUE(app->isTutorialTable());
  runScreen(Kind::kTableScene, &screens.log);
  driver_->tick();
  app->applicationScreenSizeChanged(1920, 1080);
  EXPECT_EQ(engine::Director::getInstance()->getFrameSize().width, 1920);
  EXPECT_FALSE(app->isApplicationScreenSizeChanged());
  EXPECT_TRUE(app->eventsOf("sync table").empty());
}

TEST_F(ScreenChangeTest, TheLoginScreenIsRebuiltWithItsPanelAndTheDisplayNameStep) {
  ScreenStub* login = runScreen(Kind::kLogin, &screens.log);
  const engine::RefPtr<engine::Node> heldLogin(login);  // its address stays its own
  driver_->tick();
  engine::Node* oldPanel = engine::Node::create();
  oldPanel->setName("old panel");
  // The state the rebuild has to carry over: a panel under tag 5000, a child under tag 62, the
  // login section and a pending countdown.
  login->addChild(oldPanel, 3, 5000);
  login->addChild(engine::Node::create(), 7, 62);
  app->setLoginSceneSection(7);
  app->setOtpTimerResyncPending(true);
  app->applicationScreenSizeChanged(720, 1280);
  EXPECT_EQ(login->getChildByTag(5000), nullptr);  // the old panel went
  driver_->tick();
  ASSERT_EQ(running(), Kind::kLogin);
  engine::Node* rebuilt = app->getSceneLayer();
  EXPECT_NE(rebuilt, login);
  engine::Node* panel = rebuilt->getChildByTag(5000);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getName(), "new panel");
  EXPECT_EQ(panel->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
  // The order matters: the controller is dropped and the new panel built before the new login
  // screen is made, while the countdown and the display name step wait until that screen has been
  // entered.
  const std::vector<std::string> expected = {"login controller dropped", "otp panel rebuilt from old panel",
                                             "login made", "login entered", "countdown of new panel",
                                             "display name"};
  // Only the end of the log is compared, since it also holds the lines of the first login screen.
  const std::vector<std::string> tail(screens.log.end() - static_cast<long>(expected.size()), screens.log.end());
  EXPECT_EQ(tail, expected);
  // A login in progress keeps the screen.
  app->setLoginInProgress(true);
  // Going from 720 back to 1280 is a change of width that would otherwise rebuild the screen.
  app->applicationScreenSizeChanged(1280, 720);
  driver_->tick();
  EXPECT_EQ(app->getSceneLayer(), rebuilt);
}

TEST_F(ScreenChangeTest, TheRecordedSecondaryScreenIsReopenedOnTheRebuiltScreen) {
  app->setLayerState(9);  // the settings menu on "About"
  app->StartMainScene();
  driver_->tick();
  app->OnLayerStateChange();  // the lobby asks when its entry has finished
  EXPECT_EQ(reopened, std::vector<SubLayer>{9});
  EXPECT_FALSE(app->getPlaySettingsOpenSound());
  // Reopening does not use up the record, so a further rebuild can find it again.
  EXPECT_EQ(app->getLayerState(), 9);

  reopened.clear();
  app->setLayerState(18);  // the tutorial offer, half a second later
  app->OnLayerStateChange();
  EXPECT_TRUE(reopened.empty());
  // Code 18 goes through the scheduler, so the hook hears of it only once the clock has moved on
  // by 0.5 s.
  driver_->advance(0.5);
  EXPECT_EQ(reopened, std::vector<SubLayer>{18});

  // This code brings up a loading dialog with its own text in place of a secondary screen.
  app->setLayerState(11);  // a points-table join under way
  app->OnLayerStateChange();
  ASSERT_NE(app->getMessageDialog(), nullptr);
  EXPECT_EQ(dynamic_cast<LoadingDialogStub*>(app->getMessageDialog())->text, "Connecting to rummy tables...");

  app->setLayerState(15);  // the number login belongs to the login screen
  app->OnLayerStateChange();
  // Asked for on the lobby, this record is cleared to 0, unlike code 9 above, which stayed.
  EXPECT_EQ(app->getLayerState(), 0);

  // The login screen asks on its entry.
  reopened.clear();
  app->setLayerState(29);
  // No call to `OnLayerStateChange()` here: showing the login screen and one tick are enough for
  // the reopening.
  app->showLoginScene();
  driver_->tick();
  EXPECT_EQ(reopened, std::vector<SubLayer>{29});
}

}  // namespace
}  // namespace lifecycle_test
