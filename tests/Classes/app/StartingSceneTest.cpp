// The first scene after the splash and the application's scene switching, on
// the engine with recording screens and the real session object the launch
// makes (offline, so its login only waits for the network): the lobby for a
// stored user id whose expiry has not passed, with the XMPP login once the
// lobby is entered; the login screen otherwise; "LoginKey" plays no part.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Classes/model/RummyGame.h"
#include "tests/Classes/app/LifeCycleTestSupport.h"
#include "tests/support/TestClocks.h"
#include "xmpp/records/TableInfoStruct.h"
#include "host/HostClasses.h"

namespace lifecycle_test {
namespace {

constexpr double kNow = 1700000000.0;

std::unique_ptr<RummyGame> tableModel(RummyApplication* app) {
  auto info = std::make_unique<Zuver_Ediriz::TableInfoStruct>();
  info->table_jid = "table1@rummy.test";
  info->type = "Public";
  info->maxplayers = "6";
  return RummyGame::initWithTableInfoStruct(info.get(), app->tableServices());
}

class StartingSceneTest : public LifeCycleFixture {
 protected:
  void SetUp() override {
    LifeCycleFixture::SetUp();
    desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(false));
    app->holdStartingScene = true;
    launch();
  }
  static bool has(const std::vector<std::string>& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
  }
  testing_support::TestClocks clocks{kNow};
};

TEST_F(StartingSceneTest, TheStoredLoginAroundItsExpiryChoosesTheFirstScene) {
  struct Row {
    const char* loginKind;
    const char* userId;
    std::string expiry;
    Kind first;
  };
  const std::string ahead = std::to_string(static_cast<long long>(kNow) + 1);
  const std::string behind = std::to_string(static_cast<long long>(kNow) - 1);
  const Row rows[] = {
      {"VelmoLogin", "123", ahead, Kind::kLobby},
      {"VelmoLogin", "123", behind, Kind::kLogin},
      {"VelmoLogin", "", ahead, Kind::kLogin},
      {"", "123", ahead, Kind::kLobby},  // the login kind is not part of the decision
      {"GUEST", "123", ahead, Kind::kLobby},
      {"VelmoLogin", "123", "soon", Kind::kLogin},  // not a number: 0, in the past
      {"VelmoLogin", "123", "", Kind::kLogin},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.loginKind) + " / " + row.userId + " / " + row.expiry);
    store()->setStringForKey("LoginKey", row.loginKind);
    store()->setStringForKey("", row.userId);
    store()->setStringForKey("0", row.expiry);
    screens.counts.clear();
    app->RummyApplication::showStartingScene();
    driver_->tick();
    EXPECT_EQ(running(), row.first);
    EXPECT_EQ(screens.made(row.first), 1);
    EXPECT_EQ(screens.made(row.first == Kind::kLobby ? Kind::kLogin : Kind::kLobby), 0);
  }
}

TEST_F(StartingSceneTest, TheXmppLoginStartsOnceWhenTheLobbyIsEntered) {
  store()->setStringForKey("", "123");
  store()->setStringForKey("0", std::to_string(static_cast<long long>(kNow) + 60));
  engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
  const std::size_t listeners = events->getListenerCount();
  app->RummyApplication::showStartingScene();
  // Not before the lobby is entered.
  EXPECT_FALSE(has(screens.log, "loading Waiting for network..."));
  driver_->tick();
  ASSERT_EQ(running(), Kind::kLobby);
  // Offline, the session's login waits for the network and says so on the lobby.
  EXPECT_TRUE(has(screens.log, "loading Waiting for network..."));
  EXPECT_NE(app->getMessageDialog(), nullptr);
  EXPECT_EQ(events->getListenerCount(), listeners);  // the one-shot listener is gone
  const std::size_t logged = screens.log.size();
  events->dispatchCustomEvent("ShowMainScene");
  EXPECT_EQ(screens.log.size(), logged);
}

TEST_F(StartingSceneTest, TheLobbyDropsTheHeldTableUnlessOneIsBeingBuilt) {
  app->setRummyGame(tableModel(app.get()));
  app->setBuildingTable(true);
  app->StartMainScene();
  EXPECT_NE(app->getRummyGame(), nullptr);
  app->setBuildingTable(false);
  app->StartMainScene();
  EXPECT_EQ(app->getRummyGame(), nullptr);
  driver_->tick();
  EXPECT_EQ(running(), Kind::kLobby);
  EXPECT_EQ(screens.made(Kind::kLobby), 2);
}

TEST_F(StartingSceneTest, TheLoginScreenAlreadyShowingStaysButTheHeldTableGoes) {
  app->showLoginScene();
  driver_->tick();
  engine::Node* first = app->getSceneLayer();
  ASSERT_EQ(running(), Kind::kLogin);
  // The launch's network-down logout may have asked for the login screen too.
  const int madeBefore = screens.made(Kind::kLogin);
  app->setRummyGame(tableModel(app.get()));
  app->showLoginScene();
  driver_->tick();
  EXPECT_EQ(app->getSceneLayer(), first);
  EXPECT_EQ(screens.made(Kind::kLogin), madeBefore + 1);  // made, and not shown

  EXPECT_EQ(app->getRummyGame(), nullptr);
  EXPECT_EQ(app->getTableController(), nullptr);
}

TEST_F(StartingSceneTest, TheLoginScreenRemovesTheLoadingDialogAndAWaitingLoseChipsPopup) {
  runScreen(Kind::kLobby, &screens.log);
  driver_->tick();
  app->showMessageDialog("Connecting...");
  ASSERT_NE(app->getMessageDialog(), nullptr);
  bool shown = false;
  app->scheduleOnceUnderKey("showLoseChipsDialog", 1.0f, [&] { shown = true; });
  app->showLoginScene();
  EXPECT_EQ(app->getMessageDialog(), nullptr);
  driver_->advance(2.0);
  EXPECT_FALSE(shown);
  EXPECT_EQ(running(), Kind::kLogin);
}

}  // namespace
}  // namespace lifecycle_test
