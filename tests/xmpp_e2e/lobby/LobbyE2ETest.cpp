// The lobby's messages between our client and the scripted game service over
// Prosody and TLS: the configuration and the button order right after login,
// a tournament seat confirmation, an invitation between two of our clients
// (the friend runs as a second process of this program) and a coupon refused
// and then accepted. Records are checked as the main thread receives them;
// what went over the wire is checked in the service's stanza log.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "xmpp/records/ButtonOrderStruct.h"
#include "xmpp/records/CPPNewGameRequest.h"
#include "xmpp/tasks/lobby/FriendInvitationListenerTask.h"
#include "xmpp/records/GameRequestSuccessStruct.h"
#include "xmpp/tasks/lobby/GetButtonOrderTask.h"
#include "xmpp/tasks/lobby/InviteFriendsToPrivateTableTask.h"
#include "InviteeProcess.h"
#include "LobbyClient.h"
#include "xmpp/records/LadderTournamentJoinStruct.h"
#include "LobbyServer.h"
#include "xmpp/tasks/lobby/MTTConfirmDataNotifierTask.h"
#include "xmpp/tasks/lobby/RedeemCouponTask.h"
#include "xmpp/records/RedeemedCouponInfoStruct.h"
#include "xmpp/tasks/lobby/ReplyInviteToPrivateTableTask.h"
#include "xmpp/tasks/lobby/ReplyOfInvitationListenerTask.h"
#include "xmpp/tasks/lobby/RummyGameStuffTask.h"
#include "ServerEnvironment.h"
#include "ServiceLog.h"
#include "xmpp/tasks/lobby/TournamentRegisterNotifierTask.h"

namespace lobby_e2e {
namespace {

using namespace Zuver_Ediriz;
using rummy_test::QueryChildText;
using rummy_test::QueryHasChild;
using rummy_test::RecordingPushListener;
using rummy_test::ServiceLogLine;

// The address of the player's private table, without a resource. The invitation request goes to
// it, and the reply record, the answer push, the friend's report and the friend's logged answer
// are all compared with it.
const char kTable[] = "pt7@game.rummy.test";
using Buttons = std::vector<ButtonOrderStruct>;

// Gives each test a freshly logged-in client whose push record starts empty, which is why a test
// can compare the whole KindList() with what it expects. A test usually starts a request through
// client_, checks the record handed over on the main thread, then uses the reply's id to find the
// same exchange in the service's log through the helpers below.
class LobbyE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first because server() and the new folder depend on the running set-up. When the test
    // is skipped here client_ stays null, and TearDown's reset() then does nothing.
    RUMMY_E2E_SKIP_WITHOUT_SERVER();
    client_ = std::make_unique<LobbyClient>(server(), rummy_test::ServerEnvironment::current()->NewFolder("player"));
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests use client_
    // without checking it or the login again.
    ASSERT_TRUE(client_->LogIn(LobbyServer::kPlayerId, LobbyServer::kPlayerToken)) << client_->Trace();
  }
  // The client's destructor ends the session, joins the XMPP thread and ticks once for callbacks
  // still queued. That has to be over before the next SetUp builds a client, as a process has just
  // one CJabber.
  void TearDown() override { client_.reset(); }

  const rummy_test::XmppTestEnv& server() const { return rummy_test::ServerEnv(); }
  std::string Bare(const char* id) const { return std::string("fb_") + id + "@" + server().host; }

