#include "LoginRequestBodies.h"

#include <charconv>
#include <cstdio>

#include "LoginChecks.h"
#include "Classes/app/SessionIdBody.h"
#include "velmo/MD5.h"
#include "velmo/UrlPlaceholders.h"

namespace loginweb {

namespace {

// A key and its encoded value ("&key=" + enc(value)).
std::string pair(const char* key, const std::string& value) { return key + urlEncode(value); }

// The stored count read as a decimal number; anything else counts as 0.
long long storedCount(const std::string& text) {
  long long value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return 0;
  return value;
}

std::string identityPair(const std::string& phoneNo, bool email) {
  return pair(email ? "emailid=" : "mobilenumber=", phoneNo);
}

std::string signaturePair(const std::string& identifier, const RequestCommon& c) {
  return pair("&encryptedkey=", accountSignature(identifier, c.timestamp, c.sessionId));
}

std::string placePairs(const Place& place) {
  return pair("&latitude=", place.latitude) + pair("&longitude=", place.longitude);
}

// "&response_str=" with the install tracker's reply: the OTP panel's and the
// display-name requests send it twice.
std::string installPair(const RequestCommon& c) { return pair("&response_str=", c.installReply); }

// The Facebook login's pairs 1 to 9.
std::string facebookHead(const FacebookLogin& login, const std::string& deviceFieldsText, const Place& place) {
  std::string body = pair("emailId=", login.identifier);
  if (!login.facebook) body += pair("&password=", login.password);
  if (!login.confirmPassword.empty()) body += pair("&confirmpassword=", login.confirmPassword);
  if (!login.displayName.empty()) body += pair("&displayName=", login.displayName);
  body += pair("&id =", login.facebook ? login.facebookAccountId : std::string());
  if (login.facebook) body += pair("&token=", login.facebookToken);
  body += deviceFieldsText;
  body += placePairs(place);
  return body;
}

}  // namespace

std::string urlEncode(const std::string& text) { return velmo::UrlPlaceholders::urlEncode(text); }

std::string timestamp(std::int64_t nowMicroseconds) {
  char text[48];
  std::snprintf(text, sizeof(text), "%lld.000000", static_cast<long long>(nowMicroseconds / 1000));
  return text;
}

std::string accountSignature(const std::string& identifier, const std::string& stamp, const std::string& sessionId) {
  return velmo::md5(identifier + stamp + sessionId);
}

std::string sessionSignature(const std::string& macAddress, const std::string& stamp, const std::string& salt) {
  return appcore::sessionIdSignature(macAddress, stamp, salt);
}

std::string deviceFields(const DeviceFacts& facts) {
  std::string fields = pair("&deviceid=", facts.uniqueId);
  fields += pair("&deviceid2=", facts.androidId);
  fields += pair("&macadd=", facts.macAddress);
  fields += pair("&appversion=", facts.appVersion);
  fields += facts.storeBuild ? "&appos=playstore_android" : "&appos=generic_android";
  fields += pair("&adv_id=", facts.advertisingId);
  fields += pair("&p_n=", facts.packageName);
  return fields;
}

Place placeFor(const std::string& latitude, const std::string& longitude, bool simulator) {
  if (simulator) return {kSimulatorLatitude, kSimulatorLongitude};
  return {latitude, longitude};
}

RetryStep retryStep(RetryRule rule, const std::string& storedValue) {
  switch (rule) {
    case RetryRule::kFirstOfAttempt:
      return {"0", "1"};
    case RetryRule::kIncrement: {
      const long long sent = storedCount(storedValue);
      return {std::to_string(sent), std::to_string(sent + 1)};
    }
    case RetryRule::kUnchanged:
      return {storedValue, ""};
    case RetryRule::kFacebook:
      return {"0", "0"};
    case RetryRule::kFacebookOtp:
      return {"1", "2"};
  }
  return {"0", ""};
}

std::string accountLoginBody(const std::string& entry, const std::string& password, const RequestCommon& c) {
  const bool email = isValidEmailAddress(entry);
  std::string body = identityPair(entry, email);
  body += c.deviceFields;
  body += pair("&response_str=", c.installReply.empty() ? std::string() : c.uniqueId);
  body += pair("&currenttimestamp=", c.timestamp);
  body += signaturePair(entry, c);
  body += pair("&retrycount=", c.retryCount);
  body += placePairs(c.place);
  body += pair("&sessionid=", c.sessionId);
  if (email) body += pair("&password=", password);
  return body;
}

std::string numberPanelBody(const std::string& number, const std::string& loginEntry, const RequestCommon& c) {
  std::string body = pair("mobilenumber=", number);
  body += c.deviceFields;
  body += installPair(c);
  body += pair("&currenttimestamp=", c.timestamp);
  body += signaturePair(number, c);
  body += pair("&retrycount=", c.retryCount);
  body += placePairs(c.place);
  body += pair("&emailid=", loginEntry);
  body += pair("&sessionid=", c.sessionId);
  return body;
}

std::string otpLoginBody(const OtpLogin& otp, const RequestCommon& c) {
  const bool email = isValidEmailAddress(otp.phoneNo);
  std::string body = identityPair(otp.phoneNo, email);
  body += c.deviceFields;
  body += installPair(c) + installPair(c);
  body += pair("&currenttimestamp=", c.timestamp);
  body += signaturePair(otp.phoneNo, c);
  body += pair("&shortcode=", otp.code);
  body += pair("&refferal=", otp.referral);
  body += pair("&retrycount=", c.retryCount);
  body += pair("&displayname=", otp.displayName);
  body += placePairs(c.place);
  if (!email) body += pair("&emailid=", otp.emailId);
  body += pair("&sessionid=", c.sessionId);
  return body;
}

std::string otpResendBody(const std::string& phoneNo, const RequestCommon& c) {
  std::string body = identityPair(phoneNo, isValidEmailAddress(phoneNo));
  body += c.deviceFields;
  body += installPair(c);
  body += pair("&currenttimestamp=", c.timestamp);
  body += installPair(c);
  body += signaturePair(phoneNo, c);
  body += pair("&retrycount=", c.retryCount);
  body += placePairs(c.place);
  body += pair("&sessionid=", c.sessionId);
  return body;
}

std::string newAccountBody(const NewAccount& account, const RequestCommon& c) {
  std::string body = pair("mobilenumber=", account.phoneNo);
  body += c.deviceFields;
  body += installPair(c);
  body += pair("&currenttimestamp=", c.timestamp);
  body += installPair(c);
  body += signaturePair(account.phoneNo, c);
  body += pair("&shortcode=", account.code);
  body += pair("&refferal=", account.referral);
  body += pair("&retrycount=", c.retryCount);
  body += "&newaccount=1";
  body += pair("&displayname=", account.displayName);
  body += placePairs(c.place);
  body += pair("&emailid=", account.emailId);
  body += pair("&sessionid=", c.sessionId);
  body += pair("&dob=", account.dateOfBirth);
  if (account.signUp) body += "&signup=1";
  return body;
}

std::string facebookLinkBody(const FacebookLink& link, const RequestCommon& c) {
  std::string body = pair("mobilenumber=", link.phoneNo);
  body += c.deviceFields;
  body += installPair(c);
  body += pair("&currenttimestamp=", c.timestamp);
  body += installPair(c);
  body += signaturePair(link.phoneNo, c);
  body += pair("&fb_id=", link.facebookAccountId);
  body += pair("&fbid=", link.chosenUserId);
  body += pair("&shortcode=", link.code);
  body += placePairs(c.place);
  body += pair("&sessionid=", c.sessionId);
  return body;
}

std::string facebookLoginBody(const FacebookLogin& login, const std::string& deviceFieldsText, const Place& place,
                              const std::string& retryCount) {
  return facebookHead(login, deviceFieldsText, place) + pair("&retrycount=", retryCount) +
         pair("&referral=", login.referral);
}

std::string facebookOtpLoginBody(const FacebookLogin& login, const std::string& code,
                                 const std::string& deviceFieldsText, const Place& place,
                                 const std::string& retryCount) {
  return facebookHead(login, deviceFieldsText, place) + pair("&referral=", login.referral) +
         pair("&shortcode=", code) + pair("&retrycount=", retryCount);
}

std::string emailLinkBody(const std::string& key, const std::string& facebookToken, const std::string& packageName) {
  return pair("key=", key) + pair("&fbtoken=", facebookToken) + "&data=linkemailtofb" + pair("&p_n=", packageName);
}

std::string emailDetailsBody(bool hasOtpPanel, const std::string& phoneNo, const std::string& email,
                             const RequestCommon& c) {
  const std::string signed_ = hasOtpPanel ? phoneNo : std::string();
  std::string body = hasOtpPanel ? pair("mobilenumber=", phoneNo) : std::string();
  body += c.deviceFields;
  body += pair("&response=", c.installReply);
  body += pair("&currenttimestamp=", c.timestamp);
  body += signaturePair(signed_, c);
  body += pair("&retrycount=", c.retryCount);
  body += pair("&email=", email);
  body += placePairs(c.place);
  body += pair("&sessionid=", c.sessionId);
  return body;
}

std::string forgotPasswordBody(const std::string& email, const std::string& packageName) {
  return pair("data=forgot&forgotemail=", email) + pair("&p_n=", packageName);
}

std::string referralBody(const std::string& code, const std::string& sessionId, const std::string& packageName) {
  return pair("&checkreffral=", code) + pair("&sessionid=", sessionId) + pair("&p_n=", packageName);
}

}  // namespace loginweb
