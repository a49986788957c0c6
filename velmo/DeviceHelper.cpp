#include "DeviceHelper.h"

#include <atomic>

#include "AppHooks.h"
#include "HostCalls.h"
#include "Log.h"
#include "engine/core/Application.h"
#include "engine/core/UserDefault.h"

namespace velmo {

DeviceHelper* DeviceHelper::getInstance() {
  static DeviceHelper* const instance = new DeviceHelper();
  // Asked after the instance exists, so a host that answers at once finds it.
  static std::atomic<bool> askedForAdvertisingId{false};
  if (!askedForAdvertisingId.exchange(true)) getAdvertisingIdJNI();
  return instance;
}

bool DeviceHelper::IsNetworkAvailable() { return isNetworkAvailableAndroidJNI(); }

std::string DeviceHelper::getMacAdd() {
  const std::string mac = getMacAddJNI();
  Log::getInstance()->writeLog(Log::LOG_DEBUG, kTag, "DeviceHelper getMacAdd : %s", mac.c_str());
  return mac;
}

std::string DeviceHelper::getAppName() { return getAppNameJNI(); }
std::string DeviceHelper::getInstalledApplications() { return getInstalledApplicationsJNI(); }
std::string DeviceHelper::getDeviceSizeType() { return getDeviceSizeTypeJNI(); }
std::string DeviceHelper::getInstallerStoreName() { return getInstallerStoreNameJNI(); }
std::string DeviceHelper::getAppVersion() { return getAppVersionJNI(); }
std::string DeviceHelper::getOperator() { return getOperatorJNI(); }
std::string DeviceHelper::getDeviceOEM() { return getDeviceOEMJNI(); }
std::string DeviceHelper::getDeviceOsVer() { return getDeviceOSVersionJNI(); }
std::string DeviceHelper::getDeviceModel() { return getDeviceModelJNI(); }
std::string DeviceHelper::getNetworkType() { return getNetworkTypeJNI(); }
std::string DeviceHelper::getBSSID() { return getBSSIDJNI(); }
std::string DeviceHelper::getCurrencySymbol() { return getCurrencySymbolJNI(); }
std::string DeviceHelper::getCurrencyCode() { return getCurrencyCodeJNI(); }
std::string DeviceHelper::getAllowedPermissions() { return getAllowedPermissionsJNI(); }

std::string DeviceHelper::getLocaleLanguage() {
  const engine::Application* application = engine::Application::getInstance();
  return localeLanguageOf(application ? application->getCurrentLanguageCode() : std::string());
}

std::string DeviceHelper::localeLanguageOf(const std::string& code) {
  // The engine's languages in the order of its language codes 0 to 18.
  static constexpr struct {
    const char* iso;
    const char* name;
  } kLanguages[] = {{"en", "ENGLISH"},   {"zh", "CHINESE"},    {"fr", "FRENCH"},    {"it", "ITALIAN"},
                    {"de", "GERMAN"},    {"es", "SPANISH"},    {"nl", "DUTCH"},     {"ru", "RUSSIAN"},
                    {"ko", "KOREAN"},    {"ja", "JAPANESE"},   {"hu", "HUNGARIAN"}, {"pt", "PORTUGUESE"},
                    {"ar", "ARABIC"},    {"nb", "NORWEGIAN"},  {"pl", "POLISH"},    {"tr", "TURKISH"},
                    {"uk", "UKRAINIAN"}, {"ro", "ROMANIAN"},   {"bg", "BULGARIAN"}};
  for (const auto& language : kLanguages) {
    if (code == language.iso) return language.name;
  }
  return code == "no" ? "NORWEGIAN" : "ENGLISH";
}
std::string DeviceHelper::getNumberInFormat(int64_t number) { return getNumberInFormatJNI(number); }
std::string DeviceHelper::getNumberInShortFormat(int64_t number) { return getNumberInShortJNI(number); }

DeviceHelper::StringMap DeviceHelper::getKeyValueFromUrl(const std::string& address) {
  return getKeyValueFromUrlJNI(address);
}

bool DeviceHelper::isAppOnForeground() { return isAppOnForegroundJNI(); }

std::string DeviceHelper::getAdvertisingId() {
  {
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_advertisingId.empty()) return m_advertisingId;
  }
  getAdvertisingIdJNI();
  std::lock_guard<std::mutex> lock(m_lock);
  return m_advertisingId;
}

std::string DeviceHelper::getAndroidId() {
  if (m_androidId.empty()) m_androidId = getAndroidIdJNI();
  return m_androidId;
}

std::string DeviceHelper::getPackageName() {
  if (m_packageName.empty()) m_packageName = getPackageNameJNI();
  return m_packageName;
}

std::string DeviceHelper::getUniqueIdentifier(bool flag, DeviceIdCallback callback) {
  if (callback) m_deviceIdCallbacks.push_back(std::move(callback));
  std::string id = m_uniqueIdentifier;
  if (id.empty()) id = engine::UserDefault::getInstance()->getStringForKey("unique_identifier", "");
  if (id.empty()) {
    id = getDeviceIdJNI(flag);
    engine::UserDefault::getInstance()->setStringForKey("unique_identifier", id);
  }
  m_uniqueIdentifier = id;
  if (!id.empty()) onDeviceIdRcvd(true, id);
  return id;
}

std::string DeviceHelper::getUserID() { return AppHooks::call(&AppHooks::getMyJidNode); }

std::string DeviceHelper::getToken() { return AppHooks::call(&AppHooks::getSettingsPassword); }

void DeviceHelper::getLocation() { getLocationJNI(); }

void DeviceHelper::saveAndGetImagePathInExternalStorage(const std::string& imagePath, PathCallback callback) {
  if (callback) m_externalPathCallbacks.push_back(std::move(callback));
  saveAndGetImagePathInExternalStorageJNI(imagePath);
}

void DeviceHelper::SetNetworkChangeListener(ReachabilityListener listener) {
  if (!listener) return;
  std::lock_guard<std::mutex> lock(m_lock);
  m_reachabilityListeners.push_back(std::move(listener));
}

void DeviceHelper::setIntentMessageCallback(IntentMessageCallback callback) {
  m_intentMessageCallback = std::move(callback);
}

void DeviceHelper::resetForTesting() {
  m_uniqueIdentifier.clear();
  m_androidId.clear();
  m_packageName.clear();
  m_deviceIdCallbacks.clear();
  m_externalPathCallbacks.clear();
  m_intentMessageCallback = nullptr;
  std::lock_guard<std::mutex> lock(m_lock);
  m_advertisingId.clear();
  m_reachabilityListeners.clear();
}

}  // namespace velmo
