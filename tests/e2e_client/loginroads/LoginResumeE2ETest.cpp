// Login requests interrupted and sent again by themselves, through the
// launched app's screens on the test driver's clock: a login web request
// answered with a captcha page (opened in the login screen's web view, its
// address signed and naming the interrupted request; the page ends with the
// game's "continue_request" action), or answered "sessionexpired" so that a
// new session id is fetched first. Each road checks that the interrupted
// request goes out again exactly once, from its own panel and with the
// session id it needs, that the player ends where the request leads (the
// code panel, or the lobby after the XMPP login) and that no loading box is
// left. The OTP panel's account list (the e-mail link, the sign-up form's
// new account, the Facebook row's link) and the number panel are played the
// same way. The edges: the captcha page closed unpassed, a session id that
// arrives twice, the phone turned or put away while the id is fetched, and a
// Facebook token kept from an earlier login.
//
// Every test has a fresh login web server (loginresume_web.json), so its
// one-time answers and its first session id are its own.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "WebServerEnvironment.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/login/DisplayNameLayer.h"
#include "Classes/ui/login/LoginInfoPopup.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/login/NumberLoginLayer.h"
#include "Classes/ui/login/OtpLayer.h"
#include "Classes/ui/login/SignUpPopup.h"
#include "Classes/ui/tutorial/AskForInteractiveTutorialLayer.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/gfx/Label.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/plugin/FacebookAgent.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/WebView.h"
#include "engine/ui/extension/TableView.h"
#include "host/NativeCallbacks.h"
#include "tests/velmo/HttpPeer.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

using Record = velmo_test::HttpPeer::Record;

const char kArea[] = "loginresume";
const char kUser[] = "player";
const char kToken[] = "vtok-session";
const char kFirstSession[] = "sess-one";
const char kSecondSession[] = "sess-two";
const char kName[] = "Asha K";
const char kScheme[] = "fennolixquandrelo://open?continue_request=1";

e2e_client::WebServerEnvironment* g_environment = nullptr;

bool has(const Record& record, const char* field) { return record.form.count(field) != 0; }
std::string field(const Record& record, const char* name) {
  auto found = record.form.find(name);
  return found == record.form.end() ? std::string() : found->second;
}

// Where the request is interrupted.
enum class At { kNumber, kCode, kResend, kDisplayName };
// How: a captcha page, or "sessionexpired" and a new session id.
enum class By { kCaptcha, kExpiredSession };
// Where the player ends.
enum class End { kCodePanel, kLobby };

struct Road {
  const char* name;
  const char* number;
  const char* code;
  At at;
  By by;
  const char* suffix;   // the captcha address's ending: the interrupted request's layer and type
  int sent;             // requests of the interrupted kind in the end, the resumed one included
  End end;
};

const Road kRoads[] = {
    {"captcha_at_sign_in", "9000000021", "212121", At::kNumber, By::kCaptcha, "&layer=login&type=login", 2,
     End::kCodePanel},
    {"captcha_at_code", "9000000022", "222222", At::kCode, By::kCaptcha, "&layer=otp&type=login", 2, End::kLobby},
    {"expired_at_code", "9000000023", "232323", At::kCode, By::kExpiredSession, "", 2, End::kLobby},
    // The number request and the resend carry the same fields: the number, then two resends.
    {"expired_at_resend", "9000000024", "", At::kResend, By::kExpiredSession, "", 3, End::kCodePanel},
    {"captcha_at_resend", "9000000036", "", At::kResend, By::kCaptcha, "&layer=otp&type=resendotp", 3, End::kCodePanel},
    {"expired_at_display_name", "9000000025", "252525", At::kDisplayName, By::kExpiredSession, "", 2, End::kLobby},
};

