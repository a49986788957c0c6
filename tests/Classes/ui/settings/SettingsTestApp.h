#pragma once
// The application object of the settings screen tests: the screen harness's
// application with a hook for each member a settings test records or
// replaces (the store build's answer, the grouping switch, the banner
// downloads, the update download, the table's notices). A hook that is set
// runs in place of the application's member; one left empty leaves the
// application's own. A test puts it in place with
// ScreenHarness::useApplication and sets its hooks. SettingsTestApp.cpp
// holds the application object itself.

#include <functional>
#include <memory>
#include <string>

#include "tests/Classes/support/ScreenHarness.h"

class SettingsTestApplication;  // SettingsTestApp.cpp

class SettingsTestApp : public ScreenApp {
 public:
  struct Hooks {
    std::function<bool()> isgooglePlayStoreBuild;
    std::function<bool()> isGroupingEnabledOnTable;
    std::function<void(bool on, bool tellServer)> setGroupingEnabledForUser;
    std::function<void(const std::string& address, const std::string& link)> downloadBanner;
    std::function<void()> updateForGame;
    std::function<void(const std::string& message)> syncRummyTable;
    std::function<void()> startSendCardsGroupingTimer;
  };

  // A plain application with no hook set.
  SettingsTestApp();

  // The application's hooks (its own), set by the test.
  Hooks& hooks;

 private:
  explicit SettingsTestApp(SettingsTestApplication* app);  // takes it over
};
