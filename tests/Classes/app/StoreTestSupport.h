/*
 * Runs the application object against fakes that each append a line of text to one log, so calls
 * to screens, dialogs, event senders and table requests can be compared as a single ordered list.
 * The fixture owns that log, and the fakes keep plain pointers to it. SetUp builds the session,
 * then the application, then connects the fake screens and seams. A test puts up a screen with
 * showScreen, or a table with openTable, drives the application and compares the log, whole or
 * filtered by logOf. Dialogs with choices are also kept, so a test can answer them through their
 * callback.
 */
#pragma once
// Test support of the application object's store areas (admin messages,
// chat, leaderboards, gifts, promotions, store dialogs, coupons).
//
// - StoreScreen: a scene layer of a given kind that records what these areas
//   ask of the lobby, the table scene and the login screen.
// - TestChatWindow, TestCouponEntry, TestCouponResult, TestWinLose: the
//   windows the makers give, recording what they are told.
// - StoreScreens: the screens' makers (AppScreens and AppStoreScreens),
//   recording every dialog and handing out the windows above.
// - StoreApp: the application object with its events and its table screen
//   recorded.
// - StoreFixture: the desktop host, a real session object over a scripted
//   server (PushSession, game service "game.rummy.test"), the application
//   registered with it and its seams recorded.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/app/AppScreens.h"
#include "Classes/app/NotificationHelper.h"
#include "Classes/app/RummyApplication.h"
#include "Classes/model/RummyGame.h"
#include "tests/Classes/support/TableHarness.h"
#include "tests/velmo/VelmoHostFixture.h"
#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/session/CFriend.h"
#include "tests/xmpp/support/PushSession.h"
#include "xmpp/records/CPPAdminMessage.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/PlayerTableInfo.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

namespace store_test {

using Log = std::vector<std::string>;

// A bare address with no resource; signIn adds "/Rummy" to make the full one.
constexpr const char* kMe = "me@localhost";
constexpr const char* kBob = "bob_42@localhost";
// The part after the @ is the game service name that SetUp gives to PushSession.
constexpr const char* kTable = "table7@game.rummy.test";

// Initialises a new node and hands it to the engine's autorelease, returning it under its own type
// so create methods can go on setting fields. The caller does not own the result and must add it
// to a parent to keep it.
template <class T>
T* made(T* node) {
  node->init();
  node->autorelease();
  return node;
}

// One class answers for the lobby, the table scene and the login screen. It implements all their
// interfaces, and the kind given to create decides which of them it passes for.
class StoreScreen : public engine::Layer, public ScreenLayer, public AppStoreSceneLayer, public AppCaptchaScreen {
 public:
  // The constructor is private because the recording methods use log_ without a null check; going
  // through here makes sure it is set.
  static StoreScreen* create(appcore::SceneLayerKind kind, Log* log) {
    auto* screen = made(new StoreScreen());
    screen->kind_ = kind;
    screen->log_ = log;
    return screen;
  }
  appcore::SceneLayerKind screenKind() const override { return kind_; }
  void updateIncomingMessageButton() override { log_->push_back("incoming button"); }
  void refreshIncomingMessageListView() override { log_->push_back("incoming list"); }
  bool showChatBubble(const Zuver_Ediriz::GameMessageStruct& message) override {
    log_->push_back("bubble " + message.sender + " " + message.text);
    return bubbleSeat;
  }
  void modifyUnreadMsgCount(const std::string& count) override { log_->push_back("unread " + count); }
  void refreshLeaderboard() override { log_->push_back("leaderboard refreshed"); }
  // Takes over the record, which is freed when this returns; just the table id is kept, in the
  // log.
  void OnGetLeaderboardFriendInfoSuccess(std::unique_ptr<Zuver_Ediriz::PlayerTableInfo> info) override {
    log_->push_back("friend plays at " + info->tableid);
  }
  void updateMsgOnVipLayer(const std::string& text) override { log_->push_back("vip " + text); }
  void addFundsBtnPressed() override { log_->push_back("lobby add funds"); }
  void conitnueRqstAfterCaptcha(const std::string& panel, const std::string& request) override {
    log_->push_back("resume " + panel + " " + request);
  }
  // The answer showChatBubble gives. The request is logged either way, so a test can set this to
  // false and still see that the bubble was asked for.
  bool bubbleSeat = true;

