/*
 * Decides how to answer the notification question from the enabled flag and the request held, and
 * looks up the fixed row for a refused permission. The step returned only describes the action;
 * the caller carries it out.
 */
#include "NotificationStatus.h"

#include "xmpp/records/NotifReqStruct.h"

namespace appcore {

namespace {

NotificationStatusStep report(NotificationStatusStep step, const char* status, bool serverReply) {
  step.action = NotificationStatusAction::kReport;
  step.status = status;
  step.serverReply = serverReply;
  return step;
}

const PermissionRefusalRow kPermissionRefusals[] = {
    {PermissionKind::kLocation, "location_permission", "Please allow location access to perform this action", true},
    {PermissionKind::kStorage, "storage_permission",
     "Kindly allow access to your photos, media and files on your device to customise the profile.", false},
    {PermissionKind::kTelephone, "telephone_permission", "Please grant telephone permission.", false},
};

}  // namespace

NotificationStatusStep sendNotificationStatusToServer(bool enabled, const Zuver_Ediriz::NotifReqStruct* held) {
  NotificationStatusStep step;
  step.logText = enabled ? "NOTIF ENABLED" : "NOTIF DENIED";
  if (enabled) {
    // With notifications on, a held request that carries a popup text gets no report; only the log
    // text is set.
    if (!held || !held->showpopup.empty()) return step;
    return report(step, "on", true);
  }
  // Without a held request there is no question to answer, so the report lacks the server-reply
  // mark.
  if (!held) return report(step, "off", false);
  if (held->showpopupPresent && !held->showpopup.empty()) {
    // The popup replaces the "off" report in this step.
    step.action = NotificationStatusAction::kSchedulePopup;
    step.popupText = held->showpopup;
    return step;
  }
  return report(step, "off", true);
}

const PermissionRefusalRow& permissionRefusal(PermissionKind kind) {
  for (const PermissionRefusalRow& row : kPermissionRefusals) {
    if (row.kind == kind) return row;
  }
  return kPermissionRefusals[0];  // every kind has a row; see the table test
}

}  // namespace appcore
