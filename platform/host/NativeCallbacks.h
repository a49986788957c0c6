#pragma once
// The native methods the Java side calls, one entry per host class and method,
// grouped by host class (see HostClasses.h). Call an entry from any thread;
// the game installs each handler once (`entry.setHandler(fn)`).
//
// Each line gives: the JNI method name, its values, where the handler runs
// (at once on the calling thread, or posted to the main thread), and what
// happens to a call while no handler is installed (kept for the handler, or
// dropped). Answers to requests and user data (codes, tokens, links, picked
// files, reminders) are kept; momentary prompts and state pokes are dropped.

#include <cstdint>
#include <string>

#include "host/NativeCallback.h"
#include "host/Value.h"

namespace host::native {

// com/velmo/DeviceHelper/Helper
namespace deviceHelper {
// "deviceIdCb" (ok, id). At once; kept.
extern NativeCallback<void(bool, std::string)> deviceIdCb;
// "onLocationUpdate" (ok, latitude, longitude). At once; kept.
extern NativeCallback<void(bool, std::string, std::string)> onLocationUpdate;
// "externalStorageImageCb" (ok, path). At once; kept.
extern NativeCallback<void(bool, std::string)> externalStorageImageCb;
// "advertisingIdReceived" (id). At once; kept.
extern NativeCallback<void(std::string)> advertisingIdReceived;
// "attributionTrack" (data). At once; kept.
extern NativeCallback<void(std::string)> attributionTrack;
// "showTelephonePermission" (ignored flag). Main thread; dropped.
extern NativeCallback<void(bool)> showTelephonePermission;
// "showLocationPermissionError" (ignored flag). Main thread; dropped.
extern NativeCallback<void(bool)> showLocationPermissionError;
// "deepIntegratedMessageRecieved" (the JSON object as a map of texts). At once; kept.
extern NativeCallback<void(StringMap)> deepIntegratedMessageRecieved;
}  // namespace deviceHelper

// com/velmo/DeviceHelper/NetworkChangedReceiver
namespace networkChangedReceiver {
// "reachabilityCallback" (reachable). At once; dropped.
extern NativeCallback<void(bool)> reachabilityCallback;
}  // namespace networkChangedReceiver

// com/velmo/DeviceHelper/VLog
namespace vlog {
// "getLogFileName": the log file's full path. At once; "" without a handler.
extern NativeQuery<std::string()> getLogFileName;
// "getTimeStamp": the logger's local time stamp. At once; "" without a handler.
extern NativeQuery<std::string()> getTimeStamp;
}  // namespace vlog

// The push plug-in class.
namespace pushPlugin {
// "onPushTokenReceived" (token). At once; kept.
extern NativeCallback<void(std::string)> onPushTokenReceived;
}  // namespace pushPlugin

// The invite receiver.
namespace inviteReceiver {
// "setRefer" (referral code). At once; kept.
extern NativeCallback<void(std::string)> setRefer;
}  // namespace inviteReceiver

// The network (VPN) monitor.
namespace networkMonitor {
// "onnetworkChangeReceived" (text; exactly "true" means a VPN). At once; kept.
extern NativeCallback<void(std::string)> onnetworkChangeReceived;
}  // namespace networkMonitor

// The SMS receiver.
namespace smsReceiver {
// "otpRequestCallback" (one-time code). Main thread; kept.
extern NativeCallback<void(std::string)> otpRequestCallback;
}  // namespace smsReceiver

// The host activity.
namespace activity {
// "gameRequestCallback" (invitation id, accepted). At once; kept.
extern NativeCallback<void(std::string, bool)> gameRequestCallback;
// "leaveGameRequestCallback" (table id). Main thread; kept.
extern NativeCallback<void(std::string)> leaveGameRequestCallback;
// "setSafeArea" (p1, p2, p3, p4 in the host's order). At once; kept.
extern NativeCallback<void(int32_t, int32_t, int32_t, int32_t)> setSafeArea;
// "otpRequestCallback" (one-time code). Main thread; kept.
extern NativeCallback<void(std::string)> otpRequestCallback;
// "onShowStoragePermission". Main thread; dropped.
extern NativeCallback<void()> onShowStoragePermission;
// "onShowTelephonePermission". Main thread; dropped.
extern NativeCallback<void()> onShowTelephonePermission;
// "setDeepLinkUrlCallback" (does nothing in the game). At once; dropped.
extern NativeCallback<void()> setDeepLinkUrlCallback;
// "deepIntegratedMessageRecieved" (the JSON object as a map of texts). At once; kept.
extern NativeCallback<void(StringMap)> deepIntegratedMessageRecieved;
// "sendPushDetailsToSer" (four texts of the push that launched the app). Main thread; kept.
extern NativeCallback<void(std::string, std::string, std::string, std::string)> sendPushDetailsToSer;
// "onHintTextReceived" (picked phone number). Main thread; kept.
extern NativeCallback<void(std::string)> onHintTextReceived;
// "saveReminderDetails" (four texts). Main thread; kept.
extern NativeCallback<void(std::string, std::string, std::string, std::string)> saveReminderDetails;
// "sendAppKillEvent" (unused text). At once; dropped.
extern NativeCallback<void(std::string)> sendAppKillEvent;
// "deletedReminderDetails" (text). Main thread; kept.
extern NativeCallback<void(std::string)> deletedReminderDetails;
// "sendAlarmPermissionStatus" (journey event name). At once; kept.
extern NativeCallback<void(std::string)> sendAlarmPermissionStatus;
// "updateEditboxFocus" (number). Main thread; dropped.
extern NativeCallback<void(int32_t)> updateEditboxFocus;
// "alertDialogButtonPressed" (button number). Main thread; dropped.
extern NativeCallback<void(int32_t)> alertDialogButtonPressed;
// "updateOrientation": answers the orientation name to use now. At once; "" without a handler.
extern NativeQuery<std::string()> updateOrientation;
// "HandlerCallback": the background tick (runs the main-thread queue). At once; dropped.
extern NativeCallback<void()> HandlerCallback;
// "ImagePathRcv" (path of the picked picture). At once; kept.
extern NativeCallback<void(std::string)> ImagePathRcv;
}  // namespace activity

// The activity-side location retriever.
namespace locationRetriever {
// "onShowLocationPermission". Main thread; dropped.
extern NativeCallback<void()> onShowLocationPermission;
// "enableLocation" (does nothing in the game). At once; dropped.
extern NativeCallback<void()> enableLocation;
}  // namespace locationRetriever

// The web view's script interface.
namespace webViewScript {
// "checkGalleryPermission" (granted). Main thread; dropped.
extern NativeCallback<void(bool)> checkGalleryPermission;
// "showPermissionError". Main thread; dropped.
extern NativeCallback<void()> showPermissionError;
}  // namespace webViewScript

// The install-referrer notifier.
namespace installReferrer {
// "showMsg" (the notifier's text). At once; kept.
extern NativeCallback<void(std::string)> showMsg;
}  // namespace installReferrer

// The engine's view on the Java side (its GL surface and renderer): the app's
// life as the engine sees it. The engine installs these handlers itself
// (engine::HostLifecycle); nothing above it does. Each posts one call into the
// engine's application object, so lifecycle calls reach it on the main
// thread in the order the host made them. Sizes are surface pixels.
namespace engineView {
// "onSurfaceCreated" (width, height): the surface exists; the first one
// launches the application. Main thread; kept.
extern NativeCallback<void(int32_t, int32_t)> onSurfaceCreated;
// "onSurfaceChanged" (width, height): the surface's new size. Main thread; kept.
extern NativeCallback<void(int32_t, int32_t)> onSurfaceChanged;
// "onPause": the app left the foreground. Main thread; dropped.
extern NativeCallback<void()> onPause;
// "onResume": the app is in the foreground again. Main thread; dropped.
extern NativeCallback<void()> onResume;
}  // namespace engineView

// The desktop's own screen, no phone entry: a phone with its rotation free
// turns its screen when the app asks for an orientation (the activity's
// "setOrientation") and reports the new surface size. The desktop host calls
// orientationAsked with "portrait" or "landscape" (DesktopHost.h says when);
// whoever owns the desktop's surface (the window, or a headless run) installs
// the handler and turns the surface. Main thread; dropped without a handler
// (a host that owns no surface keeps its frame).
namespace desktopScreen {
extern NativeCallback<void(std::string)> orientationAsked;
}  // namespace desktopScreen

// Plug-in classes: every method carries the plug-in's host class name first,
// by which the plug-in framework finds the plug-in object. The framework
// installs these handlers; without it (or for an unknown class) calls are
// dropped. All at once, on the calling thread.
namespace locationPlugin {
// "nativeOnLocationUpdated" (class, ok, latitude, longitude).
extern NativeCallback<void(std::string, bool, std::string, std::string)> nativeOnLocationUpdated;
// "onShowLocationPermission" (class, granted).
extern NativeCallback<void(std::string, bool)> onShowLocationPermission;
}  // namespace locationPlugin

namespace nearbyPlugin {
extern NativeCallback<void(std::string, std::string, std::string, std::string)> nativeOnSubscribeResult;
extern NativeCallback<void(std::string)> nativeOnNearbyConnectSuccess;
extern NativeCallback<void(std::string)> nativeOnNearbyConnectDenied;
extern NativeCallback<void(std::string)> nativeOnPublishSuccess;
extern NativeCallback<void(std::string)> nativeOnSubcribeSuccess;
extern NativeCallback<void(std::string)> nativeOnStopPublishSuccess;
extern NativeCallback<void(std::string)> nativeOnStopSubscribeSuccess;
extern NativeCallback<void(std::string)> nativeOnStopConnectionSuccess;
extern NativeCallback<void(std::string, std::string, std::string, std::string)> nativeOnPublisherLost;
}  // namespace nearbyPlugin

namespace adsPlugin {
// "nativeOnVelmoAdsResult" (class, ad type, result code, unit id, message).
extern NativeCallback<void(std::string, int32_t, int32_t, std::string, std::string)> nativeOnVelmoAdsResult;
}  // namespace adsPlugin

}  // namespace host::native
