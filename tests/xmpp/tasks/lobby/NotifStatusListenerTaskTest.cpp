// Permission, notification and device reports: AttStatusListenerTask, AttStatusNotifierTask,
// NotifStatusListenerTask, NotifStatusNotifierTask, NotifyPermissionDenial, PushDetailsTask,
// RummyOrientationNotifierTask.
#include "xmpp/tasks/lobby/NotifStatusListenerTask.h"

#include <gtest/gtest.h>

#include "xmpp/tasks/lobby/AttStatusListenerTask.h"
#include "xmpp/tasks/lobby/AttStatusNotifierTask.h"
#include "tests/xmpp/support/LobbyTestUtil.h"
#include "xmpp/tasks/lobby/NotifStatusNotifierTask.h"
#include "xmpp/tasks/lobby/NotifyPermissionDenial.h"
#include "xmpp/tasks/lobby/PushDetailsTask.h"
#include "xmpp/tasks/lobby/RummyOrientationNotifierTask.h"

namespace Zuver_Ediriz {
namespace {

using lobbytest::ParsePush;
using lobbytest::ChildNames;
using lobbytest::ParseReply;

// Supplies the session used by the request tests and the push test; parsing alone is tested in
// DeviceReportParse.
class DeviceReportTest : public gametest::GameTaskTest {};

TEST_F(DeviceReportTest, StatusReports) {
  struct Case {
    // The marker acts as a switch: any non-empty text, "x" included, is sent as serverreply=true,
    // and an empty one leaves the child out.
    const char* marker;
    std::vector<std::string> expected;
  } cases[] = {{"", {"status=on"}}, {"true", {"status=on", "serverreply=true"}},
               {"x", {"status=on", "serverreply=true"}}};
  // Both notifiers follow the same rule for the marker and are run through the same cases; only
  // their namespaces differ.
  for (const Case& c : cases) {
    NotifStatusNotifierTask notif;
    notif.sendNotifStatus(gametest::kServiceDomain, "on", c.marker);
    EXPECT_EQ(ChildNames(notif.packet()), c.expected) << c.marker;
    EXPECT_EQ(lobbytest::QueryOf(notif.packet())->Name().Namespace(), "rummy:iq:notificationstatus");
    AttStatusNotifierTask att;
    att.sendAttStatus(gametest::kServiceDomain, "on", c.marker);
    EXPECT_EQ(ChildNames(att.packet()), c.expected) << c.marker;
    EXPECT_EQ(lobbytest::QueryOf(att.packet())->Name().Namespace(), "rummy:iq:attstatus");
  }
  NotifStatusNotifierTask notif;
  notif.sendNotifStatus(gametest::kServiceDomain, "off", "");
  EXPECT_EQ(notif.packet_id().rfind("N12Zuver_Ediriz23NotifStatusNotifierTaskE", 0), 0u);
  EXPECT_EQ(notif.packet()->Attr(buzz::QN_TO), gametest::kServiceDomain);
}

TEST_F(DeviceReportTest, DenialPushAndOrientationRequests) {
  NotifyPermissionDenial denial;
  // The arguments are platform, permission and player, but the children are written in the reverse
  // order. Three distinct values make a swap visible.
  denial.sendToServer(buzz::Jid(gametest::kServiceDomain), "android", "location_permission", "me@localhost");
  EXPECT_EQ(denial.packet_id().rfind("N12Zuver_Ediriz22NotifyPermissionDenialE", 0), 0u);
  EXPECT_EQ(ChildNames(denial.packet()), (std::vector<std::string>{"playerid=me@localhost",
                                                                   "permission_type=location_permission",
                                                                   "platform=android"}));
  PushDetailsTask push;
  // The platform is the first text argument but is written after the timer. The empty last
  // argument leaves push_image_error out.
  push.sendInfo(buzz::Jid(gametest::kServiceDomain), "android", "pl", "g1", "10", "");
  EXPECT_EQ(push.packet_id().rfind("N12Zuver_Ediriz15PushDetailsTaskE", 0), 0u);
  EXPECT_EQ(lobbytest::QueryOf(push.packet())->Name().Namespace(), "game:iq:push_info");
  EXPECT_EQ(ChildNames(push.packet()), (std::vector<std::string>{"payload=pl", "g_msg_id=g1",
                                                                 "notification_timer=10", "platform=android"}));
  PushDetailsTask with_error;
  with_error.sendInfo(buzz::Jid(gametest::kServiceDomain), "android", "pl", "g1", "10", "404");
  // A non-empty error is added after the platform, as the last child.
  EXPECT_EQ(ChildNames(with_error.packet()).back(), "push_image_error=404");
  RummyOrientationNotifierTask orientation;
  // No address is passed in; the task finds the service address itself, and the query it sends is
  // empty.
  orientation.notifyOrintationStatus();
  EXPECT_EQ(orientation.packet()->Attr(buzz::QN_TO), gametest::kServiceDomain);
  EXPECT_TRUE(ChildNames(orientation.packet()).empty());
  EXPECT_EQ(orientation.packet_id().rfind("N12Zuver_Ediriz28RummyOrientationNotifierTaskE", 0), 0u);
}

TEST_F(DeviceReportTest, PushWithoutDataIsPostedAsNullAndStillAnswered) {
  auto* task = new NotifStatusListenerTask();
  // Counting the calls separates a callback that was given null from one that never ran, which a
  // stored null pointer could not show.
  int calls = 0;
  task->callback = [&calls](NotifReqStruct* record) {
    ++calls;
    EXPECT_EQ(record, nullptr);
    // Deleting null does nothing. The line matters only if the check above fails, when the
    // callback would own a real record.
    delete record;
  };
  task->Start();
  Pump();
  // The popup stands directly under the query and not inside a data element, so the parser finds
  // no record to build.
  Feed("<iq type='set' id='n1' from='game.localhost'><query xmlns='rummy:iq:requestnotificationstatus'>"
       "<showpopup>x</showpopup></query></iq>");
  // The answer repeats the id of the push and is sent before the callback runs, so a null record
  // does not hold it back.
  EXPECT_EQ(gametest::Parse(Pump())->Attr(buzz::QN_ID), "n1");
  RunMain();
  EXPECT_EQ(calls, 1);
}

TEST(DeviceReportParse, PermissionRequests) {
  EXPECT_EQ(ParsePush<NotifStatusListenerTask>("<showpopup>x</showpopup>"), nullptr);
  // An empty showpopup element and a missing one both leave the text empty, so the separate flag
  // is what tells them apart.
  auto empty_popup = ParsePush<NotifStatusListenerTask>("<data><showpopup/></data>");
  EXPECT_TRUE(empty_popup->showpopupPresent);
  EXPECT_EQ(empty_popup->showpopup, "");
  // The data element alone decides whether a record is made; with no children it still gives one.
  auto no_popup = ParsePush<NotifStatusListenerTask>("<data/>");
  ASSERT_TRUE(no_popup);
  EXPECT_FALSE(no_popup->showpopupPresent);
  // The source record is a temporary that is gone after this statement, so the copy must own its
  // text.
  NotifReqStruct copy(ParsePush<NotifStatusListenerTask>("<data><showpopup>Allow?</showpopup></data>").get());
  EXPECT_EQ(copy.showpopup, "Allow?");

  // As with the notification request, fields outside data are ignored and the result is null.
  EXPECT_EQ(ParsePush<AttStatusListenerTask>("<header>h</header>"), nullptr);
  auto att = ParsePush<AttStatusListenerTask>(
      "<data><showpopup>Track?</showpopup><header>H</header><btn_txt>OK</btn_txt></data>");
  // The flag reports that a showpopup element was present, and the text of that element goes to
  // popupText. An empty data element leaves the flag false.
  EXPECT_TRUE(att->showPopup);
  EXPECT_EQ(att->popupText, "Track?");
  EXPECT_EQ(att->header, "H");
  EXPECT_EQ(att->buttonText, "OK");
  EXPECT_FALSE(ParsePush<AttStatusListenerTask>("<data/>")->showPopup);
}

TEST(DeviceReportParse, Replies) {
  struct Case {
    const char* toggle;
    // The toggle is on only for the exact lower-case "true"; "True", "1" and empty text all turn
    // it off.
    bool expected;
  } cases[] = {{"true", true}, {"True", false}, {"1", false}, {"", false}};
  for (const Case& c : cases) {
    auto r = ParseReply<RummyOrientationNotifierTask>(std::string("<orientation_value>portrait</orientation_value>"
                                                                  "<setting_toggle_button>") +
                                                      c.toggle + "</setting_toggle_button>");
    EXPECT_EQ(r->orientationValue, "portrait");
    EXPECT_EQ(r->settingToggleButton, c.expected) << c.toggle;
  }
  auto bare = gametest::Parse("<iq type='result'/>");
  // Success without a query gives a record with default values, whereas a failed reply gives null
  // even if it holds an orientation.
  std::unique_ptr<GameOrientationStruct> defaults(RummyOrientationNotifierTask::Parse(true, bare.get()));
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->orientationValue, "");
  EXPECT_FALSE(defaults->settingToggleButton);
  EXPECT_EQ(ParseReply<RummyOrientationNotifierTask>("<orientation_value>x</orientation_value>", false), nullptr);
  // These reports expect no data in return, so there is no record to hand on: denial and tracking
  // status are checked with a failed reply, push details and notification status with a successful
  // one.
  EXPECT_EQ(ParseReply<NotifyPermissionDenial>("", false), nullptr);
  EXPECT_EQ(ParseReply<PushDetailsTask>("", true), nullptr);
  EXPECT_EQ(ParseReply<NotifStatusNotifierTask>("", true), nullptr);
  EXPECT_EQ(ParseReply<AttStatusNotifierTask>("", false), nullptr);
}

}  // namespace
}  // namespace Zuver_Ediriz
