/*
 * Drives the desktop plug-ins through scripted outcomes and compares what their listeners receive
 * as text. A typical test loads a plug-in with the recording listener attached, may set an outcome
 * in its script, calls an operation, and then calls step(), because answers are delivered by an
 * engine tick and not inside the call. listener_.take() then returns the records and empties them
 * for the next check. State such as owned purchases, recorded events or the agent's login is read
 * directly from the plug-in or agent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "PluginTestFixture.h"
#include "engine/plugin/DesktopAds.h"
#include "engine/plugin/DesktopAttribution.h"
#include "engine/plugin/DesktopBilling.h"
#include "engine/plugin/DesktopFacebook.h"
#include "engine/plugin/DesktopGoogleLogin.h"
#include "engine/plugin/DesktopLocation.h"
#include "engine/plugin/DesktopShare.h"

namespace plugin {
namespace {

using testing::PluginTest;

// Each desktop plug-in's outcome script, whatever its class.
OutcomeScript& scriptOf(PluginProtocol* p) {
    if (auto* x = dynamic_cast<DesktopFacebook*>(p)) return x->script();
    if (auto* x = dynamic_cast<DesktopGoogleLogin*>(p)) return x->script();
    if (auto* x = dynamic_cast<DesktopBilling*>(p)) return x->script();
    if (auto* x = dynamic_cast<DesktopShare*>(p)) return x->script();
    if (auto* x = dynamic_cast<DesktopLocation*>(p)) return x->script();
    // The last case is not tested for null, so p must be one of the six classes named here; a new
    // plug-in in kRows needs its own branch above.
    return dynamic_cast<DesktopAds*>(p)->script();
}

// One operation with the full take() text expected for each outcome. The operation is also the key
// under which the outcome is scripted, so it must match the name the plug-in looks up.
struct Row {
    const char* plugin;
    const char* operation;
    std::function<void(PluginProtocol*)> call;
    const char* onSuccess;
    const char* onFailure;
};

// Texts read kind:code:details, with "|" between records. For example, requestProducts asks for
// chips_500, nope and chips_100, and success lists the two known ones in the order asked,
// "products:0:chips_500,chips_100"; failure lists none, so its text ends at the colon. A failed
// location has two empty coordinates, which leaves "location:0:,".
const Row kRows[] = {
    {"GoogleLoginManager", "login", [](PluginProtocol* p) { p->callFuncWithParam("login"); }, "user:0:signed in",
     "user:1:failed"},
    {"UserFacebook", "share",
     [](PluginProtocol* p) { p->callFuncWithParam("share", {PluginParam("a"), PluginParam("b"), PluginParam("")}); },
     "user:5:shared", "user:6:Sharing failed"},
    {"UserFacebook", "gameRequest",
     [](PluginProtocol* p) {
         // The recipients "42,43" come back after the request id, giving "req1,42,43".
         p->callFuncWithParam("gameRequest", {PluginParam("join"), PluginParam("42,43"), PluginParam(true)});
     },
     "user:3:req1,42,43", "user:4:Game request failed"},
    {"UserFacebook", "requestForPermission",
     [](PluginProtocol* p) { p->callFuncWithParam("requestForPermission", {PluginParam("user_friends")}); },
     "user:18:granted", "user:19:denied"},
    {"UserFacebook", "getRefferalCode", [](PluginProtocol* p) { p->callFuncWithParam("getRefferalCode"); },
     "user:13:DESKREF", "user:14:"},
    {"IAPGooglePlay", "requestProducts",
     [](PluginProtocol* p) { dynamic_cast<ProtocolIAP*>(p)->requestProducts({"chips_500", "nope", "chips_100"}); },
     "products:0:chips_500,chips_100", "products:1:"},
    {"IAPGooglePlay", "payForProduct",
     [](PluginProtocol* p) { dynamic_cast<ProtocolIAP*>(p)->payForProduct("chips_100", "me@host"); },
     "pay:0:OK:data:signed", "pay:2:Billing unavailable"},
    {"ShareVia", "shareViaWhatsApp",
     [](PluginProtocol* p) { p->callFuncWithParam("shareViaWhatsApp", {PluginParam("hi")}); }, "share:0:shared",
     "share:5:Share failed"},
    {"LocationRetriever", "getLocation",
     [](PluginProtocol* p) { p->callFuncWithParam("getLocation", {PluginParam(false)}); },
     "location:1:28.613900,77.209000", "location:0:,"},
    {"PluginAds", "cacheBannerAd",
     [](PluginProtocol* p) {
         // cacheBannerAd takes no unit here, so the unit must be set first for the records to name
         // banner-1.
         p->callFuncWithParam("setBannerAdUnitId", {PluginParam("banner-1")});
         p->callFuncWithParam("cacheBannerAd");
     },
     "ads:1:0:banner-1", "ads:1:3:banner-1"},
    {"PluginAds", "showInterstialAd",
     [](PluginProtocol* p) { p->callFuncWithParam("showInterstialAd", {PluginParam("inter-1")}); },
     "ads:3:1:inter-1|ads:3:2:inter-1", "ads:3:6:inter-1"},
};

TEST_F(PluginTest, EachPluginAnswersSuccessAndFailureThroughItsListenerOnTheMainThread) {
    for (const Row& row : kRows) {
        for (bool success : {true, false}) {
            SCOPED_TRACE(std::string(row.plugin) + " " + row.operation + (success ? " success" : " failure"));
            // loadPlugin returns the instance already loaded under a name, so without this, later
            // passes on the same plug-in would reuse the earlier one.
            PluginManager::getInstance()->unloadPlugin(row.plugin);
            PluginProtocol* p = load(row.plugin);
            ASSERT_NE(p, nullptr);
            scriptOf(p).set(row.operation, success ? Outcome::success() : Outcome::fail());
            row.call(p);
            // This take() also empties the records, so the one after step() sees only what the
            // tick delivered.
            EXPECT_EQ(listener_.take(), "") << "results never arrive inside the call";
            // take() leaves the thread ids alone, so they are cleared separately.
            listener_.threads.clear();
            step();
            EXPECT_EQ(listener_.take(), success ? row.onSuccess : row.onFailure);
            // step() ticks the engine on the test's own thread, which plays the main thread.
            for (auto id : listener_.threads) EXPECT_EQ(id, std::this_thread::get_id());
            listener_.threads.clear();
        }
    }
}

// The cancellation is due after 2.0 seconds of virtual time. The ticks fall at 0.0, 1.9 and 2.1,
// so only the last may deliver it; no real time is waited.
TEST_F(PluginTest, DelayedAnswerWaitsForEngineTime) {
    auto* p = load("ShareVia");
    dynamic_cast<DesktopShare*>(p)->script().set("share", Outcome::cancel(2.0f));
    p->callFuncWithParam("share", {PluginParam("a"), PluginParam("b"), PluginParam("")});
    step(0.0);
    step(1.9);
    EXPECT_EQ(listener_.take(), "");
    step(0.2);
    EXPECT_EQ(listener_.take(), "share:2:cancelled");
}

// The answer is still pending when the plug-in goes away, and the tick that would have delivered
// it must leave the listener untouched.
TEST_F(PluginTest, ResultsOfAnUnloadedPluginAreDropped) {
    auto* p = load("GoogleLoginManager");
    p->callFuncWithParam("login");
    PluginManager::getInstance()->unloadPlugin("GoogleLoginManager");
    step();
    EXPECT_EQ(listener_.take(), "");
}

TEST_F(PluginTest, LocationRefusalAsksForThePermissionFirst) {
    auto* p = load("LocationRetriever");
    dynamic_cast<DesktopLocation*>(p)->script().set("getLocation", Outcome::refuse());
    // Passes true where kRows passes false; the refusal then reports the permission before the
    // failed location, both within one tick.
    p->callFuncWithParam("getLocation", {PluginParam(true)});
    step();
    EXPECT_EQ(listener_.take(), "permission:0|location:0:,");
}

TEST_F(PluginTest, LocationWithoutListenerGoesToTheCallback) {
    // Loads through the manager because the fixture's load() would attach the listener, and this
    // test needs the plug-in without one.
    auto* p = dynamic_cast<ProtocolGeneric*>(PluginManager::getInstance()->loadPlugin("LocationRetriever"));
    std::string got;
    // The flag is written as a digit directly before the latitude, so true and "28.613900" give
    // "128.613900".
    p->setCallback([&](bool ok, const std::string& lat, const std::string&) { got = std::to_string(ok) + lat; });
    p->callFuncWithParam("getLocation", {PluginParam(false)});
    step();
    EXPECT_EQ(got, "128.613900");
}

// Both payments are answered in one tick, in call order. Only the known product becomes an owned
// purchase; the unknown one gets code 4 and leaves nothing behind.
TEST_F(PluginTest, BillingOwnsPurchasesUntilConsumedAndRestoresThem) {
    auto* billing = dynamic_cast<DesktopBilling*>(load("IAPGooglePlay"));
    billing->payForProduct("chips_100", "payload \"x\"");
    billing->payForProduct("unknown", "");
    step();
    EXPECT_EQ(listener_.take(), "pay:0:OK:data:signed|pay:4:Item unavailable");
    ASSERT_EQ(billing->ownedPurchases().size(), 1u);
    // A copy, because consume() below removes the purchase from the list while its token is still
    // needed.
    const auto owned = billing->ownedPurchases()[0];
    // The payload contains quotes, so it must appear escaped inside the purchase's JSON.
    EXPECT_NE(owned.json().find("\"developerPayload\":\"payload \\\"x\\\"\""), std::string::npos);

    billing->callFuncWithParam("restorePurchases");
    step();
    EXPECT_EQ(listener_.take(), "pay:0:OK:data:signed");

    // The first argument matches nothing that was bought, which shows that the token alone selects
    // the purchase.
    billing->consume("unrelated", owned.token);
    EXPECT_TRUE(billing->ownedPurchases().empty());
    billing->callFuncWithParam("restorePurchases");
    step();
    EXPECT_EQ(listener_.take(), "") << "nothing left to restore";
}

TEST_F(PluginTest, BillingCancelAndRefusalHaveTheirOwnCodes) {
    auto* billing = dynamic_cast<DesktopBilling*>(load("IAPGooglePlay"));
    billing->script().set("payForProduct", Outcome::cancel());
    billing->payForProduct("chips_100", "");
    // Answers the first payment before the script is changed for the second.
    step();
    billing->script().set("payForProduct", Outcome::refuse());
    billing->payForProduct("chips_100", "");
    step();
    EXPECT_EQ(listener_.take(), "pay:1:User cancelled|pay:3:Payment declined");
    EXPECT_TRUE(billing->ownedPurchases().empty());
}

// No step() is needed: sessions, events and the token are recorded during the call itself. An
// event with an empty map still counts, hence two events.
TEST_F(PluginTest, AttributionRecordsSessionsEventsAndToken) {
    auto* a = dynamic_cast<DesktopAttribution*>(PluginManager::getInstance()->loadPlugin("PluginSingular"));
    ASSERT_NE(dynamic_cast<ProtocolAnalytics*>(a), nullptr);
    a->callFuncWithParam("init", {PluginParam("key"), PluginParam("secret"), PluginParam("device")});
    a->callFuncWithParam("trackEvent", {PluginParam("Game Launched"), PluginParam(StringMap{{"value", "Yes"}})});
    a->callFuncWithParam("trackEvent", {PluginParam("empty"), PluginParam(StringMap{})});
    a->callFuncWithParam("registerForUninstallTracking", {PluginParam("tok")});
    EXPECT_EQ(a->sessionCount(), 1);
    ASSERT_EQ(a->events().size(), 2u);
    EXPECT_EQ(a->events()[0].params, (StringMap{{"value", "Yes"}}));
    EXPECT_EQ(a->uninstallToken(), "tok");
    EXPECT_EQ(a->callsForTesting("trackEvent").size(), 2u);
}

TEST_F(PluginTest, InterstitialRewardIsPaidBeforeDismissal) {
    auto* ads = dynamic_cast<DesktopAds*>(load("PluginAds"));
    // With a reward set, a points record appears between codes 1 and 2. The same call in kRows
    // sets no reward and gives only those two.
    ads->setReward(25);
    ads->callFuncWithParam("showInterstialAd", {PluginParam("u")});
    step();
    EXPECT_EQ(listener_.take(), "ads:3:1:u|points:25|ads:3:2:u");
}

TEST_F(PluginTest, FacebookAgentLogsInAsScripted) {
    auto* agent = FacebookAgent::getInstance();
    // Starts at -1 so that a callback that never ran cannot pass for code 0.
    int code = -1;
    agent->login("public_profile,email", [&](int c, const std::string&) { code = c; });
    EXPECT_FALSE(agent->isLoggedIn());
    step();
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(agent->isLoggedIn());
    EXPECT_FALSE(agent->getAccessToken().empty());
    agent->logout();
    EXPECT_EQ(agent->getAccessToken(), "");

    // The logout above leaves the agent without a session, so the refused login must report code 1
    // and keep it logged out.
    agent->script().set("login", Outcome::refuse());
    agent->login("public_profile", [&](int c, const std::string&) { code = c; });
    step();
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(agent->isLoggedIn());
}

// One page is queued for two requests. The first takes it and the second gets an empty data list,
// the end that a paging caller can stop at.
TEST_F(PluginTest, FacebookAgentGraphAnswersQueuedPagesThenAnEmptyOne) {
    auto* agent = FacebookAgent::getInstance();
    agent->queueGraphResponse("/me/friends", "{\"data\":[{\"id\":\"1\"}]}");
    std::vector<std::string> pages;
    auto cb = [&](int, const std::string& json) { pages.push_back(json); };
    agent->api("/me/friends", FacebookAgent::HttpMethod::Get, {{"limit", "1000"}}, cb);
    agent->api("/me/friends", FacebookAgent::HttpMethod::Get, {{"limit", "1000"}}, cb);
    step();
    EXPECT_EQ(pages, (std::vector<std::string>{"{\"data\":[{\"id\":\"1\"}]}", "{\"data\":[]}"}));
}

TEST_F(PluginTest, RestoredFacebookSessionLogsTheAgentIn) {
    auto* fb = load("UserFacebook");
    fb->callFuncWithParam("restoreSession", {PluginParam("77"), PluginParam("tok")});
    // The agent has the user id as soon as the call returns; only the listener's record waits for
    // the tick.
    EXPECT_EQ(FacebookAgent::getInstance()->getUserId(), "77");
    EXPECT_EQ(fb->callStringFuncWithParam("getPermissionList"), "public_profile,email");
    step();
    EXPECT_EQ(listener_.take(), "user:0:restored");
}

}  // namespace
}  // namespace plugin
