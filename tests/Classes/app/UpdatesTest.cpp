// The forced popup's document as a table (app update, missions, neither),
// the popup on the lobby and its sub-layer code, the app update's storage
// question, and the launch from a push notification kept and sent after the
// next login (on a session over a scripted server).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/ForcePopupDocument.h"
#include "host/HostClasses.h"
#include "tests/Classes/app/SessionTestSupport.h"
#include "velmo/DeviceHelper.h"
#include "xmpp/records/ForcePopupInfoStruct.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/PushPayload.h"
#include "xmpp/records/UpdateGameVersionStruct.h"

namespace session_test {
namespace {

namespace cls = host::classes;

// Covers the path from the forced popup's JSON text to a popup on the lobby, then the app update's
// storage question and the record of a launch from a push. The document tests call the parser
// directly; the others go through the application, whose configuration seam returns the fixture's
// config_. This one document carries the texts of both popup kinds, so which kind comes out
// depends on the configuration's switches alone. Delays are checked by advancing the driver to
// either side of the due time.
constexpr const char* kDocument =
    "{\"upgrade_body\":\"A new version\",\"upgrade_box_text\":\"Update now\",\"upgrade_cta_android\":\"Update\","
    "\"mission_body\":\"Play 3 games\",\"claim_box_text\":\"Claim it\",\"claim_cta\":\"Claim\"}";

// Joins the seven fields with six bars, so a record left wholly empty reads "||||||" and a text in
// the wrong field shows at once.
std::string describe(const Zuver_Ediriz::ForcePopupInfoStruct& r) {
  return r.heading + "|" + r.body + "|" + r.popupKind + "|" + r.boxText + "|" + r.ctaText + "|" + r.mission_id + "|" +
         r.amount;
}

TEST(ForcePopupDocumentTest, TheKindComesFromTheConfigurationsTwoSwitches) {
  struct Row {
    bool config, update, mission;
    const char* expected;
  };
  // Exactly one switch must be on. Both, neither or no configuration at all give an empty record.
  const Row rows[] = {
      {true, true, false, "App Update|A new version|app_update|Update now|Update||"},
      {true, false, true, "Missions|Play 3 games|mission|Claim it|Claim|m1,m2|500"},
      {true, true, true, "||||||"},
      {true, false, false, "||||||"},
      {false, false, false, "||||||"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    Zuver_Ediriz::GameStuffStruct config;
    config.show_update_popup = row.update;
    config.show_mission_popup = row.mission;
    // Each inner list gives its first entry if that is a string: "m1" is taken and "x" ignored,
    // the empty list and the number 7 give nothing, and "m2" follows, which makes "m1,m2".
    config.mission_id = "{\"mission_id\":[[\"m1\",\"x\"],[],[7],[\"m2\"]]}";
    config.amount = "500";
    Zuver_Ediriz::ForcePopupInfoStruct record;
    // True means that the document could be read, not that a popup is due; the rows with an empty
    // record return true as well.
    ASSERT_TRUE(appcore::forcePopupFromDocument(kDocument, row.config ? &config : nullptr, &record));
    EXPECT_EQ(describe(record), row.expected);
  }
}

TEST(ForcePopupDocumentTest, MissionIdsAndMembersThatAreNotStringsReadAsEmpty) {
  const std::pair<const char*, const char*> ids[] = {
      {"{\"mission_id\":[[\"a\"],[\"b\"]]}", "a,b"}, {"{\"mission_id\":\"a\"}", ""}, {"[1]", ""}, {"not json", ""},
      {"{\"mission_id\":[[\"a\\u00e9\"]]}", "a\xc3\xa9"}};
  for (const auto& [text, expected] : ids) EXPECT_EQ(appcore::missionIdsOf(text), expected) << text;
  Zuver_Ediriz::GameStuffStruct config;
  config.show_update_popup = true;
  Zuver_Ediriz::ForcePopupInfoStruct record;
  ASSERT_TRUE(appcore::forcePopupFromDocument("{\"upgrade_body\":5,\"upgrade_cta_android\":null}", &config, &record));
  // Members of the wrong type leave only their own field empty; heading and kind come from the
  // switch and stay.
  EXPECT_EQ(describe(record), "App Update||app_update||||");
  // Texts that are not UTF-8 are taken as they came.
  ASSERT_TRUE(appcore::forcePopupFromDocument("{\"upgrade_body\":\"\xff\xfe\"}", &config, &record));
  EXPECT_EQ(record.body, "\xff\xfe");
  // A marker: if the unfinished document below touched the record before failing, this text would
  // be gone.
  record.body = "kept";
  EXPECT_FALSE(appcore::forcePopupFromDocument("{\"upgrade_body\":", &config, &record));
  EXPECT_EQ(record.body, "kept");
}

// Lets the application read its configuration from config_ through a pointer, so a test that
// changes a field changes what the application sees next, with no further set-up. The login is
// left to the tests that need it.
class UpdatesTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    // Starts from the recording seams and overrides two of them, so the remaining ones still write
    // to the log.
    RummyApplication::SessionSeams seams = recordingSeams();
    seams.gameConfiguration = [this]() -> const Zuver_Ediriz::GameStuffStruct* { return &config_; };
    seams.startDownloadApk = [this] { log_.push_back("start download"); };
    app_->setSessionSeams(seams);
  }
  Zuver_Ediriz::GameStuffStruct config_;
};

TEST_F(UpdatesTest, EachDocumentMakesANewListAndABrokenOneLeavesItEmpty) {
  config_.show_mission_popup = true;
  app_->parseJsonforForceUpdate(kDocument);
  ASSERT_EQ(app_->getForcePopupInfo().size(), 1u);
  EXPECT_EQ(app_->getForcePopupInfo()[0].popupKind, "mission");
  app_->parseJsonforForceUpdate("{broken");
  // The failed parse does not keep the entry from the document before it.
  EXPECT_TRUE(app_->getForcePopupInfo().empty());
}

TEST_F(UpdatesTest, TheForcedPopupGoesOnTheLobbyAboveItAndIsRecordedEverywhere) {
  showScreen(appcore::SceneLayerKind::kLogin);
  app_->showForcePopupLayer();
  EXPECT_EQ(app_->getLayerState(), 33);
  // Reset so that the 33 found after the second call must come from that call.
  app_->setLayerState(0);
  TestScreen* lobby = showScreen(appcore::SceneLayerKind::kLobby);
  // Given a z-order of its own to show that the popup's is relative: 4 + 10 = 14.
  lobby->setLocalZOrder(4);
  app_->showForcePopupLayer();
  engine::Node* popup = lobby->getChildByTag(2101);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getName(), "force popup");
  EXPECT_EQ(popup->getLocalZOrder(), 14);
  EXPECT_EQ(app_->getLayerState(), 33);
  app_->removeForcePopupLayer();
  EXPECT_EQ(lobby->getChildByTag(2101), nullptr);
  // Removing the popup also returns the layer state to 0, which keeps screen and recorded state in
  // step.
  EXPECT_EQ(app_->getLayerState(), 0);
}

