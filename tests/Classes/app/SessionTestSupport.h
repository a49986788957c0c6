#pragma once
// Test support of the application object's session areas (session events,
// session id, banners, permissions, forced popup and push launch).
//
// - TestScreen: a scene layer of a given kind (lobby, login, table scene)
//   that records what the application asks of it, also as the login screen
//   (AppLoginScreen); TestOtpPanel, its one-time-password panel.
// - RecordingChild: a child whose removal (onExit) is written to a log.
// - RecordingScreens: the screens' makers (AppScreens), recording popups,
//   banners and the layers they make.
// - SessionApp: the application object with its analytics, maintenance
//   check, message dialogs and seams recorded into one event list.
// - SessionFixture: the desktop host (HostFixture), a real session object
//   over a scripted server (PushSession, game service "game.rummy.test"),
//   the application registered with it, the session hooks installed, and
//   helpers to show a screen and read the stanzas the client wrote.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/AppLoginScreen.h"
#include "Classes/app/AppScreens.h"
#include "Classes/app/NotificationHelper.h"
#include "Classes/app/RummyApplication.h"
#include "Classes/app/SessionAppHooks.h"
#include "tests/velmo/VelmoHostFixture.h"
#include "tests/xmpp/support/PushSession.h"
#include "velmo/AppHooks.h"
#include "velmo/PushNotificationHelper.h"
#include "xmpp/records/CPPInviteReceived.h"
#include "xmpp/records/GamePdmsStruct.h"
#include "xmpp/records/LeaderInfoStructList.h"
#include "xmpp/records/UtcClock.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace session_test {

using Log = std::vector<std::string>;

// A child that writes "<tag> removed" into the log when it leaves the running tree.
class RecordingChild : public engine::Node {
 public:
  static RecordingChild* create(int tag, Log* log) {
    auto* child = new RecordingChild();
    child->init();
    child->autorelease();
    child->setTag(tag);
    child->log_ = log;
    return child;
  }
  void onExit() override {
    log_->push_back(std::to_string(getTag()) + " removed");
    engine::Node::onExit();
  }

 private:
  RecordingChild() = default;
  Log* log_ = nullptr;
};

// The login screen's one-time-password panel.
class TestOtpPanel : public engine::Node, public AppOtpPanel {
 public:
  static TestOtpPanel* create() {
    auto* panel = new TestOtpPanel();
    panel->init();
    panel->autorelease();
    return panel;
  }
  void setTimer(const std::string& text) override { timers.push_back(text); }
  Log timers;

 private:
  TestOtpPanel() = default;
};

class TestScreen : public engine::Layer, public ScreenLayer, public AppLoginScreen {
 public:
  static TestScreen* create(appcore::SceneLayerKind kind, Log* log) {
    auto* screen = new TestScreen();
    screen->init();
    screen->autorelease();
    screen->kind_ = kind;
    screen->log_ = log;
    return screen;
  }
  appcore::SceneLayerKind screenKind() const override { return kind_; }
  std::string countdownText() const override { return countdown; }
  void onConnectionLost() override { log_->push_back("connection lost"); }

  void showOtpLayer(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                    const std::string& e, const std::string& f, bool flag) override {
    log_->push_back("showOtpLayer " + a + "," + b + "," + c + "," + d + "," + e + "," + f + "," +
                    (flag ? "true" : "false"));
  }
  void removeOtpLayer() override { log_->push_back("removeOtpLayer"); }
  void otpRecieved(const std::string& otp) override { log_->push_back("otpRecieved " + otp); }
  void updateTimer(const std::string& text) override { log_->push_back("updateTimer " + text); }
  void setLoginText(const std::string& number) override { log_->push_back("setLoginText " + number); }
  void updateLoginEditBoxFocus() override { log_->push_back("updateLoginEditBoxFocus"); }
  std::string getDomain() const override { return domain; }

  std::string countdown;
  std::string domain;

 private:
  TestScreen() = default;
  appcore::SceneLayerKind kind_ = appcore::SceneLayerKind::kOther;
  Log* log_ = nullptr;
};

