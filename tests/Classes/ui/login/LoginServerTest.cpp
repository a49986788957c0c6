// The server of the coming XMPP login: the port text's reading as a table,
// the controller storing and flushing the choice and handing it to the
// application, and the developer's switch on a login screen reaching a real
// session object's client settings (at once from its boxes, stored when the
// login reply fixes the server).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/ui/login/DevServerSwitch.h"
#include "Classes/ui/login/LoginController.h"
#include "LoginPanelsHarness.h"
#include "LoginReplyHandlersTestPorts.h"
#include "engine/core/UserDefault.h"
#include "jingle/buzz/XmppClientSettings.h"
#include "xmpp/session/CMainApp.h"

namespace {

struct PortCase {
  const char* text;
  int port;
};

TEST(LoginServerPortTest, OnlyADecimalPortInRangeIsTaken) {
  const PortCase cases[] = {
      {"5222", 5222}, {"6222", 6222}, {"1", 1},     {"65535", 65535}, {"", 5222},     {"0", 5222},
      {"65536", 5222}, {"-1", 5222},  {"+80", 5222}, {"52a2", 5222},  {" 5222", 5222}, {"999999", 5222},
  };
  for (const PortCase& c : cases) EXPECT_EQ(LoginController::xmppPort(c.text), c.port) << "[" << c.text << "]";
}

TEST(LoginServerControllerTest, TheChoiceIsStoredFlushedAndGivenToTheXmppClient) {
  LoginCallLog log;
  RecordingLoginApp app(log);
  LoginController::setAppPort(&app);
  LoginController::getInstance()->setServer("10.1.2.3", "6222");
  LoginController::getInstance()->setServer("10.1.2.4", "port");
  LoginController::deleteLoginControllerInstance();
  LoginController::setAppPort(nullptr);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"setting loginserver=10.1.2.3", "setting loginport=6222", "flush",
                                                 "xmppServer 10.1.2.3:6222", "setting loginserver=10.1.2.4",
                                                 "setting loginport=port", "flush", "xmppServer 10.1.2.4:5222"}));
}

// A session object that never reaches the network.
class OfflineSession : public CMainApp {
 protected:
  bool IsNetworkAvailable() override { return false; }
};

class LoginServerSceneTest : public LoginPanelsHarness {
 protected:
  void SetUp() override {
    LoginPanelsHarness::SetUp();
    session_ = std::make_unique<OfflineSession>();
    app_->registerWithSession(session_.get());
  }
  void TearDown() override {
    LoginPanelsHarness::TearDown();
    session_.reset();
  }
  const talk_base::SocketAddress& xmppServer() const { return session_->GetClientSettings()->server; }
  DevServerSwitch* serverSwitch() {
    if (auto* own = dynamic_cast<DevServerSwitch*>(screen()->getChildByTag(LoginScene::kDevServerSwitchTag))) return own;
    DevServerSwitch::Servers servers;
    servers.productionHost = "game.example";
    DevServerSwitch* own = DevServerSwitch::create(screen(), servers);
    screen()->addChild(own, 5, LoginScene::kDevServerSwitchTag);
    return own;
  }
  engine::ui::EditBox* box(DevServerSwitch* own, int tag) {
    return dynamic_cast<engine::ui::EditBox*>(own->getChildByTag(tag));
  }
  std::unique_ptr<OfflineSession> session_;
};

TEST_F(LoginServerSceneTest, TheSwitchsServerReachesTheXmppClientAndTheLoginReplyStoresIt) {
  runLogin();
  DevServerSwitch* own = serverSwitch();
  engine::ui::EditBox* server = box(own, DevServerSwitch::kServerBoxTag);
  engine::ui::EditBox* port = box(own, DevServerSwitch::kPortBoxTag);
  ASSERT_NE(server, nullptr);
  ASSERT_NE(port, nullptr);
  const std::string storedBefore = engine::UserDefault::getInstance()->getStringForKey("loginserver");

  // A finished edit points the coming login at the boxes' server at once.
  server->setText("127.0.0.9");
  screen()->editBoxEditingDidEnd(server);
  EXPECT_EQ(xmppServer().hostname(), "127.0.0.9");
  EXPECT_EQ(xmppServer().port(), 5222);
  port->setText("6222");
  screen()->editBoxEditingDidEnd(port);
  EXPECT_EQ(xmppServer().port(), 6222);
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("loginserver"), storedBefore);
  shot("login_server_switch_edited");

  // The login reply fixes the server: stored, written out, and the client's.
  session_->GetClientSettings()->server = talk_base::SocketAddress("elsewhere.example", 5222);
  screen()->port()->setServer();
  EXPECT_EQ(xmppServer().hostname(), "127.0.0.9");
  EXPECT_EQ(xmppServer().port(), 6222);
  engine::UserDefault::getInstance()->reloadForTesting();
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("loginserver"), "127.0.0.9");
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("loginport"), "6222");
}

TEST_F(LoginServerSceneTest, WithoutTheSwitchTheLoginReplyLeavesTheClientsServer) {
  runLogin();
  screen()->removeChildByTag(LoginScene::kDevServerSwitchTag, true);
  session_->GetClientSettings()->server = talk_base::SocketAddress("game.example", 5222);
  screen()->port()->setServer();
  EXPECT_EQ(xmppServer().hostname(), "game.example");
  EXPECT_EQ(xmppServer().port(), 5222);
}

}  // namespace
