// The social sign-in roads of the launched app, through the login screen on
// the test driver's clock: the deployment's content host serves the Facebook
// option file, so the login screen shows its Facebook button; the desktop
// Facebook agent answers the sign-in as scripted (success, the player
// cancelling, the plug-in failing), and the login web server takes the
// Facebook login's token or refuses it. Whatever the outcome, the player ends
// on a screen that works: the lobby, or the login screen with no loading box
// left and its Facebook button and number field there to try again. After a
// success the login is kept across a restart of the app. Along the way, the
// sign-in's journey and analytics events and the install tracker's reports
// at the host; the help desk's support mail with the install's facts; and
// the lobby's invitation shared through the share plug-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "WebServerEnvironment.h"
#include "Classes/app/GameSoundManager.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/InviteFeatureLayer.h"
#include "Classes/ui/login/LoginController.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/login/OtpLayer.h"
#include "Classes/ui/settings/CommonSettingLayer.h"
#include "Classes/ui/settings/SettingLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/plugin/DesktopShare.h"
#include "engine/plugin/FacebookAgent.h"
#include "engine/plugin/PluginManager.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/extension/TableView.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"
#include "tests/velmo/HttpPeer.h"
#include "velmo/ShareViaHandler.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

using Record = velmo_test::HttpPeer::Record;

const char kArea[] = "signinroads";
const char kUser[] = "player";
const char kToken[] = "vtok-session";
const char kNumber[] = "9000000001";
const char kCode[] = "424242";
const char kFacebookAccount[] = "fb-account-1";
const char kGoodToken[] = "fb-token-ok";
const char kRefusedToken[] = "fb-token-refused";
const char kRefusal[] = "Error: Your Facebook login could not be verified";

e2e_client::WebServerEnvironment* g_environment = nullptr;

std::string field(const Record& record, const char* name) {
  auto found = record.form.find(name);
  return found == record.form.end() ? std::string() : found->second;
}

enum class Step {
  kLoginScreen,       // the login screen with its Facebook button, no box or panel
  kFacebookOk,        // the Facebook button, the sign-in succeeds, the server takes the token: the lobby
  kFacebookCancel,    // the Facebook button, the player backs out of the sign-in: the login screen
  kFacebookFail,      // the Facebook button, the plug-in fails: the login screen
  kFacebookRefused,   // the Facebook button, the sign-in succeeds, the server refuses the token
  kNumberAndCode,     // the number and its code, the other way in: the lobby
  kRelaunch,          // the app ended and launched again over the same files: the lobby at once
};

struct Road {
  const char* name;
  std::vector<Step> steps;
};

const Road kRoads[] = {
    {"facebook_kept_across_a_restart", {Step::kLoginScreen, Step::kFacebookOk, Step::kRelaunch}},
    {"cancelled_then_again", {Step::kLoginScreen, Step::kFacebookCancel, Step::kLoginScreen, Step::kFacebookOk}},
    {"failed_then_the_number", {Step::kLoginScreen, Step::kFacebookFail, Step::kLoginScreen, Step::kNumberAndCode}},
    {"refused_then_again_and_the_number",
     {Step::kLoginScreen, Step::kFacebookRefused, Step::kLoginScreen, Step::kFacebookRefused, Step::kLoginScreen,
      Step::kNumberAndCode}},
};

