// The application launched with its real screens, as a player meets it: the
// splash, then the login screen, or the lobby for a stored login that has
// not expired. The network is reported down, so no server is asked.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/app/GameSoundManager.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/login/LoginScene.h"
#include "engine/core/Scene.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/core/SecureStore.h"
#include "host/HostClasses.h"
#include "host/NativeCallbacks.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/support/AppUnderTest.h"
#include "tests/support/TestClocks.h"
#include "tests/velmo/VelmoHostFixture.h"
#include "velmo/FileUtil.h"
#include "velmo/LuaHelper.h"
#include "velmo/LuaManager.h"
#include "velmo/WebManager.h"
#include "tests/Classes/support/RunningSceneShot.h"

namespace {

constexpr double kNow = 1700000000.0;

// The deployment of a test: no content servers, the XMPP server on loopback.
constexpr const char* kSettings =
    "[login]\nsession_id_salt = Test0123456789abcdefghijkl\n"
    "[xmpp]\nhost = 127.0.0.1\nport = 5222\ndomain = rummy.test\ngame_service_domain = game.rummy.test\n"
    "[content]\nstatic_content_url =\nweb_url =\nscript_servers =\n";

class LaunchScenarioTest : public velmo_host_test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    engine::SecureStore::getInstance()->reloadForTesting();
    // The shipped files are found through the start-up's search paths (Screens::install).
    const std::string settings = folder_ + "settings/";
    std::filesystem::create_directories(settings + "config");
    std::ofstream(settings + "config/builtin_settings.ini") << kSettings;
    engine::FileUtils::getInstance()->addSearchPath(settings, true);
    engine::Director::getInstance()->setFrameSize(960, 640);
    desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(false));
    GameSoundManager::resetForTesting();
    app_ = rummy_test::AppUnderTest::make();
    Screens::install(app_->get());
  }

  void TearDown() override {
    Screens::uninstall(app_ ? app_->get() : nullptr);
    app_.reset();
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

  void launch() {
    ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
    driver_->tick();
  }

  // A stored number login that expires in an hour: the launch opens the lobby.
  static void storeUnexpiredLogin() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey("LoginKey", "VelmoLogin");
    store->setStringForKey("", "123");
    store->setStringForKey("0", std::to_string(static_cast<long long>(kNow) + 3600));
    store->flush();
  }

  // The host's lifecycle entries reach the application while it lives.
  struct HostLifecycleInstalled {
    HostLifecycleInstalled() { engine::HostLifecycle::install(); }
    ~HostLifecycleInstalled() { engine::HostLifecycle::uninstall(); }
  };

  std::string tree() const { return driver_->printTree(engine::Director::getInstance()->getRunningScene()); }

  // Draws the running scene into screenshots/launch/<name>.png; a blank picture fails.
  void screenshot(const std::string& name) {
    rummy_test::saveRunningSceneShot(std::string(RUMMY_BINARY_ROOT) + "/screenshots/launch", name);
  }

  testing_support::TestClocks clocks_{kNow};
  std::unique_ptr<rummy_test::AppUnderTest> app_;
};

TEST_F(LaunchScenarioTest, AFirstLaunchShowsTheSplashThenTheLoginScreen) {
  launch();
  EXPECT_NE(tree().find("\n  ShowSplash "), std::string::npos) << tree();
  driver_->advance(1.0);
  screenshot("splash_animating");
  // 2 s of logo frames, then the circle grows to the far corner.
  driver_->advance(3.0);
  ASSERT_NE(dynamic_cast<LoginScene*>(app_->getSceneLayer()), nullptr) << tree();
  EXPECT_EQ(dynamic_cast<engine::Node*>(app_->getSignUp_SignIn_view()), app_->getSceneLayer());
  EXPECT_EQ(app_->getMainScene(), nullptr);
  EXPECT_NE(tree().find("\n  LoginScene tag=4999"), std::string::npos) << tree();
  screenshot("login");
}

// The splash's sheet and pictures are drawn while it shows and freed once the first real
// scene has replaced it: nothing keeps them for the rest of the run.
TEST_F(LaunchScenarioTest, TheSplashsPicturesAreFreedWhenTheLoginScreenReplacesIt) {
  engine::SoftwareRenderer renderer(960, 640);
  struct Attached {
    explicit Attached(engine::Renderer* r) { engine::Director::getInstance()->setRenderer(r); }
    ~Attached() { engine::Director::getInstance()->setRenderer(nullptr); }
  } attached(&renderer);
  launch();
  driver_->advance(1.0);
  std::vector<std::weak_ptr<engine::Texture2D>> splashPictures;
  engine::SpriteFrame* logoFrame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("qd_logo_1.png");
  ASSERT_NE(logoFrame, nullptr);
  splashPictures.push_back(logoFrame->getTexture());
  for (const char* picture : {"SplashAnimation/splash_landscape_bg.png", "SplashAnimation/qd_logo_holder.png",
                              "SplashAnimation/CenterCommonImage.png"}) {
    std::shared_ptr<engine::Texture2D> texture = engine::TextureCache::getInstance()->getTextureForKey(picture);
    ASSERT_TRUE(texture) << picture;
    EXPECT_TRUE(texture->isDecoded()) << picture << " is drawn by the splash";
    splashPictures.push_back(texture);
  }
  for (int ticks = 0; app_->getSignUp_SignIn_view() == nullptr; ++ticks) {
    ASSERT_LT(ticks, 5 * 60) << tree();
    for (const auto& picture : splashPictures) ASSERT_FALSE(picture.expired()) << "freed while the splash shows";
    driver_->tick(1.0 / 60.0);
  }
  for (size_t i = 0; i < splashPictures.size(); ++i) EXPECT_TRUE(splashPictures[i].expired()) << i;
  EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("qd_logo_1.png"), nullptr);
  // The launch's sheets stay for the screens to come.
  EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("Card_background.png"), nullptr);
}