// The loading dialog: added to the scene layer as LoadingDialog does.
class TestLoadingDialog : public engine::Node, public AppLoadingDialog {
 public:
  static TestLoadingDialog* create(const std::string& text, Log* log) {
    auto* dialog = new TestLoadingDialog();
    dialog->init();
    dialog->autorelease();
    dialog->text = text;
    dialog->log_ = log;
    return dialog;
  }
  void setMessage(const std::string& t) override { text = t; }
  void setMessageForOtp(const std::string& t) override { text = t; }
  void dismissLoadingIn(int) override {}
  void removeDialog() override {
    log_->push_back("loading dialog removed");
    removeFromParentAndCleanup(true);
  }
  std::string text;

 private:
  TestLoadingDialog() = default;
  Log* log_ = nullptr;
};

class RecordingScreens : public AppScreens {
 public:
  explicit RecordingScreens(Log* log) : log_(log) {}

  engine::Node* createLoadingDialog(const std::string& text, bool) override {
    RummyApplication* app = RummyApplication::getDelegate();
    engine::Node* layer = app ? app->getSceneLayer() : nullptr;
    if (!layer) return nullptr;
    TestLoadingDialog* dialog = TestLoadingDialog::create(text, log_);
    layer->addChild(dialog, 5000, 3210);
    return dialog;
  }
  void createAndShowPopUpDialog(const std::string& title, const std::string& text, int tag) override {
    log_->push_back("popup " + title + "|" + text + "|" + std::to_string(tag));
  }
  void createAndShowPopUpDialog(const TwoButtonPopup& dialog) override {
    log_->push_back("popup " + dialog.title + "|" + dialog.message + "|" + dialog.firstButton + "|" + dialog.secondButton +
                    "|" + std::to_string(dialog.tag));
    popups.push_back(dialog);
  }
  void createPersonalisedExpPopup(const std::string&, const std::string&, const std::string&, bool,
                                  int tag) override {
    log_->push_back("personalised popup " + std::to_string(tag));
  }
  engine::Node* createNotificationLayer(const std::string& text, bool onTable) override {
    engine::Node* banner = engine::Node::create();
    banner->setName(text);
    banners.push_back(text + (onTable ? " (table)" : ""));
    return banner;
  }
  engine::Node* createProminentDisclosure() override { return named("disclosure"); }
  engine::Node* createForcePopupLayer() override { return named("force popup"); }

  std::vector<TwoButtonPopup> popups;
  Log banners;

 private:
  static engine::Node* named(const char* name) {
    engine::Node* node = engine::Node::create();
    node->setName(name);
    return node;
  }
  Log* log_;
};

class SessionApp : public RummyApplication {
 public:
  using RummyApplication::showMessageDialog;
  explicit SessionApp(Log* log) : log_(log) {}

