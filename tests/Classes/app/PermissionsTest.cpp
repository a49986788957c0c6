// Refused permissions and the notification-status question, on a session
// logged in over a scripted server: each refusal's popup 1.0 s later, once,
// and its report stanza; the popup's buttons; the notification-status
// answers as a table (report "on"/"off", with or without the server-reply
// mark, the server's popup, or nothing) and the held question cleared by the
// report's reply; the permission disclosure only on the login screen.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "host/HostClasses.h"
#include "tests/Classes/app/SessionTestSupport.h"
#include "engine/core/UserDefault.h"

namespace session_test {
namespace {

namespace cls = host::classes;

// Drives the application's permission and notification code and checks what reaches the player,
// the server and the device. The tests call app_ directly or push stanzas through session_, move
// time with driver_->advance, and read the effects back: popups and screen changes from log_ and
// screens_, stanzas from written(), device calls from desktop_. SetUp discards the login's output
// and log, so later checks see the effects of the test alone. log_ keeps growing within a test,
// which is why the table loops clear it for each row.
class PermissionsTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    logIn();
    written();  // the login's own requests
    log_.clear();
  }
  // A running total, not a count since the last check, so the expected value climbs 1, 1, 2 within
  // one test.
  std::size_t settingsOpened() const { return desktop_->calls(cls::kActivity, "showPermissionSettings").size(); }
  // The id of the last iq the client wrote in `ns`.
  static std::string lastIdIn(const std::string& out, const std::string& ns) {
    // Stays empty when nothing matches; otherwise each match overwrites it, so the newest stanza
    // wins when several were written.
    std::string id;
    // Matches a query that directly follows the iq tag and has xmlns as its first attribute, in
    // double quotes. The namespace goes in as regex text, so a special character in it would need
    // escaping.
    const std::regex iq("<iq [^>]*id=\"([^\"]+)\"[^>]*><query xmlns=\"" + ns + "\"");
    for (std::sregex_iterator it(out.begin(), out.end(), iq), end; it != end; ++it) id = (*it)[1].str();
    return id;
  }
};

TEST_F(PermissionsTest, EachRefusalIsExplainedOnceASecondLaterAndReported) {
  struct Row {
    void (RummyApplication::*refused)(float);
    const char* name;
    const char* text;
    // True for location alone: that refusal takes the "Loading..." dialog down, the other two
    // leave it standing.
    bool removesLoadingDialog;
  };
  const Row rows[] = {
      {&RummyApplication::showLocationPermissionPopup, "location_permission",
       "Please allow location access to perform this action", true},
      {&RummyApplication::showStoragePermissionPopup, "storage_permission",
       "Kindly allow access to your photos, media and files on your device to customise the profile.", false},
      {&RummyApplication::showTelephonePermissionPopup, "telephone_permission", "Please grant telephone permission.",
       false},
  };
  TestScreen* lobby = showScreen(appcore::SceneLayerKind::kLobby);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    log_.clear();
    // A dialog has to be up first, or its absence after the refusal would prove nothing.
    app_->showMessageDialog("Loading...");
    ASSERT_NE(app_->getMessageDialog(), nullptr);
    (app_.get()->*row.refused)(0);
    (app_.get()->*row.refused)(0);  // a second refusal does not stack a second popup
    EXPECT_EQ(app_->getMessageDialog() == nullptr, row.removesLoadingDialog);
    // Read before any time has passed, so the report has to go out at the refusal itself and not
    // with the popup.
    const std::string out = written();
    EXPECT_NE(out.find(std::string("to=\"game.rummy.test\"")), std::string::npos) << out;
    EXPECT_NE(out.find(std::string("<query xmlns=\"rummy:iq:permissiondenied\"><playerid>me</playerid>"
                                   "<permission_type>") +
                       row.name + "</permission_type><platform>android</platform></query>"),
              std::string::npos)
        << out;
    // Added while the popup is still pending, because the popup's arrival is what should clear
    // this child away.
    lobby->addChild(RecordingChild::create(9999999, &log_));  // an in-app web view
    // 0.9 s is short of the one-second delay and 0.9 + 0.2 = 1.1 s is past it, so the two steps
    // bracket the moment the popup appears.
    driver_->advance(0.9);
    EXPECT_TRUE(logOf("popup").empty());
    driver_->advance(0.2);
    EXPECT_EQ(logOf("popup"), Log{std::string("popup Quandrelo|") + row.text + "|Ok|Cancel|3211"});
    EXPECT_EQ(logOf("9999999 removed").size(), 1u);
    // By 4.1 s a popup from the doubled refusal would have come up too; the count stays at one.
    driver_->advance(3.0);
    EXPECT_EQ(logOf("popup").size(), 1u);
    // Two of the rows leave the dialog up, so it is taken down before the next row opens its own.
    app_->removeMessageDialog();
  }
}

