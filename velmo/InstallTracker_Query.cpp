// InstallTracker: the guest token and the signed query string of an install.

#include "InstallTracker.h"

#include "AppHooks.h"
#include "DeviceHelper.h"
#include "MD5.h"
#include "UrlPlaceholders.h"

namespace velmo {

namespace {

constexpr int kLoginNone = 0;
constexpr int kLoginGuest = 1;
constexpr int kLoginFacebook = 2;
constexpr int kLoginGoogle = 3;

// key=value with the value URL-encoded; `key` holds its own "&".
std::string piece(const char* key, const std::string& value) { return key + UrlPlaceholders::urlEncode(value); }

}  // namespace

std::string InstallTracker::generate_guest_token(const std::string& userId) const {
  if (userId.empty()) return std::string();
  return md5(m_settings.guestTokenPrefix + userId + "guest");
}

void InstallTracker::tokenPieces(RequestType type, bool withTokens, std::string* pieces, std::string* token) const {
  *pieces = "&fbToken=&guestToken=";
  token->clear();
  if (type != LOGIN || !withTokens || !AppHooks::call(&AppHooks::isJabberInitialised)) return;
  DeviceHelper* device = DeviceHelper::getInstance();
  switch (AppHooks::call(&AppHooks::getLoginType)) {
    case kLoginNone:
    case kLoginGuest:
      *token = generate_guest_token(device->getUserID());
      *pieces = "&fbToken=&guestToken=" + UrlPlaceholders::urlEncode(*token);
      break;
    case kLoginFacebook:
      *token = device->getToken();
      *pieces = "&fbToken=" + UrlPlaceholders::urlEncode(*token) + "&guestToken=";
      break;
    case kLoginGoogle:
      *token = device->getToken();
      break;
    default:
      pieces->clear();
      break;
  }
}

std::string InstallTracker::getAllParams(RequestType type, bool withTokens) {
  DeviceHelper* device = DeviceHelper::getInstance();
  const std::string androidId = device->getAndroidId();
  const std::string deviceId = device->getNormalizedDeviceId();
  const std::string advertisingId = device->getAdvertisingId();
  std::string query = piece("deviceId=", deviceId.empty() ? std::string("0") : deviceId);
  query += piece("&dev_id_2=", androidId);
  query += piece("&macadd=", device->getMacAdd());
  query += piece("&adv_id=", advertisingId);
  query += piece("&dev_id_type=", device->getDeviceIdType());
  query += "&allPermissions=";
  query += piece("&referral=", m_referral);
  query += piece("&app=", device->getAppName());
  if (type == ORIENTATION || (type == INSTALL && !m_orientation.empty())) {
    query += piece("&orientation=", m_orientation);
  }
  query += piece("&user=", type == LOGIN ? device->getUserID() : std::string());
  std::string tokens, token;
  tokenPieces(type, withTokens, &tokens, &token);
  query += tokens;
  query += piece("&operator=", device->getOperator());
  query += piece("&token=", token);
  const bool client = AppHooks::call(&AppHooks::isJabberInitialised);
  query += piece("&token_type=", client ? AppHooks::call(&AppHooks::getLoginTypeValue) : std::string());
  query += piece("&platform=", platform_);
  query += piece("&source=", device->getAppSource());
  query += piece("&device_model=", device->getDeviceModel());
  query += piece("&device_oem=", device->getDeviceOEM());
  query += piece("&device_osver=", device->getDeviceOsVer());
  query += piece("&ntype=", device->getNetworkType());
  query += piece("&advid=", advertisingId);
  if (!m_latitude.empty() && !m_longitude.empty()) {
    query += piece("&lat=", m_latitude) + piece("&long=", m_longitude);
  }
  query += piece("&user_ids=", getUserIds());
  query += "&user_ids=";
  query += "&installed_apps=";
  query += piece("&it_version=", kTrackerVersion);
  query += piece("&bssid=", device->getBSSID());
  query += piece("&version=", DeviceHelper::getAppVersion());
  query += "&sig=" + md5(query + androidId);
  return query;
}

}  // namespace velmo
