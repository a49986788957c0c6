// The developer's server switch: the manual entry's domain rule as a table,
// the boxes and SET on a login screen (one SET per press, the presets grey
// afterwards), and Live forgetting the stored login in both stores.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/login/DevServerSwitch.h"
#include "LoginPanelsHarness.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"

namespace {

// Sets only the production addresses. The development hosts and web servers keep the values
// Servers starts with, and the tests read them back from this struct instead of repeating them.
// Each call builds a fresh copy, so no test can change another's addresses.
DevServerSwitch::Servers servers() {
  DevServerSwitch::Servers s;
  s.productionHost = "game.example";
  s.productionWeb = "https://web.example";
  return s;
}

struct DomainCase {
  const char* name;
  const char* host;  // "A", "B" or an address
  const char* port;
  const char* domain;  // "keep", "prod" or a development web server's index
};

class ManualDomainTest : public ::testing::TestWithParam<DomainCase> {};

// The last argument of manualDomain is the domain in use before the entry, so a "keep" row passes
// only if exactly that text comes back.
TEST_P(ManualDomainTest, TheHostAndPortNameTheLoginDomain) {
  const DomainCase& c = GetParam();
  const DevServerSwitch::Servers s = servers();
  // Wrapping the letters in std::string makes these comparisons go by content; two const char*
  // would be compared as pointers. Any other host goes through as written.
  const std::string host = c.host == std::string("A") ? s.developmentA
                           : c.host == std::string("B") ? s.developmentB
                                                        : std::string(c.host);
  // A number picks a development web server, so "2" becomes developmentWeb[2]. std::stoi throws on
  // any word other than the two handled before it.
  std::string expected = c.domain;
  if (expected == "keep") expected = "https://current.example";
  else if (expected == "prod") expected = s.productionWeb;
  else expected = s.developmentWeb[static_cast<std::size_t>(std::stoi(expected))];
  EXPECT_EQ(DevServerSwitch::manualDomain(s, host, c.port, "https://current.example"), expected);
}

// The port matters only together with a development host: 5222 gives web server 0 on A but the
// production web on 10.9.8.7. A port that the development host has no web server for, such as 8222
// on B, leaves the domain alone.
INSTANTIATE_TEST_SUITE_P(
    Switch, ManualDomainTest,
    ::testing::Values(DomainCase{"a_5222", "A", "5222", "0"}, DomainCase{"a_9222", "A", "9222", "1"},
                      DomainCase{"b_4222", "B", "4222", "2"}, DomainCase{"b_3222", "B", "3222", "3"},
                      DomainCase{"b_8222_keeps", "B", "8222", "keep"}, DomainCase{"a_6225_keeps", "A", "6225", "keep"},
                      DomainCase{"other_host_5222", "10.9.8.7", "5222", "prod"},
                      DomainCase{"other_host_any_port", "game.example", "1234", "prod"}),
    [](const auto& p) { return std::string(p.param.name); });

class DevServerSwitchTest : public LoginPanelsHarness {
 protected:
  // The login screen has to run first, because the switch is created for it and becomes its child.
  // The tag is one past kDevServerSwitchTag, so a lookup by the screen's own tag does not find
  // this switch.
  DevServerSwitch* addSwitch() {
    runLogin();
    DevServerSwitch* own = DevServerSwitch::create(screen(), servers());
    screen()->addChild(own, 5, LoginScene::kDevServerSwitchTag + 1);
    return own;
  }
  engine::UserDefault* store() const { return engine::UserDefault::getInstance(); }
};

TEST_F(DevServerSwitchTest, TheManualEntryTakesTheBoxesOnSet) {
  app_->setSessionId("sess-1");
  DevServerSwitch* own = addSwitch();
  auto* server = dynamic_cast<engine::ui::EditBox*>(own->getChildByTag(DevServerSwitch::kServerBoxTag));
  auto* port = dynamic_cast<engine::ui::EditBox*>(own->getChildByTag(DevServerSwitch::kPortBoxTag));
  ASSERT_NE(server, nullptr);
  ASSERT_NE(port, nullptr);
  // Made with the current choice (Local: development A, its port and web server), stored at once.
  EXPECT_EQ(std::string(server->getText()), servers().developmentA);
  EXPECT_STREQ(port->getText(), "5222");
  EXPECT_EQ(store()->getStringForKey("logindomain"), servers().developmentWeb[0]);
  // The boxes report to the login screen and not to the switch, so the test passes the finished
  // edit on through takeBoxText itself.
  EXPECT_EQ(server->getDelegate(), static_cast<engine::ui::EditBoxDelegate*>(screen()));
  shot("dev_server_switch_manual");

  // Only the server box's text is handed over below; the new port has to arrive with SET.
  server->setText(servers().developmentB);
  port->setText("4222");
  // A finished edit is the coming login's host at once; the stores wait for SET.
  own->takeBoxText(server, server->getText());
  EXPECT_EQ(own->host(), servers().developmentB);
  EXPECT_EQ(store()->getStringForKey("loginserver"), servers().developmentA);

  // B with port 4222 is the table's row for web server 2, hence developmentWeb[2] as the screen's
  // domain. The session id set at the start must be gone as well.
  driver_->tap(own->getChildByTag(DevServerSwitch::kSetButtonTag));
  EXPECT_EQ(store()->getStringForKey("loginserver"), servers().developmentB);
  EXPECT_EQ(store()->getStringForKey("loginport"), "4222");
  EXPECT_EQ(screen()->getDomain(), servers().developmentWeb[2]);
  EXPECT_EQ(app_->getSessionId(), "");
  EXPECT_EQ(own->chosenTag(), 0);  // every preset grey
  EXPECT_EQ(own->getChildByTag(7)->getColor(), own->getChildByTag(8)->getColor());
}

TEST_F(DevServerSwitchTest, LiveForgetsTheStoredLoginInBothStores) {
  // The stores are filled first, since the empty reads at the end would otherwise pass with
  // nothing having been cleared.
  engine::SecureStore::getInstance()->setStringForKey("Velmo_access_token_key", "vtok-kept");
  engine::SecureStore::getInstance()->setStringForKey("FB_AccessTokenKey", "fbtok-kept");
  store()->setStringForKey("", "velmo8");
  store()->setStringForKey("FB_AccountIdKey", "fb-1");
  DevServerSwitch* own = addSwitch();
  // Tag 8 is the Live preset. The tap alone takes effect, without SET, and the host becomes
  // productionHost from servers().
  driver_->tap(own->getChildByTag(8));
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("Velmo_access_token_key", ""), "");
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("FB_AccessTokenKey", ""), "");
  EXPECT_EQ(store()->getStringForKey(""), "");
  EXPECT_EQ(store()->getStringForKey("FB_AccountIdKey"), "");
  EXPECT_EQ(own->host(), "game.example");
}

}  // namespace
