#include "tests/Classes/support/ScreenHarness.h"

#include "tests/Classes/support/ScreenRecordingApplication.h"

std::unique_ptr<ScreenApp> ScreenApp::make() {
  return std::make_unique<ScreenApp>(std::make_unique<ScreenRecordingApplication>());
}

ScreenApp::ScreenApp(std::unique_ptr<ScreenRecordingApplication> app) : ScreenApp(app.release()) {}

ScreenApp::ScreenApp(ScreenRecordingApplication* app)
    : AppUnderTest(std::unique_ptr<RummyApplication>(app)),
      journeyEvents(app->journeyEvents),
      logouts(app->logouts),
      facebookLogins(app->facebookLogins),
      recording_(app) {}