 private:
  StoreScreen() = default;
  appcore::SceneLayerKind kind_ = appcore::SceneLayerKind::kOther;
  Log* log_ = nullptr;
};

// Stands for the chat with one peer. It has no log pointer: what it is told stays in its own
// fields, so a test has to get hold of the window to read them.
class TestChatWindow : public engine::Node, public AppChatWindow {
 public:
  static TestChatWindow* create(const std::string& peer) {
    auto* window = made(new TestChatWindow());
    window->peer = peer;
    return window;
  }
  bool updateNewMessageInChatTable(const Zuver_Ediriz::GameMessageStruct& message) override {
    // A message from someone else is refused and not kept, which tells the caller that this window
    // did not take it.
    if (message.sender != peer) return false;
    kept.push_back(message.text);
    return true;
  }
  void updateChatTable() override { ++reloads; }
  std::string peer;
  Log kept;
  int reloads = 0;
};

class TestCouponEntry : public engine::Node, public AppCouponEntry {
 public:
  void setCouponCode(const std::string& text) override { code = text; }
  std::string code;
};

class TestCouponResult : public engine::Node, public AppCouponResult {
 public:
  // Both texts are joined with a bar, so one comparison covers them and their order.
  void setMessageAndIncentive(const std::string& m, const std::string& i) override { text = m + "|" + i; }
  std::string text;
};

class TestWinLose : public engine::Node, public AppWinLosePopup {
 public:
  void setShowAdOnTop(bool onTop) override { adOnTop = onTop; }
  bool adOnTop = false;
};

// Plays both maker interfaces. Each dialog kind has its own first word in the log, such as
// "popup", "two-button" or "custom", which lets logOf pick them apart. Windows a test needs to
// question are returned as the fakes above, the others as plain nodes.
class StoreScreens : public AppScreens, public AppStoreScreens {
 public:
  explicit StoreScreens(Log* log) : log_(log) {}

  void createAndShowPopUpDialog(const std::string& title, const std::string& text, int tag) override {
    log_->push_back("popup " + title + "|" + text + "|" + std::to_string(tag));
  }
  void createAndShowPopUpDialog(const TwoButtonPopup& dialog) override {
    log_->push_back("two-button " + dialog.title + "|" + dialog.message + "|" + dialog.firstButton + "|" +
                    dialog.secondButton + "|" + std::to_string(dialog.tag));
    // Kept whole, since the log line cannot carry the callback a test uses to play the player's
    // choice.
    twoButton.push_back(dialog);
  }
  // The flag is not recorded, so a test cannot tell its two values apart from the log.
  engine::Node* createNotificationLayer(const std::string& text, bool) override {
    log_->push_back("banner " + text);
    return engine::Node::create();
  }
  void createAndShowCustomPopUpDialog(const CustomPopup& dialog) override {
    // The two switches are written out as words, so a changed default shows up in the comparison.
    log_->push_back("custom " + dialog.heading + "|" + dialog.subheading + "|" + dialog.message + "|" +
                    dialog.positive + "|" + dialog.negative + "|" + std::to_string(dialog.tag) +
                    (dialog.acceptTouches ? "|touch" : "|no touch") + (dialog.showCross ? "|cross" : "|no cross"));
    custom.push_back(dialog);
  }
  void createAndShowPopUpDialog(const SubtitledPopup& dialog) override {
    log_->push_back("subtitled " + dialog.title + "|" + dialog.subtitle + "|" + dialog.message + "|" +
                    dialog.positive + "|" + dialog.negative + "|" + std::to_string(dialog.tag));
  }
  engine::Node* createDailyBonusDialog(const CPPAdminMessage& message) override {
    log_->push_back("daily bonus " + std::to_string(message.loyalty_bonus.bonuses.size()) + " days");
    engine::Node* node = engine::Node::create();
    // The name lets a test find this node among others, as it has no class of its own.
    node->setName("daily bonus");
    return node;
  }
  // Writes nothing to the log; the window remembers its peer and filters messages by it.
  engine::Node* createChatLayer(const std::string& peer, bool) override { return TestChatWindow::create(peer); }
  engine::Node* createPromotionalGamesLayer(const std::vector<CPPPromotionalGame*>& games) override {
    log_->push_back("promotions " + std::to_string(games.size()));
    return engine::Node::create();
  }
  engine::Node* createChipsWinLosePopUp(const std::string& message, const std::string& key, bool win,
                                        const std::vector<CPPPromotionalGame*>& games) override {
    // The flag picks the first word, so a win with one game reads "win message|key|1" and a loss
    // starts with "lose".
    log_->push_back(std::string(win ? "win " : "lose ") + message + "|" + key + "|" + std::to_string(games.size()));
    return made(new TestWinLose());
  }
  engine::Node* createRedeemCouponCodeLayer() override { return made(new TestCouponEntry()); }
  engine::Node* createCouponCodeResponseLayer() override { return made(new TestCouponResult()); }

