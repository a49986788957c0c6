// DeviceHelper: the host's later answers. They arrive on host threads and are
// handed to the main thread, where the waiting callbacks run.

#include "DeviceHelper.h"
#include "LocationManager.h"
#include "Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserDefault.h"

namespace velmo {

// Moves the host's answers to the main thread by copying the arguments into closures that
// postToMain queues with the engine's scheduler. The advertising id is the exception: it is stored
// directly under m_lock. The callback lists need no lock, because the closures touch them on the
// main thread. Capturing a plain this is enough, since the single instance lives as long as the
// process.
void DeviceHelper::postToMain(std::function<void()> fn) {
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(fn));
}

void DeviceHelper::onDeviceIdRcvd(bool ok, const std::string& id) {
  postToMain([this, ok, id] {
    // An empty id clears the cache but leaves the stored "unique_identifier" setting as it was.
    m_uniqueIdentifier = id;
    if (!id.empty()) engine::UserDefault::getInstance()->setStringForKey("unique_identifier", id);
    // Taken out first: a callback that asks again queues for the next answer.
    std::vector<DeviceIdCallback> waiting;
    waiting.swap(m_deviceIdCallbacks);
    // A failed answer also reaches the waiting callbacks and uses them up; ok tells them the
    // outcome.
    for (const DeviceIdCallback& callback : waiting) callback(ok, id);
  });
}

void DeviceHelper::updateLocation(bool ok, const std::string& latitude, const std::string& longitude) {
  LocationStruct location;
  location.latitude = latitude;
  location.longitude = longitude;
  postToMain([ok, location] {
    LocationManager::getInstance()->updateLocation(ok, location.latitude, location.longitude);
  });
}

void DeviceHelper::onExternalPathReceived(bool ok, const std::string& path) {
  postToMain([this, ok, path] {
    std::vector<PathCallback> waiting;
    waiting.swap(m_externalPathCallbacks);
    for (const PathCallback& callback : waiting) callback(ok, path);
  });
}

void DeviceHelper::OnNetworkReachabilityChange(bool reachable) {
  Log::getInstance()->writeLog(Log::LOG_DEBUG, kTag, "DeviceHelper Callback isReachable : %d", reachable ? 1 : 0);
  std::lock_guard<std::mutex> lock(m_lock);
  // The lock covers just the walk over the list. Each closure holds its own copy of the listener,
  // so listeners run later without m_lock and may add another one.
  for (const ReachabilityListener& listener : m_reachabilityListeners) {
    postToMain([listener, reachable] { listener(reachable); });
  }
}

void DeviceHelper::onAdvertisingIdReceived(const std::string& id) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_advertisingId = id;
}

void DeviceHelper::onMessageFromIntentRecieved(const StringMap& values) {
  postToMain([this, values] {
    if (!m_intentMessageCallback) {
      Log::getInstance()->writeLog(Log::LOG_DEBUG, kTag, "parseIntent deeplink val 2");
      return;
    }
    if (values.empty()) {
      Log::getInstance()->writeLog(Log::LOG_DEBUG, kTag, "parseIntent deeplink val 3");
      return;
    }
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kTag, "parseIntent deeplink val 1");
    // Runs a copy, so the callback may replace m_intentMessageCallback without destroying the
    // function being executed.
    const IntentMessageCallback callback = m_intentMessageCallback;
    callback(values);
  });
}

}  // namespace velmo
