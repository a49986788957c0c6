// The wrappers of the host activity's static methods.

#include "HostCalls.h"
#include "JniHelper.h"
#include "host/HostClasses.h"

namespace velmo {

namespace {

#define S "Ljava/lang/String;"

constexpr const char* kClass = host::classes::kActivity;

void voidCall(const char* method, const char* signature, const host::Args& args = {}) {
  jni::callVoid(kClass, method, signature, args);
}

std::string textCall(const char* method, const char* signature, const host::Args& args = {}) {
  return jni::callString(kClass, method, signature, args);
}

bool boolCall(const char* method, const char* signature, bool fallback, const host::Args& args = {}) {
  return jni::callBool(kClass, method, signature, args, fallback);
}

}  // namespace

void showAlertDialogBoxJNI(const std::string& title, const std::string& message) {
  voidCall("showAlertDialog", "(" S S ")V", {title, message});
}

void showAlertWithSettingRedirectionJNI(const std::string& title, const std::string& message) {
  voidCall("showAlertWithSettingRedirection", "(" S S ")V", {title, message});
}

void ShowActionBarNotificationJNI(const std::string& a, const std::string& b, const std::string& c, bool flag) {
  voidCall("generateNotification", "(" S S S "Z)V", {a, b, c, flag});
}

void ShowActionBarRequestNotificationJNI(const std::string& a, const std::string& b, const std::string& c,
                                         const std::string& d, const std::string& e) {
  voidCall("generateGameRequestNotification", "(" S S S S S ")V", {a, b, c, d, e});
}

void showTopAnimatedNotificationWithMessageJNI(const std::string& message) {
  voidCall("showTopAnimatedNotificationWithMessage", "(" S ")V", {message});
}

void setMTTReminderJNI(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                       const std::string& e, const std::string& f) {
  voidCall("setMTTReminder", "(" S S S S S S ")V", {a, b, c, d, e, f});
}

void deleteMTTReminderJNI(const std::string& a, const std::string& b) {
  voidCall("deleteMTTReminder", "(" S S ")V", {a, b});
}

void WriteEmailToJNI(const std::string& address, const std::string& subject, const std::string& body) {
  voidCall("WriteEmailTo", "(" S S S ")V", {address, subject, body});
}

void WriteMessageJNI(const std::string& text) { voidCall("WriteMessage", "(" S ")V", {text}); }

void showSupportJNI(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
  voidCall("showSupport", "(" S S S S ")V", {a, b, c, d});
}

void showFeedbackJNI(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
  voidCall("showFeedback", "(" S S S S ")V", {a, b, c, d});
}

void parseDeeplink(const std::string& link) { voidCall("ParseIntent", "(" S ")V", {link}); }

std::string getQueryDataVectorFromDeepLinkUrlJNI(const std::string& address) {
  return textCall("getQueryDataVectorFromDeepLinkUrl", "(" S ")" S, {address});
}

void installApk(const std::string& packagePath) { voidCall("installApk", "(" S ")V", {packagePath}); }

void logCrashAndroid(const std::string& key, const std::string& message) {
  voidCall("logCrash", "(" S S ")V", {key, message});
}

void logGoogleEvent(const std::string& name, const std::string& value) {
  voidCall("logGoogleEvents", "(" S S ")V", {name, value});
}

void logFirebaseEventAndroid(const std::string& name, const std::string& params, const std::string& flag) {
  voidCall("logFirebaseAnalyticsEvent", "(" S S S ")V", {name, params, flag});
}

void StartNetworkRetrieverJNI() { voidCall("StartNetworkMonitoring", "()V"); }
void StartSmsRetrieverJNI() { voidCall("StartSmsRetriever", "()V"); }
void identifyOtpSenderJNI() { voidCall("identifyOtpSender", "()V"); }
void enableHintAndroid() { voidCall("showHint", "()V"); }
void hideSoftKeysJNI() { voidCall("hideSoftBar", "()V"); }
void setOrientationJni(const std::string& orientation) { voidCall("setOrientation", "(" S ")V", {orientation}); }
void setSafeAreaJNI() { voidCall("setSafeAreaInsets", "()V"); }
bool hasNotch() { return boolCall("getNotchType", "()Z", false); }

bool shouldShowRequestConsentJNI(const std::string& permission) {
  return boolCall("shouldShowConsentMsg", "(" S ")Z", false, {permission});
}

bool sendNotifStatus() { return boolCall("isNotificationEnabled", "()Z", false); }
void showPermissionSettingsJni() { voidCall("showPermissionSettings", "()V"); }
bool showInAppReviewJNI() { return boolCall("showInAppReview", "()Z", false); }
bool canRequestPackageInstallsJNI() { return boolCall("canRequestPackageInstalls", "()Z", true); }
void askForInstallationPermissionJNI() { voidCall("askForInstallationPermission", "()V"); }
void removeCachedDataFromOldVersionJNI() { voidCall("removeCachedDataFromOldVersion", "()V"); }
std::string getAppPathJNI() { return textCall("getAppPath", "()" S); }
std::string getAndroidSystemVersion() { return textCall("getSystemVersion", "()" S); }
std::string getInstalledUpiAppsListJNI() { return textCall("getUpiApsList", "()" S); }

std::string createAndGetDownloadDirPathWithName_JNI(const std::string& name) {
  return textCall("getDownloadFolderPath", "(" S ")" S, {name});
}

void closeApplicationJNI() { voidCall("closeApplication", "()V"); }
void launchAnotherAppJNI(const std::string& packageName) { voidCall("launchAnotherApp", "(" S ")V", {packageName}); }

#undef S

}  // namespace velmo
