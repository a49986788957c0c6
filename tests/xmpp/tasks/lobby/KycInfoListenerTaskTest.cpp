// Account verification and sign-up messages: KycInfoListenerTask, DobInfoListenerTask,
// VerifyPhoneNoViaOtp, ResendOtpTask, RegisterAndLoginNotifierTask.
#include "xmpp/tasks/lobby/KycInfoListenerTask.h"

#include <gtest/gtest.h>

#include "xmpp/tasks/lobby/DobInfoListenerTask.h"
#include "tests/xmpp/support/LobbyTestUtil.h"
#include "xmpp/tasks/lobby/RegisterAndLoginNotifierTask.h"
#include "xmpp/tasks/lobby/ResendOtpTask.h"
#include "xmpp/tasks/lobby/VerifyPhoneNoViaOtp.h"

namespace Zuver_Ediriz {
namespace {

using lobbytest::ParsePush;
using lobbytest::ChildNames;
using lobbytest::ParseReply;

// The tests that compare times with gametest::kNow run on this fixture, while the plain parse
// tests are kept in a suite of their own.
class VerificationTaskTest : public gametest::GameTaskTest {};

TEST_F(VerificationTaskTest, Requests) {
  const buzz::Jid service(gametest::kServiceDomain);
  VerifyPhoneNoViaOtp verify;
  verify.SendOtpInfo(service, "9999", "1234", "dev");
  EXPECT_EQ(verify.packet_id().rfind("N12Zuver_Ediriz19VerifyPhoneNoViaOtpE", 0), 0u);
  EXPECT_EQ(lobbytest::QueryOf(verify.packet())->Name().Namespace(), "game:iq:verifyphoneno");
  EXPECT_EQ(ChildNames(verify.packet()), (std::vector<std::string>{"phoneno=9999", "otp=1234", "deviceid=dev"}));
  ResendOtpTask resend;
  resend.ReSendOtp(service, "9999", "dev");
  EXPECT_EQ(ChildNames(resend.packet()), (std::vector<std::string>{"phoneno=9999", "deviceid=dev"}));
  RegisterAndLoginNotifierTask reg;
  reg.sendRegisterDetails(gametest::kServiceDomain, "Ann", "9999", "");
  // An empty last argument leaves the referral child out altogether; no empty element is sent.
  EXPECT_EQ(ChildNames(reg.packet()), (std::vector<std::string>{"name=Ann", "mobileno=9999"}));
  RegisterAndLoginNotifierTask referred;
  referred.sendRegisterDetails(gametest::kServiceDomain, "Ann", "9999", "R1");
  // When a code is given it is added as the last child. The element name is matched letter for
  // letter, so its spelling is part of the message format.
  EXPECT_EQ(ChildNames(referred.packet()).back(), "refralCode=R1");
}

TEST_F(VerificationTaskTest, ResendTimes) {
  // The reply gives the wait in milliseconds and the record holds seconds: 30000 / 1000 = 30 is
  // added to the request time. The original text is kept beside it.
  auto later = ParseReply<ResendOtpTask>("<sms_resend_time>30000</sms_resend_time>");
  EXPECT_DOUBLE_EQ(later->requestTime, gametest::kNow);
  EXPECT_DOUBLE_EQ(later->resendTime, gametest::kNow + 30);
  EXPECT_EQ(later->smsResendTime, "30000");
  // Text that is not a number counts as a wait of zero, so resending is allowed from the request
  // time itself.
  auto word = ParseReply<ResendOtpTask>("<sms_resend_time>soon</sms_resend_time>");
  EXPECT_DOUBLE_EQ(word->resendTime, word->requestTime);
  // Without the element neither time is set, so both stay 0 and do not take the current time.
  auto none = ParseReply<ResendOtpTask>("");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->requestTime, 0.0);
  EXPECT_EQ(none->resendTime, 0.0);
  EXPECT_EQ(none->smsResendTime, "");
  // A missing query gives null even on success, and a failed reply gives null even when it holds a
  // resend time.
  auto bare = gametest::Parse("<iq type='result'/>");
  EXPECT_EQ(ResendOtpTask::Parse(true, bare.get()), nullptr);
  EXPECT_EQ(ParseReply<ResendOtpTask>("<sms_resend_time>1</sms_resend_time>", false), nullptr);
}

TEST(VerificationParse, Pushes) {
  struct Case {
    const char* status;
    bool expected;
  } cases[] = {{"true", true}, {"TRUE", false}, {"1", false}, {"True", false}};
  for (const Case& c : cases) {
    auto kyc = ParsePush<KycInfoListenerTask>(std::string("<kyc_status>") + c.status + "</kyc_status>");
    EXPECT_EQ(kyc->kyc_status, c.expected) << c.status;
  }
  auto texts = ParsePush<KycInfoListenerTask>("<kyc_msg>Verify</kyc_msg><kyc_update_url>https://k</kyc_update_url>");
  EXPECT_FALSE(texts->kyc_status);
  EXPECT_EQ(texts->kyc_msg, "Verify");
  EXPECT_EQ(texts->kyc_update_url, "https://k");
  // The copy constructor takes a pointer to the source record, not a reference.
  KycInfoStruct copy(texts.get());
  EXPECT_EQ(copy.kyc_msg, "Verify");
  EXPECT_EQ(*ParsePush<DobInfoListenerTask>("<dob_status>pending</dob_status>"), "pending");
  EXPECT_EQ(*ParsePush<DobInfoListenerTask>(""), "");
}

TEST(VerificationParse, Replies) {
  EXPECT_EQ(ParseReply<VerifyPhoneNoViaOtp>("<message>ok</message>")->message, "ok");
  auto bare = gametest::Parse("<iq type='result'/>");
  std::unique_ptr<VerifyOtp> empty(VerifyPhoneNoViaOtp::Parse(true, bare.get()));
  // Success without a query still gives a record here, unlike ResendOtpTask, which gives null for
  // the same stanza.
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->message, "");
  EXPECT_EQ(ParseReply<VerifyPhoneNoViaOtp>("<message>x</message>", false), nullptr);
  auto failed = ParseReply<RegisterAndLoginNotifierTask>("<error>x</error>", false);
  ASSERT_TRUE(failed);
  // A failed registration still returns a record, but an error placed inside the query is not
  // copied into it.
  EXPECT_EQ(failed->error, "");
  EXPECT_TRUE(ParseReply<RegisterAndLoginNotifierTask>("", true));
}

}  // namespace
}  // namespace Zuver_Ediriz