TEST_F(UpdatesTest, TheConfigurationShowsTheForcedPopupOnlyWhenItsDocumentGaveARecordOfAKind) {
  TestScreen* lobby = showScreen(appcore::SceneLayerKind::kLobby);
  config_.show_mission_popup = true;
  // Not JSON, so no record comes of it even though the mission switch is on.
  config_.msg_from_inbox = "missions: none today";
  app_->OnGetRummyGameStuffSuccess(&config_);
  EXPECT_EQ(lobby->getChildByTag(2101), nullptr);
  EXPECT_NE(app_->getLayerState(), 33);
  // Both switches on: the record has no kind, so no button would act.
  config_.msg_from_inbox = kDocument;
  config_.show_update_popup = true;
  app_->OnGetRummyGameStuffSuccess(&config_);
  EXPECT_EQ(lobby->getChildByTag(2101), nullptr);
  EXPECT_NE(app_->getLayerState(), 33);
  // One switch is left on and the document is readable, so this reply is the first to show the
  // popup. The cases without one run first, because a popup already on the lobby would hide their
  // result.
  config_.show_update_popup = false;
  app_->OnGetRummyGameStuffSuccess(&config_);
  EXPECT_NE(lobby->getChildByTag(2101), nullptr);
  EXPECT_EQ(app_->getLayerState(), 33);
}

