/*
 * Opens the game's web pages on whichever screen is running and connects the web side to the rest
 * of the application. An opening request is turned into a plan from the screen, orientation and
 * flags of the moment, and the plan's route picks a table layer, a screen page, a help-desk layer
 * or a page held until the screen is upright. Addresses are signed on the way from facts collected
 * afresh. Installation creates the action port and the downloader, then fills the hooks nobody has
 * filled yet; before it and after removal, actions and downloads do nothing.
 */
#include "WebArea.h"

#include <chrono>
#include <memory>

#include "ApplicationWebActions.h"
#include "Classes/app/AppScreens.h"
#include "Classes/app/InviteShares.h"
#include "Classes/app/WebFace.h"
#include "FileDownloads.h"
#include "MinimizableWebviewLayer.h"
#include "WebActionDispatcher.h"
#include "Classes/ui/common/ForceUpdateLayer.h"
#include "Classes/ui/common/WebAddresses.h"
#include "WebPageCallbacks.h"
#include "WebPages.h"
#include "WebRoutes.h"
#include "WebSettings.h"
#include "WebShares.h"
#include "WebViewLayer.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/WebView.h"
#include "velmo/AppHooks.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/InstallTracker.h"
#include "velmo/LocationRetriever.h"
#include "velmo/TextFormat.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/MTTNotificationStruct.h"

