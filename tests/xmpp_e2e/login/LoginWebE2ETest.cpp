// The web login over the real network stack: the login controller posts to
// the scripted login web server (tools/peers/http_server.py, login.json) over
// HTTPS checked against its test authority, the replies are handled through
// the application object (ApplicationLoginPort over its LoginFace) and a
// recording login screen, and the account triple reaches doVelmoLogin, the
// lobby and the XMPP login at a Prosody set-up of tools/peers.
//
// Road: a number without a session id records ("login", "login") and asks
// for one; the session id resumes the submission; "otp" opens the OTP panel;
// the code is submitted; the triple logs in. The Facebook account link
// (login_facebook.json) takes the same road from the OTP panel: without a
// session id it waits for one, then the link logs in.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Classes/app/AppLoginScreen.h"
#include "Classes/app/LoginFace.h"
#include "Classes/ui/login/ApplicationLoginPort.h"
#include "Classes/ui/login/LoginController.h"
#include "Classes/ui/login/LoginScreenHooks.h"
#include "E2eApp.h"
#include "EngineSandbox.h"
#include "MainThread.h"
#include "OnlineMainApp.h"
#include "ServerEnvironment.h"
#include "TestTls.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "tests/Classes/ui/login/LoginReplyHandlersTestPorts.h"
#include "tests/velmo/HttpPeer.h"
#include "velmo/MD5.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

const char kUser[] = "velmo8";
const char kToken[] = "vtok-login-web";
const char kNumber[] = "9876543210";

// The login screen as the scene's layer: it records what the handlers ask of
// it and, like the real screen, presses its continue button again when a
// pending ("login", "login") is resumed, and the OTP panel's Facebook link
// (with the code and the chosen row it holds) for ("otp", "fblogin").
class WebLoginScreen : public engine::Layer, public ScreenLayer, public AppLoginScreen, public RecordingLoginScreen {
 public:
  WebLoginScreen(LoginCallLog& log, std::string domain) : RecordingLoginScreen(log), domain_(std::move(domain)) {}
  appcore::SceneLayerKind screenKind() const override { return appcore::SceneLayerKind::kLogin; }
  void continueRequestAfterCaptcha(const std::string& layer, const std::string& kind) override {
    RecordingLoginScreen::continueRequestAfterCaptcha(layer, kind);
    if (layer == "login" && kind == "login") LoginController::getInstance()->submitLogin(domain_, entry, "");
    if (layer == "otp" && kind == "fblogin") LoginScreenHooks::get().linkFacebook(entry, code, chosenUserId);
  }
  // AppLoginScreen
  void showOtpLayer(const std::string&, const std::string&, const std::string&, const std::string&,
                    const std::string&, const std::string&, bool) override {}
  void removeOtpLayer() override {}
  void otpRecieved(const std::string&) override {}
  void updateTimer(const std::string&) override {}
  void setLoginText(const std::string&) override {}
  void updateLoginEditBoxFocus() override {}
  std::string getDomain() const override { return domain_; }

  std::string code;          // the OTP panel's typed code
  std::string chosenUserId;  // the account list's chosen row

 private:
  std::string domain_;
};

class RecordingApp : public rummy_test::E2eApp {
 public:
  RecordingApp() {
    hooks.onLoggedIn = [this] { ++loggedIn; };
  }
  int loggedIn = 0;
};

class LoginWebE2ETest : public ::testing::Test {
 protected:
  explicit LoginWebE2ETest(const char* scenario = "login.json")
      : peer_(std::string(RUMMY_SOURCE_ROOT) + "/tools/peers/http/scenarios/" + scenario) {}
  void SetUp() override {
    RUMMY_E2E_SKIP_WITHOUT_SERVER();
    ASSERT_TRUE(peer_.ok()) << peer_.error();
    ASSERT_TRUE(sandbox_.Open("login-web-e2e"));
    // The built-in settings (the session id request's salt) among the resources.
    engine::FileUtils::getInstance()->addSearchPath(std::string(RUMMY_SOURCE_ROOT) + "/Resources");
    const rummy_test::XmppTestEnv& env = rummy_test::ServerEnv();
    rummy_test::TrustRoots(env.ca);
    engine::network::HttpClient::getInstance()->setSSLVerification(peer_.caFile());
    // The device's identifier, as a phone would have one (the session id
    // request waits for it).
    engine::UserDefault::getInstance()->setStringForKey("unique_identifier", "e2e-device-1");
    session_ = std::make_unique<rummy_test::OnlineMainApp>();
    session_->SetConfig(rummy_test::MainAppConfig(env));
    app_ = std::make_unique<RecordingApp>();
    app_->registerWithSession(session_.get());
    LoginHooks hooks;
    hooks.startMainScene = [this] { ++lobbies_; };
    app_->setLoginHooks(hooks);
    appcore::SessionSeams seams;
    seams.loginDeviceFields = [] { return LoginController::getInstance()->getUserLoginInfo(); };
    seams.postSessionIdRequest = [](const std::string& address, const std::string& body) {
      LoginController::getInstance()->sessionIdAPI(address, body);
    };
    seams.installTrackerReply = [] { return std::string(); };
    app_->setSessionSeams(seams);
    session_->StartApp();
    port_ = std::make_unique<ApplicationLoginPort>(*LoginFace::current());
    port_->install();
    showLoginScreen();
  }
  void TearDown() override {
    LoginController::deleteLoginControllerInstance();
    port_.reset();
    if (session_ && session_->GetJabber() && !session_->GetJabber()->IsLoggedOut()) session_->DoLogoutMainApp(true);
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->tick();
    app_.reset();
    session_.reset();
    engine::network::HttpClient::destroyInstance();
    sandbox_.Close();
  }

