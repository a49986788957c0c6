#include "HostCallbacks.h"

#include <string>

#include "AnalyticsHandler.h"
#include "AppHooks.h"
#include "BackgroundRunner.h"
#include "DeviceHelper.h"
#include "InstallTracker.h"
#include "Log.h"
#include "PushNotificationHelper.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "host/NativeCallbacks.h"

namespace velmo {

namespace {

namespace native = host::native;

void debugLine(const char* tag, const char* message) {
  Log::getInstance()->writeLog(Log::LOG_DEBUG, tag, "%s", message);
}

void postToMain(std::function<void()> fn) {
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(fn));
}

}  // namespace

void HostCallbacks::install() {
  installDeviceHelper();
  installActivity();
  installActivityPosted();
  installOthers();
}

void HostCallbacks::installDeviceHelper() {
  namespace dh = native::deviceHelper;
  dh::deviceIdCb.setHandler([](bool ok, std::string id) { DeviceHelper::getInstance()->onDeviceIdRcvd(ok, id); });
  dh::onLocationUpdate.setHandler([](bool ok, std::string latitude, std::string longitude) {
    DeviceHelper::getInstance()->updateLocation(ok, latitude, longitude);
  });
  dh::externalStorageImageCb.setHandler(
      [](bool ok, std::string path) { DeviceHelper::getInstance()->onExternalPathReceived(ok, path); });
  dh::advertisingIdReceived.setHandler(
      [](std::string id) { DeviceHelper::getInstance()->onAdvertisingIdReceived(id); });
  // The attribution text is a login notice with its referral; the tracker lives on the main thread.
  dh::attributionTrack.setHandler([](std::string data) {
    postToMain([data] { AnalyticsHandler::notifyServer(InstallTracker::LOGIN, data); });
  });
  // Main-thread entries: the host layer posts them.
  dh::showTelephonePermission.setHandler([](bool) {
    debugLine("DeviceHelper", "LOGIn_SESSION showTelephonePermission 1");
    AppHooks::call(&AppHooks::showTelephonePermissionPopup, 0.0f);
  });
  dh::showLocationPermissionError.setHandler([](bool) {
    debugLine("DeviceHelper", "LOGIn_SESSION showLocationPermissionError 1");
    // The text names the permission the report is about.
    AppHooks::call(&AppHooks::showErrMsg, 0.0f, std::string("Enable location permission"));
  });
  const auto intentMessage = [](host::StringMap values) {
    DeviceHelper::getInstance()->onMessageFromIntentRecieved(values);
  };
  dh::deepIntegratedMessageRecieved.setHandler(intentMessage);
  native::activity::deepIntegratedMessageRecieved.setHandler(intentMessage);
  native::networkChangedReceiver::reachabilityCallback.setHandler(
      [](bool reachable) { DeviceHelper::getInstance()->OnNetworkReachabilityChange(reachable); });
}

void HostCallbacks::installActivity() {
  namespace act = native::activity;
  act::gameRequestCallback.setHandler(
      [](std::string id, bool accepted) { AppHooks::call(&AppHooks::replyInvitation, id, accepted); });
  act::setSafeArea.setHandler([](int32_t p1, int32_t p2, int32_t p3, int32_t p4) {
    AppHooks::call(&AppHooks::setSafeArea, static_cast<float>(p3), static_cast<float>(p1), static_cast<float>(p4),
                   static_cast<float>(p2));
  });
  act::setDeepLinkUrlCallback.setHandler([] {});
  act::sendAppKillEvent.setHandler([](std::string) {
    AppHooks::call(&AppHooks::sendUserJourneyEvent, std::string("App_Kill"));
  });
  act::sendAlarmPermissionStatus.setHandler(
      [](std::string event) { AppHooks::call(&AppHooks::sendUserJourneyEvent, event); });
  act::updateOrientation.setHandler([] { return AppHooks::call(&AppHooks::androidFocusChnaged); });
  act::HandlerCallback.setHandler([] { BackgroundRunner::HandlerCallback(); });
}

