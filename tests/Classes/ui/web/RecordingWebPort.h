/*
 * Takes the place of the application behind the web actions, so that a test sees what a dispatch
 * asked for without screens, a network or a store. Questions are answered from public fields or
 * with fixed texts, and commands append to one list in the order they arrive, which lets a test
 * compare whole sequences. Popups, event parameters and the location callback do not fit into a
 * text, so they are also kept as objects for the test to inspect or run later. The pending link is
 * both read and changed by the code under test, and clearing it is recorded among the commands.
 */
#pragma once
// A web action port that records every action as one text ("op(arg,arg)")
// and answers the questions from fields a test sets. Breadcrumbs are kept
// apart, so that the actions read cleanly.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/ui/web/WebActionPort.h"

// The defaults describe a logged-in player in the foreground, in the lobby, with network,
// configuration and products there, so a test sets only what differs. Nothing here empties the
// records: a test takes a new port or clears calls itself.
class RecordingWebPort : public web::WebActionPort {
 public:
  using Texts = std::vector<std::string>;

  // ---- answers ----
  bool lobby = true;
  bool login = false;
  bool mainLobby = true;
  bool network = true;
  bool configuration = true;
  bool inviteEnabled = true;
  // Kept apart from productList, so that "not arrived yet" and "arrived without this product" can
  // be told apart.
  bool productsArrived = true;
  std::vector<web::Product> productList;
  // Links may carry a userid of their own. The tests use 4711 for a link of this player and
  // another number for a link of someone else.
  std::string userId = "4711";
  std::map<std::string, web::AdItem> buyChipsItems;  // by action key
  std::string promoUrl;
  bool isLoggedIn = true;
  bool isInBackground = false;
  // An empty map means that no link waits.
  web::ActionMap pending;

  // ---- records ----
  Texts calls;
  Texts crumbs;
  // Holds the whole popup with its callback, so a test can press a button with
  // popups[0].callback(2).
  std::vector<web::ActionPopup> popups;
  // Holds the parameters of the last event only; a further event replaces them.
  std::map<std::string, std::string> facebookParameters;
  // Empty until requestLocation is called. Calling it before that throws std::bad_function_call.
  std::function<void(bool, const std::string&, const std::string&)> locationDone;

  bool lobbyShowing() override { return lobby; }
  bool loginShowing() override { return login; }
  bool mainLobbyExists() override { return mainLobby; }
  bool networkAvailable() override { return network; }
  bool configurationHeld() override { return configuration; }
  bool inviteFeatureEnabled() override { return inviteEnabled; }
  bool productsHeld() override { return productsArrived; }
  std::vector<web::Product> products() override { return productList; }
  std::string storedUserId() override { return userId; }
  std::string platform() override { return "android"; }
  // Only type 1 has items here. For another type or an unknown key the result is false and item is
  // left as it was.
  bool adItem(const std::string& key, int type, web::AdItem& item) override {
    auto it = buyChipsItems.find(key);
    if (type != 1 || it == buyChipsItems.end()) return false;
    item = it->second;
    return true;
  }
  // "a=1&b=2" style: the part after the first "?" (or the whole text), split at "&" and "=".
  web::ActionMap keyValueFromUrl(const std::string& address) override {
    web::ActionMap values;
    const std::size_t question = address.find('?');
    const std::string query = question == std::string::npos ? address : address.substr(question + 1);
    std::size_t start = 0;
    while (start < query.size()) {
      std::size_t end = query.find('&', start);
      if (end == std::string::npos) end = query.size();
      const std::string item = query.substr(start, end - start);
      const std::size_t eq = item.find('=');
      // Only the first "=" splits, so "url=a=b" gives "a=b" for url. Without a "=" the position is
      // npos and substr takes the whole item as the key, with an empty value. Empty items, as
      // between "&&", are skipped, a repeated key keeps its last value, and nothing is
      // percent-decoded.
      if (!item.empty()) values[item.substr(0, eq)] = eq == std::string::npos ? "" : item.substr(eq + 1);
      // For the last item this goes one past the size, which ends the loop.
      start = end + 1;
    }
    return values;
  }
  std::string promotionalUrl() override { return promoUrl; }
  std::string promotionalHeader() override { return "Promo header"; }
  // The bracketed mark is no real signature. It shows which of the three address methods was used
  // and which latitude and longitude reached it.
  std::string signUrl(const std::string& a, const std::string& lat, const std::string& lon) override {
    return a + "[signed " + lat + "," + lon + "]";
  }
  std::string signPromotionLink(const std::string& a) override { return a + "[promo]"; }
  // Changes the address in place, unlike the two signing methods, which return a new one.
  void describeDevice(std::string& a, const std::string& lat, const std::string& lon) override {
    a += "[device " + lat + "," + lon + "]";
  }
  web::ActionMap pendingDeepLink() override { return pending; }
  void setPendingDeepLink(const web::ActionMap& v) override { pending = v; }
  // Recorded, while setting a link is not, so a test can check when the link was forgotten among
  // the other actions.
  void clearPendingDeepLink() override {
    pending.clear();
    add("clearPending");
  }
  bool loggedIn() override { return isLoggedIn; }
  bool inBackground() override { return isInBackground; }

