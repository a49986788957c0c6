#include "tests/Classes/ui/social/SocialTestApp.h"

#include <memory>

#include "engine/core/Application.h"

#include "tests/Classes/support/ScreenRecordingApplication.h"

// The screen harness's application whose members run the social tests'
// hooks when set, and the application's own otherwise.
class SocialTestApplication : public ScreenRecordingApplication {
 public:
  using RummyApplication::replyInvitation;

  void sendGameMessage(const std::string& address, const std::string& text, const std::string& fullAddress) override {
    if (hooks.sendGameMessage) return hooks.sendGameMessage(address, text, fullAddress);
    RummyApplication::sendGameMessage(address, text, fullAddress);
  }
  void redeemCouponCode(const std::string& code) override {
    if (hooks.redeemCouponCode) return hooks.redeemCouponCode(code);
    RummyApplication::redeemCouponCode(code);
  }
  void showRummyInAppLayer() override {
    if (hooks.showRummyInAppLayer) return hooks.showRummyInAppLayer();
    RummyApplication::showRummyInAppLayer();
  }
  bool openURL(const std::string& url) override {
    if (hooks.openURL) return hooks.openURL(url);
    // The engine's own (the application's engine base is private to it): this
    // object is the engine's one application.
    return engine::Application::getInstance()->engine::Application::openURL(url);
  }
  void replyInvitation(int index, bool accept) override {
    if (hooks.replyInvitation) return hooks.replyInvitation(index, accept);
    RummyApplication::replyInvitation(index, accept);
  }
  void setVcard(const std::string& name, const std::string& picturePath) override {
    if (hooks.setVcard) return hooks.setVcard(name, picturePath);
    RummyApplication::setVcard(name, picturePath);
  }

  SocialTestApp::Hooks hooks;
};

SocialTestApp::SocialTestApp() : SocialTestApp(new SocialTestApplication()) {}

SocialTestApp::SocialTestApp(SocialTestApplication* app)
    : ScreenApp(std::unique_ptr<ScreenRecordingApplication>(app)), hooks(app->hooks) {}
