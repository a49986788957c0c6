/*
 * Swaps the running application for a recording one whose download a test can replace, and hands
 * the test a reference to the hooks stored inside it.
 */
#include "tests/Classes/ui/web/WebAppHooks.h"

#include <utility>

#include "tests/Classes/support/ScreenRecordingApplication.h"
#include "tests/Classes/ui/UseScreenApp.h"

namespace {

// The recording application whose members call the test's hooks when set.
class WebRecordingApplication : public ScreenRecordingApplication {
 public:
  void downloadApk(const std::string& address, std::function<void(int percent)> progress,
                   std::function<void(const std::string& path)> downloaded) override {
    if (hooks.downloadApk) return hooks.downloadApk(address, std::move(progress), std::move(downloaded));
    RummyApplication::downloadApk(address, std::move(progress), std::move(downloaded));
  }
  WebAppHooks hooks;
};

}  // namespace

WebAppHooks& WebAppHooks::useIn(std::unique_ptr<ScreenApp>& running) {
  WebAppHooks* hooks = nullptr;
  useScreenApp(running, [&hooks] {
    auto recording = std::make_unique<WebRecordingApplication>();
    // Taken before the move below; the pointer stays good because moving the unique_ptr passes on
    // ownership and leaves the application where it is.
    hooks = &recording->hooks;
    return std::make_unique<ScreenApp>(std::move(recording));
  });
  return *hooks;
}
