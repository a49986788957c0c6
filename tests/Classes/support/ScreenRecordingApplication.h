#pragma once
// The application object of the screen tests (ScreenHarness.h), recording
// what the screens ask of it that would leave the process (journey events) or
// end the session (logouts). An area's tests derive one from it in a single
// file of their own (the lobby's LobbyTestApp.cpp, the social screens'
// SocialTestApp.cpp), whose members run the hooks the tests set; only such a
// file includes this header (and so RummyApplication.h). A test that still
// derives its own puts it in place with ScreenHarness::useApplication.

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
