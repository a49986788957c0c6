// The roads of my last hands, their replays, the previous hand and the
// invite code, through the launched app's screens on the test driver's clock:
// a player (replaysasha) launched with a stored login against a Prosody
// set-up of tools/peers playing replayroads.json, whose answers in one
// namespace follow each other over the whole program (the tests run in
// their order).
//
// The lobby's "Replay your last tables" button asks for the list behind
// "Processing..": none says "No hands to display" under the title the server
// left empty; a row with bad fields shows them as sent or whole; twelve rows
// scroll, last sent on top, and sort by date; an error or a result without
// its list leaves only the lobby. A touch outside, the back key and the home
// key over the list; a list answered while the phone is away; a relaunch.
// A replay refused leaves the list, one granted plays the hand at its table
// (which takes no touch), where the server's previous hand of another table
// is dropped and that table's fills the past-hand panel. The invite-code
// entry opened by a link refuses an empty code, takes at most 20 characters
// and sends a hostile code as typed; the server's refusal shows its own text
// as text, or the client's own when it sends none.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "ServiceRequests.h"
#include "WebServerEnvironment.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/PreviouslyPlayedTablesInfoLayer.h"
#include "Classes/ui/lobby/SlideLeaderBoardLayer.h"
#include "Classes/ui/social/RedeemCouponCodeLayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "ServiceLog.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/extension/TableView.h"
#include "host/NativeCallbacks.h"
#include "xmpp/records/ReplayPreviouslyPlayedTablesInfoStruct.h"
#include "xmpp/records/ReplayTableAgainInfoStruct.h"

