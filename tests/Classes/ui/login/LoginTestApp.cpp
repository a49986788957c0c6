/*
 * Routes three application members through std::function hooks that are looked up at the moment of
 * each call. LoginTestApp creates the application, hands it to the ScreenApp base and binds its
 * public hooks reference to the set inside that object, so a hook assigned after construction
 * takes effect from the next call.
 */
#include "tests/Classes/ui/login/LoginTestApp.h"

#include <memory>

#include "tests/Classes/support/ScreenRecordingApplication.h"

// The screen harness's application whose members run the tests' hooks
// when set, and the application's own otherwise.
class LoginTestApplication : public ScreenRecordingApplication {
 public:
  using RummyApplication::showMessageDialog;

  bool isgooglePlayStoreBuild() const override {
    return hooks.isgooglePlayStoreBuild ? hooks.isgooglePlayStoreBuild() : RummyApplication::isgooglePlayStoreBuild();
  }
  void showMessageDialog(const std::string& text, bool showCancel) override {
    if (hooks.onShowMessageDialog) hooks.onShowMessageDialog(text, showCancel);
    RummyApplication::showMessageDialog(text, showCancel);
  }
  void downloadImageAndChangeTextureOnComplete(const std::string& address, engine::Sprite* sprite) override {
    if (hooks.downloadImageAndChangeTextureOnComplete) {
      return hooks.downloadImageAndChangeTextureOnComplete(address, sprite);
    }
    RummyApplication::downloadImageAndChangeTextureOnComplete(address, sprite);
  }
  LoginTestApp::Hooks hooks;
};

LoginTestApp::LoginTestApp() : LoginTestApp(new LoginTestApplication()) {}

// The base is initialised before the reference, and hooks points into the object the base has just
// taken over.
LoginTestApp::LoginTestApp(LoginTestApplication* app)
    : ScreenApp(std::unique_ptr<ScreenRecordingApplication>(app)), hooks(app->hooks) {}
