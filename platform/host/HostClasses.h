#pragma once
// Names of the Java side's classes, as the JNI wrappers and the desktop host
// both use them. The device class, its network receiver and the install
// notifier have fixed names; the others are the classes of this app's own
// Java side, one constant per role.

namespace host::classes {

// The device-facts class: identifiers, app and device descriptions, formats.
constexpr const char* kDeviceHelper = "com/velmo/DeviceHelper/Helper";
// Its reachability receiver.
constexpr const char* kNetworkChangedReceiver = "com/velmo/DeviceHelper/NetworkChangedReceiver";
// The log class: file writing on or off, and the log file's name and time stamp.
constexpr const char* kVLog = "com/velmo/DeviceHelper/VLog";
// The install-referrer notifier.
constexpr const char* kInstallReferrer = "com/velmo/installreferernotifier/InstallReferrerNotifier";

// The host activity: alerts, notifications, reminders, mail, permissions, ...
constexpr const char* kActivity = "com/velmo/quandrelo/AppActivity";
// Static number-formatting methods.
constexpr const char* kNumberFormatter = "com/velmo/quandrelo/NumberFormatter";
// The vibrate method.
constexpr const char* kSoundUtil = "com/velmo/quandrelo/SoundUtil";
// Screen facts in the activity's package (not the device-facts class).
constexpr const char* kDeviceUtil = "com/velmo/quandrelo/DeviceUtil";
// The activity-side location class that shows the enable-location prompt.
constexpr const char* kLocationRetriever = "com/velmo/quandrelo/LocationRetriever";
// The invite receiver, the network (VPN) monitor and the SMS receiver.
constexpr const char* kInviteReceiver = "com/velmo/quandrelo/InviteReceiver";
constexpr const char* kNetworkMonitor = "com/velmo/quandrelo/NetworkMonitor";
constexpr const char* kSmsReceiver = "com/velmo/quandrelo/SmsReceiver";
// The web view's script interface.
constexpr const char* kWebViewScript = "com/velmo/quandrelo/WebViewScriptInterface";
// The engine's helper class: "openURL" hands an address to the system's browser.
constexpr const char* kEngineHelper = "com/velmo/engine/EngineHelper";
// The push plug-in class: "getPushToken", answered by onPushTokenReceived.
constexpr const char* kPushPlugin = "com/velmo/plugin/PushNotification";

}  // namespace host::classes
