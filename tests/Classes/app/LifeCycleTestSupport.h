#pragma once
// Test support of the application object's life: the launch, the splash and
// the first scene, pause and resume, the screen size.
//
// - ScreenStub: a scene layer of a given kind that behaves on entry as the
//   real screen does (the lobby dispatches "ShowMainScene", the login screen
//   "showotp" and then asks for the recorded secondary screen) and records
//   what the application asks of it.
// - LoadingDialogStub: the loading dialog, with its text.
// - RecordingScreens: AppScreens making those, counting what it made.
// - LifeApp: the application object with its analytics and the table
//   re-synchronising written into one event list.
// - LifeCycleFixture: the host stand-in (HostFixture: desktop host, the
//   engine's virtual clock, a fresh writable folder), the shipped resources
//   on the search paths, a frame of 1280 x 720, and a LifeApp with the
//   recording screens; restart() ends the process's object and engine and
//   starts them again over the same stored settings. The deployment settings
//   are the test's own (kTestSettings, found before the shipped file): no
//   content server, so nothing is fetched from outside.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/app/AppScreens.h"
#include "Classes/app/GameSoundManager.h"
#include "Classes/app/RummyApplication.h"
#include "tests/velmo/VelmoHostFixture.h"
#include "velmo/FileUtil.h"
#include "velmo/LuaHelper.h"
#include "velmo/LuaManager.h"
#include "velmo/WebManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"

namespace lifecycle_test {

using Kind = appcore::SceneLayerKind;

inline std::string kindName(Kind kind) {
  switch (kind) {
    case Kind::kLobby:
      return "lobby";
    case Kind::kLogin:
      return "login";
    case Kind::kTableScene:
      return "table";
    case Kind::kTutorialTableScene:
      return "tutorial table";
    case Kind::kSplash:
      return "splash";
    default:
      return "other";
  }
}

class ScreenStub : public engine::Layer, public ScreenLayer {
 public:
  static ScreenStub* create(Kind kind, std::vector<std::string>* log) {
    auto* layer = new ScreenStub(kind, log);
    layer->init();
    layer->autorelease();
    return layer;
  }
  Kind screenKind() const override { return kind_; }
  std::string countdownText() const override { return countdown; }
  void pauseForBackground() override { log_->push_back(kindName(kind_) + " paused"); }
  void resumeFromBackground() override { log_->push_back(kindName(kind_) + " resumed"); }
  void onEnter() override {
    Layer::onEnter();
    log_->push_back(kindName(kind_) + " entered");
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    if (kind_ == Kind::kLobby) events->dispatchCustomEvent("ShowMainScene");
    if (kind_ == Kind::kLogin) {
      events->dispatchCustomEvent("showotp");
      if (RummyApplication* app = RummyApplication::getDelegate()) app->OnLayerStateChange();
    }
  }
  std::string countdown;

 private:
  ScreenStub(Kind kind, std::vector<std::string>* log) : kind_(kind), log_(log) {}
  Kind kind_;
  std::vector<std::string>* log_;
};

// A running scene showing a new stub of the kind; the stub is returned.
inline ScreenStub* runScreen(Kind kind, std::vector<std::string>* log) {
  engine::Scene* scene = engine::Scene::create();
  ScreenStub* layer = ScreenStub::create(kind, log);
  scene->addChild(layer);
  engine::Director::getInstance()->replaceScene(scene);
  return layer;
}

class LoadingDialogStub : public engine::Node, public AppLoadingDialog {
 public:
  explicit LoadingDialogStub(std::string text) : text(std::move(text)) {}
  void setMessage(const std::string& t) override { text = t; }
  void setMessageForOtp(const std::string& t) override { text = t; }
  void dismissLoadingIn(int) override {}
  void removeDialog() override { removeFromParent(); }
  std::string text;
};

class RecordingScreens : public AppScreens {
 public:
  engine::Scene* createLobbyScene() override { return make(Kind::kLobby); }
  engine::Scene* createLoginScene() override { return make(Kind::kLogin); }
  engine::Node* createLoadingDialog(const std::string& text, bool) override {
    RummyApplication* app = RummyApplication::getDelegate();
    engine::Node* layer = app ? app->getSceneLayer() : nullptr;
    if (!layer) return nullptr;
    auto* dialog = new LoadingDialogStub(text);
    layer->addChild(dialog, 5000, 3210);
    dialog->release();  // the layer holds it
    log.push_back("loading " + text);
    return dialog;
  }
  int made(Kind kind) const {
    auto it = counts.find(kind);
    return it == counts.end() ? 0 : it->second;
  }
  std::vector<std::string> log;
  std::map<Kind, int> counts;

