#pragma once
// The doors from this library to the application object and the XMPP client.
//
// velmo sits below the game: it may not include the application object or
// the XMPP client. Where the host bridge, the device facts or a host callback
// must reach them, it calls one of these hooks, which the application installs
// at start-up (AppHooks::install). A hook left empty does nothing and answers
// its type's default (false, "", 0).
//
// Threads: install and get from any thread; get() hands out the installed set
// as an immutable snapshot, so a hook may be called while another thread
// installs a new set. Which thread calls a hook is stated beside it; the
// application's implementation must tolerate that thread.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace velmo {

struct AppHooks {
  // ---- application core, main thread ----
  std::function<bool()> isApplicationRunningInBackground;
  std::function<bool()> isGooglePlayStoreBuild;
  std::function<void(bool)> sendNotificationStatusToServer;
  std::function<void(float delay)> showStoragePermissionPopup;
  std::function<void(float delay)> showLocationPermissionPopup;
  std::function<void(float delay)> showTelephonePermissionPopup;
  std::function<void(float delay, std::string text)> showErrMsg;
  std::function<void(std::string permission)> notifyPermissionDenied;
  // Opens an address in the system browser.
  std::function<void(std::string url)> openUrl;
  // The application object as a scheduler target (deferred pop-ups are
  // scheduled on it under "error_popup", which showErrMsg cancels). Never
  // dereferenced here.
  void* applicationTarget = nullptr;

  // ---- application services, main thread ----
  std::function<void(std::string tableId)> afterLogInLeaveTable;
  std::function<void(std::string code)> otpRecieve;
  std::function<void(std::string, std::string, std::string, std::string)> onLaunchedFromPush;
  std::function<void(std::string number)> onHintTextReceivedFromAndroid;
  std::function<void(std::string, std::string, std::string, std::string)> saveReminderDetails;
  std::function<void(std::string, bool)> deletedReminderDetails;
  std::function<void(int)> updateEditboxFocusAfterHint;
  std::function<void(int button)> callfunctionOfSystemAlert;

  // ---- called at once on a host thread ----
  std::function<void(std::string code)> saveDeepLinkReferralCodeString;
  std::function<void(bool detected)> onVPNConnectionDetected;
  std::function<void(std::string invitationId, bool accepted)> replyInvitation;
  std::function<void(float, float, float, float)> setSafeArea;
  std::function<void(std::string eventName)> sendUserJourneyEvent;
  // The orientation name to use now.
  std::function<std::string()> androidFocusChnaged;

  // ---- analytics routes of the application object, main thread ----
  // A configured event for the game server (RummyApplication::LogEventToServer
  // with the parameters as JSON).
  std::function<void(std::string name, std::map<std::string, std::string> parameters)> logEventToServer;
  // A configured event for the attribution service
  // (RummyApplication::sendEventsToAppsFlyerAndSingular).
  std::function<void(std::string name, std::map<std::string, std::string> parameters)>
      sendEventsToAppsFlyerAndSingular;
  // Whether the install may be reported (RummyApplication::doWeNeedInstallTrack);
  // the session object asks once, when it is made.
  std::function<bool()> doWeNeedInstallTrack;

  // ---- the XMPP client, main thread (pushNotificationCallBack: any thread) ----
  std::function<bool()> isJabberInitialised;
  // The XMPP client is logged in (its session is open).
  std::function<bool()> isJabberLoggedIn;
  // The client's login kind: 1 guest, 2 Facebook, 3 Google, 0 none; and its
  // name ("guest", "facebook", "google", otherwise "none").
  std::function<int()> getLoginType;
  std::function<std::string()> getLoginTypeValue;
  std::function<void(std::string token)> setPushToken;
  // The user part of the logged-in address; "" when none.
  std::function<std::string()> getMyJidNode;
  // The password of the client settings (a secret: never log it).
  std::function<std::string()> getSettingsPassword;

  // Replaces the installed set (an empty set uninstalls everything).
  static void install(AppHooks hooks);
  static std::shared_ptr<const AppHooks> get();
  static void resetForTesting() { install(AppHooks()); }

  // Calls one hook when it is installed; otherwise answers R().
  template <typename R, typename... P, typename... A>
  static R call(std::function<R(P...)> AppHooks::*member, A&&... args) {
    const std::shared_ptr<const AppHooks> hooks = get();
    const std::function<R(P...)>& fn = (*hooks).*member;
    if (!fn) return R();
    return fn(std::forward<A>(args)...);
  }
};

}  // namespace velmo
