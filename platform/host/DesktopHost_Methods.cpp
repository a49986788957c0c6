// The methods DesktopHost registers, class by class, with the answers a
// phone would give.

#include <string>

#include "host/DesktopHost.h"
#include "host/DesktopOpener.h"
#include "host/HostClasses.h"
#include "host/NativeCallbacks.h"
#include "host/NumberFormat.h"

namespace host {
namespace {

#define S "Ljava/lang/String;"

constexpr const char* kPermissions =
    "android.permission.INTERNET,android.permission.ACCESS_NETWORK_STATE,"
    "android.permission.ACCESS_FINE_LOCATION,android.permission.ACCESS_COARSE_LOCATION,"
    "android.permission.READ_PHONE_STATE,android.permission.CAMERA,"
    "android.permission.READ_EXTERNAL_STORAGE,android.permission.WRITE_EXTERNAL_STORAGE,"
    "android.permission.VIBRATE,android.permission.POST_NOTIFICATIONS";

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string percentDecode(const std::string& in) {
  std::string out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '+') {
      out += ' ';
    } else if (in[i] == '%' && i + 2 < in.size() && hexDigit(in[i + 1]) >= 0 && hexDigit(in[i + 2]) >= 0) {
      out += static_cast<char>(hexDigit(in[i + 1]) * 16 + hexDigit(in[i + 2]));
      i += 2;
    } else {
      out += in[i];
    }
  }
  return out;
}

// The query of an address as ordered (key, value) pairs, fragment ignored.
std::vector<std::pair<std::string, std::string>> queryPairs(const std::string& url) {
  std::vector<std::pair<std::string, std::string>> out;
  const size_t q = url.find('?');
  if (q == std::string::npos) return out;
  std::string query = url.substr(q + 1, url.find('#', q) == std::string::npos ? std::string::npos
                                                                               : url.find('#', q) - q - 1);
  size_t start = 0;
  while (start <= query.size()) {
    const size_t amp = query.find('&', start);
    const std::string piece = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
    if (!piece.empty()) {
      const size_t eq = piece.find('=');
      out.emplace_back(percentDecode(piece.substr(0, eq)),
                       eq == std::string::npos ? std::string() : percentDecode(piece.substr(eq + 1)));
    }
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  return out;
}

Value grouped(const Args& a) {
  auto v = parseDecimal(a[0].asString());
  return Value(v ? formatIndianGrouping(*v) : std::string("0"));
}

Value shortForm(const Args& a) {
  auto v = parseDecimal(a[0].asString());
  return Value(v ? formatIndianShort(*v) : std::string("0"));
}

Value text(std::string s) { return Value(std::move(s)); }

}  // namespace

