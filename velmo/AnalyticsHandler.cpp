// AnalyticsHandler: creation, the INI files and their tables, the pushed
// parameters, the general parameters and the forwards. The routing and
// sending of events is in AnalyticsHandler_Events.cpp.

#include "AnalyticsHandler.h"

#include "AnalyticsKeys.h"
#include "AnalyticsText.h"
#include "AppHooks.h"
#include "AppsFlyerHandler.h"
#include "DeviceHelper.h"
#include "FacebookHandler.h"
#include "FlurryHandler.h"
#include "IniReader.h"
#include "LocationManager.h"
#include "Log.h"
#include "SingularHandler.h"
#include "VRequest.h"
#include "WebManager.h"
#include "WebManagerDiskCache.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"

namespace velmo {

namespace keys = analytics_keys;

// Builds the analytics front from two INI files and keeps the general parameters that go out with
// events. The constructor reads both files using the configured cipher, so configure has to run
// before the first getInstance. The initialize steps then turn the tracker rows into one
// name-to-codes table per destination, and until they run those tables are empty.
// fillGeneralParams refreshes the shared m_params that the event routing reads, while
// setParamsFromServer writes the pushed part of it and starts downloads under the cache names the
// constructor looks up.
const std::string PLATFORM = "android";
const AnalyticsHandler::Params AnalyticsHandler::defaultMap;
AnalyticsHandler* AnalyticsHandler::s_instance = nullptr;

namespace {

// A function-local static is built on first use, so configure works even when called during the
// start-up of other static objects.
AnalyticsHandler::Settings& settings() {
  static AnalyticsHandler::Settings current;
  return current;
}

// The cached download of a name when it is there, else the shipped copy.
std::string iniPath(const char* cacheName, const char* shipped) {
  // The name passed here must equal the diskCacheKey set in fetchIniIfNew. Both use the constants
  // of AnalyticsKeys.h; if they differed, a downloaded file would never be picked up.
  const std::string cached = WebManagerDiskCache::getBaseFilePath() + WebManagerDiskCache::encodeFilename(cacheName);
  return engine::FileUtils::getInstance()->isFileExist(cached) ? cached : std::string(shipped);
}

constexpr int kLoginGuest = 1;
constexpr int kLoginFacebook = 2;

}  // namespace

// Replaces the whole struct: a caller that fills in only the host also resets the cipher to an
// empty text.
void AnalyticsHandler::configure(const Settings& newSettings) { settings() = newSettings; }

const AnalyticsHandler::Settings& AnalyticsHandler::configuredSettings() { return settings(); }

AnalyticsHandler* AnalyticsHandler::getInstance() {
  // No lock guards the check and the creation, so the first call must not race with another
  // thread.
  if (!s_instance) s_instance = new AnalyticsHandler();
  return s_instance;
}

AnalyticsHandler* AnalyticsHandler::existingInstance() { return s_instance; }

// The next getInstance builds a new front, which looks up the file paths again and reads the
// settings as they are then. Pointers handed out earlier are dead after this.
void AnalyticsHandler::destroyInstanceForTesting() {
  delete s_instance;
  s_instance = nullptr;
}

AnalyticsHandler::AnalyticsHandler() {
  m_keysPath = iniPath(keys::kKeysIni, kShippedKeysFile);
  m_eventsPath = iniPath(keys::kEventsIni, kShippedEventsFile);
  Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "keysFileName is %s and eventsFileName is %s",
                               m_keysPath.c_str(), m_eventsPath.c_str());
  m_keys = std::make_unique<IniReader>(m_keysPath);
  m_keys->read_encrypted_file(settings().keyFileCipher, "=");
  m_events = std::make_unique<IniReader>(m_eventsPath);
  m_events->read_ini_file("=");
}

// The location callback tests whether its weak pointer has expired. That happens when the m_alive
// member is destroyed, right after this body.
AnalyticsHandler::~AnalyticsHandler() { *m_alive = false; }

void AnalyticsHandler::initialize() {
  initializeFlurry();
  initializeAppsflyer();
  initializeVelmoAnalytics();
}

void AnalyticsHandler::initializeFlurry() {
  const std::string key = m_keys->get_value(PLATFORM, keys::kFlurryKeyName, "");
  // Without a key no session starts and the table keeps its former state, empty on a first run. An
  // event that lists flurry still reaches the handler, but its general values are then looked up
  // with an empty table.
  if (key.empty()) return;
  FlurryHandler::getInstance()->startSession(key);
  m_flurryTable = getKeyValMapForTracker(keys::kTracker, keys::kFlurryParamsNum, keys::kFlurryKey, keys::kFlurryValue);
}

void AnalyticsHandler::initializeAppsflyer() {
  const std::string key = m_keys->get_value(PLATFORM, keys::kAppsflyerKeyName, "");
  if (key.empty()) return;
  AppsFlyerHandler* appsflyer = AppsFlyerHandler::getInstance();
  // The key, user id and currency are handed over before sendTracking, so they are in place when
  // it runs.
  appsflyer->setAppsFlyerKey(key);
  appsflyer->setUserId(DeviceHelper::getInstance()->getAndroidId());
  appsflyer->setCurrencyCode(DeviceHelper::getInstance()->getCurrencyCode());
  appsflyer->sendTracking();
  m_appsflyerTable = getKeyValMapForTracker(keys::kTracker, keys::kAppsflyerParamsNum, keys::kAppsflyerKey,
                                            keys::kAppsflyerValue);
}

// Needs no key: whether anything is sent to the own endpoint is decided for each event by the
// configured host.
void AnalyticsHandler::initializeVelmoAnalytics() {
  m_ownTable = getKeyValMapForTracker(keys::kTracker, keys::kVelmoAnalyticsParamsNum, keys::kVelmoAnalyticsKey,
                                      keys::kVelmoAnalyticsValue);
}

