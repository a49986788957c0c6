#pragma once
// The form bodies of the login web requests, built from plain values: the
// URL encoder, the time stamp, the signatures, the device fields, the retry
// count and one builder per request kind. The session-id request's body is
// the application's (appcore::buildSessionIdBody); the pieces it shares with
// these (encoder, time stamp, signature) are the same functions.
//
// Every value is percent-encoded (space as "+"), also where the server once
// took values as typed: a raw "+" or "&" in a number, an address or a token
// would change what the server reads. A key whose value is empty is still sent.
//
// No state; any thread. Bodies carry signatures, session ids, one-time codes
// and tokens: never log them.

#include <cstdint>
#include <string>

namespace loginweb {

inline constexpr const char* kMobileLoginPath = "/mobileLogin.php";
inline constexpr const char* kLoginReceivedPath = "/loginReceived.php";
inline constexpr const char* kUpdateDataPath = "/updateData.php";
inline constexpr const char* kSimulatorLatitude = "28.7041";
inline constexpr const char* kSimulatorLongitude = "77.1025";

// Letters, digits and - _ . ! ~ * ' ( ) unchanged, a space "+", every other
// byte "%" and two upper-case hexadecimal digits.
std::string urlEncode(const std::string& text);

// Milliseconds since 1970 followed by ".000000" (the fraction of a
// millisecond is dropped): 1700000000123456 us -> "1700000000123.000000".
std::string timestamp(std::int64_t nowMicroseconds);

// md5(identifier + timestamp + session id): 32 lower-case hexadecimal digits.
std::string accountSignature(const std::string& identifier, const std::string& timestamp,
                             const std::string& sessionId);

// md5(MAC address + timestamp + salt): the session-id request's signature.
std::string sessionSignature(const std::string& macAddress, const std::string& timestamp, const std::string& salt);

// The device's facts sent with every account request.
struct DeviceFacts {
  std::string uniqueId;
  std::string androidId;
  std::string macAddress;
  std::string appVersion;
  bool storeBuild = false;
  std::string advertisingId;
  std::string packageName;
};

// "&deviceid=" "&deviceid2=" "&macadd=" "&appversion=" "&appos=..." "&adv_id="
// "&p_n=", each value encoded.
std::string deviceFields(const DeviceFacts& facts);

// The place sent; a simulator sends a fixed one.
struct Place {
  std::string latitude;
  std::string longitude;
};
Place placeFor(const std::string& latitude, const std::string& longitude, bool simulator);

// The stored "retrycount" and the value a request sends.
enum class RetryRule {
  kFirstOfAttempt,  // sends "0", stores "1"
  kIncrement,       // sends the stored value (0 when absent or not a number), stores it plus one
  kUnchanged,       // sends the stored value as it is, stores nothing
  kFacebook,        // sends "0", stores "0"
  kFacebookOtp,     // sends "1", stores "2"
};
struct RetryStep {
  std::string sent;
  std::string stored;  // empty: nothing is stored
};
RetryStep retryStep(RetryRule rule, const std::string& storedValue);

// What the signed account requests share.
struct RequestCommon {
  std::string deviceFields;    // deviceFields(...), as returned
  std::string installReply;    // the install tracker's last reply
  std::string uniqueId;        // sent in place of that reply by the account logins
  std::string timestamp;       // timestamp(...), the same in the body and the signature
  std::string sessionId;
  std::string retryCount;      // RetryStep::sent
  Place place;
};

// The login screen's submission and the e-mail and password panel's login:
// "emailid=" (a valid e-mail address, then "&password=" last) or
// "mobilenumber=" (no password), the device fields, "&response_str=" (the
// unique id when the install reply is not empty), time stamp, signature of
// the entry, retry count, place and session id.
std::string accountLoginBody(const std::string& entry, const std::string& password, const RequestCommon& c);

// The mobile-number panel: "mobilenumber=", device fields, "&response_str=",
// time stamp, signature, retry count, place, "&emailid=" (the login field), session id.
std::string numberPanelBody(const std::string& number, const std::string& loginEntry, const RequestCommon& c);

// The OTP panel's login with the code ("&response_str=" twice).
struct OtpLogin {
  std::string phoneNo;  // the number or address the code went to
  std::string code;
  std::string referral;
  std::string displayName;
  std::string emailId;
};
std::string otpLoginBody(const OtpLogin& otp, const RequestCommon& c);
// The OTP panel's resend.
std::string otpResendBody(const std::string& phoneNo, const RequestCommon& c);

// A new account with a display name (the display-name panel; the sign-up
// form adds the date of birth). "&signup=1" last, only with the flag.
struct NewAccount {
  std::string phoneNo;
  std::string code;
  std::string referral;
  std::string displayName;
  std::string emailId;
  std::string dateOfBirth;
  bool signUp = false;
};
std::string newAccountBody(const NewAccount& account, const RequestCommon& c);

// The OTP panel's link of a Facebook account ("&fb_id=", "&fbid=").
struct FacebookLink {
  std::string phoneNo;
  std::string code;
  std::string facebookAccountId;  // the signed-in Facebook account
  std::string chosenUserId;       // the chosen row's user id
};
std::string facebookLinkBody(const FacebookLink& link, const RequestCommon& c);

// The Facebook login to "/loginReceived.php" (no session id, no signature).
struct FacebookLogin {
  std::string identifier;
  std::string password;
  std::string confirmPassword;
  std::string displayName;
  bool facebook = true;
  std::string facebookAccountId;  // stored "FB_AccountIdKey"
  std::string facebookToken;      // stored "FB_AccessTokenKey"
  std::string referral;
};
std::string facebookLoginBody(const FacebookLogin& login, const std::string& deviceFieldsText, const Place& place,
                              const std::string& retryCount);
// The same with the one-time code: "&referral=", "&shortcode=", "&retrycount=" last.
std::string facebookOtpLoginBody(const FacebookLogin& login, const std::string& code,
                                 const std::string& deviceFieldsText, const Place& place,
                                 const std::string& retryCount);

// Linking the e-mail of a Facebook account: "key=", "&fbtoken=",
// "&data=linkemailtofb", "&p_n=".
std::string emailLinkBody(const std::string& key, const std::string& facebookToken, const std::string& packageName);

// Linking an e-mail address to the verified number (the OTP panel's): no
// "mobilenumber=" without the panel, and then the empty text is signed.
std::string emailDetailsBody(bool hasOtpPanel, const std::string& phoneNo, const std::string& email,
                             const RequestCommon& c);

// "data=forgot&forgotemail=", "&p_n=".
std::string forgotPasswordBody(const std::string& email, const std::string& packageName);

// "&checkreffral=", "&sessionid=", "&p_n=".
std::string referralBody(const std::string& code, const std::string& sessionId, const std::string& packageName);

}  // namespace loginweb