void DesktopHost::registerDeviceHelper() {
  const char* c = classes::kDeviceHelper;
  add(c, "isNetworkAvailable", "()Z", [](const Args&) { return Value(true); });
  add(c, "getAdvertisingId", "()V", [this](const Args&) {
    later([](const Later& l) { native::deviceHelper::advertisingIdReceived(l.advertisingId); });
    return Value();
  });
  add(c, "getAndroidId", "()" S, [this](const Args&) { return text(deviceId_); });
  add(c, "getPackageName", "()" S, [](const Args&) { return text(kPackageName); });
  add(c, "getMacAdd", "()" S, [](const Args&) { return text("02:00:00:00:00:00"); });
  add(c, "getApplicationName", "()" S, [](const Args&) { return text(kAppName); });
  add(c, "getInstalledApplications", "()" S, [](const Args&) { return text(""); });
  add(c, "getLayOutSizeType", "()" S, [](const Args&) { return text("normal"); });
  add(c, "getInstallerStoreName", "()" S, [](const Args&) { return text("com.android.vending"); });
  add(c, "getAppVersionName", "()" S, [](const Args&) { return text(appVersion()); });
  add(c, "getOperator", "()" S, [](const Args&) { return text("Desktop"); });
  add(c, "getDeviceOEM", "()" S, [this](const Args&) { return text(machine_.maker); });
  add(c, "getDeviceOSVersion", "()" S, [this](const Args&) { return text(machine_.osVersion); });
  add(c, "getDeviceModel", "()" S, [this](const Args&) { return text(machine_.model); });
  add(c, "getNetworkType", "()" S, [](const Args&) { return text("WIFI"); });
  add(c, "getBssId", "()" S, [](const Args&) { return text("02:00:00:00:00:00"); });
  add(c, "getCurrencySymbol", "()" S, [](const Args&) { return text("\u20b9"); });
  add(c, "getCurrencyCode", "()" S, [](const Args&) { return text("INR"); });
  add(c, "getAllowedPermissions", "()" S, [](const Args&) { return text(kPermissions); });
  add(c, "getNumberInFormat", "(" S ")" S, grouped);
  add(c, "getNumberInShort", "(" S ")" S, shortForm);
  add(c, "getKeyValueFromUrl", "(" S ")Lorg/json/JSONObject;", [](const Args& a) {
    StringMap map;
    for (auto& [k, v] : queryPairs(a[0].asString())) map[k] = v;
    return Value(std::move(map));
  });
  add(c, "isAppOnForeground", "()Z", [](const Args&) { return Value(true); });
  add(c, "getLocation", "()V", [this](const Args&) {
    later([](const Later& l) { native::deviceHelper::onLocationUpdate(l.locationOk, l.latitude, l.longitude); });
    return Value();
  });
  add(c, "saveAndGetExternalImagePath", "(" S ")V", [this](const Args& a) {
    const std::string source = a[0].asString();
    later([this, source](const Later&) {
      // No picture is the storage permission asked for alone: granted, as every
      // permission on the desktop, with the external folder's path.
      const std::string stored = source.empty() ? externalFolder() : storePicture(source);
      native::deviceHelper::externalStorageImageCb(!stored.empty(), stored);
    });
    return Value();
  });
  add(c, "getDeviceId", "(Z)" S, [this](const Args&) { return text(deviceId_); });
  addRecorded(c, "zip", "([" S S ")V");
  addRecorded(c, "WriteEmailTo", "(" S S S S ")V");
}

void DesktopHost::registerActivity() {
  const char* c = classes::kActivity;
  addRecorded(c, "showAlertDialog", "(" S S ")V");
  addRecorded(c, "showAlertWithSettingRedirection", "(" S S ")V");
  addRecorded(c, "generateNotification", "(" S S S "Z)V");
  addRecorded(c, "generateGameRequestNotification", "(" S S S S S ")V");
  addRecorded(c, "showTopAnimatedNotificationWithMessage", "(" S ")V");
  addRecorded(c, "setMTTReminder", "(" S S S S S S ")V");
  addRecorded(c, "deleteMTTReminder", "(" S S ")V");
  addRecorded(c, "WriteEmailTo", "(" S S S ")V");
  addRecorded(c, "WriteMessage", "(" S ")V");
  addRecorded(c, "showSupport", "(" S S S S ")V");
  addRecorded(c, "showFeedback", "(" S S S S ")V");
  addRecorded(c, "ParseIntent", "(" S ")V");
  addRecorded(c, "installApk", "(" S ")V");
  addRecorded(c, "logCrash", "(" S S ")V");
  addRecorded(c, "logGoogleEvents", "(" S S ")V");
  addRecorded(c, "logFirebaseAnalyticsEvent", "(" S S S ")V");
  add(c, "StartNetworkMonitoring", "()V", [this](const Args&) {
    later([](const Later& l) { native::networkMonitor::onnetworkChangeReceived(l.vpn ? "true" : "false"); });
    return Value();
  });
  addRecorded(c, "StartSmsRetriever", "()V");
  addRecorded(c, "identifyOtpSender", "()V");
  addRecorded(c, "showHint", "()V");
  addRecorded(c, "hideSoftBar", "()V");
  add(c, "setOrientation", "(" S ")V", [this](const Args& a) {
    if (turnsTo(a[0].asString())) {
      const std::string orientation = a[0].asString();
      later([orientation](const Later&) { native::desktopScreen::orientationAsked(orientation); });
    }
    return Value();
  });
  add(c, "setSafeAreaInsets", "()V", [this](const Args&) {
    later([](const Later& l) {
      native::activity::setSafeArea(l.insets[0], l.insets[1], l.insets[2], l.insets[3]);
    });
    return Value();
  });
  addRecorded(c, "showPermissionSettings", "()V");
  addRecorded(c, "askForInstallationPermission", "()V");
  addRecorded(c, "removeCachedDataFromOldVersion", "()V");
  addRecorded(c, "closeApplication", "()V");
  addRecorded(c, "launchAnotherApp", "(" S ")V");
  // The photo picker: instance methods of the activity, reached like the
  // static ones (the desktop has one activity).
  const auto pick = [this](const Args&) {
    later([](const Later& l) {
      if (!l.pickedPhoto.empty()) native::activity::ImagePathRcv(l.pickedPhoto);
    });
    return Value();
  };
  add(c, "takePicture", "()V", pick);
  add(c, "openGallery", "()V", pick);
  addRecorded(c, "testCall", "()V");
}

