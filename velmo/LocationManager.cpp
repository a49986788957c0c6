#include "LocationManager.h"

#include "DeviceHelper.h"

namespace velmo {

LocationManager* LocationManager::getInstance() {
  static LocationManager* const instance = new LocationManager();
  return instance;
}

void LocationManager::getLocation(Callback callback, bool force) {
  if (callback) m_callbacks.push_back(std::move(callback));
  if (force || needToUpdateLocation()) {
    DeviceHelper::getInstance()->getLocation();
    return;
  }
  const LocationStruct cached = m_location;
  updateLocation(true, cached.latitude, cached.longitude);
}

LocationStruct LocationManager::getLocationSync(Callback callback, bool force) {
  getLocation(std::move(callback), force);
  return m_location;
}

bool LocationManager::needToUpdateLocation() const {
  // An empty text (a failed answer) is no location either.
  for (const std::string* text : {&m_location.latitude, &m_location.longitude}) {
    if (text->empty() || *text == "0.0") return true;
  }
  return false;
}

void LocationManager::updateLocation(bool ok, const std::string& latitude, const std::string& longitude) {
  m_location.latitude = latitude;
  m_location.longitude = longitude;
  std::vector<Callback> waiting;
  waiting.swap(m_callbacks);
  for (const Callback& callback : waiting) callback(ok, latitude, longitude);
}

void LocationManager::resetForTesting() {
  m_location = LocationStruct();
  m_callbacks.clear();
}

}  // namespace velmo
