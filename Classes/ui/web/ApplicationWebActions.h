#pragma once
// The application's web action port: each action reaches the application
// object through its web face (WebFace, read afresh at each call, so a
// replaced application object is the one asked), velmo's device and platform
// services, and, for what only the lobby and login screens can do, the hooks
// those screens fill (WebActionHooks, filled by Screens::install; an empty
// hook does nothing, a question answers false, and the action is reported as
// not taken).
//
// Main thread only. The callbacks the port hands on (a popup's buttons, a
// location answer) may run after the port is gone (Screens::uninstall frees
// it while a popup stays open): they hold a weak token the port kills in its
// destructor, so a late call finds nothing rather than freed memory.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "jingle/talk_base/SafetyFlag.h"
#include "WebActionPort.h"

namespace web {

// What the web actions ask of the lobby (MainScene) and login (LoginScene) screens.
struct WebActionHooks {
  std::function<void()> createAPrivateTable;       // MainScene::createAPrivateTableCB
  std::function<void(const std::string&)> joinTableWithId;  // MainScene::JoinRummyTableWithId
  std::function<void()> playNow;                   // MainScene::quandreloNowCB
  std::function<void(long long)> joinTournamentWithLevel;  // MainScene::joinTournamentTableWithLevel
  std::function<void()> joinTournament;            // MainScene::joinTournamentTableCB
  std::function<void()> showLeaderboard;           // MainScene::leaderBoardCB
  std::function<void()> rate;                      // MainScene::rateButtonCB
  std::function<void()> openSettings;              // MainScene::addSettingLayer
  std::function<void(bool twentyOneCards)> startTutorial;  // MainScene::start13CardTutorial / start21CardTutorial
  std::function<void()> showSoundOptions;          // SoundOptionLayer on the lobby (z 50, tag 1427)
  std::function<std::string()> promotionalUrl;     // MainScene::getPromotionalUrl
  std::function<std::string()> promotionalHeader;  // MainScene::getPromotionalHeader
  std::function<void(const std::string& layer, const std::string& type)> continueLoginRequest;  // LoginScene
  std::function<void()> showResetPassword;         // RestPasswordLayer on the running scene
  std::function<void()> openTelegram;              // empty: WebPages::openTelegram
};
const WebActionHooks& webActionHooks();
void setWebActionHooks(WebActionHooks hooks);

class ApplicationWebActions : public WebActionPort {
 public:
  bool lobbyShowing() override;
  bool loginShowing() override;
  bool mainLobbyExists() override;
  bool networkAvailable() override;
  bool configurationHeld() override;
  bool inviteFeatureEnabled() override;
  bool productsHeld() override;
  std::vector<Product> products() override;
  std::string storedUserId() override;
  std::string platform() override;
  bool adItem(const std::string& key, int dialogType, AdItem& item) override;
  ActionMap keyValueFromUrl(const std::string& address) override;
  std::string promotionalUrl() override;
  std::string promotionalHeader() override;
  std::string signUrl(const std::string& address, const std::string& lat, const std::string& lon) override;
  std::string signPromotionLink(const std::string& address) override;
  void describeDevice(std::string& address, const std::string& lat, const std::string& lon) override;
  ActionMap pendingDeepLink() override;
  void setPendingDeepLink(const ActionMap& values) override;
  void clearPendingDeepLink() override;
  bool loggedIn() override;
  bool inBackground() override;
  void breadcrumb(const std::string& step) override;
  void setJoinExtra(const std::string& extra) override;
  void createPrivateTable() override;
  void joinTableWithId(const std::string& id) override;
  void playNow() override;
  void removeMessageDialog() override;
  void showMessageDialog(const std::string& text) override;
  void showPointsTable(const std::string& tableType) override;
  void joinTournamentWithLevel(long long level) override;
  void joinTournament() override;
  void showPopup(const ActionPopup& popup) override;
  void showMessagePopup(const std::string& title, const std::string& message) override;
  void purchaseProduct(const std::string& productId) override;
  void showVideoTutorial(const std::string& header) override;
  void startInteractiveTutorial(bool twentyOneCards) override;
  void openWeb(const std::string& address, const std::string& header, const std::string& lat,
               const std::string& lon) override;
  void openBrowser(const std::string& address) override;
  void showNetworkIssue() override;
  void logFacebookEvent(const std::string& name, const std::string& valueToSum,
                        const std::map<std::string, std::string>& parameters) override;
  void continueLoginRequest(const std::string& layer, const std::string& type) override;
  void launchOtherApp(const std::string& package) override;
  void showLeaderboard() override;
  void showSoundOptions(bool disableAll) override;
  void rate() override;
  void requestFileDownload(const std::string& address, const std::string& fileName) override;
  void redeemCoupon(const std::string& code) override;
  void showRedeemCouponLayer() override;
  void showInviteFeatureLayer() override;
  void requestLocation(std::function<void(bool, const std::string&, const std::string&)> done) override;
  void locationRefused() override;
  void claimBonus() override;
  void closeRunningWebView() override;
  void showResetPassword() override;
  void createReminder(const std::string& id, const std::string& name, const std::string& maxPrize,
                      const std::string& startTime, const std::string& header, const std::string& deepLink) override;
  void deleteReminder(const std::vector<std::string>& ids, const std::string& name) override;
  void registerTournament(const std::string& id) override;
  void withdrawTournament(const std::string& id) override;
  void openSettings() override;
  void openTelegram() override;
  void openStorePage() override;
  void beginAction() override { untaken_ = false; }
  bool actionTaken() override { return !untaken_; }

 private:
  // Runs the hook; an empty one marks the action as not taken.
  template <typename Hook, typename... Args>
  void call(const Hook& hook, Args&&... args) {
    if (hook) {
      hook(std::forward<Args>(args)...);
    } else {
      untaken_ = true;
    }
  }

  // The callback, run only while this port lives (an empty one stays empty).
  template <typename... Args>
  std::function<void(Args...)> whileAlive(std::function<void(Args...)> callback) const {
    if (!callback) return {};
    return alive_.Guard(std::move(callback));
  }

  talk_base::ScopedSafetyFlag alive_;
  bool untaken_ = false;
};

}  // namespace web