  // In the order shown, and not emptied between steps: a test that shows several dialogs clears
  // the list or counts on.
  std::vector<TwoButtonPopup> twoButton;
  std::vector<CustomPopup> custom;

 private:
  Log* log_;
};

// The real application object with its outgoing events turned into log lines. Everything not
// overridden here runs as it does in the application.
class StoreApp : public RummyApplication {
 public:
  explicit StoreApp(Log* log) : log_(log) {}
  void sendUserJourneyEvent(const std::string& event) override { log_->push_back("journey " + event); }
  void sendEventsToAppsFlyerAndSingular(const std::string& name,
                                        const std::map<std::string, std::string>& parameters) override {
    log_->push_back("attribution " + name + describe(parameters));
  }
  void logConfiguredEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
    log_->push_back("configured " + name + describe(parameters));
  }
  // Lets a test put its own node in the place of the table's layer.
  engine::Node* getGamePlayLayer() const override { return tableLayer; }
  // This line also begins with "popup", so logOf("popup") finds it along with the dialogs.
  void removePopupDialogsIfAny() override { log_->push_back("popups removed"); }

  // Writes each pair with a space in front, so the result can follow a name directly. A map goes
  // through its keys in sorted order, which keeps the text the same however the caller filled it:
  // b=2 and a=1 give " a=1 b=2".
  static std::string describe(const std::map<std::string, std::string>& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) text += " " + key + "=" + value;
    return text;
  }
  // Not owned. A test that points it at its own node sets it back to null before that node goes.
  engine::Node* tableLayer = nullptr;

 private:
  Log* log_;
};

