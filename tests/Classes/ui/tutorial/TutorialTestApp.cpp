/*
 * Each override runs its hook or falls through to RummyApplication. The public constructor
 * allocates the application and delegates to the private one, which passes ownership to ScreenApp
 * and binds the hooks reference.
 */
#include "tests/Classes/ui/tutorial/TutorialTestApp.h"

#include <memory>

#include "tests/Classes/support/ScreenRecordingApplication.h"

// The screen harness's application whose members run the tests' hooks
// when set, and the application's own otherwise.
class TutorialTestApplication : public ScreenRecordingApplication {
 public:
  void showPointsTable(const std::string& tableType, bool flag) override {
    if (hooks.showPointsTable) return hooks.showPointsTable(tableType, flag);
    RummyApplication::showPointsTable(tableType, flag);
  }
  void tableSwitchToLandscape(bool toTable) override {
    if (hooks.tableSwitchToLandscape) return hooks.tableSwitchToLandscape(toTable);
    RummyApplication::tableSwitchToLandscape(toTable);
  }
  TutorialTestApp::Hooks hooks;
};

TutorialTestApp::TutorialTestApp() : TutorialTestApp(new TutorialTestApplication()) {}

// The base is initialised before hooks, so app is read after the unique_ptr took it; the raw
// pointer still names that object.
TutorialTestApp::TutorialTestApp(TutorialTestApplication* app)
    : ScreenApp(std::unique_ptr<ScreenRecordingApplication>(app)), hooks(app->hooks) {}