namespace {

constexpr char kUser[] = "replaysasha";
constexpr char kToken[] = "vtok-replaysasha";
constexpr char kArea[] = "replayroads";
constexpr char kList[] = "rummy:iq:replaytableinfo";
constexpr char kReplay[] = "rummy:iq:replaytable";
constexpr char kRedeem[] = "rummy:iq:redeemcoupon";
constexpr char kReplayTable[] = "replaya@game.rummy.test";

e2e_client::WebServerEnvironment* g_environment = nullptr;

class ReplayRoadsE2ETest : public e2e_client::LaunchedAppFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    launchReady(g_environment->server.env(), *g_environment->web, "replayroads-device-1");
    engine::HostLifecycle::install();  // the host's pause and resume reach the app
    storeReturningLogin(kUser, kToken);
  }
  void TearDown() override {
    engine::HostLifecycle::uninstall();
    LaunchedAppFixture::TearDown();
  }

  // Launched; true once the lobby shows with the configuration and its history button.
  bool launchToLobby() {
    if (!static_cast<engine::Application*>(engine::Application::getInstance())->start()) return false;
    driver_->tick();
    return play([&] { return inLobby() && historyButton() && historyButton()->isVisible(); }, 40);
  }
  void shot(const std::string& name) {
    e2e_client::playFor(*driver_, 0.4);
    e2e_client::screenshot(kArea, name);
  }

  engine::Node* historyButton() const { return lobby() ? lobby()->getChildByTag(MainScene::kPlayedVideosFirstTag) : nullptr; }
  PreviouslyPlayedTablesInfoLayer* history() const {
    if (!lobby()) return nullptr;
    PreviouslyPlayedTablesInfoLayer* found = nullptr;
    for (engine::Node* child : lobby()->getChildren()) {
      if (auto* popup = dynamic_cast<PreviouslyPlayedTablesInfoLayer*>(child)) found = popup;
    }
    return found;
  }
  std::size_t historiesShown() const {
    std::size_t count = 0;
    for (engine::Node* child : lobby() ? lobby()->getChildren() : std::vector<engine::Node*>{}) {
      count += dynamic_cast<PreviouslyPlayedTablesInfoLayer*>(child) ? 1 : 0;
    }
    return count;
  }
  std::string waiting() const {
    AppLoadingDialog* box = app_->getMessageDialog();
    auto* shown = dynamic_cast<LoadingDialog*>(box);
    return shown ? shown->getMessage() : box ? "?" : "";
  }
  std::vector<std::string> requests(const char* ns) const {
    return e2e_client::serviceReceivedAll(env().service_log, ns);
  }
  // The history button tapped: the wait shows, the request goes and is answered.
  void askForTheList() {
    const std::size_t before = requests(kList).size();
    ASSERT_TRUE(driver_->tap(historyButton()));
    EXPECT_EQ(waiting(), "Processing..");
    ASSERT_TRUE(play([&] { return requests(kList).size() == before + 1; }));
    ASSERT_TRUE(play([&] { return waiting().empty(); })) << waiting();
    e2e_client::playFor(*driver_, 0.3);
  }
  // The texts of the list's rows, top first (each row's five columns joined
  // by "|"; "-" for a row not on the screen).
  std::vector<std::string> rows() const {
    std::vector<std::string> shown;
    engine::extension::TableView* table = history() ? history()->getTable() : nullptr;
    for (std::size_t i = 0; table && i < rowCount(); ++i) {
      engine::extension::TableViewCell* cell = table->cellAtIndex(static_cast<ssize_t>(i));
      std::string line;
      for (int k = 1; cell && k <= 5; ++k) {
        auto* text = dynamic_cast<engine::Label*>(cell->getChildByTag(100 + k));
        line += (k > 1 ? "|" : "") + (text ? text->getString() : std::string("?"));
      }
      shown.push_back(cell ? line : "-");
    }
    return shown;
  }
  // The table and hand of every row in the list's order (the kept list, which the popup orders).
  std::vector<std::string> order() const {
    std::vector<std::string> hands;
    if (const Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* kept = app_->getReplayPreviouslyPlayedTablesInfoStruct()) {
      for (const Zuver_Ediriz::ReplayTableStruct& row : kept->tables) hands.push_back(row.tableid + "/" + row.handid);
    }
    return hands;
  }
  std::size_t rowCount() const {
    engine::extension::TableView* table = history() ? history()->getTable() : nullptr;
    return table ? static_cast<std::size_t>(table->getDataSource()->numberOfCellsInTableView(table)) : 0;
  }
  // The replay button of the row whose HAND ID reads `hand`.
  engine::Node* replayButtonOf(const std::string& hand) const {
    engine::Label* text = shownLabel(hand);
    if (!text || !text->getParent()) return nullptr;
    for (engine::Node* part : text->getParent()->getChildren()) {
      if (dynamic_cast<engine::ui::Button*>(part)) return part;
    }
    return nullptr;
  }
  GamePlayLayer* table() const {
    auto* scene = dynamic_cast<RummyGameScene*>(e2e_client::screenLayer());
    return scene ? scene->getGamePlayLayer() : nullptr;
  }

  // The invite-code entry and its parts.
  engine::Node* couponEntry() const { return app_->getRedeemCouponCodeLayer(); }
  engine::ui::EditBox* codeBox() const {
    return dynamic_cast<engine::ui::EditBox*>(driver_->findByTagPath(
        std::to_string(RedeemCouponCodeLayer::kPanelTag) + "/" + std::to_string(RedeemCouponCodeLayer::kEntryTag),
        couponEntry()));
  }
  void tapSubmit() {
    const std::string submit = std::to_string(RedeemCouponCodeLayer::kSubmitTag);
    ASSERT_TRUE(driver_->tap(driver_->findByTagPath(
        std::to_string(RedeemCouponCodeLayer::kPanelTag) + "/" + submit + "/" + submit, couponEntry())));
  }
  PopUpDialog* messagePopup() const {
    return lobby() ? dynamic_cast<PopUpDialog*>(lobby()->getChildByTag(RedeemCouponCodeLayer::kMissingCodeTag)) : nullptr;
  }
  void closeMessagePopup() {
    PopUpDialog* popup = messagePopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(driver_->tap(tagged(popup, PopUpDialog::kNegativeButtonTag)));
    ASSERT_TRUE(play([&] { return messagePopup() == nullptr; }));
  }
  // A link of the phone opens the entry, at once when given before the
  // launch, else at the next resume.
  void linkToTheEntry(bool running) {
    host::native::deviceHelper::deepIntegratedMessageRecieved(host::StringMap{{"redeem_coupon", ""}});
    if (running) awayAndBack();
  }
  void awayAndBack() {
    host::native::engineView::onPause();
    ASSERT_TRUE(play([&] { return app_->IsApplicationRunningInBackground(); }));
    whileAway();
    ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
  }
};

