// Tournament reminders through the application object, the host and the
// stored settings: a reminder the host saved is confirmed, reported to the
// server and stored so that it comes back intact (commas included) when it
// is deleted; the stored form of earlier versions is still read; and the
// tournament notification banner shows only where and when it may.

#include "engine/core/UserDefault.h"
#include "host/HostClasses.h"
#include "host/NativeCallbacks.h"
#include "tests/Classes/app/TournamentTestSupport.h"
#include "xmpp/records/GameStuffStruct.h"

namespace session_test {
namespace {

namespace cls = host::classes;

// The tests drive app_ directly or through the host's native callbacks, then read three traces:
// the calls desktop_ recorded, the keys in UserDefault, and log_, where the banner hooks write
// their lines. A reminder is created in two steps: createMTTReminder asks the host, and
// saveReminderDetails, the host's answer, writes the stored list. Deleting looks up the host's own
// text by tournament id and hands it back to the host. Banners hang on the current screen, so
// tests that look for one call showScreen first, and they clear log_ before a step whose lines
// must stand alone.
constexpr char kSetCup[] = "Your reminder is successfully set for the Sunday, Cup tournament.";

class ReminderFlowTest : public TourneyFixture {
 protected:
  void SetUp() override {
    TourneyFixture::SetUp();
    TournamentHooks hooks = recordingHooks();
    // The banner is a bare node of a fixed size, because the position test below relies on its
    // height of 40.
    hooks.createNotificationInfoBanner = [this](bool fromServer) {
      engine::Node* banner = engine::Node::create();
      banner->setContentSize(engine::Size(300, 40));
      log_.push_back(std::string("banner made") + (fromServer ? " from server" : ""));
      return banner;
    };
    hooks.updateMttNotificationInfo = [this](engine::Node*) {
      // The text comes from the notice the application keeps, not from the node, so a logged line
      // also shows that the notice was stored before this hook ran.
      const Zuver_Ediriz::MTTNotificationStruct* notice = app_->getMTTNotificationInfo();
      log_.push_back("banner shows " + notice->msg);
    };
    app_->setTournamentHooks(hooks);
  }
  // Waits for the host to go idle, so that no call still under way is missed. The calls add up
  // over a whole test, which is why later checks look at the size or at back().
  std::vector<std::vector<std::string>> hostCalls(const char* method) {
    EXPECT_TRUE(desktop_->waitIdleForTesting());
    std::vector<std::vector<std::string>> calls;
    for (const host::HostCall& call : desktop_->calls(cls::kActivity, method)) {
      std::vector<std::string> args;
      for (const auto& arg : call.args) args.push_back(arg.asString());
      calls.push_back(args);
    }
    return calls;
  }
  static engine::KeyValueStore* store() { return engine::UserDefault::getInstance(); }
};

TEST_F(ReminderFlowTest, ASavedReminderWithCommasComesBackIntactWhenDeleted) {
  showScreen(appcore::SceneLayerKind::kLobby);
  app_->createMTTReminder("m7", "Sunday, Cup", "5,000", "28 Dec, 21:00", "Cup, header", "app://cup?a=1,2");
  EXPECT_EQ(hostCalls("setMTTReminder"), (std::vector<std::vector<std::string>>{
                                             {"m7", "Sunday, Cup", "5,000", "28 Dec, 21:00", "Cup, header",
                                              "app://cup?a=1,2"}}));
  EXPECT_FALSE(store()->getBoolForKey("any_reminder_saved", false));  // nothing until the host saved it

  // The second argument is the host's own text for the alarm. It comes back as the first argument
  // of the host's delete call, and its comma would split the stored triple if it were kept plain.
  app_->saveReminderDetails("m7", "alarm 7, daily", "Sunday, Cup", "28 Dec, 21:00");
  EXPECT_EQ(logOf("banner shows"), Log{std::string("banner shows ") + kSetCup});
  EXPECT_EQ(requestIn(written(), "rummy:iq:devicereminderset").query,
            "<query xmlns=\"rummy:iq:devicereminderset\"><mtt_id xmlns=\"rummy:iq:devicereminderset\">m7</mtt_id>"
            "</query>");
  app_->saveReminderDetails("m2", "alarm 2", "Daily", "10:00");

  // The stored settings outlive the process.
  store()->reloadForTesting();
  // The default is the opposite of the expected value, so a key that was not stored fails the
  // check.
  EXPECT_TRUE(store()->getBoolForKey("any_reminder_saved", false));
  EXPECT_EQ(store()->getIntegerForKey("number_of_reminders_in_db", 0), 2);

  // Asking again for a stored tournament confirms at once, without the host.
  log_.clear();
  app_->createMTTReminder("m7", "Sunday, Cup", "5,000", "28 Dec, 21:00", "Cup, header", "app://cup");
  EXPECT_EQ(hostCalls("setMTTReminder").size(), 1u);
  EXPECT_EQ(logOf("banner shows"), Log{std::string("banner shows ") + kSetCup});

  // Two ids but one host call: "unknown" has no stored triple, so there is no host text to send
  // for it.
  app_->deleteMTTReminder({"m7", "unknown"}, "Sunday, Cup");
  EXPECT_EQ(hostCalls("deleteMTTReminder"),
            (std::vector<std::vector<std::string>>{{"alarm 7, daily", "Sunday, Cup"}}));
  EXPECT_TRUE(store()->getBoolForKey("any_reminder_saved", false));
  EXPECT_EQ(store()->getIntegerForKey("number_of_reminders_in_db", 0), 1);
  app_->deleteMTTReminder({"m2"}, "Daily");
  EXPECT_EQ(hostCalls("deleteMTTReminder").back(), (std::vector<std::string>{"alarm 2", "Daily"}));
  // The defaults true, "x" and 9 all differ from what is expected, so the emptied list has to be
  // written out; merely removing the keys would fail here.
  EXPECT_FALSE(store()->getBoolForKey("any_reminder_saved", true));
  EXPECT_EQ(store()->getStringForKey("all_reminders_values", "x"), "");
  EXPECT_EQ(store()->getIntegerForKey("number_of_reminders_in_db", 9), 0);
}

TEST_F(ReminderFlowTest, TheListStoredByEarlierVersionsIsStillRead) {
  // Plain fields; the first triple of m1 is overridden by its later one; the
  // text holds one triple more than its count.
  store()->setBoolForKey("any_reminder_saved", true);
  // The %2C in m3 must come back as those three characters, not as a comma, since this text was
  // stored before fields were escaped.
  store()->setStringForKey("all_reminders_values", "m1,old alarm,9,m3,alarm 50%2C,10,m1,alarm 1,11,m4,extra,12,");
  store()->setIntegerForKey("number_of_reminders_in_db", 3);
  // The count of 3 covers m1, m3 and the second m1. The m4 triple is the fourth, so the
  // application asks the host instead of confirming at once.
  app_->createMTTReminder("m4", "Beyond", "", "", "", "");
  EXPECT_EQ(hostCalls("setMTTReminder").size(), 1u);  // beyond the count: not stored
  // m1 stands in two triples but gives one host call, with the later text "alarm 1". Once both ids
  // are gone nothing is left, and the uncounted m4 does not keep the flag set.
  app_->deleteMTTReminder({"m1", "m3"}, "Cup");
  EXPECT_EQ(hostCalls("deleteMTTReminder"),
            (std::vector<std::vector<std::string>>{{"alarm 1", "Cup"}, {"alarm 50%2C", "Cup"}}));
  EXPECT_FALSE(store()->getBoolForKey("any_reminder_saved", true));
}

TEST_F(ReminderFlowTest, TheHostsCallbacksReachTheApplication) {
  showScreen(appcore::SceneLayerKind::kLobby);
  // Has to come before the native calls below, which name no application object and reach app_
  // through these hooks.
  app_->installReminderHooks();
  host::native::activity::saveReminderDetails("m5", "alarm 5", "Night Cup", "22:00");
  host::native::activity::deletedReminderDetails("Night Cup");
  settle();
  EXPECT_EQ(logOf("banner shows"), (Log{"banner shows Your reminder is successfully set for the Night Cup tournament.",
                                        "banner shows Your reminder is successfully removed for the Night Cup "
                                        "tournament."}));
  // Still 1: deletedReminderDetails gets only a name and just announces the removal. The stored
  // entry goes in deleteMTTReminder, which this test does not call.
  EXPECT_EQ(store()->getIntegerForKey("number_of_reminders_in_db", 0), 1);
  // With true the text is shown as it stands; with false it is taken as a tournament name and put
  // into the "successfully removed" sentence.
  app_->deletedReminderDetails("Reminder removed.", true);
  EXPECT_EQ(logOf("banner shows").back(), "banner shows Reminder removed.");
}

TEST_F(ReminderFlowTest, TheBannerShowsOnlyOnTheLobbyForTournamentNotices) {
  auto notice = [](const char* type, const char* text) {
    auto record = new Zuver_Ediriz::MTTNotificationStruct();
    record->type = type;
    record->msg = text;
    record->timeout = 4;
    return record;
  };
  // Not the lobby: kept for later, no banner.
  showScreen(appcore::SceneLayerKind::kTableScene);
  app_->showMTTNotification(notice("mtt_notification", "first"), true);
  EXPECT_TRUE(logOf("banner").empty());
  ASSERT_NE(app_->getMTTNotificationInfo(), nullptr);
  EXPECT_EQ(app_->getMTTNotificationInfo()->msg, "first");

  TestScreen* lobby = showScreen(appcore::SceneLayerKind::kLobby);
  lobby->setContentSize(engine::Size(960, 640));
  // The type alone holds the banner back here, yet the notice still replaces "first" as the kept
  // one.
  app_->showMTTNotification(notice("other_kind", "second"), true);
  EXPECT_TRUE(logOf("banner").empty());
  EXPECT_EQ(app_->getMTTNotificationInfo()->msg, "second");

  app_->showMTTNotification(notice("mtt_notification", "third"), true);
  // The filter "banner" matches the lines of both hooks, so this also checks their order: made
  // first, filled second.
  EXPECT_EQ(logOf("banner"), (Log{"banner made from server", "banner shows third"}));
  engine::Node* banner = lobby->getChildByTag(1407);
  ASSERT_NE(banner, nullptr);
  // The largest 32-bit int, so no sibling on the lobby can have a higher local order.
  EXPECT_EQ(banner->getLocalZOrder(), 2147483647);
  EXPECT_FLOAT_EQ(banner->getAnchorPoint().x, 0.5f);
  EXPECT_FLOAT_EQ(banner->getAnchorPoint().y, 0.0f);
  // 0.2 * 960 = 192 is the banner's centre; at 300 wide it spans 42 to 342.
  EXPECT_FLOAT_EQ(banner->getPosition().x, 0.2f * 960);  // the window is wider than tall
  // The anchor's y is 0, so 600 is the bottom edge and the 40 high banner ends flush with the
  // lobby's top at 640.
  EXPECT_FLOAT_EQ(banner->getPosition().y, 640 - 40);
  EXPECT_FLOAT_EQ(banner->getGlobalZOrder(), 0.0f);

  // An update or mission popup due: no banner.
  log_.clear();
  Zuver_Ediriz::GameStuffStruct config;
  config.show_mission_popup = true;
  app_->OnGetRummyGameStuffSuccess(&config);
  // Drops whatever the configuration reply itself logged, so only the notice's own lines count.
  log_.clear();
  app_->showMTTNotification(notice("mtt_notification", "fourth"), false);
  EXPECT_TRUE(logOf("banner").empty());
  EXPECT_EQ(app_->getMTTNotificationInfo()->msg, "fourth");
}

TEST_F(ReminderFlowTest, OverAWebViewTheOldBannerGoesAndTheNewOneComesOnTop) {
  TestScreen* lobby = showScreen(appcore::SceneLayerKind::kLobby);
  lobby->setContentSize(engine::Size(960, 640));
  lobby->addChild(RecordingChild::create(1407, &log_));  // a banner still up
  // Its presence under this tag is what moves the new banner from global order 0 to the value
  // checked below.
  lobby->addChild(RecordingChild::create(9999999, &log_));  // an in-app web view
  app_->deletedReminderDetails("Cup", false);
  EXPECT_EQ(logOf("1407 removed"), Log{"1407 removed"});
  engine::Node* banner = lobby->getChildByTag(1407);
  ASSERT_NE(banner, nullptr);
  // This is 2^31, which a float holds exactly; 2147483647 would round to the same float.
  EXPECT_FLOAT_EQ(banner->getGlobalZOrder(), 2147483648.0f);
}

}  // namespace
}  // namespace session_test