void HostCallbacks::installActivityPosted() {
  namespace act = native::activity;
  // Main-thread entries: the host layer posts them, in arrival order.
  act::leaveGameRequestCallback.setHandler(
      [](std::string tableId) { AppHooks::call(&AppHooks::afterLogInLeaveTable, tableId); });
  const auto otp = [](std::string code) { AppHooks::call(&AppHooks::otpRecieve, code); };
  act::otpRequestCallback.setHandler(otp);
  native::smsReceiver::otpRequestCallback.setHandler(otp);
  act::onShowStoragePermission.setHandler([] { AppHooks::call(&AppHooks::showStoragePermissionPopup, 0.0f); });
  act::onShowTelephonePermission.setHandler(
      [] { AppHooks::call(&AppHooks::showTelephonePermissionPopup, 0.0f); });
  act::sendPushDetailsToSer.setHandler([](std::string a, std::string b, std::string c, std::string d) {
    debugLine("GameHelper", "sendpushdtails 7");
    debugLine("GameHelper", "sendpushdtails 3");
    AppHooks::call(&AppHooks::onLaunchedFromPush, a, b, c, d);
  });
  act::onHintTextReceived.setHandler(
      [](std::string number) { AppHooks::call(&AppHooks::onHintTextReceivedFromAndroid, number); });
  act::saveReminderDetails.setHandler([](std::string a, std::string b, std::string c, std::string d) {
    AppHooks::call(&AppHooks::saveReminderDetails, a, b, c, d);
  });
  act::deletedReminderDetails.setHandler(
      [](std::string text) { AppHooks::call(&AppHooks::deletedReminderDetails, text, false); });
  act::updateEditboxFocus.setHandler([](int32_t n) { AppHooks::call(&AppHooks::updateEditboxFocusAfterHint, n); });
  act::alertDialogButtonPressed.setHandler(
      [](int32_t button) { AppHooks::call(&AppHooks::callfunctionOfSystemAlert, button); });
}

void HostCallbacks::installOthers() {
  native::vlog::getLogFileName.setHandler([] { return Log::getInstance()->getLogFileName(); });
  native::vlog::getTimeStamp.setHandler([] { return Log::getTimeStamp(); });
  native::pushPlugin::onPushTokenReceived.setHandler([](std::string token) {
    postToMain([token] { PushNotificationHelper::getInstance()->OnPushTokenReceived(token); });
  });
  native::installReferrer::showMsg.setHandler([](std::string text) {
    Log::getInstance()->writeLog(Log::LOG_ERROR, InstallTracker::TAG, "showMsg %s ", text.c_str());
    postToMain([text] { InstallTracker::getInstance()->setResponseString(text); });
  });
  native::inviteReceiver::setRefer.setHandler(
      [](std::string code) { AppHooks::call(&AppHooks::saveDeepLinkReferralCodeString, code); });
  native::networkMonitor::onnetworkChangeReceived.setHandler([](std::string text) {
    const bool vpn = text == "true";  // exactly, in lower case
    debugLine("GameHelper", vpn ? "GameHelper::startVPNMonitoring in Android-->VPN Detected"
                                : "GameHelper::startVPNMonitoring in Android-->No VPN Detected");
    AppHooks::call(&AppHooks::onVPNConnectionDetected, vpn);
  });
  native::locationRetriever::onShowLocationPermission.setHandler(
      [] { AppHooks::call(&AppHooks::showLocationPermissionPopup, 0.0f); });
  native::locationRetriever::enableLocation.setHandler([] {});
  native::webViewScript::checkGalleryPermission.setHandler([](bool granted) {
    if (!granted) AppHooks::call(&AppHooks::showStoragePermissionPopup, 0.0f);
  });
  native::webViewScript::showPermissionError.setHandler([] {
    AppHooks::call(&AppHooks::notifyPermissionDenied, std::string("storage_permission"));
    const std::shared_ptr<const AppHooks> hooks = AppHooks::get();
    // showErrMsg cancels the "error_popup" schedule of the application object itself.
    static int noApplication;  // the target while no application object is installed
    void* target = hooks->applicationTarget ? hooks->applicationTarget : &noApplication;
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [](float) {
          AppHooks::call(&AppHooks::showErrMsg, 0.0f, std::string("Please enable gallery and storage permission"));
        },
        target, kPermissionErrorDelay, kErrorPopupKey);
  });
}

}  // namespace velmo