class LoginResumeFixture : public e2e_client::LaunchedAppFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    web_ = std::make_unique<velmo_test::HttpPeer>(RUMMY_LOGIN_RESUME_WEB_SCENARIO);
    ASSERT_TRUE(web_->ok()) << web_->error();
    launchReady(g_environment->server.env(), *web_, "resume-device");
    // The host's pause and resume reach the launched app as on a phone.
    engine::HostLifecycle::install();
  }
  void TearDown() override {
    engine::HostLifecycle::uninstall();
    LaunchedAppFixture::TearDown();
    web_.reset();
  }

  LoginScene* loginScreen() const { return dynamic_cast<LoginScene*>(app_->getSceneLayer()); }
  OtpLayer* codePanel() const {
    LoginScene* login = loginScreen();
    return login ? dynamic_cast<OtpLayer*>(login->getChildByTag(LoginScene::kOtpPanelTag)) : nullptr;
  }
  DisplayNameLayer* namePanel() const {
    return dynamic_cast<DisplayNameLayer*>(tagged(scene(), DisplayNameLayer::kPanelTag));
  }
  // The captcha page in the login screen's web view.
  WebViewLayer* captchaPage() const {
    LoginScene* login = loginScreen();
    return login ? dynamic_cast<WebViewLayer*>(login->getChildByTag(LoginScene::kPageViewTag)) : nullptr;
  }
  std::vector<Record> sent(const std::function<bool(const Record&)>& which) const {
    std::vector<Record> found;
    for (const Record& record : web_->records("/mobileLogin.php")) {
      if (which(record)) found.push_back(record);
    }
    return found;
  }
  std::size_t sessionRequests() const {
    return sent([](const Record& r) { return has(r, "gettoken"); }).size();
  }
  // The requests of one kind: the number's (also the resend's), the code's, the new account's.
  std::vector<Record> requestsAt(At at, const std::string& number) const {
    return sent([&](const Record& r) {
      if (field(r, "mobilenumber") != number) return false;
      switch (at) {
        case At::kNumber:
        case At::kResend:
          return !has(r, "shortcode");
        case At::kCode:
          return has(r, "shortcode") && !has(r, "newaccount");
        case At::kDisplayName:
          return has(r, "newaccount");
      }
      return false;
    });
  }
  std::string dump() const {
    std::string text;
    for (const Record& record : web_->records()) text += record.path + " " + (record.path == "/loginReceived.php" ? record.body : record.body.substr(0, 160)) + "\n";
    return text;
  }

  void launch() {
    ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
    driver_->tick();
    e2e_client::playFor(*driver_, 4.0);
    ASSERT_NE(loginScreen(), nullptr) << driver_->printTree(scene());
  }
  // The login screen's field and CONTINUE.
  void submitNumber(const std::string& number) {
    LoginScene* login = loginScreen();
    ASSERT_NE(login, nullptr) << driver_->printTree(scene());
    engine::Node* background = login->getChildByTag(LoginScene::kBackgroundTag);
    auto* box = dynamic_cast<engine::ui::EditBox*>(tagged(background, LoginScene::kFieldTag));
    ASSERT_NE(box, nullptr);
    driver_->tap(box);
    box->openKeyboard();
    while (!std::string(box->getText()).empty()) box->deleteBackward();
    for (char c : number) box->insertText(std::string(1, c));
    box->pressReturn();
    e2e_client::playFor(*driver_, 0.2);
    driver_->tap(tagged(background, LoginScene::kContinueButtonTag));
  }
  void waitForTheCodePanel() {
    ASSERT_TRUE(play([&] { return codePanel() != nullptr && loadingBox() == nullptr; }, 30))
        << "no code panel; the web server got:\n" << dump() << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 0.3);
  }
  void submitCode(const std::string& code) {
    OtpLayer* otp = codePanel();
    ASSERT_NE(otp, nullptr);
    auto* box = dynamic_cast<engine::ui::EditBox*>(tagged(otp, OtpLayer::kCodeBoxTag));
    ASSERT_NE(box, nullptr);
    type(box, code);
    box->pressReturn();
    driver_->tap(tagged(otp, OtpLayer::kSubmitTag));
  }
  void submitDisplayName() {
    DisplayNameLayer* panel = nullptr;
    ASSERT_TRUE(play([&] { return (panel = namePanel()) != nullptr; }, 30)) << dump();
    e2e_client::playFor(*driver_, 0.3);
    auto* box = dynamic_cast<engine::ui::EditBox*>(tagged(panel, DisplayNameLayer::kNameTag));
    ASSERT_NE(box, nullptr);
    type(box, kName);
    box->pressReturn();
    e2e_client::playFor(*driver_, 0.2);
    driver_->tap(tagged(panel, DisplayNameLayer::kContinueTag));
  }
  // The resend link once the countdown has run out.
  void tapResend() {
    engine::Node* item = nullptr;
    ASSERT_TRUE(play([&] {
      OtpLayer* otp = codePanel();
      item = otp ? tagged(otp, OtpLayer::kResendItemTag) : nullptr;
      return item != nullptr && item->isVisible() && item->getParent()->isVisible();
    })) << driver_->printTree(scene());
    e2e_client::screenshot(kArea, std::string(road_) + "_resend_offered");
    ASSERT_TRUE(driver_->tap(item)) << driver_->printTree(codePanel());
  }
  // The captcha page on the login screen, its address signed and ending in the suffix.
  void expectTheCaptchaPage(const std::string& suffix) {
    ASSERT_TRUE(play([&] { return captchaPage() != nullptr && loadingBox() == nullptr; }, 30))
        << dump() << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 0.5);
    e2e_client::screenshot(kArea, std::string(road_) + "_captcha");
    engine::experimental::ui::WebView* view = captchaPage()->webView();
    ASSERT_NE(view, nullptr);
    const std::string address = view->getURL();
    EXPECT_EQ(address.rfind(web_->httpsUrl() + "/captcha.php?road=", 0), 0u) << address;
    EXPECT_NE(address.find(suffix), std::string::npos) << address;
  }
  // The page's end: the game's action naming the interrupted request.
  void passTheCaptcha(const std::string& suffix) {
    ASSERT_NE(captchaPage(), nullptr);
    captchaPage()->webView()->simulateNavigationForTesting(kScheme + suffix);
  }
  void expectTheLobby() {
    ASSERT_TRUE(play([&] { return inLobby(); }, 30)) << dump() << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 0.5);
    EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("Velmo_access_token_key", ""), kToken);
    EXPECT_EQ(app_->getSession()->GetClientSettings()->user, kUser);
  }

  std::unique_ptr<velmo_test::HttpPeer> web_;
  const char* road_ = "";
};

