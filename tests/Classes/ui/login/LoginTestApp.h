#pragma once
// The application object of the login screen tests: the screen harness's
// application with a hook for each member a login test records or replaces
// (the store build's answer, the account pictures' downloads). A hook that is
// set runs in place of the application's member; one left empty leaves the
// application's own. onShowMessageDialog instead watches a message dialog
// just before the application's own member shows it. A test puts it in place
// with ScreenHarness::useApplication and sets its hooks (or derives its own
// that sets them). LoginTestApp.cpp holds the application object itself.

#include <functional>
#include <memory>
#include <string>

#include "tests/Classes/support/ScreenHarness.h"

namespace engine {
class Sprite;
}

class LoginTestApplication;  // LoginTestApp.cpp

class LoginTestApp : public ScreenApp {
 public:
  struct Hooks {
    std::function<bool()> isgooglePlayStoreBuild;
    std::function<void(const std::string& text, bool showCancel)> onShowMessageDialog;
    std::function<void(const std::string& address, engine::Sprite* sprite)> downloadImageAndChangeTextureOnComplete;
  };

  // A plain application with no hook set.
  LoginTestApp();

  // The application's hooks (its own), set by the test.
  Hooks& hooks;

 private:
  explicit LoginTestApp(LoginTestApplication* app);  // takes it over
};
