// The session object and the XMPP client against a real Prosody set-up of
// tools/peers (started once for this program, with an account for each login
// kind): every login kind the server serves, presence, pings, a job on the
// XMPP thread with its result on the main thread, the server closing the
// stream (a lost connection) and a reconnect.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "CJabber.h"
#include "CMainApp.h"
#include "CMainAppListener.h"
#include "OpenSSLAdapter.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "jingle/buzz/XmppClient.h"
#include "jingle/buzz/XmppSocket.h"
#include "jingle/talk_base/SocketAddress.h"

namespace {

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

std::string MakeTempFolder(const char* prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) return std::string();
  return pattern + "/";
}

// Starts one set-up of tools/peers for the whole program.
class ServerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    dir_ = MakeTempFolder("session-e2e-server");
    const std::string script = std::string(RUMMY_SOURCE_ROOT) + "/tools/peers/xmpp_server.py";
    const std::string command = "/usr/bin/python3 " + script + " start --dir " + dir_ + "srv" + " --account " +
                                Digest(kGuestDevice) + ":" + kGuestDevice + " --account " + Digest(kGoogleId) +
                                ":gtok-secret" + " --account " + kOwnUser + ":vtok-secret" + " --account fb_" +
                                kFacebookId + ":fbtok-secret > " + dir_ + "start.out 2>&1";
    started_ = std::system(command.c_str()) == 0;
    if (!started_) return;
    std::ifstream in(dir_ + "srv/xmpp-env.json");
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    if (doc.HasParseError() || !doc.IsObject()) {
      started_ = false;
      return;
    }
    host = doc["host"].GetString();
    serverHost = doc["server_host"].GetString();
    port = doc["c2s_port"].GetInt();
    ca = doc["ca"].GetString();
  }
  void TearDown() override {
    if (started_) {
      const std::string command = "/usr/bin/python3 " + std::string(RUMMY_SOURCE_ROOT) +
                                  "/tools/peers/xmpp_server.py stop --dir " + dir_ + "srv > /dev/null 2>&1";
      if (std::system(command.c_str()) != 0) std::fprintf(stderr, "stopping the server set-up failed\n");
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  bool started() const { return started_; }
  std::string why() const { return "the server set-up did not start; see " + dir_ + "start.out"; }

  std::string host, serverHost, ca;
  int port = 0;

 private:
  std::string dir_;
  bool started_ = false;
};

ServerEnvironment* g_server = nullptr;

// The kit's socket, keeping a copy of the plain bytes both ways (XMPP thread
// writes, the test reads: guarded).
class RecordingSocket : public buzz::AsyncSocket, public sigslot::has_slots<> {
 public:
  struct Record {
    std::mutex lock;
    std::string written, read;
  };
  RecordingSocket(const buzz::XmppClientSettings& settings, std::shared_ptr<Record> record)
      : inner_(settings), record_(std::move(record)) {
    inner_.SignalConnected.connect(this, &RecordingSocket::OnConnected);
    inner_.SignalSSLConnected.connect(this, &RecordingSocket::OnSSLConnected);
    inner_.SignalClosed.connect(this, &RecordingSocket::OnClosed);
    inner_.SignalRead.connect(this, &RecordingSocket::OnRead);
    inner_.SignalError.connect(this, &RecordingSocket::OnError);
  }
  State state() override { return inner_.state(); }
  Error error() override { return inner_.error(); }
  int GetError() override { return inner_.GetError(); }
  bool Connect(const talk_base::SocketAddress& address) override { return inner_.Connect(address); }
  bool Read(char* data, size_t len, size_t* len_read) override {
    const bool ok = inner_.Read(data, len, len_read);
    if (ok && *len_read > 0) {
      std::lock_guard<std::mutex> lock(record_->lock);
      record_->read.append(data, *len_read);
    }
    return ok;
  }
  bool Write(const char* data, size_t len) override {
    {
      std::lock_guard<std::mutex> lock(record_->lock);
      record_->written.append(data, len);
    }
    return inner_.Write(data, len);
  }
  bool Close() override { return inner_.Close(); }
  bool StartTls(const std::string& domain) override { return inner_.StartTls(domain); }

 private:
  void OnConnected() { SignalConnected(); }
  void OnSSLConnected() { SignalSSLConnected(); }
  void OnClosed() { SignalClosed(); }
  void OnRead() { SignalRead(); }
  void OnError() { SignalError(); }

  buzz::XmppSocket inner_;
  std::shared_ptr<Record> record_;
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

// No device host runs here: the network counts as reachable.
class OnlineMainApp : public CMainApp {
 protected:
  bool IsNetworkAvailable() override { return true; }
};

class SessionE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!g_server || !g_server->started()) GTEST_SKIP() << (g_server ? g_server->why() : "no server");
    events_ = EventListener();
    record_ = std::make_shared<RecordingSocket::Record>();
    folder_ = MakeTempFolder("session-e2e");
    engine::FileUtils::getInstance()->setWritablePath(folder_);
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
    talk_base::SocketAddress::clearCache();
    talk_base::OpenSSLAdapter::RootCertificates roots;
    roots.folder.clear();
    roots.extra_file = g_server->ca;
    talk_base::OpenSSLAdapter::SetRootCertificates(roots);
    app_ = std::make_unique<OnlineMainApp>();
    CMainApp::Config config;
    config.serverHost = g_server->serverHost;
    config.serverPort = g_server->port;
    config.xmppDomain = g_server->host;
    config.gameServiceDomain = "game." + g_server->host;
    app_->SetConfig(config);
    app_->SetListener(&events_);
    app_->StartApp();
    auto record = record_;
    app_->GetJabber()->SetConnectionFactoryForTesting(
        [record](const buzz::XmppClientSettings& s) -> buzz::AsyncSocket* { return new RecordingSocket(s, record); },
        nullptr);
  }
  void TearDown() override {
    app_.reset();
    engine::Director::getInstance()->resetForTesting();
    engine::FileUtils::getInstance()->resetForTesting();
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }

  // Ticks the engine (where the client's signals arrive) until `done` or 20 s.
  bool TickUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine::Director::getInstance()->tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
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

  std::string folder_;
  EventListener events_;
  std::shared_ptr<RecordingSocket::Record> record_ = std::make_shared<RecordingSocket::Record>();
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
    EXPECT_EQ(jabber()->GetMyJid().BareJid().Str(), row.user + "@" + g_server->host);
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
  ::testing::InitGoogleTest(&argc, argv);
  g_server = new ServerEnvironment();
  ::testing::AddGlobalTestEnvironment(g_server);  // owned by gtest
  return RUN_ALL_TESTS();
}
