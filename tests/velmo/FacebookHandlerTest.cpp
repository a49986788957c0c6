// The Facebook adapter over the desktop "UserFacebook" plug-in and the
// framework's Facebook agent: login and logout, permissions, the external id,
// friends fetched page by page, game-request results, the referral code, the
// escaped third-party id, and a phone without the plug-in.
#include "velmo/FacebookHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "VelmoHostFixture.h"
#include "engine/plugin/FacebookAgent.h"

namespace {

using plugin::PluginParam;
using plugin::PluginParams;
using velmo_analytics_test::desktopFacebook;

// Gives each test fresh singletons. The plug-in manager, the agent and the handler outlive a
// single test, so granted permissions, queued responses or pending callbacks would otherwise leak
// into the next one.
class FacebookHandlerTest : public velmo_host_test::HostFixture {
 protected:
  // The handler is destroyed last, so the first getInstance call in a test builds a new one on top
  // of the plug-in manager and agent that were just reset.
  void SetUp() override {
    HostFixture::SetUp();
    plugin::PluginManager::getInstance()->resetForTesting();
    plugin::FacebookAgent::getInstance()->resetForTesting();
    FacebookHandler::destroyInstanceForTesting();
  }
  // Mirrors SetUp: the handler goes first, while the agent, the plug-in manager and the host are
  // still in place. Its stored callbacks, which capture locals of the finished test, go with it.
  void TearDown() override {
    FacebookHandler::destroyInstanceForTesting();
    plugin::FacebookAgent::getInstance()->resetForTesting();
    plugin::PluginManager::getInstance()->resetForTesting();
    HostFixture::TearDown();
  }
  FacebookHandler* handler() { return FacebookHandler::getInstance(); }
  // Creates the handler before looking up the plug-in, so a test can script the plug-in as its
  // first step.
  plugin::DesktopFacebook* desktop() {
    handler();
    return desktopFacebook();
  }
  void tick() { driver_->tick(); }
  // Lists the agent's operations in call order without their parameters, for tests that care only
  // about which calls were made.
  static std::vector<std::string> agentOperations() {
    std::vector<std::string> names;
    for (const auto& call : plugin::FacebookAgent::getInstance()->callsForTesting()) names.push_back(call.operation);
    return names;
  }
  // Builds one page of a Graph answer from ready-made JSON items. An empty cursor leaves out the
  // whole paging object, and next is then ignored. With a cursor, next decides whether a link to a
  // following page is added; the fetch goes on only when that link is there.
  static std::string page(const std::string& data, const std::string& after, bool next) {
    std::string paging;
    if (!after.empty()) {
      paging = ",\"paging\":{\"cursors\":{\"after\":\"" + after + "\"}" + (next ? ",\"next\":\"https://graph/next\"" : "") +
               "}";
    }
    return "{\"data\":[" + data + "]" + paging + "}";
  }
};

TEST_F(FacebookHandlerTest, LoginWithEveryPermissionGrantedAnswersAtOnceWithoutTheAgent) {
  plugin::FacebookAgent::getInstance()->setLoggedInUser("1001", "token-1");
  desktop()->setGrantedPermissions("public_profile,email,user_friends");
  std::vector<bool> answers;
  // Both permissions asked for are among the three granted and a user is logged in, so the answer
  // arrives inside the call, with no tick in between.
  handler()->login("public_profile,email", [&answers](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(agentOperations(), std::vector<std::string>{});
}

TEST_F(FacebookHandlerTest, TheAgentsLoginAnswerCallsBackWithTheLoginState) {
  const struct {
    plugin::Outcome outcome;
    bool loggedIn;
  } cases[] = {{plugin::Outcome::success(), true}, {plugin::Outcome::fail(), false}, {plugin::Outcome::cancel(), false}};
  for (const auto& c : cases) {
    // Clears the call list and the login state of the row before, so each row sees exactly one
    // "login" and the failing rows do not inherit the token from the successful one.
    plugin::FacebookAgent::getInstance()->resetForTesting();
    plugin::FacebookAgent::getInstance()->script().set("login", c.outcome);
    plugin::FacebookAgent::getInstance()->setAccount("2002", "token-2");
    std::vector<bool> answers;
    handler()->login("public_profile,email", [&answers](bool ok) { answers.push_back(ok); });
    // The agent answers on the next tick, never inside login itself.
    EXPECT_TRUE(answers.empty());
    tick();
    // A failure and a cancel look the same to the caller: both give false and leave the access
    // token empty.
    EXPECT_EQ(answers, std::vector<bool>{c.loggedIn});
    EXPECT_EQ(handler()->getAccessToken(), c.loggedIn ? "token-2" : "");
    EXPECT_EQ(agentOperations(), std::vector<std::string>{"login"});
  }
}

TEST_F(FacebookHandlerTest, LogoutForgetsTheTokenAndTheFetchedId) {
  plugin::FacebookAgent::getInstance()->setLoggedInUser("1001", "token-1");
  desktop()->setThirdPartyId("Z");
  handler()->fetchThirdPartyId();
  // The fetched id arrives with this tick. Without it the id would be empty anyway and the last
  // check would prove nothing about logout.
  tick();
  EXPECT_TRUE(handler()->isLoggedIn());
  handler()->logout();
  EXPECT_FALSE(handler()->isLoggedIn());
  EXPECT_EQ(handler()->getAccessToken(), "");
  EXPECT_EQ(handler()->getThirdPartyId(), "");
}

TEST_F(FacebookHandlerTest, PermissionsAreComparedPieceByPieceExactlyAsWritten) {
  desktop()->setGrantedPermissions("public_profile,email");
  // The asked text is split at commas and each piece must match a granted one exactly.
  // "email,,public_profile" gives "email", an empty piece and "public_profile", and the empty
  // piece fails the whole request. An empty text has no pieces, so nothing is missing and it
  // counts as granted.
  const struct {
    const char* asked;
    bool granted;
  } cases[] = {{"", true},
               {"email", true},
               {"public_profile,email", true},
               {"email,", true},                      // a final comma adds no piece
               {"email,user_friends", false},         // one missing is enough
               {" email", false},                     // no trimming
               {"Email", false},                      // no case folding
               {"email,,public_profile", false}};     // an empty piece is not granted
  for (const auto& c : cases) EXPECT_EQ(handler()->isPermissionGranted(c.asked), c.granted) << c.asked;
}

TEST_F(FacebookHandlerTest, ARequestForGrantedPermissionsAnswersAtOnceOthersAskThePlugin) {
  desktop()->setGrantedPermissions("email");
  std::vector<bool> answers;
  handler()->requestForPermission("email", [&answers](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, std::vector<bool>{true});
  // The first request never reached the plug-in; its answer came from the granted list alone.
  EXPECT_TRUE(desktop()->callsForTesting("requestForPermission").empty());
  // The second permission is not in the granted list, so the request goes to the plug-in, and its
  // refusal arrives as false on the next tick.
  desktop()->script().set("requestForPermission", plugin::Outcome::refuse());
  handler()->requestForPermission("user_friends", [&answers](bool ok) { answers.push_back(ok); });
  tick();
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(FacebookHandlerTest, TheExternalIdIsSentTwiceAndNeverEmpty) {
  handler()->setExternalID("");
  // An empty id is dropped before it reaches the plug-in.
  EXPECT_TRUE(desktop()->callsForTesting("setExtId").empty());
  handler()->setExternalID("42");
  const auto calls = desktop()->callsForTesting("setExtId");
  ASSERT_EQ(calls.size(), 1u);
  // The plug-in takes two parameters here, and both carry the same id.
  EXPECT_EQ(calls[0].params, (PluginParams{PluginParam(std::string("42")), PluginParam(std::string("42"))}));
}

TEST_F(FacebookHandlerTest, AppEventsCarryTheirNameValueAndParameters) {
  // The overload with a text value and a parameter map goes to the plug-in, and "0" stays a text
  // on the way.
  handler()->logEvent("First Purchase", "0", {{"value", "100"}});
  const auto calls = desktop()->callsForTesting("logEvent");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].params, (PluginParams{PluginParam(std::string("First Purchase")), PluginParam(std::string("0")),
                                           PluginParam(plugin::StringMap{{"value", "100"}})}));
  // The overload with a number goes to the agent instead, as does logPurchase. The agent's count
  // of two below also shows that the first event was not sent there as well.
  handler()->logEvent("Credit", 250.0f);
  handler()->logPurchase(99.0f, "INR");
  const auto agent = plugin::FacebookAgent::getInstance()->callsForTesting();
  ASSERT_EQ(agent.size(), 2u);
  EXPECT_EQ(agent[0].params, (PluginParams{PluginParam(std::string("Credit")), PluginParam(250.0f)}));
  EXPECT_EQ(agent[1].operation, "logPurchase");
}

TEST_F(FacebookHandlerTest, FriendsArriveOnceTheLastPageHasArrivedInArrivalOrder) {
  plugin::FacebookAgent* agent = plugin::FacebookAgent::getInstance();
  // Queued responses are handed out in order, one for each request to the path. This page holds
  // three items, but the plain string is not an object and is skipped, so it yields two friends.
  agent->queueGraphResponse(
      "/me/invitable_friends",
      page("{\"id\":\"1\",\"name\":\"Asha\",\"picture\":{\"data\":{\"url\":\"https://pics/1.png\"}}},"
           "{\"id\":\"2\",\"name\":\"Ravi\"},\"not an object\"",
           "c1", true));
  // This page has a cursor but no next link, so it is the last one. Its only friend has no name
  // and a number where the picture address should be; both fields end up as empty text and the
  // friend is still kept.
  agent->queueGraphResponse("/me/invitable_friends",
                            page("{\"id\":\"3\",\"picture\":{\"data\":{\"url\":7}}}", "c2", false));
  std::vector<std::vector<FacebookFriend>> deliveries;
  handler()->getInvitableFriends("token", [&deliveries](std::vector<FacebookFriend> f) { deliveries.push_back(f); });
  tick();
  // The first tick brought page one, which only led to a second request. Friends are collected
  // until the last page and then delivered in one call.
  EXPECT_TRUE(deliveries.empty());
  tick();
  ASSERT_EQ(deliveries.size(), 1u);
  const std::vector<FacebookFriend>& friends = deliveries[0];
  ASSERT_EQ(friends.size(), 3u);
  EXPECT_EQ(friends[0].name + "|" + friends[0].id + "|" + friends[0].imageLink, "Asha|1|https://pics/1.png");
  EXPECT_EQ(friends[1].name + "|" + friends[1].id + "|" + friends[1].imageLink, "Ravi|2|");
  EXPECT_EQ(friends[2].name + "|" + friends[2].id + "|" + friends[2].imageLink, "|3|");  // url not a text
  const auto calls = agent->callsForTesting();
  ASSERT_EQ(calls.size(), 2u);
  // The third parameter holds the query. The first request has only the limit, and the second adds
  // the cursor "c1" taken from page one.
  EXPECT_EQ(calls[0].params[2], PluginParam(plugin::StringMap{{"limit", "1000"}}));
  EXPECT_EQ(calls[1].params[2], PluginParam(plugin::StringMap{{"after", "c1"}, {"limit", "1000"}}));
}

TEST_F(FacebookHandlerTest, GameFriendsNeverGetAPictureAndAnUnreadablePageEndsTheFetch) {
  plugin::FacebookAgent* agent = plugin::FacebookAgent::getInstance();
  // The item does carry a picture address, so the empty imageLink below shows that this fetch
  // leaves it out.
  agent->queueGraphResponse(
      "/me/friends", page("{\"id\":\"5\",\"name\":\"Mira\",\"picture\":{\"data\":{\"url\":\"https://p\"}}}", "c", true));
  // Page one promises more, but this answer cannot be parsed. The fetch ends here and delivers the
  // one friend it already has, in a single call.
  agent->queueGraphResponse("/me/friends", "not json");
  std::vector<FacebookFriend> got;
  int calls = 0;
  handler()->getGameFriends("token", [&](std::vector<FacebookFriend> f) {
    got = f;
    ++calls;
  });
  // Long enough for both pages to arrive.
  driver_->advance(0.1);
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].imageLink, "");
  EXPECT_EQ(agent->callsForTesting()[0].params[0], PluginParam(std::string("/me/friends")));
}

TEST_F(FacebookHandlerTest, GameRequestResultsBecomeInvites) {
  // Code 3 is a sent request. Its message is split at commas: in "req-9,a,b" the first piece is
  // the request id and the rest are recipients, and with no message at all it becomes an error
  // with a fixed text. Code 4 is a failure whose message is passed on as it is.
  const struct {
    int code;
    const char* message;  // null: none
    bool isError;
    std::string text;
    std::string requestId;
    std::vector<std::string> recipients;
  } cases[] = {
      {3, nullptr, true, "Invite success but request id is null", "", {}},
      {3, "req-9", false, "", "req-9", {}},
      {3, "req-9,a,b", false, "", "req-9", {"a", "b"}},
      {4, "Game request failed", true, "Game request failed", "", {}},
  };
  std::vector<FacebookHandler::Invite> invites;
  handler()->inviteFriend("Play with me", "a,b", [&invites](FacebookHandler::Invite i) { invites.push_back(i); }, true);
  // No tick runs in this test, so the desktop's own answer cannot add a fifth entry to the count
  // below.
  invites.clear();  // the desktop answer arrives at the next tick; the rows below drive the results directly
  for (const auto& c : cases) {
    handler()->onActionResult(nullptr, c.code, c.message);
    ASSERT_FALSE(invites.empty());
    const FacebookHandler::Invite& invite = invites.back();
    EXPECT_EQ(invite.isError, c.isError) << c.code;
    EXPECT_EQ(invite.message, c.text) << c.code;
    EXPECT_EQ(invite.requestId, c.requestId) << c.code;
    EXPECT_EQ(invite.recipientIds, c.recipients) << c.code;
  }
  EXPECT_EQ(invites.size(), 4u);  // the pending callback stays in place after each call
  const auto sent = desktop()->callsForTesting("gameRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].params, (PluginParams{PluginParam(std::string("Play with me")), PluginParam(std::string("a,b")),
                                          PluginParam(true)}));
}