// ---- The interrupted requests, one row each ----

class LoginResumeRoadsE2ETest : public LoginResumeFixture, public ::testing::WithParamInterface<Road> {};

TEST_P(LoginResumeRoadsE2ETest, TheInterruptedRequestGoesOutAgainOnce) {
  const Road& road = GetParam();
  road_ = road.name;
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_NO_FATAL_FAILURE(submitNumber(road.number));
  if (road.at != At::kNumber) {
    ASSERT_NO_FATAL_FAILURE(waitForTheCodePanel());
    if (road.at == At::kResend) {
      ASSERT_NO_FATAL_FAILURE(tapResend());
    } else {
      ASSERT_NO_FATAL_FAILURE(submitCode(road.code));
    }
    if (road.at == At::kDisplayName) {
      ASSERT_NO_FATAL_FAILURE(submitDisplayName());
    }
  }
  const std::size_t before = road.sent - 1;
  if (road.by == By::kCaptcha) {
    ASSERT_NO_FATAL_FAILURE(expectTheCaptchaPage(road.suffix));
    // Nothing goes out again until the page has been passed.
    EXPECT_EQ(requestsAt(road.at, road.number).size(), before) << dump();
    ASSERT_NO_FATAL_FAILURE(passTheCaptcha(road.suffix));
    ASSERT_TRUE(play([&] { return captchaPage() == nullptr || !loginScreen(); }))
        << "the passed captcha page stayed open";
  }
  if (road.end == End::kLobby) {
    ASSERT_NO_FATAL_FAILURE(expectTheLobby());
  } else {
    ASSERT_TRUE(play([&] { return requestsAt(road.at, road.number).size() >= before + 1; }, 30)) << dump();
    ASSERT_NO_FATAL_FAILURE(waitForTheCodePanel());
  }
  e2e_client::playFor(*driver_, 1.0);
  e2e_client::screenshot(kArea, std::string(road.name) + "_end");
  const std::vector<Record> requests = requestsAt(road.at, road.number);
  ASSERT_EQ(requests.size(), static_cast<std::size_t>(road.sent)) << dump();
  // The captcha keeps the session; an expired session is renewed once and the
  // request goes out again with the new one.
  const bool renewed = road.by == By::kExpiredSession;
  EXPECT_EQ(field(requests.back(), "sessionid"), renewed ? kSecondSession : kFirstSession);
  EXPECT_EQ(field(requests[requests.size() - 2], "sessionid"), kFirstSession);
  EXPECT_EQ(sessionRequests(), renewed ? 2u : 1u) << dump();
  EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
  if (road.at == At::kResend) {
    // The new countdown of the second answer.
    auto* countdown = dynamic_cast<engine::Label*>(tagged(codePanel(), OtpLayer::kCountdownTag));
    ASSERT_NE(countdown, nullptr);
    // Counting down from the renewed answer's 30 s, not the first answer's 1 s.
    EXPECT_GE(std::atoi(countdown->getString().c_str()), 20) << countdown->getString();
  }
  if (road.at == At::kDisplayName) {
    EXPECT_EQ(field(requests.back(), "displayname"), kName);
    EXPECT_EQ(field(requests.back(), "signup"), "1");
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, LoginResumeRoadsE2ETest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

// ---- The edges a player meets ----

class LoginResumeEdgesE2ETest : public LoginResumeFixture {
 protected:
  // The number's code panel, its request sent once with the first session id.
  void expectTheCodePanelAfterOneRequest(const std::string& number) {
    ASSERT_NO_FATAL_FAILURE(waitForTheCodePanel());
    e2e_client::playFor(*driver_, 1.0);
    e2e_client::screenshot(kArea, std::string(road_) + "_end");
    const std::vector<Record> requests = requestsAt(At::kNumber, number);
    ASSERT_EQ(requests.size(), 1u) << dump();
    EXPECT_FALSE(field(requests.front(), "sessionid").empty());
    EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
  }
};

// The page closed without passing: the login screen as it was, nothing sent
// again, and the next CONTINUE asks the server once more.
TEST_F(LoginResumeEdgesE2ETest, CaptchaPageClosedUnpassed) {
  road_ = "captcha_closed";
  const char number[] = "9000000026";
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_NO_FATAL_FAILURE(submitNumber(number));
  ASSERT_NO_FATAL_FAILURE(expectTheCaptchaPage("&layer=login&type=login"));
  engine::Node* close = tagged(captchaPage(), WebViewLayer::kCloseTag);
  ASSERT_NE(close, nullptr) << driver_->printTree(captchaPage());
  ASSERT_TRUE(driver_->tap(close));
  ASSERT_TRUE(play([&] { return captchaPage() == nullptr; })) << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 1.0);
  e2e_client::screenshot(kArea, "captcha_closed_login");
  ASSERT_NE(loginScreen(), nullptr);
  EXPECT_EQ(codePanel(), nullptr);
  EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
  EXPECT_EQ(requestsAt(At::kNumber, number).size(), 1u) << dump();
  ASSERT_NO_FATAL_FAILURE(submitNumber(number));
  ASSERT_NO_FATAL_FAILURE(expectTheCaptchaPage("&layer=login&type=login"));
  EXPECT_EQ(requestsAt(At::kNumber, number).size(), 2u) << dump();
  EXPECT_EQ(sessionRequests(), 1u);
}

// Two session ids answer one interrupted request: it goes out once.
TEST_F(LoginResumeEdgesE2ETest, SessionIdArrivesTwice) {
  road_ = "id_twice";
  const char number[] = "9000000031";
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_NO_FATAL_FAILURE(submitNumber(number));
  app_->getSessionIdFromServer(false);
  ASSERT_TRUE(play([&] { return sessionRequests() == 2; }, 30)) << dump();
  ASSERT_NO_FATAL_FAILURE(expectTheCodePanelAfterOneRequest(number));
}

// The phone turned while the id is fetched: the login screen built again
// upright resumes the request.
TEST_F(LoginResumeEdgesE2ETest, TurnedWhileTheIdIsFetched) {
  road_ = "turned";
  const char number[] = "9000000032";
  ASSERT_NO_FATAL_FAILURE(launch());
  engine::Node* before = app_->getSceneLayer();
  ASSERT_NO_FATAL_FAILURE(submitNumber(number));
  app_->applicationScreenSizeChanged(640, 960);
  ASSERT_TRUE(play([&] { return loginScreen() != nullptr && loginScreen() != before; })) << driver_->printTree(scene());
  ASSERT_NO_FATAL_FAILURE(expectTheCodePanelAfterOneRequest(number));
}

// The display-name request answered with a captcha page names the OTP
// panel's new-account form, which this road has not opened: the passed page
// sends nothing again, the display-name panel stays, and its CONTINUE sends
// the name once more, which leads to the lobby.
TEST_F(LoginResumeEdgesE2ETest, CaptchaAtTheDisplayNameLeavesItsPanelToThePlayer) {
  road_ = "captcha_at_display_name";
  const char number[] = "9000000035";
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_NO_FATAL_FAILURE(submitNumber(number));
  ASSERT_NO_FATAL_FAILURE(waitForTheCodePanel());
  ASSERT_NO_FATAL_FAILURE(submitCode("353535"));
  ASSERT_NO_FATAL_FAILURE(submitDisplayName());
  ASSERT_NO_FATAL_FAILURE(expectTheCaptchaPage("&layer=otp&type=newaccount"));
  ASSERT_NO_FATAL_FAILURE(passTheCaptcha("&layer=otp&type=newaccount"));
  ASSERT_TRUE(play([&] { return captchaPage() == nullptr; })) << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 1.0);
  e2e_client::screenshot(kArea, "captcha_at_display_name_passed");
  EXPECT_EQ(requestsAt(At::kDisplayName, number).size(), 1u) << dump();
  EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
  DisplayNameLayer* panel = namePanel();
  ASSERT_NE(panel, nullptr) << driver_->printTree(scene());
  driver_->tap(tagged(panel, DisplayNameLayer::kContinueTag));
  ASSERT_NO_FATAL_FAILURE(expectTheLobby());
  const std::vector<Record> requests = requestsAt(At::kDisplayName, number);
  ASSERT_EQ(requests.size(), 2u) << dump();
  EXPECT_EQ(field(requests.back(), "displayname"), kName);
  EXPECT_EQ(field(requests.back(), "sessionid"), kFirstSession);
}

