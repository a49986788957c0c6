// Coupons over a scripted session: the redeem request, its error texts, the
// pushed outcome opening the result screen; the entry screen's pair; and the
// account requests on the same road (time bonus, support messages).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "xmpp/records/RedeemedCouponInfoStruct.h"

namespace {

using store_test::Log;

// Plays both ends of a conversation: a test calls a method of the application object, reads with
// written() what the client sent, then feeds in an answer with Receive or an unasked message with
// Push. The effect is checked in the event log or in the layers of the scene. An answer must carry
// the id that lastIqId takes from the request, so the request is read before its reply is built.
// The tests that log in and then look at requests call written() once in between, so that login
// traffic is not mistaken for them.
class CouponTest : public store_test::StoreFixture {
 protected:
  // Looks at the direct children of the scene layer only. The count is needed because result
  // screens can be stacked, while the application's getter hands out one layer.
  int childrenTagged(int tag) {
    int count = 0;
    for (engine::Node* child : app_->getSceneLayer()->getChildren()) count += child->getTag() == tag ? 1 : 0;
    return count;
  }
};

TEST_F(CouponTest, ARedeemedCodeIsSentAndItsErrorIsShownWhileTheEntryScreenStays) {
  showScreen(appcore::SceneLayerKind::kLobby);
  logIn();
  written();
  app_->showRedeemCouponCodeLayer("WELCOME50");
  // The cast gives null both when no entry layer is open and when it is of another class, so the
  // ASSERT has to come before entry->code is read.
  auto* entry = dynamic_cast<store_test::TestCouponEntry*>(app_->getRedeemCouponCodeLayer());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->code, "WELCOME50");
  // Each reply is the tail of an iq whose opening tag the loop adds, so it must close the iq
  // itself. An empty Log means that no popup may appear. The last row shows that an error nested
  // in query is not read as the server's text: "inner" is dropped for the fixed message.
  const struct {
    const char* name;
    const char* reply;  // after the iq's opening tag
    Log shown;
  } rows[] = {
      {"the server's text", "<error xmlns='rummy:iq:redeemcoupon'>Coupon expired</error></iq>",
       {"popup Quandrelo|Coupon expired|3211"}},
      {"no text: the fixed one", "<error type='cancel'/></iq>",
       {"popup Quandrelo|Sorry!\n\nError occured while verifying coupon code. Please try again.|3211"}},
      {"an empty text: nothing", "<error xmlns='rummy:iq:redeemcoupon'/></iq>", {}},
      {"inside query it does not count",
       "<query xmlns='rummy:iq:redeemcoupon'><error>inner</error></query></iq>",
       {"popup Quandrelo|Sorry!\n\nError occured while verifying coupon code. Please try again.|3211"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // The popups are compared as a whole list, so one left from the previous row would fail this
    // one.
    log_.clear();
    app_->redeemCouponCode("WELCOME50");
    const std::string out = written();
    EXPECT_NE(out.find("<coupon_code>WELCOME50</coupon_code>"), std::string::npos) << out;
    EXPECT_NE(out.find("to=\"game.rummy.test\""), std::string::npos) << out;
    session_->Receive("<iq type='error' id='" + lastIqId(out) + "' from='game.rummy.test'>" + r.reply);
    EXPECT_EQ(logOf("popup"), r.shown);
    // The layer must outlive every error, including the one that shows no popup.
    EXPECT_NE(app_->getRedeemCouponCodeLayer(), nullptr);
  }
  // A bare result raises no popup; the outcome text comes in a separate push, covered by the next
  // test.
  log_.clear();
  app_->redeemCouponCode("OK1");
  const std::string out = written();
  session_->Receive("<iq type='result' id='" + lastIqId(out) + "' from='game.rummy.test'/>");
  EXPECT_TRUE(logOf("popup").empty());
  app_->hideRedeemCouponCodeLayer();
  EXPECT_EQ(app_->getRedeemCouponCodeLayer(), nullptr);
}

TEST_F(CouponTest, APushedOutcomeOpensTheResultScreenEachTime) {
  showScreen(appcore::SceneLayerKind::kLobby);
  logIn();
  session_->Push("rummy:iq:broadcast:redeemedcouponstatus",
                 "<message>You got chips</message><incentive_chips>50 chips</incentive_chips><referee/>",
                 "game.rummy.test");
  auto* result = dynamic_cast<store_test::TestCouponResult*>(app_->getCouponCodeResponseLayer());
  ASSERT_NE(result, nullptr);
  // The expected text joins the message and the chips with "|"; the empty referee element adds
  // nothing to it.
  EXPECT_EQ(result->text, "You got chips|50 chips");
  EXPECT_EQ(result->getLocalZOrder(), 50);
  // A push without incentive_chips opens a screen too, and it is added beside the first one
  // instead of replacing it.
  session_->Push("rummy:iq:broadcast:redeemedcouponstatus", "<message>Again</message>", "game.rummy.test");
  EXPECT_EQ(childrenTagged(1316), 2);
  // A null record is ignored: the count stays at 2.
  app_->onRedeemCouponListenerResponseReceived(nullptr);
  EXPECT_EQ(childrenTagged(1316), 2);
  // One call takes away one screen, so two pushes need two calls (2, 1, 0), and the getter gives
  // null after the last.
  app_->hideCouponCodeResponseLayer();
  EXPECT_EQ(childrenTagged(1316), 1);
  app_->hideCouponCodeResponseLayer();
  EXPECT_EQ(childrenTagged(1316), 0);
  EXPECT_EQ(app_->getCouponCodeResponseLayer(), nullptr);
}

// logIn() is left out on purpose here: that is what keeps the session closed.
TEST_F(CouponTest, ARedeemWhileTheSessionIsClosedSendsNothing) {
  app_->redeemCouponCode("LATE");
  EXPECT_TRUE(logOf("popup").empty());  // no loading dialog waited for it
}

TEST_F(CouponTest, TheTimeBonusAndSupportMessagesGoToTheirAddresses) {
  logIn();
  written();
  // The lambdas capture nothing, so they convert to the plain function pointer and get the
  // application as their argument.
  const struct {
    const char* name;
    bool atTable;
    void (*send)(RummyApplication&);
    std::vector<std::string> parts;  // each must be in what the client wrote; none: nothing written
  } rows[] = {
      {"time bonus", false, [](RummyApplication& a) { a.ClaimNotifire(); },
       {"to=\"game.rummy.test\"", "xmlns=\"rummy:iq:timebonus\""}},
      {"typed support message at a table", true,
       [](RummyApplication& a) { a.sendIssueMessage("bug", "cards froze"); },
       {"to=\"table7@game.rummy.test\"", "<type>bug</type><message>cards froze</message><platform>android</platform>"}},
      {"player report at a table", true, [](RummyApplication& a) { a.sendReportIssueString("abuse", "bob_42"); },
       {"to=\"table7@game.rummy.test\"", "<issue_string>abuse</issue_string><player_id>bob_42</player_id>"}},
      {"player report without a table", false,
       [](RummyApplication& a) { a.sendReportIssueString("abuse", "bob_42"); }, {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // Drops the table a previous row opened. Without this the last row would still have table7 to
    // send its report to.
    app_->setRummyGame(nullptr);
    if (r.atTable) openTable();
    r.send(*app_);
    const std::string out = written();
    // Only the absence of an iq is required, so other output would not fail the row.
    if (r.parts.empty()) {
      EXPECT_EQ(out.find("<iq"), std::string::npos) << out;
    }
    for (const std::string& part : r.parts) EXPECT_NE(out.find(part), std::string::npos) << out;
  }
}

TEST_F(CouponTest, TheAnswersToASupportMessageAndAReportAreToldInAPopup) {
  showScreen(appcore::SceneLayerKind::kLobby);
  logIn();
  written();
  // The replies carry no text, so the shown words are the application's own. They are compared
  // exactly: the support message fails with "error", the report with "Error".
  const struct {
    const char* name;
    void (*send)(RummyApplication&);
    const char* type;
    const char* shown;
  } rows[] = {
      {"support message sent", [](RummyApplication& a) { a.sendIssueMessage("bug", "cards froze"); }, "result",
       "popup Quandrelo|Sent|3211"},
      {"support message failed", [](RummyApplication& a) { a.sendIssueMessage("bug", "cards froze"); }, "error",
       "popup Quandrelo|Some error has occurred|3211"},
      {"report submitted", [](RummyApplication& a) { a.sendReportIssueString("abuse", "bob_42"); }, "result",
       "popup Quandrelo|Your issue is successfully submitted|3211"},
      {"report failed", [](RummyApplication& a) { a.sendReportIssueString("abuse", "bob_42"); }, "error",
       "popup Quandrelo|Some Error has occurred|3211"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    app_->setRummyGame(nullptr);
    openTable();
    // Cleared after openTable(), so that only popups caused by the request and its answer are
    // compared.
    log_.clear();
    r.send(*app_);
    const std::string out = written();
    session_->Receive("<iq type='" + std::string(r.type) + "' id='" + lastIqId(out) +
                      "' from='table7@game.rummy.test'/>");
    EXPECT_EQ(logOf("popup"), Log{r.shown});
  }
}

}  // namespace
