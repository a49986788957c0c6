#pragma once
// Installs the handlers of the native methods the host side calls
// (host/NativeCallbacks.h): device facts, log file, push token, referral,
// VPN state, one-time codes, invitations, safe area, reminders, permissions,
// alerts, orientation, the background tick, deep-integration messages, the
// attribution notice and the install-referrer notifier's text.
//
// Host calls arrive on host threads. Those that touch main-thread state reach
// it on the main thread: either their entry is a main-thread one (the host
// layer posts it) or the handler posts its work itself. The few that act at
// once (referral code, VPN report, invitation answer, safe area, journey
// events, orientation answer, advertising id) touch only what the
// application hooks declare safe for a host thread. The attribution notice
// (a login notice to the install tracker) and the notifier's text are posted
// to the main thread.
//
// Handlers reach the application object only through AppHooks; a hook not
// installed yet makes the call do nothing. One-time codes and tokens are
// never logged.

namespace velmo {

class HostCallbacks {
 public:
  // Installs every handler (again: replaces them). Call once at start-up,
  // on the main thread, after the engine's main-thread poster is installed.
  static void install();
  // Clears every handler installed here.
  static void uninstall();

  static constexpr const char* kErrorPopupKey = "error_popup";
  static constexpr float kPermissionErrorDelay = 2.0f;

 private:
  static void installDeviceHelper();
  static void installActivity();
  static void installActivityPosted();
  static void installOthers();
};

}  // namespace velmo
