// The web actions as a table: one row per action key with the map it gets,
// whether the lobby shows, the actions asked of the port and the result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/web/WebActionDispatcher.h"
#include "Classes/ui/web/WebSettings.h"
#include "RecordingWebPort.h"

using Texts = std::vector<std::string>;

namespace {

// Enters the dispatcher the way a deep link does, with no advertisement dialog involved. The
// result is true when the action is done with and false when the link should be tried again.
bool dispatch(const web::ActionMap& values, RecordingWebPort& port) {
  return web::processReceivedUrlWithActionKeyAndCallbackTypeAndInvokeType(values, "", web::kNoAdDialog,
                                                                          web::kDeepLinkSource, port);
}

}  // namespace

// Checks the result and the complete list of calls for each row, so an extra call fails as much as
// a missing one.
TEST(WebActionDispatcherTest, OneRowPerKey) {
  struct Row {
    // Besides the action key the map holds that action's parameters, such as extra, url, lat or
    // webview_header.
    web::ActionMap values;
    Texts calls;
    // False stands for another screen being in front. Rows such as play_private then expect
    // nothing, while open_sku and open_setting work all the same.
    bool lobby = true;
    // True is also expected where nothing is called, as for an unknown key or a missing url: such
    // a link is finished, not waiting. The one row that expects false is open_sku without an id.
    bool result = true;
  };
  // Some rows show how values are read. For play_tournament "12xy" gives level 12 and "abc" level
  // 0, while "-1", "true" and an empty value join without a level. For open_webview_outside the
  // value is percent-decoded and "+" becomes a space. A userid of 4711 matches the port's player,
  // so kyc opens inside the application; another id sends it to the browser. An add_money address
  // that already holds "::" gets the device description instead of the signature.
  const Row rows[] = {
      {{{"play_private", "true"}, {"extra", "x1"}}, {"setJoinExtra(x1)", "createPrivateTable"}},
      {{{"play_private", "true"}}, {}, false},
      {{{"play_public", "true"}}, {"removeMessageDialog", "playNow"}},
      {{{"play_public", ""}}, {"removeMessageDialog", "playNow"}},
      {{{"play_public", "1234"}, {"extra", "e"}}, {"setJoinExtra(e)", "joinTableWithId(1234)"}},
      // A lobby action while a table shows does nothing and counts as handled.
      {{{"play_public", "1234"}}, {}, false},
      {{{"play_pool", "x"}, {"extra", "p"}}, {"setJoinExtra(p)"}, false},
      {{{"play_public_21", ""}}, {"removeMessageDialog", "showPointsTable(TwentyOneCards)"}},
      {{{"open_tournament_page", ""}}, {}},
      {{{"play_tournament", "abc"}}, {"joinTournamentWithLevel(0)"}},
      {{{"play_tournament", "12xy"}}, {"joinTournamentWithLevel(12)"}},
      {{{"play_tournament", "-1"}}, {"joinTournament"}},
      {{{"play_tournament", "true"}}, {"joinTournament"}},
      {{{"play_tournament", ""}}, {"joinTournament"}},
      // A purchase offer needs no lobby; an id no product has, or no id, shows nothing.
      {{{"open_sku", "p2"}}, {"showPopup(Big  pack,Lots\n\nPrice: 10,Purchase,Cancel)"}},
      {{{"open_sku", "p2"}}, {"showPopup(Big  pack,Lots\n\nPrice: 10,Purchase,Cancel)"}, false},
      {{{"open_sku", "p9"}}, {}},
      {{{"open_sku", ""}}, {}, true, false},
      {{{"open_sku", "p2"}, {"tutorial", "video"}}, {"showPopup(Big  pack,Lots\n\nPrice: 10,Purchase,Cancel)"}},
      {{{"play_tournament", "3"}, {"open_sku", "p2"}}, {"joinTournamentWithLevel(3)"}},
      {{{"tutorial", "video"}, {"webview_header", "Learn"}}, {"showVideoTutorial(Learn)"}},
      {{{"tutorial", "interactive"}}, {"startInteractiveTutorial(13)"}},
      {{{"tutorial", "interactive_21Card"}}, {"startInteractiveTutorial(21)"}},
      {{{"tutorial", "other"}}, {}},
      {{{"promotional_url", ""}, {"url", "https://p.test/a"}, {"webview_header", "H"}},
       {"openWeb(https://p.test/a[promo],H,0,0)"}},
      {{{"promotional_url", ""}}, {}},
      {{{"custom_exp_popup", "x"}}, {}},
      {{{"open_webview_inside", "https://w.test/p"}, {"lat", "1.5"}}, {"openWeb(https://w.test/p,,1.5,0)"}},
      {{{"open_webview_inside", "true"}}, {}},
      {{{"open_webview_outside", "https%3A%2F%2Fo.test%2Fa+b"}, {"long", "7"}},
       {"openBrowser(https://o.test/a b[device 0,7])"}},
      {{{"non_clickable", ""}, {"open_store", ""}}, {}},
      {{{"continue_request", ""}, {"layer", "otp"}, {"type", "2"}}, {}},
      {{{"open_product_store", ""}}, {}},
      {{{"open_new_table", ""}}, {"playNow"}},
      {{{"open_other_app", "com.x%2Ey"}}, {"launchOtherApp(com.x.y)"}},
      {{{"open_other_app", "true"}}, {}},
      {{{"open_leaderboard", ""}}, {"showLeaderboard"}},
      {{{"open_offer_wall", ""}}, {}},
      {{{"open_offer_wall", "p2"}, {"rate_now", ""}}, {}},
      {{{"turn_sound_off", ""}}, {"showSoundOptions(off)"}},
      {{{"turn_sound_on", ""}}, {}, false},
      {{{"turn_sound_on", ""}}, {"showSoundOptions(on)"}},
      {{{"rate_now", ""}}, {"rate"}},
      {{{"download_file", "https://d.test/r.pdf"}, {"file_name", "r.pdf"}},
       {"requestFileDownload(https://d.test/r.pdf,r.pdf)"}},
      {{{"download_file", "https://d.test/r.pdf"}}, {"requestFileDownload(https://d.test/r.pdf,)"}},
      {{{"rummyinvite", "CODE7"}}, {"redeemCoupon(CODE7)"}},
      {{{"open_share_dialog", "true"}}, {"showInviteFeatureLayer"}},
      {{{"redeem_coupon", ""}}, {"showRedeemCouponLayer"}},
      {{{"redeem_coupon", "C1"}}, {"redeemCoupon(C1)"}},
      {{{"target_url", "https%3A%2F%2Ft.test"}}, {"openBrowser(https://t.test)"}},
      {{{"open_notification_scratch", ""}}, {}},
      {{{"open_notification_game", ""}}, {}},
      {{{"claim_bonus", ""}}, {"claimBonus"}},
      {{{"game", ""}}, {"closeRunningWebView"}},
      {{{"email_verification", ""}, {"userid", "4711"}, {"msg", "Verified"}, {"url", "https://v.test"}},
       {"closeRunningWebView", "showMessagePopup(Quandrelo,Verified)"}},
      {{{"email_verification", ""}, {"userid", "99"}, {"msg", "Verified"}, {"url", "https://v.test"}},
       {"closeRunningWebView", "openBrowser(https://v.test)"}},
      {{{"add_money", ""}, {"url", "https://m.test/add"}, {"lat", "1"}, {"long", "2"}, {"webview_header", "Add"}},
       {"openWeb(https://m.test/add[signed 1,2],Add,1,2)"}},
      {{{"add_money", ""}, {"url", "https://m.test/p?4711::x::android"}},
       {"openWeb(https://m.test/p?4711::x::android[device 0,0],,0,0)"}},
      {{{"add_money", ""}}, {}},
      {{{"tnc", ""}, {"url", "https://t.test/tnc"}, {"webview_header", "T"}},
       {"closeRunningWebView", "openWeb(https://t.test/tnc?os=android,T,0,0)"}},
      {{{"how_to_play", ""}, {"url", "https://t.test/h"}}, {"closeRunningWebView", "openWeb(https://t.test/h?os=android,,0,0)"}},
      {{{"faqs", ""}}, {"closeRunningWebView"}},
      {{{"password_reset", ""}, {"url", "https://r.test"}}, {"closeRunningWebView", "openBrowser(https://r.test)"}},
      {{{"password_reset", ""}}, {"closeRunningWebView"}},
      {{{"forgot_password", ""}}, {"closeRunningWebView", "showResetPassword"}},
      {{{"set_reminder", ""}, {"mttId", "9"}, {"mttName", "Big"}, {"max_prize", "100"}, {"mtt_start_time", "t"},
        {"header_msg", "h"}, {"deeplink", "d"}},
       {"createReminder(9,Big,100,t,h,d)"}},
      {{{"delete_reminder", ""}, {"mttId", "9"}, {"mttName", "Big"}}, {"deleteReminder([9],Big)"}},
      {{{"kyc", ""}, {"userid", "4711"}, {"url", "https://k.test"}, {"webview_header", "KYC"}},
       {"closeRunningWebView", "openWeb(https://k.test[signed 0,0]#kyc,KYC,0,0)"}},
      {{{"kyc", ""}, {"userid", "5"}, {"url", "https://k.test"}}, {"closeRunningWebView", "openBrowser(https://k.test#kyc)"}},
      {{{"joinLadder", ""}, {"eventid", "e1"}}, {"registerTournament(e1)"}},
      {{{"joinLadder", ""}}, {}},
      {{{"withdrawLadder", ""}}, {"withdrawTournament()"}, false},
      {{{"open_setting", ""}}, {"openSettings"}, false},
      {{{"open_telegram", ""}}, {"openTelegram"}},
      {{{"open_store", ""}}, {"openStorePage"}},
      {{{"open_store", ""}, {"show_update_message", "Update now"}}, {"showPopup(Quan Drelo,Update now,OK,)"}},
      // The first key of the list wins, whatever the map's own order.
      {{{"open_store", ""}, {"play_public", "true"}}, {"removeMessageDialog", "playNow"}},
      {{{"unknown_key", "1"}}, {}},
  };
  for (const Row& row : rows) {
    // A new port for each row, so no call or pending link carries over.
    RecordingWebPort port;
    port.lobby = row.lobby;
    // The stored address carries an action of its own. The promotional_url row without a url
    // expects no call, so opening this address there would show up as a failure.
    port.promoUrl = "https://p.test/?open_webview_inside=https://w.test/other";
    // The fields are id, description, price and title. For p2 the bracketed part of the title is
    // cut out and the spaces on both sides stay, so "Big (Devede Zovaz) pack" becomes "Big  pack"
    // with two spaces.
    port.productList = {{"p1", "Few", "5", "Small"}, {"p2", "Lots", "10", "Big (Devede Zovaz) pack"}};
    // Only a label for failures. The map is sorted, so this is the alphabetically first key and
    // not always the action: the first row is reported as "extra".
    const std::string first = row.values.begin()->first;
    EXPECT_EQ(dispatch(row.values, port), row.result) << first;
    EXPECT_EQ(port.calls, row.calls) << first;
  }
}