// True for the texture of one of the four sheets of the launch.
bool isLaunchSheet(const std::shared_ptr<engine::Texture2D>& texture) {
  for (const char* frame : {"Card_background.png", "9blackred.png", "9btnblue.png", "9greenpatch_new.png"}) {
    const engine::SpriteFrame* known = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    if (known && known->getTexture() == texture) return true;
  }
  return false;
}

// The pictures of one file each that a screen's sprites draw (not the launch sheets), as
// the texture cache holds them, found in its tree.
void collectOwnPictures(engine::Node* node, std::vector<std::shared_ptr<engine::Texture2D>>& out) {
  if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
    const std::shared_ptr<engine::Texture2D>& texture = sprite->getTexture();
    if (texture && !isLaunchSheet(texture) &&
        engine::TextureCache::getInstance()->getTextureForKey(texture->getPath()) == texture &&
        std::find(out.begin(), out.end(), texture) == out.end()) {
      out.push_back(texture);
    }
  }
  for (engine::Node* child : node->getChildren()) collectOwnPictures(child, out);
}

// Leaving the lobby for the login screen (a log-out's road) lets the lobby's own pictures
// go once its scene is released; the launch sheets, and the pictures the login screen shows
// as well, stay as they were, decoded once.
TEST_F(LaunchScenarioTest, TheLobbysOwnPicturesLeaveTheCacheWhenTheLoginScreenReplacesIt) {
  engine::SoftwareRenderer renderer(960, 640);
  struct Attached {
    explicit Attached(engine::Renderer* r) { engine::Director::getInstance()->setRenderer(r); }
    ~Attached() { engine::Director::getInstance()->setRenderer(nullptr); }
  } attached(&renderer);
  storeUnexpiredLogin();
  launch();
  driver_->advance(4.0);
  ASSERT_NE(dynamic_cast<MainScene*>(app_->getSceneLayer()), nullptr) << tree();
  std::vector<std::shared_ptr<engine::Texture2D>> lobbyPictures;
  collectOwnPictures(engine::Director::getInstance()->getRunningScene(), lobbyPictures);
  ASSERT_FALSE(lobbyPictures.empty()) << tree();
  std::vector<std::weak_ptr<engine::Texture2D>> watched(lobbyPictures.begin(), lobbyPictures.end());
  std::vector<uint64_t> serials;
  for (const auto& picture : lobbyPictures) serials.push_back(picture->getSerial());
  lobbyPictures.clear();
  const std::shared_ptr<engine::Texture2D> cards =
      engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("Card_background.png")->getTexture();

  app_->showLoginScene();
  driver_->advance(0.5);
  ASSERT_NE(dynamic_cast<LoginScene*>(app_->getSceneLayer()), nullptr) << tree();
  screenshot("login_after_lobby");
  std::vector<std::shared_ptr<engine::Texture2D>> loginPictures;
  collectOwnPictures(engine::Director::getInstance()->getRunningScene(), loginPictures);
  size_t gone = 0;
  for (size_t i = 0; i < watched.size(); ++i) {
    std::shared_ptr<engine::Texture2D> picture = watched[i].lock();
    if (!picture) {
      ++gone;
      continue;
    }
    // Still here only because the login screen shows it too: the same texture, in the cache.
    EXPECT_NE(std::find(loginPictures.begin(), loginPictures.end(), picture), loginPictures.end())
        << picture->getPath() << " stays though no screen shows it";
    EXPECT_EQ(picture->getSerial(), serials[i]);
  }
  EXPECT_GT(gone, 0u);
  EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("Card_background.png")->getTexture(), cards);
  EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("cards.png"), cards);
}