// The phone put away while the id is fetched, and brought back: the id's
// answer still resumes the request while the phone is away, and the reply
// that comes in the background is not acted on, so the player comes back to
// the login screen with no box left; CONTINUE asks again and opens the code
// panel.
TEST_F(LoginResumeEdgesE2ETest, BackgroundedWhileTheIdIsFetched) {
  road_ = "backgrounded";
  const char number[] = "9000000033";
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_NO_FATAL_FAILURE(submitNumber(number));
  host::native::engineView::onPause();
  ASSERT_TRUE(play([&] { return app_->IsApplicationRunningInBackground(); }));
  // Away until the resumed request has reached the server.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (requestsAt(At::kNumber, number).empty() && std::chrono::steady_clock::now() < deadline) whileAway();
  ASSERT_EQ(requestsAt(At::kNumber, number).size(), 1u) << dump();
  EXPECT_EQ(sessionRequests(), 1u) << dump();
  ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
  ASSERT_TRUE(play([&] { return loginScreen() != nullptr && loadingBox() == nullptr; }, 30))
      << dump() << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 1.0);
  e2e_client::screenshot(kArea, "backgrounded_back");
  EXPECT_EQ(codePanel(), nullptr);
  ASSERT_NO_FATAL_FAILURE(submitNumber(number));
  ASSERT_NO_FATAL_FAILURE(waitForTheCodePanel());
  e2e_client::screenshot(kArea, "backgrounded_end");
  EXPECT_EQ(requestsAt(At::kNumber, number).size(), 2u) << dump();
  EXPECT_EQ(sessionRequests(), 1u) << dump();
  EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
}

