// A new player's account made through the screens on the test driver's
// clock: the app launched as on a phone (its deployment's settings point at
// a Prosody set-up of tools/peers and the login web server), the login
// screen's number and CONTINUE, the one-time password and SUBMIT answered
// "newaccount", the display-name panel's name and CONTINUE, whose request
// carries the number, the code, its signature and the sign-up flag, and the
// account the server answers logged in over XMPP with the lobby shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "WebServerEnvironment.h"
#include "Classes/app/GameSoundManager.h"
#include "Classes/app/ShowSplash.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/login/DisplayNameLayer.h"
#include "Classes/ui/login/LoginController.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/login/OtpLayer.h"
#include "TestTls.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/EditBox.h"
#include "host/HostClasses.h"
#include "tests/velmo/HttpPeer.h"
#include "tests/velmo/VelmoHostFixture.h"
#include "velmo/FileUtil.h"
#include "velmo/LuaHelper.h"
#include "velmo/LuaManager.h"
#include "velmo/MD5.h"
#include "velmo/VHttpClient.h"
#include "velmo/WebManager.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

// Joined with the token below as "player:vtok-session" when main builds the environment, so the
// session server knows the login that ends the test.
const char kUser[] = "player";
const char kToken[] = "vtok-session";
// Typed on the login screen, then expected in the last request both as a plain field and as the
// first part of the signed text.
const char kNumber[] = "9000000009";
const char kCode[] = "434343";
const char kName[] = "Asha K";
const char kArea[] = "new_account";

// Set in main before the tests run and only borrowed here; gtest deletes the object.
e2e_client::WebServerEnvironment* g_environment = nullptr;

class NewAccountE2ETest : public e2e_client::LaunchedAppFixture {
 protected:
  // A fatal assertion or a skip here keeps gtest from running the test body. A web server in error
  // fails the test, while a session server that did not start only skips it and gives its reason.
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    launchReady(g_environment->server.env(), *g_environment->web, "new-account-device-1");
  }
};

// Each stage takes its nodes from the screen the stage before opened. ASSERT guards the pointers
// used next; EXPECT lets the field checks at the end report several mismatches in one run.
TEST_F(NewAccountE2ETest, NumberCodeNewAccountDisplayNameAndTheLobby) {
  ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
  driver_->tick();
  // The scene is read once right after this, without polling, so these four seconds must be enough
  // to reach the login screen.
  e2e_client::playFor(*driver_, 4.0);
  auto* login = dynamic_cast<LoginScene*>(app_->getSceneLayer());
  ASSERT_NE(login, nullptr) << driver_->printTree(scene());
  engine::Node* background = login->getChildByTag(LoginScene::kBackgroundTag);
  auto* field = dynamic_cast<engine::ui::EditBox*>(tagged(background, LoginScene::kFieldTag));
  ASSERT_NE(field, nullptr);
  type(field, kNumber);
  field->pressReturn();
  e2e_client::playFor(*driver_, 0.2);
  driver_->tap(tagged(background, LoginScene::kContinueButtonTag));
  // Declared outside the lambda because each poll assigns it; the value from the successful poll
  // is the panel used below.
  OtpLayer* otp = nullptr;
  ASSERT_TRUE(play([&] { return (otp = dynamic_cast<OtpLayer*>(tagged(scene(), LoginScene::kOtpPanelTag))); }))
      << "no code panel; the web server got " << web().records("/mobileLogin.php").size() << " requests";
  auto* box = dynamic_cast<engine::ui::EditBox*>(tagged(otp, OtpLayer::kCodeBoxTag));
  ASSERT_NE(box, nullptr);
  type(box, kCode);
  box->pressReturn();
  driver_->tap(tagged(otp, OtpLayer::kSubmitTag));

  DisplayNameLayer* panel = nullptr;
  ASSERT_TRUE(play([&] {
    return (panel = dynamic_cast<DisplayNameLayer*>(tagged(scene(), DisplayNameLayer::kPanelTag))) != nullptr;
  })) << "no display-name panel; the web server got " << web().records("/mobileLogin.php").size() << " requests";
  e2e_client::playFor(*driver_, 0.3);
  auto* name = dynamic_cast<engine::ui::EditBox*>(tagged(panel, DisplayNameLayer::kNameTag));
  ASSERT_NE(name, nullptr);
  type(name, kName);
  name->pressReturn();
  e2e_client::playFor(*driver_, 0.2);
  e2e_client::screenshot(kArea, "new_account_display_name");
  driver_->tap(tagged(panel, DisplayNameLayer::kContinueTag));

  ASSERT_TRUE(play([&] {
    // Fetched anew on each poll, and tested link by link, since the session or its Jabber object
    // may still be null while the login is under way.
    CMainApp* session = app_->getSession();
    return session && session->GetJabber() && session->GetJabber()->IsLoggedIn() &&
           dynamic_cast<MainScene*>(app_->getSceneLayer()) != nullptr && app_->getGameStuff() != nullptr;
  })) << "the web server got " << web().records("/mobileLogin.php").size() << " requests";
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, "new_account_lobby");
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("Velmo_access_token_key", ""), kToken);
  // Keep this local: the account reference below points into it.
  const auto sent = web().records("/mobileLogin.php");
  ASSERT_FALSE(sent.empty());
  // The newest record is taken as the account request, so another request to this page after
  // CONTINUE would be judged in its place.
  const velmo_test::HttpPeer::Record& account = sent.back();
  // A field missing from the form makes at() throw, which gtest reports as a failure and which
  // ends the remaining checks.
  EXPECT_EQ(account.form.at("newaccount"), "1");
  EXPECT_EQ(account.form.at("signup"), "1");
  EXPECT_EQ(account.form.at("mobilenumber"), kNumber);
  EXPECT_EQ(account.form.at("shortcode"), kCode);
  EXPECT_EQ(account.form.at("displayname"), kName);
  // The signed text is number, timestamp and session id with no separator: timestamp 1700 and
  // session ab would give md5 of "90000000091700ab". Both values come from the request itself, so
  // the check does not depend on the clock.
  EXPECT_EQ(account.form.at("encryptedkey"),
            velmo::md5(std::string(kNumber) + account.form.at("currenttimestamp") + account.form.at("sessionid")));
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Allocated with new because gtest deletes registered environments; a static or local object
  // would break that.
  g_environment = new e2e_client::WebServerEnvironment("new-account-e2e", RUMMY_NEW_ACCOUNT_WEB_SCENARIO,
                                                       {std::string(kUser) + ":" + kToken}, RUMMY_SESSION_SCENARIO);
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
