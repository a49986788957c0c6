// HostCallbacks::uninstall: clears every handler that install() set.

#include "HostCallbacks.h"
#include "host/NativeCallbacks.h"

namespace velmo {

void HostCallbacks::uninstall() {
  namespace n = host::native;
  for (auto* entry : {&n::deviceHelper::externalStorageImageCb, &n::deviceHelper::deviceIdCb}) entry->clearHandler();
  n::deviceHelper::onLocationUpdate.clearHandler();
  for (auto* entry : {&n::deviceHelper::advertisingIdReceived, &n::deviceHelper::attributionTrack,
                      &n::pushPlugin::onPushTokenReceived, &n::inviteReceiver::setRefer,
                      &n::networkMonitor::onnetworkChangeReceived, &n::smsReceiver::otpRequestCallback,
                      &n::activity::leaveGameRequestCallback, &n::activity::otpRequestCallback,
                      &n::activity::sendAppKillEvent, &n::activity::deletedReminderDetails,
                      &n::activity::sendAlarmPermissionStatus, &n::activity::onHintTextReceived}) {
    entry->clearHandler();
  }
  for (auto* entry : {&n::deviceHelper::showTelephonePermission, &n::deviceHelper::showLocationPermissionError,
                      &n::networkChangedReceiver::reachabilityCallback, &n::webViewScript::checkGalleryPermission}) {
    entry->clearHandler();
  }
  n::installReferrer::showMsg.clearHandler();
  n::deviceHelper::deepIntegratedMessageRecieved.clearHandler();
  n::activity::deepIntegratedMessageRecieved.clearHandler();
  n::activity::gameRequestCallback.clearHandler();
  n::activity::setSafeArea.clearHandler();
  for (auto* entry : {&n::activity::sendPushDetailsToSer, &n::activity::saveReminderDetails}) entry->clearHandler();
  for (auto* entry : {&n::activity::onShowStoragePermission, &n::activity::onShowTelephonePermission,
                      &n::activity::setDeepLinkUrlCallback, &n::activity::HandlerCallback,
                      &n::locationRetriever::onShowLocationPermission, &n::locationRetriever::enableLocation,
                      &n::webViewScript::showPermissionError}) {
    entry->clearHandler();
  }
  for (auto* entry : {&n::activity::updateEditboxFocus, &n::activity::alertDialogButtonPressed}) entry->clearHandler();
  n::activity::updateOrientation.clearHandler();
  n::vlog::getLogFileName.clearHandler();
  n::vlog::getTimeStamp.clearHandler();
}

}  // namespace velmo