void DesktopHost::registerActivityQuestions() {
  const char* c = classes::kActivity;
  add(c, "getQueryDataVectorFromDeepLinkUrl", "(" S ")" S, [](const Args& a) {
    std::string out;
    for (auto& [k, v] : queryPairs(a[0].asString())) out += (out.empty() ? "" : " ") + v;
    return text(out);
  });
  add(c, "getNotchType", "()Z", [](const Args&) { return Value(false); });
  add(c, "shouldShowConsentMsg", "(" S ")Z", [](const Args&) { return Value(false); });
  add(c, "isNotificationEnabled", "()Z", [](const Args&) { return Value(true); });
  add(c, "showInAppReview", "()Z", [](const Args&) { return Value(true); });
  add(c, "canRequestPackageInstalls", "()Z", [](const Args&) { return Value(true); });
  // The desktop cannot check a package's signing certificate: every package is refused.
  add(c, "isPackageSignedLikeApp", "(" S ")Z", [](const Args&) { return Value(false); });
  add(c, "getAppPath", "()" S, [this](const Args&) { return text(writablePath_); });
  add(c, "getSystemVersion", "()" S, [this](const Args&) { return text(machine_.osVersion); });
  add(c, "getUpiApsList", "()" S, [](const Args&) { return text(""); });
  add(c, "getDownloadFolderPath", "(" S ")" S,
      [this](const Args& a) { return text(makeDownloadFolder(a[0].asString())); });
}

void DesktopHost::registerOtherClasses() {
  add(classes::kNumberFormatter, "formatNumber", "(" S ")" S, grouped);
  add(classes::kNumberFormatter, "getNumInLakhOrCrore", "(" S ")" S, shortForm);
  add(classes::kNumberFormatter, "getChipsFormattedForAndroid", "(" S ")" S, grouped);
  addRecorded(classes::kSoundUtil, "vibrate", "()V");
  add(classes::kDeviceUtil, "getDeviceScaleFactor", "()F", [](const Args&) { return Value(1.0f); });
  add(classes::kDeviceUtil, "getLayOutSizeType", "()I", [](const Args&) { return Value(int32_t{2}); });
  addRecorded(classes::kLocationRetriever, "showEnableLocationPopUp", "(Ljava/lang/Boolean;)V");
  add(classes::kPushPlugin, "getPushToken", "()V", [this](const Args&) {
    later([](const Later& l) { native::pushPlugin::onPushTokenReceived(l.pushToken); });
    return Value();
  });
  add(classes::kEngineHelper, "openURL", "(" S ")Z", [this](const Args& a) {
    const std::string address = a[0].asString();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      opened_.push_back(address);
    }
    openOnDesktop(address);
    return Value(true);
  });
  addRecorded(classes::kVLog, "setFileWrite", "(Z)V");
  addRecorded(classes::kInstallReferrer, "notifyInstall", "(" S S S ")V");
  addRecorded(classes::kInstallReferrer, "notifyLogin", "(" S S S S S S S S ")V");
}

#undef S

}  // namespace host