// In five rows the false result comes with no call at all. The row without a network differs: it
// clears the pending link, reports the network issue and still returns false.
TEST(WebActionDispatcherTest, FalseReturnsKeepTheLinkPending) {
  struct Row {
    const char* name;
    web::ActionMap values;
    // What the port reports as present. Apart from the row without an id, each row takes away just
    // the one thing its action needs.
    bool products, configuration, network;
    Texts calls;
  };
  const std::vector<web::Product> none;
  // The value "true" is only a flag and not an id, so open_sku refuses it although the products
  // are there.
  const Row rows[] = {
      {"sku before products", {{"open_sku", "p1"}}, false, true, true, {}},
      {"sku without an id", {{"open_sku", "true"}}, true, true, true, {}},
      {"offer wall before products", {{"open_offer_wall", ""}}, false, true, true, {}},
      {"invite before configuration", {{"rummyinvite", "true"}}, true, false, true, {}},
      {"share before configuration", {{"open_share_dialog", ""}}, true, false, true, {}},
      {"outside without network", {{"open_webview_outside", "https://o.test"}}, true, true, false,
       {"clearPending", "showNetworkIssue"}},
  };
  for (const Row& row : rows) {
    RecordingWebPort port;
    port.productsArrived = row.products;
    // The list is filled even where the products have not arrived. The false result for p1 thus
    // comes from the port's answer and not from a missing product.
    port.productList = {{"p1", "Chips", "10", "Pack"}};
    port.configuration = row.configuration;
    port.network = row.network;
    EXPECT_FALSE(dispatch(row.values, port)) << row.name;
    EXPECT_EQ(port.calls, row.calls) << row.name;
  }
}

