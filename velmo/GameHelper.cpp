/*
 * Passes the game's requests and questions to the host, mostly as static one-line calls to the
 * host wrappers that need no instance. Opening an address, the push token, the notification status
 * and the store-build question go through AppHooks instead. The instance is created on demand and,
 * in this code, is needed by logCrash, which keeps its breadcrumbs there. Some questions also
 * write the host's answer to the debug log before returning it.
 */
#include "GameHelper.h"

#include "AppHooks.h"
#include "HostCalls.h"
#include "Log.h"
#include "engine/core/UserDefault.h"

namespace {

velmo::Log* logger() { return velmo::Log::getInstance(); }

}  // namespace

// Null until the first getInstance, and null again once the instance is destroyed.
GameHelper* GameHelper::s_instance = nullptr;

GameHelper* GameHelper::getInstance() {
  if (!s_instance) s_instance = new GameHelper();
  return s_instance;
}

GameHelper::~GameHelper() {
  // Clears the pointer only when it refers to this object, so getInstance never returns a deleted
  // helper and destroying another one leaves the shared instance alone.
  if (s_instance == this) s_instance = nullptr;
}

void GameHelper::showSystemAlert(const std::string& title, const std::string& message) {
  velmo::showAlertDialogBoxJNI(title, message);
}

void GameHelper::showSystemAlertWithSettingRedirection(const std::string& title, const std::string& message) {
  velmo::showAlertWithSettingRedirectionJNI(title, message);
}

void GameHelper::ShowActionBarNotification(const std::string& first, bool flag, const std::string& second,
                                           const std::string& third) {
  velmo::ShowActionBarNotificationJNI(first, second, third, flag);
}

void GameHelper::ShowActionBarRequestNotification(const std::string& a, const std::string& b, const std::string& c,
                                                  const std::string& d, const std::string& e) {
  velmo::ShowActionBarRequestNotificationJNI(a, b, c, d, e);
}

void GameHelper::setMTTReminder(const std::string& a, const std::string& b, const std::string& c,
                                const std::string& d, const std::string& e, const std::string& f) {
  velmo::setMTTReminderJNI(a, b, c, d, e, f);
}

void GameHelper::deleteMTTRem(const std::string& a, const std::string& b) { velmo::deleteMTTReminderJNI(a, b); }

void GameHelper::WriteEmailTo(const std::string& address, const std::string& subject, const std::string& body) {
  velmo::WriteEmailToJNI(address, subject, body);
}

void GameHelper::WriteMessage(const std::string& text) { velmo::WriteMessageJNI(text); }

void GameHelper::showSupport(const std::string& a, const std::string& b, const std::string& c,
                             const std::string& d) {
  velmo::showSupportJNI(a, b, c, d);
}

void GameHelper::parseIntent(const std::string& link) { velmo::parseDeeplink(link); }
void GameHelper::install_Apk(const std::string& path) { velmo::installApk(path); }
void GameHelper::launchAnotherApp(const std::string& packageName) { velmo::launchAnotherAppJNI(packageName); }

// Goes to the application's hook and not to a host wrapper, unlike the neighbouring launch calls.
void GameHelper::openUrl(const std::string& url) { velmo::AppHooks::call(&velmo::AppHooks::openUrl, url); }

void GameHelper::logCrash(const std::string& key, const std::string& message) {
  // The method is static but the ring belongs to the instance, so the first breadcrumb may create
  // the helper.
  GameHelper* self = getInstance();
  self->m_breadcrumbs.emplace_back(key, message);
  // One entry is added per call, so dropping one is enough to keep the limit: with 64 stored, the
  // new one makes 65 and the oldest goes.
  if (self->m_breadcrumbs.size() > kMaxBreadcrumbs) self->m_breadcrumbs.pop_front();
  // The message is passed as an argument and not as the format, so a percent sign in it is printed
  // as plain text.
  logger()->writeLog(velmo::Log::LOG_DEBUG, key.c_str(), "%s", message.c_str());
  // Comes last, so the ring and the debug log already hold the breadcrumb when the host is called.
  velmo::logCrashAndroid(key, message);
}

void GameHelper::LogGoogleAnalyticsEvents(const std::string& name, const std::string& value) {
  velmo::logGoogleEvent(name, value);
}

void GameHelper::logFirebaseEvent(const std::string& name, const std::string& params, bool flag) {
  // The host wrapper takes the flag as a text, "true" or "false".
  velmo::logFirebaseEventAndroid(name, params, flag ? "true" : "false");
}

void GameHelper::startSmsRetriever() { velmo::StartSmsRetrieverJNI(); }
void GameHelper::identifySmsSender() { velmo::identifyOtpSenderJNI(); }

