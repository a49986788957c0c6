#pragma once
// The application object of the start-up and scenario tests: the screen
// harness's application with a hook for each member a test records or
// replaces (the invitation answers, the promotion pictures and the avatar
// downloads, which would leave the process). A hook that is set runs in place
// of the application's member; one left empty leaves the application's own.
// A test puts it in place with ScreenHarness::useApplication and sets its
// hooks. ScreensTestApp.cpp holds the application object itself.

#include <functional>
#include <memory>
#include <string>

#include "tests/Classes/support/ScreenHarness.h"

namespace engine {
class Sprite;
}

class ScreensTestApplication;  // ScreensTestApp.cpp

class ScreensTestApp : public ScreenApp {
 public:
  struct Hooks {
    std::function<void(const std::string& tableAddress, bool accept)> replyInvitation;
    std::function<void(const std::string& address, const std::string& action)> downloadImage;
    std::function<void(const std::string& address, engine::Sprite* sprite)> downloadSpriteForRefreshPlayerAvtar;
  };

  // A plain application with no hook set.
  ScreensTestApp();

  // The application's hooks (its own), set by the test.
  Hooks& hooks;

 private:
  explicit ScreensTestApp(ScreensTestApplication* app);  // takes it over
};