// Follows the offer from the popup to the purchase by running the popup's callback by hand, since
// the recording port shows nothing.
TEST(WebActionDispatcherTest, PurchaseOfferPopupAndItsCallback) {
  RecordingWebPort port;
  // The wanted product is second, so taking the first one instead of searching by id would fail.
  port.productList = {{"p0", "Other", "5", "Small (Devede Zovaz) pack"}, {"p1", "Lots of chips", "10", "Big (Devede Zovaz)"}};
  EXPECT_TRUE(dispatch({{"open_sku", "p1"}}, port));
  // Only the bracketed part is removed from the title, so "Big " keeps its space at the end.
  ASSERT_EQ(port.calls, Texts{"showPopup(Big ,Lots of chips\n\nPrice: 10,Purchase,Cancel)"});
  // The number is not the position of the button's text in the popup: 1 leaves the offer without a
  // purchase, and 2 buys although Purchase is the first text.
  port.popups[0].callback(1);
  EXPECT_EQ(port.calls.size(), 1u);
  port.popups[0].callback(2);
  // The purchase is asked for before the waiting message shows. The popup's own text is taken from
  // calls[0] so as not to repeat it.
  EXPECT_EQ(port.calls, (Texts{port.calls[0], "purchaseProduct(p1)", "showMessageDialog(Purchasing...)"}));

  RecordingWebPort unknown;
  unknown.productList = port.productList;
  EXPECT_TRUE(dispatch({{"open_sku", "nope"}}, unknown));
  EXPECT_TRUE(unknown.calls.empty());
  // The first product stands for the whole list. With its title gone the dispatch returns false,
  // although p1 itself still has a title.
  unknown.productList[0].title.clear();
  EXPECT_FALSE(dispatch({{"open_sku", "p1"}}, unknown)) << "the first product without a title: the list is not there";
}