// The launched app against the program's servers, each test with its own
// device; `roadName` names the screenshots and the device.
class SignInFixture : public e2e_client::LaunchedAppFixture {
 protected:
  virtual std::string roadName() const = 0;

  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    g_environment->web->skipExistingRecords();
    plugin::FacebookAgent::getInstance()->resetForTesting();
    // The content host answers the login screen's Facebook option; the web
    // server takes the journey events.
    deployedExtraSettings_ = "[content]\nstatic_content_url = " + g_environment->web->httpsUrl() +
                             "\n[tracking]\nhost = " + g_environment->web->httpsUrl() + "\n";
    launchReady(g_environment->server.env(), *g_environment->web, "signin-device-" + roadName());
  }
  void TearDown() override {
    LaunchedAppFixture::TearDown();
    plugin::FacebookAgent::getInstance()->resetForTesting();
  }

  std::string shot(int index, const std::string& what) const {
    return roadName() + "_" + std::to_string(index) + "_" + what;
  }
  LoginScene* loginScreen() const { return dynamic_cast<LoginScene*>(app_->getSceneLayer()); }
  OtpLayer* codePanel() const { return dynamic_cast<OtpLayer*>(tagged(scene(), LoginScene::kOtpPanelTag)); }
  engine::Node* background() const {
    LoginScene* login = loginScreen();
    return login ? login->getChildByTag(LoginScene::kBackgroundTag) : nullptr;
  }
  engine::Node* facebookButton() const {
    engine::Node* bg = background();
    engine::Node* button = bg ? bg->getChildByTag(LoginScene::kFacebookButtonTag) : nullptr;
    return button && button->isVisible() ? button : nullptr;
  }
  static std::string stored(const char* key) { return engine::UserDefault::getInstance()->getStringForKey(key, ""); }
  static std::string secret(const char* key) { return engine::SecureStore::getInstance()->getStringForKey(key, ""); }
  std::vector<Record> facebookLogins() const { return web().records("/loginReceived.php"); }
  // How often the tracking endpoint received the journey event `name`.
  std::size_t journeyEvents(const std::string& name) const {
    std::size_t count = 0;
    for (const Record& record : web().records("/qndlo_events.php")) count += field(record, "event_name") == name;
    return count;
  }
  // The host's calls of `method` on `className`, each as its texts.
  std::vector<std::vector<std::string>> hostCalls(const char* className, const char* method) const {
    std::vector<std::vector<std::string>> calls;
    for (const host::HostCall& call : desktop_->calls(className, method)) {
      std::vector<std::string> texts;
      for (const host::Value& value : call.args) texts.push_back(value.asString());
      calls.push_back(texts);
    }
    return calls;
  }
  std::size_t analyticsEvents(const std::string& name) const {
    std::size_t count = 0;
    for (const auto& args : hostCalls(host::classes::kActivity, "logGoogleEvents")) {
      count += args == std::vector<std::string>{name, "1"};
    }
    return count;
  }
  // What the sign-in's road has sent so far: its journey and analytics
  // events and the install tracker's login reports.
  struct Tracked {
    std::size_t continued, succeeded, face, loginReports;
  };
  Tracked tracked() const {
    return {journeyEvents("Continue_Facebook"), journeyEvents("New_UI_Successful_Login"),
            analyticsEvents("AppInstall_Face"),
            hostCalls(host::classes::kInstallReferrer, "notifyLogin").size()};
  }
  std::string dump() const {
    std::string text;
    for (const Record& r : web().records()) text += r.method + " " + r.path + " " + r.body + "\n";
    return text;
  }

  // The login screen, usable: no session, no box or panel left, the Facebook
  // button shown and the number field there.
  void expectTheLoginScreen(int index) {
    ASSERT_TRUE(play([&] {
      return loginScreen() != nullptr && facebookButton() != nullptr && loadingBox() == nullptr &&
             (!jabber() || !jabber()->IsLoggedIn());
    }, 30)) << driver_->printTree(scene()) << dump();
    e2e_client::playFor(*driver_, 1.0);
    e2e_client::screenshot(kArea, shot(index, "login"));
    EXPECT_EQ(codePanel(), nullptr);
    EXPECT_EQ(e2e_client::findFirst<PopUpDialog>(scene()), nullptr) << driver_->printTree(scene());
    EXPECT_NE(dynamic_cast<engine::ui::EditBox*>(tagged(background(), LoginScene::kFieldTag)), nullptr);
  }

  // The Facebook button, the agent answering `outcome` with the account
  // that carries `token`; the loading box is up while it answers.
  void tapFacebook(plugin::Outcome outcome, const char* token, int index) {
    plugin::FacebookAgent* agent = plugin::FacebookAgent::getInstance();
    agent->logout();
    agent->script().set("login", outcome);
    agent->setAccount(kFacebookAccount, token);
    engine::Node* button = facebookButton();
    ASSERT_NE(button, nullptr) << driver_->printTree(scene());
    const std::size_t before = agent->callsForTesting().size();
    ASSERT_TRUE(driver_->tap(button));
    EXPECT_NE(loadingBox(), nullptr) << "no box while the sign-in runs";
    e2e_client::screenshot(kArea, shot(index, "signing_in"));
    ASSERT_GT(agent->callsForTesting().size(), before);
    EXPECT_EQ(agent->callsForTesting().back().operation, "login");
  }

  void expectTheLobby(int index) {
    ASSERT_TRUE(play([&] { return inLobby(); }, 30)) << driver_->printTree(scene()) << dump();
    e2e_client::playFor(*driver_, 1.0);
    e2e_client::screenshot(kArea, shot(index, "lobby"));
    EXPECT_EQ(stored(""), kUser);
    EXPECT_EQ(secret("Velmo_access_token_key"), kToken);
    EXPECT_EQ(stored("LoginKey"), "VelmoLogin");
  }

  void submitNumberAndCode() {
    auto* field = dynamic_cast<engine::ui::EditBox*>(tagged(background(), LoginScene::kFieldTag));
    ASSERT_NE(field, nullptr) << driver_->printTree(scene());
    type(field, kNumber);
    field->pressReturn();
    e2e_client::playFor(*driver_, 0.2);
    driver_->tap(tagged(background(), LoginScene::kContinueButtonTag));
    ASSERT_TRUE(play([&] { return codePanel() != nullptr && loadingBox() == nullptr; }, 30))
        << driver_->printTree(scene()) << dump();
    auto* box = dynamic_cast<engine::ui::EditBox*>(tagged(codePanel(), OtpLayer::kCodeBoxTag));
    ASSERT_NE(box, nullptr);
    type(box, kCode);
    box->pressReturn();
    driver_->tap(tagged(codePanel(), OtpLayer::kSubmitTag));
  }

  // The application and its screens made afresh over the same stored files,
  // as when the player ends the app and launches it again.
  void relaunch() {
    app_->setRummyGame(nullptr);
    for (int i = 0; i < 3; ++i) driver_->tick(0.1);
    LoginController::deleteLoginControllerInstance();
    Screens::uninstall(app_->get());
    app_.reset();
    GameSoundManager::resetForTesting();
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
    app_ = rummy_test::AppUnderTest::make();
    Screens::install(app_->get());
    ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
    ++launches_;
    driver_->tick();
  }

  // The install tracker's reports to the host's notifier: the install once
  // for each launch, and the last login report naming the player, who logs
  // in with an account of the guest kind (no token is reported for it).
  void expectTheInstallTracked() const {
    const auto installs = hostCalls(host::classes::kInstallReferrer, "notifyInstall");
    EXPECT_EQ(installs.size(), launches_);
    for (const auto& install : installs) EXPECT_EQ(install, (std::vector<std::string>{"PlayStore", "", "3.0"}));
    const auto logins = hostCalls(host::classes::kInstallReferrer, "notifyLogin");
    ASSERT_FALSE(logins.empty());
    EXPECT_EQ(logins.back(), (std::vector<std::string>{"PlayStore", kUser, "", "guest", "", "3.0", "", ""}));
  }

  std::size_t launches_ = 1;
};