TEST_F(PermissionsTest, ThePopupsOkOpensTheSettingsAndAwayFromTheTableResetsTheScreen) {
  showScreen(appcore::SceneLayerKind::kLobby);
  engine::Director::getInstance()->setFrameSize(1280, 720);
  app_->showPermissionPopup(0, "Please grant telephone permission.");
  // Called directly, the popup is there without moving the clock, unlike the refusal methods,
  // which wait a second.
  ASSERT_EQ(screens_.popups.size(), 1u);
  app_->setLayerState(6);
  app_->showMessageDialog("Loading...");
  // Code 2 is the first button, "Ok", and code 1 the second, "Cancel". With no table layer, "Ok"
  // opens the settings, takes the layer state from 6 to 0, removes the dialog and logs a table
  // switch.
  screens_.popups[0].callback(2);
  EXPECT_EQ(settingsOpened(), 1u);
  EXPECT_EQ(app_->getLayerState(), 0);
  EXPECT_EQ(app_->getMessageDialog(), nullptr);
  EXPECT_EQ(logOf("tableSwitch"), Log{"tableSwitch 0"});
  // The forced popup's code stays; "Cancel" opens nothing.
  app_->setLayerState(33);
  screens_.popups[0].callback(1);
  EXPECT_EQ(app_->getLayerState(), 33);
  EXPECT_EQ(settingsOpened(), 1u);
  // At the table only the settings button acts.
  log_.clear();
  app_->setLayerState(6);
  // A non-null tableLayer is what tells the application that the player is at the table; the same
  // button then leaves state 6 alone.
  app_->tableLayer = engine::Node::create();
  screens_.popups[0].callback(2);
  EXPECT_EQ(settingsOpened(), 2u);
  EXPECT_EQ(app_->getLayerState(), 6);
  EXPECT_TRUE(logOf("tableSwitch").empty());
  app_->tableLayer = nullptr;
}