// The parameters arrive as one text of comma-separated pairs, each split at its first colon.
TEST(WebActionDispatcherTest, FacebookParametersSplit) {
  RecordingWebPort port;
  EXPECT_TRUE(dispatch({{"fb_event", "Buy"}, {"fb_valueToSum", "9"}, {"fb_kvParam", "a:1,b:x:y,c,a%3A2+z"}}, port));
  EXPECT_EQ(port.calls, Texts{"logFacebookEvent(Buy,9)"});
  // "b:x:y" splits at the first colon and keeps "x:y", and "c" without a colon is its own value.
  // "a%3A2+z" is decoded to "a:2+z" before the colon is looked for, so it replaces the earlier a
  // with "2+z".
  const std::map<std::string, std::string> expected{{"a", "2+z"}, {"b", "x:y"}, {"c", "c"}};
  EXPECT_EQ(port.facebookParameters, expected) << "a later name wins; a plus stays a plus";
  RecordingWebPort bare;
  // Without fb_kvParam the event is sent with an empty map.
  dispatch({{"fb_event", "Open"}}, bare);
  EXPECT_TRUE(bare.facebookParameters.empty());
}

// An item holds its key, a value and a link. Once the link's action has run, the pending link is
// cleared, and the same happens when there was nothing to run.
TEST(WebActionDispatcherTest, AdvertisementTapsUseTheItemsLink) {
  struct Row {
    web::AdItem item;
    Texts calls;
  };
  // A link that is a bare key takes the item's value, so "open_sku" with "p1" offers p1. A link
  // with its own pairs is split into a map and the item's value is not used. An empty link runs no
  // action.
  const Row rows[] = {
      {{"k", "p1", "open_sku"}, {"showPopup(Pack,Chips\n\nPrice: 10,Purchase,Cancel)", "clearPending"}},
      {{"k", "ignored", "open_webview_inside=https://w.test/x&webview_header=Deal&lat=4"},
       {"openWeb(https://w.test/x,Deal,4,0)", "clearPending"}},
      {{"k", "x", ""}, {"clearPending"}},
  };
  for (const Row& row : rows) {
    RecordingWebPort port;
    port.productList = {{"p1", "Chips", "10", "Pack"}};
    port.buyChipsItems["k"] = row.item;
    // The port has items for type 1 only, so the first two rows also depend on this constant being
    // 1.
    web::performEventOnAdvertismentClick("k", web::kBuyChipsDialog, port);
    EXPECT_EQ(port.calls, row.calls) << row.item.link;
  }
  RecordingWebPort missing;
  // A key without an item opens nothing but still clears the pending link.
  web::performEventOnAdvertismentClick("no-such-key", web::kBuyChipsDialog, missing);
  EXPECT_EQ(missing.calls, Texts{"clearPending"});
}

