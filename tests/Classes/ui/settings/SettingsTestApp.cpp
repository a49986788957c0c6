#include "tests/Classes/ui/settings/SettingsTestApp.h"

#include <memory>

#include "tests/Classes/support/ScreenRecordingApplication.h"

// The screen harness's application whose members run the tests' hooks
// when set, and the application's own otherwise.
class SettingsTestApplication : public ScreenRecordingApplication {
 public:
  bool isgooglePlayStoreBuild() const override {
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
  SettingsTestApp::Hooks hooks;
};

SettingsTestApp::SettingsTestApp() : SettingsTestApp(new SettingsTestApplication()) {}

SettingsTestApp::SettingsTestApp(SettingsTestApplication* app)
    : ScreenApp(std::unique_ptr<ScreenRecordingApplication>(app)), hooks(app->hooks) {}
