// The wrappers of the device-facts class's static methods.

#include <string>

#include "HostCalls.h"
#include "JniHelper.h"
#include "host/HostClasses.h"

namespace velmo {

namespace {

#define S "Ljava/lang/String;"

constexpr const char* kClass = host::classes::kDeviceHelper;

std::string textCall(const char* method, const host::Args& args = {}, const char* signature = "()" S) {
  return jni::callString(kClass, method, signature, args);
}

}  // namespace

bool isNetworkAvailableAndroidJNI() { return jni::callBool(kClass, "isNetworkAvailable", "()Z", {}, false); }
void getAdvertisingIdJNI() { jni::callVoid(kClass, "getAdvertisingId", "()V"); }
std::string getAndroidIdJNI() { return textCall("getAndroidId"); }
std::string getPackageNameJNI() { return textCall("getPackageName"); }
std::string getMacAddJNI() { return textCall("getMacAdd"); }
std::string getAppNameJNI() { return textCall("getApplicationName"); }
std::string getInstalledApplicationsJNI() { return textCall("getInstalledApplications"); }
std::string getDeviceSizeTypeJNI() { return textCall("getLayOutSizeType"); }
std::string getInstallerStoreNameJNI() { return textCall("getInstallerStoreName"); }
std::string getAppVersionJNI() { return textCall("getAppVersionName"); }
std::string getOperatorJNI() { return textCall("getOperator"); }
std::string getDeviceOEMJNI() { return textCall("getDeviceOEM"); }
std::string getDeviceOSVersionJNI() { return textCall("getDeviceOSVersion"); }
std::string getDeviceModelJNI() { return textCall("getDeviceModel"); }
std::string getNetworkTypeJNI() { return textCall("getNetworkType"); }
std::string getBSSIDJNI() { return textCall("getBssId"); }
std::string getCurrencySymbolJNI() { return textCall("getCurrencySymbol"); }
std::string getCurrencyCodeJNI() { return textCall("getCurrencyCode"); }
std::string getAllowedPermissionsJNI() { return textCall("getAllowedPermissions"); }

std::string getNumberInFormatJNI(int64_t number) {
  return textCall("getNumberInFormat", {std::to_string(number)}, "(" S ")" S);
}

std::string getNumberInShortJNI(int64_t number) {
  return textCall("getNumberInShort", {std::to_string(number)}, "(" S ")" S);
}

host::StringMap getKeyValueFromUrlJNI(const std::string& address) {
  return jni::callMap(kClass, "getKeyValueFromUrl", "(" S ")Lorg/json/JSONObject;", {address});
}

bool isAppOnForegroundJNI() { return jni::callBool(kClass, "isAppOnForeground", "()Z", {}, false); }
void getLocationJNI() { jni::callVoid(kClass, "getLocation", "()V"); }

void saveAndGetImagePathInExternalStorageJNI(const std::string& imagePath) {
  jni::callVoid(kClass, "saveAndGetExternalImagePath", "(" S ")V", {imagePath});
}

std::string getDeviceIdJNI(bool flag) { return textCall("getDeviceId", {flag}, "(Z)" S); }

#undef S

}  // namespace velmo
