#pragma once
// The stored login's decisions (which XMPP login a stored "LoginKey" leads
// to is the session object's, CMainApp::DoLoginMainApp): which keys are secrets (kept in engine::SecureStore, never the plain
// store), what each logout writes, whether a JID node counts as a guest, and
// the leave-after-login poller's step.
//
// Plain functions over plain values, called by the application object on the
// main thread (RummyApplication_Login.cpp, RummyApplication_Logout.cpp).
// Namespace appcore: the application core's plain decisions.

#include <string>
#include <vector>

namespace appcore {

inline constexpr const char* kLoginKindKey = "LoginKey";
inline constexpr const char* kLoginKindAccount = "VelmoLogin";
inline constexpr const char* kLoginKindGuest = "GUEST";
inline constexpr const char* kLoginKindGoogle = "google";
inline constexpr const char* kAccountUserIdKey = "";  // the account's user id lives under the empty key
inline constexpr const char* kAccountTokenKey = "Velmo_access_token_key";
inline constexpr const char* kAccountExpiryKey = "0";
inline constexpr const char* kRetryCountKey = "retrycount";
inline constexpr const char* kGuestIdKey = "GuestLoginKey";
inline constexpr const char* kFacebookTokenKey = "FB_AccessTokenKey";
inline constexpr const char* kFacebookTokenWithPhoneKey = "FB_AccessTokenKeyWithPhNo";
inline constexpr const char* kFacebookAccountIdKey = "FB_AccountIdKey";
inline constexpr const char* kGoogleTokenKey = "googleauthtoken";
inline constexpr const char* kGoogleUserIdKey = "googleuserid";
inline constexpr const char* kGuestUserKey = "user";
inline constexpr const char* kGuestPasswordKey = "pass";
inline constexpr const char* kFacebookPermissions = "public_profile,email";
inline constexpr const char* kShowMainSceneEvent = "ShowMainScene";
inline constexpr const char* kLeaveAfterLoginKey = "abc";
inline constexpr float kLeaveAfterLoginInterval = 0.1f;
inline constexpr const char* kSignUpInfoFile = "signUpInfo.json";

// True for the keys whose values are secrets: the access tokens and the guest
// password. They are read and written in the protected store only.
bool isSecretLoginKey(const std::string& key);

// A JID node counts as guest unless it has 3 or more characters and begins with "fb_".
bool isGuestNode(const std::string& node);

// One stored value a logout writes, in order.
struct StoredWrite {
  enum class Kind { kString, kBoolFalse };
  std::string key;
  std::string value;  // for kString
  Kind kind = Kind::kString;
  bool secret = false;  // written to the protected store (isSecretLoginKey)
};

// The three logouts: doVelmoLogOut's own writes (before dologout), doFBLogOut's
// and dologout's.
enum class LogoutKind { kVelmoLogOut, kFBLogOut, kDologout };
std::vector<StoredWrite> logoutWrites(LogoutKind kind);

// One tick of the leave-after-login poller: with the session open (client
// state 3) and a table held it leaves the table and stops; with the session
// open and no table held there is nothing to leave and it stops; otherwise it
// waits for the next tick.
struct LeavePollStep {
  bool leave = false;
  bool stop = false;
};
LeavePollStep leavePollStep(int clientState, bool tableHeld);

}  // namespace appcore
