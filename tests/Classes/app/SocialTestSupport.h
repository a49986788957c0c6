#pragma once
// Test support of the money push, welcome popup, friends and invitation
// areas of the application object.
//
// - SocialScreen: a scene layer of a given kind (lobby, table scene) that
//   records what these areas ask of it (AppSocialScreen).
// - SocialFixture: the session fixture (a real CMainApp over a scripted
//   server, the desktop host, a sandboxed writable folder) with the areas'
//   seams, the table's hiding and the screens recorded into the one log, and
//   a table the player sits at.
// - SocialPicturesFixture: that fixture with one HTTP peer per suite serving
//   tests/Classes/app/fixtures/social-pictures-scenario.json to the web
//   manager, in a landscape frame.

#include <memory>
#include <string>
#include <vector>

#include "Classes/model/RummyGame.h"
#include "engine/net/HttpClient.h"
#include "tests/Classes/app/SessionTestSupport.h"
#include "tests/Classes/support/TableHarness.h"
#include "tests/velmo/HttpPeer.h"
#include "tests/velmo/VelmoNetTestHelpers.h"
#include "velmo/VHttpClient.h"
#include "velmo/WebManager.h"
#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/session/CFriend.h"

namespace social_test {

using session_test::Log;

class SocialScreen : public engine::Layer, public ScreenLayer, public AppSocialScreen {
 public:
  static SocialScreen* create(appcore::SceneLayerKind kind, Log* log) {
    auto* screen = new SocialScreen();
    screen->init();
    screen->autorelease();
    screen->kind_ = kind;
    screen->log_ = log;
    return screen;
  }
  appcore::SceneLayerKind screenKind() const override { return kind_; }
  void updateChips() override { log_->push_back("screen updateChips"); }
  void showBonus(bool shown) override { log_->push_back(std::string("screen showBonus ") + (shown ? "1" : "0")); }
  void showForcedUpdatePopup() override { log_->push_back("screen forced update"); }
  void refreshPlayerAvatar() override { log_->push_back("screen avatar"); }
  void refreshRequestLayer() override { log_->push_back("screen requests"); }
  void showRequestButton(int count, bool withdrawn) override {
    log_->push_back("screen request button " + std::to_string(count) + (withdrawn ? " withdrawn" : ""));
  }

 private:
  SocialScreen() = default;
  appcore::SceneLayerKind kind_ = appcore::SceneLayerKind::kOther;
  Log* log_ = nullptr;
};

// The session fixture's application with every analytics parameter logged.
class SocialApp : public session_test::SessionApp {
 public:
  explicit SocialApp(Log* log) : SessionApp(log), log_(log) {}
  void logConfiguredEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
    std::string line = "configured " + name;
    for (const auto& entry : parameters) line += " " + entry.second;
    log_->push_back(line);
  }
  void showTopAnimatedNotificationWithMessage(const std::string& text) override { log_->push_back("top " + text); }
  void ShowActionBarRequestNotification(const std::string& a, const std::string& b, const std::string& c,
                                        const std::string& d, const std::string& e) override {
    log_->push_back("device " + a + "|" + b + "|" + c + "|" + d + "|" + e);
  }
  void setVcard(const std::string& name, const std::string& picturePath) override {
    log_->push_back("vcard " + name + " " + picturePath);
    SessionApp::setVcard(name, picturePath);
  }

 private:
  Log* log_;
};

class SocialFixture : public session_test::SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    app_.reset();
    app_ = std::make_unique<SocialApp>(&log_);
    app_->setScreens(&screens_);
    app_->registerWithSession(session_->app.get());
    app_->setSessionSeams(recordingSeams());
    RummyApplication::SocialSeams seams;
    seams.showWinChipsDialog = [this] { log_.push_back("win dialog"); };
    seams.showLoseChipsDialog = [this] { log_.push_back("lose dialog"); };
    seams.showTournamentWinView = [this] { log_.push_back("tournament win view"); };
    seams.showAutoSplit = [this] { log_.push_back("auto split"); };
    seams.autoSplitWaiting = [this] { return autoSplitWaiting_; };
    seams.updateLeaderboardListWithNewChips = [this] { log_.push_back("leaderboard chips"); };
    app_->setSocialSeams(seams);
    LoginHooks login;
    login.hideRummyTable = [this](int event) { log_.push_back("hide table " + std::to_string(event)); };
    app_->setLoginHooks(login);
  }
  void TearDown() override {
    if (app_) app_->setRummyGame(nullptr);
    SessionFixture::TearDown();
  }

  // Runs a scene whose layer is a SocialScreen of the kind.
  SocialScreen* showSocialScreen(appcore::SceneLayerKind kind) {
    engine::Scene* scene = engine::Scene::create();
    SocialScreen* screen = SocialScreen::create(kind, &log_);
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

  // The player's own record (as a login makes it).
  void ownRecord() {
    app_->setMineInfo(std::make_unique<CFriend>("", "me", std::string(table_test::kMe) + "/Rummy", "offline"));
  }

  // The player seated at table_test::kTable (with a controller), as shown.
  RummyGame* seatAtTable() {
    auto info = std::make_unique<Zuver_Ediriz::TableInfoStruct>();
    info->table_jid = table_test::kTable;
    info->type = "Public";
    info->maxplayers = "6";
    info->tablestate = "waiting_player_to_pickcard";
    info->current_index = "2";
    info->seats.push_back(table_test::seatRecord(1, table_test::kMe, "playing", table_test::clubs()));
    info->seats.push_back(table_test::seatRecord(2, table_test::kOther, "playing"));
    app_->setRummyGame(RummyGame::initWithTableInfoStruct(info.get(), app_->tableServices()));
    app_->showRummyTable(app_->getRummyGame());
    return app_->getRummyGame();
  }

  // The codes of the UI events waiting in the controller's queue.
  std::vector<int> uiQueue() const {
    std::vector<int> codes;
    RummyViewController* controller = app_->getTableController();
    if (controller && controller->getanimationArray()) {
      for (const auto& animation : *controller->getanimationArray()) codes.push_back(animation->getEvent());
    }
    return codes;
  }

  bool autoSplitWaiting_ = false;
};

class SocialPicturesFixture : public SocialFixture {
 protected:
  static void SetUpTestSuite() {
    peer_ = new velmo_test::HttpPeer(std::string(RUMMY_SOURCE_ROOT) +
                                     "/tests/Classes/app/fixtures/social-pictures-scenario.json");
  }
  static void TearDownTestSuite() {
    delete peer_;
    peer_ = nullptr;
  }
  void SetUp() override {
    SocialFixture::SetUp();
    ASSERT_TRUE(peer_->ok()) << peer_->error();
    engine::Director::getInstance()->setFrameSize(1280, 720);
  }
  void TearDown() override {
    velmo::WebManager::destroyInstanceForTesting();
    velmo::VHttpClient::destroyInstance();
    engine::network::HttpClient::destroyInstance();
    SocialFixture::TearDown();
  }

  std::string at(const std::string& path) const { return peer_->httpUrl() + path; }
  // Ticks until the web manager has nothing on its way.
  bool settled() {
    return velmo_net_test::pumpUntil(*driver_, [] { return velmo::WebManager::getInstance()->getAllRequestedUrls().empty(); });
  }
  // The paths the peer was asked for, in order.
  Log fetched() const {
    Log paths;
    for (const velmo_test::HttpPeer::Record& record : peer_->records()) paths.push_back(record.path);
    return paths;
  }

  static inline velmo_test::HttpPeer* peer_ = nullptr;
};

}  // namespace social_test