  // The last logged stanza that `match` accepts, waiting for one up to 20 s.
  template <typename Match>
  std::optional<ServiceLogLine> WaitForLogged(Match match) {
    // Stays empty when nothing matched in time, so callers must test the result before using it.
    std::optional<ServiceLogLine> found;
    const rummy_test::ServiceLog log(server().service_log);
    // The log is read again on each pass while the engine loop runs, so pushes and replies keep
    // reaching the main thread during the wait, and records may be added to pushes() meanwhile.
    client_->TickUntil([&] {
      for (const ServiceLogLine& s : log.Read()) {
        // There is no break, so with several matches in one read the newest stanza wins. The wait
        // ends with the first read that holds a match; it does not stay for further ones.
        if (match(s)) found = s;
      }
      return found.has_value();
    });
    return found;
  }
  // The request the service received with this id.
  std::optional<ServiceLogLine> LoggedRequest(const std::string& id) {
    // The direction matters because an iq answer repeats the id of its request: without "in" the
    // service's own reply would match too. The id comes from Reply::id, which may be read only
    // once the request's callback has run.
    return WaitForLogged([&](const ServiceLogLine& s) { return s.dir == "in" && s.kind == "iq" && s.id == id; });
  }
  // The last push in `ns` the service sent to `to`.
  std::optional<ServiceLogLine> LoggedPush(const std::string& ns, const std::string& to) {
    // `to` is compared as a whole string, so it must be the full address with its resource.
    return WaitForLogged([&](const ServiceLogLine& s) { return s.dir == "out" && s.ns == ns && s.to == to; });
  }
  // Whether `from` acknowledged the push with an empty result.
  bool Acknowledged(const ServiceLogLine& push, const std::string& from) {
    // A result iq repeats the id of the iq it answers, which ties it to this push; `from` makes
    // sure that the intended receiver sent it. Without a match this returns false after the full
    // wait.
    return WaitForLogged([&](const ServiceLogLine& s) {
             return s.dir == "in" && s.type == "result" && s.id == push.id && s.from == from;
           }).has_value();
  }

  // The friend (`friendJid`, full) answered the inviting table with "accept";
  // both pushes of the exchange were acknowledged by their receivers.
  void ExpectFriendsAnswerOnTheWire(const std::string& friendJid) {
    // `from` in the log is a full address, so a bare friendJid would find nothing. The helper
    // returns void because the ASSERT macros need that; a failed one leaves only this helper, not
    // the calling test.
    auto reply = WaitForLogged([&](const ServiceLogLine& s) {
      return s.dir == "in" && s.ns == ReplyInviteToPrivateTableTask::kNamespace && s.from == friendJid;
    });
    ASSERT_TRUE(reply) << "no answer from " << friendJid;
    EXPECT_EQ(reply->to, kTable);
    EXPECT_TRUE(QueryHasChild(*reply, reply->ns, "accept"));
    EXPECT_FALSE(QueryHasChild(*reply, reply->ns, "deny"));
    // The exchange has two pushes in opposite directions: the invitation goes to the friend, and
    // the friend's answer comes back to the player's session. Each is looked up by its own
    // namespace and receiver.
    auto invitation = LoggedPush(FriendInvitationListenerTask::kNamespace, friendJid);
    ASSERT_TRUE(invitation);
    EXPECT_TRUE(Acknowledged(*invitation, friendJid));
    auto answerPush = LoggedPush(ReplyOfInvitationListenerTask::kNamespace, client_->MyJid());
    ASSERT_TRUE(answerPush);
    EXPECT_TRUE(Acknowledged(*answerPush, client_->MyJid()));
  }

  std::unique_ptr<LobbyClient> client_;
};