void GameHelper::startVPNMonitoring() {
  // Both lines are written before the host call, so the log shows that the request was reached
  // even if the call does not return.
  logger()->writeLog(velmo::Log::LOG_DEBUG, "GameHelper::startVPNMonitoring", "\t");
  logger()->writeLog(velmo::Log::LOG_DEBUG, "GameHelper::startVPNMonitoring in Android", "\t");
  velmo::StartNetworkRetrieverJNI();
}

void GameHelper::enableHintTextForAndroid() { velmo::enableHintAndroid(); }
void GameHelper::showPermissionSettings() { velmo::showPermissionSettingsJni(); }
void GameHelper::askForInstallationPermission() { velmo::askForInstallationPermissionJNI(); }
bool GameHelper::showInAppReview() { return velmo::showInAppReviewJNI(); }
void GameHelper::setOrientation(const std::string& orientation) { velmo::setOrientationJni(orientation); }
void GameHelper::hideSoftKeys() { velmo::hideSoftKeysJNI(); }
void GameHelper::playVibration() { velmo::Vibrate(); }
void GameHelper::closeApplication() { velmo::closeApplicationJNI(); }
void GameHelper::showEnableLocationPopUp_(bool) { velmo::showEnableLocationPopUp(true); }

void GameHelper::removeCachedDataFromOldVersion() {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  // A missing key reads as false, so a fresh store goes on to the removal.
  if (store->getBoolForKey("clear_data_only_once", false)) return;
  store->setBoolForKey("clear_data_only_once", true);
  // The mark is set and flushed before the host is called. If the process ends during the removal,
  // the next start finds the mark and does not ask again.
  store->flush();
  velmo::removeCachedDataFromOldVersionJNI();
}

void GameHelper::sendNotificationStatus() {
  // Despite its name, this wrapper returns the permission state; the report to the server is made
  // by the hook on the next line.
  const bool enabled = velmo::sendNotifStatus();
  velmo::AppHooks::call(&velmo::AppHooks::sendNotificationStatusToServer, enabled);
}

void GameHelper::pushNotificationCallBack(const std::string& token) {
  // Touches no member of the helper and does not create the instance, which matters because the
  // call may come from any thread. Keep it free of shared state.
  velmo::AppHooks::call(&velmo::AppHooks::setPushToken, token);
}

std::string GameHelper::getSystemVersion() {
  logger()->writeLog(velmo::Log::LOG_DEBUG, "getSystemVersion", "\t");
  // The "-0" line comes just before the host call and the "-1" line just after it, so a log that
  // stops at "-0" points to the call itself.
  logger()->writeLog(velmo::Log::LOG_DEBUG, "getSystemVersion-0", "\t");
  const std::string version = velmo::getAndroidSystemVersion();
  logger()->writeLog(velmo::Log::LOG_DEBUG, "GameHelper", "getSystemVersion-1 %s", version.c_str());
  return version;
}

std::string GameHelper::getAppPath() {
  const std::string path = velmo::getAppPathJNI();
  logger()->writeLog(velmo::Log::LOG_DEBUG, "GameHelper", "Appapth %s", path.c_str());
  return path;
}

std::string GameHelper::fetchInstalledUpiAppsList() {
  const std::string apps = velmo::getInstalledUpiAppsListJNI();
  // The whole list goes into the debug log; the caller gets the same text, unparsed.
  logger()->writeLog(velmo::Log::LOG_DEBUG, "GameHelper", "GameHelper::getInstalledUpiAppsList -->2 UPI Apps List: %s",
                     apps.c_str());
  return apps;
}

std::string GameHelper::createAndGetDownloadDirectoryPathWithName(const std::string& name) {
  return velmo::createAndGetDownloadDirPathWithName_JNI(name);
}

bool GameHelper::shouldShowRequestConsent(const std::string& permission) {
  // Asked once and kept, so the logged value and the returned one are the same answer.
  const bool show = velmo::shouldShowRequestConsentJNI(permission);
  logger()->writeLog(velmo::Log::LOG_DEBUG, "PERMISSION", "GRANTED %d", show ? 1 : 0);
  return show;
}

// This and the next three questions return the wrapper's answer unchanged, including its fallback
// when the host lacks the method.
bool GameHelper::canRequestPackageInstalls() { return velmo::canRequestPackageInstallsJNI(); }
bool GameHelper::isNotchType() { return velmo::hasNotch(); }
int GameHelper::getDeviceLayoutSizeType() { return velmo::getLayOutSizeJni(); }
float GameHelper::getDeviceScaleFactorForFont() { return velmo::getDeviceScaleFactorjni(); }

std::string GameHelper::getPlatformType() {
  // The suffix starts with "&", so it fits only after an address that already has a query: "?a=1"
  // becomes "?a=1&appos=generic_android".
  return velmo::AppHooks::call(&velmo::AppHooks::isGooglePlayStoreBuild) ? "&appos=playstore_android"
                                                                         : "&appos=generic_android";
}
