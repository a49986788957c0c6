// The wrappers of the host's smaller classes: number formatter, sound and
// device utilities, location retriever, log class and push plug-in.

#include <string>

#include "HostCalls.h"
#include "JniHelper.h"
#include "Log.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"

namespace velmo {

namespace {

#define S "Ljava/lang/String;"

std::string formatterCall(const char* method, int64_t number) {
  return jni::callString(host::classes::kNumberFormatter, method, "(" S ")" S, {std::to_string(number)}, "0");
}

}  // namespace

bool hasNumberFormatter(const char* method) {
  return host::HostBridge::getInstance().hasMethod(host::classes::kNumberFormatter, method, "(" S ")" S);
}

std::string getNoFormaterFor(int64_t number) { return formatterCall("formatNumber", number); }
std::string getNoFormaterForLorC(int64_t number) { return formatterCall("getNumInLakhOrCrore", number); }
std::string getChipsFormatterForAndroid(int64_t number) { return formatterCall("getChipsFormattedForAndroid", number); }

void Vibrate() {
  Log::getInstance()->writeLog(Log::LOG_DEBUG, "Do vibrt", "\t");
  jni::callVoid(host::classes::kSoundUtil, "vibrate", "()V");
}

float getDeviceScaleFactorjni() {
  Log::getInstance()->writeLog(Log::LOG_DEBUG, "Scale Factor entry ", "\t");
  return jni::callFloat(host::classes::kDeviceUtil, "getDeviceScaleFactor", "()F", {}, 1.0f);
}

int32_t getLayOutSizeJni() { return jni::callInt(host::classes::kDeviceUtil, "getLayOutSizeType", "()I", {}, 0); }

void showEnableLocationPopUp(bool flag) {
  jni::callVoid(host::classes::kLocationRetriever, "showEnableLocationPopUp", "(Ljava/lang/Boolean;)V", {flag});
}

void setFileWriteJNI(bool on) { jni::callVoid(host::classes::kVLog, "setFileWrite", "(Z)V", {on}); }

void getPushToken_JNI() { jni::callVoid(host::classes::kPushPlugin, "getPushToken", "()V"); }

#undef S

}  // namespace velmo
