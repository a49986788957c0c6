/*
 * Replaces the running application with a recording one whose table chooser and landscape switch
 * go to a test's hooks when these are set. The hooks are stored in that application, so the
 * reference useIn returns is good only while it lives.
 */
#include "tests/Classes/ui/tutorial/TutorialAppHooks.h"

#include <utility>

#include "tests/Classes/support/ScreenRecordingApplication.h"
#include "tests/Classes/ui/UseScreenApp.h"

namespace {

// The recording application whose members call the test's hooks when set.
class TutorialRecordingApplication : public ScreenRecordingApplication {
 public:
  void showPointsTable(const std::string& tableType, bool flag) override {
    // An unset hook falls through to RummyApplication's member directly, passing over
    // ScreenRecordingApplication.
    if (hooks.showPointsTable) return hooks.showPointsTable(tableType, flag);
    RummyApplication::showPointsTable(tableType, flag);
  }
  void tableSwitchToLandscape(bool toTable) override {
    if (hooks.tableSwitchToLandscape) return hooks.tableSwitchToLandscape(toTable);
    RummyApplication::tableSwitchToLandscape(toTable);
  }
  TutorialAppHooks hooks;
};

}  // namespace

TutorialAppHooks& TutorialAppHooks::useIn(std::unique_ptr<ScreenApp>& running) {
  TutorialAppHooks* hooks = nullptr;
  useScreenApp(running, [&hooks] {
    auto recording = std::make_unique<TutorialRecordingApplication>();
    // Moving the unique_ptr below leaves the object in place, so this address stays valid.
    hooks = &recording->hooks;
    return std::make_unique<ScreenApp>(std::move(recording));
  });
  return *hooks;
}