TEST_F(FacebookHandlerTest, BothReferralResultsHandTheirTextOverAndOtherCodesDoNothing) {
  desktop()->setReferralCode("REF42");
  std::vector<std::string> codes;
  handler()->getRefferalCode([&codes](std::string code) { codes.push_back(code); });
  tick();
  // A failed request still calls back, with an empty text, so the caller is not left waiting.
  desktop()->script().set("getRefferalCode", plugin::Outcome::fail());
  handler()->getRefferalCode([&codes](std::string code) { codes.push_back("second:" + code); });
  tick();
  // Had either of these codes reached the stored callback, the list below would have a third
  // entry.
  handler()->onActionResult(nullptr, 2, "ignored");
  handler()->onActionResult(nullptr, 20, "ignored");
  EXPECT_EQ(codes, (std::vector<std::string>{"REF42", "second:"}));
}

TEST_F(FacebookHandlerTest, NameAndGenderComeFromTheCacheOnceThePluginHasAnswered) {
  desktop()->setProfile("Asha K", "female");
  // The first read has nothing cached: it returns an empty text and asks the plug-in, whose answer
  // fills the cache on the next tick.
  EXPECT_EQ(handler()->getFBName(), "");
  EXPECT_EQ(handler()->getGender(), "");
  tick();
  EXPECT_EQ(handler()->getFBName(), "Asha K");
  EXPECT_EQ(handler()->getGender(), "female");
  // Two reads of the name so far but only one request, so the second one came from the cache.
  EXPECT_EQ(desktop()->callsForTesting("getFBName").size(), 1u);
  handler()->clearFbName();
  // Clearing the name empties the cache, so this read is empty again and sends a second request.
  EXPECT_EQ(handler()->getFBName(), "");
  EXPECT_EQ(desktop()->callsForTesting("getFBName").size(), 2u);
}