  void showMessageDialog(const std::string& text) override {
    log_->push_back("dialog " + text);
    RummyApplication::showMessageDialog(text);
  }
  void showMessageDialogForOtp(const std::string& text) override { log_->push_back("otp dialog " + text); }
  void checkMaintainanceDetails(const std::string& address, MaintenanceDone done) override {
    log_->push_back("maintenance check " + address);
    maintenanceDone = std::move(done);
  }
  void showMaintainancePopupDialog(const std::string& message) override {
    log_->push_back("maintenance popup " + message);
  }
  engine::Node* getGamePlayLayer() const override { return tableLayer; }
  void toOrientation(bool allow, bool lock, const std::string& target) override {
    log_->push_back(std::string("toOrientation ") + (allow ? "1" : "0") + (lock ? "1 " : "0 ") + target);
  }
  void sendUserJourneyEvent(const std::string& event) override { log_->push_back("journey " + event); }
  void sendEventsToAppsFlyerAndSingular(const std::string& name,
                                        const std::map<std::string, std::string>& parameters) override {
    log_->push_back("attribution " + name + " " + parameters.at("value"));
  }
  void logConfiguredEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
    log_->push_back("configured " + name + " " + parameters.at("value"));
  }
  void setSocialExternalId(const std::string& id) override { log_->push_back("external id " + id); }
  void fetchInvitableFacebookFriends(const std::string&) override { log_->push_back("facebook friends"); }
  void OnGetGiftStoreHashSuccess(const std::string& hash) override { log_->push_back("gift store hash " + hash); }
  void OnGetPdmsSuccess(const Zuver_Ediriz::GamePdmsStruct* list) override {
    log_->push_back("pdms " + std::to_string(list ? list->pdm.size() : 0));
    RummyApplication::OnGetPdmsSuccess(list);
  }
  void OnGetLeaderBoardSuccess(const Zuver_Ediriz::LeaderInfoStructList* list) override {
    log_->push_back("leaderboard " + std::to_string(list->leaders.size()));
  }
  void OnGetInvitationListSuccess(std::vector<std::unique_ptr<CPPInviteReceived>> invitations) override {
    std::string line = "invitations";
    for (const auto& invite : invitations) line += " " + invite->tableid + "/" + invite->sender;
    log_->push_back(line);
  }

  engine::Node* tableLayer = nullptr;
  MaintenanceDone maintenanceDone;

 private:
  Log* log_;
};

class SessionFixture : public velmo_host_test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    session_ = std::make_unique<push_testing::PushSession>("game.rummy.test");
    engine::FileUtils::getInstance()->addSearchPath(RUMMY_RESOURCES_DIR);
    app_ = std::make_unique<SessionApp>(&log_);
    app_->setScreens(&screens_);
    app_->registerWithSession(session_->app.get());
    app_->setSessionSeams(recordingSeams());
    LoginHooks login;
    login.showLoginScene = [this] { log_.push_back("login screen"); };
    app_->setLoginHooks(login);
    velmo::AppHooks hooks;
    fillSessionAppHooks(&hooks);
    hooks.isJabberInitialised = [] { return CJabber::isJabberInitialised(); };
    hooks.setPushToken = [this](std::string) { ++pushTokensHanded_; };
    velmo::AppHooks::install(hooks);
    RummyApplication::resetPushTokenRetriesForTesting();
  }
  void TearDown() override {
    app_.reset();
    session_.reset();
    UtcClock::Set(nullptr);
    NotificationHelper::getInstance()->unscheduleShowingNotifications();
    HostFixture::TearDown();
  }

  RummyApplication::SessionSeams recordingSeams() {
    RummyApplication::SessionSeams seams;
    seams.tableSwitchToLandscape = [this](bool on) { log_.push_back(std::string("tableSwitch ") + (on ? "1" : "0")); };
    return seams;
  }

  // Runs a scene whose layer is a TestScreen of the kind, and returns the layer.
  TestScreen* showScreen(appcore::SceneLayerKind kind) {
    engine::Scene* scene = engine::Scene::create();
    TestScreen* screen = TestScreen::create(kind, &log_);
    scene->addChild(screen);
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene()) {
      director->replaceScene(scene);
    } else {
      director->runWithScene(scene);
    }
    driver_->tick();
    return screen;
  }

  // Logs in over the scripted server (me@localhost/Rummy) and empties the log.
  void logIn() {
    session_->Login();
    ASSERT_EQ(session_->jabber()->GetJabberState(), CJabber::kStateOpen);
  }
  // Lets queued jobs run on the XMPP thread, then takes what the client wrote.
  std::string written() {
    std::string out;
    session_->OnXmpp([] {});
    session_->OnXmpp([&] { out = session_->socket->Take(); });
    return out;
  }
  // The entries of the log that start with `prefix`.
  Log logOf(const std::string& prefix) const {
    Log found;
    for (const std::string& line : log_) {
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
  }

  Log log_;
  RecordingScreens screens_{&log_};
  std::unique_ptr<push_testing::PushSession> session_;
  std::unique_ptr<SessionApp> app_;
  int pushTokensHanded_ = 0;
};

}  // namespace session_test
