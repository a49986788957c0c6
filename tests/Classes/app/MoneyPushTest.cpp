// The money push applied by the application object: which event its message
// names, the popup it schedules 1.0 s later and its text, the purchase
// dialog and events, the table told of the initial money or left after a
// tournament result, and the money state kept in paise; the validation data
// and level lists; the KYC and date-of-birth pushes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/MoneyPushRules.h"
#include "Classes/model/RummyAnimationEvent.h"
#include "engine/core/UserDefault.h"
#include "tests/Classes/app/SocialTestSupport.h"
#include "xmpp/records/KycInfoStruct.h"
#include "xmpp/records/RummyPlayerUpdateMoneyStruct.h"
#include "xmpp/records/ValidationDataStruct.h"

namespace social_test {
namespace {

// Grouping callback that adds no separators, so the expected amounts are plain digits and do not
// depend on a host's formatter.
std::string noGrouping(int64_t value) { return std::to_string(value); }

// Paise are whole int64 numbers, so 2000000.01 becomes 200000001 and comes back unchanged; a float
// could not hold that many digits. Empty or non-numeric text counts as 0. So does
// 92233720368547758.07, whose paise are the largest int64 value: that limit is already outside the
// accepted range.
TEST(MoneyPushRulesTest, PaiseRoundTripWithoutLosingTheLastPaisa) {
  struct Row {
    const char* rupees;
    int64_t paise;
    const char* back;
  };
  const Row rows[] = {
      {"150.00", 15000, "150.00"},       {"2000000.01", 200000001, "2000000.01"},
      {"-20.05", -2005, "-20.05"},       {"0.01", 1, "0.01"},
      {"", 0, "0.00"},                   {"abc", 0, "0.00"},
      {"92233720368547758.07", 0, "0.00"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(appcore::rupeesTextToPaise(row.rupees), row.paise) << row.rupees;
    EXPECT_EQ(appcore::paiseToRupeesText(appcore::rupeesTextToPaise(row.rupees)), row.back) << row.rupees;
  }
  EXPECT_EQ(appcore::amountText(200000001, noGrouping), "\u20b92000000");  // six digits and more: no decimals
  EXPECT_EQ(appcore::amountText(1, noGrouping), "\u20b90.01");
}

// Builds a push with the same sum, as paise text, for both balances, which is why a test can
// compare getMyMoney() and getMyTotatlMoney() with one value. The "~s" in the two texts is where
// the amount goes: a gain of 5000 paise turns "You won ~s" into "You won ₹50". The record is
// allocated here and not deleted by the tests, which hand it to the application once and do not
// touch it afterwards.
Zuver_Ediriz::RummyPlayerUpdateMoneyStruct* push(const std::string& money, const std::string& message) {
  auto* record = new Zuver_Ediriz::RummyPlayerUpdateMoneyStruct();
  record->money = money;
  record->playable_money = money;
  record->message = message;
  record->level = "3";
  record->action_key = "open_store";
  record->win_msg = "You won ~s";
  record->lose_msg = "You lost ~s";
  return record;
}

class MoneyPushTest : public SocialFixture {
 protected:
  // Runs the deferred popups (1.0 s) and returns the popup seams called.
  Log shownAfterOneSecond() {
    // The popups are deferred on the driver's clock, so time is moved by the full delay and a tick
    // then lets the due ones run.
    driver_->advance(1.0);
    driver_->tick();
    Log shown;
    // The filter reads everything logged since the last clear, so callers clear the log before the
    // push they want to measure.
    for (const std::string& line : log_) {
      if (line == "win dialog" || line == "lose dialog" || line == "tournament win view" || line == "auto split")
        shown.push_back(line);
    }
    return shown;
  }
};

// One push and what it must cause. The units differ: oldTotal and total are rupee text, money is
// paise text. In the "win with ~s" row an old total of "100.00" is 10000 paise, the push brings
// 15000, and the difference of 5000 is announced as ₹50.
struct Scenario {
  const char* name;
  bool ownRecord;
  const char* oldTotal;  // the total of the push before ("" for none)
  bool seated;
  const char* money;
  const char* message;
  // With a rank, the amount shown comes from the message and not from the change in balance. In
  // the rank 1 row the balance grows by 590000 paise, yet "You Won 50000" is shown as ₹500; in the
  // rank 3 row the balance does not change and 500 still becomes ₹5. Rank 1 opens the tournament
  // view, rank 3 the lose dialog.
  const char* rank;
  // Compared exactly: "True" suppresses the win dialog that "true" brings for the same change. The
  // purchase and rank rows leave it empty and still get their popup, so it governs only the plain
  // win and loss.
  const char* showSessionPopup;
  bool purchaseReportedBefore;
  // Expected.
  Log shown;  // popup seams called 1.0 s later
  // Empty when nothing is to be announced; the action key is then expected to be empty too.
  const char* winLoseMessage;
  // The purchase amount is the growth of the balance: 60000 less the earlier 10000 paise gives the
  // ₹500 in these lines. Without the own record there is no such amount, so only the
  // first-purchase lines remain.
  Log screens;  // the purchase dialog and the analytics, in order
  bool tableTold;  // event 38 on the table
  bool tableLeft;
  const char* total;
};

// Each row resets the application, sends a push that sets the earlier total, arranges record and
// table, and only then sends the push being measured. One application object serves all rows, so
// whatever a row leaves behind must be reset in the loop or it reaches the next row.
TEST_F(MoneyPushTest, EachMessageLeadsToItsEvent) {
  // The first row runs first: no push came before it.
  const Scenario scenarios[] = {
      {"first money: no earlier total, no amount announced", true, "", false, "15000", "", "", "true", false, {}, "",
       {}, false, false, "150.00"},
      {"no own record: the whole balance is not a win", false, "100.00", false, "15000", "", "", "true", false, {},
       "", {}, false, false, "150.00"},
      {"win with ~s", true, "100.00", false, "15000", "Game over", "", "true", false, {"win dialog"}, "You won \u20b950",
       {}, false, false, "150.00"},
      {"loss with ~s", true, "100.00", false, "8000", "Game over", "", "true", false, {"lose dialog"},
       "You lost \u20b920", {}, false, false, "80.00"},
      {"the last paisa counts", true, "2000000.00", false, "200000001", "", "", "true", false, {"win dialog"},
       "You won \u20b90.01", {}, false, false, "2000000.01"},
      {"\"True\" is not \"true\"", true, "100.00", false, "15000", "Game over", "", "True", false, {}, "", {}, false,
       false, "150.00"},
      {"no change", true, "100.00", false, "10000", "Game over", "", "true", false, {}, "", {}, false, false,
       "100.00"},
      {"referral", true, "100.00", false, "15000", "Bonus for referral", "", "true", false, {}, "", {}, false, false,
       "150.00"},
      {"bonus", true, "100.00", false, "15000", "You have successfully claimed the Bonus! Enjoy! More", "", "true",
       false, {"lose dialog"}, "You have successfully claimed the Bonus!\n Enjoy! More", {}, false, false, "150.00"},
      {"initial money at the table", true, "100.00", true, "12345", "Initial money", "", "true", false, {}, "", {},
       true, false, "123.45"},
      {"initial money without a table", true, "100.00", false, "12345", "Initial money", "", "true", false, {}, "",
       {}, false, false, "123.45"},
      {"first purchase", true, "100.00", false, "60000", "Your last purchase was successful. Thanks", "", "", false,
       {}, "",
       {"attribution First Purchase Made Yes", "configured first_purchase Yes", "attribution Purchase made for \u20b9500",
        "configured purchase_made_for \u20b9500", "popup Congratulations!|Your last purchase of \u20b9500was successful.|Ok||3211"},
       false, false, "600.00"},
      {"second purchase", true, "100.00", false, "60000", "Your last purchase was successful.", "", "", true, {}, "",
       {"attribution Purchase made for \u20b9500",
        "configured purchase_made_for \u20b9500", "popup Congratulations!|Your last purchase of \u20b9500was successful.|Ok||3211"},
       false, false, "600.00"},
      {"a purchase without the own record: no amount reported or shown", false, "100.00", false, "60000",
       "Your last purchase was successful.", "", "", false, {}, "",
       {"attribution First Purchase Made Yes", "configured first_purchase Yes"}, false, false, "600.00"},
      {"rank 1 on the current table", true, "100.00", true, "600000", "You Won 50000", "1", "", false,
       {"tournament win view"}, "You are the winner. \n\nYou Won \u20b9500", {}, false, true, "6000.00"},
      {"rank 3", true, "100.00", true, "10000", "You finished with 500", "3", "", false, {"lose dialog"},
       "Your rank is 3.\nYou finished with \u20b95", {}, false, true, "100.00"},
      {"\"MTT\" alone", true, "100.00", true, "10000", "MTT", "1", "true", false, {}, "", {}, false, true, "100.00"},
  };
  session_->Login();  // a leave request leaves only over an open session
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    log_.clear();
    app_->clearWinLoseMessage();
    app_->setRummyGame(nullptr);
    app_->setMineInfo(nullptr);
    // This flag is stored outside the application object and decides whether the first-purchase
    // lines are reported, so it is set for each row instead of being inherited from the purchase
    // row before.
    engine::UserDefault::getInstance()->setBoolForKey("PurchaseMadeAppsflyerStatusKey", s.purchaseReportedBefore);
    // The earlier total is what the push before left.
    ownRecord();
    // An empty oldTotal sends nothing and so does not reset the total; such a row would start from
    // the total of the row before it, which is why it stands first. The earlier push always goes
    // out with the own record in place, and the record is taken away only afterwards.
    if (*s.oldTotal) app_->OnPlayerUpdateMoneyReceived(push(std::to_string(appcore::rupeesTextToPaise(s.oldTotal)), ""));
    if (!s.ownRecord) app_->setMineInfo(nullptr);
    if (s.seated) seatAtTable();
    // Counted after seating, so that events queued by sitting down are not taken for a reaction to
    // the push. The log is cleared at the same point to drop the lines of the earlier push.
    const std::size_t uiBefore = uiQueue().size();
    log_.clear();

    Zuver_Ediriz::RummyPlayerUpdateMoneyStruct* record = push(s.money, s.message);
    record->tournamentrank = s.rank;
    record->show_session_popup = s.showSessionPopup;
    record->table_id = s.seated ? table_test::kTable : "";
    app_->OnPlayerUpdateMoneyReceived(record);

    EXPECT_EQ(app_->getMyTotatlMoney(), s.total);
    EXPECT_EQ(app_->getMyMoney(), s.total);
    EXPECT_EQ(app_->getWinLoseMessage(), s.winLoseMessage);
    EXPECT_EQ(app_->getWinLoseActionKey(), *s.winLoseMessage ? "open_store" : "");
    Log screens;
    for (const std::string& line : log_) {
      if (line.rfind("attribution", 0) == 0 || line.rfind("configured", 0) == 0 || line.rfind("popup", 0) == 0)
        screens.push_back(line);
    }
    EXPECT_EQ(screens, s.screens);
    EXPECT_EQ(logOf("hide table"), s.tableLeft ? Log{"hide table 0"} : Log{});
    if (s.seated) {
      const std::vector<int> queue = uiQueue();
      // The size comparison comes first for two reasons: it rules out an old event of the same
      // kind, and it makes sure the queue is not empty before back() is read.
      const bool told = queue.size() > uiBefore && queue.back() == ANIMATE_TABLE_UPDATE_MONEY_RECEIVED;
      EXPECT_EQ(told, s.tableTold);
      // The table gets the amount as it came, in paise: "12345", not "123.45".
      EXPECT_EQ(app_->getRummyGame()->getPlayerMoneyUpdatedData(), s.tableTold ? s.money : "");
      // The leave request may still be queued or may already be the pending one, so both places
      // are added up; exactly one request must exist in total.
      EXPECT_EQ(app_->getRummyGame()->getOutgoingEventCount() + (app_->getRummyGame()->getPendingKind() ? 1 : 0),
                s.tableLeft ? 1u : 0u);
    }
    // The leaderboard is told once for each push, whichever event the message names and also
    // without the own record.
    EXPECT_EQ(logOf("leaderboard chips").size(), 1u);
    // Checked last, because it moves the clock and lets the deferred popups add to the log.
    EXPECT_EQ(shownAfterOneSecond(), s.shown);
  }
}

TEST_F(MoneyPushTest, AForcedUpdateAppliesNothingElse) {
  showSocialScreen(appcore::SceneLayerKind::kLobby);
  ownRecord();
  app_->OnPlayerUpdateMoneyReceived(push("10000", ""));
  // Clearing here lets the whole log be compared with a single line below, which also proves that
  // no chips update and no leaderboard line came with the forced update.
  log_.clear();
  // Without the forced update this push would be a win of ₹899 (99900 less 10000 paise) with its
  // dialog. The total staying at "100.00" and level 4 staying unlisted show that the push is
  // dropped before its money and lists are applied.
  Zuver_Ediriz::RummyPlayerUpdateMoneyStruct* record = push("99900", "Game over");
  record->show_session_popup = "true";
  record->update_info.update_force = true;
  record->update_info.update_url = "https://store.test/app";
  record->kyc_levels_13cards = {4};
  app_->OnPlayerUpdateMoneyReceived(record);
  EXPECT_EQ(log_, Log{"screen forced update"});
  EXPECT_TRUE(app_->getGameUpdateRelatedInfo().update_force);
  EXPECT_EQ(app_->getGameUpdateRelatedInfo().update_url, "https://store.test/app");
  EXPECT_EQ(app_->getMyTotatlMoney(), "100.00");
  EXPECT_FALSE(app_->checkCurrntLvlKycStaus13Cards(4));
  EXPECT_TRUE(shownAfterOneSecond().empty());
}

TEST_F(MoneyPushTest, TheMoneyStateReachesTheLobbyAndTheSessionAndAWaitingAutoSplitIsShown) {
  showSocialScreen(appcore::SceneLayerKind::kLobby);
  // Set before the push, so that the popup step one second later finds an auto split waiting.
  autoSplitWaiting_ = true;
  Zuver_Ediriz::RummyPlayerUpdateMoneyStruct* record = push("0", "Initial money inapp");
  record->time_bonus = true;
  record->tournament_enabled = true;
  record->tournamentinfo = "Sunday special";
  record->time_left_deadline = 5000.5;
  record->position_top = true;
  app_->OnPlayerUpdateMoneyReceived(record);
  EXPECT_EQ(logOf("screen"), (Log{"screen updateChips", "screen showBonus 1"}));
  EXPECT_TRUE(app_->getIsMoneyDeposited());
  // A zero balance reads "0" here, without the two decimals other sums get.
  EXPECT_EQ(app_->getMyMoney(), "0");
  EXPECT_TRUE(app_->isShowBonus());
  EXPECT_TRUE(app_->getShowAdOnTopOnWinLossWindow());
  // The push carries seconds from now while the application keeps a point in time. The expected
  // value is worked out a moment later than the kept one, hence the tolerance of one second.
  EXPECT_NEAR(app_->getNextBonuxTimeoutTime(), CMainApp::GetUTCTimeIntervalSinceCurrent(5000.5), 1.0);
  // The default passed is the opposite of the expected value, so the check passes only if the push
  // really stored the key. The later check for false passes true for the same reason.
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("TournamentEnabledKey", false));
  EXPECT_EQ(session_->app->m_tournamentInfo, "Sunday special");
  EXPECT_EQ(shownAfterOneSecond(), Log{"auto split"});

