#pragma once
// A session object (CMainApp with its CJabber) whose connection is a scripted
// socket the test plays the server on; the login hook binds me@localhost/Rummy
// on the first features, and the game service's domain is a setting
// (default "game.rummy.test"). The test thread is the main thread: Tick()
// runs the engine's main-thread queue, where push callbacks run. Each session
// uses a fresh writable folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "JabberSessionHarness.h"
#include "engine/core/FileUtils.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "jingle/talk_base/SocketAddress.h"

namespace push_testing {

class PushSession {
 public:
  explicit PushSession(const std::string& gameServiceDomain = "game.rummy.test") {
    char pattern[] = "/tmp/session-push-XXXXXX";
    if (::mkdtemp(pattern)) folder = std::string(pattern) + "/";
    engine::FileUtils::getInstance()->setWritablePath(folder);
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
    talk_base::SocketAddress::clearCache();
    app = std::make_unique<CMainApp>();
    buzz::XmppClientSettings* settings = app->GetClientSettings();
    settings->host = "localhost";
    settings->server = talk_base::SocketAddress("127.0.0.1", 5222);
    settings->resource = "Rummy";
    settings->gameServiceDomain = gameServiceDomain;
    session_testing::UseScriptedConnection(app->GetJabber(), &socket);
  }
  ~PushSession() {
    app.reset();
    engine::Director::getInstance()->resetForTesting();
    engine::FileUtils::getInstance()->resetForTesting();
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  CJabber* jabber() const { return app->GetJabber(); }
  void OnXmpp(const std::function<void()>& f) { session_testing::RunOnXmppThread(jabber(), &runner, f); }
  void Tick() { engine::Director::getInstance()->tick(); }
  // The connection comes up (the session is logging in: the listeners are
  // made) and the server's features log the client in.
  void OpenConnection() {
    OnXmpp([this] { socket->Open(); });
    tasksWhileLoggingIn = ClientTasks();
    OnXmpp([this] { socket->Receive(std::string(buzz::testing::kServerHeader) + buzz::testing::kFeatures); });
    OnXmpp([] {});
    Tick();
  }
  void Login() {
    jabber()->LoginGuest("me", "secret");
    OnXmpp([] {});
    OpenConnection();
  }
  void Receive(const std::string& bytes) {
    OnXmpp([&] { socket->Receive(bytes); });
    OnXmpp([] {});
    Tick();
  }
  // One push iq of type "set" from `from` with a query in `ns` holding `body`.
  void Push(const std::string& ns, const std::string& body, const std::string& from) {
    Receive("<iq type='set' id='push" + std::to_string(++pushes) + "' from='" + from +
            "' to='me@localhost/Rummy'><query xmlns='" + ns + "'>" + body + "</query></iq>");
  }
  size_t ClientTasks() {
    size_t count = 0;
    OnXmpp([&] { count = CJabber::getXmppClient()->child_count(); });
    return count;
  }

  std::string folder;
  std::unique_ptr<CMainApp> app;
  buzz::testing::FakeXmppSocket* socket = nullptr;  // owned by the kit client
  session_testing::FunctionRunner runner;
  int pushes = 0;
  size_t tasksWhileLoggingIn = 0;
};

}  // namespace push_testing
