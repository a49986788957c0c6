/*
 * Turns the key and value pairs of a link into calls on the action port. Advertisement clicks and
 * deep links both end in one dispatcher, which walks kActions and runs the handler of the first
 * key it finds in the map. The handler's result, together with the port's own note of whether the
 * action was taken, tells the callers whether the pending deep link may be cleared. That pending
 * link lives in the port, and the location check stores a new one there and enters the same path
 * again.
 */
#include "WebActionDispatcher.h"

#include <cstdlib>

#include "Classes/ui/common/DialogLinks.h"
#include "WebSettings.h"
#include "velmo/Log.h"
#include "velmo/TextFormat.h"

namespace web {

namespace {

// One action's view of the call: the map, the action key's value, the port.
struct Action {
  // These refer to the dispatcher's own variables, so an Action is good only while its handler
  // runs. A callback that runs later must copy what it needs.
  const ActionMap& values;
  const std::string& value;
  WebActionPort& port;

  bool has(const char* key) const { return values.count(key) != 0; }
  std::string get(const char* key, const char* fallback = "") const {
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
  }
  // The value carries data ("true" is what a link sends for a bare key).
  bool hasData() const { return !value.empty() && value != "true"; }
  void crumb(const char* step) const { port.breadcrumb(step); }
  void joinExtra() const {
    // Without the key, whatever extra the port already holds stays. Handlers call this before
    // their lobby check, so the extra is stored even when no table can be opened at that moment.
    if (has("extra")) port.setJoinExtra(get("extra"));
  }
};

using Handler = bool (*)(const Action&);

bool playPrivate(const Action& a) {
  a.crumb("AK_PLAYPRIVATE");
  a.joinExtra();
  // Away from the lobby nothing is started, yet the action counts as handled. processDeepLinkURL
  // still keeps the link while the player is not logged in, so it can run again later.
  if (a.port.lobbyShowing()) a.port.createPrivateTable();
  return true;
}

bool playPublic(const Action& a) {
  a.crumb("AK_PLAYPUBLIC");
  a.joinExtra();
  if (!a.port.lobbyShowing()) return true;
  // "play_public=123" joins table "123"; a bare key, whose value is empty or "true", goes to
  // playNow instead.
  if (a.hasData()) {
    a.port.joinTableWithId(a.value);
  } else {
    a.port.removeMessageDialog();
    a.port.playNow();
  }
  return true;
}

bool playPool(const Action& a) {
  a.crumb("AK_PLAY_POOL");
  a.joinExtra();
  return true;
}

bool playPublic21(const Action& a) {
  a.crumb("AK_PLAYPUBLIC_21");
  if (!a.port.lobbyShowing()) return true;
  a.port.removeMessageDialog();
  a.port.showPointsTable("TwentyOneCards");
  return true;
}

bool crumbOnly(const Action& a, const char* step) {
  a.crumb(step);
  return true;
}

bool playTournament(const Action& a) {
  a.crumb("AK_PLAYTOURNAMENT");
  a.joinExtra();
  if (!a.port.lobbyShowing()) return true;
  // The leading number as a standard conversion reads it (no digits: 0).
  const long long level = a.hasData() ? std::strtoll(a.value.c_str(), nullptr, 10) : -1;
  // "12abc" gives level 12 and "abc" gives 0, both joined by level. A bare key gives -1 and "-3"
  // gives -3, and both fall to the general tournament join.
  if (level >= 0) {
    a.port.joinTournamentWithLevel(level);
  } else {
    a.port.joinTournament();
  }
  return true;
}

bool openSku(const Action& a) {
  a.crumb("AK_OPEN_PRODUCT");
  // False leaves the pending deep link in place, so the purchase can be tried again once the
  // products are held.
  if (!a.hasData() || !a.port.productsHeld()) return false;
  const std::vector<Product> products = a.port.products();
  // A first product without a title is treated like an empty list.
  if (products.empty() || products.front().title.empty()) return false;
  for (const Product& product : products) {
    if (product.id != a.value) continue;
    std::string title = product.title;
    const std::string unwanted = "(Devede Zovaz)";
    const std::size_t at = title.find(unwanted);
    // The first occurrence is cut out and the blank before it stays: "Gold (Devede Zovaz)" becomes
    // "Gold ".
    if (at != std::string::npos) title.erase(at, unwanted.size());
    // The popup's button is pressed after this handler has returned, when the Action no longer
    // exists. The callback therefore takes the port's address and its own copy of the id.
    WebActionPort* port = &a.port;
    const std::string id = product.id;
    a.port.showPopup({title, product.description + "\n\n" + "Price: " + product.price, "Purchase", "Cancel",
                      [port, id](int choice) {
                        // Choice 2 stands for the "Purchase" button; any other choice ends the
                        // matter without a purchase.
                        if (choice != 2) return;
                        port->purchaseProduct(id);
                        port->showMessageDialog("Purchasing...");
                      }});
    return true;
  }
  // An id that matches no product still counts as handled, so the link is not kept for another
  // try.
  return true;
}

bool tutorial(const Action& a) {
  a.crumb("AK_TUTORIAL");
  // A value other than the three tested here does nothing and still counts as handled.
  if (a.value == "video") {
    if (a.port.lobbyShowing()) a.port.showVideoTutorial(a.get("webview_header"));
  } else if (a.value == "interactive") {
    a.crumb("AK_TUTORIAL 2");
    a.port.startInteractiveTutorial(false);
  } else if (a.value == "interactive_21Card") {
    a.crumb("AK_TOTORIAL 2");
    a.port.startInteractiveTutorial(true);
  }
  return true;
}

bool promotionalUrl(const Action& a) {
  a.crumb("AK_PROMOTIONAL_URL");
  const std::string url = a.get("url");
  if (!url.empty()) a.port.openWeb(a.port.signPromotionLink(url), a.get("webview_header"), "0", "0");
  return true;
}

bool facebookEvent(const Action& a) {
  a.crumb("AK_FB_LOG_EVENT");
  // Without "fb_kvParam" the map is left empty; parsing an empty text would instead yield one
  // entry with an empty name.
  const std::map<std::string, std::string> parameters =
      a.has("fb_kvParam") ? facebookParameters(a.get("fb_kvParam")) : std::map<std::string, std::string>{};
  a.port.logFacebookEvent(a.get("fb_event"), a.get("fb_valueToSum"), parameters);
  return true;
}

bool nothing(const Action&) { return true; }

bool openInside(const Action& a) {
  a.crumb("AK_OPEN_INSIDE");
  if (!a.hasData() || !a.port.lobbyShowing()) return true;
  std::string header = a.get("webview_header");
  // When the current promotion points at this very page, its header replaces the one from the
  // link. The comparison is on the exact value of "open_webview_inside".
  const ActionMap promotion = a.port.keyValueFromUrl(a.port.promotionalUrl());
  auto it = promotion.find("open_webview_inside");
  if (it != promotion.end() && it->second == a.value) header = a.port.promotionalHeader();
  a.port.openWeb(a.value, header, a.get("lat", "0"), a.get("long", "0"));
  return true;
}

bool openOutside(const Action& a) {
  // Offline the pending link is dropped here by the handler itself, because the false it returns
  // would make the callers keep it.
  if (!a.port.networkAvailable()) {
    a.port.clearPendingDeepLink();
    a.port.showNetworkIssue();
    return false;
  }
  a.crumb("AK_OPEN_OUTSIDE");
  if (!a.hasData()) return true;
  std::string url = urlDecode(a.value);
  // Takes the address by reference and may change it, so it runs after decoding and before the
  // browser gets the address.
  a.port.describeDevice(url, a.get("lat", "0"), a.get("long", "0"));
  a.port.openBrowser(url);
  return true;
}

bool continueRequest(const Action& a) {
  a.crumb("PROCESS_REQUEST");
  const std::string layer = a.get("layer");
  const std::string type = a.get("type");
  // Needs the login screen and both texts; with one of them missing the request is ignored but
  // counts as handled.
  if (a.port.loginShowing() && !layer.empty() && !type.empty()) a.port.continueLoginRequest(layer, type);
  return true;
}

bool openProductStore(const Action& a) {
  a.crumb("OPEN_PRODUCT_STORE");
  velmo::Log::getInstance()->writeLog(4, "InApp", "%s", "showRummyInAppLayer called");
  return true;
}

bool openNewTable(const Action& a) {
  a.crumb("OPEN_NEW_TABLE");
  if (a.port.lobbyShowing()) a.port.playNow();
  return true;
}

bool openOtherApp(const Action& a) {
  a.crumb("AK_OPEN_OTHER_APP");
  if (a.hasData()) a.port.launchOtherApp(urlDecode(a.value));
  return true;
}

bool openLeaderboard(const Action& a) {
  a.crumb("AK_OPEN_LEADERBOARD");
  if (a.port.lobbyShowing()) a.port.showLeaderboard();
  return true;
}

bool openOfferWall(const Action& a) {
  a.crumb("AK_OPEN_OFFERWALL");
  return a.port.productsHeld();
}

bool sound(const Action& a, bool off) {
  a.crumb(off ? "AK_TURN_SOUND_OFF" : "AK_TURN_SOUND_ON");
  if (a.port.lobbyShowing()) a.port.showSoundOptions(off);
  return true;
}

bool rateNow(const Action& a) {
  a.crumb("AK_OPEN_RATE_NOW");
  if (a.port.lobbyShowing()) a.port.rate();
  return true;
}

// A missing file name is an empty one: the download names the file after the address.
bool downloadFile(const Action& a) {
  a.port.requestFileDownload(a.value, a.get("file_name"));
  return true;
}

bool invite(const Action& a) {
  a.crumb("AK_INVITE_FRIEND");
  // This handler serves two keys. "rummyinvite" wins when present, even if empty, and
  // "open_share_dialog" is read otherwise.
  const std::string code = a.has("rummyinvite") ? a.get("rummyinvite") : a.get("open_share_dialog");
  if (!code.empty() && code != "true") {
    a.port.redeemCoupon(code);
    return true;
  }
  // False keeps the pending link until the configuration is there. Once it is held, a disabled
  // invite feature counts as handled and shows nothing.
  if (!a.port.configurationHeld()) return false;
  if (a.port.inviteFeatureEnabled()) a.port.showInviteFeatureLayer();
  return true;
}

bool checkLocation(const Action& a) {
  a.crumb("AK_CHECK_LOCATION 1");
  a.port.showMessageDialog("Processing...");
  a.crumb("AK_CHECK_LOCATION 2");
  WebActionPort* port = &a.port;
  // The location answer may come after the dispatcher's map is gone, so the callback owns a copy.
  const ActionMap copy = a.values;
  a.port.requestLocation([port, copy](bool granted, const std::string& lat, const std::string& lon) {
    port->breadcrumb("AK_CHECK_LOCATION 3");
    if (!granted) {
      port->breadcrumb("AK_CHECK_LOCATION 4");
      port->removeMessageDialog();
      port->locationRefused();
      return;
    }
    auto it = copy.find("actionurl");
    // The link inside "actionurl" becomes the next action, with the position found written over
    // any "lat" and "long" it had. If it holds "add_money", for example, addMoney reads these two
    // values when it prepares the address.
    ActionMap next = port->keyValueFromUrl(it == copy.end() ? "" : it->second);
    next["lat"] = lat;
    next["long"] = lon;
    port->setPendingDeepLink(next);
    processDeepLinkURL(*port);
  });
  return true;
}

bool redeemCoupon(const Action& a) {
  a.crumb("AAK_COUPON_REDEEM");
  if (a.value.empty()) {
    a.port.showRedeemCouponLayer();
  } else {
    a.port.redeemCoupon(a.value);
  }
  return true;
}

bool targetUrl(const Action& a) {
  if (!a.value.empty()) a.port.openBrowser(urlDecode(a.value));
  return true;
}

bool claimBonus(const Action& a) {
  a.port.claimBonus();
  return true;
}

bool game(const Action& a) {
  a.port.closeRunningWebView();
  return true;
}

bool emailVerification(const Action& a) {
  a.port.closeRunningWebView();
  const std::string message = a.get("msg");
  const std::string url = a.get("url");
  // The message needs a matching user id. Another user, or a matching one without a message, gets
  // the address in the browser if there is one.
  if (a.get("userid") == a.port.storedUserId() && !message.empty()) {
    a.port.showMessagePopup("Quandrelo", message);
  } else if (!url.empty()) {
    a.port.openBrowser(url);
  }
  return true;
}

bool addMoney(const Action& a) {
  a.crumb("AK_ADD_MONEY");
  a.crumb("AK_ADD_MONEY 1");
  const std::string header = a.get("webview_header");
  a.crumb("AK_ADD_MONEY 2");
  a.crumb("AK_ADD_MONEY 3");
  std::string url = a.get("url");
  // The address stays out of the breadcrumb: its query may carry ids and tokens.
  a.port.breadcrumb("AK_ADD_MONEY 4" + DialogLinks::breadcrumbText(url));
  const std::string lat = a.get("lat", "0");
  a.crumb("AK_ADD_MONEY 5");
  const std::string lon = a.get("long", "0");
  a.crumb("AK_ADD_MONEY 6");
  if (url.empty()) return true;
  // An address containing "::" is filled in place by describeDevice; one without it is replaced by
  // what signUrl returns. Each address takes just one of the two ways.
  if (url.find("::") != std::string::npos) {
    a.crumb("AK_ADD_MONEY 7");
    a.port.describeDevice(url, lat, lon);
    a.crumb("AK_ADD_MONEY 8");
  } else {
    a.crumb("AK_ADD_MONEY 9");
    url = a.port.signUrl(url, lat, lon);
    a.crumb("AK_ADD_MONEY 10");
  }
  a.crumb("AK_ADD_MONEY 11");
  a.port.openWeb(url, header, lat, lon);
  a.crumb("AK_ADD_MONEY 12");
  return true;
}

bool pageWithOs(const Action& a, const char* step) {
  a.crumb(step);
  a.port.closeRunningWebView();
  const std::string url = a.get("url");
  // "?os=" is appended as it stands, so the address must come without a query of its own.
  if (!url.empty()) a.port.openWeb(url + "?os=" + a.port.platform(), a.get("webview_header"), "0", "0");
  return true;
}

// A missing address is not handed to the browser.
bool passwordReset(const Action& a) {
  a.crumb("AK_PASSWORD_RESET");
  a.port.closeRunningWebView();
  const std::string url = a.get("url");
  if (!url.empty()) a.port.openBrowser(url);
  return true;
}

bool forgotPassword(const Action& a) {
  a.crumb("AK_FORGOT_PASSWORD");
  a.port.closeRunningWebView();
  a.port.showResetPassword();
  return true;
}

// Missing parameters are empty texts.
bool setReminder(const Action& a) {
  a.port.createReminder(a.get("mttId"), a.get("mttName"), a.get("max_prize"), a.get("mtt_start_time"),
                        a.get("header_msg"), a.get("deeplink"));
  return true;
}

bool deleteReminder(const Action& a) {
  a.port.deleteReminder({a.get("mttId")}, a.get("mttName"));
  return true;
}

bool kyc(const Action& a) {
  a.crumb("AK_KYC");
  a.port.closeRunningWebView();
  const std::string url = a.get("url");
  if (url.empty()) return true;
  // The signed page opens inside the app only for the user the link names; for another user the
  // plain address goes to the browser. "#kyc" is added after signing, which keeps the fragment at
  // the very end of the address.
  if (a.get("userid") == a.port.storedUserId()) {
    a.port.openWeb(a.port.signUrl(url, "0", "0") + "#kyc", a.get("webview_header"), "0", "0");
  } else {
    a.port.openBrowser(url + "#kyc");
  }
  return true;
}

bool joinLadder(const Action& a) {
  const std::string id = a.get("eventid");
  // Both conditions matter: registration starts from the lobby and needs an id. Otherwise the link
  // is consumed without effect.
  if (a.port.lobbyShowing() && !id.empty()) a.port.registerTournament(id);
  return true;
}

bool withdrawLadder(const Action& a) {
  a.port.withdrawTournament(a.get("eventid"));
  return true;
}

bool openSetting(const Action& a) {
  if (a.port.mainLobbyExists()) a.port.openSettings();
  return true;
}

bool openTelegram(const Action& a) {
  a.port.openTelegram();
  return true;
}

bool openStore(const Action& a) {
  // Presence of the key decides, not its text: an empty message still brings up the popup instead
  // of going straight to the store.
  if (!a.has("show_update_message")) {
    a.port.openStorePage();
    return true;
  }
  // As in openSku, the callback outlives the Action and so holds the port's address. Choice 2 is
  // again the first button, here "OK".
  WebActionPort* port = &a.port;
  a.port.showPopup({"Quan Drelo", a.get("show_update_message"), "OK", "", [port](int choice) {
                      if (choice == 2) port->openStorePage();
                    }});
  return true;
}

// The handler is a plain function pointer, so a lambda placed in the table must not capture
// anything. Fixed arguments, such as a breadcrumb's text, are written inside the lambda.
struct Row {
  const char* key;
  Handler handler;
};

// The action keys in the order they are tried; the first one present decides.
const Row kActions[] = {
    {"play_private", playPrivate},
    {"play_public", playPublic},
    {"play_pool", playPool},
    {"play_public_21", playPublic21},
    {"open_tournament_page", [](const Action& a) { return crumbOnly(a, "AK_OPEN_TOURNAMENT"); }},
    {"play_tournament", playTournament},
    {"open_sku", openSku},
    {"tutorial", tutorial},
    {"promotional_url", promotionalUrl},
    {"fb_event", facebookEvent},
    {"custom_exp_popup", nothing},
    {"open_webview_inside", openInside},
    {"open_webview_outside", openOutside},
    {"non_clickable", nothing},
    {"continue_request", continueRequest},
    {"open_product_store", openProductStore},
    {"open_new_table", openNewTable},
    {"open_other_app", openOtherApp},
    {"open_leaderboard", openLeaderboard},
    {"open_offer_wall", openOfferWall},
    {"turn_sound_off", [](const Action& a) { return sound(a, true); }},
    {"turn_sound_on", [](const Action& a) { return sound(a, false); }},
    {"rate_now", rateNow},
    {"download_file", downloadFile},
    {"rummyinvite", invite},
    {"open_share_dialog", invite},
    {"checklocation", checkLocation},
    {"redeem_coupon", redeemCoupon},
    {"target_url", targetUrl},
    {"open_notification_scratch", nothing},
    {"open_notification_game", nothing},
    {"claim_bonus", claimBonus},
    {"game", game},
    {"email_verification", emailVerification},
    {"add_money", addMoney},
    {"tnc", [](const Action& a) { return pageWithOs(a, "AK_TERMS_AND_CONDITION"); }},
    {"how_to_play", [](const Action& a) { return pageWithOs(a, "AK_HOW_TO_PLAY"); }},
    {"password_reset", passwordReset},
    {"forgot_password", forgotPassword},
    {"faqs", [](const Action& a) { return pageWithOs(a, "AK_FAQ"); }},
    {"set_reminder", setReminder},
    {"delete_reminder", deleteReminder},
    {"kyc", kyc},
    {"joinLadder", joinLadder},
    {"withdrawLadder", withdrawLadder},
    {"open_setting", openSetting},
    {"open_telegram", openTelegram},
    {"open_store", openStore},
};

}  // namespace

std::string urlDecodeKeepingPlus(const std::string& text) { return DialogLinks::percentDecode(text); }

// A literal "+" is a blank; an escaped one ("%2B") stays a "+".
std::string urlDecode(const std::string& text) {
  // The blanks must be put in before decoding: "a+b%2Bc" becomes "a b%2Bc" and then "a b+c". In
  // the other order both would end as blanks.
  std::string spaced = text;
  for (char& c : spaced) {
    if (c == '+') c = ' ';
  }
  return DialogLinks::percentDecode(spaced);
}

std::map<std::string, std::string> facebookParameters(const std::string& text) {
  std::map<std::string, std::string> parameters;
  // Decoding comes before splitting, so an escaped comma or colon separates just like a literal
  // one.
  const std::string decoded = urlDecodeKeepingPlus(text);
  std::size_t start = 0;
  // Each round starts one past the last comma. The final item sets end to the size, so start
  // becomes size + 1 and the loop ends.
  while (start <= decoded.size()) {
    std::size_t end = decoded.find(',', start);
    if (end == std::string::npos) end = decoded.size();
    const std::string item = decoded.substr(start, end - start);
    const std::size_t colon = item.find(':');
    // "a:1,t:10:30,solo" gives a = "1", t = "10:30" and solo = "solo": the first colon splits, and
    // an item without one serves as both name and value. A repeated name keeps its last value.
    const std::string name = item.substr(0, colon);
    const std::string value = colon == std::string::npos ? item : item.substr(colon + 1);
    velmo::Log::getInstance()->writeLog(4, "EXTERNAL", " key %s", name.c_str());
    velmo::Log::getInstance()->writeLog(4, "EXTERNAL", "val %s", value.c_str());
    parameters[name] = value;
    start = end + 1;
  }
  return parameters;
}

bool processReceivedUrlWithActionKeyAndCallbackTypeAndInvokeType(ActionMap values, const std::string& adKey,
                                                                 CallBackDialogType type, AdInvokeSourceType,
                                                                 WebActionPort& port) {
  AdItem item;
  // The advertisement is looked up only when the caller brings no values. The map is taken by
  // value so that it can be filled here.
  if (values.empty() && port.adItem(adKey, type, item) && !item.link.empty()) {
    // A link without "=" is taken as a bare key and joined to its data: "play_public" with "123"
    // becomes "play_public=123".
    values = port.keyValueFromUrl(item.link.find('=') != std::string::npos ? item.link
                                                                              : item.link + "=" + item.actionData);
  }
  // Nothing to do counts as handled, and so does a map without a known key at the end of the
  // function.
  if (values.empty()) return true;
  for (const Row& row : kActions) {
    auto it = values.find(row.key);
    if (it == values.end()) continue;
    const std::string value = it->second;
    // Resets the port's note of an untaken action, so that a missing hook met by an earlier action
    // does not count against this one.
    port.beginAction();
    const bool handled = row.handler(Action{values, value, port});
    // One key is served per call; further action keys in the map are ignored. An action reported
    // as not taken turns a handler's true into false, so a deep link waits until a screen can
    // serve it.
    return handled && port.actionTaken();
  }
  return true;
}

void performEventOnAdvertismentClick(const std::string& adKey, CallBackDialogType type, WebActionPort& port) {
  // The empty map makes the dispatcher look up the advertisement by its key. A handled click also
  // clears any pending deep link, so an older one does not run afterwards.
  if (processReceivedUrlWithActionKeyAndCallbackTypeAndInvokeType({}, adKey, type, kAdvertisementTap, port)) {
    port.clearPendingDeepLink();
  }
}

void processDeepLinkURL(WebActionPort& port) {
  // A copy, because a handler may clear or replace the port's pending link while this one is still
  // being worked on.
  const ActionMap pending = port.pendingDeepLink();
  if (pending.empty()) {
    // Without a pending link there is no action to follow, so a progress message still on screen
    // is taken down.
    port.removeMessageDialog();
    return;
  }
  const bool handled =
      processReceivedUrlWithActionKeyAndCallbackTypeAndInvokeType(pending, "", kNoAdDialog, kDeepLinkSource, port);
  // The link survives an unhandled action, a player not yet logged in and an app in the
  // background, so a later call can run it again.
  if (handled && port.loggedIn() && !port.inBackground()) port.clearPendingDeepLink();
}

void processDeepLink(const std::string& address, WebActionPort& port) {
  // Overwrites any link still waiting; the newest address wins.
  port.setPendingDeepLink(port.keyValueFromUrl(address));
  processDeepLinkURL(port);
}

bool isDeepLinkOrFinishUrlString(const std::string& address, WebActionPort& port) {
  // True tells the caller that the address has been dealt with. A finish address runs no action
  // here, and a deep link gives true even if its action was not handled and stays pending.
  if (isFinishUrl(address)) return true;
  if (!velmo::TextFormat::isDeepLinkUrl(address)) return false;
  processDeepLink(address, port);
  return true;
}

}  // namespace web
