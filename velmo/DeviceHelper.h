#pragma once
// Device and app facts, asked of the host's device-facts class
// (host::classes::kDeviceHelper) through the wrappers of HostCalls.h.
//
// Threads: getters run on the calling thread (normally the main thread).
// Answers the host gives later (device id, location, external picture path,
// reachability, deep-integration messages) arrive through the native entries
// on host threads (HostCallbacks installs them); they are posted to the
// engine's main-thread queue, so every waiting callback and listener runs on
// the main thread. The advertising id is written on a host thread and read
// on the main thread under a lock.
//
// Asynchronous facts: a request appends its callback to a list and asks the
// host; the answer is posted to the main thread, where every waiting callback
// is called once, in arrival order, and the list emptied.
//
// The single instance is made on first use and lives to the end of the process.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "UrlPlaceholders.h"
#include "ZipExtractor.h"

namespace velmo {

class DeviceHelper {
 public:
  using DeviceIdCallback = std::function<void(bool ok, const std::string& id)>;
  using PathCallback = std::function<void(bool ok, const std::string& path)>;
  // Told of every reachability change, on the main thread.
  using ReachabilityListener = std::function<void(bool reachable)>;
  using StringMap = std::map<std::string, std::string>;
  using IntentMessageCallback = std::function<void(const StringMap& values)>;

  // Makes the helper on first use; making it asks the host to fetch the
  // advertising id.
  static DeviceHelper* getInstance();

  // ---- asked of the host on every call ----
  bool IsNetworkAvailable();
  std::string getMacAdd();
  std::string getAppName();
  std::string getInstalledApplications();
  std::string getDeviceSizeType();
  std::string getInstallerStoreName();
  // Static: the declaration sender asks it without the instance.
  static std::string getAppVersion();

  // Address placeholders and the own-host check (velmo::UrlPlaceholders) and
  // zip extraction (velmo::ZipExtractor), under the names their callers use.
  static void formatUrl(std::string& url) { UrlPlaceholders::formatUrl(url); }
  static bool isVelmoUrl(std::string url) { return UrlPlaceholders::isVelmoUrl(std::move(url)); }
  static bool equalsIgnoreCase(std::string a, std::string b) {
    return UrlPlaceholders::equalsIgnoreCase(std::move(a), std::move(b));
  }
  static bool contains(std::string text, std::string part) {
    return UrlPlaceholders::contains(std::move(text), std::move(part));
  }
  static void replaceStringInPlace(std::string& subject, const std::string& search, const std::string& replace) {
    UrlPlaceholders::replaceStringInPlace(subject, search, replace);
  }
  static void unCompressZipedFile(const std::string& archivePath, ZipExtractor::Callback callback) {
    ZipExtractor::unCompressZipedFile(archivePath, std::move(callback));
  }
  static void unCompressZipedFileHelper(const std::string& archivePath, ZipExtractor::Callback callback) {
    ZipExtractor::unCompressZipedFileHelper(archivePath, std::move(callback));
  }
  static bool createDirectory(const std::string& path) { return ZipExtractor::createDirectory(path); }
  std::string getOperator();
  std::string getDeviceOEM();
  std::string getDeviceOsVer();
  std::string getDeviceModel();
  std::string getNetworkType();
  std::string getBSSID();
  std::string getCurrencySymbol();
  std::string getCurrencyCode();
  std::string getAllowedPermissions();
  // The device language's name in capitals ("ENGLISH", "FRENCH", ...), from
  // the engine's language code; "ENGLISH" for a language outside the list.
  std::string getLocaleLanguage();
  // The same for an ISO 639-1 code.
  static std::string localeLanguageOf(const std::string& code);
  std::string getNumberInFormat(int64_t number);
  std::string getNumberInShortFormat(int64_t number);
  StringMap getKeyValueFromUrl(const std::string& address);
  bool isAppOnForeground();

  // ---- cached ----
  // The stored advertising id; while it is empty, asks the host again.
  std::string getAdvertisingId();
  // Cached once the host gives a non-empty answer.
  std::string getAndroidId();
  std::string getPackageName();

  // ---- fixed answers ----
  std::string getDeviceIdType() const { return "androidId"; }
  std::string getAppSource() const { return "PlayStore"; }
  bool isRunningOnSimulator() const { return false; }
  void preventFileFromiCloudStorage(const std::string&) const {}

  // ---- the unique identifier ----
  // Queues a non-empty callback; answers from the cache, the stored setting
  // "unique_identifier" or the host (stored even when empty). A known
  // identifier is also delivered to every waiting callback on the main
  // thread, after this call returns. An empty answer keeps the callbacks
  // waiting for the host's deviceIdCb.
  std::string getUniqueIdentifier(bool flag, DeviceIdCallback callback);
  std::string getNormalizedDeviceId() { return getUniqueIdentifier(false, nullptr); }

  // ---- the logged-in user, through AppHooks ----
  std::string getUserID();
  // The session password: a secret; never log it.
  std::string getToken();

  // ---- requests answered later ----
  // Asks for a location; the answer goes to LocationManager on the main thread.
  void getLocation();
  // Queues the callback, then asks the host to store the picture.
  void saveAndGetImagePathInExternalStorage(const std::string& imagePath, PathCallback callback);
  // Adds a reachability listener (an empty one is ignored).
  void SetNetworkChangeListener(ReachabilityListener listener);
  // The application object sets it to receive deep-integration messages.
  void setIntentMessageCallback(IntentMessageCallback callback);

  // ---- answers from the host (any thread; they post to the main thread) ----
  void onDeviceIdRcvd(bool ok, const std::string& id);
  void updateLocation(bool ok, const std::string& latitude, const std::string& longitude);
  void onExternalPathReceived(bool ok, const std::string& path);
  void OnNetworkReachabilityChange(bool reachable);
  void onAdvertisingIdReceived(const std::string& id);
  void onMessageFromIntentRecieved(const StringMap& values);

  // Forgets every cache, list, listener and callback.
  void resetForTesting();
  std::size_t waitingDeviceIdCallbacksForTesting() const { return m_deviceIdCallbacks.size(); }

 private:
  DeviceHelper() = default;
  static void postToMain(std::function<void()> fn);

  static constexpr const char* kTag = "DeviceHelper";

  // Main thread.
  std::string m_uniqueIdentifier;
  std::string m_androidId;
  std::string m_packageName;
  std::vector<DeviceIdCallback> m_deviceIdCallbacks;
  std::vector<PathCallback> m_externalPathCallbacks;
  IntentMessageCallback m_intentMessageCallback;

  // Any thread, under m_lock.
  mutable std::mutex m_lock;
  std::string m_advertisingId;
  std::vector<ReachabilityListener> m_reachabilityListeners;
};

}  // namespace velmo
