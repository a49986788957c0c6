// Two players on one phone, through the screens on the test driver's clock:
// the app launched as on a phone (its deployment's settings point at a
// Prosody set-up of tools/peers and the login web server), the first player's
// number and one-time password, the lobby, the side menu's LOGOUT and its
// confirmation, the login screen that comes back, and the second player's
// number and code on it. Nothing of the first account may be left behind:
// not its stored login, not its XMPP user, not its code panel or its code.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "WebServerEnvironment.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/login/OtpLayer.h"
#include "Classes/ui/settings/SettingLayer.h"
#include "Classes/ui/tutorial/AskForInteractiveTutorialLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/extension/TableView.h"
#include "jingle/buzz/XmppClientSettings.h"
#include "tests/velmo/HttpPeer.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

struct Account {
  const char* user;
  const char* token;
  const char* number;
  const char* code;
};
const Account kFirst{"player", "vtok-session", "9000000001", "424242"};
const Account kSecond{"second", "vtok-second", "9000000002", "525252"};
const char kArea[] = "relogin";

e2e_client::WebServerEnvironment* g_environment = nullptr;

class ReloginE2ETest : public e2e_client::LaunchedAppFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    launchReady(g_environment->server.env(), *g_environment->web, "relogin-device-1");
  }

  LoginScene* loginScreen() const { return dynamic_cast<LoginScene*>(app_->getSceneLayer()); }
  static std::string stored(const char* key) { return engine::UserDefault::getInstance()->getStringForKey(key, ""); }
  static std::string secret(const char* key) { return engine::SecureStore::getInstance()->getStringForKey(key, ""); }

  // The login screen's field (emptied first, as the player does with the
  // delete key) and CONTINUE, then the code panel's box and SUBMIT.
  void logIn(const Account& account, const std::string& shot) {
    LoginScene* login = loginScreen();
    ASSERT_NE(login, nullptr) << driver_->printTree(scene());
    engine::Node* background = login->getChildByTag(LoginScene::kBackgroundTag);
    auto* field = dynamic_cast<engine::ui::EditBox*>(tagged(background, LoginScene::kFieldTag));
    ASSERT_NE(field, nullptr) << driver_->printTree(login);
    driver_->tap(field);
    field->openKeyboard();
    while (!std::string(field->getText()).empty()) field->deleteBackward();
    for (char c : std::string(account.number)) field->insertText(std::string(1, c));
    field->pressReturn();
    e2e_client::playFor(*driver_, 0.2);
    EXPECT_EQ(std::string(field->getText()), account.number);
    driver_->tap(tagged(background, LoginScene::kContinueButtonTag));
    OtpLayer* otp = nullptr;
    ASSERT_TRUE(play([&] { return (otp = dynamic_cast<OtpLayer*>(tagged(scene(), LoginScene::kOtpPanelTag))); }))
        << "no code panel; the web server got " << web().records("/mobileLogin.php").size() << " requests";
    e2e_client::playFor(*driver_, 0.5);
    auto* box = dynamic_cast<engine::ui::EditBox*>(tagged(otp, OtpLayer::kCodeBoxTag));
    ASSERT_NE(box, nullptr) << driver_->printTree(otp);
    // A fresh panel: no code of an earlier login waits in its box.
    EXPECT_EQ(std::string(box->getText()), "");
    e2e_client::screenshot(kArea, shot + "_code_panel");
    type(box, account.code);
    box->pressReturn();
    driver_->tap(tagged(otp, OtpLayer::kSubmitTag));
    ASSERT_TRUE(play([&] { return inLobby(); })) << driver_->printTree(scene());
    // The session's server offers the tutorial a second after the lobby's
    // configuration; the player closes the offer.
    AskForInteractiveTutorialLayer* offer = nullptr;
    ASSERT_TRUE(play([&] {
      return (offer = dynamic_cast<AskForInteractiveTutorialLayer*>(
                  tagged(scene(), AskForInteractiveTutorialLayer::kTag))) != nullptr;
    })) << "no tutorial offer";
    engine::Node* close = driver_->findByName("close", offer);
    ASSERT_NE(close, nullptr) << driver_->printTree(offer);
    driver_->tap(close);
    ASSERT_TRUE(play([&] { return tagged(scene(), AskForInteractiveTutorialLayer::kTag) == nullptr; }));
    e2e_client::playFor(*driver_, 0.5);
    e2e_client::screenshot(kArea, shot + "_lobby");
  }

  void expectLoggedInAs(const Account& account) {
    EXPECT_EQ(stored(""), account.user);
    EXPECT_EQ(secret("Velmo_access_token_key"), account.token);
    ASSERT_NE(app_->getSession()->GetClientSettings(), nullptr);
    EXPECT_EQ(app_->getSession()->GetClientSettings()->user, account.user);
    const auto sent = web().records("/mobileLogin.php");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().form.at("mobilenumber"), account.number);
    EXPECT_EQ(sent.back().form.at("shortcode"), account.code);
  }

  // The lobby's menu button; the side menu's foot line names the account.
  SettingLayer* openTheSideMenu(const Account& account, const std::string& shot) {
    auto* lobby = dynamic_cast<MainScene*>(app_->getSceneLayer());
    if (!lobby) return nullptr;
    driver_->tap(lobby->getChildByTag(MainScene::kMenuButtonTag));
    SettingLayer* menu = nullptr;
    if (!play([&] { return (menu = dynamic_cast<SettingLayer*>(tagged(scene(), SettingLayer::kTag))); })) return nullptr;
    e2e_client::playFor(*driver_, 0.5);
    // With the table chat row the menu has no room for its foot line: the
    // account is the list's last row ("User ID: ..."), which the player
    // scrolls up to.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    driver_->drag(engine::Vec2(visible.width - 192, 80), engine::Vec2(visible.width - 192, visible.height - 80), 10);
    e2e_client::playFor(*driver_, 1.0);
    e2e_client::screenshot(kArea, shot);
    const std::string foot = "User ID:" + std::string(account.user) + "@";
    const std::string row = "User ID: " + std::string(account.user) + "@";
    const engine::Node* line = e2e_client::findNode(menu, [&](engine::Node* node) {
      auto* label = dynamic_cast<engine::Label*>(node);
      return label && (label->getString().rfind(foot, 0) == 0 || label->getString().rfind(row, 0) == 0);
    });
    EXPECT_NE(line, nullptr) << "no foot line starting " << foot << "\n" << driver_->printTree(menu);
    return menu;
  }

  // The side menu's LOGOUT row and "Confirm".
  void logOutThroughTheSideMenu() {
    SettingLayer* menu = openTheSideMenu(kFirst, "side_menu_first");
    ASSERT_NE(menu, nullptr) << "the menu button opened no side menu";
    tapRow(menu->table(), menu->rows(), "LOGOUT", SettingLayer::kRowBackgroundTag);
    engine::Node* question = nullptr;
    ASSERT_TRUE(play([&] { return (question = tagged(scene(), 3211)) != nullptr; })) << "no logout question";
    e2e_client::screenshot(kArea, "logout_question");
    ASSERT_TRUE(driver_->tap(driver_->findByTagPath("10100/10101/2100/2101", question)));
  }
};

