/*
 * Carries out actions for the web code by passing each one on to the current WebFace, to a device,
 * sound or web helper, or to a hook installed by the application. The face is looked up anew for
 * each call, and calls on it are skipped when there is none. The hook table is the only state held
 * here; it is shared by the whole process and must be filled by setWebActionHooks before
 * hook-based actions can do their work.
 */
#include "ApplicationWebActions.h"

#include "Classes/app/AppScreens.h"
#include "Classes/app/GameSoundManager.h"
#include "Classes/app/WebFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "WebArea.h"
#include "WebPageCallbacks.h"
#include "WebPages.h"
#include "WebSettings.h"
#include "WebViewLayer.h"
#include "engine/core/Application.h"
#include "engine/core/UserDefault.h"
#include "velmo/DeviceHelper.h"
#include "velmo/FacebookHandler.h"
#include "velmo/GameHelper.h"
#include "velmo/LocationRetriever.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/ProductAndOfferInfoStruct.h"

namespace web {

namespace {

WebFace* app() { return WebFace::current(); }

// A function-local static is built on first use, so hooks can be installed during start-up without
// depending on the initialisation order of other files.
WebActionHooks& hooksHeld() {
  static WebActionHooks hooks;
  return hooks;
}

// With no face the kind is kNone, so both the lobby and the login question answer false.
appcore::SceneLayerKind kind() { return app() ? app()->getSceneLayerKind() : appcore::SceneLayerKind::kNone; }

}  // namespace

const WebActionHooks& webActionHooks() { return hooksHeld(); }
// Replaces the whole table and does not merge: a hook left unset in the new one is gone, even if
// it was set before. References from webActionHooks see the new hooks at once.
void setWebActionHooks(WebActionHooks hooks) { hooksHeld() = std::move(hooks); }

bool ApplicationWebActions::lobbyShowing() { return kind() == appcore::SceneLayerKind::kLobby; }
bool ApplicationWebActions::loginShowing() { return kind() == appcore::SceneLayerKind::kLogin; }
bool ApplicationWebActions::mainLobbyExists() { return lobbyShowing(); }
bool ApplicationWebActions::networkAvailable() { return velmo::DeviceHelper::getInstance()->IsNetworkAvailable(); }
bool ApplicationWebActions::configurationHeld() { return app() && app()->getGameStuff(); }
bool ApplicationWebActions::inviteFeatureEnabled() {
  // configurationHeld has already tested the face and its record, so the dereference is reached
  // only with both present.
  return configurationHeld() && app()->getGameStuff()->invite_feature_info.enabled;
}
bool ApplicationWebActions::productsHeld() { return app() && app()->getProductsAndOffersInfo(); }
// Copies, in the server's order: the record may be replaced while a popup waits.
std::vector<Product> ApplicationWebActions::products() {
  const Zuver_Ediriz::ProductAndOfferInfoStruct* held = app() ? app()->getProductsAndOffersInfo() : nullptr;
  std::vector<Product> list;
  // No record and an empty record both give an empty list; productsHeld tells the two apart.
  if (!held) return list;
  for (const Zuver_Ediriz::ProductInfoStruct* product : held->products) {
    // Null entries are skipped, so the list can be shorter than the record and an index into one
    // need not fit the other.
    if (product) list.push_back({product->productid, product->description, product->price, product->title});
  }
  return list;
}
std::string ApplicationWebActions::storedUserId() {
  return engine::UserDefault::getInstance()->getStringForKey("", "");
}
std::string ApplicationWebActions::platform() { return GameHelper::getPlatform(); }

// Finds the advertisement with the given action key among those of one dialog. Type 1 searches the
// two buy-chips sections, with the first winning if both carry the key; type 2 takes the first
// match in the ad list; any other type finds nothing. On false the caller's item is left
// untouched.
bool ApplicationWebActions::adItem(const std::string& key, int dialogType, AdItem& item) {
  const Zuver_Ediriz::GameStuffStruct* stuff = app() ? app()->getGameStuff() : nullptr;
  if (!stuff) return false;
  // Points into the configuration record itself, so it is used only within this call.
  const Zuver_Ediriz::AfterResultAdItemStruct* found = nullptr;
  if (dialogType == 1) {
    if (stuff->buy_chips_sec1.action_key == key) found = &stuff->buy_chips_sec1;
    else if (stuff->buy_chips_sec2.action_key == key) found = &stuff->buy_chips_sec2;
  } else if (dialogType == 2) {
    for (const Zuver_Ediriz::AfterResultAdItemStruct& ad : stuff->ad_info.ad_item) {
      if (ad.action_key == key) {
        found = &ad;
        break;
      }
    }
  }
  if (!found) return false;
  item = {found->action_key, found->action_data, found->action_deep_link_url};
  return true;
}

ActionMap ApplicationWebActions::keyValueFromUrl(const std::string& address) {
  return velmo::DeviceHelper::getInstance()->getKeyValueFromUrl(address);
}
std::string ApplicationWebActions::promotionalUrl() {
  // An unset hook yields an empty string and is not called; promotionalHeader does the same.
  return webActionHooks().promotionalUrl ? webActionHooks().promotionalUrl() : "";
}
std::string ApplicationWebActions::promotionalHeader() {
  return webActionHooks().promotionalHeader ? webActionHooks().promotionalHeader() : "";
}
std::string ApplicationWebActions::signUrl(const std::string& address, const std::string& lat, const std::string& lon) {
  return WebArea::geturlWithSecuritySalt(address, lat, lon);
}
std::string ApplicationWebActions::signPromotionLink(const std::string& address) {
  return WebArea::getPromotionalSalt(address);
}
// Takes the address by non-const reference and returns nothing, unlike the two signing functions
// above, which return their result.
void ApplicationWebActions::describeDevice(std::string& address, const std::string& lat, const std::string& lon) {
  WebArea::formatSpecialUrl(address, lat, lon);
}

// An empty map can mean that nothing is pending or that there is no face.
ActionMap ApplicationWebActions::pendingDeepLink() { return app() ? app()->getDeepLinkValues() : ActionMap{}; }
void ApplicationWebActions::setPendingDeepLink(const ActionMap& values) {
  if (app()) app()->setDeepLinkValue(values);
}
// Clearing stores an empty map, so no separate "nothing pending" flag has to be kept in step.
void ApplicationWebActions::clearPendingDeepLink() { setPendingDeepLink({}); }
bool ApplicationWebActions::loggedIn() { return app() && app()->isLoggedIn(); }
// False also when there is no face, so it does not prove that the application is in the
// foreground.
bool ApplicationWebActions::inBackground() { return app() && app()->IsApplicationRunningInBackground(); }

void ApplicationWebActions::breadcrumb(const std::string& step) { GameHelper::logCrash("DEEPLINK", step); }
void ApplicationWebActions::setJoinExtra(const std::string& extra) {
  if (app()) app()->setJoinExtra(extra);
}
void ApplicationWebActions::createPrivateTable() { call(webActionHooks().createAPrivateTable); }
void ApplicationWebActions::joinTableWithId(const std::string& id) { call(webActionHooks().joinTableWithId, id); }
void ApplicationWebActions::playNow() { call(webActionHooks().playNow); }
void ApplicationWebActions::removeMessageDialog() {
  if (app()) app()->removeMessageDialog();
}
void ApplicationWebActions::showMessageDialog(const std::string& text) {
  if (app()) app()->showMessageDialog(text);
}
void ApplicationWebActions::showPointsTable(const std::string& tableType) {
  if (app()) app()->showPointsTable(tableType, false);
}
void ApplicationWebActions::joinTournamentWithLevel(long long level) {
  call(webActionHooks().joinTournamentWithLevel, level);
}
void ApplicationWebActions::joinTournament() { call(webActionHooks().joinTournament); }

void ApplicationWebActions::showPopup(const ActionPopup& popup) {
  AppScreens* screens = app() ? app()->getScreens() : nullptr;
  // Without screens the popup is dropped and its callback is never handed on, so a caller must not
  // count on an answer.
  if (!screens) return;
  TwoButtonPopup dialog;
  dialog.title = popup.title;
  dialog.message = popup.message;
  dialog.firstButton = popup.firstButton;
  dialog.secondButton = popup.secondButton;
  // showMessagePopup uses the same tag, so a lookup by tag cannot tell the two kinds of popup
  // apart.
  dialog.tag = 3211;
  // The answer comes from the player at some later time, so the callback is wrapped and not passed
  // bare.
  dialog.callback = whileAlive(popup.callback);
  screens->createAndShowPopUpDialog(dialog);
}
void ApplicationWebActions::showMessagePopup(const std::string& title, const std::string& message) {
  if (AppScreens* screens = app() ? app()->getScreens() : nullptr) screens->createAndShowPopUpDialog(title, message, 3211);
}
void ApplicationWebActions::purchaseProduct(const std::string& productId) {
  if (app()) app()->purchaseProduct(productId);
}

void ApplicationWebActions::showVideoTutorial(const std::string& header) {
  engine::Node* lobby = ScreenContext::sceneLayer();
  const Zuver_Ediriz::GameStuffStruct* stuff = app() ? app()->getGameStuff() : nullptr;
  // Created only when there is a scene layer to hold it, so no web view is made without a parent.
  // One null test below then covers both a missing lobby and a failed creation.
  WebViewLayer* layer = lobby ? WebViewLayer::createWebView() : nullptr;
  if (!layer) return;
  lobby->addChild(layer, 50);
  // The configuration may be null here and is passed on as it is. Both coordinates are the fixed
  // text "0.0", as no location is asked for.
  layer->setURLToWebView(fixedPageAddress(FixedPage::kVideoTutorial, stuff, webSettings()), "0.0", "0.0");
  // An empty header leaves the layer's own title in place.
  if (!header.empty()) layer->setTitleToWebView(header);
}

void ApplicationWebActions::startInteractiveTutorial(bool twentyOneCards) {
  // Reset before the hook runs; the other way round, a layer state recorded while the tutorial
  // starts would be overwritten with 0.
  if (app()) app()->setLayerState(0);
  call(webActionHooks().startTutorial, twentyOneCards);
}
void ApplicationWebActions::openWeb(const std::string& address, const std::string& header, const std::string& lat,
                                    const std::string& lon) {
  WebArea::openWeb(address, header, lat, lon);
}
void ApplicationWebActions::openBrowser(const std::string& address) { WebArea::openWebOutside(address); }
void ApplicationWebActions::showNetworkIssue() {
  if (app()) app()->showSystemAlert("Network Issue", "Network Unavailable");
}
void ApplicationWebActions::logFacebookEvent(const std::string& name, const std::string& valueToSum,
                                             const std::map<std::string, std::string>& parameters) {
  FacebookHandler::getInstance()->logEvent(name, valueToSum, parameters);
}
void ApplicationWebActions::continueLoginRequest(const std::string& layer, const std::string& type) {
  call(webActionHooks().continueLoginRequest, layer, type);
}
void ApplicationWebActions::launchOtherApp(const std::string& package) { GameHelper::launchAnotherApp(package); }
void ApplicationWebActions::showLeaderboard() { call(webActionHooks().showLeaderboard); }
void ApplicationWebActions::showSoundOptions(bool disableAll) {
  // Set before the hook, so the options are opened with the choice already in place. The value is
  // held by the shared sound manager and not by this call, so it outlasts it.
  GameSoundManager::getInstance()->setDisableAll(disableAll);
  call(webActionHooks().showSoundOptions);
}
void ApplicationWebActions::rate() { call(webActionHooks().rate); }
void ApplicationWebActions::requestFileDownload(const std::string& address, const std::string& fileName) {
  WebArea::requestFileDownloadFromUrl(address, fileName);
}
void ApplicationWebActions::redeemCoupon(const std::string& code) {
  if (app()) app()->redeemCouponCode(code);
}
void ApplicationWebActions::showRedeemCouponLayer() {
  if (app()) app()->showRedeemCouponCodeLayer("");
}
void ApplicationWebActions::showInviteFeatureLayer() {
  if (app()) app()->showInviteFeatureLayer();
}
void ApplicationWebActions::requestLocation(std::function<void(bool, const std::string&, const std::string&)> done) {
  // The position may arrive after this call has returned, so the callback is wrapped by whileAlive
  // like the one in showPopup.
  velmo::LocationRetriever::getInstance()->getLocation(whileAlive(std::move(done)), true);
}
void ApplicationWebActions::locationRefused() {
  WebFace* application = app();
  if (!application) return;
  application->setLayerState(0);
  // The error message is delayed by one second, while the permission notice below goes out at
  // once. The lambda captures nothing and looks the face up again, because the pointer held here
  // may no longer be valid when it runs.
  application->scheduleOnceUnderKey("web_location_refused", 1.0f, [] {
    if (WebFace* current = WebFace::current()) current->showErrorMsg(0);
  });
  application->notifyPermissionDenied("location_permission");
}
void ApplicationWebActions::claimBonus() {
  if (app()) app()->ClaimNotifire();
}
// The web:: qualifier is needed: without it the name would find this member and the call would
// recurse without end.
void ApplicationWebActions::closeRunningWebView() { web::closeRunningWebView(); }
void ApplicationWebActions::showResetPassword() { call(webActionHooks().showResetPassword); }
void ApplicationWebActions::createReminder(const std::string& id, const std::string& name, const std::string& maxPrize,
                                           const std::string& startTime, const std::string& header,
                                           const std::string& deepLink) {
  if (app()) app()->createMTTReminder(id, name, maxPrize, startTime, header, deepLink);
}
void ApplicationWebActions::deleteReminder(const std::vector<std::string>& ids, const std::string& name) {
  if (app()) app()->deleteMTTReminder(ids, name);
}
void ApplicationWebActions::registerTournament(const std::string& id) {
  if (app()) app()->registerTournamentFromServer(id);
}
void ApplicationWebActions::withdrawTournament(const std::string& id) {
  if (app()) app()->withdrawTournamentFromServer(id);
}
void ApplicationWebActions::openSettings() { call(webActionHooks().openSettings); }
void ApplicationWebActions::openTelegram() {
  // An installed hook takes the place of the default; without one, WebPages opens the page, so
  // this action works even before any hooks are set.
  if (webActionHooks().openTelegram) {
    webActionHooks().openTelegram();
  } else {
    WebPages::openTelegram();
  }
}
void ApplicationWebActions::openStorePage() {
  GameHelper::openUrl("https://play.google.com/store/apps/details?id=com.fennolix.quandrelopro");
}

}  // namespace web
