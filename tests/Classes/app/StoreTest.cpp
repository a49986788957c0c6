// The store: cohorts split and matched against the stored "cohortkey", the
// events of a completed deposit in their order, the not-enough-money and
// add-cash dialogs with their choices, the chips won/lost popup, the store
// plug-in's results.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/Cohorts.h"
#include "Classes/app/StoreDecisions.h"
#include "StoreTestSupport.h"
#include "host/HostClasses.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/purchaseInfoStruct.h"
#include "engine/core/UserDefault.h"

namespace {

using store_test::Log;
using Names = std::vector<std::string>;

// One row per shape of list, with the exact names expected back. A slash at the end adds no empty
// last name, so "b1/" gives one name, while a leading or doubled slash keeps the empty name: "/b1"
// gives "" and "b1", and "b1//b2" gives three names. A lone "/" follows both rules and gives a
// single "".
TEST(StoreCohortsTest, ListsSplitAtSlashes) {
  const struct {
    const char* list;
    Names names;
  } rows[] = {
      {"", {}},           {"b1", {"b1"}},           {"b1/b2", {"b1", "b2"}},     {"b1/", {"b1"}},
      {"/b1", {"", "b1"}}, {"b1//b2", {"b1", "", "b2"}}, {"/", {""}}, {"b0/b1/b2/b3/b4", {"b0", "b1", "b2", "b3", "b4"}},
  };
  for (const auto& r : rows) EXPECT_EQ(appcore::cohortNames(r.list), r.names) << r.list;
}

// Each stored value is put to three separate decisions: the button number, the store screen switch
// and membership of a list. The rows hold the three button answers apart: "b3/b9" gives 1, "b4"
// gives 2 and "b10" gives 3. Membership needs one shared name, so "b3/b9" is found in "b9".
TEST(StoreCohortsTest, StoredCohortsChooseTheStoreVariant) {
  const struct {
    const char* stored;
    int button;
    bool storeUi;
    const char* list;  // another list asked by a screen
    bool inList;
  } rows[] = {
      {"", 3, false, "NA/b1", true},        // none stored: "NA"
      {"b3/b9", 1, true, "b9", true},        //
      {"b10", 3, false, "b1", false},        // whole names only
      {"b10", 3, false, "b1/b10", true},     //
      {"b4", 2, true, "", false},            // in both store lists; an empty list matches nothing
      {"b6/b2", 1, true, "B2", false},       // case counts
      {"balpha", 3, false, "b5/b6/b7/b8/b9/balpha", true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.stored);
    EXPECT_EQ(appcore::storeButtonVariant(r.stored), r.button);
    EXPECT_EQ(appcore::storeUiForCohort(r.stored), r.storeUi);
    EXPECT_EQ(appcore::cohortInList(r.stored, r.list), r.inList);
  }
}

class StoreTest : public store_test::StoreFixture {};

// The same rules asked through the application object. "cohortkey" is changed halfway with no
// reload, so the getters have to read it at each call instead of keeping an earlier answer. The
// last check uses the static splitter, which takes its list as an argument and does not depend on
// what is stored.
TEST_F(StoreTest, TheApplicationReadsTheStoredCohorts) {
  engine::UserDefault::getInstance()->setStringForKey("cohortkey", "");
  EXPECT_EQ(app_->getServerSideCohortsVector(), Names{"NA"});
  EXPECT_EQ(app_->changeProductStoreButtonAccordingToCohorts(), 3);
  EXPECT_TRUE(app_->isUserCohortExistsInCohortsList("x/NA"));
  engine::UserDefault::getInstance()->setStringForKey("cohortkey", "b3/b9");
  EXPECT_EQ(app_->getServerSideCohortsVector(), (Names{"b3", "b9"}));
  EXPECT_EQ(app_->changeProductStoreButtonAccordingToCohorts(), 1);
  EXPECT_TRUE(app_->isShowAdOnTopOnBuyChipsWindow());
  EXPECT_TRUE(app_->changeProductStoreUiAccordingToCohorts());
  EXPECT_EQ(RummyApplication::getCohortVectorFromList("a//b/"), (Names{"a", "", "b"}));
}

// The events leave by different routes, so they are checked in different places: StoreApp's
// overrides write two of them to log_, and the desktop host records the Firebase call. The
// complete order is then checked on the list from purchaseEvents.
TEST_F(StoreTest, ADepositSendsItsFourEventsInOrder) {
  auto* deposit = new Zuver_Ediriz::purchaseInfoStruct();
  deposit->deposit_amount = 250;
  deposit->transaction_id = "T";
  deposit->is_first_deposit = true;
  app_->userPurchaseInfoRecived(deposit);
  // Parameters come out in key order because they travel in a std::map. The amount is text with
  // six decimals, so 250 becomes "250.000000".
  EXPECT_EQ(log_, (Log{"attribution Deposit txn=T",
                       "configured purchase deposit_identifier=250.000000 transaction_identifier=T"}));
  const auto firebase = desktop_->calls(host::classes::kActivity, "logFirebaseAnalyticsEvent");
  ASSERT_EQ(firebase.size(), 1u);
  EXPECT_EQ(firebase[0].args, (host::Args{std::string("purchase"), std::string("250.000000"), std::string("true")}));
  // The order across the four sinks is the decision's.
  const std::vector<appcore::PurchaseEvent> events = appcore::purchaseEvents(1234.5, "T9", false);
  // A fatal check, because the code below indexes events 0 to 3.
  ASSERT_EQ(events.size(), 4u);
  const appcore::PurchaseSink order[] = {appcore::PurchaseSink::kAttribution, appcore::PurchaseSink::kFirebase,
                                         appcore::PurchaseSink::kFacebook, appcore::PurchaseSink::kConfigured};
  const char* names[] = {"Deposit", "purchase", "Credit", "purchase"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(events[i].sink, order[i]);
    EXPECT_EQ(events[i].name, names[i]);
  }
  EXPECT_EQ(events[1].value, "1234.500000");
  app_->userPurchaseInfoRecived(nullptr);  // nothing to log, nothing breaks
}

// The caller's text and number have no effect on the dialog. The choice is settled by the
// callback: 2 adds funds and sends one event, 1 sends the cancel event. Answer 2 means "Add Funds"
// even though that label sits in the dialog's first slot.
TEST_F(StoreTest, NotEnoughMoneyAlwaysReadsTheSameAndAddFundsFollowsTheScreen) {
  showScreen(appcore::SceneLayerKind::kLobby);
  app_->showGetChipsAlertWithMessage("whatever the caller says", 3);
  ASSERT_EQ(screens_.twoButton.size(), 1u);
  EXPECT_EQ(logOf("two-button"),
            Log{"two-button Quandrelo|You don't have enough Money to play this table!|Add Funds||3211"});
  log_.clear();
  screens_.twoButton[0].callback(2);
  EXPECT_EQ(log_, (Log{"lobby add funds", "journey Pool_Table_Insufficient_Funds"}));
  log_.clear();
  screens_.twoButton[0].callback(1);
  EXPECT_EQ(log_, Log{"journey Pool_Table_Insufficient_Funds_Cancel"});

  // At the table "Add Funds" goes to the table's own button and sends nothing.
  showScreen(appcore::SceneLayerKind::kTableScene);
  // The double is both a node and an AppStoreGameLayer, since getGamePlayLayer hands out a plain
  // node while the press arrives through the interface.
  struct TableLayer : engine::Node, AppStoreGameLayer {
    void addFundsBtnPressed() override { ++pressed; }
    int pressed = 0;
  } table;
  app_->tableLayer = &table;
  log_.clear();
  // This is the dialog made in the lobby. Its callback now reaches the table, so the screen is
  // looked up when the player chooses, not when the dialog is shown.
  screens_.twoButton[0].callback(2);
  EXPECT_EQ(table.pressed, 1);
  EXPECT_TRUE(log_.empty());
  // table lives on the stack and app_ outlasts it, so the pointer is cleared before the scope
  // ends.
  app_->tableLayer = nullptr;
}

// With the status "hidden" the same text and tag 3211 go to the plain popup, so there is no
// callback to answer.
TEST_F(StoreTest, WithTheAddFundsButtonHiddenTheDialogHasNone) {
  Zuver_Ediriz::GameStuffStruct config;
  config.add_funds_status = "hidden";
  app_->setAddFundsRelatedData(config);
  app_->showGetChipsAlertWithMessage("", 0);
  EXPECT_TRUE(screens_.twoButton.empty());
  EXPECT_EQ(log_, Log{"popup Quandrelo|You don't have enough Money to play this table!|3211"});
}

// Two inputs work independently on choice 1: the button text picks the journey event, and the
// switch id decides between leaving and switching. "Later" therefore sends no event but still
// leaves. Choice 2 presses the floating button whatever the text, and 0 does nothing.
TEST_F(StoreTest, TheAddCashChoiceLeavesSwitchesOrAddsCash) {
  const struct {
    const char* name;
    const char* switchTable;
    const char* negative;
    int choice;
    Log after;
  } rows[] = {
      {"join table, no switch id", "", "Join Table", 1,
       {"journey AddCash_JoinTable", "leave " + std::string(store_test::kTable)}},
      {"exit table, switch id", "table9@game.rummy.test", "Exit Table", 1,
       {"journey AddCash_ExitTable", "switch table9@game.rummy.test"}},
      {"add cash", "", "Exit Table", 2, {"journey AddCash_NoBalanceAddCash", "floating pressed"}},
      {"other text", "", "Later", 1, {"leave " + std::string(store_test::kTable)}},
      {"cross", "", "Join Table", 0, {}},
  };
  struct Floating : engine::Node, AppFloatingButton {
    void setHomePosition(float, float) override {}
    void moveToOriginalPosition() override { log->push_back("floating home"); }
    void buttonPressed(float, float) override { log->push_back("floating pressed"); }
    Log* log = nullptr;
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // Drops the previous row's game before its scene is replaced.
    app_->setRummyGame(nullptr);
    // The floating button is the table scene's child, beside its game layer.
    store_test::StoreScreen* tableScene = showScreen(appcore::SceneLayerKind::kTableScene);
    openTable();
    engine::Node* table = engine::Node::create();
    auto* floating = new Floating();
    floating->init();
    floating->autorelease();
    floating->log = &log_;
    // The application is given no pointer to the button; it has to find it in the scene by this
    // tag.
    tableScene->addChild(floating, 0, appcore::kFloatingAddCashTag);
    tableScene->addChild(table);
    app_->tableLayer = table;
    // Dialogs pile up across rows, so the list is emptied to make custom[0] this row's dialog.
    screens_.custom.clear();
    app_->showAddCashPopupOnTable("Add cash to play", r.switchTable, "unused", "Low balance", "Add Cash", r.negative);
    ASSERT_EQ(screens_.custom.size(), 1u);
    EXPECT_EQ(screens_.custom[0].tag, 6001);
    EXPECT_TRUE(screens_.custom[0].showCross);
    log_.clear();
    screens_.custom[0].callback(r.choice);
    Log seen;
    for (const std::string& line : log_) {
      // The button's move back to its place is left out, so each row states just the outcome of
      // the choice.
      if (line != "floating home") seen.push_back(line);
    }
    EXPECT_EQ(seen, r.after);
    app_->tableLayer = nullptr;
  }
}

// The last field of the logged line is the number of promotional games, not the argument passed to
// showWinChipsDialog. The popup is then looked up by tag on the scene layer to check that the ad
// setting reached it.
TEST_F(StoreTest, TheWinLosePopupShowsOnceAndNotInTheBackground) {
  showScreen(appcore::SceneLayerKind::kLobby);
  app_->setWinLoseChips("You won 50", "AK_PLAY");
  app_->setShowAdOnTopOnWinLossWindow(true);
  app_->showWinChipsDialog(0);
  EXPECT_EQ(logOf("win"), Log{"win You won 50|AK_PLAY|0"});
  auto* popup = dynamic_cast<store_test::TestWinLose*>(app_->getSceneLayer()->getChildByTag(appcore::kWinLosePopupTag));
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->adOnTop);
  EXPECT_EQ(popup->getLocalZOrder(), appcore::kStoreLayerZOrder);
  log_.clear();
  app_->showWinChipsDialog(0);  // the texts went with the first
  EXPECT_EQ(logOf("win"), Log{"win ||0"});

