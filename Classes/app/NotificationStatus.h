#pragma once
// Decides the answer to the server's question whether notifications are on
// (report "on" or "off", show the server's popup, or stay silent), and the
// text, name and popup of each refused permission.
//
// Called by the application object on the main thread from
// sendNotificationStatusToServer (with the request it holds, if any) and from
// the host's permission-refusal callbacks.
// Namespace appcore: the application core's plain decisions.

#include <string>

namespace Zuver_Ediriz {
struct NotifReqStruct;
}  // namespace Zuver_Ediriz

namespace appcore {

enum class NotificationStatusAction {
  kNone,           // nothing is sent; a held request stays
  kReport,         // NotifStatusNotifierTask with `status` (and "serverreply" "true" when serverReply)
  kSchedulePopup,  // showNotificationPopUp with popupText after 1.0 s under "permission_error_popup"; the request stays
};

struct NotificationStatusStep {
  const char* logText = "";  // "NOTIF ENABLED" or "NOTIF DENIED", debug level
  NotificationStatusAction action = NotificationStatusAction::kNone;
  const char* status = "";  // "on" or "off"
  bool serverReply = false;
  std::string popupText;
};

// enabled: nothing without a held request or when it carries a popup text;
// "on" with the server-reply mark otherwise. Refused: "off" without the mark
// when no request is held; the server's popup when it asks for one with a
// text; "off" with the mark otherwise. `held` is borrowed for the call.
NotificationStatusStep sendNotificationStatusToServer(bool enabled, const Zuver_Ediriz::NotifReqStruct* held);

enum class PermissionKind { kLocation, kStorage, kTelephone };

struct PermissionRefusalRow {
  PermissionKind kind;
  const char* name;           // reported by notifyPermissionDenied
  const char* text;           // showPermissionPopup's text, 1.0 s later under "permission_error_popup"
  bool removesLoadingDialog;  // first, at once
};

const PermissionRefusalRow& permissionRefusal(PermissionKind kind);

}  // namespace appcore