TEST_F(LobbyE2ETest, TheConfigurationAskedForAfterLoginBecomesItsRecord) {
  // A copy, captured by value, because the lambda given to Request() runs on the XMPP thread while
  // this thread goes on ticking.
  const std::string service = client_->service();
  auto reply = client_->Request<RummyGameStuffTask, GameStuffStruct>(
      [service](RummyGameStuffTask& task) { task.GetGameStuff(service); });
  // A null reply means that the callback never ran within the wait. A reply that arrived but
  // reported failure is a different case, caught by `ok` below.
  ASSERT_TRUE(reply) << "no configuration reply";
  EXPECT_TRUE(reply->ok);
  ASSERT_TRUE(reply->record);
  const GameStuffStruct& c = *reply->record;
  EXPECT_TRUE(c.chat_enable);
  EXPECT_TRUE(c.show_rules);              // "true"
  EXPECT_TRUE(c.tutorial_screen_status);  // "1"
  EXPECT_FALSE(c.grouping_status);        // "0"
  EXPECT_FALSE(c.show_update_popup);      // "false"
  EXPECT_EQ(c.user_cohorts, "new_player");
  EXPECT_EQ(c.tier_selection_status, "single_tier");
  EXPECT_EQ(c.url, "https://pay.rummy.test/checkout");
  EXPECT_EQ(c.payu_url, "https://payu.rummy.test/start");
  EXPECT_EQ(c.unread_notification, "3");
  EXPECT_EQ(c.notification_header, "Inbox");
  EXPECT_FALSE(c.settings_sound_options_status);
  EXPECT_TRUE(c.settings_telegram_join_status);  // "no" is not "false"
  EXPECT_TRUE(c.settings_card_grouping_status);  // absent: the default
  EXPECT_TRUE(c.invite_feature_info.enabled);
  EXPECT_EQ(c.invite_feature_info.invite_incentive, 250);
  EXPECT_EQ(c.invite_feature_info.invite_code, "ASHA250");
  EXPECT_EQ(c.invite_feature_info.limit, "5");
  ASSERT_EQ(c.pool_player_button.size(), 2u);
  // Comparing as sets means that neither the order nor repeats of the numbers in the service's
  // answer matter.
  EXPECT_EQ(c.pool_player_button.at("pool101"), (std::set<int>{2, 6}));
  EXPECT_EQ(c.pool_player_button.at("pool201"), (std::set<int>{6}));
  EXPECT_EQ(c.rummy_brain_lua, "https://static.rummy.test/lua_files/rummy_brain_v22.lua");
  EXPECT_EQ(c.rummy_brain_lua_hash, "rummyvariation22");
  EXPECT_EQ(c.rummy_hand_strength_lua, "https://static.rummy.test/lua_files/hand_strength_v3.lua");
  EXPECT_EQ(c.rummy_hand_strength_lua_hash, "handstrength3");
  EXPECT_TRUE(c.error.empty());

  // On the wire: one "set" from this session to the service, ids from the class name.
  auto request = LoggedRequest(reply->id);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->type, "set");
  EXPECT_EQ(request->from, client_->MyJid());
  EXPECT_EQ(request->to, service);
  EXPECT_EQ(request->ns, RummyGameStuffTask::kNamespace);
  // rfind() with position 0 is a prefix test: it yields 0 only when the id starts with this text.
  // The text is the type name as GCC and Clang encode it, with the length before each part: 12 for
  // Zuver_Ediriz and 18 for RummyGameStuffTask. Renaming the class or its namespace changes the
  // expected prefix; what follows it in the id is not checked.
  EXPECT_EQ(reply->id.rfind("N12Zuver_Ediriz18RummyGameStuffTaskE", 0), 0u) << reply->id;
}

TEST_F(LobbyE2ETest, TheButtonOrderRequestBringsBothButtonListsInOrder) {
  // Taken before the request goes out, and `after` once the push has arrived, so the moment the
  // push was parsed lies between the two. The countdown check below relies on this.
  const double before = CMainApp::GetUTCTimeIntervalSince1970();
  auto reply = client_->Request<GetButtonOrderTask, std::string>(
      [](GetButtonOrderTask& task) { task.sendGetButtonOrderTask(); });
  ASSERT_TRUE(reply) << "no button order reply";
  EXPECT_TRUE(reply->ok);
  ASSERT_TRUE(reply->record);
  // The reply only says that the request worked. The lists themselves come in a separate push,
  // hence the second wait, which is for the later of the two handler calls.
  EXPECT_EQ(*reply->record, "Success");
  const RecordingPushListener& pushes = client_->pushes();
  ASSERT_TRUE(client_->TickUntil([&] { return pushes.Count("onPoolButtonOrderSuccess") > 0; })) << "no button order";
  const double after = CMainApp::GetUTCTimeIntervalSince1970();
  // One push, two handler calls: the lobby's list, then the pool list.
  ASSERT_EQ(pushes.KindList(), "onButtonOrderSuccess, onPoolButtonOrderSuccess");
  const Buttons* lobby = pushes.Nth<Buttons>("onButtonOrderSuccess");
  const Buttons* pool = pushes.Nth<Buttons>("onPoolButtonOrderSuccess");
  ASSERT_TRUE(lobby && pool) << "a button list handed over as null";
  const Buttons lists[2] = {*lobby, *pool};
  // The handlers must run on the thread that ticks the engine, which is this one, and not on the
  // XMPP thread where the push is received.
  for (const auto& a : pushes.arrivals()) EXPECT_EQ(a.thread, std::this_thread::get_id()) << a.kind;

  ASSERT_EQ(lists[0].size(), 3u);
  const char* types[] = {"public", "pool", "mtt"};
  // The index is text and counts from 1: i = 0 expects "public" with "1", i = 2 expects "mtt" with
  // "3".
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(lists[0][i].type, types[i]);
    EXPECT_EQ(lists[0][i].index, std::to_string(i + 1));
  }
  const ButtonOrderStruct& pub = lists[0][0];
  EXPECT_EQ(pub.btnimageurl, "https://static.rummy.test/btn/public.png");
  EXPECT_EQ(pub.actionurl_deeplink, "rummy://lobby/public");
  EXPECT_EQ(pub.btnhash, "pub7");
  EXPECT_EQ(pub.actionurl_header, "Public tables");
  EXPECT_EQ(pub.brightness, "false");
  EXPECT_EQ(pub.btntimeleft, 0.0);
  // 90500 ms left: a deadline 90 whole seconds after the moment of parsing.
  EXPECT_EQ(lists[0][1].brightness, "true");
  // Despite its name the field holds a point in time, not a remaining span. With before = 1000.2,
  // parsing at 1000.5 and after = 1000.9, the value is 1090.5 and lies between 1090.2 and 1090.9;
  // keeping the extra half second would give 1091.0 and fail.
  EXPECT_GE(lists[0][1].btntimeleft, before + 90);
  EXPECT_LE(lists[0][1].btntimeleft, after + 90);

  ASSERT_EQ(lists[1].size(), 2u);
  EXPECT_EQ(lists[1][0].type, "101");
  EXPECT_EQ(lists[1][1].type, "201");
  EXPECT_EQ(lists[1][0].btntimeleft, 0.0);  // pool buttons carry no countdown

  auto push = LoggedPush("rummy:iq:broadcast:buttonorder", client_->MyJid());
  ASSERT_TRUE(push);
  EXPECT_TRUE(Acknowledged(*push, client_->MyJid()));
}

