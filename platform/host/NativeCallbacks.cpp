/*
 * Defines the process-wide callback entries and the registry that ties them to the main-thread
 * poster. Each entry's base constructor adds it to the registry, so installing a poster can flush
 * the main-thread entries and a test reset can reach every entry. A main-thread call goes from the
 * entry through postToMain to the poster, and comes back to the entry's deliver when the posted
 * function runs. The registry has one mutex and each entry has its own, and the registry's must
 * not be held while an entry is called.
 */
#include "host/NativeCallbacks.h"

#include <mutex>
#include <vector>

namespace host {
namespace {

// The mutex guards both slots and poster. The slots are plain pointers that are not owned and have
// no removal step, so an entry has to live as long as the registry is used.
struct Registry {
  std::mutex mutex;
  std::vector<internal::CallbackSlotBase*> slots;
  MainThreadPoster poster;
};

// Built on first use, because entry constructors run during static initialization and may get here
// before a namespace-scope object of another source file would be ready.
Registry& registry() {
  static Registry r;
  return r;
}

// Returns a copy so that callers loop without the registry lock. flushKept takes the entry's lock
// and then asks hasMainThreadPoster, which takes the registry lock; looping with the registry lock
// held would reverse that order and could deadlock.
std::vector<internal::CallbackSlotBase*> allSlots() {
  std::lock_guard<std::mutex> lock(registry().mutex);
  return registry().slots;
}

}  // namespace

namespace internal {

CallbackSlotBase::CallbackSlotBase(const char* name, Delivery delivery, Unhandled unhandled)
    : name_(name), delivery_(delivery), unhandled_(unhandled) {
  std::lock_guard<std::mutex> lock(registry().mutex);
  // Registration order is construction order, which within one source file is the order of
  // definition. Flushing a late poster follows it. Only the pointer is stored here, since the
  // derived part of the entry is not built yet and its virtual methods must not be called.
  registry().slots.push_back(this);
}

bool postToMain(std::function<void()> fn) {
  MainThreadPoster poster;
  {
    std::lock_guard<std::mutex> lock(registry().mutex);
    // Copied so that the poster runs outside the lock: a poster that runs fn at once may lead to a
    // handler that calls another main-thread entry, which comes back here and would lock the same
    // mutex twice.
    poster = registry().poster;
  }
  // On false fn has not run, so the caller's shared arguments are still intact and can be kept or
  // dropped.
  if (!poster) return false;
  poster(std::move(fn));
  return true;
}

}  // namespace internal

void setMainThreadPoster(MainThreadPoster poster) {
  {
    std::lock_guard<std::mutex> lock(registry().mutex);
    registry().poster = std::move(poster);
  }
  // Uninstalling ends here; kept calls stay in their entries until a later poster arrives.
  if (!hasMainThreadPoster()) return;
  for (auto* slot : allSlots()) {
    // At-once entries are skipped because their kept calls wait only for a handler, which
    // setHandler takes care of. An entry without a handler returns from flushKept with its calls
    // still kept.
    if (slot->delivery() == Delivery::kMainThread) slot->flushKept();
  }
}

bool hasMainThreadPoster() {
  std::lock_guard<std::mutex> lock(registry().mutex);
  return static_cast<bool>(registry().poster);
}

void resetNativeCallbacksForTesting() {
  {
    std::lock_guard<std::mutex> lock(registry().mutex);
    registry().poster = nullptr;
  }
  // Functions already handed to the old poster are not recalled. One that runs later looks up the
  // handler then, and if there is none its call is kept or dropped by the entry's own rule.
  for (auto* slot : allSlots()) slot->resetForTesting();
}

namespace native {

constexpr Delivery kAtOnce = Delivery::kAtOnce;
constexpr Delivery kMain = Delivery::kMainThread;
constexpr Unhandled kKeep = Unhandled::kKeep;
constexpr Unhandled kDrop = Unhandled::kDrop;

namespace deviceHelper {
NativeCallback<void(bool, std::string)> deviceIdCb("deviceIdCb", kAtOnce, kKeep);
NativeCallback<void(bool, std::string, std::string)> onLocationUpdate("onLocationUpdate", kAtOnce, kKeep);
NativeCallback<void(bool, std::string)> externalStorageImageCb("externalStorageImageCb", kAtOnce, kKeep);
NativeCallback<void(std::string)> advertisingIdReceived("advertisingIdReceived", kAtOnce, kKeep);
NativeCallback<void(std::string)> attributionTrack("attributionTrack", kAtOnce, kKeep);
NativeCallback<void(bool)> showTelephonePermission("showTelephonePermission", kMain, kDrop);
NativeCallback<void(bool)> showLocationPermissionError("showLocationPermissionError", kMain, kDrop);
// The "Helper." prefix tells this entry from the activity's entry of the same name in log lines;
// "SmsReceiver." and "LocationRetriever." below do the same.
NativeCallback<void(StringMap)> deepIntegratedMessageRecieved("Helper.deepIntegratedMessageRecieved", kAtOnce,
                                                              kKeep);
}  // namespace deviceHelper

namespace networkChangedReceiver {
NativeCallback<void(bool)> reachabilityCallback("reachabilityCallback", kAtOnce, kDrop);
}

namespace vlog {
// Queries register like callbacks, so a test reset clears their handlers, but they have no kept
// calls and their flushKept does nothing.
NativeQuery<std::string()> getLogFileName("getLogFileName", std::string());
NativeQuery<std::string()> getTimeStamp("getTimeStamp", std::string());
}  // namespace vlog

namespace pushPlugin {
NativeCallback<void(std::string)> onPushTokenReceived("onPushTokenReceived", kAtOnce, kKeep);
}

namespace inviteReceiver {
NativeCallback<void(std::string)> setRefer("setRefer", kAtOnce, kKeep);
}

namespace networkMonitor {
NativeCallback<void(std::string)> onnetworkChangeReceived("onnetworkChangeReceived", kAtOnce, kKeep);
}

namespace smsReceiver {
NativeCallback<void(std::string)> otpRequestCallback("SmsReceiver.otpRequestCallback", kMain, kKeep);
}

namespace activity {
NativeCallback<void(std::string, bool)> gameRequestCallback("gameRequestCallback", kAtOnce, kKeep);
NativeCallback<void(std::string)> leaveGameRequestCallback("leaveGameRequestCallback", kMain, kKeep);
// Every kept call is replayed, not just the newest: after three calls a late handler runs three
// times, and the last values are the current ones.
NativeCallback<void(int32_t, int32_t, int32_t, int32_t)> setSafeArea("setSafeArea", kAtOnce, kKeep);
NativeCallback<void(std::string)> otpRequestCallback("otpRequestCallback", kMain, kKeep);
// A main-thread entry with kDrop can lose a call at two points: in post when there is no poster,
// or later on the main thread when deliver finds no handler.
NativeCallback<void()> onShowStoragePermission("onShowStoragePermission", kMain, kDrop);
NativeCallback<void()> onShowTelephonePermission("onShowTelephonePermission", kMain, kDrop);
NativeCallback<void()> setDeepLinkUrlCallback("setDeepLinkUrlCallback", kAtOnce, kDrop);
NativeCallback<void(StringMap)> deepIntegratedMessageRecieved("deepIntegratedMessageRecieved", kAtOnce, kKeep);
NativeCallback<void(std::string, std::string, std::string, std::string)> sendPushDetailsToSer(
    "sendPushDetailsToSer", kMain, kKeep);
NativeCallback<void(std::string)> onHintTextReceived("onHintTextReceived", kMain, kKeep);
NativeCallback<void(std::string, std::string, std::string, std::string)> saveReminderDetails(
    "saveReminderDetails", kMain, kKeep);
NativeCallback<void(std::string)> sendAppKillEvent("sendAppKillEvent", kAtOnce, kDrop);
NativeCallback<void(std::string)> deletedReminderDetails("deletedReminderDetails", kMain, kKeep);
NativeCallback<void(std::string)> sendAlarmPermissionStatus("sendAlarmPermissionStatus", kAtOnce, kKeep);
NativeCallback<void(int32_t)> updateEditboxFocus("updateEditboxFocus", kMain, kDrop);
NativeCallback<void(int32_t)> alertDialogButtonPressed("alertDialogButtonPressed", kMain, kDrop);
NativeQuery<std::string()> updateOrientation("updateOrientation", std::string());
NativeCallback<void()> HandlerCallback("HandlerCallback", kAtOnce, kDrop);
NativeCallback<void(std::string)> ImagePathRcv("ImagePathRcv", kAtOnce, kKeep);
}  // namespace activity

namespace locationRetriever {
NativeCallback<void()> onShowLocationPermission("LocationRetriever.onShowLocationPermission", kMain, kDrop);
NativeCallback<void()> enableLocation("enableLocation", kAtOnce, kDrop);
}  // namespace locationRetriever

namespace webViewScript {
NativeCallback<void(bool)> checkGalleryPermission("checkGalleryPermission", kMain, kDrop);
NativeCallback<void()> showPermissionError("showPermissionError", kMain, kDrop);
}  // namespace webViewScript

namespace installReferrer {
NativeCallback<void(std::string)> showMsg("showMsg", kAtOnce, kKeep);
}

// onSurfaceCreated before onSurfaceChanged: when the engine connects late, the
// kept launch is posted before the kept sizes (slots flush in this order).
namespace engineView {
// Each entry keeps its own queue, so interleaving between the two is lost: created, changed,
// created, changed is flushed by a new poster as both created calls, then both changed calls. If
// the poster is installed first, the order of the setHandler calls decides instead.
NativeCallback<void(int32_t, int32_t)> onSurfaceCreated("onSurfaceCreated", kMain, kKeep);
NativeCallback<void(int32_t, int32_t)> onSurfaceChanged("onSurfaceChanged", kMain, kKeep);
NativeCallback<void()> onPause("onPause", kMain, kDrop);
NativeCallback<void()> onResume("onResume", kMain, kDrop);
}  // namespace engineView

namespace desktopScreen {
NativeCallback<void(std::string)> orientationAsked("desktopScreen.orientationAsked", kMain, kDrop);
}  // namespace desktopScreen

namespace locationPlugin {
NativeCallback<void(std::string, bool, std::string, std::string)> nativeOnLocationUpdated(
    "nativeOnLocationUpdated", kAtOnce, kDrop);
NativeCallback<void(std::string, bool)> onShowLocationPermission("onShowLocationPermission", kAtOnce, kDrop);
}  // namespace locationPlugin

namespace nearbyPlugin {
using Texts4 = NativeCallback<void(std::string, std::string, std::string, std::string)>;
using ClassOnly = NativeCallback<void(std::string)>;
// The aliases name exactly the types of the extern declarations; a different parameter list here
// would conflict with them and not compile.
Texts4 nativeOnSubscribeResult("nativeOnSubscribeResult", kAtOnce, kDrop);
ClassOnly nativeOnNearbyConnectSuccess("nativeOnNearbyConnectSuccess", kAtOnce, kDrop);
ClassOnly nativeOnNearbyConnectDenied("nativeOnNearbyConnectDenied", kAtOnce, kDrop);
ClassOnly nativeOnPublishSuccess("nativeOnPublishSuccess", kAtOnce, kDrop);
ClassOnly nativeOnSubcribeSuccess("nativeOnSubcribeSuccess", kAtOnce, kDrop);
ClassOnly nativeOnStopPublishSuccess("nativeOnStopPublishSuccess", kAtOnce, kDrop);
ClassOnly nativeOnStopSubscribeSuccess("nativeOnStopSubscribeSuccess", kAtOnce, kDrop);
ClassOnly nativeOnStopConnectionSuccess("nativeOnStopConnectionSuccess", kAtOnce, kDrop);
Texts4 nativeOnPublisherLost("nativeOnPublisherLost", kAtOnce, kDrop);
}  // namespace nearbyPlugin

namespace adsPlugin {
NativeCallback<void(std::string, int32_t, int32_t, std::string, std::string)> nativeOnVelmoAdsResult(
    "nativeOnVelmoAdsResult", kAtOnce, kDrop);
}

}  // namespace native
}  // namespace host
