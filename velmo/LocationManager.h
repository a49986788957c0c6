#pragma once
// The last location the host's device-facts class reported, and the callers
// waiting for one. A cached latitude or longitude of exactly "0.0" counts as
// no location, so the host is asked again.
//
// Main thread: requests come from there and the host's answers are posted
// there (DeviceHelper::updateLocation). The instance lives for the process.

#include <functional>
#include <string>
#include <vector>

#include "LocationStruct.h"

namespace velmo {

class LocationManager {
 public:
  using Callback = std::function<void(bool ok, const std::string& latitude, const std::string& longitude)>;

  static LocationManager* getInstance();

  // Queues a non-empty callback. With no location yet, or `force`, asks the
  // host and leaves the callbacks waiting; otherwise answers every waiting
  // callback from the cache before returning.
  void getLocation(Callback callback, bool force);
  // getLocation, then a copy of the cached location at once (maybe "0.0").
  LocationStruct getLocationSync(Callback callback, bool force);
  // True when the cached latitude or longitude is "0.0" or empty.
  bool needToUpdateLocation() const;
  // Caches the location whatever `ok` says, then calls every waiting
  // callback with the answer, in order, and empties the list.
  void updateLocation(bool ok, const std::string& latitude, const std::string& longitude);

  std::size_t waitingCallbacksForTesting() const { return m_callbacks.size(); }
  void resetForTesting();

 private:
  LocationManager() = default;
  static constexpr const char* kTag = "LocationManager";

  LocationStruct m_location;
  std::vector<Callback> m_callbacks;
};

}  // namespace velmo
