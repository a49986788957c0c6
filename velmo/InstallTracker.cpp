// InstallTracker: the notifier's reports, the stored flag and the tracker's
// own request. The query string is built in InstallTracker_Query.cpp.

#include "InstallTracker.h"

#include <memory>

#include "AppHooks.h"
#include "DeviceHelper.h"
#include "JniHelper.h"
#include "LocationManager.h"
#include "Log.h"
#include "SharedPreference.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "host/HostClasses.h"

namespace velmo {

std::string platform_;

namespace {

constexpr const char* kSource = "PlayStore";
constexpr const char* kNotifyInstallSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kNotifyLoginSignature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr int kLoginFacebook = 2;
constexpr int kLoginGoogle = 3;

bool jabberInitialised() { return AppHooks::call(&AppHooks::isJabberInitialised); }

}  // namespace

InstallTracker* InstallTracker::s_instance = nullptr;

InstallTracker* InstallTracker::getInstance() {
  if (!s_instance) s_instance = new InstallTracker();
  return s_instance;
}

void InstallTracker::resetForTesting() {
  if (s_instance) *s_instance->m_alive = false;
  delete s_instance;
  s_instance = nullptr;
}

std::string InstallTracker::trackingUrl() const {
  return m_settings.trackingHost.empty() ? std::string() : m_settings.trackingHost + kTrackingPath;
}

void InstallTracker::notify_server(RequestType type, const std::string& referral) {
  if (type == INSTALL) {
    if (!is_install_notified()) notify_install(type);
    return;
  }
  notify_login(type, referral);
}

void InstallTracker::notify_install(RequestType /*type*/) {
  jni::callVoid(host::classes::kInstallReferrer, "notifyInstall", kNotifyInstallSignature,
                {host::Value(std::string(kSource)), host::Value(std::string()), host::Value(std::string(kTrackerVersion))});
}

InstallTracker::LoginFacts InstallTracker::loginFacts() const {
  LoginFacts facts;
  if (!jabberInitialised()) return facts;
  const int kind = AppHooks::call(&AppHooks::getLoginType);
  facts.typeName = AppHooks::call(&AppHooks::getLoginTypeValue);
  facts.userId = DeviceHelper::getInstance()->getUserID();
  if (kind == kLoginFacebook || kind == kLoginGoogle) facts.token = DeviceHelper::getInstance()->getToken();
  return facts;
}

void InstallTracker::callNotifyLogin(const LoginFacts& facts, const std::string& orientation) {
  jni::callVoid(host::classes::kInstallReferrer, "notifyLogin", kNotifyLoginSignature,
                {host::Value(std::string(kSource)), host::Value(facts.userId), host::Value(facts.token),
                 host::Value(facts.typeName), host::Value(std::string()), host::Value(std::string(kTrackerVersion)),
                 host::Value(m_referral), host::Value(orientation)});
}

void InstallTracker::notify_login(RequestType /*type*/, const std::string& referral) {
  if (!referral.empty()) m_referral = referral;
  if (!DeviceHelper::getInstance()->IsNetworkAvailable() || !jabberInitialised() ||
      !AppHooks::call(&AppHooks::isJabberLoggedIn)) {
    return;  // the referral waits for the next login report
  }
  callNotifyLogin(loginFacts(), std::string());
  m_referral.clear();
}

void InstallTracker::notifyOrientation(RequestType /*type*/, const std::string& orientation) {
  m_orientation = orientation;
  callNotifyLogin(loginFacts(), orientation);
}

bool InstallTracker::is_install_notified() const {
  return engine::UserDefault::getInstance()->getBoolForKey(kInstalledKey, false);
}

void InstallTracker::set_install_notified(bool notified) {
  engine::UserDefault::getInstance()->setBoolForKey(kInstalledKey, notified);
  engine::UserDefault::getInstance()->flush();
}

void InstallTracker::onInstallNotified() {
  set_install_notified(true);
  resetReferral();
}

std::string InstallTracker::getUserIds() const {
  return SharedPreference::getInstance()->getStringForKey(kUserIdsKey, kUserIdsGroup);
}

std::string InstallTracker::build_request(RequestType type) {
  return trackingUrl() + "?" + getAllParams(type, true);
}

void InstallTracker::build_http_request() {
  if (!m_latitude.empty() && !m_longitude.empty()) {
    const std::string url = trackingUrl();
    if (url.empty()) return;  // no tracking host configured
    const RequestType type = m_requestType;
    auto request = engine::network::HttpRequest::create();
    request->setUrl(build_request(type));
    request->setRequestType(engine::network::HttpRequest::Type::GET);
    if (type == INSTALL || type == LOGIN) {
      std::weak_ptr<bool> alive = m_alive;
      request->setResponseCallback(
          [this, alive, type](engine::network::HttpClient*, engine::network::HttpResponse* response) {
            if (alive.expired()) return;
            onOwnReply(type, response != nullptr, response && response->isSucceed(),
                       response ? response->getResponseCode() : 0,
                       response ? response->getResponseDataString() : std::string());
          });
    }
    engine::network::HttpClient::getInstance()->send(request);
    return;
  }
  if (m_locationPending) return;
  m_locationPending = true;
  std::weak_ptr<bool> alive = m_alive;
  LocationManager::getInstance()->getLocation(
      [this, alive](bool /*ok*/, const std::string& latitude, const std::string& longitude) {
        if (!alive.expired()) location_callback(latitude, longitude);
      },
      false);
}

void InstallTracker::location_callback(const std::string& latitude, const std::string& longitude) {
  m_latitude = latitude;
  m_longitude = longitude;
  m_locationPending = false;
  // An answer without a location ends the attempt: no second location request.
  if (latitude.empty() || longitude.empty()) return;
  build_http_request();
}

void InstallTracker::onOwnReply(RequestType type, bool hasReply, bool succeeded, long code,
                                const std::string& body) {
  Log* log = Log::getInstance();
  if (type == INSTALL) {
    if (!hasReply) {
      resetReferral();
      log->writeLog(Log::LOG_ERROR, TAG, "%s", "Server install notification: Response NULL");
      return;
    }
    if (succeeded) set_install_notified(true);
    resetReferral();
    log->writeLog(Log::LOG_DEBUG, TAG, "Server install notified : %ld", code);
    return;
  }
  if (hasReply && succeeded) setResponseString(body);
  resetReferral();
  if (hasReply) log->writeLog(Log::LOG_DEBUG, TAG, "Login notified with status : %ld", code);
}

}  // namespace velmo