AnalyticsHandler::Params AnalyticsHandler::getKeyValMapForTracker(const std::string& section,
                                                                  const std::string& rowCount,
                                                                  const std::string& namePrefix,
                                                                  const std::string& codesPrefix) const {
  Params table;
  const int rows = leadingNumber(m_events->get_value(section, rowCount, ""));
  // Row suffixes start at 1, so a count of 2 reads rows 1 and 2 and ignores a row 3. With key1 =
  // dev and value1 = 1:2 the table maps dev to 1:2. A count of zero or less gives an empty table.
  for (int i = 1; i <= rows; ++i) {
    const std::string index = std::to_string(i);
    table.emplace(m_events->get_value(section, namePrefix + index, ""),
                  m_events->get_value(section, codesPrefix + index, ""));
  }
  return table;
}

void AnalyticsHandler::setParamsFromServer(const ServerParameters& parameters) {
  // These four fields are overwritten even by empty texts, and fillGeneralParams leaves them
  // alone, so they hold until the next push or, for the level, setUserLevel.
  m_params.level = parameters.level;
  m_params.initial_chips = parameters.chips;
  m_params.ispaiduser = parameters.isPaidUser;
  m_params.firsttimelogin = parameters.isFirstTimeLogin;
  fetchIniIfNew(keys::kKeysUrl, parameters.keysIniUrl, keys::kKeysIni);
  fetchIniIfNew(keys::kEventsUrl, parameters.eventsIniUrl, keys::kEventsIni);
}

void AnalyticsHandler::fetchIniIfNew(const char* storedKey, const std::string& address, const char* cacheName) {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  const std::string stored = store->getStringForKey(storedKey);
  // Addresses are compared as plain text. With A stored, a push of A stops here, even if the file
  // behind it has changed, while a push of B downloads and then stores B.
  if (!stored.empty() && stored == address) return;
  auto* request = new VRequest();
  request->url = address;
  request->diskCacheKey = cacheName;
  request->ttl = kIniTtl;
  WebManager::getInstance()->fetchWebPage(request);
  // Stored at once: a failed download is not asked for again until the server names another address.
  store->setStringForKey(storedKey, address);
  store->flush();
}

void AnalyticsHandler::fillGeneralParams() {
  DeviceHelper* device = DeviceHelper::getInstance();
  // Fields guarded by an empty check are asked for until they have a value and then kept. The user
  // id, permissions and language are read anew on each call because they can change while the app
  // runs.
  if (m_params.platform.empty()) m_params.platform = PLATFORM;
  if (m_params.deviceid.empty()) m_params.deviceid = device->getNormalizedDeviceId();
  if (m_params.devicename.empty()) m_params.devicename = device->getDeviceModel();
  if (m_params.osversion.empty()) m_params.osversion = device->getDeviceOsVer();
  fillLocation();
  if (m_params.gender.empty()) m_params.gender = FacebookHandler::getInstance()->getGender();
  m_params.userid = device->getUserID();
  m_params.allowed_permissions = device->getAllowedPermissions();
  m_params.locale_language = device->getLocaleLanguage();
  // Must follow the assignment of userid, which decides between NA and a real login type.
  fillLoginType();
  if (m_params.installerstorename.empty()) m_params.installerstorename = device->getInstallerStoreName();
  if (m_params.appversion.empty()) m_params.appversion = DeviceHelper::getAppVersion();
}

void AnalyticsHandler::fillLocation() {
  if (!m_params.latitude.empty() && !m_params.longitude.empty()) return;
  // The callback captures a weak pointer because it may run after the front is deleted. A shared
  // copy would keep the flag alive, and the check would then pass on a dead object.
  std::weak_ptr<bool> alive = m_alive;
  const LocationStruct now = LocationManager::getInstance()->getLocationSync(
      [this, alive](bool /*ok*/, const std::string& latitude, const std::string& longitude) {
        if (alive.expired()) return;
        m_params.latitude = latitude;
        m_params.longitude = longitude;
      },
      false);
  m_params.latitude = now.latitude;
  m_params.longitude = now.longitude;
}

void AnalyticsHandler::fillLoginType() {
  // An empty user id settles the answer alone, and the hook is then not called.
  if (m_params.userid.empty() || !AppHooks::call(&AppHooks::isJabberInitialised)) {
    m_params.logintype = "NA";
    return;
  }
  const int kind = AppHooks::call(&AppHooks::getLoginType);
  // Kind 1 gives Guest and 2 gives Facebook; another kind leaves the text from the previous call
  // in place.
  if (kind == kLoginGuest) m_params.logintype = "Guest";
  if (kind == kLoginFacebook) m_params.logintype = "Facebook";
}

// Static, so an install or login notice can go out before the front exists and without creating
// it.
void AnalyticsHandler::notifyServer(InstallTracker::RequestType type, const std::string& data) {
  InstallTracker::getInstance()->notify_server(type, data);
}

void AnalyticsHandler::onPushTokenReceived(const std::string& token) {
  SingularHandler::getInstance()->registerForUninstallTracking(token);
}

void AnalyticsHandler::setCaptureUncaughtException(bool capture) {
  FlurryHandler::getInstance()->setCaptureUncaughtException(capture);
}

void AnalyticsHandler::stop() {
  stopFlurry();
  stopAppsflyer();
}

void AnalyticsHandler::stopFlurry() { FlurryHandler::getInstance()->stopSession(); }

void AnalyticsHandler::stopAppsflyer() { AppsFlyerHandler::destruct(); }

}  // namespace velmo
