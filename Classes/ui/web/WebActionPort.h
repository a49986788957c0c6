#pragma once
// What the web actions ask of the application and its screens: the
// dispatcher (WebActionDispatcher.h) decides which action a query asks for,
// this port carries it out. ApplicationWebActions is the application's
// port; tests record the calls of their own.
//
// Main thread only. Callbacks handed to the port run later on the main thread.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace web {

using ActionMap = std::map<std::string, std::string>;

// An advertisement item of the game configuration.
struct AdItem {
  std::string actionKey;
  std::string actionData;
  std::string link;  // a query text, or a bare action key
};

// A store product of the products-and-offers record.
struct Product {
  std::string id;
  std::string description;
  std::string price;
  std::string title;
};

// A two-button popup (tag 3211); the callback gets 2 for the first button.
struct ActionPopup {
  std::string title;
  std::string message;
  std::string firstButton;
  std::string secondButton;
  std::function<void(int value)> callback;
};

class WebActionPort {
 public:
  virtual ~WebActionPort() = default;

  // ---- what the dispatcher reads ----
  // The running scene's own layer is the lobby / the login screen; the lobby exists at all.
  virtual bool lobbyShowing() = 0;
  virtual bool loginShowing() = 0;
  virtual bool mainLobbyExists() = 0;
  virtual bool networkAvailable() = 0;
  virtual bool configurationHeld() = 0;
  virtual bool inviteFeatureEnabled() = 0;
  virtual bool productsHeld() = 0;
  virtual std::vector<Product> products() = 0;
  virtual std::string storedUserId() = 0;
  virtual std::string platform() = 0;
  // The advertisement item of the key for dialog type 1 (buy chips) or 2 (after round); false: none.
  virtual bool adItem(const std::string& key, int dialogType, AdItem& item) = 0;
  virtual ActionMap keyValueFromUrl(const std::string& address) = 0;
  virtual std::string promotionalUrl() = 0;
  virtual std::string promotionalHeader() = 0;
  virtual std::string signUrl(const std::string& address, const std::string& lat, const std::string& lon) = 0;
  virtual std::string signPromotionLink(const std::string& address) = 0;
  virtual void describeDevice(std::string& address, const std::string& lat, const std::string& lon) = 0;

  // ---- the pending deep link and the session's state ----
  virtual ActionMap pendingDeepLink() = 0;
  virtual void setPendingDeepLink(const ActionMap& values) = 0;
  virtual void clearPendingDeepLink() = 0;
  virtual bool loggedIn() = 0;
  virtual bool inBackground() = 0;

  // ---- what the actions do ----
  // GameHelper::logCrash with the tag "DEEPLINK".
  virtual void breadcrumb(const std::string& step) = 0;
  virtual void setJoinExtra(const std::string& extra) = 0;
  virtual void createPrivateTable() = 0;
  virtual void joinTableWithId(const std::string& id) = 0;
  virtual void playNow() = 0;
  virtual void removeMessageDialog() = 0;
  virtual void showMessageDialog(const std::string& text) = 0;
  virtual void showPointsTable(const std::string& tableType) = 0;
  virtual void joinTournamentWithLevel(long long level) = 0;
  virtual void joinTournament() = 0;
  virtual void showPopup(const ActionPopup& popup) = 0;
  virtual void showMessagePopup(const std::string& title, const std::string& message) = 0;
  virtual void purchaseProduct(const std::string& productId) = 0;
  // The tutorial video in a web view on the lobby (z-order 50), under the header when not empty.
  virtual void showVideoTutorial(const std::string& header) = 0;
  // Sub-layer 0, the tutorial-request flag, then 0.3 s later the 13- or 21-card tutorial.
  virtual void startInteractiveTutorial(bool twentyOneCards) = 0;
  virtual void openWeb(const std::string& address, const std::string& header, const std::string& lat,
                       const std::string& lon) = 0;
  // The address's placeholders filled, opened outside the app.
  virtual void openBrowser(const std::string& address) = 0;
  virtual void showNetworkIssue() = 0;
  virtual void logFacebookEvent(const std::string& name, const std::string& valueToSum,
                                const std::map<std::string, std::string>& parameters) = 0;
  virtual void continueLoginRequest(const std::string& layer, const std::string& type) = 0;
  virtual void launchOtherApp(const std::string& package) = 0;
  virtual void showLeaderboard() = 0;
  // setDisableAll, then the sound options popup on the lobby.
  virtual void showSoundOptions(bool disableAll) = 0;
  virtual void rate() = 0;
  virtual void requestFileDownload(const std::string& address, const std::string& fileName) = 0;
  virtual void redeemCoupon(const std::string& code) = 0;
  virtual void showRedeemCouponLayer() = 0;
  virtual void showInviteFeatureLayer() = 0;
  // The location, once: (granted, latitude, longitude).
  virtual void requestLocation(std::function<void(bool, const std::string&, const std::string&)> done) = 0;
  // Sub-layer 0, the location popup a second later, the "location_permission" report.
  virtual void locationRefused() = 0;
  virtual void claimBonus() = 0;
  virtual void closeRunningWebView() = 0;
  virtual void showResetPassword() = 0;
  virtual void createReminder(const std::string& id, const std::string& name, const std::string& maxPrize,
                              const std::string& startTime, const std::string& header,
                              const std::string& deepLink) = 0;
  virtual void deleteReminder(const std::vector<std::string>& ids, const std::string& name) = 0;
  virtual void registerTournament(const std::string& id) = 0;
  virtual void withdrawTournament(const std::string& id) = 0;
  virtual void openSettings() = 0;
  virtual void openTelegram() = 0;
  // The store page of the product's own package.
  virtual void openStorePage() = 0;

  // ---- whether an action found who carries it out ----
  // The dispatcher calls beginAction before each action and asks actionTaken
  // after it: false when an operation of the lobby or the login screen had
  // nobody to carry it out, so the link is not reported as handled.
  virtual void beginAction() {}
  virtual bool actionTaken() { return true; }
};

}  // namespace web