  void showLoginScreen() {
    engine::Scene* scene = engine::Scene::create();
    screen_ = new WebLoginScreen(log_, peer_.httpsUrl());
    screen_->init();
    screen_->autorelease();
    scene->addChild(screen_);
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene()) {
      director->replaceScene(scene);
    } else {
      director->runWithScene(scene);
    }
    director->tick();
  }
  // What the server got, for a failure message.
  std::string received() const {
    std::string text;
    for (const auto& record : peer_.records()) text += record.path + " [" + record.body.substr(0, 40) + "...] ";
    return text;
  }
  bool logged(const std::string& prefix) const {
    for (const std::string& line : log_.lines) {
      if (line.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }

  velmo_test::HttpPeer peer_;
  rummy_test::EngineSandbox sandbox_;
  std::unique_ptr<rummy_test::OnlineMainApp> session_;
  std::unique_ptr<RecordingApp> app_;
  std::unique_ptr<ApplicationLoginPort> port_;
  WebLoginScreen* screen_ = nullptr;
  LoginCallLog log_;
  int lobbies_ = 0;
};

TEST_F(LoginWebE2ETest, NumberOtpAndTheAccountTripleReachTheXmppLoginAndTheLobby) {
  screen_->entry = kNumber;
  LoginController* controller = LoginController::getInstance();
  controller->submitLogin(peer_.httpsUrl(), kNumber, "");
  // The session id first, then the resumed submission, then "otp".
  ASSERT_TRUE(rummy_test::TickUntil([&] { return logged("otpPanel "); }))
      << ::testing::PrintToString(log_.lines) << " received: " << received();
  EXPECT_TRUE(log_.has("continue login/login"));
  EXPECT_TRUE(log_.has("otpPanel 9876543210|OTP sent to 9876543210||30|||number"));
  EXPECT_EQ(app_->getSessionId(), "sess-login-e2e");

  loginweb::OtpLogin otp;
  otp.phoneNo = kNumber;
  otp.code = "123456";
  controller->submitOtp(peer_.httpsUrl(), otp);
  ASSERT_TRUE(rummy_test::TickUntil([&] { return app_->loggedIn > 0; }));
  EXPECT_EQ(lobbies_, 1);
  EXPECT_TRUE(log_.has("setServer"));
  ASSERT_NE(app_->getMineInfo(), nullptr);
  EXPECT_EQ(app_->getMineInfo()->GetFriendId(), kUser);

  // The triple is stored: the token in the protected store only.
  engine::UserDefault* plain = engine::UserDefault::getInstance();
  EXPECT_EQ(plain->getStringForKey(""), kUser);
  EXPECT_EQ(plain->getStringForKey("0"), "1799999999");
  EXPECT_EQ(plain->getStringForKey("LoginKey"), "VelmoLogin");
  EXPECT_EQ(plain->getStringForKey("Velmo_access_token_key", ""), "");
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("Velmo_access_token_key", ""), kToken);

  // What the server received, in order: the signed session request, the
  // number with the session id, the code.
  const auto records = peer_.records("/mobileLogin.php");
  ASSERT_EQ(records.size(), 3u);
  const std::regex md5("[0-9a-f]{32}");
  EXPECT_EQ(records[0].form.at("gettoken"), "1");
  EXPECT_TRUE(std::regex_match(records[0].form.at("encryptedkey"), md5));
  EXPECT_EQ(records[0].headers.at("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(records[1].form.at("mobilenumber"), kNumber);
  EXPECT_EQ(records[1].form.at("sessionid"), "sess-login-e2e");
  EXPECT_EQ(records[1].form.at("retrycount"), "0");
  EXPECT_TRUE(std::regex_match(records[1].form.at("encryptedkey"), md5));
  EXPECT_TRUE(std::regex_match(records[1].form.at("currenttimestamp"), std::regex("[0-9]+\\.000000")));
  EXPECT_EQ(records[2].form.at("shortcode"), "123456");
  EXPECT_EQ(records[2].form.at("retrycount"), "1");
  EXPECT_EQ(records[2].form.at("sessionid"), "sess-login-e2e");
}

TEST_F(LoginWebE2ETest, AFailureStatusOpensNothingWhateverItsWords) {
  app_->setSessionId("sess-login-e2e");
  screen_->entry = "5000000000";
  LoginController::getInstance()->submitLogin(peer_.httpsUrl(), "5000000000", "");
  ASSERT_TRUE(rummy_test::TickUntil([&] { return peer_.records("/mobileLogin.php").size() == 1; }));
  // Let the reply arrive: the loading dialog goes, nothing opens.
  const double until = CMainApp::GetUTCTimeIntervalSince1970() + 1.0;
  rummy_test::TickUntil([&] { return CMainApp::GetUTCTimeIntervalSince1970() > until; });
  EXPECT_FALSE(logged("otpPanel "));
  EXPECT_FALSE(logged("popup "));
  EXPECT_EQ(lobbies_, 0);
  // The same road with status 200 opens the panel: the reply above did arrive.
  screen_->entry = kNumber;
  LoginController::getInstance()->submitLogin(peer_.httpsUrl(), kNumber, "");
  ASSERT_TRUE(rummy_test::TickUntil([&] { return logged("otpPanel "); })) << received();
}

TEST_F(LoginWebE2ETest, AnExpiredSessionAsksForANewOneAndResumes) {
  app_->setSessionId("stale");
  screen_->entry = kNumber;
  LoginController::getInstance()->submitLogin(peer_.httpsUrl(), kNumber, "");
  ASSERT_TRUE(rummy_test::TickUntil([&] { return logged("otpPanel "); }))
      << ::testing::PrintToString(log_.lines) << " received: " << received();
  const auto records = peer_.records("/mobileLogin.php");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].form.at("sessionid"), "stale");  // answered "sessionexpired"
  EXPECT_EQ(records[1].form.at("gettoken"), "1");
  EXPECT_EQ(records[2].form.at("sessionid"), "sess-login-e2e");
}