  void breadcrumb(const std::string& step) override { crumbs.push_back(step); }
  void setJoinExtra(const std::string& e) override { add("setJoinExtra", e); }
  void createPrivateTable() override { add("createPrivateTable"); }
  void joinTableWithId(const std::string& id) override { add("joinTableWithId", id); }
  void playNow() override { add("playNow"); }
  void removeMessageDialog() override { add("removeMessageDialog"); }
  void showMessageDialog(const std::string& t) override { add("showMessageDialog", t); }
  void showPointsTable(const std::string& t) override { add("showPointsTable", t); }
  void joinTournamentWithLevel(long long level) override { add("joinTournamentWithLevel", std::to_string(level)); }
  void joinTournament() override { add("joinTournament"); }
  // The callback is kept but not run. A popup without a second button leaves an empty last part,
  // as in "showPopup(Quan Drelo,Update now,OK,)".
  void showPopup(const web::ActionPopup& p) override {
    popups.push_back(p);
    add("showPopup", p.title, p.message, p.firstButton, p.secondButton);
  }
  void showMessagePopup(const std::string& t, const std::string& m) override { add("showMessagePopup", t, m); }
  void purchaseProduct(const std::string& id) override { add("purchaseProduct", id); }
  void showVideoTutorial(const std::string& h) override { add("showVideoTutorial", h); }
  void startInteractiveTutorial(bool t) override { add("startInteractiveTutorial", t ? "21" : "13"); }
  void openWeb(const std::string& a, const std::string& h, const std::string& lat, const std::string& lon) override {
    add("openWeb", a, h, lat, lon);
  }
  void openBrowser(const std::string& a) override { add("openBrowser", a); }
  void showNetworkIssue() override { add("showNetworkIssue"); }
  // The recorded text holds only the name and the value; the parameters are compared through
  // facebookParameters.
  void logFacebookEvent(const std::string& n, const std::string& v,
                        const std::map<std::string, std::string>& p) override {
    facebookParameters = p;
    add("logFacebookEvent", n, v);
  }
  void continueLoginRequest(const std::string& l, const std::string& t) override { add("continueLoginRequest", l, t); }
  void launchOtherApp(const std::string& p) override { add("launchOtherApp", p); }
  void showLeaderboard() override { add("showLeaderboard"); }
  void showSoundOptions(bool off) override { add("showSoundOptions", off ? "off" : "on"); }
  void rate() override { add("rate"); }
  void requestFileDownload(const std::string& a, const std::string& n) override { add("requestFileDownload", a, n); }
  void redeemCoupon(const std::string& c) override { add("redeemCoupon", c); }
  void showRedeemCouponLayer() override { add("showRedeemCouponLayer"); }
  void showInviteFeatureLayer() override { add("showInviteFeatureLayer"); }
  // Only stores the callback, so the test decides when the location arrives and whether it was
  // granted.
  void requestLocation(std::function<void(bool, const std::string&, const std::string&)> done) override {
    locationDone = std::move(done);
    add("requestLocation");
  }
  void locationRefused() override { add("locationRefused"); }
  void claimBonus() override { add("claimBonus"); }
  void closeRunningWebView() override { add("closeRunningWebView"); }
  void showResetPassword() override { add("showResetPassword"); }
  void createReminder(const std::string& id, const std::string& n, const std::string& p, const std::string& s,
                      const std::string& h, const std::string& d) override {
    add("createReminder", id, n, p, s, h, d);
  }
  // The ids are joined inside brackets to keep them apart from the name: ids 9 and 10 with the
  // name Big give "deleteReminder([9|10],Big)".
  void deleteReminder(const std::vector<std::string>& ids, const std::string& n) override {
    std::string joined;
    for (const std::string& id : ids) joined += (joined.empty() ? "" : "|") + id;
    add("deleteReminder", "[" + joined + "]", n);
  }
  void registerTournament(const std::string& id) override { add("registerTournament", id); }
  void withdrawTournament(const std::string& id) override { add("withdrawTournament", id); }
  void openSettings() override { add("openSettings"); }
  void openTelegram() override { add("openTelegram"); }
  void openStorePage() override { add("openStorePage"); }

 private:
  // Without arguments the text is the bare name. One empty argument still gets brackets, so
  // withdrawTournament("") reads "withdrawTournament()" and differs from a call that takes
  // nothing.
  template <typename... Args>
  void add(const std::string& op, const Args&... args) {
    std::string text = op;
    if (sizeof...(args) > 0) {
      std::string inner;
      // A flag decides about the comma, not whether inner is empty, so an empty first argument
      // still counts: "" and "a" give ",a". The fold runs from left to right, which keeps the
      // arguments in order.
      bool first = true;
      ((inner += (first ? "" : ",") + std::string(args), first = false), ...);
      text += "(" + inner + ")";
    }
    calls.push_back(text);
  }
};