namespace web {

namespace {

// Looked up anew at each use and may be null, so callers test it before going on.
WebFace* app() { return WebFace::current(); }

// How long "Processing..." waits for the turn a held page needs.
constexpr int kHeldPageWaitSeconds = 8;

// Empty until a test sets it; kept inside a function so that it exists at its first use, whatever
// the order of static initialisation.
std::function<std::int64_t()>& clock() {
  static std::function<std::int64_t()> now;
  return now;
}

// A clock set through setClockForTesting wins; an empty one falls back to the system's wall clock
// in milliseconds.
std::int64_t nowMs() {
  if (clock()) return clock()();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Owns the port that setActionPort knows only by raw pointer, so that pointer has to be cleared
// before this one is reset.
std::unique_ptr<ApplicationWebActions>& port() {
  static std::unique_ptr<ApplicationWebActions> held;
  return held;
}

// Null outside install and uninstall, which is why requestFileDownloadFromUrl tests it first.
std::unique_ptr<FileDownloads>& downloads() {
  static std::unique_ptr<FileDownloads> held;
  return held;
}

// Null means that no table is showing. A set hook has the last word, even when it answers null;
// otherwise the scene layer counts as the table only while a game play layer exists.
engine::Node* tableSceneNode(WebFace& application) {
  const WebViewHooks& hooks = webViewHooks();
  if (hooks.tableScene) return hooks.tableScene();
  return application.getGamePlayLayer() ? application.getSceneLayer() : nullptr;
}

// A help-desk layer of the share of the screen, anchored at the corner and place given.
void openHelpDesk(engine::Node* parent, float share, engine::Vec2 anchor, engine::Vec2 place, const std::string& url) {
  MinimizableWebviewLayer_login* layer = MinimizableWebviewLayer_login::createWebView();
  if (!layer || !parent) return;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // The inner page and the layer around it get the same size, since the anchor works on the
  // layer's size: a share of 0.8 on a 1000 by 500 screen gives 800 by 400 for both.
  layer->setContentSizeOfWebView(engine::Size(share * visible.width, share * visible.height));
  layer->setContentSize(engine::Size(share * visible.width, share * visible.height));
  layer->setIgnoreAnchorPointForPosition(false);
  layer->setAnchorPoint(anchor);
  layer->setPosition(place);
  layer->setTag(WebViewLayer::kLoginLayerTag);
  parent->addChild(layer, 99999);
  layer->setURLToWebView(url);
}

// Both branches end with a layer already on the table, so title and address are set in one place
// below. The loading box goes only after the layer has received its address.
void openOnTable(WebFace& application, bool minimizable, const std::string& address,
                 const std::string& title) {
  engine::Node* table = tableSceneNode(application);
  if (!table) return;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  WebViewLayer* layer = nullptr;
  if (minimizable) {
    MinimizableWebviewLayer* small = MinimizableWebviewLayer::createWebView();
    if (!small) return;
    small->setContentSizeOfWebView(engine::Size(0.75f * visible.width, 0.75f * visible.height));
    small->setContentSize(engine::Size(0.75f * visible.width, 0.75f * visible.height));
    small->setIgnoreAnchorPointForPosition(false);
    // Hangs the page from the middle of the top edge: on a 1000 by 500 screen it is 750 by 375 and
    // covers x 125 to 875 and y 125 to 500.
    small->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    small->setPosition(visible.width / 2, visible.height);
    small->setTag(WebViewLayer::kMinimizableLayerTag);
    table->addChild(small, 99999);
    small->SetViewForProfileAndFunds(engine::Size(0, 0), false, true);
    small->showMinimizeButton();
    // From here on the small page is handled as a plain web view layer, which it derives from.
    layer = small;
  } else {
    layer = WebViewLayer::createWebView();
    if (!layer) return;
    table->addChild(layer, 99999);
    layer->SetViewForProfileAndFunds(engine::Size(0, 0), false, true);
  }
  if (!title.empty()) layer->setTitleToWebView(title);
  layer->setURLToWebView(address);
  application.removeMessageDialog();
}

// The lobby's or login screen's own page; without its hook, a plain web view on the screen.
void openOnScreen(WebFace& application, const std::string& address, const std::string& title) {
  // With the hook set, nothing below runs, so removing the loading box is then up to the hook's
  // own page.
  const WebViewHooks& hooks = webViewHooks();
  if (hooks.openScreenWebView) {
    hooks.openScreenWebView(address, title);
    return;
  }
  engine::Node* screen = application.getSceneLayer();
  // The layer is made only when there is a screen to add it to, so one null test covers both a
  // missing screen and a failed creation.
  WebViewLayer* layer = screen ? WebViewLayer::createWebView() : nullptr;
  if (!layer) return;
  screen->addChild(layer, 99999);
  layer->SetViewForProfileAndFunds(engine::Size(0, 0), false, true);
  if (!title.empty()) layer->setTitleToWebView(title);
  layer->setURLToWebView(address);
  application.removeMessageDialog();
}

// A fresh snapshot for each signing. The time is read once here, so the digest and the token in
// the address rest on the same moment.
SigningFacts signingFacts(WebFace& application) {
  velmo::DeviceHelper* device = velmo::DeviceHelper::getInstance();
  SigningFacts facts;
  facts.userId = engine::UserDefault::getInstance()->getStringForKey("", "");
  facts.pageSalt = webSettings().pageSalt;
  facts.timeMs = nowMs();
  facts.uniqueId = device->getUniqueIdentifier(false, nullptr);
  facts.androidId = device->getAndroidId();
  facts.installReply = velmo::InstallTracker::getInstance()->getResponseString();
  facts.appVersion = velmo::DeviceHelper::getAppVersion();
  facts.macAddress = device->getMacAdd();
  facts.advertisingId = device->getAdvertisingId();
  facts.platform = GameHelper::getPlatform();
  facts.systemVersion = GameHelper::getSystemVersion();
  facts.upiApps = application.getInstalledUpiList();
  facts.minimizable = application.getWebviewMinimizable();
  // Without a configuration reply the three flags keep their false defaults, and signPageAddress
  // then adds neither "&appUpdate" nor "&mission".
  if (const Zuver_Ediriz::GameStuffStruct* stuff = application.getGameStuff()) {
    facts.configurationHeld = true;
    facts.showUpdatePopup = stuff->show_update_popup;
    facts.showMissionPopup = stuff->show_mission_popup;
  }
  return facts;
}

}  // namespace

// Works in three steps: collect the state into a request, let planOpenWeb decide, then carry the
// plan out. The choice of route belongs in planOpenWeb; this method supplies the facts and
// performs the effects.
void WebArea::openWeb(const std::string& address, const std::string& title, const std::string& latitude,
                      const std::string& longitude) {
  WebFace* application = app();
  if (!application) return;
  const engine::Size frame = engine::Director::getInstance()->getFrameSize();
  const WebViewHooks& hooks = webViewHooks();
  OpenWebRequest request;
  request.screen = application->getSceneLayerKind();
  // Uses the same lookup as openOnTable, so the plan and the later opening agree on whether there
  // is a table.
  request.tableLayerShowing = tableSceneNode(*application) != nullptr;
  request.storedOrientation = engine::UserDefault::getInstance()->getStringForKey("userOrientation", "");
  // Measured on the frame, not on the visible size used for the layout below; a square frame does
  // not count as wide.
  request.frameWide = frame.width > frame.height;
  request.windowLandscape = application->isLandscape();
  request.address = address;
  request.minimizable = application->getWebviewMinimizable();
  request.configurationHeld = application->getGameStuff() != nullptr;
  // The hook's answer replaces the default test, which is whether any web view is running.
  request.lobbyShowsWebView = hooks.screenShowsWebView ? hooks.screenShowsWebView() : getRunninWebView() != nullptr;
  const OpenWebPlan plan = planOpenWeb(request);
  if (plan.showLoading) application->showMessageDialog("Processing...");
  if (plan.markWebPageOpen) {
    application->setWebPageOpen(true);
    if (hooks.setWebPageOrientation) hooks.setWebPageOrientation(plan.orientationFlag);
  }
  // Written before the route is followed. The table branch below therefore takes its choice from
  // plan.route and not from this flag, which may have changed by then.
  application->setWebviewMinimizable(plan.minimizableAfter);
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const float w = visible.width;
  const float h = visible.height;
  switch (plan.route) {
    case WebRoute::kNothing:
      break;
    case WebRoute::kLobbyPage:
    case WebRoute::kLoginPage:
      openOnScreen(*application, address, title);
      break;
    case WebRoute::kForcedPopup:
      // The old page has to go before the new one is added, since closing works on whichever page
      // is running and could otherwise hit the popup just opened.
      if (plan.closeRunningFirst) closeRunningWebView();
      // Centred across, and a little below the middle: on a 1000 by 500 screen the 780 by 390
      // popup has its lower left corner at x 110 and y 110 / 1.4, about 79.
      openHelpDesk(application->getSceneLayer(), 0.78f, engine::Vec2(0, 0),
                   engine::Vec2((w - 0.78f * w) / 2, (h - 0.78f * h) / 1.4f), address);
      break;
    case WebRoute::kLoginHelpPage:
      // The place is the upper right corner, at 0.9 of width and height, which centres the layer:
      // on 1000 by 500 the corner is at (900, 450) and the page covers x 100 to 900 and y 50 to
      // 450.
      openHelpDesk(application->getSceneLayer(), 0.8f, engine::Vec2(1, 1),
                   engine::Vec2(0.8f * w / 2 + w / 2, 0.8f * h / 2 + h / 2), address);
      break;
    case WebRoute::kHoldForPortrait:
      // The page is stored and the turn requested in either case; openHeldNow only decides whether
      // it is also shown straight away.
      setWebViewData(address, title);
      if (plan.openHeldNow) {
        openOnScreen(*application, address, title);
      } else if (AppLoadingDialog* waiting = application->getMessageDialog()) {
        // The page opens once the screen has turned upright. A screen that
        // never turns must not leave the player under the box for good: it
        // goes after a while and the page stays held for the next turn.
        waiting->dismissLoadingIn(kHeldPageWaitSeconds);
      }
      break;
    case WebRoute::kTablePlain:
    case WebRoute::kTableMinimizable:
      openOnTable(*application, plan.route == WebRoute::kTableMinimizable, address, title);
      break;
  }
  (void)latitude;
  (void)longitude;
}

// The page is stored before the turn is requested, so that it is already held when the turn takes
// place.
void WebArea::setWebViewData(const std::string& address, const std::string& title) {
  WebFace* application = app();
  if (!application) return;
  application->setPendingWebViewData(address, title);
  application->toOrientation(true, true, "portrait");
}

// An empty result means that the address was the application's own and has been dealt with, so the
// caller must not open it. The tests run from left to right: the address is only acted on once it
// looks like an own one and a port exists.
std::string WebArea::setURLWithDeeplink(const std::string& address) {
  if ((isFinishUrl(address) || velmo::TextFormat::isDeepLinkUrl(address)) && actionPort() &&
      isDeepLinkOrFinishUrlString(address, *actionPort())) {
    return "";
  }
  // Continues a query or starts one: "page" becomes "page?orientation=portrait", and "page?a=1"
  // becomes "page?a=1&orientation=portrait".
  return address + (address.find('?') == std::string::npos ? "?orientation=" : "&orientation=") + "portrait";
}

void WebArea::processWebViewWithData(const std::string& address, const std::string& title, int,
                                     const std::string& suffix, bool sign) {
  WebFace* application = app();
  if (!application) return;
  application->showMessageDialog("Processing...");
  // Asked only whether the address was handled, which may already have run its deep link. The page
  // opened below is built from the original address, without the orientation text.
  if (setURLWithDeeplink(address).empty()) return;
  // The suffix is joined after signing, because signPageAddress recognises a marker only when it
  // is the entire query: "page?free" with a suffix already attached would no longer match.
  const std::string page = sign ? geturlWithSecuritySalt(address, "0", "0") : address;
  openWeb(page + suffix, title, "0", "0");
}

void WebArea::OpenPromotionUrl(const std::string& address, const std::string& title) {
  openWeb(address, title, "0", "0");
}

// The answer may come after this call has returned, so the callback holds its own copy of the
// address and asks for the port again instead of keeping a pointer.
void WebArea::processWebViewOpenLink(const std::string& address) {
  velmo::LocationRetriever::getInstance()->getLocation(
      [address](bool granted, const std::string& latitude, const std::string& longitude) {
        if (!granted) {
          if (actionPort()) {
            actionPort()->removeMessageDialog();
            actionPort()->locationRefused();
          }
          return;
        }
        // An empty address ends here, after the location has been granted: the call then served
        // only to ask for it.
        if (address.empty()) return;
        std::string page = address;
        // A "::" marks an address that takes the device description as a suffix; others get the
        // signed query. An address goes through one of the two, not both, and each leaves foreign
        // hosts unchanged.
        if (page.find("::") != std::string::npos) {
          formatSpecialUrl(page, latitude, longitude);
        } else {
          page = geturlWithSecuritySalt(page, latitude, longitude);
        }
        openWeb(page, "", latitude, longitude);
      },
      true);
}

void WebArea::openWebOutside(const std::string& address) {
  // formatUrl changes its argument in place, so it works on a copy.
  std::string page = address;
  velmo::DeviceHelper::formatUrl(page);
  GameHelper::openUrl(page);
}

// True only when no web page is running. With one running the answer is false whatever the
// network's state, and the alert is added only when the network is missing.
bool WebArea::isNetworkAvailableOnWebview() {
  if (!getRunninWebView()) return true;
  if (!velmo::DeviceHelper::getInstance()->IsNetworkAvailable()) {
    if (WebFace* application = app()) application->showSystemAlert("Network Issue", "Check your phone network");
  }
  return false;
}

std::string WebArea::geturlWithSecuritySalt(const std::string& address, const std::string& latitude,
                                            const std::string& longitude) {
  WebFace* application = app();
  if (!application) return address;
  // The amounts are copied out, may be emptied by the signing, and are written back below. Without
  // the write-back a used amount would be sent again with the next deposit page.
  PendingDeposits deposits{application->tablePendingDepositValue(), application->lobbyPendingDepositValue()};
  const std::string page = signPageAddress(address, latitude, longitude, signingFacts(*application), deposits);
  application->tablePendingDepositValue() = deposits.table;
  application->lobbyPendingDepositValue() = deposits.lobby;
  return page;
}

// Uses the promotion salt, not the page salt, and needs no running application: the id, salt and
// platform are read from storage, settings and helper.
std::string WebArea::getPromotionalSalt(const std::string& address) {
  return signPromotionLink(address, engine::UserDefault::getInstance()->getStringForKey("", ""),
                           webSettings().promoSalt, GameHelper::getPlatform());
}

void WebArea::formatSpecialUrl(std::string& address, const std::string& latitude, const std::string& longitude) {
  WebFace* application = app();
  DeviceDescription device;
  device.appVersion = velmo::DeviceHelper::getAppVersion();
  device.androidId = velmo::DeviceHelper::getInstance()->getAndroidId();
  // Without an application the description says "landscape", as portrait is then false.
  device.portrait = application && application->isPortraitMode();
  device.systemVersion = GameHelper::getSystemVersion();
  describeDevice(address, latitude, longitude, device);
}

// Passing an empty function gives the system clock back.
void WebArea::setClockForTesting(std::function<std::int64_t()> now) { clock() = std::move(now); }

// Flushed at once, so that the code is not lost if the process ends before it is used.
void WebArea::saveDeepLinkReferralCodeString(const std::string& code) {
  engine::UserDefault::getInstance()->setStringForKey("ReferralCodeKey", code);
  engine::UserDefault::getInstance()->flush();
}

std::string WebArea::getDeepLinkReferralCodeString() {
  return engine::UserDefault::getInstance()->getStringForKey("ReferralCodeKey", "");
}

// Uses the code up by emptying it. An empty entry already means that there is none, so nothing is
// written in that case.
void WebArea::processDeepLinkReferralCode() {
  if (!getDeepLinkReferralCodeString().empty()) engine::UserDefault::getInstance()->setStringForKey("ReferralCodeKey", "");
}

// The layer comes back without a parent, so the caller has to add it to a scene; null when it
// could not be created.
engine::Node* WebArea::createWebViewLayer(const std::string& address, const std::string& title) {
  WebViewLayer* layer = WebViewLayer::createWebView();
  if (!layer) return nullptr;
  layer->SetViewForProfileAndFunds(engine::Size(0, 0), false, true);
  if (!title.empty()) layer->setTitleToWebView(title);
  layer->setURLToWebView(address, "0.0", "0.0");
  return layer;
}

// Without an installed downloader the request is dropped silently.
void WebArea::requestFileDownloadFromUrl(const std::string& address, const std::string& fileName) {
  if (downloads()) downloads()->requestFileDownloadFromUrl(address, fileName);
}

void WebArea::startDownloadApk() {
  WebFace* application = app();
  if (!application) return;
  // The permission comes first. Without it the download is only noted as pending and the player is
  // asked, and this call ends without showing the popup.
  if (!GameHelper::canRequestPackageInstalls()) {
    application->setApkDownloadPending(true);
    GameHelper::askForInstallationPermission();
    return;
  }
  engine::Node* lobby = application->getMainScene() ? application->getSceneLayer() : nullptr;
  // Casting a null pointer gives null, so the one test below covers both a missing main scene and
  // a screen of another kind.
  auto* screen = dynamic_cast<AppSocialScreen*>(lobby);
  if (!screen) return;
  // The popup is shown first because the next line finds the page by its tag among the lobby's
  // children. If the update has not been accepted yet, the popup stays and no download starts from
  // here.
  screen->showForcedUpdatePopup();
  auto* page = dynamic_cast<ForceUpdateLayer*>(lobby->getChildByTag(ForceUpdateLayer::kLobbyTag));
  if (page && application->isUpdateAccepted()) page->startDownloadApk();
}

}  // namespace web

namespace web {

namespace {

// Keeps FileDownloads free of the engine and the device: each function looks up its helper or
// running page when called, so nothing is captured that could go stale.
FileDownloads::Port downloadPort() {
  FileDownloads::Port port;
  port.networkAvailable = [] { return velmo::DeviceHelper::getInstance()->IsNetworkAvailable(); };
  port.downloadFolder = [] { return GameHelper::createAndGetDownloadDirectoryPathWithName(webSettings().downloadFolder); };
  port.get = [](const std::string& address, std::function<void(bool, const std::string&)> done) {
    std::shared_ptr<engine::network::HttpRequest> request = engine::network::HttpRequest::create();
    request->setUrl(address);
    request->setRequestType(engine::network::HttpRequest::Type::GET);
    request->setResponseCallback([done](engine::network::HttpClient*, engine::network::HttpResponse* response) {
      // A missing response is reported as a failure with an empty text, so that the downloader
      // hears back in that case too.
      done(response && response->isSucceed(), response ? response->getResponseDataString() : std::string());
    });
    engine::network::HttpClient::getInstance()->send(request);
  };
  port.evaluateInPage = [](const std::string& script) {
    WebViewLayer* running = getRunninWebView();
    // A script has a target only while a page with an inner web view is running; otherwise it is
    // dropped.
    if (engine::experimental::ui::WebView* view = running ? running->webView() : nullptr) view->evaluateJS(script);
  };
  port.notify = [](const std::string& message) {
    WebFace* application = app();
    if (!application) return;
    auto* notice = new Zuver_Ediriz::MTTNotificationStruct();
    // The banner shows a notice's message; the header alone would leave its strip empty.
    notice->header = message;
    notice->msg = message;
    notice->type = "mtt_notification";
    notice->timeout = 5.0;
    application->showMTTNotification(notice, false);
  };
  return port;
}

// Fills the application's empty seams and hooks with the web side's operations.
void fillApplicationSeams(WebFace& application) {
  // Each group of seams is copied, filled only where it is empty, and set again, so operations put
  // there earlier by others are kept and a second install changes none of them. The fillers look
  // up the port or application when they run, because uninstall leaves them in place.
  LifeCycleHooks life = application.getLifeCycleHooks();
  if (!life.processDeepLinkURL) life.processDeepLinkURL = [] {
    if (actionPort()) processDeepLinkURL(*actionPort());
  };
  if (!life.startDownloadApk) life.startDownloadApk = &WebArea::startDownloadApk;
  if (!life.processWebViewOpenLink) life.processWebViewOpenLink = &WebArea::processWebViewOpenLink;
  if (!life.openHeldWebPage) life.openHeldWebPage = [](const std::string& address, const std::string& title) {
    if (WebFace* current = app()) openOnScreen(*current, address, title);
  };
  // The network came back on the login screen: the payment apps are listed afresh and reported.
  if (!life.refreshInstalledUpiApps) life.refreshInstalledUpiApps = [] {
    if (WebFace* current = app()) {
      // The list is renewed before it is sent, so the report does not carry the old one.
      current->setInstalledUpiList();
      current->sendInstalledUpiAppsList();
    }
  };
  application.setLifeCycleHooks(std::move(life));
  appcore::SessionSeams session = application.getSessionSeams();
  if (!session.startDownloadApk) session.startDownloadApk = &WebArea::startDownloadApk;
  application.setSessionSeams(std::move(session));
  JoinHooks joins = application.getJoinHooksForWeb();
  if (!joins.processDeepLinkReferralCode) joins.processDeepLinkReferralCode = &WebArea::processDeepLinkReferralCode;
  application.setJoinHooks(std::move(joins));
  appcore::StoreSeams seams = application.getStoreSeamsForWeb();
  if (!seams.openWeb) seams.openWeb = &WebArea::openWeb;
  if (!seams.openWebOutside) seams.openWebOutside = &WebArea::openWebOutside;
  if (!seams.getPromotionalSalt) seams.getPromotionalSalt = &WebArea::getPromotionalSalt;
  if (!seams.getRunninWebView) seams.getRunninWebView = []() -> engine::Node* { return getRunninWebView(); };
  // The seam deals in plain nodes, so the cast picks out web pages; null or any other node is
  // ignored. The reload seam below does the same.
  if (!seams.closeWebView) seams.closeWebView = [](engine::Node* layer) {
    if (auto* web = dynamic_cast<WebViewLayer*>(layer)) web->closeItemPressed(nullptr);
  };
  if (!seams.reloadWebView) seams.reloadWebView = [](engine::Node* layer) {
    if (auto* web = dynamic_cast<WebViewLayer*>(layer)) web->webviewReloadNeed();
  };
  application.setStoreSeams(std::move(seams));
  // Held by reference, so the fillers take effect directly and nothing has to be set back.
  InviteShares& shares = inviteShares();
  if (!shares.facebook) shares.facebook = &WebShares::shareViaFacebook;
  if (!shares.whatsApp) shares.whatsApp = &WebShares::shareViaWhatsApp;
  if (!shares.textMessage) shares.textMessage = &WebShares::shareViaSmsMessage;
  if (!shares.shareSheet) shares.shareSheet = &WebShares::shareViaOtherSharingOptions;
  // Unlike the seams above, this one replaces whatever was set before, and uninstall takes it away
  // again when given the application.
  application.setWebDeepLinkRunner([](const std::string& link) {
    if (actionPort()) processDeepLink(link, *actionPort());
  });
}

}  // namespace

void WebArea::install(WebFace* application) {
  // Drops the earlier port and downloader first, so installing again starts from new ones. A null
  // application therefore ends with the web side switched off.
  uninstall(nullptr);
  if (!application) return;
  port() = std::make_unique<ApplicationWebActions>();
  downloads() = std::make_unique<FileDownloads>(downloadPort());
  // Set before the seams are filled, so a filler that runs from then on already finds a port.
  setActionPort(port().get());
  fillApplicationSeams(*application);
  // Follows the same pattern as the seams: copy, fill the gaps, set back. A table lookup filled in
  // here takes the place of the fallback in tableSceneNode and applies the same rule.
  WebViewHooks hooks = webViewHooks();
  if (!hooks.gamePlayLayer) hooks.gamePlayLayer = [] { return app() ? app()->getGamePlayLayer() : nullptr; };
  if (!hooks.tableScene) hooks.tableScene = []() -> engine::Node* {
    return app() && app()->getGamePlayLayer() ? app()->getSceneLayer() : nullptr;
  };
  setWebViewHooks(std::move(hooks));
  WebActionHooks actions = webActionHooks();
  if (!actions.openTelegram) actions.openTelegram = &WebPages::openTelegram;
  setWebActionHooks(std::move(actions));
  // The system browser (GameHelper::openUrl): the engine's application object
  // hands the address to the host. The launch keeps this filler.
  velmo::AppHooks platform = *velmo::AppHooks::get();
  if (!platform.openUrl) {
    platform.openUrl = [](std::string address) {
      // Without an engine application object the address is dropped.
      if (engine::Application* engineApp = engine::Application::getInstance()) engineApp->openURL(address);
    };
  }
  // The phone's invite receiver reports the referral code on its own thread; it is stored on the main thread.
  if (!platform.saveDeepLinkReferralCodeString) {
    platform.saveDeepLinkReferralCodeString = [](std::string code) {
      // The code is captured by value because it must outlive the reporting thread's call.
      engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
          [code] { WebArea::saveDeepLinkReferralCodeString(code); });
    };
  }
  // Replaces the whole set at once; since it began as a copy of the current one, hooks filled by
  // others stay as they were.
  velmo::AppHooks::install(std::move(platform));
}

void WebArea::uninstall(WebFace* application) {
  if (application) application->setWebDeepLinkRunner(nullptr);
  // The shared pointer is cleared before the port is destroyed, so actionPort() does not return a
  // dead object. The deep link runner stays when the application is null, but it tests
  // actionPort() and then does nothing.
  setActionPort(nullptr);
  port().reset();
  downloads().reset();
}

}  // namespace web