class SignInRoadsE2ETest : public SignInFixture, public ::testing::WithParamInterface<Road> {
 protected:
  std::string roadName() const override { return GetParam().name; }
  void run(Step step, int index);
};

void SignInRoadsE2ETest::run(Step step, int index) {
  switch (step) {
    case Step::kLoginScreen:
      ASSERT_NO_FATAL_FAILURE(expectTheLoginScreen(index));
      return;
    case Step::kFacebookOk: {
      const std::size_t sent = facebookLogins().size();
      const Tracked before = tracked();
      ASSERT_NO_FATAL_FAILURE(tapFacebook(plugin::Outcome::success(0.5f), kGoodToken, index));
      ASSERT_NO_FATAL_FAILURE(expectTheLobby(index));
      // What the sign-in leaves behind, and the one Facebook login it sent.
      EXPECT_EQ(secret("FB_AccessTokenKey"), kGoodToken);
      EXPECT_EQ(secret("FB_AccessTokenKeyWithPhNo"), kGoodToken);
      EXPECT_EQ(stored("FB_AccountIdKey"), kFacebookAccount);
      const std::vector<Record> logins = facebookLogins();
      ASSERT_EQ(logins.size(), sent + 1) << dump();
      EXPECT_EQ(field(logins.back(), "token"), kGoodToken);
      EXPECT_EQ(field(logins.back(), "emailId"), "");
      EXPECT_EQ(field(logins.back(), "retrycount"), "0");
      EXPECT_EQ(logins.back().body.find("password="), std::string::npos) << logins.back().body;
      EXPECT_NE(logins.back().body.find(std::string("&id =") + kFacebookAccount), std::string::npos)
          << logins.back().body;
      // Each event once for this sign-in; the install tracker's login report
      // once the XMPP login is made, naming the player.
      ASSERT_TRUE(play([&] { return tracked().succeeded > before.succeeded && tracked().loginReports > before.loginReports; }))
          << dump();
      e2e_client::playFor(*driver_, 1.0);
      const Tracked after = tracked();
      EXPECT_EQ(after.continued, before.continued + 1);
      EXPECT_EQ(after.succeeded, before.succeeded + 1);
      EXPECT_EQ(after.face, before.face + 1);
      ASSERT_EQ(after.loginReports, before.loginReports + 1);
      ASSERT_NO_FATAL_FAILURE(expectTheInstallTracked());
      return;
    }
    case Step::kFacebookCancel:
    case Step::kFacebookFail: {
      const std::size_t sent = facebookLogins().size();
      const Tracked before = tracked();
      const plugin::Outcome outcome =
          step == Step::kFacebookCancel ? plugin::Outcome::cancel(0.5f) : plugin::Outcome::fail(0.5f);
      ASSERT_NO_FATAL_FAILURE(tapFacebook(outcome, kGoodToken, index));
      ASSERT_TRUE(play([&] { return loadingBox() == nullptr; }, 30)) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "not_signed_in"));
      EXPECT_NE(loginScreen(), nullptr) << driver_->printTree(scene());
      EXPECT_EQ(facebookLogins().size(), sent) << "a Facebook login went out without a sign-in";
      EXPECT_EQ(secret("FB_AccessTokenKey"), "");
      ASSERT_TRUE(play([&] { return tracked().continued > before.continued; })) << dump();
      EXPECT_EQ(tracked().face, before.face) << "a sign-in that did not happen was counted";
      return;
    }
    case Step::kFacebookRefused: {
      const std::size_t sent = facebookLogins().size();
      ASSERT_NO_FATAL_FAILURE(tapFacebook(plugin::Outcome::success(0.5f), kRefusedToken, index));
      // The server's whole reply in a popup, the loading box gone.
      ASSERT_TRUE(play([&] { return labelSaying(kRefusal) != nullptr; }, 30)) << driver_->printTree(scene()) << dump();
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "refused"));
      EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
      EXPECT_EQ(facebookLogins().size(), sent + 1) << dump();
      EXPECT_EQ(secret("FB_AccessTokenKeyWithPhNo"), "");
      EXPECT_TRUE(jabber() == nullptr || !jabber()->IsLoggedIn());
      auto* popup = e2e_client::findFirst<PopUpDialog>(scene());
      ASSERT_NE(popup, nullptr);
      ASSERT_TRUE(driver_->tap(driver_->findByTagPath("10100/10101/2100/2102", popup))) << driver_->printTree(popup);
      ASSERT_TRUE(play([&] { return e2e_client::findFirst<PopUpDialog>(scene()) == nullptr; }))
          << driver_->printTree(scene());
      return;
    }
    case Step::kNumberAndCode:
      ASSERT_NO_FATAL_FAILURE(submitNumberAndCode());
      ASSERT_NO_FATAL_FAILURE(expectTheLobby(index));
      return;
    case Step::kRelaunch: {
      const std::size_t sent = facebookLogins().size();
      const Tracked before = tracked();
      ASSERT_NO_FATAL_FAILURE(relaunch());
      // The stored login opens the lobby: no login screen, no sign-in asked.
      ASSERT_NO_FATAL_FAILURE(expectTheLobby(index));
      EXPECT_EQ(secret("FB_AccessTokenKey"), kGoodToken);
      EXPECT_EQ(stored("FB_AccountIdKey"), kFacebookAccount);
      EXPECT_EQ(facebookLogins().size(), sent);
      // The new session's login is reported once; no sign-in event is sent.
      ASSERT_TRUE(play([&] { return tracked().loginReports > before.loginReports; })) << dump();
      e2e_client::playFor(*driver_, 1.0);
      EXPECT_EQ(tracked().loginReports, before.loginReports + 1);
      EXPECT_EQ(tracked().continued, before.continued);
      EXPECT_EQ(tracked().face, before.face);
      ASSERT_NO_FATAL_FAILURE(expectTheInstallTracked());
      return;
    }
  }
}

