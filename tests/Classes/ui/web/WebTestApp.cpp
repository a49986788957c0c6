#include "tests/Classes/ui/web/WebTestApp.h"

#include <memory>
#include <utility>

#include "tests/Classes/support/ScreenRecordingApplication.h"

// The screen harness's application whose members run the tests' hooks
// when set, and the application's own otherwise.
class WebTestApplication : public ScreenRecordingApplication {
 public:
  void downloadApk(const std::string& address, std::function<void(int percent)> progress,
                   std::function<void(const std::string& path)> downloaded) override {
    if (hooks.downloadApk) return hooks.downloadApk(address, std::move(progress), std::move(downloaded));
    RummyApplication::downloadApk(address, std::move(progress), std::move(downloaded));
  }
  WebTestApp::Hooks hooks;
};

WebTestApp::WebTestApp() : WebTestApp(new WebTestApplication()) {}

WebTestApp::WebTestApp(WebTestApplication* app)
    : ScreenApp(std::unique_ptr<ScreenRecordingApplication>(app)), hooks(app->hooks) {}