TEST_F(UpdatesTest, TheUpdateRecordIsKeptForTheScreens) {
  EXPECT_FALSE(app_->getGameUpdateRelatedInfo().update_available);
  Zuver_Ediriz::UpdateGameVersionStruct info;
  info.update_available = true;
  info.update_url = "https://static.rummy.test/app.apk";
  app_->setGameUpdateRelatedInfo(info);
  EXPECT_EQ(app_->getGameUpdateRelatedInfo().update_url, "https://static.rummy.test/app.apk");
}

// The storage answer is the test's alone: the desktop host's own (later, on its thread) is switched off.
TEST_F(UpdatesTest, AnUpdateWithStorageStartsTheDownloadOnceASecondLater) {
  desktop_->setAnswer(cls::kDeviceHelper, "saveAndGetExternalImagePath", host::Value());
  app_->updateForGame();
  velmo::DeviceHelper::getInstance()->onExternalPathReceived(true, "/sdcard/x");
  driver_->tick();
  driver_->advance(0.9);
  EXPECT_TRUE(logOf("start download").empty());
  // 3.9 seconds in all, well past the one-second wait, so a second start would be counted too.
  driver_->advance(3.0);
  EXPECT_EQ(logOf("start download").size(), 1u);
}

TEST_F(UpdatesTest, AnUpdateWithoutStorageIsReportedAndExplained) {
  // The missing permission is reported to the server, which needs a logged-in session; reading the
  // output once drops the login's own stanzas.
  logIn();
  written();
  struct Row {
    bool rationale;
    double delay;
    const char* popup;
  };
  desktop_->setAnswer(cls::kDeviceHelper, "saveAndGetExternalImagePath", host::Value());
  // The host's answer to shouldShowConsentMsg picks the popup: true gives a plain explanation
  // after two seconds, false a question with Ok and Cancel after one.
  const Row rows[] = {{true, 2.0, "popup Quan Drelo|Please allow access to storage permission to update app|3211"},
                      {false, 1.0, "popup Quandrelo|Please grant storage permission.|Ok|Cancel|3211"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.popup);
    log_.clear();
    desktop_->setAnswer(cls::kActivity, "shouldShowConsentMsg", host::Value(row.rationale));
    app_->updateForGame();
    velmo::DeviceHelper::getInstance()->onExternalPathReceived(false, "");
    driver_->tick();
    // The report goes out before any time is advanced; only the popup waits.
    EXPECT_NE(written().find("<permission_type>storage_permission</permission_type>"), std::string::npos);
    // Stops 0.1 seconds short of the delay and then passes it by 0.1: 1.9 and 2.1 for the first
    // row, 0.9 and 1.1 for the second.
    driver_->advance(row.delay - 0.1);
    EXPECT_TRUE(logOf("popup").empty());
    driver_->advance(0.2);
    EXPECT_EQ(logOf("popup"), Log{row.popup});
    EXPECT_TRUE(logOf("start download").empty());
  }
}

TEST_F(UpdatesTest, APushLaunchIsKeptAndSentAfterEachLoginAndALaterOneReplacesIt) {
  // No one is logged in yet, so both launches can only be kept, and the second takes the place of
  // the first.
  app_->onLaunchedFromPush("first", "m-1", "10", "");
  app_->onLaunchedFromPush("second", "m-2", "20", "no image");
  ASSERT_NE(app_->getPushLaunchRecord(), nullptr);
  EXPECT_EQ(app_->getPushLaunchRecord()->payload, "second");
  logIn();
  std::string out = written();
  EXPECT_EQ(out.find("<payload>first</payload>"), std::string::npos);
  // The fourth argument, "no image", travels as push_image_error, and the platform is added by the
  // application.
  EXPECT_NE(out.find("<query xmlns=\"game:iq:push_info\"><payload>second</payload><g_msg_id>m-2</g_msg_id>"
                     "<notification_timer>20</notification_timer><platform>android</platform>"
                     "<push_image_error>no image</push_image_error></query>"),
            std::string::npos)
      << out;
  // While logged in it goes out at once; the record stays for the next login.
  app_->onLaunchedFromPush("third", "m-3", "30", "");
  out = written();
  EXPECT_NE(out.find("<payload>third</payload>"), std::string::npos) << out;
  EXPECT_EQ(app_->getPushLaunchRecord()->payload, "third");
}

}  // namespace
}  // namespace session_test
