#pragma once
// The fixture of the screen scenario tests: a fresh engine on the virtual
// clock (the test driver), the placeholder art on the search path, the
// stores in a sandboxed writable folder, the desktop host answering as a
// phone would (number formats, the app version), one application object with
// the screens installed, and screenshots of what the running scene shows,
// written into the build's screenshots/<area>/ folder (a blank picture fails).
// The host's later answers (location, advertising id, ...) wait until a test
// fires them: a screen test drives the clock, not the host's thread.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/LobbySeams.h"
#include "Classes/ui/Screens.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "tests/support/AppUnderTest.h"

class ScreenRecordingApplication;  // ScreenRecordingApplication.h

// The application object of a screen test, reached as the tests do
// (AppUnderTest), with what its recording stand-in recorded. An area's tests
// derive their own from it (LobbyTestApp, SocialTestApp: hooks in place of
// the members they record or replace) and put it in place with
// ScreenHarness::useApplication. A test that puts its own recording
// application in place reaches that one's members through recording().
class ScreenApp : public rummy_test::AppUnderTest {
 public:
  // A plain ScreenRecordingApplication.
  static std::unique_ptr<ScreenApp> make();
  explicit ScreenApp(std::unique_ptr<ScreenRecordingApplication> app);
  // An area's own test application is deleted as a ScreenApp.
  virtual ~ScreenApp();
  ScreenRecordingApplication* recording() const { return recording_; }

  // The recording application's journey events, logouts and Facebook sign-ins.
  std::vector<std::string>& journeyEvents;
  int& logouts;
  int& facebookLogins;

  // Members of the application the screen tests use, forwarded.
  const appcore::LobbySeams& getLobbySeams() const;
  void setLobbySeams(appcore::LobbySeams seams);

 private:
  explicit ScreenApp(ScreenRecordingApplication* app);  // takes it over
  ScreenRecordingApplication* recording_;
};

class ScreenHarness : public ::testing::Test {
 protected:
  // The frame and design resolution of a phone held upright (640 x 960) or on its side
  // (960 x 640), shown whole; and the screenshot name's ending for each.
  static void orient(bool upright) {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(upright ? 640 : 960, upright ? 960 : 640);
    director->setDesignResolutionSize(upright ? 640 : 960, upright ? 960 : 640, engine::ResolutionPolicy::SHOW_ALL);
  }
  static std::string suffix(bool upright) { return upright ? "_portrait" : "_landscape"; }

  void SetUp() override {
    char pattern[] = "/tmp/screen-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = std::string(pattern) + "/";
    driver_ = std::make_unique<engine::TestDriver>();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(folder_);
    files->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art", true);
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
    host::HostBridge::getInstance().clear();
    phoneHost_ = std::make_unique<host::DesktopHost>(host::HostBridge::getInstance(), folder_);
    phoneHost_->setAutoAnswer(false);
    app_ = ScreenApp::make();
    Screens::install(app_->get());
  }

  // Puts an application of type App in place of the running one, through
  // the start-up (one application object at a time); returns it. App is an
  // area's test application (a ScreenApp, such as LobbyTestApp) or a
  // ScreenRecordingApplication (from ScreenRecordingApplication.h).
  template <class App>
  App* useApplication() {
    Screens::uninstall(app_ ? app_->get() : nullptr);
    app_.reset();
    auto next = std::make_unique<App>();
    App* made = next.get();
    if constexpr (std::is_base_of_v<ScreenApp, App>) {
      app_ = std::move(next);
    } else {
      app_ = std::make_unique<ScreenApp>(std::move(next));
    }
    Screens::install(app_->get());
    return made;
  }

  void TearDown() override {
    Screens::uninstall(app_ ? app_->get() : nullptr);  // a test may have ended its application already
    app_.reset();
    phoneHost_.reset();
    driver_.reset();
    GameSoundManager::resetForTesting();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::FileUtils::getInstance()->resetForTesting();
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // Runs the scene and ticks once, so it is the running scene.
  void run(engine::Scene* scene) {
    engine::Director::getInstance()->runWithScene(scene);
    driver_->tick();
  }
  void runLobby() { run(app_->getScreens()->createLobbyScene()); }
  void runLogin() { run(app_->getScreens()->createLoginScene()); }
  // A scene whose own layer names no kind of screen.
  void runPlainScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Layer::create());
    run(scene);
  }

  engine::Node* sceneLayer() const { return app_->getSceneLayer(); }
  engine::Node* child(int tag) const {
    engine::Node* layer = sceneLayer();
    return layer ? layer->getChildByTag(tag) : nullptr;
  }
  // The scene layer's children with the tag, in child order.
  int countChildren(int tag) const {
    int count = 0;
    if (engine::Node* layer = sceneLayer()) {
      for (engine::Node* node : layer->getChildren()) count += node->getTag() == tag ? 1 : 0;
    }
    return count;
  }

  // Draws the running scene and writes it as screenshots/<area>/<name>.png
  // in the build folder; a picture of a single colour fails the test.
  void screenshot(const std::string& area, const std::string& name) {
    engine::SoftwareRenderer renderer(960, 640);
    ASSERT_TRUE(engine::renderRunningScene(renderer)) << name;
    std::set<std::tuple<int, int, int>> colours;
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    for (int y = 0; y < static_cast<int>(frame.height) && colours.size() < 2; y += 7) {
      for (int x = 0; x < static_cast<int>(frame.width) && colours.size() < 2; x += 7) {
        const engine::Color4B c = renderer.getPixel(x, y);
        colours.insert({c.r, c.g, c.b});
      }
    }
    EXPECT_GE(colours.size(), 2u) << name << " is blank";
    const std::string folder = std::string(RUMMY_BINARY_ROOT) + "/screenshots/" + area;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer.saveToPNG(folder + "/" + name + ".png")) << name;
  }

  std::string folder_;
  std::unique_ptr<engine::TestDriver> driver_;
  std::unique_ptr<host::DesktopHost> phoneHost_;
  std::unique_ptr<ScreenApp> app_;
};
