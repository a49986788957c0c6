// Every host call, with the desktop host answering and with the method removed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "velmo/HostCalls.h"
#include "VelmoHostFixture.h"
#include "host/HostClasses.h"

namespace {

using host::Args;
using host::Value;
namespace cls = host::classes;

// The JNI descriptor of a Java string. Adjacent literals are joined by the compiler, so "(" S S
// ")V" becomes "(Ljava/lang/String;Ljava/lang/String;)V", a method taking two strings and
// returning nothing.
#define S "Ljava/lang/String;"

// One row of the tables below, and all that the two parameterised tests know about a wrapper.
// className, method and signature identify the host method the wrapper must reach, expectedArgs is
// what must arrive there, and call runs the wrapper with fixed arguments. Results of every type
// are packed into a Value, so one comparison serves text, numbers, booleans and maps alike.
struct WrapperCase {
  const char* wrapper;
  const char* className;
  const char* method;
  const char* signature;
  std::function<Value()> call;
  Args expectedArgs;
  Value answer;    // what the host is made to answer (void for "V")
  Value fallback;  // what the wrapper answers without the method
};
// The wrapper's name where a test's parameter is printed (instead of its bytes).
void PrintTo(const WrapperCase& c, std::ostream* out) { *out << c.wrapper; }

// A Value without content marks a method that returns nothing; the first test then sets no answer.
const Value kVoid;
// Differs from the text fallbacks "" and "0", so a reply from the host can't be mistaken for a
// fallback.
const Value kText("answer");

// Rows for the wrappers that call the activity class. To cover a new wrapper, add a row here or in
// the table of its class; both tests pick it up without further code.
std::vector<WrapperCase> activityCases() {
  using namespace velmo;
  const char* a = cls::kActivity;
  // Turns a wrapper without a result into the Value-returning form the row needs: it runs the
  // function and answers an empty Value. Plain functions such as hideSoftKeysJNI fit directly,
  // while those with arguments are wrapped in a lambda that fixes them.
  auto v = [](std::function<void()> fn) { return [fn] { fn(); return Value(); }; };
  // In rows with a result, answer and fallback must differ, or the two tests could not tell a real
  // reply from a missing method. That is why canRequestPackageInstallsJNI is made to answer false:
  // its fallback is true, unlike that of the other boolean wrappers here, which are made to answer
  // true and fall back to false.
  return {
      {"showAlertDialogBoxJNI", a, "showAlertDialog", "(" S S ")V", v([] { showAlertDialogBoxJNI("t", "m"); }),
       {"t", "m"}, kVoid, kVoid},
      {"showAlertWithSettingRedirectionJNI", a, "showAlertWithSettingRedirection", "(" S S ")V",
       v([] { showAlertWithSettingRedirectionJNI("t", "m"); }), {"t", "m"}, kVoid, kVoid},
      {"ShowActionBarNotificationJNI", a, "generateNotification", "(" S S S "Z)V",
       v([] { ShowActionBarNotificationJNI("a", "b", "c", true); }), {"a", "b", "c", true}, kVoid, kVoid},
      {"ShowActionBarRequestNotificationJNI", a, "generateGameRequestNotification", "(" S S S S S ")V",
       v([] { ShowActionBarRequestNotificationJNI("a", "b", "c", "d", "e"); }), {"a", "b", "c", "d", "e"}, kVoid,
       kVoid},
      {"showTopAnimatedNotificationWithMessageJNI", a, "showTopAnimatedNotificationWithMessage", "(" S ")V",
       v([] { showTopAnimatedNotificationWithMessageJNI("m"); }), {"m"}, kVoid, kVoid},
      {"setMTTReminderJNI", a, "setMTTReminder", "(" S S S S S S ")V",
       v([] { setMTTReminderJNI("1", "2", "3", "4", "5", "6"); }), {"1", "2", "3", "4", "5", "6"}, kVoid, kVoid},
      {"deleteMTTReminderJNI", a, "deleteMTTReminder", "(" S S ")V", v([] { deleteMTTReminderJNI("1", "2"); }),
       {"1", "2"}, kVoid, kVoid},
      {"WriteEmailToJNI", a, "WriteEmailTo", "(" S S S ")V", v([] { WriteEmailToJNI("to", "sub", "body"); }),
       {"to", "sub", "body"}, kVoid, kVoid},
      {"WriteMessageJNI", a, "WriteMessage", "(" S ")V", v([] { WriteMessageJNI("hi"); }), {"hi"}, kVoid, kVoid},
      {"showSupportJNI", a, "showSupport", "(" S S S S ")V", v([] { showSupportJNI("1", "2", "3", "4"); }),
       {"1", "2", "3", "4"}, kVoid, kVoid},
      {"showFeedbackJNI", a, "showFeedback", "(" S S S S ")V", v([] { showFeedbackJNI("1", "2", "3", "4"); }),
       {"1", "2", "3", "4"}, kVoid, kVoid},
      {"parseDeeplink", a, "ParseIntent", "(" S ")V", v([] { parseDeeplink("link"); }), {"link"}, kVoid, kVoid},
      {"getQueryDataVectorFromDeepLinkUrlJNI", a, "getQueryDataVectorFromDeepLinkUrl", "(" S ")" S,
       [] { return Value(getQueryDataVectorFromDeepLinkUrlJNI("u")); }, {"u"}, kText, Value("")},
      {"installApk", a, "installApk", "(" S ")V", v([] { installApk("p.apk"); }), {"p.apk"}, kVoid, kVoid},
      {"logCrashAndroid", a, "logCrash", "(" S S ")V", v([] { logCrashAndroid("k", "m"); }), {"k", "m"}, kVoid, kVoid},
      {"logGoogleEvent", a, "logGoogleEvents", "(" S S ")V", v([] { logGoogleEvent("e", "1"); }), {"e", "1"}, kVoid,
       kVoid},
      {"logFirebaseEventAndroid", a, "logFirebaseAnalyticsEvent", "(" S S S ")V",
       v([] { logFirebaseEventAndroid("e", "p", "false"); }), {"e", "p", "false"}, kVoid, kVoid},
      {"StartNetworkRetrieverJNI", a, "StartNetworkMonitoring", "()V", v(StartNetworkRetrieverJNI), {}, kVoid, kVoid},
      {"StartSmsRetrieverJNI", a, "StartSmsRetriever", "()V", v(StartSmsRetrieverJNI), {}, kVoid, kVoid},
      {"identifyOtpSenderJNI", a, "identifyOtpSender", "()V", v(identifyOtpSenderJNI), {}, kVoid, kVoid},
      {"enableHintAndroid", a, "showHint", "()V", v(enableHintAndroid), {}, kVoid, kVoid},
      {"hideSoftKeysJNI", a, "hideSoftBar", "()V", v(hideSoftKeysJNI), {}, kVoid, kVoid},
      {"setOrientationJni", a, "setOrientation", "(" S ")V", v([] { setOrientationJni("portrait"); }),
       {"portrait"}, kVoid, kVoid},
      {"setSafeAreaJNI", a, "setSafeAreaInsets", "()V", v(setSafeAreaJNI), {}, kVoid, kVoid},
      {"hasNotch", a, "getNotchType", "()Z", [] { return Value(hasNotch()); }, {}, Value(true), Value(false)},
      {"shouldShowRequestConsentJNI", a, "shouldShowConsentMsg", "(" S ")Z",
       [] { return Value(shouldShowRequestConsentJNI("camera")); }, {"camera"}, Value(true), Value(false)},
      {"sendNotifStatus", a, "isNotificationEnabled", "()Z", [] { return Value(sendNotifStatus()); }, {},
       Value(true), Value(false)},
      {"showPermissionSettingsJni", a, "showPermissionSettings", "()V", v(showPermissionSettingsJni), {}, kVoid,
       kVoid},
      {"showInAppReviewJNI", a, "showInAppReview", "()Z", [] { return Value(showInAppReviewJNI()); }, {},
       Value(true), Value(false)},
      {"canRequestPackageInstallsJNI", a, "canRequestPackageInstalls", "()Z",
       [] { return Value(canRequestPackageInstallsJNI()); }, {}, Value(false), Value(true)},
      {"askForInstallationPermissionJNI", a, "askForInstallationPermission", "()V",
       v(askForInstallationPermissionJNI), {}, kVoid, kVoid},
      {"removeCachedDataFromOldVersionJNI", a, "removeCachedDataFromOldVersion", "()V",
       v(removeCachedDataFromOldVersionJNI), {}, kVoid, kVoid},
      {"getAppPathJNI", a, "getAppPath", "()" S, [] { return Value(getAppPathJNI()); }, {}, kText, Value("")},
      {"getAndroidSystemVersion", a, "getSystemVersion", "()" S, [] { return Value(getAndroidSystemVersion()); }, {},
       kText, Value("")},
      {"getInstalledUpiAppsListJNI", a, "getUpiApsList", "()" S, [] { return Value(getInstalledUpiAppsListJNI()); },
       {}, kText, Value("")},
      {"createAndGetDownloadDirPathWithName_JNI", a, "getDownloadFolderPath", "(" S ")" S,
       [] { return Value(createAndGetDownloadDirPathWithName_JNI("QD_Downloads")); }, {"QD_Downloads"}, kText,
       Value("")},
      {"closeApplicationJNI", a, "closeApplication", "()V", v(closeApplicationJNI), {}, kVoid, kVoid},
      {"launchAnotherAppJNI", a, "launchAnotherApp", "(" S ")V", v([] { launchAnotherAppJNI("com.x"); }), {"com.x"},
       kVoid, kVoid},
  };
}

// Rows for the smaller host classes, each row naming its own class. The number formatters take a
// number but hand it to the host as decimal text, so -1234567 must arrive as "-1234567", and they
// fall back to "0" instead of an empty text.
std::vector<WrapperCase> otherCases() {
  using namespace velmo;
  auto v = [](std::function<void()> fn) { return [fn] { fn(); return Value(); }; };
  const char* nf = cls::kNumberFormatter;
  // The argument type is part of what is checked: showEnableLocationPopUp takes a
  // java.lang.Boolean object and setFileWrite a primitive Z, though both rows expect the same
  // recorded argument, true. The scale factor falls back to 1.0 and the layout size to 0; int32_t
  // is spelled out so that the Value holds an integer of exactly that width.
  return {
      {"getNoFormaterFor", nf, "formatNumber", "(" S ")" S, [] { return Value(getNoFormaterFor(-1234567)); },
       {"-1234567"}, kText, Value("0")},
      {"getNoFormaterForLorC", nf, "getNumInLakhOrCrore", "(" S ")" S, [] { return Value(getNoFormaterForLorC(5)); },
       {"5"}, kText, Value("0")},
      {"getChipsFormatterForAndroid", nf, "getChipsFormattedForAndroid", "(" S ")" S,
       [] { return Value(getChipsFormatterForAndroid(100000)); }, {"100000"}, kText, Value("0")},
      {"Vibrate", cls::kSoundUtil, "vibrate", "()V", v(Vibrate), {}, kVoid, kVoid},
      {"getDeviceScaleFactorjni", cls::kDeviceUtil, "getDeviceScaleFactor", "()F",
       [] { return Value(getDeviceScaleFactorjni()); }, {}, Value(2.5f), Value(1.0f)},
      {"getLayOutSizeJni", cls::kDeviceUtil, "getLayOutSizeType", "()I", [] { return Value(getLayOutSizeJni()); }, {},
       Value(int32_t{4}), Value(int32_t{0})},
      {"showEnableLocationPopUp", cls::kLocationRetriever, "showEnableLocationPopUp", "(Ljava/lang/Boolean;)V",
       v([] { showEnableLocationPopUp(true); }), {true}, kVoid, kVoid},
      {"setFileWriteJNI", cls::kVLog, "setFileWrite", "(Z)V", v([] { setFileWriteJNI(true); }), {true}, kVoid, kVoid},
      {"getPushToken_JNI", cls::kPushPlugin, "getPushToken", "()V", v(getPushToken_JNI), {}, kVoid, kVoid},
  };
}

// Rows for the device helper class. Most of its wrappers take nothing and return text, so a small
// helper builds those rows and the rest are written out.
std::vector<WrapperCase> deviceCases() {
  using namespace velmo;
  const char* d = cls::kDeviceHelper;
  // Fills in what these rows share: the signature "()Ljava/lang/String;", no arguments, the answer
  // kText and the fallback "". The parameter is a plain function pointer, so a wrapper that takes
  // arguments, such as getDeviceIdJNI with its bool, doesn't fit and needs a full row.
  auto text = [d](const char* wrapper, const char* method, std::string (*fn)()) {
    return WrapperCase{wrapper, d, method, "()" S, [fn] { return Value(fn()); }, {}, kText, Value("")};
  };
  // The number wrappers again send decimal text, 42 as "42" and -7 as "-7", but here the fallback
  // is an empty text. getKeyValueFromUrlJNI names a JSONObject as its Java return type, while on
  // this side the reply is a StringMap, empty when the method is missing.
  std::vector<WrapperCase> cases = {
      {"isNetworkAvailableAndroidJNI", d, "isNetworkAvailable", "()Z",
       [] { return Value(isNetworkAvailableAndroidJNI()); }, {}, Value(true), Value(false)},
      {"getAdvertisingIdJNI", d, "getAdvertisingId", "()V", [] { getAdvertisingIdJNI(); return Value(); }, {}, kVoid,
       kVoid},
      text("getAndroidIdJNI", "getAndroidId", getAndroidIdJNI),
      text("getPackageNameJNI", "getPackageName", getPackageNameJNI),
      text("getMacAddJNI", "getMacAdd", getMacAddJNI),
      text("getAppNameJNI", "getApplicationName", getAppNameJNI),
      text("getInstalledApplicationsJNI", "getInstalledApplications", getInstalledApplicationsJNI),
      text("getDeviceSizeTypeJNI", "getLayOutSizeType", getDeviceSizeTypeJNI),
      text("getInstallerStoreNameJNI", "getInstallerStoreName", getInstallerStoreNameJNI),
      text("getAppVersionJNI", "getAppVersionName", getAppVersionJNI),
      text("getOperatorJNI", "getOperator", getOperatorJNI),
      text("getDeviceOEMJNI", "getDeviceOEM", getDeviceOEMJNI),
      text("getDeviceOSVersionJNI", "getDeviceOSVersion", getDeviceOSVersionJNI),
      text("getDeviceModelJNI", "getDeviceModel", getDeviceModelJNI),
      text("getNetworkTypeJNI", "getNetworkType", getNetworkTypeJNI),
      text("getBSSIDJNI", "getBssId", getBSSIDJNI),
      text("getCurrencySymbolJNI", "getCurrencySymbol", getCurrencySymbolJNI),
      text("getCurrencyCodeJNI", "getCurrencyCode", getCurrencyCodeJNI),
      text("getAllowedPermissionsJNI", "getAllowedPermissions", getAllowedPermissionsJNI),
      {"getNumberInFormatJNI", d, "getNumberInFormat", "(" S ")" S, [] { return Value(getNumberInFormatJNI(42)); },
       {"42"}, kText, Value("")},
      {"getNumberInShortJNI", d, "getNumberInShort", "(" S ")" S, [] { return Value(getNumberInShortJNI(-7)); },
       {"-7"}, kText, Value("")},
      {"getKeyValueFromUrlJNI", d, "getKeyValueFromUrl", "(" S ")Lorg/json/JSONObject;",
       [] { return Value(getKeyValueFromUrlJNI("x://h?a=1")); }, {"x://h?a=1"}, Value(host::StringMap{{"k", "v"}}),
       Value(host::StringMap{})},
      {"isAppOnForegroundJNI", d, "isAppOnForeground", "()Z", [] { return Value(isAppOnForegroundJNI()); }, {},
       Value(true), Value(false)},
      {"getLocationJNI", d, "getLocation", "()V", [] { getLocationJNI(); return Value(); }, {}, kVoid, kVoid},
      {"saveAndGetImagePathInExternalStorageJNI", d, "saveAndGetExternalImagePath", "(" S ")V",
       [] { saveAndGetImagePathInExternalStorageJNI("/p.png"); return Value(); }, {"/p.png"}, kVoid, kVoid},
      {"getDeviceIdJNI", d, "getDeviceId", "(Z)" S, [] { return Value(getDeviceIdJNI(false)); }, {false}, kText,
       Value("")},
  };
  return cases;
}

// HostFixture already brings the gtest base class, so only WithParamInterface is added for
// GetParam(); TestWithParam would bring in a second Test base.
class HostCallsTest : public velmo_host_test::HostFixture,
                      public ::testing::WithParamInterface<WrapperCase> {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    desktop_->setAutoAnswer(false);  // later answers are not the point here
  }
};

