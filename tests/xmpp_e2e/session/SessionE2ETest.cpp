// The session object and the XMPP client against a real Prosody set-up of
// tools/peers (started once for this program, with an account for each login
// kind): every login kind the server serves, presence, pings, a job on the
// XMPP thread with its result on the main thread, the server closing the
// stream (a lost connection) and a reconnect.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/session/CMainAppListener.h"
#include "EngineSandbox.h"
#include "MainThread.h"
#include "OnlineMainApp.h"
#include "RecordingSocket.h"
#include "ServerEnvironment.h"
#include "TestTls.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "jingle/buzz/XmppClient.h"

namespace {

using rummy_test::RecordingSocket;

std::string Digest(const std::string& text) {
  buzz::XmppClientSettings s;
  s.set_user_MD5(text);
  return s.user;
}

// The accounts of this program's set-up: one per login kind.
const char kGuestDevice[] = "guest_e2e-device_android";
const char kGoogleId[] = "g-e2e-77";
const char kOwnUser[] = "velmo5";
const char kFacebookId[] = "1001";

// The program's one set-up of tools/peers (main starts it: an account per login kind).
const rummy_test::XmppTestEnv& Env() { return rummy_test::ServerEnv(); }

// The plain bytes both ways (the XMPP thread writes, the test reads: guarded).
struct StreamRecord {
  std::mutex lock;
  std::string written, read;
};

struct EventListener : CMainAppListener {
  void OnLoggedIn() override { ++loggedIn; }
  void OnLoggedOut(int e, int, bool actual, bool) override {
    ++loggedOut;
    error = e;
    actualLogout = actual;
  }
  int loggedIn = 0;
  int loggedOut = 0;
  int error = -1;
  bool actualLogout = false;
};

class SessionE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    RUMMY_E2E_SKIP_WITHOUT_SERVER();
    events_ = EventListener();
    record_ = std::make_shared<StreamRecord>();
    ASSERT_TRUE(sandbox_.Open("session-e2e"));
    rummy_test::TrustRoots(Env().ca);
    app_ = std::make_unique<rummy_test::OnlineMainApp>();
    app_->SetConfig(rummy_test::MainAppConfig(Env()));
    app_->SetListener(&events_);
    app_->StartApp();
    auto record = record_;
    app_->GetJabber()->SetConnectionFactoryForTesting(
        [record](const buzz::XmppClientSettings& s) -> buzz::AsyncSocket* {
          RecordingSocket::Taps taps;
          taps.onWrite = [record](const char* data, size_t len) {
            std::lock_guard<std::mutex> lock(record->lock);
            record->written.append(data, len);
            return true;
          };
          taps.onRead = [record](const char* data, size_t len) {
            std::lock_guard<std::mutex> lock(record->lock);
            record->read.append(data, len);
          };
          return new RecordingSocket(s, std::move(taps));
        },
        nullptr);
  }
  void TearDown() override {
    app_.reset();
    sandbox_.Close();
  }

  // Ticks the engine (where the client's signals arrive) until `done` or 20 s.
  static bool TickUntil(const std::function<bool()>& done) { return rummy_test::TickUntil(done); }
  bool ReadContains(const std::string& text) {
    return TickUntil([&] {
      std::lock_guard<std::mutex> lock(record_->lock);
      return record_->read.find(text) != std::string::npos;
    });
  }
  std::string Written() {
    std::lock_guard<std::mutex> lock(record_->lock);
    return record_->written;
  }
  // What a failed login leaves to look at.
  std::string Trace() {
    std::lock_guard<std::mutex> lock(record_->lock);
    return "state " + std::to_string(jabber()->GetJabberState()) + " error " + std::to_string(events_.error) +
           "\nwritten: " + record_->written + "\nread: " + record_->read;
  }
  void StoreFacebookLogin() {
    engine::UserDefault::getInstance()->setStringForKey("FB_AccountIdKey", kFacebookId);
    engine::SecureStore::getInstance()->setStringForKey("FB_AccessTokenKey", "fbtok-secret");
  }
  void LogInWithFacebook() {
    StoreFacebookLogin();
    app_->DoLoginMainApp();
    ASSERT_TRUE(TickUntil([&] { return events_.loggedIn + events_.loggedOut > 0; })) << Trace();
    ASSERT_EQ(events_.loggedIn, 1) << Trace();
  }
  CJabber* jabber() const { return app_->GetJabber(); }

  rummy_test::EngineSandbox sandbox_;
  EventListener events_;
  std::shared_ptr<StreamRecord> record_ = std::make_shared<StreamRecord>();
  std::unique_ptr<CMainApp> app_;
};

