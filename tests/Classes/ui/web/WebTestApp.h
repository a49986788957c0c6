#pragma once
// The application object of the web screen tests: the screen harness's
// application with a hook for each member a web test replaces (the update
// package's download). A hook that is set runs in place of the application's
// member; one left empty leaves the application's own. A test puts it in
// place with ScreenHarness::useApplication and sets its hooks. WebTestApp.cpp
// holds the application object itself.

#include <functional>
#include <memory>
#include <string>

#include "tests/Classes/support/ScreenHarness.h"

class WebTestApplication;  // WebTestApp.cpp

class WebTestApp : public ScreenApp {
 public:
  struct Hooks {
    std::function<void(const std::string& address, std::function<void(int percent)> progress,
                       std::function<void(const std::string& path)> downloaded)>
        downloadApk;
  };

  // A plain application with no hook set.
  WebTestApp();

  // The application's hooks (its own), set by the test.
  Hooks& hooks;

 private:
  explicit WebTestApp(WebTestApplication* app);  // takes it over
};
