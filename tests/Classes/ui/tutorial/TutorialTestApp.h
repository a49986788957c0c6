#pragma once
// The application object of the tutorial offer and help screen tests: the
// screen harness's application with a hook for each member a test records or
// replaces (the table chooser, the landscape switch). A hook that is set runs
// in place of the application's member; one left empty leaves the
// application's own. A test puts it in place with
// ScreenHarness::useApplication and sets its hooks. TutorialTestApp.cpp
// holds the application object itself.

#include <functional>
#include <memory>
#include <string>

#include "tests/Classes/support/ScreenHarness.h"

class TutorialTestApplication;  // TutorialTestApp.cpp

class TutorialTestApp : public ScreenApp {
 public:
  struct Hooks {
    std::function<void(const std::string& tableType, bool flag)> showPointsTable;
    std::function<void(bool toTable)> tableSwitchToLandscape;
  };

  // A plain application with no hook set.
  TutorialTestApp();

  // The application's hooks (its own), set by the test.
  Hooks& hooks;

 private:
  explicit TutorialTestApp(TutorialTestApplication* app);  // takes it over
};