TEST_F(SessionE2ETest, EachLoginKindOpensASessionAndLogsOutOnRequest) {
  struct Row {
    const char* kind;
    std::function<void()> store;  // the stored settings of the kind (empty: the device's guest login)
    std::string user;
  } rows[] = {
      {"google",
       [] {
         engine::UserDefault::getInstance()->setStringForKey(CMainApp::kLoginKey, "google");
         engine::UserDefault::getInstance()->setStringForKey("googleuserid", kGoogleId);
         engine::SecureStore::getInstance()->setStringForKey("googleauthtoken", "gtok-secret");
       },
       Digest(kGoogleId)},
      {"guest",
       [] {
         engine::UserDefault::getInstance()->setStringForKey(CMainApp::kLoginKey, "VelmoLogin");
         engine::UserDefault::getInstance()->setStringForKey("", kOwnUser);
         engine::SecureStore::getInstance()->setStringForKey("Velmo_access_token_key", "vtok-secret");
       },
       kOwnUser},
      {"facebook", [this] { StoreFacebookLogin(); }, std::string("fb_") + kFacebookId},
      {"guest", nullptr, Digest(kGuestDevice)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.user);
    TearDown();
    SetUp();
    if (row.store) {
      row.store();
      app_->DoLoginMainApp();
    } else {
      jabber()->LoginGuest(kGuestDevice);
    }
    ASSERT_TRUE(TickUntil([&] { return events_.loggedIn + events_.loggedOut > 0; })) << Trace();
    ASSERT_EQ(events_.loggedIn, 1) << Trace();
    EXPECT_EQ(jabber()->getLoginTypeValue(), row.kind);
    EXPECT_EQ(jabber()->GetMyJid().BareJid().Str(), row.user + "@" + Env().host);
    app_->DoLogoutMainApp(true);
    ASSERT_TRUE(TickUntil([&] { return events_.loggedOut > 0; }));
    EXPECT_TRUE(events_.actualLogout);
    EXPECT_TRUE(jabber()->IsLoggedOut());
  }
}

TEST_F(SessionE2ETest, PresenceGoesOutAndBothPingsAreAnswered) {
  ASSERT_NO_FATAL_FAILURE(LogInWithFacebook());
  // The server sends the session's own available presence back to it.
  const std::string me = jabber()->GetMyJid().Str();
  EXPECT_TRUE(ReadContains("from='" + me + "'") || ReadContains("from=\"" + me + "\"")) << me;
  EXPECT_NE(Written().find("<status>Available</status>"), std::string::npos);
  // The keep-alive ping, then one on request: both answered by the server.
  EXPECT_TRUE(ReadContains("id='ping'") || ReadContains("id=\"ping\""));
  jabber()->StartSinglePing();
  EXPECT_TRUE(ReadContains("id='pingx'") || ReadContains("id=\"pingx\""));
  EXPECT_TRUE(jabber()->IsLoggedIn());
  EXPECT_EQ(events_.loggedOut, 0);
}

TEST_F(SessionE2ETest, AJobRunsOnTheXmppThreadAndItsResultReachesTheMainThread) {
  ASSERT_NO_FATAL_FAILURE(LogInWithFacebook());
  std::thread::id jobThread, resultThread;
  std::string jid;
  bool done = false;
  jabber()->StartNotifierTask([&] {
    jobThread = std::this_thread::get_id();
    const std::string seen = CJabber::getXmppClient()->jid().Str();
    CMainApp::runOnMainThread([&, seen] {
      resultThread = std::this_thread::get_id();
      jid = seen;
      done = true;
    });
  });
  ASSERT_TRUE(TickUntil([&] { return done; }));
  EXPECT_EQ(resultThread, std::this_thread::get_id());
  EXPECT_NE(jobThread, std::this_thread::get_id());
  EXPECT_EQ(jid, jabber()->GetMyJid().Str());
}

TEST_F(SessionE2ETest, TheServerClosingTheStreamIsALostConnectionAndALoginReconnects) {
  ASSERT_NO_FATAL_FAILURE(LogInWithFacebook());
  // Not well-formed XML: the server ends the stream with an error.
  jabber()->StartNotifierTask([] { CJabber::getXmppClient()->SendRaw("<message><body></message>"); });
  ASSERT_TRUE(TickUntil([&] { return events_.loggedOut > 0; }));
  EXPECT_FALSE(events_.actualLogout);
  EXPECT_NE(events_.error, buzz::XmppEngine::ERROR_NONE);
  EXPECT_TRUE(jabber()->IsLoggedOut());
  // A reconnect: the old thread goes, the stored login runs again.
  jabber()->Clear(false);
  app_->DoLoginMainApp();
  ASSERT_TRUE(TickUntil([&] { return events_.loggedIn == 2 || events_.loggedOut > 1; }));
  EXPECT_EQ(events_.loggedIn, 2) << "error " << events_.error;
  EXPECT_TRUE(jabber()->IsLoggedIn());
}

}  // namespace

int main(int argc, char** argv) {
  return rummy_test::runTests(
      argc, argv,
      new rummy_test::ServerEnvironment(
          "session-e2e-server",
          {Digest(kGuestDevice) + ":" + kGuestDevice, Digest(kGoogleId) + ":gtok-secret",
           std::string(kOwnUser) + ":vtok-secret", std::string("fb_") + kFacebookId + ":fbtok-secret"}));
}