class LoginFacebookE2ETest : public LoginWebE2ETest {
 protected:
  LoginFacebookE2ETest() : LoginWebE2ETest("login_facebook.json") {}
  // "Link my account" on a Facebook row, then the Facebook sign-in of the
  // account fb-e2e-77: the OTP panel's link with the code it holds.
  void linkFacebookAccount(const std::string& chosenUserId) {
    engine::UserDefault::getInstance()->setStringForKey("FB_AccountIdKey", "fb-e2e-77");
    screen_->entry = kNumber;
    screen_->code = "654321";
    screen_->chosenUserId = chosenUserId;
    ASSERT_TRUE(LoginScreenHooks::get().linkFacebook);
    LoginScreenHooks::get().linkFacebook(kNumber, "654321", chosenUserId);
  }
};

TEST_F(LoginFacebookE2ETest, TheFacebookLinkWaitsForASessionIdThenLogsIn) {
  linkFacebookAccount("u-velmo8");
  ASSERT_TRUE(rummy_test::TickUntil([&] { return app_->loggedIn > 0; }))
      << ::testing::PrintToString(log_.lines) << " received: " << received();
  EXPECT_TRUE(log_.has("continue otp/fblogin"));
  EXPECT_EQ(lobbies_, 1);
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("Velmo_access_token_key", ""), kToken);

  const auto records = peer_.records("/mobileLogin.php");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].form.at("gettoken"), "1");
  const auto& link = records[1].form;
  EXPECT_EQ(link.at("mobilenumber"), kNumber);
  EXPECT_EQ(link.at("fb_id"), "fb-e2e-77");  // the signed-in Facebook account
  EXPECT_EQ(link.at("fbid"), "u-velmo8");    // the chosen row
  EXPECT_EQ(link.at("shortcode"), "654321");
  EXPECT_EQ(link.at("sessionid"), "sess-fb-e2e");
  EXPECT_EQ(link.count("retrycount"), 0u);
  // Signed over the number, the time stamp and the session id.
  EXPECT_EQ(link.at("encryptedkey"), velmo::md5(std::string(kNumber) + link.at("currenttimestamp") + "sess-fb-e2e"));
  // The install response goes twice: the body names it twice, in order.
  const std::string& body = records[1].body;
  const std::size_t first = body.find("&response_str=");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(body.find("&response_str=", first + 1), std::string::npos);
  EXPECT_LT(body.find("&fb_id="), body.find("&fbid="));
}

TEST_F(LoginFacebookE2ETest, ALinkAnsweredWithAFailureStatusLogsNothingIn) {
  app_->setSessionId("sess-fb-e2e");
  linkFacebookAccount("u-refused");
  ASSERT_TRUE(rummy_test::TickUntil([&] { return peer_.records("/mobileLogin.php").size() == 1; })) << received();
  const double until = CMainApp::GetUTCTimeIntervalSince1970() + 1.0;
  rummy_test::TickUntil([&] { return CMainApp::GetUTCTimeIntervalSince1970() > until; });
  EXPECT_EQ(app_->loggedIn, 0);
  EXPECT_EQ(lobbies_, 0);
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("Velmo_access_token_key", ""), "");
}

}  // namespace

int main(int argc, char** argv) {
  return rummy_test::runTests(
      argc, argv,
      new rummy_test::ServerEnvironment("login-web-e2e", {std::string(kUser) + ":" + kToken},
                                        std::string(RUMMY_SOURCE_ROOT) + "/tests/xmpp_e2e/app/app.json"));
}