 private:
  engine::Scene* make(Kind kind) {
    ++counts[kind];
    log.push_back(kindName(kind) + " made");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(ScreenStub::create(kind, &log));
    return scene;
  }
};

inline std::string describe(const std::map<std::string, std::string>& parameters) {
  std::string text;
  for (const auto& [key, value] : parameters) text += " " + key + "=" + value;
  return text;
}

class LifeApp : public RummyApplication {
 public:
  std::vector<std::string> events;
  void sendUserJourneyEvent(const std::string& e) override { events.push_back("journey " + e); }
  void sendEventsToAppsFlyerAndSingular(const std::string& name,
                                        const std::map<std::string, std::string>& parameters) override {
    events.push_back("attribution " + name + describe(parameters));
  }
  void logConfiguredEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
    events.push_back("configured " + name + describe(parameters));
  }
  void initAnalyticsAtLaunch() override { events.push_back("init analytics"); }
  void startAttributionAtLaunch() override { events.push_back("start attribution"); }
  void activateSocialAtLaunch() override { events.push_back("social at launch"); }
  void sendEventOnappOpenAtLogin() override { events.push_back("app open at login"); }
  void activateSocialApp() override { events.push_back("social active"); }
  void deactivateSocialApp() override { events.push_back("social inactive"); }
  void syncRummyTable(const std::string& message) override {
    events.push_back("sync table '" + message + "'");
    RummyApplication::syncRummyTable(message);
  }
  void showStartingScene() override {
    ++startingScenes;
    if (!holdStartingScene) RummyApplication::showStartingScene();
  }
  // The events that start with `prefix`.
  std::vector<std::string> eventsOf(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& e : events) {
      if (e.rfind(prefix, 0) == 0) found.push_back(e);
    }
    return found;
  }
  int startingScenes = 0;
  bool holdStartingScene = false;  // the splash's end is only counted
};

inline constexpr const char* kTestSettings =
    "[login]\nsession_id_salt = Test0123456789abcdefghijkl\n"
    "[xmpp]\nhost = 127.0.0.1\nport = 5222\ndomain = rummy.test\ngame_service_domain = game.rummy.test\n"
    "[content]\nstatic_content_url =\nweb_url =\nscript_servers = scripts.rummy.test\n"
    "[store]\nbilling_key = QmlsbGluZ0tleUZvclRlc3Rz\n"
    "[attribution]\napi_key = tests_0123abcd\nsecret = 0123456789abcdef0123456789abcdef\n";

class LifeCycleFixture : public velmo_host_test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    engine::SecureStore::getInstance()->reloadForTesting();
    useResources();
    const std::string settings = folder_ + "settings/";
    std::filesystem::create_directories(settings + "config");
    std::ofstream(settings + "config/builtin_settings.ini") << kTestSettings;
    engine::FileUtils::getInstance()->addSearchPath(settings, true);
    engine::Director::getInstance()->setFrameSize(1280, 720);
    GameSoundManager::resetForTesting();
    app = std::make_unique<LifeApp>();
    app->setScreens(&screens);
  }

  void TearDown() override {
    app.reset();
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

  static void useResources() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art");
    files->addSearchPath(RUMMY_RESOURCES_DIR);
  }

  // The launch, then the first tick: the splash enters.
  void launch() {
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    driver_->tick();
  }

  // The process ends and starts again over the same stored settings.
  void restart() {
    app.reset();
    driver_.reset();
    velmo::DeviceHelper::getInstance()->resetForTesting();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::UserDefault::getInstance()->reloadForTesting();
    GameSoundManager::resetForTesting();
    driver_ = std::make_unique<engine::TestDriver>();
    engine::Director::getInstance()->setFrameSize(1280, 720);
    screens = RecordingScreens();
    app = std::make_unique<LifeApp>();
    app->setScreens(&screens);
  }

  static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
  Kind running() const { return app->getSceneLayerKind(); }

  RecordingScreens screens;
  std::unique_ptr<LifeApp> app;
};

}  // namespace lifecycle_test