TEST_F(LobbyE2ETest, ATournamentSeatPromptIsConfirmedWithItsId) {
  const std::string service = client_->service();
  // Registering is what makes the service send the seat prompt, so it has to come before the wait
  // for the push. Two ids are in play: "mtt-42" names the tournament, while the prompt brings its
  // own "mttc-42-7", and the confirmation must carry the latter.
  auto registered = client_->Request<TournamentRegisterNotifierTask, LadderTournamentJoinStruct>(
      [service](TournamentRegisterNotifierTask& task) { task.registerTournament(service, "mtt-42"); });
  ASSERT_TRUE(registered) << "no registration reply";
  EXPECT_TRUE(registered->ok);
  ASSERT_TRUE(registered->record);
  EXPECT_EQ(registered->record->id, "mtt-42");
  EXPECT_EQ(registered->record->title, "Sunday Special");

  const RecordingPushListener& pushes = client_->pushes();
  ASSERT_TRUE(client_->TickUntil([&] { return pushes.Count("getUserMTTConfirmation") > 0; })) << "no seat prompt";
  ASSERT_EQ(pushes.KindList(), "getUserMTTConfirmation");
  // The handler's arguments are (msg, heading, id), in that order.
  const auto* asked = pushes.Nth<RecordingPushListener::MttConfirmation>("getUserMTTConfirmation");
  ASSERT_TRUE(asked);
  // Copied out of the listener's record because the confirmation lambda below reads it on the XMPP
  // thread.
  const RecordingPushListener::MttConfirmation prompt = *asked;
  EXPECT_EQ(prompt.heading, "Your seat is ready");
  EXPECT_EQ(prompt.msg, "Sunday Special starts now. Take your seat?");
  EXPECT_EQ(prompt.id, "mttc-42-7");
  auto push = LoggedPush("rummy:iq:mttconfirm", client_->MyJid());
  ASSERT_TRUE(push);
  EXPECT_TRUE(Acknowledged(*push, client_->MyJid()));

  auto confirmed = client_->Request<MTTConfirmDataNotifierTask, MTTConfirmDataStruct>(
      [service, prompt](MTTConfirmDataNotifierTask& task) {
        // Passes on the id that arrived in the prompt instead of a literal, so the log check at
        // the end covers its whole way from the push through the record into the request.
        task.sendConfirmationToServer(service, "yes", prompt.id);
      });
  ASSERT_TRUE(confirmed) << "no confirmation reply";
  EXPECT_TRUE(confirmed->ok);
  // A confirmation that worked hands over no record; `ok` alone carries the outcome.
  EXPECT_EQ(confirmed->record, nullptr);
  auto request = LoggedRequest(confirmed->id);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->ns, MTTConfirmDataNotifierTask::kNamespace);
  EXPECT_EQ(request->from, client_->MyJid());
  EXPECT_EQ(request->to, service);
  EXPECT_EQ(QueryChildText(*request, request->ns, "id"), "mttc-42-7");
  EXPECT_EQ(QueryChildText(*request, request->ns, "confirmation"), "yes");
}

