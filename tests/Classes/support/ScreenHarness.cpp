/*
 * Connects a screen test's wrapper to its recording application here, where that class is
 * complete; the header only forward-declares it.
 */
#include "tests/Classes/support/ScreenHarness.h"

#include <utility>

#include "tests/Classes/support/ScreenRecordingApplication.h"

std::unique_ptr<ScreenApp> ScreenApp::make() {
  return std::make_unique<ScreenApp>(std::make_unique<ScreenRecordingApplication>());
}

ScreenApp::ScreenApp(std::unique_ptr<ScreenRecordingApplication> app) : ScreenApp(app.release()) {}

// The base is built first and takes ownership; the references then alias the application's own
// fields, so a later logout shows in `logouts` without copying.
ScreenApp::ScreenApp(ScreenRecordingApplication* app)
    : AppUnderTest(std::unique_ptr<RummyApplication>(app)),
      journeyEvents(app->journeyEvents),
      logouts(app->logouts),
      facebookLogins(app->facebookLogins),
      recording_(app) {}

ScreenApp::~ScreenApp() = default;

const appcore::LobbySeams& ScreenApp::getLobbySeams() const { return recording_->getLobbySeams(); }
void ScreenApp::setLobbySeams(appcore::LobbySeams seams) { recording_->setLobbySeams(std::move(seams)); }
