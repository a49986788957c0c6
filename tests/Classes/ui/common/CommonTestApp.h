#pragma once
// The application object of the shared dialog tests: the screen harness's
// application with a hook for each member a test records or replaces (the
// chat windows, the message button, the server events). A hook that is set
// runs in place of the application's member; one left empty leaves the
// application's own. onDownloadApk instead watches the update download just
// before the application's own member runs, and may wrap its progress and
// end reports. A test puts it in place with ScreenHarness::useApplication and
// sets its hooks. CommonTestApp.cpp holds the application object itself.

#include <functional>
#include <memory>
#include <string>

#include "tests/Classes/support/ScreenHarness.h"

class CommonTestApplication;  // CommonTestApp.cpp

class CommonTestApp : public ScreenApp {
 public:
  struct Hooks {
    std::function<void(const std::string& address, std::function<void(int percent)>& progress,
                       std::function<void(const std::string& path)>& downloaded)>
        onDownloadApk;
    std::function<void(const std::string& peer, bool closeOnSend)> showChatLayerFor;
    std::function<void()> updateIncomingMessageButton;
    std::function<void(const std::string& name, const std::string& value)> LogEventToServer;
  };

  // A plain application with no hook set.
  CommonTestApp();

  // The application's hooks (its own), set by the test.
  Hooks& hooks;

 private:
  explicit CommonTestApp(CommonTestApplication* app);  // takes it over
};
