#pragma once
// Install tracking: tells the host's install-referrer notifier (the host
// class "com/velmo/installreferernotifier/InstallReferrerNotifier") that the
// app was installed, that a player logged in and which orientation the
// player chose; keeps the text the notifier reports back (showMsg); builds
// the signed query of device, app, login and network facts that describes
// this install, and the tracker's own request to "<tracking host>/it.php".
//
// Main thread: the XMPP client's notices reach it through the analytics
// front on the main thread, and the notifier's native callback posts its
// text there. One instance for the process. Login tokens go only to the host
// notifier and the tracker's own https request; they never reach a log line.
// The XMPP client's facts come through AppHooks (isJabberInitialised,
// isJabberLoggedIn, getLoginType, getLoginTypeValue).

#include <memory>
#include <string>

namespace velmo {

// The library's platform text for the query; nothing sets it.
extern std::string platform_;

class InstallTracker {
 public:
  enum RequestType { INSTALL = 0, LOGIN = 1, ORIENTATION = 2 };

  // Settings of the build, handed in by the application.
  struct Settings {
    // Scheme, host and optional port of the tracking endpoint (https).
    std::string trackingHost;
    // The 5-character prefix of the guest token (a salt: never logged).
    std::string guestTokenPrefix;
  };

  static constexpr const char* TAG = "InstallTracking";
  static constexpr const char* kInstalledKey = "install_notified";
  static constexpr const char* kUserIdsKey = "userIds";
  static constexpr const char* kUserIdsGroup = "globalPref";
  static constexpr const char* kTrackerVersion = "3.0";
  static constexpr const char* kTrackingPath = "/it.php";

  static InstallTracker* getInstance();
  // Forgets the instance; requests still on their way find nothing. For tests.
  static void resetForTesting();

  InstallTracker(const InstallTracker&) = delete;
  InstallTracker& operator=(const InstallTracker&) = delete;

  void configure(const Settings& settings) { m_settings = settings; }
  // <tracking host>/it.php, or "" without a host.
  std::string trackingUrl() const;

  // Type 0 reports the install unless it is already recorded as reported;
  // any other type is a login report with the referral.
  void notify_server(RequestType type, const std::string& referral);
  // The notifier's "notifyInstall" ("PlayStore", "", "3.0").
  void notify_install(RequestType type);
  // A non-empty referral replaces the kept one. Only with network and a
  // logged-in XMPP client: the notifier's "notifyLogin" with the login facts
  // and the referral, which is then emptied; otherwise the referral waits.
  void notify_login(RequestType type, const std::string& referral);
  // Keeps the orientation and reports it through "notifyLogin" with the
  // login facts (empty without a client) and the kept referral, which stays.
  void notifyOrientation(RequestType type, const std::string& orientation);

  // The stored flag "install_notified" (false when never stored).
  bool is_install_notified() const;
  void set_install_notified(bool notified);
  // Stores the flag true and empties the referral.
  void onInstallNotified();
  // These empty the referral.
  void onLoginNotified() { resetReferral(); }
  void onInstallNotifyFailure() { resetReferral(); }
  void onLoginNotifyFailure() { resetReferral(); }
  void resetReferral() { m_referral.clear(); }
  // Does nothing.
  void saveUserId(const std::string& /*first*/, const std::string& /*second*/) {}

  // The notifier's last text.
  void setResponseString(const std::string& text) { m_response = text; }
  const std::string& getResponseString() const { return m_response; }
  const std::string& getReferral() const { return m_referral; }
  const std::string& getOrientation() const { return m_orientation; }

  // The text under "userIds" in the host's shared preference "globalPref".
  std::string getUserIds() const;
  // md5(prefix + userId + "guest") as 32 lower-case hex digits; "" for an empty id.
  std::string generate_guest_token(const std::string& userId) const;
  // The signed query (every value URL-encoded; "&sig=" is the MD5 of the
  // text before it followed by the raw Android id).
  std::string getAllParams(RequestType type, bool withTokens);
  // <tracking url>?<query of the type, with tokens>.
  std::string build_request(RequestType type);

  // The tracker's own request for the pending type: a GET of build_request
  // once the location is known (asked once when it is not).
  void setPendingRequestType(RequestType type) { m_requestType = type; }
  void build_http_request();
  void location_callback(const std::string& latitude, const std::string& longitude);

 private:
  InstallTracker() = default;
  struct LoginFacts {
    std::string userId;
    std::string token;  // Facebook and Google logins only (a secret)
    std::string typeName;
  };
  LoginFacts loginFacts() const;
  void callNotifyLogin(const LoginFacts& facts, const std::string& orientation);
  // Row 11's pieces and the token of row 13.
  void tokenPieces(RequestType type, bool withTokens, std::string* pieces, std::string* token) const;
  void onOwnReply(RequestType type, bool hasReply, bool succeeded, long code, const std::string& body);

  static InstallTracker* s_instance;

  Settings m_settings;
  std::string m_latitude;
  std::string m_longitude;
  std::string m_referral;
  std::string m_response;
  RequestType m_requestType = INSTALL;
  bool m_locationPending = false;
  std::string m_orientation;
  // Dies with the tracker; replies and location answers check it first.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace velmo
