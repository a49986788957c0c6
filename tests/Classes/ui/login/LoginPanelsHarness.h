#pragma once
// The login screens' scenario fixture: the screen harness, a login screen
// in landscape or portrait, the submission hooks recorded, the network
// answer of the host, screenshots in either orientation.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/login/LoginScreenHooks.h"
#include "engine/plugin/FacebookAgent.h"
#include "engine/ui/EditBox.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "tests/Classes/support/ScreenHarness.h"

class LoginPanelsHarness : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    // The intro has played (its own test plays it).
    app_->setLoginAnimationShown(true);
    // The desktop host answers the device questions (the network is there).
    host::HostBridge::getInstance().clear();
    desktop_ = std::make_unique<host::DesktopHost>(host::HostBridge::getInstance(), folder_);
    // The Facebook sign-in answers a second later, as a phone's does, so a
    // test sees the screen before the answer (advance to get it).
    plugin::FacebookAgent::getInstance()->resetForTesting();
    plugin::FacebookAgent::getInstance()->script().set("login", plugin::Outcome::success(kFacebookSignInSeconds));
    recordHooks();
  }
  static constexpr float kFacebookSignInSeconds = 1.0f;
  // The submissions are recorded in `sent` (again after a new Screens::install,
  // which hands the hooks to the login web protocol).
  void recordHooks() {
    LoginScreenHooks& hooks = LoginScreenHooks::get();
    hooks = LoginScreenHooks();
    hooks.submitEntry = [this](const std::string& entry, bool email) {
      sent.push_back((email ? "email:" : "number:") + entry);
    };
    hooks.submitOtp = [this](const LoginScreenHooks::SignUpForm& form) {
      sent.push_back("otp:" + form.identifier + ":" + form.code);
    };
    hooks.resendOtp = [this](const std::string& id) { sent.push_back("resend:" + id); };
    hooks.submitPassword = [this](const std::string& email, const std::string&) { sent.push_back("password:" + email); };
    hooks.forgotPassword = [this](const std::string& email) { sent.push_back("forgot:" + email); };
    hooks.linkFacebook = [this](const std::string& id, const std::string& code, const std::string& userId) {
      sent.push_back("fblink:" + id + ":" + code + ":" + userId);
    };
    hooks.submitFacebookOtp = [this](const std::string& id, const std::string& code) {
      sent.push_back("fbotp:" + id + ":" + code);
    };
    hooks.submitFacebookNumber = [this](const std::string& number) { sent.push_back("fb:" + number); };
    hooks.linkAccount = [this](const std::string& id, const Zuver_Ediriz::EmailIDStruct& chosen) {
      sent.push_back("link:" + id + ":" + chosen.id);
    };
  }
  void TearDown() override {
    LoginScreenHooks::get() = LoginScreenHooks();
    plugin::FacebookAgent::getInstance()->resetForTesting();
    setOrientation(false);
    ScreenHarness::TearDown();
    desktop_.reset();
    host::HostBridge::getInstance().clear();
  }

  // The design world of the orientation (as the application switches it).
  void setOrientation(bool portrait) {
    engine::Director* director = engine::Director::getInstance();
    const float w = portrait ? 640 : 960;
    const float h = portrait ? 960 : 640;
    director->setFrameSize(w, h);
    director->setDesignResolutionSize(w, h, engine::ResolutionPolicy::SHOW_ALL);
    portrait_ = portrait;
  }

  LoginScene* screen() const { return dynamic_cast<LoginScene*>(sceneLayer()); }
  // Shows the login screen with its web requests going to `address` (a local server).
  void runLoginAgainst(const std::string& address) {
    runLogin();
    ASSERT_NE(screen(), nullptr);
    screen()->setDomain(address);
  }
  // Ticks the engine until the condition holds, at most 10 s (a real server answers meanwhile).
  bool playUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
      driver_->tick();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  engine::Node* part(int tag) const {
    engine::Node* bg = screen() ? screen()->getChildByTag(LoginScene::kBackgroundTag) : nullptr;
    return bg ? bg->getChildByTag(tag) : nullptr;
  }
  // Types into a box as the keyboard does: one character at a time.
  void type(engine::ui::EditBox* box, const std::string& text) {
    box->openKeyboard();
    for (char c : text) box->insertText(std::string(1, c));
  }
  void erase(engine::ui::EditBox* box, int count) {
    box->openKeyboard();
    for (int i = 0; i < count; ++i) box->deleteBackward();
  }

  // The running scene in the current orientation; the name gets its suffix.
  void shot(const std::string& name) {
    const std::string full = name + (portrait_ ? "_portrait" : "_landscape");
    if (!portrait_) {
      screenshot("login", full);
      return;
    }
    engine::SoftwareRenderer renderer(640, 960);
    ASSERT_TRUE(engine::renderRunningScene(renderer)) << full;
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < 960 && colours.size() < 2; y += 7) {
      for (int x = 0; x < 640 && colours.size() < 2; x += 7) {
        const engine::Color4B c = renderer.getPixel(x, y);
        colours.insert({c.r, c.g, c.b});
      }
    }
    EXPECT_GE(colours.size(), 2u) << full << " is blank";
    const std::string folder = std::string(RUMMY_BINARY_ROOT) + "/screenshots/login";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer.saveToPNG(folder + "/" + full + ".png")) << full;
  }

  std::unique_ptr<host::DesktopHost> desktop_;
  std::vector<std::string> sent;
  bool portrait_ = false;
};
