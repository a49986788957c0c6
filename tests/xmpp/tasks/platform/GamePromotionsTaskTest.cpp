// Promoted games and the analytics parameters push.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "xmpp/tasks/platform/AnalyticsParameterTask.h"
#include "xmpp/tasks/platform/GamePromotionsTask.h"
#include "tests/xmpp/support/GameTaskHarness.h"

namespace {

using buzz::GamePromotionsTask;
using gametest::ExtractReply;
using gametest::GameTaskTest;
using gametest::Golden;
using gametest::ParsePush;
using talk_common::AnalyticsParameterTask;

// The platform name is passed on as the text of "platform".
TEST_F(GameTaskTest, PromotionsRequest) {
  GamePromotionsTask task;
  EXPECT_EQ(task.GetPromotionalGames("localhost", "android"), buzz::XMPP_RETURN_OK);
  EXPECT_EQ(Golden(task), "<iq type=\"get\" to=\"localhost\" id=\"ID\" xmlns=\"jabber:client\">"
                          "<query xmlns=\"game:iq:promotions\"><platform>android</platform></query></iq>");
}

TEST_F(GameTaskTest, PromotionsReplies) {
  // Only an "app" inside "query" counts, so the stray one before it is skipped. Inside, each "app"
  // gives one entry in order, even an empty one, and a missing child leaves its field empty; the
  // three elements therefore give three games.
  std::unique_ptr<std::vector<PromotionalGame>> games(ExtractReply<GamePromotionsTask>(
      true, "<iq><app><name>stray</name></app><query xmlns='game:iq:promotions'>"
            "<app><name>A</name><imageurl>ia</imageurl><applink>la</applink></app>"
            "<app><name>B</name><applink>lb</applink></app><app/></query></iq>"));
  ASSERT_TRUE(games);
  ASSERT_EQ(games->size(), 3u);
  EXPECT_EQ((*games)[0].name, "A");
  EXPECT_EQ((*games)[0].imageurl, "ia");
  EXPECT_EQ((*games)[0].applink, "la");
  EXPECT_EQ((*games)[1].name, "B");
  EXPECT_EQ((*games)[1].imageurl, "");
  EXPECT_EQ((*games)[2].name, "");
  // With no "query" the result is an empty list, not a null pointer.
  games.reset(ExtractReply<GamePromotionsTask>(true, "<iq/>"));
  ASSERT_TRUE(games);
  EXPECT_TRUE(games->empty());
}

// An error reply carrying games reaches the callback with ok false.
TEST_F(GameTaskTest, PromotionsErrorOverTheWire) {
  auto* task = new GamePromotionsTask();
  task->GetPromotionalGames("localhost", "android");
  int calls = 0;
  // Starts as true so that the final check can pass only if the callback itself brought false.
  bool got_ok = true;
  task->callback = [&](bool ok, std::vector<PromotionalGame>* games) {
    ++calls;
    got_ok = ok;
    // The list belongs to the callback.
    delete games;
  };
  const std::string id = task->packet_id();
  task->Start();
  Pump();
  // The request is already out, so new parameters are refused; the reply fed next still matches
  // the first request's id.
  EXPECT_EQ(task->GetPromotionalGames("localhost", "ios"), buzz::XMPP_RETURN_BADSTATE);
  Feed("<iq type='error' from='localhost' id='" + id +
       "'><query xmlns='game:iq:promotions'><app><name>A</name></app></query></iq>");
  RunMain();
  // The error is delivered once, through the same callback as a good reply, so the flag and not
  // the list tells whether the request worked.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(got_ok);
}

// Values are kept as the text they came in: "4", "100" and "true" are not turned into numbers or
// flags. Any element may be missing, and its field is then an empty string, which is how absence
// shows.
TEST_F(GameTaskTest, AnalyticsParameterPushes) {
  const char kNs[] = "game:iq:analyticsparameters";
  auto r = ParsePush<AnalyticsParameterTask>(kNs, "<level>4</level><chips>100</chips>");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->level, "4");
  EXPECT_EQ(r->chips, "100");
  EXPECT_EQ(r->is_paid_user, "");
  r = ParsePush<AnalyticsParameterTask>(
      kNs, "<chips>1</chips><is_paid_user>true</is_paid_user><is_first_time_login>false</is_first_time_login>"
           "<keys_ini_url>https://k</keys_ini_url><events_ini_url>https://e</events_ini_url>");
  // The second push gives a fresh record, so the level 4 of the first one does not carry over.
  EXPECT_EQ(r->level, "");
  EXPECT_EQ(r->chips, "1");
  EXPECT_EQ(r->is_paid_user, "true");
  EXPECT_EQ(r->is_first_time_login, "false");
  EXPECT_EQ(r->keys_ini_url, "https://k");
  EXPECT_EQ(r->events_ini_url, "https://e");
}

// A "get" push is delivered but not acknowledged.
TEST_F(GameTaskTest, AnalyticsParameterGetIsNotAcknowledged) {
  auto* task = new AnalyticsParameterTask();
  int got = 0;
  task->callback = [&got](AnalyticsParameter* p) {
    ++got;
    // The callback owns the record and frees it.
    delete p;
  };
  task->Start();
  Pump();
  Feed("<iq type='get' id='g1' from='localhost'><query xmlns='game:iq:analyticsparameters'><level>2</level>"
       "</query></iq>");
  // Checked on what the task wrote after the push; the callback is still waiting at this point and
  // runs in the next step.
  EXPECT_EQ(Pump().find("type=\"result\""), std::string::npos);
  RunMain();
  EXPECT_EQ(got, 1);
}

}  // namespace