TEST_P(SignInRoadsE2ETest, EndsOnAWorkingScreen) {
  ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
  driver_->tick();
  e2e_client::playFor(*driver_, 4.0);
  int index = 0;
  for (Step step : GetParam().steps) {
    SCOPED_TRACE("step " + std::to_string(index));
    ASSERT_NO_FATAL_FAILURE(run(step, index));
    ++index;
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, SignInRoadsE2ETest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });


// The help desk's support mail: the configuration switches the mail on, so
// the About drawer's "Help & Support" asks first ("Not Right Now" writes
// nothing) and "Write E-Mail" opens the phone's mail to the configured
// address with the support subject and a body whose marked block carries
// the install's facts, signed.
class SupportMailE2ETest : public SignInFixture {
 protected:
  std::string roadName() const override { return "support_mail"; }

  SettingLayer* sideMenu() const { return dynamic_cast<SettingLayer*>(tagged(scene(), SettingLayer::kTag)); }
  CommonSettingLayer* drawer() const {
    SettingLayer* menu = sideMenu();
    return menu ? dynamic_cast<CommonSettingLayer*>(menu->getChildByTag(SettingLayer::kDrawerTag)) : nullptr;
  }
  // "Help & Support" from the lobby's side menu and its About drawer: the question.
  PopUpDialog* askForTheMail() {
    if (!sideMenu()) {
      EXPECT_TRUE(driver_->tap(lobby()->getChildByTag(MainScene::kMenuButtonTag)));
      EXPECT_TRUE(play([&] { return sideMenu() != nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.6);
      tapRow(sideMenu()->table(), sideMenu()->rows(), "ABOUT", SettingLayer::kRowBackgroundTag);
      EXPECT_TRUE(play([&] { return drawer() != nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.6);
    }
    if (!drawer()) return nullptr;
    tapRow(drawer()->table(), drawer()->rows(), "Help & Support", CommonSettingLayer::kRowBackgroundTag);
    PopUpDialog* question = nullptr;
    EXPECT_TRUE(play([&] { return (question = dynamic_cast<PopUpDialog*>(tagged(scene(), 3211))) != nullptr; }))
        << driver_->printTree(scene());
    return question;
  }
  std::vector<std::vector<std::string>> mails() const { return hostCalls(host::classes::kActivity, "WriteEmailTo"); }
};

TEST_F(SupportMailE2ETest, WritesTheSupportMailWithTheInstallFacts) {
  storeLogin(kUser, kToken);
  ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
  driver_->tick();
  ASSERT_TRUE(play([&] { return inLobby(); }, 30)) << driver_->printTree(scene()) << dump();
  e2e_client::playFor(*driver_, 1.0);
  const std::size_t asked = journeyEvents("Lobby_Settings_Help_And_Support");

  // Not now: nothing written, the drawer still there.
  PopUpDialog* question = askForTheMail();
  ASSERT_NE(question, nullptr);
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, shot(0, "question"));
  EXPECT_NE(labelSaying("Please write an email to : support@quandrelo.test"), nullptr) << driver_->printTree(question);
  ASSERT_TRUE(driver_->tap(driver_->findByTagPath("10100/10101/2100/2102", question))) << driver_->printTree(question);
  ASSERT_TRUE(play([&] { return tagged(scene(), 3211) == nullptr; })) << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 0.5);
  EXPECT_TRUE(mails().empty());
  ASSERT_NE(drawer(), nullptr);

  // Write E-Mail: the mail, once.
  question = askForTheMail();
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(driver_->tap(driver_->findByTagPath("10100/10101/2100/2101", question))) << driver_->printTree(question);
  ASSERT_TRUE(play([&] { return !mails().empty(); })) << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, shot(1, "written"));
  ASSERT_EQ(mails().size(), 1u);
  const std::vector<std::string> mail = mails().front();
  ASSERT_EQ(mail.size(), 3u);
  EXPECT_EQ(mail[0], "support@quandrelo.test");
  EXPECT_EQ(mail[1], "Quandrelo : Support");
  const std::string head = "********** DO NOT DELETE **********\n";
  const std::string foot = "\n" + std::string(35, '*') + "\n\n";
  const std::string& body = mail[2];
  ASSERT_GT(body.size(), head.size() + foot.size());
  EXPECT_EQ(body.substr(0, head.size()), head) << body;
  EXPECT_EQ(body.substr(body.size() - foot.size()), foot) << body;
  // The install's facts: the device, the player as the login's user and no
  // token (the mail asks without tokens), the tracker's version and a signature.
  const std::string facts = body.substr(head.size(), body.size() - head.size() - foot.size());
  EXPECT_EQ(facts.rfind("deviceId=signin-device-support_mail&dev_id_2=", 0), 0u) << facts;
  for (const std::string& piece : {std::string("&user=") + kUser + "&fbToken=&guestToken=&operator=", std::string("&token=&"),
                                  std::string("&it_version=3.0&"), std::string("&source=PlayStore&")}) {
    EXPECT_NE(facts.find(piece), std::string::npos) << piece << " in " << facts;
  }
  const std::size_t sig = facts.rfind("&sig=");
  ASSERT_NE(sig, std::string::npos) << facts;
  const std::string signature = facts.substr(sig + 5);
  EXPECT_EQ(signature.size(), 32u) << facts;
  EXPECT_EQ(signature.find_first_not_of("0123456789abcdef"), std::string::npos) << facts;
  EXPECT_TRUE(play([&] { return journeyEvents("Lobby_Settings_Help_And_Support") == asked + 2; })) << dump();
}

// The lobby's invite button and its share popup, with the configuration's
// share texts: WhatsApp gets the message and its link, the other share
// choices the subject first and then the message and link; a phone without
// WhatsApp is told to install it. Each button's journey event once.
class InviteSharingE2ETest : public SignInFixture {
 protected:
  std::string roadName() const override { return "invite_sharing"; }
  InviteFeatureLayer* popup() const { return dynamic_cast<InviteFeatureLayer*>(tagged(scene(), kInvitePopupTag)); }
  static plugin::DesktopShare* sharePlugin() {
    return dynamic_cast<plugin::DesktopShare*>(plugin::PluginManager::getInstance()->loadPlugin(ShareViaHandler::kPluginName));
  }
  // The texts of each share operation the plug-in received, oldest first.
  static std::vector<std::vector<std::string>> shares(const char* operation) {
    std::vector<std::vector<std::string>> found;
    plugin::DesktopShare* share = sharePlugin();
    if (!share) return found;
    for (const plugin::PluginCall& call : share->callsForTesting(operation)) {
      std::vector<std::string> texts;
      for (const plugin::PluginParam& param : call.params) texts.push_back(param.getStringValue());
      found.push_back(texts);
    }
    return found;
  }
  void tapShare(int tag) {
    InviteFeatureLayer* shown = popup();
    ASSERT_NE(shown, nullptr) << driver_->printTree(scene());
    engine::Node* item = driver_->findByTagPath("1/2/3/" + std::to_string(tag), shown);
    ASSERT_NE(item, nullptr) << driver_->printTree(shown);
    ASSERT_TRUE(driver_->tap(item));
  }
  static constexpr int kInvitePopupTag = 1314;
};

TEST_F(InviteSharingE2ETest, SharesTheConfiguredInvitation) {
  plugin::DesktopShare* share = sharePlugin();
  ASSERT_NE(share, nullptr);
  share->clearCallsForTesting();
  share->script().clear();
  storeLogin(kUser, kToken);
  ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
  driver_->tick();
  ASSERT_TRUE(play([&] { return inLobby(); }, 30)) << driver_->printTree(scene()) << dump();
  e2e_client::playFor(*driver_, 1.0);
  engine::Node* invite = lobby()->getChildByTag(MainScene::kInviteButtonTag);
  ASSERT_TRUE(invite && invite->isVisible()) << driver_->printTree(lobby());
  ASSERT_TRUE(driver_->tap(invite));
  ASSERT_TRUE(play([&] { return popup() != nullptr && popup()->isBuilt(); })) << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, shot(0, "popup"));