TEST_F(FacebookHandlerTest, TheThirdPartyIdIsEscapedAndTheEscapedTextKept) {
  // An upper-case letter becomes an underscore and its lower-case form, and an underscore becomes
  // two. "ab_C" gives "ab", "__" and "_c", which is "ab___c". The getter keeps the escaped text,
  // so the second read escapes it again and the three underscores become six.
  const struct {
    const char* fetched;
    const char* first;
    const char* second;
  } cases[] = {{"A", "_a", "__a"}, {"ab_C", "ab___c", "ab______c"}, {"x9", "x9", "x9"}};
  for (const auto& c : cases) {
    desktop()->setThirdPartyId(c.fetched);
    handler()->fetchThirdPartyId();
    tick();
    EXPECT_EQ(handler()->getThirdPartyId(), c.first) << c.fetched;
    EXPECT_EQ(handler()->getThirdPartyId(), c.second) << c.fetched;
  }
}

TEST_F(FacebookHandlerTest, AStartedFetchDropsTheFriendsCollectedSoFar) {
  plugin::FacebookAgent* agent = plugin::FacebookAgent::getInstance();
  agent->queueGraphResponse("/me/invitable_friends", page("{\"id\":\"1\"}", "c1", true));
  agent->queueGraphResponse("/me/invitable_friends", page("{\"id\":\"2\"}", "", false));
  agent->queueGraphResponse("/me/invitable_friends", page("{\"id\":\"3\"}", "", false));
  std::vector<std::string> first, second;
  // Joins the ids of one delivery, so friends 2 and 3 arriving together would show as "23" and not
  // as two entries.
  const auto ids = [](const std::vector<FacebookFriend>& f) {
    std::string text;
    for (const auto& x : f) text += x.id;
    return text;
  };
  handler()->getInvitableFriends("t", [&](std::vector<FacebookFriend> f) { first.push_back(ids(f)); });
  tick();  // page 1 arrives and asks for page 2
  // The new fetch empties the shared list, which drops friend 1, and replaces the callback. The
  // request for page two of the first fetch is still on its way.
  handler()->getInvitableFriends("t", [&](std::vector<FacebookFriend> f) { second.push_back(ids(f)); });
  driver_->advance(0.1);
  // Friend 1 was dropped once; each fetch's last page delivers to the newer, pending callback.
  EXPECT_TRUE(first.empty());
  // The older fetch's page two arrives first and delivers "2" to the newer callback, then the
  // newer fetch's only page delivers "3". The second delivery does not repeat friend 2, so the
  // list is emptied after each one.
  EXPECT_EQ(second, (std::vector<std::string>{"2", "3"}));
}

