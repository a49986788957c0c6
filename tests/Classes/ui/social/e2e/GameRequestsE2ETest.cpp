// Game requests through the lobby over the real network stack: the Prosody
// set-up of tools/peers over TLS with the scripted game service
// (game_requests.json) and Bob, a friend, as a kit-level second client. When
// the test asks for them (a request of Bob's in a namespace of the test's
// own), the service pushes invitations from Bob's private tables; they light
// the lobby's requests button, whose list answers each with Ignore (a refusal
// to that table) or Accept (an acceptance); a withdrawal takes its request out
// of the open list. Bob's requests are pumped on the test's thread.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/app/ChatSqliteHelper.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/social/GameRequestLayer.h"
#include "EngineSandbox.h"
#include "LoginSession.h"
#include "MainThread.h"
#include "OnlineMainApp.h"
#include "ServerSetup.h"
#include "ServiceLog.h"
#include "TestTls.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/MenuItem.h"
#include "jingle/buzz/XmppTask.h"
#include "xmpp/records/CPPInviteReceived.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "tests/Classes/support/RunningSceneShot.h"
#include "tests/support/AppUnderTest.h"

namespace {

const char kUser[] = "appround";
const char kToken[] = "vtok-game-requests-e2e";
const char kBob[] = "bob";
const char kBobPassword[] = "bob-pw";

class ServerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    server.Start("game-requests-e2e-server",
                 {std::string(kUser) + ":" + kToken, std::string(kBob) + ":" + kBobPassword},
                 RUMMY_GAME_REQUESTS_SCENARIO);
  }
  void TearDown() override { server.Stop(); }
  rummy_test::ServerSetup server;
};

ServerEnvironment* g_environment = nullptr;

const rummy_test::XmppTestEnv& Env() { return g_environment->server.env(); }

class GameRequestsE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!g_environment || !g_environment->server.started())
      GTEST_SKIP() << (g_environment ? g_environment->server.why() : "no server");
    ASSERT_TRUE(sandbox_.Open("game-requests-e2e"));
    rummy_test::TrustRoots(Env().ca);
    engine::FileUtils::getInstance()->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art", true);
    for (const char* sheet : {"Plist_Rummy_1.plist", "Plist_Rummy_2.plist", "plist_3_rummy.plist"}) {
      ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
    }
    session_ = std::make_unique<rummy_test::OnlineMainApp>();
    session_->SetConfig(rummy_test::MainAppConfig(Env()));
    app_ = rummy_test::AppUnderTest::make();
    Screens::install(app_->get());
    app_->registerWithSession(session_.get());
    app_->setChatSqliteHelperForTesting(std::make_unique<ChatSqliteHelper>());
    session_->StartApp();
    engine::UserDefault* plain = engine::UserDefault::getInstance();
    plain->setStringForKey("LoginKey", "VelmoLogin");
    plain->setStringForKey("", kUser);
    plain->setStringForKey("0",
                           std::to_string(static_cast<long long>(CMainApp::GetUTCTimeIntervalSince1970()) + 3600));
    engine::SecureStore::getInstance()->setStringForKey("Velmo_access_token_key", kToken);
    session_->DoLoginMainApp();
    ASSERT_TRUE(rummy_test::TickUntil([&] { return session_->GetJabber()->IsLoggedIn() && app_->getMineInfo(); }));
    ASSERT_EQ(bob_.Run(rummy_test::LoginSession::Settings(Env(), kBob, kBobPassword, Env().host)),
              buzz::XmppEngine::STATE_OPEN);
    // Only a friend's invitation is kept (the roster would bring him).
    session_->GetFriendStore()->AddFriend(
        std::make_unique<CFriend>("Bob", kBob, std::string(kBob) + "@" + Env().host, "online"));
    engine::Director::getInstance()->runWithScene(app_->getScreens()->createLobbyScene());
    engine::Director::getInstance()->tick();
  }
  void TearDown() override {
    if (bob_.state() == buzz::XmppEngine::STATE_OPEN) bob_.Disconnect();
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->tick();
    if (app_) Screens::uninstall(app_->get());
    app_.reset();
    session_.reset();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    sandbox_.Close();
  }

  // Ticks the engine and pumps Bob until `done` holds.
  bool until(const std::function<bool()>& done) {
    return rummy_test::TickUntil([&] {
      bob_.Pump(2);
      return done();
    });
  }
  // Bob asks the service for the pushes of the test's namespace `ns`.
  void trigger(const std::string& ns) {
    const std::string iq = "<iq type='set' id='" + ns + std::to_string(++triggers_) + "' to='" + Env().service_domain +
                           "'><query xmlns='" + ns + "'/></iq>";
    ASSERT_EQ(bob_.client()->SendRaw(iq), buzz::XMPP_RETURN_OK);
  }
  std::string table(const char* node) const { return std::string(node) + "@" + Env().service_domain; }
  size_t pending() const { return app_->getInvitationList() ? app_->getInvitationList()->size() : 0; }
  MainScene* lobby() const { return dynamic_cast<MainScene*>(app_->getSceneLayer()); }
  GameRequestLayer* list() const {
    return lobby() ? dynamic_cast<GameRequestLayer*>(lobby()->getChildByTag(MainScene::kRequestListTag)) : nullptr;
  }
  std::string countShown() const {
    engine::Node* button = lobby()->getChildByTag(MainScene::kRequestsButtonTag);
    auto* count = button ? dynamic_cast<engine::Label*>(button->getChildByTag(MainScene::kCountLabelTag)) : nullptr;
    return button && button->isVisible() && count ? count->getString() : "";
  }
  // The Accept (first) or Ignore (second) item of the list's row for `tableAddress`.
  engine::Node* rowButton(const std::string& tableAddress, bool accept) {
    const rummy_test::AppUnderTest::InvitationList* invites = app_->getInvitationList();
    int index = -1;
    for (size_t i = 0; invites && i < invites->size(); ++i) {
      if ((*invites)[i]->tableid == tableAddress) index = static_cast<int>(i);
    }
    std::vector<engine::Node*> stack = {list()};
    while (index >= 0 && !stack.empty() && stack.back()) {
      engine::Node* node = stack.back();
      stack.pop_back();
      if (dynamic_cast<engine::MenuItem*>(node) && node->getTag() == index && node->getParent()) {
        const auto& items = node->getParent()->getChildren();
        if ((accept ? items.front() : items.back()) == node) return node;
      }
      for (engine::Node* child : node->getChildren()) stack.push_back(child);
    }
    return nullptr;
  }
  // The service received an answer to `tableAddress` carrying `element` ("accept" or "deny").
  bool answerSeen(const std::string& tableAddress, const std::string& element) {
    return until([&] {
      for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(Env().service_log).Read()) {
        if (line.dir == "in" && line.ns == "rummy:iq:invitereply" && line.to.rfind(tableAddress, 0) == 0 &&
            line.xml.find("<" + element) != std::string::npos)
          return true;
      }
      return false;
    });
  }
  void screenshot(const std::string& name) {
    rummy_test::saveRunningSceneShot(std::string(RUMMY_BINARY_ROOT) + "/screenshots/social", name);
  }

  rummy_test::EngineSandbox sandbox_;
  std::unique_ptr<rummy_test::OnlineMainApp> session_;
  std::unique_ptr<rummy_test::AppUnderTest> app_;
  rummy_test::LoginSession bob_;
  engine::TestDriver driver_;
  int triggers_ = 0;
};