  ASSERT_NO_FATAL_FAILURE(tapShare(InviteFeatureLayer::kWhatsAppTag));
  ASSERT_TRUE(play([&] { return !shares("shareViaWhatsApp").empty(); })) << driver_->printTree(scene());
  EXPECT_EQ(shares("shareViaWhatsApp").front(),
            (std::vector<std::string>{"Play rummy with me https://quandrelo.test/w/ASHA500"}));
  ASSERT_NO_FATAL_FAILURE(tapShare(InviteFeatureLayer::kOthersTag));
  ASSERT_TRUE(play([&] { return !shares("share").empty(); })) << driver_->printTree(scene());
  EXPECT_EQ(shares("share").front(),
            (std::vector<std::string>{"A rummy invitation", "Join me at the table https://quandrelo.test/o/ASHA500", ""}));
  e2e_client::playFor(*driver_, 0.5);
  EXPECT_EQ(labelSaying("Please install WhatsApp to invite friends."), nullptr);

  // No WhatsApp on the phone.
  share->script().set("shareViaWhatsApp", plugin::Outcome::refuse());
  ASSERT_NO_FATAL_FAILURE(tapShare(InviteFeatureLayer::kWhatsAppTag));
  ASSERT_TRUE(play([&] { return labelSaying("Please install WhatsApp to invite friends.") != nullptr; }))
      << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, shot(1, "no_whatsapp"));
  EXPECT_TRUE(play([&] {
    return journeyEvents("Lobby_Share") == 1 && journeyEvents("Lobby_Share_Whatsapp") == 2 &&
           journeyEvents("Lobby_Share_Others") == 1;
  })) << dump();
  share->script().clear();
}
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new e2e_client::WebServerEnvironment("signin-roads-e2e", RUMMY_SIGNIN_ROADS_WEB_SCENARIO,
                                                       {std::string(kUser) + ":" + kToken}, RUMMY_SIGNIN_ROADS_GAME_SCENARIO);
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