// A Facebook token kept from the Facebook sign-in: the code interrupted by an
// expired session is resumed as the Facebook login with that code, sent once;
// the code's own request is not sent again.
TEST_F(LoginResumeEdgesE2ETest, FacebookTokenTurnsTheCodeIntoTheFacebookLogin) {
  road_ = "facebook_code";
  const char number[] = "9000000029";
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_NO_FATAL_FAILURE(submitNumber(number));
  ASSERT_NO_FATAL_FAILURE(waitForTheCodePanel());
  // The token the Facebook sign-in leaves behind.
  engine::SecureStore::getInstance()->setStringForKey("FB_AccessTokenKey", "fb-token-e2e");
  ASSERT_NO_FATAL_FAILURE(submitCode("292929"));
  // Its account opens the lobby (the XMPP login that follows is the Facebook road's own).
  ASSERT_TRUE(play([&] { return lobby() != nullptr; }, 30)) << dump() << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, "facebook_code_end");
  EXPECT_EQ(requestsAt(At::kCode, number).size(), 1u) << dump();
  EXPECT_EQ(sessionRequests(), 2u) << dump();
  const std::vector<Record> facebook = web_->records("/loginReceived.php");
  ASSERT_EQ(facebook.size(), 1u) << dump();
  EXPECT_EQ(field(facebook.front(), "shortcode"), "292929");
  EXPECT_EQ(field(facebook.front(), "emailId"), number);
  EXPECT_EQ(field(facebook.front(), "token"), "fb-token-e2e");
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("Velmo_access_token_key", ""), kToken);
}