TEST_F(LobbyE2ETest, AnInvitationReachesTheFriendAndTheFriendsAnswerComesBack) {
  // Local to the test body, so its destructor also ends a child that is still running when a
  // failed ASSERT returns early.
  InviteeProcess friendProcess;
  const std::string folder = rummy_test::ServerEnvironment::current()->NewFolder("friend");
  ASSERT_TRUE(friendProcess.Start(server().env_file, folder));
  // Watching for the exit as well ends the wait at once when the child fails early, rather than
  // after 40 seconds. The next check then tells the two outcomes apart.
  ASSERT_TRUE(client_->TickUntil([&] { return friendProcess.Ready() || friendProcess.Exited(); }, 40))
      << "the friend did not log in:\n" << friendProcess.Output();
  ASSERT_TRUE(friendProcess.Ready()) << friendProcess.Output();

  const std::string friendJid = Bare(LobbyServer::kFriendId);
  auto sent = client_->Request<InviteFriendsToPrivateTableTask, GameRequestSuccessStruct>(
      [friendJid](InviteFriendsToPrivateTableTask& task) {
        // The resource is added on purpose: the task has to cut "/Rummy" off, since both the
        // reply's friend list and the logged request are expected to hold the bare address.
        task.inviteFriend(kTable, {buzz::Jid(friendJid + "/Rummy")});
      });
  ASSERT_TRUE(sent) << "no invitation reply";
  EXPECT_TRUE(sent->ok);
  ASSERT_TRUE(sent->record);
  EXPECT_EQ(sent->record->jid, kTable);
  ASSERT_EQ(sent->record->friends.size(), 1u);
  EXPECT_EQ(sent->record->friends[0].Str(), friendJid);
  auto request = LoggedRequest(sent->id);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->to, kTable);
  EXPECT_EQ(QueryChildText(*request, request->ns, "friend"), friendJid);  // the bare form

  const RecordingPushListener& pushes = client_->pushes();
  // The longer limit leaves room for the other process to receive the invitation and answer it
  // before the table's push can reach this client.
  ASSERT_TRUE(client_->TickUntil([&] { return pushes.Count("OnReplyOfInvitationReceived") > 0; }, 40))
      << "no answer from the friend:\n" << friendProcess.Output();
  ASSERT_EQ(pushes.Count("OnReplyOfInvitationReceived"), 1u);
  const CPPNewGameRequest* answerRecord = pushes.Nth<CPPNewGameRequest>("OnReplyOfInvitationReceived");
  ASSERT_TRUE(answerRecord);
  const CPPNewGameRequest& answer = *answerRecord;
  // The push comes from the table, not from the friend, whose address is in a field of its own.
  EXPECT_EQ(answer.from, kTable);
  EXPECT_EQ(answer.friend_jid, friendJid);
  EXPECT_TRUE(answer.accepted);

  // The report is read only after the child has ended, because it writes the file before logging
  // out and exiting. A child that did not exit normally leaves the status at -1 and fails the next
  // check.
  ASSERT_TRUE(client_->TickUntil([&] { return friendProcess.Exited(); }, 40)) << friendProcess.Output();
  EXPECT_EQ(friendProcess.exitStatus(), 0) << friendProcess.Output();
  // Not const, because operator[] is used below: a key missing from the report reads as an empty
  // string and fails its own comparison without stopping the others.
  auto seen = friendProcess.Report();
  EXPECT_EQ(seen["list.ok"], "1");
  EXPECT_EQ(seen["list.count"], "1");
  // The pending invitation the friend asked for after login is for another table than the one
  // pushed later, so the two cannot be mistaken for each other.
  EXPECT_EQ(seen["list.0.tableid"], "pt3@game.rummy.test");
  EXPECT_EQ(seen["list.0.name"], "Meera");
  EXPECT_EQ(seen["invite.count"], "1");
  EXPECT_EQ(seen["invite.tableid"], kTable);  // the pushing table, without its resource
  EXPECT_EQ(seen["invite.tabletype"], "101");
  EXPECT_EQ(seen["invite.sender"], Bare(LobbyServer::kPlayerId));
  EXPECT_EQ(seen["invite.name"], "Asha");
  EXPECT_EQ(seen["invite.pointvalue"], "5");
  EXPECT_EQ(seen["invite.destroy"], "0");
  EXPECT_EQ(seen["answer.ok"], "1");
  EXPECT_EQ(seen["answer.text"], kTable);

  // The child reports its own full address, which is the form the log lookups need.
  ExpectFriendsAnswerOnTheWire(seen["jid"]);
}