TEST_P(HostCallsTest, CallsTheHostMethodAndAnswersItsReply) {
  const WrapperCase& c = GetParam();
  // Without this the reply would be whatever the desktop host gives by itself. Rows of void
  // methods have nothing to set.
  if (!c.answer.isVoid()) desktop_->setAnswer(c.className, c.method, c.answer);
  // Calls to the same method made before this point, for instance during setup, are counted here
  // so that they don't weigh in the check below.
  const auto before = desktop_->calls(c.className, c.method).size();
  // The wrapper runs exactly once in this test, which is what the count of before + 1 relies on.
  EXPECT_EQ(c.call(), c.answer);
  const auto calls = desktop_->calls(c.className, c.method);
  // Has to be an ASSERT: with no recorded call, back() on the empty list below would be undefined.
  ASSERT_EQ(calls.size(), before + 1);
  // JNI finds a method by its name and signature together, so a wrapper with the right name but a
  // wrong descriptor would fail on a device.
  EXPECT_EQ(calls.back().signature, c.signature);
  EXPECT_EQ(calls.back().args, c.expectedArgs);
}

TEST_P(HostCallsTest, AnswersTheFallbackWhenTheMethodIsMissing) {
  const WrapperCase& c = GetParam();
  // From here on the host no longer has the method, so the wrapper must cope with a failed lookup
  // and answer its own default, for example "0" for getNoFormaterFor or true for
  // canRequestPackageInstallsJNI.
  desktop_->removeMethod(c.className, c.method);
  // Empties the log after the removal, so that the loop below sees only what the wrapper itself
  // attempts.
  host::HostBridge::getInstance().clearCallLog();
  EXPECT_EQ(c.call(), c.fallback);
  // No attempt may have found a method: a wrapper must not turn to some other host method when its
  // own is gone.
  for (const host::HostCall& made : host::HostBridge::getInstance().callLog()) EXPECT_FALSE(made.found);
}

// Makes test names readable, as in
// Activity/HostCallsTest.CallsTheHostMethodAndAnswersItsReply/hasNotch. gtest accepts only
// letters, digits and underscores here and requires names to be unique within one instantiation,
// so the wrapper field must keep to that and no table may list a wrapper twice.
std::string caseName(const ::testing::TestParamInfo<WrapperCase>& info) { return info.param.wrapper; }

INSTANTIATE_TEST_SUITE_P(Activity, HostCallsTest, ::testing::ValuesIn(activityCases()), caseName);
INSTANTIATE_TEST_SUITE_P(OtherClasses, HostCallsTest, ::testing::ValuesIn(otherCases()), caseName);
INSTANTIATE_TEST_SUITE_P(DeviceFacts, HostCallsTest, ::testing::ValuesIn(deviceCases()), caseName);

#undef S

}  // namespace