// A Facebook token kept, and the sign-in's number sent with no session id:
// a typed number is not a Facebook login, so its CONTINUE drops the token
// from the protected store and the request the id arrives for is the
// number's own, sent once with that id; the code panel opens at the first
// CONTINUE.
TEST_F(LoginResumeEdgesE2ETest, FacebookTokenAndTheSignInWithoutASession) {
  road_ = "facebook_sign_in";
  const char number[] = "9000000034";
  engine::SecureStore::getInstance()->setStringForKey("FB_AccessTokenKey", "fb-token-e2e");
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_NO_FATAL_FAILURE(submitNumber(number));
  ASSERT_NO_FATAL_FAILURE(expectTheCodePanelAfterOneRequest(number));
  EXPECT_EQ(sessionRequests(), 1u);
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("FB_AccessTokenKey", ""), "");
  EXPECT_TRUE(web_->records("/loginReceived.php").empty()) << dump();
}

// ---- The OTP panel's account list ----

// A code answered with the accounts found for the number; the row the
// player links, or the new account of the sign-up form, answered
// "sessionexpired" once.
struct ListRoad {
  const char* name;
  const char* number;
  const char* code;
  const char* row;  // the row touched in the account list
  End end;          // the lobby, or the code panel's close with the reply's popup
};

const ListRoad kListRoads[] = {
    {"expired_at_email_link", "9000000041", "414141", "asha@example.com", End::kCodePanel},
    {"expired_at_sign_up_form", "9000000042", "424343", LoginInfoPopup::kNewAccountRow, End::kLobby},
};

class LoginResumeListE2ETest : public LoginResumeFixture, public ::testing::WithParamInterface<ListRoad> {
 protected:
  void TearDown() override {
    LoginResumeFixture::TearDown();
    // The Facebook sign-in's account and script are the Facebook road's own.
    plugin::FacebookAgent::getInstance()->resetForTesting();
  }
  LoginInfoPopup* accountList() const {
    OtpLayer* otp = codePanel();
    return otp ? dynamic_cast<LoginInfoPopup*>(otp->getChildByTag(LoginInfoPopup::kDimTag)) : nullptr;
  }
  SignUpPopup* signUpForm() const {
    OtpLayer* otp = codePanel();
    return otp ? dynamic_cast<SignUpPopup*>(otp->getChildByTag(SignUpPopup::kDimTag)) : nullptr;
  }
  // Touches the row with the text, then the confirm button.
  void chooseRow(const std::string& text) {
    LoginInfoPopup* list = nullptr;
    ASSERT_TRUE(play([&] { return (list = accountList()) != nullptr && loadingBox() == nullptr; }, 30))
        << dump() << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 0.5);
    e2e_client::screenshot(kArea, std::string(road_) + "_list");
    int index = -1;
    for (std::size_t i = 0; i < list->rows().accounts.size(); ++i) {
      if (list->rows().accounts[i].text == text) index = static_cast<int>(i);
    }
    ASSERT_GE(index, 0) << "no row " << text;
    auto* table = e2e_client::findFirst<engine::extension::TableView>(list);
    ASSERT_NE(table, nullptr);
    engine::extension::TableViewCell* cell = table->cellAtIndex(index);
    engine::Node* background = cell ? cell->getChildByTag(LoginInfoPopup::kRowBackgroundTag) : nullptr;
    ASSERT_NE(background, nullptr) << driver_->printTree(list);
    driver_->tap(background->convertToWorldSpace(engine::Vec2(background->getContentSize().width / 3,
                                                              background->getContentSize().height / 2)));
    e2e_client::playFor(*driver_, 0.3);
    ASSERT_EQ(list->chosenRow(), index) << "the touched row was not chosen";
    ASSERT_TRUE(driver_->tap(tagged(list, LoginInfoPopup::kLinkTag))) << driver_->printTree(list);
  }
  void fillTheSignUpForm() {
    SignUpPopup* form = nullptr;
    ASSERT_TRUE(play([&] { return (form = signUpForm()) != nullptr; })) << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 0.3);
    auto* box = dynamic_cast<engine::ui::EditBox*>(tagged(form, SignUpPopup::kNameTag));
    ASSERT_NE(box, nullptr) << driver_->printTree(form);
    type(box, kName);
    box->pressReturn();
    e2e_client::playFor(*driver_, 0.2);
    e2e_client::screenshot(kArea, std::string(road_) + "_form");
    ASSERT_TRUE(driver_->tap(tagged(form, SignUpPopup::kContinueTag))) << driver_->printTree(form);
  }
  std::vector<Record> resumedRequests(const ListRoad& road) const {
    const bool link = road.end == End::kCodePanel;
    return sent([&](const Record& r) {
      return field(r, "mobilenumber") == road.number && (link ? has(r, "email") : has(r, "newaccount"));
    });
  }
};

