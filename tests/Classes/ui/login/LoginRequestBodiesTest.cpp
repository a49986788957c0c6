// The login web requests' bodies: the encoder, the time stamp, the
// signatures, the device fields, the retry count and a golden body of every
// request kind, in the order the screens send them. Digests were computed
// outside the code under test.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/login/LoginRequestBodies.h"

namespace {

using namespace loginweb;

// The text begins with "&" because most bodies put it straight after their first pair. The empty
// advertising id still sends its key.
const char* const kFields =
    "&deviceid=dev+1&deviceid2=a%2F2&macadd=02%3A00%3A00%3A00%3A00%3A00&appversion=2.5&appos=generic_android"
    "&adv_id=&p_n=com.example.rummy";
const char* const kStamp = "1700000000123.000000";
// Equal to kStamp, because the encoder leaves digits and the dot as they are.
const char* const kStampEncoded = "1700000000123.000000";
// The "+" of "s+1" has to travel as %2B, since a form decoder reads a bare "+" as a space.
const char* const kSessionEncoded = "s%2B1";
const char* const kPlace = "&latitude=12.5&longitude=77.25";

// storeBuild and advertisingId keep their defaults, which is why kFields ends with generic_android
// and a bare "&adv_id=".
DeviceFacts facts() {
  DeviceFacts f;
  f.uniqueId = "dev 1";
  f.androidId = "a/2";
  f.macAddress = "02:00:00:00:00:00";
  f.appVersion = "2.5";
  f.packageName = "com.example.rummy";
  return f;
}

// installReply and uniqueId differ on purpose of comparison: "ir" or "dev+1" after response_str
// shows which of the two a body used. deviceFields is already encoded here, while sessionId stays
// raw, because the signatures are taken over the raw text and only the body encodes it.
RequestCommon common() {
  RequestCommon c;
  c.deviceFields = deviceFields(facts());
  c.installReply = "ir";
  c.uniqueId = "dev 1";
  c.timestamp = kStamp;
  c.sessionId = "s+1";
  c.retryCount = "0";
  c.place = {"12.5", "77.25"};
  return c;
}

// Makes the first operand a std::string, as two C strings cannot be joined with "+".
std::string s(const char* text) { return text; }

// Encoding works byte by byte with upper-case hex digits, and a space becomes "+". Bytes above
// 0x7F are negative where char is signed, so the encoder has to treat them as unsigned to give %E2
// for the first byte of the three-byte character.
TEST(LoginRequestBodiesTest, EncoderKeepsTheMarksAndEncodesEveryOtherByte) {
  const std::pair<const char*, const char*> cases[] = {
      {"aZ09-_.!~*'()", "aZ09-_.!~*'()"},
      {"a b", "a+b"},
      {"+91&x=1", "%2B91%26x%3D1"},
      {"a@b.in", "a%40b.in"},
      {"\xE2\x82\xB9", "%E2%82%B9"},  // each byte of a multi-byte character
      {"/?#%", "%2F%3F%23%25"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(urlEncode(c.first), c.second) << c.first;
}

// The input is in microseconds and is cut to milliseconds, not rounded: ...123999 gives ...123,
// and 999 gives 0. The six zeros are fixed text, not the lost microseconds.
TEST(LoginRequestBodiesTest, TimeStampIsWholeMillisecondsWithSixZeros) {
  const std::pair<long long, const char*> cases[] = {
      {1700000000123456LL, "1700000000123.000000"},
      {1700000000123999LL, "1700000000123.000000"},
      {999LL, "0.000000"},
      {1000LL, "1.000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(timestamp(c.first), c.second) << c.first;
}

TEST(LoginRequestBodiesTest, SignaturesAreLowerCaseMd5OfTheJoinedTexts) {
  EXPECT_EQ(accountSignature("9876543210", kStamp, "s+1"), "fc962bfcfa025c3e4772e1311e17f13f");
  // An empty account is still signed. The same digest returns in the e-mail details body that has
  // no number.
  EXPECT_EQ(accountSignature("", kStamp, "s+1"), "1390f2f004812fd5599f3411a38db386");
  EXPECT_EQ(sessionSignature("02:00:00:00:00:00", kStamp, "TESTSALT0123456789abcdefgh"),
            "205702c17de4ae165a6b3390c3bd80ba");
}

TEST(LoginRequestBodiesTest, DeviceFieldsKeepTheirOrderAndBareKeys) {
  EXPECT_EQ(deviceFields(facts()), kFields);
  DeviceFacts store = facts();
  // The store build changes only the appos value. The cleared unique id shows that an empty value
  // keeps its key and its place in the order.
  store.storeBuild = true;
  store.uniqueId.clear();
  store.advertisingId = "ad 9";
  EXPECT_EQ(deviceFields(store),
            "&deviceid=&deviceid2=a%2F2&macadd=02%3A00%3A00%3A00%3A00%3A00&appversion=2.5"
            "&appos=playstore_android&adv_id=ad+9&p_n=com.example.rummy");
}

// For a simulator the given "1" and "2" are ignored. Otherwise the texts pass through, even when
// empty.
TEST(LoginRequestBodiesTest, PlaceOfASimulatorIsFixed) {
  EXPECT_EQ(placeFor("1", "2", true).latitude, "28.7041");
  EXPECT_EQ(placeFor("1", "2", true).longitude, "77.1025");
  EXPECT_EQ(placeFor("", "", false).latitude, "");
}

TEST(LoginRequestBodiesTest, RetryCountPerRule) {
  struct Case {
    RetryRule rule;
    const char* stored;
    const char* sent;
    const char* after;
  };
  // "sent" goes into the request at hand and "after" is the count handed back for storing. Only
  // kIncrement and kUnchanged look at the stored text: "3" is sent and becomes "4", while empty or
  // unreadable text such as "x9" counts as 0. The other rules give fixed pairs whatever was
  // stored, so a stored "7" still sends "0" and leaves "1".
  const Case cases[] = {
      {RetryRule::kFirstOfAttempt, "7", "0", "1"}, {RetryRule::kIncrement, "3", "3", "4"},
      {RetryRule::kIncrement, "", "0", "1"},       {RetryRule::kIncrement, "x9", "0", "1"},
      {RetryRule::kUnchanged, "5", "5", ""},       {RetryRule::kFacebook, "4", "0", "0"},
      {RetryRule::kFacebookOtp, "4", "1", "2"},
  };
  for (const Case& c : cases) {
    const RetryStep step = retryStep(c.rule, c.stored);
    EXPECT_EQ(step.sent, c.sent);
    EXPECT_EQ(step.stored, c.after);
  }
}

// The login screen's submission and the e-mail login share one body.
TEST(LoginRequestBodiesTest, LoginSubmissionOfANumberAndOfAnAddress) {
  // response_str carries the unique id here, not the install reply "ir". The reply only decides
  // whether it is filled, as the noInstall case below shows.
  EXPECT_EQ(accountLoginBody("9876543210", "", common()),
            s("mobilenumber=9876543210") + kFields + "&response_str=dev+1&currenttimestamp=" + kStampEncoded +
                "&encryptedkey=fc962bfcfa025c3e4772e1311e17f13f&retrycount=0" + kPlace + "&sessionid=" +
                kSessionEncoded);
  // An address changes the first key to emailid, is itself the text that gets signed, and adds the
  // password as the last pair. The "&" inside the password must become %26, or it would start a
  // new pair.
  EXPECT_EQ(accountLoginBody("a.b@c.in", "p&ss word", common()),
            s("emailid=a.b%40c.in") + kFields + "&response_str=dev+1&currenttimestamp=" + kStampEncoded +
                "&encryptedkey=5eb25ade6e01612a6f4c09a501682585&retrycount=0" + kPlace + "&sessionid=" +
                kSessionEncoded + "&password=p%26ss+word");
  RequestCommon noInstall = common();
  noInstall.installReply.clear();
  const std::string body = accountLoginBody("+919876543210", "", noInstall);
  // rfind with position 0 can match only at the start, so this is a "begins with" check.
  EXPECT_EQ(body.rfind("mobilenumber=%2B919876543210&deviceid=", 0), 0u);
  EXPECT_NE(body.find("&response_str=&currenttimestamp="), std::string::npos);
  EXPECT_NE(body.find("&encryptedkey=ed652f2fe6b5833b7a2c9619c972e228"), std::string::npos);
}

// The e-mail and password panel: an empty password is still sent; a text
// that is no address goes as a number without a password.
TEST(LoginRequestBodiesTest, EmailLoginWithAnEmptyPasswordOrANumber) {
  const std::string byAddress = accountLoginBody("a.b@c.in", "", common());
  // "&password=" is ten characters long, so the body must end with the bare key.
  EXPECT_EQ(byAddress.substr(byAddress.size() - 10), "&password=");
  const std::string byNumber = accountLoginBody("9876543210", "secret", common());
  EXPECT_EQ(byNumber.find("&password="), std::string::npos);
  EXPECT_EQ(byNumber.find("secret"), std::string::npos);
}

TEST(LoginRequestBodiesTest, NumberPanelSendsTheInstallReplyAndTheLoginField) {
  // Unlike the login body, this one sends the install reply itself in response_str, and the e-mail
  // address stands between the place and the session id.
  EXPECT_EQ(numberPanelBody("9876543210", "a.b@c.in", common()),
            s("mobilenumber=9876543210") + kFields + "&response_str=ir&currenttimestamp=" + kStampEncoded +
                "&encryptedkey=fc962bfcfa025c3e4772e1311e17f13f&retrycount=0" + kPlace +
                "&emailid=a.b%40c.in&sessionid=" + kSessionEncoded);
}

TEST(LoginRequestBodiesTest, DisplayNameRepeatsTheInstallReply) {
  NewAccount account;
  account.phoneNo = "9876543210";
  account.code = "123456";
  account.referral = "REF 1";
  account.displayName = "Ace King";
  account.emailId = "";
  // response_str appears twice, before and after the time stamp, and the expected text fixes both
  // places. The empty address and date of birth still send their keys.
  const std::string expected = s("mobilenumber=9876543210") + kFields + "&response_str=ir&currenttimestamp=" +
                               kStampEncoded + "&response_str=ir&encryptedkey=fc962bfcfa025c3e4772e1311e17f13f" +
                               "&shortcode=123456&refferal=REF+1&retrycount=0&newaccount=1&displayname=Ace+King" +
                               kPlace + "&emailid=&sessionid=" + kSessionEncoded + "&dob=";
  EXPECT_EQ(newAccountBody(account, common()), expected);
  account.signUp = true;
  account.dateOfBirth = "12-05-1990";
  // Cutting five characters removes the bare "&dob=" so that the filled one can take its place.
  // "&signup=1" follows only when signUp is set.
  EXPECT_EQ(newAccountBody(account, common()),
            expected.substr(0, expected.size() - 5) + "&dob=12-05-1990&signup=1");
}

TEST(LoginRequestBodiesTest, OtpLoginAndResend) {
  OtpLogin otp;
  otp.phoneNo = "9876543210";
  otp.code = "123456";
  otp.emailId = "a.b@c.in";
  // Here the two response_str pairs stand side by side before the time stamp. The referral and
  // display name were not set and go out as bare keys.
  EXPECT_EQ(otpLoginBody(otp, common()),
            s("mobilenumber=9876543210") + kFields + "&response_str=ir&response_str=ir&currenttimestamp=" +
                kStampEncoded + "&encryptedkey=fc962bfcfa025c3e4772e1311e17f13f&shortcode=123456&refferal=" +
                "&retrycount=0&displayname=" + kPlace + "&emailid=a.b%40c.in&sessionid=" + kSessionEncoded);
  // phoneNo may hold an address. It then leads the body as emailid, and the later pair made from
  // otp.emailId is dropped so that the key is not sent twice.
  otp.phoneNo = "a.b@c.in";  // an address: no second "&emailid="
  const std::string byAddress = otpLoginBody(otp, common());
  EXPECT_EQ(byAddress.rfind("emailid=a.b%40c.in&deviceid=", 0), 0u);
  EXPECT_EQ(byAddress.find("&emailid="), std::string::npos);
  // The resend body has no shortcode, and its two response_str pairs enclose the time stamp.
  EXPECT_EQ(otpResendBody("9876543210", common()),
            s("mobilenumber=9876543210") + kFields + "&response_str=ir&currenttimestamp=" + kStampEncoded +
                "&response_str=ir&encryptedkey=fc962bfcfa025c3e4772e1311e17f13f&retrycount=0" + kPlace +
                "&sessionid=" + kSessionEncoded);
}

TEST(LoginRequestBodiesTest, ForgotPasswordEncodesTheAddress) {
  EXPECT_EQ(forgotPasswordBody("a+b@c.in", "com.example.rummy"),
            "data=forgot&forgotemail=a%2Bb%40c.in&p_n=com.example.rummy");
}

TEST(LoginRequestBodiesTest, FacebookLoginWithAndWithoutTheCode) {
  FacebookLogin login;
  login.facebookAccountId = "1234";
  login.facebookToken = "tok+en/1";
  // The Facebook bodies take the device fields, place and retry count as separate arguments
  // instead of a RequestCommon, and they carry no time stamp, signature or session id.
  const Place place{"12.5", "77.25"};
  EXPECT_EQ(facebookLoginBody(login, kFields, place, "0"),
            s("emailId=&id =1234&token=tok%2Ben%2F1") + kFields + kPlace + "&retrycount=0&referral=");
  login.identifier = "9876543210";
  // With a code the tail changes order: referral, shortcode, then the retry count, where the plain
  // login sends the retry count before the referral.
  EXPECT_EQ(facebookOtpLoginBody(login, "123456", kFields, place, "1"),
            s("emailId=9876543210&id =1234&token=tok%2Ben%2F1") + kFields + kPlace +
                "&referral=&shortcode=123456&retrycount=1");
  FacebookLogin withPassword;
  // Without Facebook the password and display name take the place of the token, and the account id
  // goes out empty.
  withPassword.facebook = false;
  withPassword.identifier = "a.b@c.in";
  withPassword.password = "pw";
  withPassword.displayName = "Ace";
  EXPECT_EQ(facebookLoginBody(withPassword, "", place, "0"),
            s("emailId=a.b%40c.in&password=pw&displayName=Ace&id =") + kPlace + "&retrycount=0&referral=");
}

TEST(LoginRequestBodiesTest, EmailLinkOfAFacebookLogin) {
  EXPECT_EQ(emailLinkBody("k 1", "t/2", "com.example.rummy"),
            "key=k+1&fbtoken=t%2F2&data=linkemailtofb&p_n=com.example.rummy");
}

// The digest equals the one the login body gives for the same "+91" number, so the account is
// signed as typed, before its "+" is encoded.
TEST(LoginRequestBodiesTest, SignUpWithTheDateOfBirth) {
  NewAccount account;
  account.phoneNo = "+919876543210";
  account.code = "654321";
  account.displayName = "Ace";
  account.dateOfBirth = "12-05-1990";
  const std::string body = newAccountBody(account, common());
  EXPECT_EQ(body.rfind("mobilenumber=%2B919876543210&deviceid=", 0), 0u);
  EXPECT_NE(body.find("&encryptedkey=ed652f2fe6b5833b7a2c9619c972e228&shortcode=654321&"), std::string::npos);
  // "&dob=" and the ten characters of the date make 15. The date ends the body because signUp is
  // not set.
  EXPECT_EQ(body.substr(body.size() - 15), "&dob=12-05-1990");
}

TEST(LoginRequestBodiesTest, FacebookLinkFromTheOtpPanel) {
  FacebookLink link;
  link.phoneNo = "9876543210";
  link.code = "123456";
  // Two ids travel side by side: fb_id is the Facebook account's own id and fbid the user id
  // chosen for the link. This body sends no retry count, although common() holds one.
  link.facebookAccountId = "fb 1";
  link.chosenUserId = "u2";
  EXPECT_EQ(facebookLinkBody(link, common()),
            s("mobilenumber=9876543210") + kFields + "&response_str=ir&currenttimestamp=" + kStampEncoded +
                "&response_str=ir&encryptedkey=fc962bfcfa025c3e4772e1311e17f13f&fb_id=fb+1&fbid=u2" +
                "&shortcode=123456" + kPlace + "&sessionid=" + kSessionEncoded);
}

TEST(LoginRequestBodiesTest, EmailDetailsWithAndWithoutTheOtpPanel) {
  EXPECT_EQ(emailDetailsBody(true, "9876543210", "a.b@c.in", common()),
            s("mobilenumber=9876543210") + kFields + "&response=ir&currenttimestamp=" + kStampEncoded +
                "&encryptedkey=fc962bfcfa025c3e4772e1311e17f13f&retrycount=0&email=a.b%40c.in" + kPlace +
                "&sessionid=" + kSessionEncoded);
  // Without the OTP panel the number is left out altogether: the body starts with the "&" of the
  // device fields, and the signature is the one of an empty account. In both forms the install
  // reply goes under "response", not "response_str".
  EXPECT_EQ(emailDetailsBody(false, "9876543210", "a.b@c.in", common()),
            s(kFields) + "&response=ir&currenttimestamp=" + kStampEncoded +
                "&encryptedkey=1390f2f004812fd5599f3411a38db386&retrycount=0&email=a.b%40c.in" + kPlace +
                "&sessionid=" + kSessionEncoded);
}

// The check has no leading pair, so its first key already carries the "&". An empty session id
// keeps its key.
TEST(LoginRequestBodiesTest, ReferralCheckBeginsWithAnAmpersand) {
  EXPECT_EQ(referralBody("AB 1", "", "com.example.rummy"), "&checkreffral=AB+1&sessionid=&p_n=com.example.rummy");
}

}  // namespace
