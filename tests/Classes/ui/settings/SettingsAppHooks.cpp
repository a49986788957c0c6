/*
 * Swaps the running test application for one whose chosen members can be replaced by callbacks.
 * useIn hands a factory to useScreenApp, which puts the new application in place, and returns a
 * reference to the hooks inside it. Each override looks at its hook on every call, so a test may
 * set, change or clear one at any time after that.
 */
#include "tests/Classes/ui/settings/SettingsAppHooks.h"

#include <utility>

#include "tests/Classes/support/ScreenRecordingApplication.h"
#include "tests/Classes/ui/UseScreenApp.h"

namespace {

// The recording application whose members call the test's hooks when set.
class SettingsRecordingApplication : public ScreenRecordingApplication {
 public:
  bool isgooglePlayStoreBuild() const override {
    // The fallback names RummyApplication, since an unqualified call would come back to this
    // override without end.
    return hooks.isgooglePlayStoreBuild ? hooks.isgooglePlayStoreBuild() : RummyApplication::isgooglePlayStoreBuild();
  }
  bool isGroupingEnabledOnTable() const override {
    return hooks.isGroupingEnabledOnTable ? hooks.isGroupingEnabledOnTable()
                                          : RummyApplication::isGroupingEnabledOnTable();
  }
  void setGroupingEnabledForUser(bool on, bool tellServer) override {
    if (hooks.setGroupingEnabledForUser) return hooks.setGroupingEnabledForUser(on, tellServer);
    RummyApplication::setGroupingEnabledForUser(on, tellServer);
  }
  void downloadBanner(const std::string& address, const std::string& link) override {
    if (hooks.downloadBanner) return hooks.downloadBanner(address, link);
    RummyApplication::downloadBanner(address, link);
  }
  void updateForGame() override {
    if (hooks.updateForGame) return hooks.updateForGame();
    RummyApplication::updateForGame();
  }
  void syncRummyTable(const std::string& message) override {
    if (hooks.syncRummyTable) return hooks.syncRummyTable(message);
    RummyApplication::syncRummyTable(message);
  }
  void startSendCardsGroupingTimer() override {
    if (hooks.startSendCardsGroupingTimer) return hooks.startSendCardsGroupingTimer();
    RummyApplication::startSendCardsGroupingTimer();
  }
  SettingsAppHooks hooks;
};

}  // namespace

SettingsAppHooks& SettingsAppHooks::useIn(std::unique_ptr<ScreenApp>& running) {
  SettingsAppHooks* hooks = nullptr;
  useScreenApp(running, [&hooks] {
    auto recording = std::make_unique<SettingsRecordingApplication>();
    // The address is taken before the move; moving the unique_ptr hands over ownership and leaves
    // the object where it is, so the pointer stays good as long as that application lives.
    hooks = &recording->hooks;
    return std::make_unique<ScreenApp>(std::move(recording));
  });
  return *hooks;
}
