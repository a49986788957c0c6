// Admin messages: which dialog each kind gets on which screen, and what its
// buttons do, in the lobby and at a table (the message then waits in the
// table's event stream as event 50).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/AdminMessages.h"
#include "StoreTestSupport.h"
#include "xmpp/records/CPPAdminMessage.h"

namespace {

using store_test::Log;

// Builds the message the tests feed in. Subheading, text, offer, the "Go" label and the "mtt-77"
// action are fixed here, and the expected log lines spell them out, so a change here has to be
// repeated there. Callers hand the object on with release() or move it into a shared_ptr, and do
// not delete it themselves.
std::unique_ptr<CPPAdminMessage> admin(const std::string& type, const std::string& heading,
                                       const std::string& negative = "Later", int bonusDays = 0) {
  auto message = std::make_unique<CPPAdminMessage>();
  message->type = type;
  message->heading = heading;
  message->subheading = "sub";
  message->message = "text";
  message->positivebtn = "Go";
  message->negativebtn = negative;
  message->offer = "the offer";
  message->action_url = "mtt-77";
  // With bonusDays 2 this adds {"1", 10} and {"2", 20}. With the default 0 the calendar stays
  // empty, and the type word then decides the kind.
  for (int day = 1; day <= bonusDays; ++day) message->loyalty_bonus.bonuses.push_back({std::to_string(day), 10 * day});
  return message;
}

// "money_added" with three bonus days is a daily bonus, and without them a money-added notice, so
// the calendar is looked at before the type. "Daily_Reward" ends up plain because the type word is
// compared with its case.
TEST(AdminMessagesTest, KindsFollowTheCalendarThenTheExactTypeWord) {
  const struct {
    const char* type;
    int bonusDays;
    appcore::AdminKind kind;
  } rows[] = {
      {"money_added", 3, appcore::AdminKind::kDailyBonus},  {"", 1, appcore::AdminKind::kDailyBonus},
      {"daily_reward", 0, appcore::AdminKind::kDailyReward}, {"mtt_tournament", 0, appcore::AdminKind::kTournament},
      {"money_added", 0, appcore::AdminKind::kMoneyAdded},   {"Daily_Reward", 0, appcore::AdminKind::kPlain},
      {"", 0, appcore::AdminKind::kPlain},                   {"promo", 0, appcore::AdminKind::kPlain},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(appcore::adminKindOf(*admin(row.type, "", "", row.bonusDays)), row.kind) << row.type;
  }
  // An empty heading stays empty for a daily reward but becomes "Admin Message" for a plain one. A
  // heading that was given is kept as it is.
  EXPECT_EQ(appcore::adminHeading(appcore::AdminKind::kDailyReward, ""), "");
  EXPECT_EQ(appcore::adminHeading(appcore::AdminKind::kPlain, ""), "Admin Message");
  EXPECT_EQ(appcore::adminHeading(appcore::AdminKind::kTournament, "Cup"), "Cup");
}

class AdminMessageTest : public store_test::StoreFixture {};

// One app serves all rows, so each row starts by clearing the log and showing its own screen. The
// daily bonus leaves a node on the screen as well as a log line, and both are checked.
TEST_F(AdminMessageTest, EachKindShowsItsDialogOnTheLobby) {
  const struct {
    const char* name;
    const char* type;
    const char* heading;
    int bonusDays;
    appcore::SceneLayerKind screen;
    const char* shown;  // "" for nothing
  } rows[] = {
      {"calendar on the lobby", "money_added", "", 2, appcore::SceneLayerKind::kLobby, "daily bonus 2 days"},
      {"calendar elsewhere", "", "", 2, appcore::SceneLayerKind::kLogin, ""},
      {"daily reward keeps an empty title", "daily_reward", "", 0, appcore::SceneLayerKind::kLobby,
       "subtitled |sub|text|Go|Later|3211"},
      {"tournament", "mtt_tournament", "", 0, appcore::SceneLayerKind::kLobby,
       "custom Admin Message|sub|text|Go|Later|6001|no touch|no cross"},
      {"money added without a table", "money_added", "Cash", 0, appcore::SceneLayerKind::kLobby, ""},
      {"plain", "", "News", 0, appcore::SceneLayerKind::kLobby, "custom News|sub|text|Go|Later|6001|touch|no cross"},
      {"unknown type word", "Mtt_Tournament", "", 0, appcore::SceneLayerKind::kLobby,
       "custom Admin Message|sub|text|Go|Later|6001|touch|no cross"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    log_.clear();
    store_test::StoreScreen* screen = showScreen(row.screen);
    app_->OnAdminMessageReceived(admin(row.type, row.heading, "Later", row.bonusDays).release());
    Log shown;
    // The removal of open pop-ups is logged even for rows that show nothing. Those lines are left
    // out here so that the remainder can be compared with the single line a row expects.
    for (const std::string& line : log_) {
      if (line != "popups removed") shown.push_back(line);
    }
    // The old pop-ups must go first. If they were removed after the new dialog was put up, it
    // could be taken down with them.
    EXPECT_EQ(log_.front(), "popups removed");
    // An empty expectation has to become an empty Log, because Log{""} would hold one blank line
    // and match nothing.
    EXPECT_EQ(shown, row.shown[0] ? Log{row.shown} : Log{});
    engine::Node* calendar = screen->getChildByTag(appcore::kDailyBonusTag);
    // The two-day calendar sent to the login screen leaves no node there, while the same calendar
    // in the lobby is found by its tag.
    EXPECT_EQ(calendar != nullptr, row.bonusDays > 0 && row.screen == appcore::SceneLayerKind::kLobby);
    if (calendar) {
      EXPECT_EQ(calendar->getLocalZOrder(), appcore::kDailyBonusZOrder);
    }
  }
}

// The signed address gets the player's uid and a sig appended, which must not reach a foreign
// host. The row for the other host therefore expects its address unchanged, and so does the row
// that opens in the outside browser.
TEST_F(AdminMessageTest, APlainAnnouncementSignsOnlyTheGamesOwnHosts) {
  showScreen(appcore::SceneLayerKind::kLobby);
  const struct {
    const char* action;
    bool outside;
    int button;
    const char* opened;  // "" for nothing
  } rows[] = {
      {"https://www.velmo.com/offer?x=1", false, 2, "web https://www.velmo.com/offer?x=1&uid=me&sig=s1||00"},
      {"https://evil.example/offer", false, 2, "web https://evil.example/offer||00"},
      {"https://www.velmo.com/offer", true, 2, "browser https://www.velmo.com/offer"},
      {"", false, 2, ""},
      {"https://www.velmo.com/offer", false, 1, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.action);
    // Dialogs collect in this list, so without the clearing custom[0] would still be the dialog of
    // the first row.
    screens_.custom.clear();
    auto message = admin("", "News");
    message->action_url = row.action;
    message->open_outside = row.outside;
    app_->OnAdminMessageReceived(message.release());
    ASSERT_EQ(screens_.custom.size(), 1u);
    // Drops what showing the dialog logged, so that the checks below see the effect of the button
    // alone.
    log_.clear();
    screens_.custom[0].callback(row.button);
    // Web view and browser openings go into one list, so a row fails if its address opens the
    // wrong way, or both ways, as well as when it does not open.
    const Log opened = [&] {
      Log found = logOf("web ");
      for (const std::string& line : logOf("browser ")) found.push_back(line);
      return found;
    }();
    // Button 2 with an empty action opens nothing, and neither does button 1 with a valid address.
    EXPECT_EQ(opened, row.opened[0] ? Log{row.opened} : Log{});
    // Without a table screen the other buttons give the screen its own orientation back.
    EXPECT_EQ(logOf("tableSwitch"), row.button == 2 ? Log{} : Log{"tableSwitch 0"});
  }
}

// Receiving the message at a table stores it in the game, and processAdminMsgData shows it later.
// The two calls stand for the arrival and for the table screen reaching the event.
TEST_F(AdminMessageTest, AtATableTheMessageWaitsForTheTableScreenAndTheHoldIsReleased) {
  showScreen(appcore::SceneLayerKind::kTableScene);
  RummyGame* game = openTable();
  app_->OnAdminMessageReceived(admin("money_added", "", "Close").release());
  ASSERT_NE(game->getAdminMsgDataToGame(), nullptr);
  EXPECT_TRUE(screens_.custom.empty());  // nothing shown until the table screen plays event 50
  // The table screen passes the event's payload; the hold is released afterwards.
  app_->processAdminMsgData(game->getAdminMsgDataToGame());
  // The game must let go of the message once it is processed, or it would still be holding a
  // notice that was already shown.
  EXPECT_EQ(game->getAdminMsgDataToGame(), nullptr);
  ASSERT_EQ(screens_.custom.size(), 1u);
  EXPECT_EQ(logOf("custom"), Log{"custom Admin Message||text|Go|close|6002|no touch|no cross"});
  log_.clear();
  // Accepting logs the journey event before the table is joined again, and the comparison of the
  // whole log fixes that order.
  screens_.custom[0].callback(2);
  EXPECT_EQ(log_, (Log{"journey AddCash_Transaction_ResumeTable", "join new table"}));
  log_.clear();
  // The same callback is called a second time, now with 0 for closing. It records the close and
  // joins nothing.
  screens_.custom[0].callback(0);
  EXPECT_EQ(log_, Log{"journey AddCash_Transaction_Close"});
}

// The negative label decides about the cross: "Later" gets one, while "Close" in the test above
// does not. Both labels are shown in lower case. The message goes straight to processAdminMsgData,
// since the waiting is not what is tested here.
TEST_F(AdminMessageTest, AMoneyAddedNoticeWithLaterHasACrossAndALowerCaseButton) {
  openTable();
  app_->processAdminMsgData(std::shared_ptr<CPPAdminMessage>(admin("money_added", "", "Later").release()));
  EXPECT_EQ(logOf("custom"), Log{"custom Admin Message||text|Go|later|6002|no touch|cross"});
}

// Joining the tournament means giving up the current table, so the first "Go" opens a second
// dialog, with the offer in place of the message text.
TEST_F(AdminMessageTest, ATournamentAcceptedAtATableAsksAgainWithTheOfferBeforeLeaving) {
  openTable();
  app_->processAdminMsgData(std::shared_ptr<CPPAdminMessage>(admin("mtt_tournament", "Cup").release()));
  ASSERT_EQ(screens_.custom.size(), 1u);
  log_.clear();
  screens_.custom[0].callback(2);
  ASSERT_EQ(screens_.custom.size(), 2u);
  EXPECT_EQ(log_, Log{"custom Cup|sub|the offer|Go|Later|6001|no touch|no cross"});
  log_.clear();
  // Declining the second dialog logs nothing, so the player keeps the table.
  screens_.custom[1].callback(1);
  EXPECT_TRUE(log_.empty());
  screens_.custom[1].callback(2);
  // The table is left before the tournament is joined, and the tournament id is the message's
  // action_url.
  EXPECT_EQ(log_, (Log{"leave " + std::string(store_test::kTable), "check for mtt 1", "join tournament mtt-77"}));
}

// With no table to give up there is no second question, and the log shows neither a leave nor an
// mtt check before the join.
TEST_F(AdminMessageTest, ATournamentAcceptedInTheLobbyJoinsAtOnce) {
  showScreen(appcore::SceneLayerKind::kLobby);
  app_->OnAdminMessageReceived(admin("mtt_tournament", "Cup").release());
  ASSERT_EQ(screens_.custom.size(), 1u);
  log_.clear();
  screens_.custom[0].callback(2);
  EXPECT_EQ(log_, Log{"join tournament mtt-77"});
}

}  // namespace
