// The application object's session events over the real network stack: a
// Prosody set-up of tools/peers over TLS with the scripted game service
// (app.json). The stored account login, then CMainApp::DoLoginMainApp,
// reaches OnLoggedIn; the post-login job's four requests reach the server in
// their order (the gift store hash to the XMPP domain, which the set-up's
// server passes on to the game service, then the predefined messages, the
// leaderboard and the invitations to the game service) and their replies
// reach the application on the main thread; the logout that follows ends in
// exactly one "DOLOGOUTNOTIFICATION".

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "E2eApp.h"
#include "EngineSandbox.h"
#include "MainThread.h"
#include "OnlineMainApp.h"
#include "ServerEnvironment.h"
#include "ServiceLog.h"
#include "TestTls.h"
#include "xmpp/records/CPPInviteReceived.h"
#include "xmpp/records/GamePdmsStruct.h"
#include "xmpp/records/LeaderInfoStructList.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"

namespace {

const char kUser[] = "velmo7";
const char kToken[] = "vtok-app-e2e";

const rummy_test::XmppTestEnv& Env() { return rummy_test::ServerEnv(); }

// The application object with its post-login handlers recorded, in arrival order.
class RecordingApp : public rummy_test::E2eApp {
 public:
  RecordingApp() {
    hooks.onLoggedIn = [this] { ++loggedIn; };
    hooks.insteadOfGetGiftStoreHashSuccess = [this](const std::string& hash) {
      replies.push_back("gift store hash " + hash);
    };
    hooks.onGetPdmsSuccess = [this](const Zuver_Ediriz::GamePdmsStruct* list) {
      replies.push_back("pdms " + std::to_string(list ? list->pdm.size() : 0));
    };
    hooks.insteadOfGetLeaderBoardSuccess = [this](const Zuver_Ediriz::LeaderInfoStructList* list) {
      replies.push_back("leaderboard " + std::to_string(list->leaders.size()));
    };
    hooks.insteadOfGetInvitationListSuccess = [this](std::vector<std::unique_ptr<CPPInviteReceived>> invitations) {
      std::string line = "invitations";
      for (const auto& invite : invitations) line += " " + invite->tableid + "/" + invite->sender;
      replies.push_back(line);
    };
  }
  int loggedIn = 0;
  std::vector<std::string> replies;
};

class AppSessionE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    RUMMY_E2E_SKIP_WITHOUT_SERVER();
    ASSERT_TRUE(sandbox_.Open("app-e2e"));
    session_ = rummy_test::OnlineSessionFor(Env());
    app_ = std::make_unique<RecordingApp>();
    app_->registerWithSession(session_.get());
    LoginHooks hooks;
    hooks.showLoginScene = [this] { ++loginScreens_; };
    app_->setLoginHooks(hooks);
    session_->StartApp();
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "DOLOGOUTNOTIFICATION", [this](engine::EventCustom*) { ++notifications_; });
  }
  void TearDown() override {
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->tick();
    app_.reset();
    session_.reset();
    sandbox_.Close();
  }

  // The service's log lines of our requests ("in"), in the order they arrived.
  std::vector<rummy_test::ServiceLogLine> ourRequests() const {
    std::vector<rummy_test::ServiceLogLine> mine;
    const std::string me = std::string(kUser) + "@" + Env().host;
    for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(Env().service_log).Read()) {
      if (line.dir == "in" && line.kind == "iq" && line.from.rfind(me, 0) == 0) mine.push_back(line);
    }
    return mine;
  }

  rummy_test::EngineSandbox sandbox_;
  std::unique_ptr<rummy_test::OnlineMainApp> session_;
  std::unique_ptr<RecordingApp> app_;
  int notifications_ = 0;
  int loginScreens_ = 0;
};

TEST_F(AppSessionE2ETest, AStoredLoginReachesOnLoggedInSendsThePostLoginRequestsInOrderAndLogsOutOnce) {
  // The stored account login, as the login screens leave it.
  rummy_test::StoreAccountLogin(kUser, kToken);
  session_->DoLoginMainApp();
  ASSERT_TRUE(rummy_test::TickUntil([&] { return app_->loggedIn > 0 || notifications_ > 0; }));
  ASSERT_EQ(app_->loggedIn, 1);
  ASSERT_NE(app_->getMineInfo(), nullptr);
  EXPECT_EQ(app_->getMineInfo()->GetFriendId(), kUser);
  EXPECT_EQ(app_->getMineInfo()->GetJid().BareJid().Str(), std::string(kUser) + "@" + Env().host);

  // The four replies arrive on the main thread, in the order asked.
  ASSERT_TRUE(rummy_test::TickUntil([&] { return app_->replies.size() >= 4; }));
  EXPECT_EQ(app_->replies, (std::vector<std::string>{"gift store hash store-v9", "pdms 2", "leaderboard 2",
                                                     "invitations table3@game.rummy.test/asha"}));
  EXPECT_EQ(app_->getPdmsArray(), (std::vector<std::string>{"Well played", "Good luck"}));

  // At the server: the gift store hash came through the XMPP domain (passed on
  // by the server with an id of its own), the other three straight to the service.
  std::vector<std::string> order;
  std::string hashId;
  for (const rummy_test::ServiceLogLine& line : ourRequests()) {
    if (line.ns == "game:iq:giftshash" || line.ns == "game:iq:pdm" || line.ns == "rummy:iq:leaderboard" ||
        line.ns == "rummy:iq:invitations") {
      order.push_back(line.ns);
      if (line.ns == "game:iq:giftshash") {
        hashId = line.id;
      } else {
        EXPECT_EQ(line.to, Env().service_domain) << line.ns;
      }
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"game:iq:giftshash", "game:iq:pdm", "rummy:iq:leaderboard",
                                             "rummy:iq:invitations"}));
  EXPECT_EQ(hashId.rfind("fwd-", 0), 0u) << hashId;

  // The logout: one notification, the login screen, nothing more later.
  EXPECT_EQ(notifications_, 0);
  app_->doVelmoLogOut();
  ASSERT_TRUE(rummy_test::TickUntil([&] { return notifications_ > 0; }));
  const auto settleUntil = CMainApp::GetUTCTimeIntervalSince1970() + 1.0;
  rummy_test::TickUntil([&] { return CMainApp::GetUTCTimeIntervalSince1970() > settleUntil; });
  EXPECT_EQ(notifications_, 1);
  EXPECT_EQ(loginScreens_, 1);
  EXPECT_TRUE(session_->GetJabber()->IsLoggedOut());
  EXPECT_FALSE(session_->GetJabber()->isMainThreadActive());
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("LoginKey"), "");
}

}  // namespace

int main(int argc, char** argv) {
  return rummy_test::runTests(argc, argv,
                              new rummy_test::ServerEnvironment("app-e2e-server", {std::string(kUser) + ":" + kToken},
                                                                std::string(RUMMY_APP_E2E_DIR) + "/app.json"));
}