// The rows without a question have to come first: a row that sends no report leaves its question
// held, and a later null row would still find it.
TEST_F(PermissionsTest, TheNotificationStatusAnswersAsTheTableSays) {
  struct Row {
    bool enabled;
    // Null and "" differ: null pushes nothing and calls the report method directly, while ""
    // pushes an empty data element, which still counts as a held question.
    const char* request;  // the pushed "data" body, or null for none held
    const char* sent;     // the report's query body, or "" for none
    bool popup;
  };
  // A showpopup text stops the report and raises the popup if notifications are off. An empty
  // showpopup counts as no text, so "off" is reported with the reply mark. With no question held,
  // "off" is reported without the mark and "on" not at all.
  const Row rows[] = {
      {true, nullptr, "", false},
      {false, nullptr, "<status>off</status>", false},
      {true, "<showpopup>Please turn notifications on</showpopup>", "", false},
      {true, "", "<status>on</status><serverreply>true</serverreply>", false},
      {false, "<showpopup>Please turn notifications on</showpopup>", "", true},
      {false, "<showpopup/>", "<status>off</status><serverreply>true</serverreply>", false},
      {false, "", "<status>off</status><serverreply>true</serverreply>", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.request ? row.request : "(none)") + (row.enabled ? " on" : " off"));
    log_.clear();
    // A pushed question does not carry the device's state, so the application has to take it from
    // this scripted answer.
    desktop_->setAnswer(cls::kActivity, "isNotificationEnabled", host::Value(row.enabled));
    if (row.request) {
      session_->Push("rummy:iq:requestnotificationstatus", std::string("<data>") + row.request + "</data>",
                     "game.rummy.test");
      EXPECT_TRUE(app_->hasNotificationRequest());
    } else {
      app_->sendNotificationStatusToServer(row.enabled);
    }
    const std::string out = written();
    const std::string ns = "rummy:iq:notificationstatus";
    if (*row.sent) {
      EXPECT_NE(out.find("<query xmlns=\"" + ns + "\">" + row.sent + "</query>"), std::string::npos) << out;
      // Answered (here with an error), the question is settled.
      session_->Receive("<iq type='error' id='" + lastIdIn(out, ns) + "' from='game.rummy.test'/>");
      EXPECT_FALSE(app_->hasNotificationRequest());
    } else {
      EXPECT_EQ(out.find(ns), std::string::npos) << out;
      // A question that got no report stays held, popup or not, until the next row's push takes
      // its place.
      EXPECT_EQ(app_->hasNotificationRequest(), row.request != nullptr);
    }
    // Runs past one second so that a delayed popup is still logged within its own row.
    driver_->advance(1.1);
    EXPECT_EQ(logOf("popup"), row.popup ? Log{"popup Quandrelo|Please turn notifications on|Settings|Cancel|3211"}
                                        : Log{});
  }
  // The server's popup opens the settings from its first button only.
  ASSERT_FALSE(screens_.popups.empty());
  // One row alone raised a popup, so back() is that one. Code 1 is "Cancel" and code 2 is
  // "Settings".
  screens_.popups.back().callback(1);
  EXPECT_EQ(settingsOpened(), 0u);
  screens_.popups.back().callback(2);
  EXPECT_EQ(settingsOpened(), 1u);
}

TEST_F(PermissionsTest, ASuccessfulReportClearsTheHeldQuestionToo) {
  desktop_->setAnswer(cls::kActivity, "isNotificationEnabled", host::Value(false));
  session_->Push("rummy:iq:requestnotificationstatus", "<data/>", "game.rummy.test");
  const std::string out = written();
  // Checked between report and reply: writing the report does not settle the question, the reply
  // with the same id does.
  ASSERT_TRUE(app_->hasNotificationRequest());
  session_->Receive("<iq type='result' id='" + lastIdIn(out, "rummy:iq:notificationstatus") +
                    "' from='game.rummy.test'/>");
  EXPECT_FALSE(app_->hasNotificationRequest());
}

TEST_F(PermissionsTest, TheDisclosureShowsOnTheLoginScreenUntilAccepted) {
  TestScreen* lobby = showScreen(appcore::SceneLayerKind::kLobby);
  app_->showPermissionDisclosurePopup();
  EXPECT_EQ(lobby->getChildByName("disclosure"), nullptr);
  TestScreen* login = showScreen(appcore::SceneLayerKind::kLogin);
  app_->showPermissionDisclosurePopup();
  engine::Node* disclosure = login->getChildByName("disclosure");
  ASSERT_NE(disclosure, nullptr);
  EXPECT_EQ(disclosure->getLocalZOrder(), 50);
  // Without this removal the node from the call above would still be found, and the last check
  // could not tell whether the stored flag held the disclosure back.
  disclosure->removeFromParent();
  // The key has to keep this exact spelling, since it is the one the application reads.
  engine::UserDefault::getInstance()->setBoolForKey("ProminentDisclouserAccepted", true);
  app_->showPermissionDisclosurePopup();
  EXPECT_EQ(login->getChildByName("disclosure"), nullptr);
}

TEST_F(PermissionsTest, TheTrackingPopupOnlyUnschedulesItselfOnThisPlatform) {
  // The test puts its own callback under the key, so silence later shows that the call removed the
  // schedule.
  app_->scheduleOnceUnderKey("att_popup", 5.0f, [this] { log_.push_back("att shown"); });
  app_->showAttPopUpWithDelay(0, "header", "message", "button", true);
  EXPECT_FALSE(app_->isKeyScheduled("att_popup"));
  // 6.0 s passes the 5.0 s delay, so a callback left scheduled would have logged "att shown" by
  // now.
  driver_->advance(6.0);
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace session_test