TEST_F(FacebookHandlerTest, WithoutThePluginEveryPluginOperationLogsAndDoesNothing) {
  // Has to come before the handler is created two lines below; SetUp destroyed the earlier one, so
  // the new handler finds no plug-in.
  plugin::PluginManager::getInstance()->unregisterPlugin("UserFacebook");
  velmo_analytics_test::LogCapture log;
  int called = 0;
  FacebookHandler* h = handler();
  EXPECT_FALSE(h->hasPluginForTesting());
  h->activateApp();
  h->setExternalID("42");
  h->getRefferalCode([&called](std::string) { ++called; });
  h->share("a", "b", "c", [&called](bool) { ++called; });
  EXPECT_TRUE(h->getGrantedPermissions().empty());
  EXPECT_EQ(h->getGender(), "");
  h->onActionResult(nullptr, 13, "late");  // no callback was kept
  h->onActionResult(nullptr, 5, nullptr);
  EXPECT_EQ(called, 0);
  // One line for each of the six operations from activateApp to getGender. The two late results
  // add none.
  EXPECT_EQ(log.count("FacebookHandler not able to initiate protocolUser"), 6);
}

TEST_F(FacebookHandlerTest, TokensAndIdsNeverReachALogLine) {
  // Capturing starts before the account is set, so the login, the external id and the restored
  // session are all covered.
  velmo_analytics_test::LogCapture log;
  plugin::FacebookAgent::getInstance()->setAccount("9988776655", "SECRET-FB-TOKEN");
  handler()->login("public_profile", [](bool) {});
  tick();
  handler()->setExternalID("9988776655");
  handler()->restoreSession("9988776655", "SECRET-FB-TOKEN");
  tick();
  // Without at least one captured line the two checks below would pass on an empty log.
  ASSERT_FALSE(log.lines().empty());
  EXPECT_FALSE(log.mentions("SECRET-FB-TOKEN"));
  EXPECT_FALSE(log.mentions("9988776655"));
}

}  // namespace