// The scenario answers the run's first coupon request with a refusal and
// every later one with success, and sends the notice after the second.
TEST_F(LobbyE2ETest, ACouponIsRefusedAndThenAccepted) {
  const std::string service = client_->service();
  auto refused = client_->Request<RedeemCouponTask, std::string>(
      [service](RedeemCouponTask& task) { task.redeemCouponCode(buzz::Jid(service), "DIWALI2025"); });
  // This checks that an answer came, not that the coupon was accepted: a refusal also runs the
  // callback, with `ok` false.
  ASSERT_TRUE(refused) << "no reply to the first coupon";
  EXPECT_FALSE(refused->ok);
  ASSERT_TRUE(refused->record);
  // The player gets the server's own text that came with the refusal.
  EXPECT_EQ(*refused->record, "This coupon has expired");
  const RecordingPushListener& pushes = client_->pushes();
  // Looks only at what has arrived so far and does not wait; it shows that no notice came before
  // the second request.
  EXPECT_EQ(pushes.Count("onRedeemCouponListenerResponseReceived"), 0u);

  auto accepted = client_->Request<RedeemCouponTask, std::string>(
      [service](RedeemCouponTask& task) { task.redeemCouponCode(buzz::Jid(service), "WELCOME500"); });
  ASSERT_TRUE(accepted) << "no reply to the second coupon";
  EXPECT_TRUE(accepted->ok);
  // The record is used the other way round from what one might expect: a refusal brings the text
  // to show, while success brings none and the details follow in the notice push.
  EXPECT_EQ(accepted->record, nullptr);
  const char kNotice[] = "onRedeemCouponListenerResponseReceived";
  ASSERT_TRUE(client_->TickUntil([&] { return pushes.Count(kNotice) > 0; })) << "no coupon notice";
  // Comparing the whole list with one name also rules out a second notice and any other push in
  // this session.
  ASSERT_EQ(pushes.KindList(), kNotice);
  const RedeemedCouponInfoStruct* noticeRecord = pushes.Nth<RedeemedCouponInfoStruct>(kNotice);
  ASSERT_TRUE(noticeRecord);
  const RedeemedCouponInfoStruct& notice = *noticeRecord;
  EXPECT_EQ(notice.message, "Coupon applied: 500 chips added");
  EXPECT_TRUE(notice.isReferee);
  EXPECT_EQ(notice.friendsName, "Ravi");
  EXPECT_EQ(notice.incentiveChips, "500");

  // Both codes went out as typed; the first answer was the refusal.
  auto first = LoggedRequest(refused->id);
  auto second = LoggedRequest(accepted->id);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(QueryChildText(*first, first->ns, "coupon_code"), "DIWALI2025");
  EXPECT_EQ(QueryChildText(*second, second->ns, "coupon_code"), "WELCOME500");
  // The service's error answer repeats the request's id, so the direction "out" separates it from
  // the request itself.
  auto refusal = WaitForLogged([&](const ServiceLogLine& s) { return s.dir == "out" && s.id == refused->id; });
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->type, "error");
  // This wording differs from the sentence in the record above, so the two checks together show
  // which text the task hands to the player.
  EXPECT_NE(refusal->xml.find("Coupon expired"), std::string::npos) << refusal->xml;
}

}  // namespace
}  // namespace lobby_e2e

int main(int argc, char** argv) {
  // Child mode has to be recognised before runTests() is reached, so that the friend's process
  // neither runs the tests nor creates the server environment. Four arguments are the program, the
  // flag, the environment file and the folder; the value Run() returns becomes the exit status
  // that the invitation test compares with 0.
  if (argc == 4 && std::strcmp(argv[1], lobby_e2e::InviteeProcess::kFlag) == 0) {
    return lobby_e2e::InviteeProcess::Run(argv[2], argv[3]);
  }
  return rummy_test::runTests(argc, argv, lobby_e2e::LobbyServer::Environment());
}