// The check works in two steps. The dispatch shows a waiting message and asks for the location,
// and the link in actionurl runs only when the answer comes.
TEST(WebActionDispatcherTest, LocationCheckRunsTheWaitingLink) {
  RecordingWebPort port;
  EXPECT_TRUE(dispatch({{"checklocation", ""}, {"actionurl", "x?add_money=&url=https://m.test/a&lat=9"}}, port));
  EXPECT_EQ(port.calls, (Texts{"showMessageDialog(Processing...)", "requestLocation"}));
  // Leaves only the calls made after the answer for the next comparison.
  port.calls.clear();
  // The map given to dispatch is gone by now, so the callback cannot rely on a reference to it.
  // The measured position replaces the link's own: lat was 9 and the page opens with 12.9.
  port.locationDone(true, "12.9", "77.6");
  EXPECT_EQ(port.calls, (Texts{"openWeb(https://m.test/a[signed 12.9,77.6],,12.9,77.6)", "clearPending"}));

  RecordingWebPort refused;
  dispatch({{"checklocation", ""}}, refused);
  refused.calls.clear();
  // A refusal removes the waiting message and reports it. The pending link is not cleared on this
  // path.
  refused.locationDone(false, "", "");
  EXPECT_EQ(refused.calls, (Texts{"removeMessageDialog", "locationRefused"}));
  EXPECT_EQ(refused.crumbs.back(), "AK_CHECK_LOCATION 4");
}

// Breadcrumbs name the steps taken. The fourth includes the address, which must end before the "?"
// so that the token does not get into the log.
TEST(WebActionDispatcherTest, AddMoneyBreadcrumbsKeepTheQueryOut) {
  RecordingWebPort port;
  dispatch({{"add_money", ""}, {"url", "https://m.test/add?token=s3cret"}}, port);
  // The whole list is compared, so a step added, dropped or moved fails. On this path 5, 6 and 9
  // follow one another, and the address is joined to the 4 without a space.
  const Texts expected{"AK_ADD_MONEY",   "AK_ADD_MONEY 1",  "AK_ADD_MONEY 2",  "AK_ADD_MONEY 3",
                       "AK_ADD_MONEY 4https://m.test/add", "AK_ADD_MONEY 5", "AK_ADD_MONEY 6", "AK_ADD_MONEY 9",
                       "AK_ADD_MONEY 10", "AK_ADD_MONEY 11", "AK_ADD_MONEY 12"};
  EXPECT_EQ(port.crumbs, expected);
}