TEST_F(ReplayRoadsE2ETest, TheListWithNoneABadRowAndManyRowsAndItsWaysOut) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  EXPECT_NE(shownLabel("Replay your last tables"), nullptr);
  EXPECT_EQ(history(), nullptr);
  shot("lobby");

  // None: the default title and "No hands to display"; the request carries an empty query.
  ASSERT_NO_FATAL_FAILURE(askForTheList());
  ASSERT_NE(history(), nullptr);
  EXPECT_NE(shownLabel("LAST HANDS UPTO 50"), nullptr);
  EXPECT_NE(shownLabel("No hands to display"), nullptr);
  EXPECT_EQ(shownLabel("DATE"), nullptr) << "no column heads without rows";
  const std::string sent = requests(kList).back();
  EXPECT_NE(sent.find("<query xmlns=\"rummy:iq:replaytableinfo\" />"), std::string::npos) << sent;
  shot("list_none");
  driver_->pressBack();
  ASSERT_TRUE(play([&] { return history() == nullptr; }));
  EXPECT_FALSE(app_->isShowingVideo());

  // One row with bad fields: a day without a time, a table without its
  // domain, no hand id, a stake that is no number, markup and format signs as sent.
  ASSERT_NO_FATAL_FAILURE(askForTheList());
  ASSERT_NE(history(), nullptr);
  EXPECT_NE(shownLabel("LAST HANDS UPTO 50"), nullptr);
  EXPECT_EQ(rows(), (std::vector<std::string>{"yesterday|<b>Pool</b>|" + rummy_test::AppUnderTest::getMoneyInFormat("abc") +
                                              "|lonetable/|%s%n"}));
  EXPECT_NE(shownLabel("DATE"), nullptr);
  shot("list_bad_row");
  // A touch on the list keeps it; one on the dimmed edge closes it.
  driver_->tap(e2e_client::centreOf(history()->getChildByTag(PreviouslyPlayedTablesInfoLayer::kBackgroundTag)));
  e2e_client::playFor(*driver_, 0.2);
  ASSERT_NE(history(), nullptr);
  driver_->tap(engine::Vec2(4, 4));
  ASSERT_TRUE(play([&] { return history() == nullptr; }));

  // Twelve rows, the last sent on top; the DATE arrow sorts them, oldest first.
  ASSERT_NO_FATAL_FAILURE(askForTheList());
  ASSERT_NE(history(), nullptr);
  EXPECT_NE(shownLabel("LAST 12 HANDS"), nullptr);
  ASSERT_EQ(rowCount(), 12u);
  std::vector<std::string> shown = rows();
  EXPECT_EQ(shown.front(), "2026-12-21|Points|" + rummy_test::AppUnderTest::getMoneyInFormat("1200") + "|many11/511|Lost")
      << shown.front();
  EXPECT_EQ(shown.back(), "-") << "below the screen";
  std::vector<std::string> hands = order();
  ASSERT_EQ(hands.size(), 12u);
  EXPECT_EQ(hands.front(), "many11@game.rummy.test/511");
  EXPECT_EQ(hands.back(), "many00@game.rummy.test/500");
  shot("list_many");
  ASSERT_TRUE(driver_->tap(tagged(history(), PreviouslyPlayedTablesInfoLayer::kDateArrowTag)));
  e2e_client::playFor(*driver_, 0.3);
  hands = order();
  EXPECT_EQ(hands.front(), "many00@game.rummy.test/500");
  EXPECT_EQ(hands.back(), "many11@game.rummy.test/511");
  EXPECT_EQ(rows().front().substr(0, 10), "2026-12-10");
  // The lower rows come up under the finger.
  engine::extension::TableView* list = history()->getTable();
  const engine::Vec2 listAt = list->convertToWorldSpace(engine::Vec2::ZERO);
  const float x = listAt.x + list->getViewSize().width / 2;
  for (int drag = 0; drag < 6 && list->cellAtIndex(11) == nullptr; ++drag) {
    driver_->drag(engine::Vec2(x, listAt.y + 40), engine::Vec2(x, listAt.y + 240), 10);
    e2e_client::playFor(*driver_, 1.5);
  }
  ASSERT_NE(list->cellAtIndex(11), nullptr) << "the last row scrolled into view";
  EXPECT_EQ(rows().back(), "2026-12-21|Points|" + rummy_test::AppUnderTest::getMoneyInFormat("1200") + "|many11/511|Lost");
  shown = rows();
  shot("list_many_sorted_scrolled");

  // The home key over the list: the lobby is built again on the way back,
  // without the list and without a wait; the list stays kept as sorted.
  ASSERT_NO_FATAL_FAILURE(awayAndBack());
  ASSERT_TRUE(play([&] { return inLobby() && history() == nullptr && historyButton() && historyButton()->isVisible(); }));
  e2e_client::playFor(*driver_, 0.5);
  EXPECT_TRUE(waiting().empty());
  hands = order();
  ASSERT_EQ(hands.size(), 12u);
  EXPECT_EQ(hands.front(), "many00@game.rummy.test/500");
  shot("lobby_after_resume");

  // An error, then a result without its list: the wait goes, nothing opens,
  // the list kept from before stays the application's.
  ASSERT_NO_FATAL_FAILURE(askForTheList());
  EXPECT_EQ(history(), nullptr);
  ASSERT_NO_FATAL_FAILURE(askForTheList());
  EXPECT_EQ(history(), nullptr);
  ASSERT_NE(app_->getReplayPreviouslyPlayedTablesInfoStruct(), nullptr);
  EXPECT_EQ(app_->getReplayPreviouslyPlayedTablesInfoStruct()->tables.size(), 12u);
  shot("lobby_after_refusals");
}

