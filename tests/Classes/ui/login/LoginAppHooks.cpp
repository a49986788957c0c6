/*
 * Starts an application whose overridden members consult a set of std::function hooks, and gives
 * the test a reference to those hooks. Because the hooks are read at each call, a test can set or
 * change them while the application runs. The reference is good only until that application is
 * replaced or destroyed.
 */
#include "tests/Classes/ui/login/LoginAppHooks.h"

#include <utility>

#include "tests/Classes/support/ScreenRecordingApplication.h"
#include "tests/Classes/ui/UseScreenApp.h"

namespace {

// The recording application whose members call the test's hooks when set.
class LoginRecordingApplication : public ScreenRecordingApplication {
 public:
  using RummyApplication::showMessageDialog;

  bool isgooglePlayStoreBuild() const override {
    return hooks.isgooglePlayStoreBuild ? hooks.isgooglePlayStoreBuild() : RummyApplication::isgooglePlayStoreBuild();
  }
  // The hook runs before the dialog is made, and the dialog still appears, so a test can both
  // record it and act on it.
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
  LoginAppHooks hooks;
};

}  // namespace

LoginAppHooks& LoginAppHooks::useIn(std::unique_ptr<ScreenApp>& running) {
  LoginAppHooks* hooks = nullptr;
  // The factory has to run inside this call, since the pointer it fills is dereferenced right
  // after. Moving the unique_ptr does not move the application, so the address of its hooks stays
  // valid.
  useScreenApp(running, [&hooks] {
    auto recording = std::make_unique<LoginRecordingApplication>();
    hooks = &recording->hooks;
    return std::make_unique<ScreenApp>(std::move(recording));
  });
  return *hooks;
}