TEST_P(LoginResumeListE2ETest, TheInterruptedRequestGoesOutAgainOnce) {
  const ListRoad& road = GetParam();
  road_ = road.name;
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_NO_FATAL_FAILURE(submitNumber(road.number));
  ASSERT_NO_FATAL_FAILURE(waitForTheCodePanel());
  ASSERT_NO_FATAL_FAILURE(submitCode(road.code));
  ASSERT_NO_FATAL_FAILURE(chooseRow(road.row));
  if (road.end == End::kLobby) {
    ASSERT_NO_FATAL_FAILURE(fillTheSignUpForm());
    ASSERT_NO_FATAL_FAILURE(expectTheLobby());
  } else {
    // Linked: the code panel closes and the reply shows in a popup.
    ASSERT_TRUE(play([&] { return resumedRequests(road).size() >= 2 && codePanel() == nullptr; }, 30))
        << dump() << driver_->printTree(scene());
    ASSERT_TRUE(play([&] { return e2e_client::findFirst<PopUpDialog>(scene()) != nullptr; }, 30))
        << driver_->printTree(scene());
    auto* popup = e2e_client::findFirst<PopUpDialog>(scene());
    EXPECT_NE(e2e_client::findNode(popup, [](engine::Node* node) {
                auto* label = dynamic_cast<engine::Label*>(node);
                return label && label->getString() == "Linked to asha@example.com";
              }), nullptr)
        << driver_->printTree(popup);
  }
  e2e_client::playFor(*driver_, 1.0);
  e2e_client::screenshot(kArea, std::string(road.name) + "_end");
  const std::vector<Record> requests = resumedRequests(road);
  ASSERT_EQ(requests.size(), 2u) << dump();
  EXPECT_EQ(field(requests.front(), "sessionid"), kFirstSession);
  EXPECT_EQ(field(requests.back(), "sessionid"), kSecondSession);
  EXPECT_EQ(sessionRequests(), 2u) << dump();
  EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
  if (road.end == End::kCodePanel) {
    EXPECT_EQ(field(requests.back(), "email"), road.row);
  } else {
    EXPECT_EQ(field(requests.back(), "displayname"), kName);
    EXPECT_EQ(field(requests.back(), "shortcode"), road.code);
  }
}

