#pragma once
// A fixture for the whole app launched as on a phone, against a Prosody
// set-up of tools/peers and the login web server: the deployment's settings
// point at them, the device is online, the test authorities are trusted and
// the application with its screens (Screens::install) is made, not yet
// started. TearDown logs out, takes the screens back and resets every
// process-wide store and cache the launch touched.
//
// Main thread. A test's SetUp calls launchReady after its own checks of the
// servers. The app finds its shipped files (art, rules scripts) as the
// program does, through the start-up's search paths (Screens::install).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ClientScreens.h"
#include "LoginSession.h"
#include "Classes/app/GameSoundManager.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/login/LoginController.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "TestTls.h"
#include "XmppTestEnv.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/extension/TableView.h"
#include "host/HostClasses.h"
#include "host/NativeCallbacks.h"
#include "tests/support/AppUnderTest.h"
#include "tests/velmo/HttpPeer.h"
#include "tests/velmo/VelmoHostFixture.h"
#include "velmo/BackgroundRunner.h"
#include "velmo/FileUtil.h"
#include "velmo/LuaHelper.h"
#include "velmo/LuaManager.h"
#include "velmo/VHttpClient.h"
#include "velmo/WebManager.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace e2e_client {

class LaunchedAppFixture : public velmo_host_test::HostFixture {
 protected:
  // `env` and `web` outlive the test; `deviceId` is the stored device id.
  void launchReady(const rummy_test::XmppTestEnv& env, velmo_test::HttpPeer& web, const std::string& deviceId) {
    env_ = &env;
    web_ = &web;
    HostFixture::SetUp();
    engine::SecureStore::getInstance()->reloadForTesting();
    deploy();
    engine::Director::getInstance()->setFrameSize(960, 640);
    desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(true));
    engine::UserDefault::getInstance()->setStringForKey("unique_identifier", deviceId);
    rummy_test::TrustRoots(env.ca);
    engine::network::HttpClient::getInstance()->setSSLVerification(web.caFile());
    velmo::VHttpClient::getInstance()->setCertificateAuthorityFile(web.caFile());
    GameSoundManager::resetForTesting();
    app_ = rummy_test::AppUnderTest::make();
    Screens::install(app_->get());
  }
  void TearDown() override {
    dropPeer();
    if (!app_) return;
    if (CMainApp* session = app_->getSession()) {
      if (session->GetJabber() && !session->GetJabber()->IsLoggedOut()) session->DoLogoutMainApp(true);
    }
    app_->setRummyGame(nullptr);
    for (int i = 0; i < 3; ++i) driver_->tick(0.1);
    LoginController::deleteLoginControllerInstance();
    Screens::uninstall(app_->get());
    app_.reset();
    engine::network::HttpClient::destroyInstance();
    velmo::VHttpClient::destroyInstance();
    FileUtil::setPicturePackage({});
    velmo::LuaHelper::setBridgeHooks({});
    velmo::LuaManager::destruct();
    velmo::WebManager::destroyInstanceForTesting();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    GameSoundManager::resetForTesting();
    HostFixture::TearDown();
    engine::FileUtils::getInstance()->resetForTesting();
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
  }

  // The phone ends the app, as when the player swipes it away: the process
  // goes with its session and whatever it kept in memory (the web manager's
  // caches and its transfer thread among them), nothing logged out; then the
  // app is made again over the same stored files, to be started.
  void endAndMakeAgain() {
    app_->setRummyGame(nullptr);
    for (int i = 0; i < 3; ++i) driver_->tick(0.1);
    LoginController::deleteLoginControllerInstance();
    Screens::uninstall(app_->get());
    app_.reset();
    velmo::VHttpClient::destroyInstance();
    velmo::WebManager::destroyInstanceForTesting();
    GameSoundManager::resetForTesting();
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
    velmo::VHttpClient::getInstance()->setCertificateAuthorityFile(web().caFile());
    app_ = rummy_test::AppUnderTest::make();
    Screens::install(app_->get());
  }

  // The app ends after its session has logged out and is made again over the
  // same files, to be started; `beforeMaking` runs just before (to store
  // again the login the logout took, which a phone's restart keeps).
  void logOutAndMakeAgain(const std::function<void()>& beforeMaking) {
    engine::UserDefault::getInstance()->flush();
    if (CMainApp* session = app_->getSession()) {
      if (session->GetJabber() && !session->GetJabber()->IsLoggedOut()) session->DoLogoutMainApp(true);
    }
    app_->setRummyGame(nullptr);
    for (int i = 0; i < 3; ++i) driver_->tick(0.1);
    Screens::uninstall(app_->get());
    app_.reset();
    engine::UserDefault::getInstance()->reloadForTesting();
    beforeMaking();
    app_ = rummy_test::AppUnderTest::make();
    Screens::install(app_->get());
  }

  const rummy_test::XmppTestEnv& env() const { return *env_; }
  velmo_test::HttpPeer& web() const { return *web_; }

  // The deployment's settings: the XMPP server of the set-up and the login
  // web server as the web address (or, when a test set them before
  // launchReady, the address and port in `deployedWebUrl_` and
  // `deployedXmppPort_`); no content servers (but the static content server
  // a test put in `deployedStaticContentUrl_`); then the sections a test put in
  // `deployedExtraSettings_` (e.g. a tracking server).
  void deploy() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string settings = folder_ + "settings/";
    std::filesystem::create_directories(settings + "config");
    std::ofstream(settings + "config/builtin_settings.ini")
        << "[login]\nsession_id_salt = Journey0123456789abcdefgh\n"
        << "[xmpp]\nhost = " << env().server_host << "\nport = " << (deployedXmppPort_ ? deployedXmppPort_ : env().port)
        << "\ndomain = " << env().host << "\ngame_service_domain = " << env().service_domain << "\n"
        << "[content]\nstatic_content_url = " << deployedStaticContentUrl_ << "\nweb_url = " << (deployedWebUrl_.empty() ? web().httpsUrl() : deployedWebUrl_)
        << "\nscript_servers =\n"
        << deployedExtraSettings_;
    files->addSearchPath(settings, true);
  }

  bool play(const std::function<bool()>& done, double seconds = 20) {
    return e2e_client::playUntil(*driver_, done, seconds);
  }

  // The test's second player (`peer_`, logged in as `user` with `token` on
  // first use) asks the game service in `ns`: the scenario's pushes that
  // wait on it go out now. It stays logged in until dropPeer(). A kit-level
  // login wraps the calling thread: only one at a time may live on it.
  void peerAsks(const std::string& user, const std::string& token, const std::string& ns) {
    if (!peer_) {
      peer_ = std::make_unique<rummy_test::LoginSession>();
      ASSERT_EQ(peer_->Run(rummy_test::LoginSession::Settings(env(), user, token, env().host)),
                buzz::XmppEngine::STATE_OPEN);
    }
    ASSERT_TRUE(peer_->AskService(env().service_domain, ns)) << ns;
  }
  void dropPeer() {
    if (peer_) peer_->Disconnect();
    peer_.reset();
  }
  // Plays on, the peer pumped too, until `done` holds.
  bool playWithPeer(const std::function<bool()>& done, double seconds = 20) {
    return play([&] {
      if (peer_) peer_->Pump(1);
      return done();
    }, seconds);
  }

  // From the lobby to a table: the server's first lobby button (tapped again
  // while its stake chooser is slow to come), the stake named `stake` and
  // Confirm on the server's question. `playOn` plays until its condition
  // holds (a program's own, when it pumps a login of its own); `atStakes`
  // runs while the chooser shows.
  void joinFromLobby(const std::function<bool(const std::function<bool()>&)>& playOn, const std::string& stake = "0",
                     const std::function<void()>& atStakes = {}) {
    engine::ui::ScrollView* scroll = nullptr;
    ASSERT_TRUE(playOn([&] {
      scroll = lobby() ? dynamic_cast<engine::ui::ScrollView*>(lobby()->getChildByTag(MainScene::kGameScrollViewTag))
                       : nullptr;
      return scroll && !scroll->getChildren().empty();
    }));
    engine::Node* stakes = nullptr;
    for (int attempt = 0; attempt < 3 && !stakes; ++attempt) {
      driver_->tap(scroll->getChildren().front());
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      playOn([&] {
        stakes = tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag);
        return stakes != nullptr || std::chrono::steady_clock::now() > deadline;
      });
    }
    ASSERT_NE(stakes, nullptr) << "no stake chooser";
    engine::Node* chosen = nullptr;
    ASSERT_TRUE(playOn([&] { return (chosen = driver_->findByName(stake, stakes)) != nullptr; }));
    e2e_client::playFor(*driver_, 0.5);
    if (atStakes) atStakes();
    driver_->tap(chosen);
    engine::Node* question = nullptr;
    ASSERT_TRUE(playOn([&] {
      return (question = tagged(e2e_client::screenLayer(), TableSelectionLayer::kConfirmationTag)) != nullptr;
    })) << driver_->printTree(scene());
    driver_->tap(tagged(question, PopUpDialog::kPositiveButtonTag));
  }

  // The launched app's XMPP client, while its session exists.
  CJabber* jabber() const {
    CMainApp* session = app_ ? app_->getSession() : nullptr;
    return session ? session->GetJabber() : nullptr;
  }
  MainScene* lobby() const { return app_ ? dynamic_cast<MainScene*>(app_->getSceneLayer()) : nullptr; }
  // The table screen while a table is shown, and the game it mirrors.
  GamePlayLayer* table() const { return app_ ? dynamic_cast<GamePlayLayer*>(app_->getGamePlayLayer()) : nullptr; }
  RummyGame* game() const { return app_ ? app_->getRummyGame() : nullptr; }
  // Logged in, on the lobby, with the server's configuration.
  bool inLobby() const { return jabber() && jabber()->IsLoggedIn() && lobby() && app_->getGameStuff(); }
  // The balance the lobby's header shows.
  std::string lobbyBalance() const {
    MainScene* shown = lobby();
    engine::Node* box = shown ? shown->getChildByTag(MainScene::kMoneyBoxTag) : nullptr;
    auto* label = box ? dynamic_cast<engine::Label*>(box->getChildByTag(MainScene::kMoneyLabelTag)) : nullptr;
    return label ? label->getString() : "no money label";
  }
  // The lobby's requests button's count, "" while the button is hidden.
  std::string requestsCount() const {
    engine::Node* button = lobby() ? lobby()->getChildByTag(MainScene::kRequestsButtonTag) : nullptr;
    if (!button || !button->isVisible()) return "";
    auto* count = dynamic_cast<engine::Label*>(button->getChildByTag(MainScene::kCountLabelTag));
    return count ? count->getString() : "?";
  }

  // The login the app finds stored at its launch: `user` with `token`,
  // valid for `validFor` seconds from now (negative: expired that long ago).
  static void storeLogin(const std::string& user, const std::string& token, long long validFor = 3600) {
    const long long now = static_cast<long long>(CMainApp::GetUTCTimeIntervalSince1970());
    engine::UserDefault* plain = engine::UserDefault::getInstance();
    plain->setStringForKey("LoginKey", "VelmoLogin");
    plain->setStringForKey("", user);
    plain->setStringForKey("0", std::to_string(now + validFor));
    engine::SecureStore::getInstance()->setStringForKey("Velmo_access_token_key", token);
  }
  // A returning player's launch: that login stored, the tutorial seen and
  // the phone lying, as the desktop host's window is.
  static void storeReturningLogin(const std::string& user, const std::string& token) {
    storeLogin(user, token);
    engine::UserDefault* plain = engine::UserDefault::getInstance();
    plain->setBoolForKey("HasSeenTutorial", true);
    plain->setStringForKey("userOrientation", "landscape");
    plain->flush();
  }

  // The phone away, after the host's pause: the loop stands while the host's
  // background tick runs the main thread's work.
  static void whileAway() {
    for (int i = 0; i < 20; ++i) {
      velmo::BackgroundRunner::HandlerCallback();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // The host's resume, which the background tick delivers; done once the app
  // is no longer in the background.
  void backFromTheBackground() {
    host::native::engineView::onResume();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (app_->IsApplicationRunningInBackground() && std::chrono::steady_clock::now() < deadline) {
      velmo::BackgroundRunner::HandlerCallback();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(app_->IsApplicationRunningInBackground());
  }
  static engine::Node* tagged(engine::Node* root, int tag) {
    return e2e_client::findNode(root, [tag](engine::Node* node) { return node->getTag() == tag; });
  }
  void type(engine::ui::EditBox* box, const std::string& text) {
    driver_->tap(box);
    box->openKeyboard();
    for (char c : text) box->insertText(std::string(1, c));
  }
  engine::Scene* scene() const { return engine::Director::getInstance()->getRunningScene(); }
  LoadingDialog* loadingBox() const { return e2e_client::findFirst<LoadingDialog>(scene()); }
  // The texts of the message popup (tag 3211) over the running screen, each
  // followed by "|", or "" while none is shown.
  std::string messageShown() const {
    engine::Node* message = tagged(scene(), 3211);
    std::string text;
    if (!message) return text;
    e2e_client::findNode(message, [&](engine::Node* node) {
      if (auto* label = dynamic_cast<engine::Label*>(node)) text += label->getString() + "|";
      return false;
    });
    return text;
  }
  // A visible label whose text is exactly `text`, under `root` (none when
  // there is no root) or anywhere on the running scene.
  static engine::Label* labelSaying(const std::string& text, engine::Node* root) {
    if (root == nullptr) return nullptr;
    return dynamic_cast<engine::Label*>(e2e_client::findNode(root, [&](engine::Node* node) {
      auto* label = dynamic_cast<engine::Label*>(node);
      return label && label->getString() == text && label->isVisible();
    }));
  }
  engine::Label* labelSaying(const std::string& text) const { return labelSaying(text, scene()); }
  // A label of the running scene whose text is exactly `text`, visible along its parents.
  engine::Label* shownLabel(const std::string& text) const {
    return dynamic_cast<engine::Label*>(e2e_client::findNode(scene(), [&](engine::Node* node) {
      auto* label = dynamic_cast<engine::Label*>(node);
      if (!label || label->getString() != text) return false;
      for (engine::Node* up = label; up; up = up->getParent()) {
        if (!up->isVisible()) return false;
      }
      return true;
    }));
  }
  // True once that banner text has slid fully onto the screen.
  bool bannerShown(const std::string& text) const {
    engine::Label* label = shownLabel(text);
    if (!label) return false;
    const engine::Vec2 top = label->convertToWorldSpace(engine::Vec2(0, label->getContentSize().height));
    return top.y <= engine::Director::getInstance()->getVisibleSize().height;
  }
  // Taps the list row with that text, first dragging the list while the row
  // lies low on the screen (where a drawer's banner strip is) or below it.
  void tapRow(engine::extension::TableView* list, const std::vector<std::string>& rows, const std::string& text,
              int backgroundTag) {
    int index = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i] == text) index = static_cast<int>(i);
    }
    ASSERT_GE(index, 0) << "no row " << text;
    auto rowBackground = [&]() -> engine::Node* {
      engine::extension::TableViewCell* cell = list->cellAtIndex(index);
      return cell ? cell->getChildByTag(backgroundTag) : nullptr;
    };
    const engine::Vec2 listAt = list->convertToWorldSpace(engine::Vec2::ZERO);
    const float x = listAt.x + list->getViewSize().width / 2;
    for (int drag = 0; drag < 4 && (!rowBackground() || rowBackground()->convertToWorldSpace(engine::Vec2::ZERO).y <
                                                              listAt.y + 20);
         ++drag) {
      driver_->drag(engine::Vec2(x, listAt.y + 40), engine::Vec2(x, listAt.y + 240), 10);
      e2e_client::playFor(*driver_, 1.5);
    }
    engine::Node* background = rowBackground();
    ASSERT_NE(background, nullptr) << text;
    driver_->tap(background->convertToWorldSpace(engine::Vec2(background->getContentSize().width / 3, 20)));
  }

  // The application object (made by launchReady), reached as the tests do.
  std::unique_ptr<rummy_test::AppUnderTest> app_;
  std::unique_ptr<rummy_test::LoginSession> peer_;
  std::string deployedWebUrl_;
  int deployedXmppPort_ = 0;
  std::string deployedStaticContentUrl_;
  std::string deployedExtraSettings_;

 private:
  const rummy_test::XmppTestEnv* env_ = nullptr;
  velmo_test::HttpPeer* web_ = nullptr;
};

}  // namespace e2e_client
