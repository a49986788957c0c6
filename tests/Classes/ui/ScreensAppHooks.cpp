/*
 * Swaps the running application for one whose three overridden members look for a hook first and
 * otherwise call the RummyApplication member by its qualified name. The hooks sit inside the
 * recording object that the new ScreenApp takes over, so useIn can hand the caller a reference to
 * them.
 */
#include "tests/Classes/ui/ScreensAppHooks.h"

#include <utility>

#include "tests/Classes/support/ScreenRecordingApplication.h"
#include "tests/Classes/ui/UseScreenApp.h"

namespace {

// The recording application whose members call the test's hooks when set.
class ScreensRecordingApplication : public ScreenRecordingApplication {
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
  ScreensAppHooks hooks;
};

}  // namespace

ScreensAppHooks& ScreensAppHooks::useIn(std::unique_ptr<ScreenApp>& running) {
  ScreensAppHooks* hooks = nullptr;
  useScreenApp(running, [&hooks] {
    auto recording = std::make_unique<ScreensRecordingApplication>();
    // Taken before the move below: moving the unique_ptr passes on ownership and leaves the object
    // at its address, so the pointer stays good.
    hooks = &recording->hooks;
    return std::make_unique<ScreenApp>(std::move(recording));
  });
  // Valid only until this application is replaced or destroyed.
  return *hooks;
}
