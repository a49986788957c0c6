// Coupons, bonuses, support messages and events: RedeemCouponTask, RedeemCouponListenerTask,
// ClaimBonusNotifierTask, IssueMessageNotifierTask, SendReportIssueMessageNotifierTask,
// LogEventsToServer, VipCallNotifierTask.
#include "xmpp/tasks/lobby/RedeemCouponTask.h"

#include <gtest/gtest.h>

#include "xmpp/tasks/lobby/ClaimBonusNotifierTask.h"
#include "xmpp/tasks/lobby/IssueMessageNotifierTask.h"
#include "tests/xmpp/support/LobbyTestUtil.h"
#include "xmpp/tasks/lobby/LogEventsToServer.h"
#include "xmpp/tasks/lobby/RedeemCouponListenerTask.h"
#include "xmpp/tasks/lobby/SendReportIssueMessageNotifierTask.h"
#include "xmpp/tasks/lobby/VipCallNotifierTask.h"

namespace Zuver_Ediriz {
namespace {

using lobbytest::ParsePush;
using lobbytest::ChildNames;
using lobbytest::ParseReply;

// Adds nothing to the harness fixture; it only gives the tests that build or start tasks a suite
// name of their own.
class AccountTaskTest : public gametest::GameTaskTest {};

// No task here is started. The packet is inspected straight after the sending method returns,
// which pins that this method itself builds the whole stanza, with its address and children.
TEST_F(AccountTaskTest, Requests) {
  const buzz::Jid service(gametest::kServiceDomain);
  RedeemCouponTask coupon;
  coupon.redeemCouponCode(service, "WELCOME50");
  // rfind with position 0 can match only at the very start, so this is a prefix test. The digits
  // are name lengths, 12 for the namespace and 16 for the class, so renaming either one changes
  // the packet id.
  EXPECT_EQ(coupon.packet_id().rfind("N12Zuver_Ediriz16RedeemCouponTaskE", 0), 0u);
  EXPECT_EQ(ChildNames(coupon.packet()), (std::vector<std::string>{"coupon_code=WELCOME50"}));
  ClaimBonusNotifierTask claim;
  claim.SetClaimed(service);
  // A claim carries no children at all, so the query's namespace is the only thing that says what
  // is being asked.
  EXPECT_TRUE(ChildNames(claim.packet()).empty());
  EXPECT_EQ(lobbytest::QueryOf(claim.packet())->Name().Namespace(), "rummy:iq:timebonus");
  IssueMessageNotifierTask issue;
  // The address is a plain string here rather than a Jid, and it becomes the "to" attribute
  // instead of a child element.
  issue.sendIssueMessage("t1@game.localhost", "bug", "cards stuck", "android", "2.1");
  EXPECT_EQ(issue.packet()->Attr(buzz::QN_TO), "t1@game.localhost");
  // The vectors are compared in order, so this fixes the sequence of the children as well as their
  // texts.
  EXPECT_EQ(ChildNames(issue.packet()),
            (std::vector<std::string>{"type=bug", "message=cards stuck", "platform=android", "version=2.1"}));
  SendReportIssueMessageNotifierTask report;
  // The address is the second argument here, not the first. All three parameters are given as
  // text, so a swap would still compile and show up only in these checks.
  report.sendReportIssueMessage("abuse", "t1@game.localhost", "p7");
  EXPECT_EQ(report.packet()->Attr(buzz::QN_TO), "t1@game.localhost");
  EXPECT_EQ(ChildNames(report.packet()), (std::vector<std::string>{"issue_string=abuse", "player_id=p7"}));
  EXPECT_EQ(lobbytest::QueryOf(report.packet())->Name().Namespace(), "rummy:iq:supportmessage");
  LogEventsToServer event;
  // An empty value leaves out the "value" element entirely. The blank case below shows that the
  // test is for emptiness only: a single space is still sent as it is.
  event.sendEventsToServer(service, "PlayNow_Home_Screen", "");
  EXPECT_EQ(event.packet_id().rfind("N12Zuver_Ediriz17LogEventsToServerE", 0), 0u);
  EXPECT_EQ(ChildNames(event.packet()), (std::vector<std::string>{"event=PlayNow_Home_Screen"}));
  LogEventsToServer blank;
  blank.sendEventsToServer(service, "e", " ");
  EXPECT_EQ(ChildNames(blank.packet()), (std::vector<std::string>{"event=e", "value= "}));
  VipCallNotifierTask vip;
  // The version travels as "appversion" here, while the support message above calls it "version".
  vip.SendCallInfo(service, "android", "2.1");
  EXPECT_EQ(ChildNames(vip.packet()), (std::vector<std::string>{"platform=android", "appversion=2.1"}));
  EXPECT_EQ(lobbytest::QueryOf(vip.packet())->Name().Namespace(), "game:iq:vipcall");
}

TEST_F(AccountTaskTest, FailedCouponReachesTheCallbackWithTheServersText) {
  // Created with new and not deleted by the test, unlike the tasks above, which live on the stack
  // and are never started.
  auto* task = new RedeemCouponTask();
  task->redeemCouponCode(buzz::Jid(gametest::kServiceDomain), "X");
  // Starts as true so that the false expected at the end can only have been written by the
  // callback.
  bool ok = true;
  std::unique_ptr<std::string> text;
  task->callback = [&](bool success, std::string* t) {
    ok = success;
    // The callback receives a raw pointer and becomes its owner; the unique_ptr frees it when the
    // test ends.
    text.reset(t);
  };
  task->Start();
  // The request has to go out before the answer is fed in.
  Pump();
  // The error sits directly under the iq, in the coupon namespace, and the id repeats that of the
  // request so that the answer finds its task.
  Feed("<iq type='error' id='" + task->packet_id() + "' from='game.localhost'>"
       "<error xmlns='rummy:iq:redeemcoupon'>Expired</error></iq>");
  // The callback is run from the main-thread queue, not from Feed. Exactly one queued call is
  // expected, and the text is not touched unless that holds.
  ASSERT_EQ(RunMain(), 1u);
  EXPECT_FALSE(ok);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "Expired");
}

TEST(AccountParse, CouponReplies) {
  // A successful redemption has no text to report, so the result is null and callers must check
  // before reading it.
  EXPECT_EQ(ParseReply<RedeemCouponTask>("", true), nullptr);
  // The expected text is compared character by character, line breaks and spelling included.
  const std::string fixed = "Sorry!\n\nError occured while verifying coupon code. Please try again.";
  // An error placed inside the query is not looked at, so the fixed text is used instead of
  // "inside query".
  EXPECT_EQ(*ParseReply<RedeemCouponTask>("<error>inside query</error>", false), fixed);
  // The fallback depends on the error element being absent, not on its text being empty: an empty
  // error in the right namespace gives an empty string.
  auto empty_error = gametest::Parse("<iq type='error'><error xmlns='rummy:iq:redeemcoupon'/></iq>");
  EXPECT_EQ(*std::unique_ptr<std::string>(RedeemCouponTask::Parse(false, empty_error.get())), "");
}

// The claim and support replies are reduced to fixed texts, so the server's own "x" never shows up
// in the result.
TEST(AccountParse, FixedTextsAndNulls) {
  EXPECT_EQ(*ParseReply<ClaimBonusNotifierTask>("", true), "Success");
  EXPECT_EQ(*ParseReply<ClaimBonusNotifierTask>("<error>x</error>", false), "Error While Claiming");
  EXPECT_EQ(*ParseReply<IssueMessageNotifierTask>("", true), "Success");
  EXPECT_EQ(*ParseReply<IssueMessageNotifierTask>("<error>x</error>", false),
            "Error occured while sending support message");
  // Null for success and failure alike: the record tells nothing about the outcome of a report.
  EXPECT_EQ(ParseReply<SendReportIssueMessageNotifierTask>("", true), nullptr);
  EXPECT_EQ(ParseReply<SendReportIssueMessageNotifierTask>("", false), nullptr);
  auto iq = gametest::Parse("<iq type='result'/>");
  EXPECT_EQ(LogEventsToServer::Parse(true, iq.get()), nullptr);
}

TEST(AccountParse, VipCalls) {
  EXPECT_EQ(ParseReply<VipCallNotifierTask>("<message>We will call</message>", true)->message, "We will call");
  // A reply without a message still gives a record, with an empty text, so a missing element
  // cannot be told from an empty one.
  EXPECT_EQ(ParseReply<VipCallNotifierTask>("", true)->message, "");
  // Even an iq without any query yields a record on success.
  auto bare = gametest::Parse("<iq type='result'/>");
  std::unique_ptr<CallInfoStruct> empty(VipCallNotifierTask::Parse(true, bare.get()));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->message, "");
  // As with coupons, the error is read beside the query and not inside it. The last check shows
  // the difference: an inner error leaves the field empty, and no fixed text takes its place.
  auto err = gametest::Parse("<iq type='error'><error xmlns='game:iq:vipcall'>Busy</error></iq>");
  EXPECT_EQ(std::unique_ptr<CallInfoStruct>(VipCallNotifierTask::Parse(false, err.get()))->error, "Busy");
  EXPECT_EQ(ParseReply<VipCallNotifierTask>("<error>inside</error>", false)->error, "");
}

TEST(AccountParse, RedeemedCoupons) {
  // The empty referee element is enough to set the flag; its presence counts, not its text.
  auto coupon = ParsePush<RedeemCouponListenerTask>(
      "<message>Done</message><referee/><friends_name>Bo</friends_name><incentive_chips>1k</incentive_chips>");
  EXPECT_TRUE(coupon->isReferee);
  EXPECT_EQ(coupon->message, "Done");
  EXPECT_EQ(coupon->friendsName, "Bo");
  EXPECT_EQ(coupon->incentiveChips, "1k");
  // The constructor takes a pointer to the source record and copies its fields.
  RedeemedCouponInfoStruct copy(coupon.get());
  EXPECT_EQ(copy.friendsName, "Bo");
  // A push with none of the known elements still gives a record, with the flag off and the texts
  // empty.
  auto empty = ParsePush<RedeemCouponListenerTask>("<other/>");
  EXPECT_FALSE(empty->isReferee);
  EXPECT_EQ(empty->message, "");
}

}  // namespace
}  // namespace Zuver_Ediriz