TEST_F(ReplayRoadsE2ETest, AReplayRefusedThenPlayedAndThePreviousHandSentToItsTable) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  ASSERT_NO_FATAL_FAILURE(askForTheList());
  ASSERT_NE(history(), nullptr);
  ASSERT_EQ(rowCount(), 2u);

  // Refused: "Processing...." goes, the list stays, nothing is kept to replay again.
  const std::size_t before = requests(kReplay).size();
  ASSERT_TRUE(driver_->tap(replayButtonOf("replaya/77")));
  EXPECT_EQ(waiting(), "Processing....");
  ASSERT_TRUE(play([&] { return requests(kReplay).size() == before + 1; }));
  ASSERT_TRUE(play([&] { return waiting().empty(); }));
  EXPECT_NE(history(), nullptr);
  EXPECT_FALSE(app_->isShowingVideo());
  EXPECT_EQ(app_->getReplayTableAgainInfoStruct(), nullptr);
  const std::string sent = requests(kReplay).back();
  EXPECT_NE(sent.find("<handid>77</handid><tableid>replaya@game.rummy.test</tableid>"), std::string::npos) << sent;
  shot("replay_refused");

  // Granted: the hand is kept to replay again and plays at its table.
  ASSERT_TRUE(driver_->tap(replayButtonOf("replaya/77")));
  ASSERT_TRUE(play([&] {
    RummyGame* game = app_->getRummyGame();
    return game && game->getTableId() == kReplayTable && table() && table()->getRummyCardCount() == 13;
  }));
  EXPECT_TRUE(app_->isShowingVideo());
  ASSERT_NE(app_->getReplayTableAgainInfoStruct(), nullptr);
  EXPECT_EQ(app_->getReplayTableAgainInfoStruct()->tableid, kReplayTable);
  EXPECT_EQ(app_->getReplayTableAgainInfoStruct()->handid, "77");
  EXPECT_TRUE(play([&] { return waiting().empty(); }));
  shot("replay_table");

  // The replayed table takes no touch (its cover swallows them); the server
  // sends the previous hand itself: one of another table (dropped), then
  // this table's, which fills the table's past-hand panel.
  auto* panel = dynamic_cast<SlideLeaderBoardLayer*>(table()->getChildByTag(SlideLeaderBoardLayer::kTableTag));
  ASSERT_NE(panel, nullptr) << driver_->printTree(table());
  EXPECT_TRUE(play([&] { return labelSaying("Name : replaymeera", panel) != nullptr; })) << driver_->printTree(panel);
  EXPECT_NE(labelSaying("Name : replaysasha", panel), nullptr);
  EXPECT_EQ(labelSaying("Name : strangerx", panel), nullptr) << "another table's hand";
  EXPECT_EQ(app_->getRummyGame()->getTableId(), kReplayTable);
  shot("past_hand_pushed");

  // The table's back key does nothing; the cover's Close leaves the replay
  // for the lobby, which opens the list again, and nothing is left to replay.
  driver_->pressBack();
  e2e_client::playFor(*driver_, 0.5);
  ASSERT_NE(table(), nullptr);
  engine::Label* close = labelSaying("Close", table());
  ASSERT_NE(close, nullptr) << "no way out of the replay";
  ASSERT_TRUE(driver_->tap(close));
  ASSERT_TRUE(play([&] { return inLobby() && history() != nullptr; })) << driver_->printTree(scene());
  EXPECT_FALSE(app_->isShowingVideo());
  EXPECT_EQ(app_->getReplayTableAgainInfoStruct(), nullptr);
  EXPECT_EQ(rowCount(), 2u);
  shot("replay_closed_list_again");
}