TEST_F(ReloginE2ETest, ASecondPlayerLogsInAfterTheFirstLogsOutAndNothingOfTheFirstRemains) {
  ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
  driver_->tick();
  e2e_client::playFor(*driver_, 4.0);
  ASSERT_NO_FATAL_FAILURE(logIn(kFirst, "first"));
  expectLoggedInAs(kFirst);

  ASSERT_NO_FATAL_FAILURE(logOutThroughTheSideMenu());
  ASSERT_TRUE(play([&] { return loginScreen() != nullptr && jabber() && jabber()->IsLoggedOut(); }))
      << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 1.0);
  e2e_client::screenshot(kArea, "after_logout");
  // The stored login is gone, the friends of the first account too; no
  // "Processing" dialog and no code panel of the first login stay up.
  EXPECT_EQ(stored(""), "");
  EXPECT_EQ(secret("Velmo_access_token_key"), "");
  EXPECT_EQ(stored("LoginKey"), "");
  EXPECT_EQ(stored("UserScreenName"), "");
  if (jabber()->GetFriendStore()) {
    EXPECT_EQ(jabber()->GetFriendStore()->size(), 0u);
  }
  EXPECT_EQ(tagged(scene(), LoginScene::kOtpPanelTag), nullptr);
  EXPECT_EQ(e2e_client::findFirst<LoadingDialog>(scene()), nullptr) << driver_->printTree(scene());
  EXPECT_EQ(dynamic_cast<MainScene*>(app_->getSceneLayer()), nullptr);

  ASSERT_NO_FATAL_FAILURE(logIn(kSecond, "second"));
  expectLoggedInAs(kSecond);
  EXPECT_EQ(tagged(scene(), SettingLayer::kTag), nullptr);
  ASSERT_NE(openTheSideMenu(kSecond, "side_menu_second"), nullptr) << "the menu button opened no side menu";
  driver_->pressBack();
  EXPECT_TRUE(play([&] { return tagged(scene(), SettingLayer::kTag) == nullptr; })) << "the back key left the menu";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new e2e_client::WebServerEnvironment(
      "relogin-e2e", RUMMY_RELOGIN_WEB_SCENARIO,
      {std::string(kFirst.user) + ":" + kFirst.token, std::string(kSecond.user) + ":" + kSecond.token},
      RUMMY_SESSION_SCENARIO);
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