// The pending deep link: run at each point, forgotten only when handled
// while logged in and in the foreground.
TEST(WebActionDispatcherTest, PendingDeepLinkAcrossLoginAndBackground) {
  struct Row {
    const char* name;
    bool loggedIn, background;
    // Whether the link is still held after it has run.
    bool kept;
  };
  for (const Row& row : {Row{"logged out", false, false, true}, Row{"in the background", true, true, true},
                         Row{"logged in, foreground", true, false, false}}) {
    RecordingWebPort port;
    port.isLoggedIn = row.loggedIn;
    port.isInBackground = row.background;
    // Set anew for each row, since the link is part of the port's state.
    port.pending = {{"play_public", "true"}};
    web::processDeepLinkURL(port);
    EXPECT_EQ(port.pending.empty(), !row.kept) << row.name;
    // The link runs in each state, and only the forgetting differs. The calls are therefore
    // checked one by one: the last row has a further clearPending at its end.
    EXPECT_EQ(port.calls.front(), "removeMessageDialog") << row.name;
    EXPECT_EQ(port.calls[1], "playNow") << row.name;
  }
  // The same link runs once before the login and once after it.
  RecordingWebPort port;
  // One port goes through the login here, so the link held by the first run is the one that the
  // second run uses and then clears.
  port.isLoggedIn = false;
  port.pending = {{"claim_bonus", ""}};
  web::processDeepLinkURL(port);
  port.isLoggedIn = true;
  web::processDeepLinkURL(port);
  EXPECT_EQ(port.calls, (Texts{"claimBonus", "claimBonus", "clearPending"}));
  web::processDeepLinkURL(port);
  // With an empty map the dialog is still removed, so a waiting message does not stay when there
  // is no link to run.
  EXPECT_EQ(port.calls.back(), "removeMessageDialog") << "nothing pending";

  // Data not there yet: kept even when logged in.
  RecordingWebPort early;
  // The action returns false without a configuration. That alone keeps the link, since this port
  // is logged in and in the foreground by default.
  early.configuration = false;
  early.pending = {{"rummyinvite", ""}};
  web::processDeepLinkURL(early);
  EXPECT_FALSE(early.pending.empty());
}

// The function both recognises an address and runs the action in it, so each row checks the answer
// and the calls.
TEST(WebActionDispatcherTest, OwnAddressesAreRecognisedOnlyAtTheStart) {
  web::WebSettings settings;
  settings.finishUrl = "http://finish.quandrelo.invalid/done";
  web::setWebSettingsForTesting(settings);
  struct Row {
    std::string address;
    bool own;
    Texts calls;
  };
  // The application's scheme counts only at the start: inside a query it is neither recognised nor
  // run. The finish address is recognised even within another page's query, as the second row
  // shows, and causes no call.
  const Row rows[] = {
      {"fennolixquandrelo://open?play_public=true", true, {"removeMessageDialog", "playNow", "clearPending"}},
      {"https://page.test/x?next=http://finish.quandrelo.invalid/done", true, {}},
      {"https://page.test/x?go=fennolixquandrelo://open?claim_bonus=1", false, {}},
      {"intent://open?claim_bonus=1#Intent;end", false, {}},
      {"https://page.test/plain", false, {}},
  };
  for (const Row& row : rows) {
    RecordingWebPort port;
    EXPECT_EQ(web::isDeepLinkOrFinishUrlString(row.address, port), row.own) << row.address;
    EXPECT_EQ(port.calls, row.calls) << row.address;
  }
  // The settings are shared beyond this test, so they go back to their defaults for the tests that
  // follow.
  web::setWebSettingsForTesting({});
}