TEST_F(ReplayRoadsE2ETest, AListAnsweredWhileAwayThenARelaunch) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  // The button tapped and the phone put away before the answer is read: it
  // comes in the background and is kept; the lobby built again on the way
  // back shows neither the wait nor the list, and lists at the next tap.
  const std::size_t before = requests(kList).size();
  ASSERT_TRUE(driver_->tap(historyButton()));
  host::native::engineView::onPause();
  ASSERT_TRUE(play([&] { return app_->IsApplicationRunningInBackground(); }));
  for (int i = 0; i < 40 && order().empty(); ++i) whileAway();
  EXPECT_EQ(requests(kList).size(), before + 1);
  EXPECT_EQ(order().size(), 2u) << "the answer that came while away is kept";
  ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
  ASSERT_TRUE(play([&] { return inLobby() && history() == nullptr && historyButton() && historyButton()->isVisible(); }));
  e2e_client::playFor(*driver_, 0.5);
  EXPECT_EQ(waiting(), "") << "the wait outlived its answer";
  shot("lobby_answered_away");
  ASSERT_NO_FATAL_FAILURE(askForTheList());
  EXPECT_EQ(historiesShown(), 1u);
  EXPECT_EQ(rowCount(), 2u);
  shot("list_after_away");

  // The phone ends the app with the list open; the relaunch comes to the
  // lobby without it and lists again at the button.
  endAndMakeAgain();
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 0.5);
  EXPECT_EQ(history(), nullptr);
  EXPECT_EQ(app_->getReplayPreviouslyPlayedTablesInfoStruct(), nullptr);
  EXPECT_TRUE(waiting().empty());
  ASSERT_NO_FATAL_FAILURE(askForTheList());
  EXPECT_EQ(historiesShown(), 1u);
  EXPECT_EQ(rowCount(), 2u);
  shot("list_after_relaunch");
}