  // A later push without a bonus deadline keeps the one before.
  record = push("0", "");
  // Half a second counts as no deadline. Had it replaced the kept one, the time would be about
  // 5000 seconds off, far beyond the tolerance.
  record->time_left_deadline = 0.5;
  app_->OnPlayerUpdateMoneyReceived(record);
  EXPECT_NEAR(app_->getNextBonuxTimeoutTime(), CMainApp::GetUTCTimeIntervalSinceCurrent(5000.5), 1.0);
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("TournamentEnabledKey", true));
}

TEST_F(MoneyPushTest, ValidationDataAndLevelListsAreReplacedByEachPush) {
  EXPECT_EQ(app_->getValidationData(), nullptr);
  // Before the first push the level checks must answer false and not rely on validation data,
  // which is still null.
  EXPECT_FALSE(app_->checkCurrntLvlKycStaus13Cards(1));  // no list yet
  Zuver_Ediriz::RummyPlayerUpdateMoneyStruct* record = push("100", "");
  // Each list is filled for one card variant only, so that a mix-up between the 13 and 21 card
  // lists shows: level 5 must be found for 21 cards and not for 13.
  record->kyc_levels_21cards = {5};
  record->game_count_levels_13cards = {1, 2};
  record->mobile_verification_levels_21cards = {7};
  record->dob_info_levels_13cards = {9};
  record->dob_info_status = "pending";
  record->mobile_verification_url = "https://web.test/verify";
  record->depositor = true;
  record->table_level_money_info_13card["2"] = {"5000", "10"};
  record->tournament_levels.levels.resize(2);
  // The pool levels are held through a pointer and have to be created before they can be filled;
  // push() does not create them.
  record->pool_levels = std::make_unique<std::map<std::string, Zuver_Ediriz::TournamentLevelsListStruct>>();
  (*record->pool_levels)["101"].levels.resize(1);
  record->pool_info["101"] = "Pool 101";
  app_->OnPlayerUpdateMoneyReceived(record);

  EXPECT_FALSE(app_->checkCurrntLvlKycStaus13Cards(5));  // listed for 21 cards only
  EXPECT_TRUE(app_->checkCurrntLvlKycStaus21Cards(5));
  EXPECT_TRUE(app_->checkCurrntLvlGamesCountStatus13Cards(2));
  EXPECT_FALSE(app_->checkCurrntLvlGamesCountStatus21Cards(2));
  EXPECT_TRUE(app_->checkCurrntLvlMobileVerifyStatus21Cards(7));
  EXPECT_TRUE(app_->checkCurrntLvlDobInfoStatus13Cards(9));
  EXPECT_EQ(app_->getDobStatus(), "pending");
  ASSERT_NE(app_->getValidationData(), nullptr);
  EXPECT_EQ(app_->getValidationData()->mobile_verification_url, "https://web.test/verify");
  EXPECT_TRUE(app_->getValidationData()->depositor);
  EXPECT_EQ(app_->getValidationData()->table_level_money_info_13card.at("2").min_money, "5000");
  EXPECT_TRUE(app_->getValidationData()->public_21_levels.empty());
  EXPECT_EQ(app_->getTournamentLevelArray().size(), 2u);
  ASSERT_NE(app_->getPoolLevelMap(), nullptr);
  EXPECT_EQ(app_->getPoolLevelMap()->count("101"), 1u);
  EXPECT_EQ(app_->getPoolInfo("101"), "Pool 101");

  // The next push replaces the lists; its empty level sets keep the kept levels.
  app_->OnPlayerUpdateMoneyReceived(push("100", ""));
  // The plain push carries no KYC levels, so level 5 is gone, and depositor falls back to false.
  // The two tournament levels and the pool text survive, because an empty set there means keep,
  // not clear.
  EXPECT_FALSE(app_->checkCurrntLvlKycStaus21Cards(5));
  EXPECT_FALSE(app_->getValidationData()->depositor);
  EXPECT_EQ(app_->getTournamentLevelArray().size(), 2u);
  EXPECT_EQ(app_->getPoolInfo("101"), "Pool 101");
}

TEST_F(MoneyPushTest, KycAndDateOfBirthPushesAreKeptAndRedrawTheBalance) {
  showSocialScreen(appcore::SceneLayerKind::kLobby);
  auto* kyc = new Zuver_Ediriz::KycInfoStruct();
  kyc->kyc_status = true;
  kyc->kyc_update_url = "https://web.test/kyc";
  app_->OnKycInformationReceived(kyc);
  ASSERT_NE(app_->getKycInfoStruct(), nullptr);
  EXPECT_EQ(app_->getKycInfoStruct()->kyc_update_url, "https://web.test/kyc");
  app_->OnKycInformationReceived(new Zuver_Ediriz::KycInfoStruct());
  // The second record replaces the first as a whole: the status that was true is false again and
  // nothing is merged.
  EXPECT_FALSE(app_->getKycInfoStruct()->kyc_status);
  app_->setDobStatus("verified");
  EXPECT_EQ(app_->getDobStatus(), "verified");
  // The log covers the whole test, so exactly two redraws may come from the three changes above;
  // one more would fail here.
  EXPECT_EQ(logOf("screen"), (Log{"screen updateChips", "screen updateChips"}));
}

}  // namespace
}  // namespace social_test