TEST_F(GameRequestsE2ETest, IgnoredWithdrawnAndAcceptedRequestsLeaveTheLobbysList) {
  // Two requests from Bob's tables light the requests button with their count.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:invite"));
  ASSERT_TRUE(until([&] { return pending() == 2 && countShown() == "2"; })) << pending() << " " << countShown();
  ASSERT_TRUE(driver_.tap(lobby()->getChildByTag(MainScene::kRequestsButtonTag)));
  ASSERT_NE(list(), nullptr);
  driver_.advance(0.5);
  screenshot("game_requests_e2e_two");

  // Ignore refuses one table's request: the service hears the refusal, the list keeps the other.
  engine::Node* ignore = rowButton(table("priva"), false);
  ASSERT_NE(ignore, nullptr);
  ASSERT_TRUE(driver_.tap(ignore));
  ASSERT_TRUE(answerSeen(table("priva"), "deny"));
  EXPECT_EQ(pending(), 1u);
  driver_.tick();
  ASSERT_NE(list(), nullptr);
  EXPECT_EQ(list()->getRequestInfoForIndex(0)->tableid, table("privb"));
  EXPECT_EQ(countShown(), "1");

  // Bob withdraws the other: it leaves the open list, which then closes, and the button goes out.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:withdraw"));
  ASSERT_TRUE(until([&] { return pending() == 0; }));
  driver_.tick();
  EXPECT_EQ(list(), nullptr);
  EXPECT_EQ(countShown(), "");
  screenshot("game_requests_e2e_withdrawn");

  // A new request from a third table.
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:inviteone"));
  ASSERT_TRUE(until([&] { return pending() == 1; }));
  ASSERT_TRUE(driver_.tap(lobby()->getChildByTag(MainScene::kRequestsButtonTag)));
  ASSERT_NE(list(), nullptr);
  driver_.advance(0.5);

  // Ignoring the last request closes the list with it.
  ignore = rowButton(table("privc"), false);
  ASSERT_NE(ignore, nullptr);
  ASSERT_TRUE(driver_.tap(ignore));
  ASSERT_TRUE(answerSeen(table("privc"), "deny"));
  driver_.tick();
  EXPECT_EQ(pending(), 0u);
  EXPECT_EQ(list(), nullptr);
  EXPECT_EQ(countShown(), "");
}

TEST_F(GameRequestsE2ETest, AcceptSendsTheAcceptanceToThatTableAndTakesTheRequestOff) {
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:invite"));
  ASSERT_TRUE(until([&] { return pending() == 2; }));
  ASSERT_TRUE(driver_.tap(lobby()->getChildByTag(MainScene::kRequestsButtonTag)));
  ASSERT_NE(list(), nullptr);
  driver_.advance(0.5);
  engine::Node* accept = rowButton(table("privb"), true);
  ASSERT_NE(accept, nullptr);
  ASSERT_TRUE(driver_.tap(accept));
  ASSERT_TRUE(answerSeen(table("privb"), "accept"));
  driver_.tick();
  ASSERT_EQ(pending(), 1u);
  EXPECT_EQ((*app_->getInvitationList())[0]->tableid, table("priva"));
  screenshot("game_requests_e2e_accepted");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new ServerEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