TEST_F(ReplayRoadsE2ETest, InviteCodesEmptyTooLongAndHostileWithTheServersAnswers) {
  linkToTheEntry(false);
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  ASSERT_TRUE(play([&] { return couponEntry() != nullptr; })) << driver_->printTree(scene());
  ASSERT_NE(codeBox(), nullptr);
  EXPECT_EQ(std::string(codeBox()->getText()), "");
  shot("code_entry");

  // Empty: refused on the phone, nothing sent, the entry stays.
  const std::size_t before = requests(kRedeem).size();
  ASSERT_NO_FATAL_FAILURE(tapSubmit());
  ASSERT_NE(messagePopup(), nullptr);
  EXPECT_EQ(messagePopup()->getMessage(), "Please enter code to submit");
  shot("code_empty_refused");
  ASSERT_NO_FATAL_FAILURE(closeMessagePopup());
  EXPECT_EQ(requests(kRedeem).size(), before);
  ASSERT_NE(couponEntry(), nullptr);

  // A hostile code, as typed (escaped on the wire); the server's text comes back as text.
  const std::string hostile = "<b>&'\"%s%n;--";
  type(codeBox(), hostile);
  EXPECT_EQ(std::string(codeBox()->getText()), hostile);
  shot("code_hostile_typed");
  codeBox()->pressReturn();
  ASSERT_TRUE(play([&] { return requests(kRedeem).size() == before + 1; }));

  const std::string sent = requests(kRedeem).back();
  EXPECT_NE(sent.find("<coupon_code>&lt;b&gt;&amp;&apos;&quot;%s%n;--</coupon_code>"), std::string::npos) << sent;
  ASSERT_TRUE(play([&] { return messagePopup() != nullptr; }));
  EXPECT_EQ(messagePopup()->getMessage(), "Code <b>%s is not known.");
  EXPECT_EQ(couponEntry(), nullptr) << "the entry closes with its submit";
  shot("code_refused_with_text");
  ASSERT_NO_FATAL_FAILURE(closeMessagePopup());

  // Too long: at most 20 characters are taken; a refusal without a text shows the client's own.
  ASSERT_NO_FATAL_FAILURE(linkToTheEntry(true));
  ASSERT_TRUE(play([&] { return couponEntry() != nullptr; })) << driver_->printTree(scene());
  type(codeBox(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(std::string(codeBox()->getText()), "ABCDEFGHIJKLMNOPQRST");
  shot("code_too_long");
  ASSERT_NO_FATAL_FAILURE(tapSubmit());
  ASSERT_TRUE(play([&] { return requests(kRedeem).size() == before + 2; }));
  EXPECT_NE(requests(kRedeem).back().find("<coupon_code>ABCDEFGHIJKLMNOPQRST</coupon_code>"), std::string::npos);
  e2e_client::playFor(*driver_, 1.0);
  ASSERT_TRUE(play([&] { return messagePopup() != nullptr; }));
  EXPECT_EQ(messagePopup()->getMessage(), "Sorry!\n\nError occured while verifying coupon code. Please try again.");
  EXPECT_EQ(couponEntry(), nullptr);
  shot("code_refused_without_text");
  ASSERT_NO_FATAL_FAILURE(closeMessagePopup());
  EXPECT_TRUE(inLobby());
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new e2e_client::WebServerEnvironment("replay-roads-e2e", RUMMY_REPLAYROADS_WEB_SCENARIO,
                                                       {std::string(kUser) + ":" + kToken},
                                                       RUMMY_REPLAYROADS_GAME_SCENARIO);
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
