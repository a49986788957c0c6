// The money update and an invitation over the real network stack: a Prosody
// set-up of tools/peers over TLS with the scripted game service
// (social.json). The application object logs in with the stored account;
// after the post-login job's invitation list the service pushes the friends
// list, a money update and an invitation from the friend's private table.
// Each reaches the application's state on the main thread and the lobby
// hook it names.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/AppScreens.h"
#include "EngineSandbox.h"
#include "MainThread.h"
#include "OnlineMainApp.h"
#include "ServerEnvironment.h"
#include "ServiceLog.h"
#include "TestTls.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "tests/support/AppUnderTest.h"
#include "xmpp/records/CPPInviteReceived.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CMainApp.h"

namespace {

const char kUser[] = "velmo7";
const char kToken[] = "vtok-social-e2e";

const rummy_test::XmppTestEnv& Env() { return rummy_test::ServerEnv(); }

// The lobby as the application finds it on the running scene, with the
// hooks of the money and invitation areas recorded.
class RecordingLobby : public engine::Layer, public ScreenLayer, public AppSocialScreen {
 public:
  static RecordingLobby* create() {
    auto* lobby = new RecordingLobby();
    lobby->init();
    lobby->autorelease();
    return lobby;
  }
  appcore::SceneLayerKind screenKind() const override { return appcore::SceneLayerKind::kLobby; }
  void updateChips() override { hooks.push_back("updateChips"); }
  void showBonus(bool shown) override { hooks.push_back(std::string("showBonus ") + (shown ? "1" : "0")); }
  void refreshRequestLayer() override { hooks.push_back("refreshRequestLayer"); }
  void refreshPlayerAvatar() override { hooks.push_back("refreshPlayerAvatar"); }
  std::vector<std::string> hooks;

 private:
  RecordingLobby() = default;
};

class SocialE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    RUMMY_E2E_SKIP_WITHOUT_SERVER();
    ASSERT_TRUE(sandbox_.Open("social-e2e"));
    session_ = rummy_test::OnlineSessionFor(Env());
    app_ = rummy_test::AppUnderTest::make();
    app_->registerWithSession(session_.get());
    session_->StartApp();
    engine::Scene* scene = engine::Scene::create();
    lobby_ = RecordingLobby::create();
    scene->addChild(lobby_);
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene()) {
      director->replaceScene(scene);
    } else {
      director->runWithScene(scene);
    }
    director->tick();
  }
  void TearDown() override {
    if (app_) app_->doVelmoLogOut();
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->tick();
    app_.reset();
    session_.reset();
    sandbox_.Close();
  }
  bool hooked(const std::string& hook) const {
    for (const std::string& line : lobby_->hooks) {
      if (line == hook) return true;
    }
    return false;
  }

  rummy_test::EngineSandbox sandbox_;
  std::unique_ptr<rummy_test::OnlineMainApp> session_;
  std::unique_ptr<rummy_test::AppUnderTest> app_;
  RecordingLobby* lobby_ = nullptr;  // held by the running scene
};

TEST_F(SocialE2ETest, AMoneyUpdateAndAFriendsInvitationReachTheApplicationAndTheLobby) {
  rummy_test::StoreAccountLogin(kUser, kToken);
  session_->DoLoginMainApp();

  // The money update: the balances in rupees, the deposit, the level list, the lobby's balance and bonus.
  ASSERT_TRUE(rummy_test::TickUntil([&] { return !app_->getMyTotatlMoney().empty(); }));
  EXPECT_EQ(app_->getMyTotatlMoney(), "250.50");
  EXPECT_EQ(app_->getMyMoney(), "200.25");
  EXPECT_TRUE(app_->getIsMoneyDeposited());
  EXPECT_TRUE(app_->checkCurrntLvlKycStaus13Cards(6));
  EXPECT_TRUE(app_->isShowBonus());
  EXPECT_TRUE(hooked("updateChips"));
  EXPECT_TRUE(hooked("showBonus 1"));

  // The friends list came first, so the invitation is a friend's: listed with
  // the friend's name, the private table as its address, and the lobby redrawn.
  ASSERT_TRUE(rummy_test::TickUntil([&] {
    const rummy_test::AppUnderTest::InvitationList* list = app_->getInvitationList();
    return list && !list->empty();
  }));
  ASSERT_NE(session_->GetFriendStore()->GetFriendByJabberId("asha@rummy.test"), nullptr);
  const CPPInviteReceived& request = *app_->getInvitationList()->front();
  EXPECT_EQ(request.tableid, "pt7@game.rummy.test");
  EXPECT_EQ(request.sender, "asha@rummy.test");
  EXPECT_EQ(request.name, "Asha");
  EXPECT_EQ(request.pointvalue, "5");
  EXPECT_TRUE(hooked("refreshRequestLayer"));
  EXPECT_EQ(app_->getMineInfo()->GetFriendId(), kUser);  // the friend never became the player's own record

  // Every push was answered with a result.
  rummy_test::ServiceLog log(Env().service_log);
  std::vector<std::string> pushIds;
  std::vector<std::string> answered;
  const auto readLog = [&] {
    pushIds.clear();
    answered.clear();
    for (const rummy_test::ServiceLogLine& line : log.Read()) {
      if (line.dir == "out" && line.id.rfind("push", 0) == 0) pushIds.push_back(line.id);
      if (line.dir == "in" && line.type == "result" && line.id.rfind("push", 0) == 0) answered.push_back(line.id);
    }
    return answered.size() >= 3;
  };
  EXPECT_TRUE(rummy_test::TickUntil(readLog));
  EXPECT_EQ(pushIds.size(), 3u);
  EXPECT_EQ(answered, pushIds);
}

}  // namespace

int main(int argc, char** argv) {
  return rummy_test::runTests(
      argc, argv,
      new rummy_test::ServerEnvironment("social-e2e-server", {std::string(kUser) + ":" + kToken},
                                        std::string(RUMMY_SOCIAL_E2E_DIR) + "/social.json"));
}
