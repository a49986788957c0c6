// The answer to the server's notification-status request and the permission refusals.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Classes/app/NotificationStatus.h"
#include "xmpp/records/NotifReqStruct.h"

namespace {

using appcore::NotificationStatusAction;
using Zuver_Ediriz::NotifReqStruct;

// The flag and the text of a request vary independently, so the values cover all four combinations
// of them. kNone differs from kNoPopup: the first stands for no request at all and reaches the
// tested function as a null pointer, the second for a request that asks for no popup.
enum class Held { kNone, kNoPopup, kPopupWithText, kPopupEmptyText, kTextWithoutPopupFlag };

// The flag and the text are set by separate conditions, so kPopupEmptyText gives a flag without
// text and kTextWithoutPopupFlag a text without the flag. For kNone an untouched request comes
// back, which the test never passes on.
NotifReqStruct requestFor(Held held) {
  NotifReqStruct request;
  request.showpopupPresent = held == Held::kPopupWithText || held == Held::kPopupEmptyText;
  if (held == Held::kPopupWithText || held == Held::kTextWithoutPopupFlag) request.showpopup = "Turn them on";
  return request;
}

struct StatusCase {
  const char* name;
  bool enabled;
  Held held;
  NotificationStatusAction action;
  const char* status;
  // True in the rows that report while a request is held. A refusal nobody asked about still
  // reports "off", but not as a reply.
  bool serverReply;
};

class NotificationStatusTest : public ::testing::TestWithParam<StatusCase> {};

// With notifications enabled the text alone decides: a request carrying text gives no action, flag
// or not. With them refused the popup needs both flag and text, and otherwise "off" is reported.
TEST_P(NotificationStatusTest, TheDecisionTable) {
  const StatusCase& c = GetParam();
  const NotifReqStruct request = requestFor(c.held);
  const appcore::NotificationStatusStep step =
      appcore::sendNotificationStatusToServer(c.enabled, c.held == Held::kNone ? nullptr : &request);
  // The log text follows the enabled flag alone, whatever request is held, so it needs no column
  // in the table.
  EXPECT_STREQ(step.logText, c.enabled ? "NOTIF ENABLED" : "NOTIF DENIED");
  EXPECT_EQ(step.action, c.action);
  EXPECT_STREQ(step.status, c.status);
  EXPECT_EQ(step.serverReply, c.serverReply);
  // Derived from the action instead of a column: the request's text may appear only when a popup
  // is scheduled. The enabled row with popup text checks that a held text does not leak into a
  // step without action.
  EXPECT_EQ(step.popupText, c.action == NotificationStatusAction::kSchedulePopup ? "Turn them on" : "");
}

// Short names for the table below. Held is a scoped enum, so Held::kNone and this kNone can stand
// in the same row without clashing.
constexpr auto kNone = NotificationStatusAction::kNone;
constexpr auto kReport = NotificationStatusAction::kReport;
constexpr auto kPopup = NotificationStatusAction::kSchedulePopup;

// The case names become part of the test names, so they must be unique and consist of letters,
// digits and underscores. The text-only request shows the two branches apart: enabled gives no
// action, refused gives "off" as a reply, because the missing flag rules out the popup.
INSTANTIATE_TEST_SUITE_P(
    Notifications, NotificationStatusTest,
    ::testing::Values(StatusCase{"enabled_unasked", true, Held::kNone, kNone, "", false},
                      StatusCase{"enabled_request_with_popup_text", true, Held::kPopupWithText, kNone, "", false},
                      StatusCase{"enabled_request_with_text_only", true, Held::kTextWithoutPopupFlag, kNone, "", false},
                      StatusCase{"enabled_request_without_text", true, Held::kNoPopup, kReport, "on", true},
                      StatusCase{"enabled_popup_flag_empty_text", true, Held::kPopupEmptyText, kReport, "on", true},
                      StatusCase{"refused_unasked", false, Held::kNone, kReport, "off", false},
                      StatusCase{"refused_popup_with_text", false, Held::kPopupWithText, kPopup, "", false},
                      StatusCase{"refused_popup_empty_text", false, Held::kPopupEmptyText, kReport, "off", true},
                      StatusCase{"refused_text_without_popup_flag", false, Held::kTextWithoutPopupFlag, kReport, "off",
                                 true},
                      StatusCase{"refused_no_popup", false, Held::kNoPopup, kReport, "off", true}),
    [](const auto& p) { return std::string(p.param.name); });

struct RefusalCase {
  const char* name;
  appcore::PermissionKind kind;
  const char* permission;
  const char* text;
  bool removesLoading;
};

class PermissionRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// The kind in the returned row is compared with the kind asked for, so a table whose rows are out
// of step with the enum fails here even if the texts are right. Of the three kinds only location
// removes the loading dialog.
TEST_P(PermissionRefusalTest, EachRefusalHasItsNameAndText) {
  const RefusalCase& c = GetParam();
  const appcore::PermissionRefusalRow& row = appcore::permissionRefusal(c.kind);
  EXPECT_EQ(row.kind, c.kind);
  EXPECT_STREQ(row.name, c.permission);
  EXPECT_STREQ(row.text, c.text);
  EXPECT_EQ(row.removesLoadingDialog, c.removesLoading);
}

INSTANTIATE_TEST_SUITE_P(
    Notifications, PermissionRefusalTest,
    ::testing::Values(RefusalCase{"location", appcore::PermissionKind::kLocation, "location_permission",
                                  "Please allow location access to perform this action", true},
                      RefusalCase{"storage", appcore::PermissionKind::kStorage, "storage_permission",
                                  "Kindly allow access to your photos, media and files on your device to customise "
                                  "the profile.",
                                  false},
                      RefusalCase{"telephone", appcore::PermissionKind::kTelephone, "telephone_permission",
                                  "Please grant telephone permission.", false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