  log_.clear();
  app_->setWinLoseChips("You lost 20", "");
  app_->setApplicationRunningInBackground(true);
  // In the background no popup is made, yet the texts are used up: the call after the return to
  // the foreground shows an empty message and key.
  app_->showLoseChipsDialog(0);
  app_->setApplicationRunningInBackground(false);
  EXPECT_TRUE(logOf("lose").empty());
  app_->showLoseChipsDialog(0);
  EXPECT_EQ(logOf("lose"), Log{"lose ||0"});  // dropped, not kept for later
}

// The count is read from the start of the text: a leading space or plus sign is accepted, "+4x"
// stops at the letter and gives 4, and text with no leading number gives 0. A negative number
// passes through unchanged.
TEST_F(StoreTest, StoreResultsAndTheSectionsCount) {
  app_->OnPurchaseError("Card declined");
  EXPECT_EQ(logOf("popup"), Log{"popup Purchase Failed!|Card declined|3211"});
  EXPECT_EQ(app_->getBuyChipsDialogSectionsCount(), 0);
  const struct {
    const char* text;
    int count;
  } rows[] = {{"3", 3}, {"", 0}, {" 2", 2}, {"+4x", 4}, {"x4", 0}, {"-1", -1}};
  for (const auto& r : rows) EXPECT_EQ(appcore::buyChipsSectionsCount(r.text), r.count) << r.text;
  // Button texts are compared exactly: "join table" in lower case has no event, and the answer is
  // a null pointer, not an empty string.
  EXPECT_EQ(appcore::addCashEventFor("Join Table", 2), std::string("AddCash_LowerTableAddCash"));
  EXPECT_EQ(appcore::addCashEventFor("join table", 2), nullptr);
}

}  // namespace
