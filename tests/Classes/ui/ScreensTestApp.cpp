/*
 * Builds a ScreenApp around an application whose three overridden members run a hook when one is
 * set and the RummyApplication member otherwise. The public constructor makes that application and
 * delegates to the private one, which passes ownership to the base and binds the hooks reference
 * into the same object.
 */
#include "tests/Classes/ui/ScreensTestApp.h"

#include <memory>

#include "tests/Classes/support/ScreenRecordingApplication.h"

// The screen harness's application whose members run the tests' hooks
// when set, and the application's own otherwise.
class ScreensTestApplication : public ScreenRecordingApplication {
 public:
  using RummyApplication::replyInvitation;

  void replyInvitation(const std::string& tableAddress, bool accept) override {
    if (hooks.replyInvitation) return hooks.replyInvitation(tableAddress, accept);
    RummyApplication::replyInvitation(tableAddress, accept);
  }
  void downloadImage(const std::string& address, const std::string& action) override {
    if (hooks.downloadImage) return hooks.downloadImage(address, action);
    RummyApplication::downloadImage(address, action);
  }
  void downloadSpriteForRefreshPlayerAvtar(const std::string& address, engine::Sprite* sprite) override {
    if (hooks.downloadSpriteForRefreshPlayerAvtar) return hooks.downloadSpriteForRefreshPlayerAvtar(address, sprite);
    RummyApplication::downloadSpriteForRefreshPlayerAvtar(address, sprite);
  }
  ScreensTestApp::Hooks hooks;
};

ScreensTestApp::ScreensTestApp() : ScreensTestApp(new ScreensTestApplication()) {}

// The base is initialised before the hooks member, so the unique_ptr already owns the application
// when the reference is bound; the raw pointer still names the same object.
ScreensTestApp::ScreensTestApp(ScreensTestApplication* app)
    : ScreenApp(std::unique_ptr<ScreenRecordingApplication>(app)), hooks(app->hooks) {}
