/*
 * Swaps the running application for one whose overridden members consult a set of function hooks.
 * useIn builds it inside the factory passed to useScreenApp and notes where its hooks are, so the
 * caller can fill them in after the start-up. The start-up itself therefore runs with the hooks
 * still empty.
 */
#include "tests/Classes/ui/common/CommonAppHooks.h"

#include <utility>

#include "tests/Classes/support/ScreenRecordingApplication.h"
#include "tests/Classes/ui/UseScreenApp.h"

namespace {

// The recording application whose members call the test's hooks when set.
class CommonRecordingApplication : public ScreenRecordingApplication {
 public:
  using RummyApplication::LogEventToServer;

  void downloadApk(const std::string& address, std::function<void(int percent)> progress,
                   std::function<void(const std::string& path)> downloaded) override {
    // The hook takes both callbacks by reference and runs before they are moved, so a wrapper it
    // assigns is what the application's member receives.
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
  CommonAppHooks hooks;
};

}  // namespace

CommonAppHooks& CommonAppHooks::useIn(std::unique_ptr<ScreenApp>& running) {
  CommonAppHooks* hooks = nullptr;
  useScreenApp(running, [&hooks] {
    auto recording = std::make_unique<CommonRecordingApplication>();
    // Moving the unique_ptr below leaves the object at its address, so this pointer outlasts the
    // lambda.
    hooks = &recording->hooks;
    return std::make_unique<ScreenApp>(std::move(recording));
  });
  return *hooks;
}