class StoreFixture : public velmo_host_test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // Built before the application, which registers with it below.
    session_ = std::make_unique<push_testing::PushSession>("game.rummy.test");
    app_ = std::make_unique<StoreApp>(&log_);
    app_->setScreens(&screens_);
    app_->registerWithSession(session_->app.get());
    // Each seam writes its request and its arguments to the log instead of acting, so no table is
    // joined or left and no page is opened.
    RummyApplication::StoreSeams seams;
    seams.joinNewTournamentTable = [this](const std::string& id) { log_.push_back("join tournament " + id); };
    seams.joinNewTable = [this] { log_.push_back("join new table"); };
    seams.leaveTable = [this](const std::string& id) { log_.push_back("leave " + id); };
    seams.set_check_for_mtt = [this](bool on) { log_.push_back(std::string("check for mtt ") + (on ? "1" : "0")); };
    seams.switchRummyTable = [this](const std::string& id) { log_.push_back("switch " + id); };
    seams.openWeb = [this](const std::string& address, const std::string& title, const std::string& a,
                           const std::string& b) { log_.push_back("web " + address + "|" + title + "|" + a + b); };
    seams.openWebOutside = [this](const std::string& address) { log_.push_back("browser " + address); };
    // Answers instead of logging. The fixed ending keeps expected addresses predictable: "x"
    // becomes "x&uid=me&sig=s1".
    seams.getPromotionalSalt = [](const std::string& address) { return address + "&uid=me&sig=s1"; };
    app_->setStoreSeams(seams);
    RummyApplication::SessionSeams session;
    session.tableSwitchToLandscape = [this](bool on) {
      log_.push_back(std::string("tableSwitch ") + (on ? "1" : "0"));
    };
    app_->setSessionSeams(session);
  }
  // Undone from the inside out: the game while its application still exists, the application
  // before the session it is registered with, and the host last. The notification helper is shared
  // by the whole process, so its schedule is stopped to keep it out of the next test.
  void TearDown() override {
    app_->setRummyGame(nullptr);
    app_.reset();
    session_.reset();
    NotificationHelper::getInstance()->unscheduleShowingNotifications();
    HostFixture::TearDown();
  }

  // Makes a scene holding one fake screen the running one. The first call starts the director and
  // later calls replace the scene. The screen belongs to its scene, so the returned pointer is
  // good until the next showScreen.
  StoreScreen* showScreen(appcore::SceneLayerKind kind) {
    engine::Scene* scene = engine::Scene::create();
    StoreScreen* screen = StoreScreen::create(kind, &log_);
    scene->addChild(screen);
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene()) {
      director->replaceScene(scene);
    } else {
      director->runWithScene(scene);
    }
    // Lets the director carry out the change, so the new scene is in place when the caller goes
    // on.
    driver_->tick();
    return screen;
  }
  // The player's own record (me@localhost/Rummy, id "me").
  void signIn() { app_->setMineInfo(std::make_unique<CFriend>("me", "me", std::string(kMe) + "/Rummy", "")); }
  // A points table kTable shown with the player at seat 1 and bob (kBob) at seat 2.
  RummyGame* openTable() {
    // Comes first so that the player in seat 1 already has an own record when the table is built.
    signIn();
    auto info = std::make_unique<Zuver_Ediriz::TableInfoStruct>();
    info->table_jid = kTable;
    info->type = "Public";
    info->maxplayers = "6";
    info->tablestate = "waiting_player_to_pickcard";
    info->current_index = "1";
    // The player is given cards here; bob's record has none.
    info->seats.push_back(table_test::seatRecord(1, kMe, "playing", table_test::clubs()));
    info->seats.push_back(table_test::seatRecord(2, kBob, "playing"));
    // The record is lent, not handed over: it is freed when openTable returns.
    app_->setRummyGame(RummyGame::initWithTableInfoStruct(info.get(), app_->tableServices()));
    app_->showRummyTable(app_->getRummyGame());
    return app_->getRummyGame();
  }
  void logIn() {
    session_->Login();
    // A fatal check in a helper ends the helper, not the test that called it.
    ASSERT_EQ(session_->jabber()->GetJabberState(), CJabber::kStateOpen);
  }
  // Reads the socket inside OnXmpp instead of from the test's own code. The result is filled by
  // reference, so this relies on OnXmpp having run the function by the time it returns.
  std::string written() {
    std::string out;
    session_->OnXmpp([] {});
    session_->OnXmpp([&] { out = session_->socket->Take(); });
    return out;
  }
  // The id of the last iq the client wrote.
  static std::string lastIqId(const std::string& xml) {
    const std::size_t at = xml.rfind("<iq ");
    const std::size_t id = xml.find("id=\"", at);
    // With no iq in the text, the search for the id starts past the end and fails as well, so both
    // cases give an empty id.
    if (at == std::string::npos || id == std::string::npos) return "";
    // The 4 skips the characters id=" and the value runs to the next quote: <iq type="get"
    // id="a7"> gives a7.
    return xml.substr(id + 4, xml.find('"', id + 4) - id - 4);
  }
  Log logOf(const std::string& prefix) const {
    Log found;
    for (const std::string& line : log_) {
      // Searching backwards from position 0 can match just at the start, so this asks whether the
      // line begins with the prefix. Matches keep their order.
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
  }

  // Declared before the screens and the application, which hold its address, so it is destroyed
  // after them.
  Log log_;
  StoreScreens screens_{&log_};
  std::unique_ptr<push_testing::PushSession> session_;
  std::unique_ptr<StoreApp> app_;
};

}  // namespace store_test