// The host reports a wider surface as a live window resize does, and the frame is drawn at
// the new size: the loading box's dimmed backdrop covers all of it, the box in its middle,
// the strip the resize added dimmed. The picture is saved under the given name.
void expectLoadingBoxOverTheWholeFrame(AppLoadingDialog* shown, engine::SoftwareRenderer& renderer,
                                       const std::string& picture) {
  auto* dialog = dynamic_cast<LoadingDialog*>(shown);
  ASSERT_NE(dialog, nullptr);
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  ASSERT_EQ(visible, engine::Size(1280, 640));
  ASSERT_TRUE(engine::renderRunningScene(renderer));
  engine::Node* backdrop = dialog->getChildByTag(LoadingDialog::kBackdropTag);
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->getContentSize(), visible);
  const engine::Node* box = backdrop->getChildByTag(LoadingDialog::kBoxTag);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getPosition(), engine::Vec2(640, 320));
  const engine::Color4B added = renderer.getPixel(1250, 600);
  EXPECT_NE(std::make_tuple(added.r, added.g, added.b), std::make_tuple(0, 0, 0));
  const std::string folder = std::string(RUMMY_BINARY_ROOT) + "/screenshots/launch";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(renderer.saveToPNG(folder + "/" + picture + ".png"));
}

// A live window resize at the lobby (a wider surface): the lobby is built again at the new
// size, and the loading box of its login shows again over the whole frame.
TEST_F(LaunchScenarioTest, ALiveResizeOfTheWindowBuildsTheLobbyAgainAtTheNewSize) {
  const HostLifecycleInstalled lifecycle;
  storeUnexpiredLogin();
  launch();
  driver_->advance(4.0);
  engine::Node* lobby = app_->getSceneLayer();
  ASSERT_NE(dynamic_cast<MainScene*>(lobby), nullptr) << tree();
  ASSERT_NE(dynamic_cast<LoadingDialog*>(app_->getMessageDialog()), nullptr) << tree();
  screenshot("loading_before_resize");

  host::native::engineView::onSurfaceChanged(1280, 640);
  driver_->advance(1.0);
  auto* rebuilt = dynamic_cast<MainScene*>(app_->getSceneLayer());
  ASSERT_NE(rebuilt, nullptr) << tree();
  EXPECT_NE(static_cast<engine::Node*>(rebuilt), lobby) << "the lobby is built again";
  EXPECT_EQ(rebuilt->getContentSize(), engine::Size(1280, 640));
  engine::SoftwareRenderer renderer(1280, 640);
  expectLoadingBoxOverTheWholeFrame(app_->getMessageDialog(), renderer, "loading_after_resize");
  // The lobby's right-hand corner follows the new width.
  const engine::Node* menu = rebuilt->getChildByTag(15);
  ASSERT_NE(menu, nullptr);
  EXPECT_GT(menu->getPosition().x, 960.0f);
}

// A screen the resize does not build again (the login screen while a login is under way):
// the dialog on it stays, and its dimmed backdrop follows the new size with the box centred.
TEST_F(LaunchScenarioTest, TheDimmedBackdropOfADialogThatStaysFollowsALiveResize) {
  const HostLifecycleInstalled lifecycle;
  launch();
  driver_->advance(4.0);
  engine::Node* login = app_->getSceneLayer();
  ASSERT_NE(dynamic_cast<LoginScene*>(login), nullptr) << tree();
  app_->setLoginInProgress(true);
  app_->showLoadingWithTimeout("Please Wait....", 30);
  driver_->tick();
  AppLoadingDialog* dialog = app_->getMessageDialog();
  ASSERT_NE(dynamic_cast<LoadingDialog*>(dialog), nullptr) << tree();

  host::native::engineView::onSurfaceChanged(1280, 640);
  driver_->tick();
  EXPECT_EQ(app_->getSceneLayer(), login) << "a login under way keeps its screen";
  ASSERT_EQ(app_->getMessageDialog(), dialog) << "the dialog stays through the resize";
  engine::SoftwareRenderer renderer(1280, 640);
  expectLoadingBoxOverTheWholeFrame(dialog, renderer, "login_loading_after_resize");
}

TEST_F(LaunchScenarioTest, AStoredLoginThatHasNotExpiredOpensTheLobbyAndStartsTheXmppLoginThere) {
  storeUnexpiredLogin();
  launch();
  driver_->advance(4.0);
  ASSERT_NE(dynamic_cast<MainScene*>(app_->getSceneLayer()), nullptr) << tree();
  EXPECT_EQ(dynamic_cast<engine::Node*>(app_->getMainScene()), app_->getSceneLayer());
  EXPECT_NE(tree().find("\n  MainScene "), std::string::npos) << tree();
  // The lobby's entry started the XMPP login, which waits for the network and says so.
  auto* dialog = dynamic_cast<LoadingDialog*>(app_->getMessageDialog());
  ASSERT_NE(dialog, nullptr) << tree();
  EXPECT_EQ(dialog->getMessage(), "Waiting for network...");
  screenshot("lobby_waiting_for_network");
}

TEST_F(LaunchScenarioTest, AnExpiredStoredLoginOpensTheLoginScreen) {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setStringForKey("", "123");
  store->setStringForKey("0", std::to_string(static_cast<long long>(kNow) - 1));
  store->flush();
  launch();
  driver_->advance(4.0);
  EXPECT_NE(dynamic_cast<LoginScene*>(app_->getSceneLayer()), nullptr) << tree();
}

}  // namespace
