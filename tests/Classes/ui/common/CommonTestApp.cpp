/*
 * Supplies the application object behind CommonTestApp: each overridden member checks its hook at
 * the moment of the call, so a test may set or clear hooks between steps. The public constructor
 * creates the object and delegates to the private one, which gives it to ScreenApp and binds the
 * hooks reference to the field inside it.
 */
#include "tests/Classes/ui/common/CommonTestApp.h"

#include <memory>
#include <utility>

#include "tests/Classes/support/ScreenRecordingApplication.h"

// The screen harness's application whose members run the tests' hooks
// when set, and the application's own otherwise.
class CommonTestApplication : public ScreenRecordingApplication {
 public:
  using RummyApplication::LogEventToServer;

  void downloadApk(const std::string& address, std::function<void(int percent)> progress,
                   std::function<void(const std::string& path)> downloaded) override {
    if (hooks.onDownloadApk) hooks.onDownloadApk(address, progress, downloaded);
    RummyApplication::downloadApk(address, std::move(progress), std::move(downloaded));
  }
  void showChatLayerFor(const std::string& peer, bool closeOnSend) override {
    if (hooks.showChatLayerFor) return hooks.showChatLayerFor(peer, closeOnSend);
    RummyApplication::showChatLayerFor(peer, closeOnSend);
  }
  void updateIncomingMessageButton() override {
    if (hooks.updateIncomingMessageButton) return hooks.updateIncomingMessageButton();
    RummyApplication::updateIncomingMessageButton();
  }
  void LogEventToServer(const std::string& name, const std::string& value) override {
    if (hooks.LogEventToServer) return hooks.LogEventToServer(name, value);
    RummyApplication::LogEventToServer(name, value);
  }
  CommonTestApp::Hooks hooks;
};

CommonTestApp::CommonTestApp() : CommonTestApp(new CommonTestApplication()) {}

// The typed pointer is needed because ScreenApp receives the object as its base class, which has
// no hooks. The base is initialised first, and app still points at the same object when hooks is
// bound.
CommonTestApp::CommonTestApp(CommonTestApplication* app)
    : ScreenApp(std::unique_ptr<ScreenRecordingApplication>(app)), hooks(app->hooks) {}
