#pragma once
// Calls into the host side: one free wrapper per static host method, named
// after the method with the suffix "JNI" (a few keep older names). Each one
// looks the method up by class, name and JNI signature (JniHelper.h), passes
// its arguments in the order listed, and answers the host's reply; when the
// host lacks the method nothing is called and the fallback in brackets is
// answered. Host exceptions are not caught here.
//
// Any thread (normally the main thread, through GameHelper and
// DeviceHelper); no state is kept between calls.

#include <cstdint>
#include <string>

#include "host/Value.h"

namespace velmo {

// ---- the host activity (host::classes::kActivity) ------------------------
void showAlertDialogBoxJNI(const std::string& title, const std::string& message);
void showAlertWithSettingRedirectionJNI(const std::string& title, const std::string& message);
// The flag travels last, after the three texts.
void ShowActionBarNotificationJNI(const std::string& a, const std::string& b, const std::string& c, bool flag);
void ShowActionBarRequestNotificationJNI(const std::string& a, const std::string& b, const std::string& c,
                                         const std::string& d, const std::string& e);
void showTopAnimatedNotificationWithMessageJNI(const std::string& message);
void setMTTReminderJNI(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                       const std::string& e, const std::string& f);
void deleteMTTReminderJNI(const std::string& a, const std::string& b);
void WriteEmailToJNI(const std::string& address, const std::string& subject, const std::string& body);
void WriteMessageJNI(const std::string& text);
void showSupportJNI(const std::string& a, const std::string& b, const std::string& c, const std::string& d);
void showFeedbackJNI(const std::string& a, const std::string& b, const std::string& c, const std::string& d);
void parseDeeplink(const std::string& link);                                     // "ParseIntent"
std::string getQueryDataVectorFromDeepLinkUrlJNI(const std::string& address);    // [""]
void installApk(const std::string& packagePath);
void logCrashAndroid(const std::string& key, const std::string& message);        // "logCrash"
void logGoogleEvent(const std::string& name, const std::string& value);          // "logGoogleEvents"
// `flag` is "true" or "false".
void logFirebaseEventAndroid(const std::string& name, const std::string& params, const std::string& flag);
void StartNetworkRetrieverJNI();                                                 // "StartNetworkMonitoring"
void StartSmsRetrieverJNI();
void identifyOtpSenderJNI();
void enableHintAndroid();                                                        // "showHint"
void hideSoftKeysJNI();                                                          // "hideSoftBar"
void setOrientationJni(const std::string& orientation);
// The host answers through the native method "setSafeArea".
void setSafeAreaJNI();                                                           // "setSafeAreaInsets"
bool hasNotch();                                                                 // "getNotchType" [false]
bool shouldShowRequestConsentJNI(const std::string& permission);                 // "shouldShowConsentMsg" [false]
bool sendNotifStatus();                                                          // "isNotificationEnabled" [false]
void showPermissionSettingsJni();
bool showInAppReviewJNI();                                                       // [false]
bool canRequestPackageInstallsJNI();                                             // [true]
void askForInstallationPermissionJNI();
void removeCachedDataFromOldVersionJNI();
std::string getAppPathJNI();                                                     // [""]
std::string getAndroidSystemVersion();                                           // "getSystemVersion" [""]
std::string getInstalledUpiAppsListJNI();                                        // "getUpiApsList" [""]
std::string createAndGetDownloadDirPathWithName_JNI(const std::string& name);    // "getDownloadFolderPath" [""]
void closeApplicationJNI();
void launchAnotherAppJNI(const std::string& packageName);

// ---- the other host classes ----------------------------------------------
// Number formatter, with the decimal text of the number: ["0"]. A host
// without the method answers only that "0": hasNumberFormatter tells.
bool hasNumberFormatter(const char* method);
std::string getNoFormaterFor(int64_t number);                                    // "formatNumber"
std::string getNoFormaterForLorC(int64_t number);                                // "getNumInLakhOrCrore"
std::string getChipsFormatterForAndroid(int64_t number);                         // "getChipsFormattedForAndroid"
// Sound utility.
void Vibrate();                                                                  // "vibrate"
// Device utility (screen facts).
float getDeviceScaleFactorjni();                                                 // [1.0]
int32_t getLayOutSizeJni();                                                      // "getLayOutSizeType" "()I" [0]
// Location retriever: the flag goes as a boolean object.
void showEnableLocationPopUp(bool flag);
// Log class: tells the host whether lines are written to the file.
void setFileWriteJNI(bool on);
// Push plug-in: the token comes back through the native onPushTokenReceived.
void getPushToken_JNI();

// ---- the device-facts class (host::classes::kDeviceHelper) ---------------
bool isNetworkAvailableAndroidJNI();                                             // [false]
void getAdvertisingIdJNI();           // answered by the native advertisingIdReceived
std::string getAndroidIdJNI();
std::string getPackageNameJNI();
std::string getMacAddJNI();
std::string getAppNameJNI();                                                     // "getApplicationName"
std::string getInstalledApplicationsJNI();
std::string getDeviceSizeTypeJNI();                                              // "getLayOutSizeType" text
std::string getInstallerStoreNameJNI();
std::string getAppVersionJNI();                                                  // "getAppVersionName"
std::string getOperatorJNI();
std::string getDeviceOEMJNI();
std::string getDeviceOSVersionJNI();
std::string getDeviceModelJNI();
std::string getNetworkTypeJNI();
std::string getBSSIDJNI();                                                       // "getBssId"
std::string getCurrencySymbolJNI();
std::string getCurrencyCodeJNI();
std::string getAllowedPermissionsJNI();
std::string getNumberInFormatJNI(int64_t number);
std::string getNumberInShortJNI(int64_t number);                                 // "getNumberInShort"
host::StringMap getKeyValueFromUrlJNI(const std::string& address);               // [empty map]
bool isAppOnForegroundJNI();                                                     // [false]
void getLocationJNI();                // answered by the native onLocationUpdate
// Answered by the native externalStorageImageCb.
void saveAndGetImagePathInExternalStorageJNI(const std::string& imagePath);  // "saveAndGetExternalImagePath"
std::string getDeviceIdJNI(bool flag);                                           // "getDeviceId" [""]

}  // namespace velmo