// The Facebook row of the account list: the Facebook sign-in, then its link
// to the number with the typed code, answered "sessionexpired". The sign-in
// has stored its token, so the request sent again with the new id is the
// Facebook login with the code, once; the link is not sent again.
TEST_F(LoginResumeListE2ETest, FacebookLinkResumedAsTheFacebookLoginWithTheCode) {
  road_ = "expired_at_facebook_link";
  const char number[] = "9000000043";
  plugin::FacebookAgent::getInstance()->script().set("login", plugin::Outcome::success());
  plugin::FacebookAgent::getInstance()->setAccount("fb-account-43", "fb-token-43");
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_NO_FATAL_FAILURE(submitNumber(number));
  ASSERT_NO_FATAL_FAILURE(waitForTheCodePanel());
  ASSERT_NO_FATAL_FAILURE(submitCode("434343"));
  ASSERT_NO_FATAL_FAILURE(chooseRow("Asha Fb"));
  ASSERT_TRUE(play([&] { return lobby() != nullptr; }, 30)) << dump() << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 1.0);
  e2e_client::screenshot(kArea, std::string(road_) + "_end");
  const std::vector<Record> links =
      sent([&](const Record& r) { return field(r, "mobilenumber") == number && has(r, "fbid"); });
  ASSERT_EQ(links.size(), 1u) << dump();
  EXPECT_EQ(field(links.front(), "sessionid"), kFirstSession);
  EXPECT_EQ(field(links.front(), "fb_id"), "fb-account-43");
  const std::vector<Record> facebook = web_->records("/loginReceived.php");
  ASSERT_EQ(facebook.size(), 1u) << dump();
  EXPECT_EQ(field(facebook.front(), "shortcode"), "434343");
  EXPECT_EQ(field(facebook.front(), "token"), "fb-token-43");
  EXPECT_EQ(sessionRequests(), 2u) << dump();
  // The web login is over: the login screen, its panels and its box are gone
  // (the XMPP login that follows is the Facebook road's own).
  EXPECT_EQ(loginScreen(), nullptr) << driver_->printTree(scene());
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("Velmo_access_token_key", ""), kToken);
}

INSTANTIATE_TEST_SUITE_P(Roads, LoginResumeListE2ETest, ::testing::ValuesIn(kListRoads),
                         [](const ::testing::TestParamInfo<ListRoad>& road) { return std::string(road.param.name); });

// ---- The number panel ----

// An e-mail address with no account yet asks for a number on the number
// panel; its request answered "sessionexpired" goes out again once, from the
// number panel with the new id, and opens the code panel.
TEST_F(LoginResumeEdgesE2ETest, NumberPanelResumedWithTheNewSession) {
  road_ = "expired_at_number_panel";
  const char email[] = "asha44@example.com";
  const char number[] = "9000000044";
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_NO_FATAL_FAILURE(submitNumber(email));
  NumberLoginLayer* panel = nullptr;
  ASSERT_TRUE(play([&] {
    LoginScene* login = loginScreen();
    panel = login ? dynamic_cast<NumberLoginLayer*>(login->getChildByTag(NumberLoginLayer::kPanelTag)) : nullptr;
    return panel != nullptr && loadingBox() == nullptr;
  }, 30)) << dump() << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, std::string(road_) + "_panel");
  auto* box = dynamic_cast<engine::ui::EditBox*>(tagged(panel, NumberLoginLayer::kFieldTag));
  ASSERT_NE(box, nullptr) << driver_->printTree(panel);
  type(box, number);
  box->pressReturn();
  e2e_client::playFor(*driver_, 0.2);
  ASSERT_TRUE(driver_->tap(tagged(panel, NumberLoginLayer::kSubmitTag))) << driver_->printTree(panel);
  ASSERT_NO_FATAL_FAILURE(waitForTheCodePanel());
  e2e_client::playFor(*driver_, 1.0);
  e2e_client::screenshot(kArea, std::string(road_) + "_end");
  const std::vector<Record> requests =
      sent([&](const Record& r) { return field(r, "mobilenumber") == number && !has(r, "shortcode"); });
  ASSERT_EQ(requests.size(), 2u) << dump();
  EXPECT_EQ(field(requests.front(), "sessionid"), kFirstSession);
  EXPECT_EQ(field(requests.back(), "sessionid"), kSecondSession);
  EXPECT_EQ(field(requests.back(), "emailid"), email);
  EXPECT_EQ(sessionRequests(), 2u) << dump();
  EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new e2e_client::WebServerEnvironment("login-resume-e2e", RUMMY_LOGIN_RESUME_WEB_SCENARIO,
                                                       {std::string(kUser) + ":" + kToken}, RUMMY_SESSION_SCENARIO);
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
