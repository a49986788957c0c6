#pragma once
// The application object of the screen tests (ScreenHarness.h), recording
// what the screens ask of it that would leave the process (journey events) or
// end the session (logouts). A test that needs more recorded derives from it
// and puts its own in place with ScreenHarness::useApplication; only such a
// test includes this header (and so RummyApplication.h).

#include <string>
#include <vector>

#include "Classes/app/RummyApplication.h"
#include "tests/Classes/support/ScreenHarness.h"

class ScreenRecordingApplication : public RummyApplication {
 public:
  void sendUserJourneyEvent(const std::string& event) override { journeyEvents.push_back(event); }
  void doVelmoLogOut() override {
    ++logouts;
    RummyApplication::doVelmoLogOut();
  }
  void doFBLogin() override {
    ++facebookLogins;
    RummyApplication::doFBLogin();
  }
  std::vector<std::string> journeyEvents;
  int logouts = 0;
  int facebookLogins = 0;
};
