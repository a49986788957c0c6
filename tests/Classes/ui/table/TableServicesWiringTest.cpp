// The application's services at a real table, through the start-up
// (Screens::install) and the real table scene: the floating add-cash button
// and the add-cash choices, resuming the table after money was added, the
// configured report reasons and the in-table report mode, the join-error
// dialog with the server's buttons, the declaration status screen's
// advertisement page, closing every overlay, the loading box under the report
// page, the card-layout choice's closing steps and the stand-up choice of the
// back menu. The application records only the requests that would leave the
// process; everything between is the product's.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/ChatSqliteHelper.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/RummyFriendListLayer.h"
#include "Classes/ui/lobby/SlideLeaderBoardLayer.h"
#include "Classes/ui/settings/TableSettingLayer.h"
#include "Classes/ui/social/FloatingButton.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/PlayerInformationViewLayer.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/ReportIssueLayer.h"
#include "Classes/ui/table/RummyDeclarationStatusLayer.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/web/MinimizableWebviewLayer.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/gfx/Label.h"
#include "engine/ui/WebView.h"
#include "velmo/UrlPlaceholders.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"
#include "xmpp/records/CPPAdminMessage.h"
#include "xmpp/records/CPPDeclareSuccess.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/JoinPublicTableStruct.h"
#include "xmpp/records/SeatInfoStruct.h"
#include "xmpp/records/TableUpdateStruct.h"
#include "xmpp/records/WinnerPopupStruct.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CMainApp.h"

namespace table_screen {
namespace {

// Runs the product's own table code against a recording application. A test usually loads a
// configuration, shows a table, then drives it by taps, direct calls or server pushes. Dialogs,
// pages and hints are then found by node tag, and outgoing requests are read back as text lines
// from the application. Slides and queued events need engine time, so most checks follow an
// advance(). These two tags pick the positive and negative button of a dialog, for answer() and
// direct lookups.
constexpr int kGreen = PopUpDialog::kPositiveButtonTag;
constexpr int kYellow = PopUpDialog::kNegativeButtonTag;

std::string address(int index) { return "p" + std::to_string(index) + "@rummy.test"; }

// Searches depth first, the root itself included, and the first match wins. Tags need not be
// unique in a whole tree, so callers start from the nearest known node. A null root gives null,
// which lets calls be nested without a check at each level.
engine::Node* findTag(engine::Node* root, int tag) {
  if (!root) return nullptr;
  if (root->getTag() == tag) return root;
  for (engine::Node* child : root->getChildren()) {
    if (engine::Node* found = findTag(child, tag)) return found;
  }
  return nullptr;
}

// The text of the first label under the node, or "".
std::string firstText(engine::Node* root) {
  if (!root) return "";
  // A label ends the descent here, even when its text is empty; its own children are not looked
  // at.
  if (auto* label = dynamic_cast<engine::Label*>(root)) return label->getString();
  for (engine::Node* child : root->getChildren()) {
    const std::string text = firstText(child);
    // An empty result does not stop the search, so an icon or a blank label ahead of the real text
    // is passed over.
    if (!text.empty()) return text;
  }
  return "";
}

// Swaps the base fixture's application for one whose money dialogs are real, and adds helpers that
// find those dialogs, the floating button and its page. The base TearDown works on whatever the
// app member holds, so the replacement needs no teardown of its own.
class TableServicesWiring : public TableScreenFixture {
 protected:
  // The base SetUp has already installed the screens on its own application, so they are
  // uninstalled from it before it is destroyed and the replacement is built.
  void SetUp() override {
    TableScreenFixture::SetUp();
    Screens::uninstall(app->get());
    app.reset();  // one application object at a time
    // The table screen's application with the add-cash and not-enough-money
    // dialogs left to the product.
    auto wired = tableLayerApp();
    // tableLayerApp() has put trace recorders into these two hooks. They are emptied before
    // Screens::install() runs on this application; left in place, they would write a trace line
    // and no dialog would open.
    wired->hooks.showAddCashPopupOnTable = nullptr;
    wired->hooks.showGetChipsAlertWithMessage = nullptr;
    // The pointer stays good after the move below: moving the unique_ptr changes the owner, while
    // the application and its trace keep their address.
    std::vector<std::string>* trace = &wired->trace;
    wired->hooks.sendReportIssueString = [trace](const std::string& issue, const std::string& playerId) {
      trace->push_back("report [" + issue + "] " + playerId);
    };
    app = std::move(wired);
    Screens::install(app->get());
  }

  // The configuration with adding funds open on the game's own page and the old player popup.
  void configure(const std::vector<std::string>& reasons = {}) {
    Zuver_Ediriz::GameStuffStruct config;
    config.add_funds_status = "active";
    config.add_funds_url_deeplink = "https://pay.example.com/add";
    config.add_funds_header = "Add Cash";
    config.player_old_profile = true;
    // With no reasons given the field is left as the record constructs it, which is not the same
    // as assigning an empty list.
    if (!reasons.empty()) config.report_issue_data = reasons;
    app->OnGetRummyGameStuffSuccess(&config);
  }

  // Me at seat 1 unless watching, others at 2 and 3 of six seats; the add-cash button on.
  void showTable(bool seated = true, const std::string& state = "waiting_player_to_join") {
    auto info = snapshot(state, "0");
    info->add_cash_button = true;
    info->seats.clear();
    if (seated) info->seats.push_back(table_test::seatRecord(1, table_test::kMe, "playing"));
    for (int index : {2, 3}) info->seats.push_back(table_test::seatRecord(index, address(index), "playing"));
    show(std::move(info));
    advance(1.0);
  }

  // Looks only at direct children of the application's scene layer. The result is null when the
  // layer is missing, when nothing carries the tag, or when the node is not a PopUpDialog.
  PopUpDialog* dialog(int tag) const {
    engine::Node* own = app->getSceneLayer();
    return own ? dynamic_cast<PopUpDialog*>(own->getChildByTag(tag)) : nullptr;
  }
  // Returns false when the dialog or the button is absent, as findTag() accepts the null dialog,
  // and also when the tap itself fails. One assertion on the result therefore covers all three.
  bool answer(int tag, int button) {
    engine::Node* node = findTag(dialog(tag), button);
    return node && driver->tap(node);
  }
  FloatingButton* floatingButton() const {
    return scene() ? dynamic_cast<FloatingButton*>(scene()->getChildByTag(RummyGameScene::kAddCashButtonTag)) : nullptr;
  }
  // This page hangs on the scene beside the floating button. It is a different node from the page
  // under GamePlayLayer::kWebPageTag, which is a child of the game layer.
  MinimizableWebviewLayer* addCashPage() const {
    return scene() ? dynamic_cast<MinimizableWebviewLayer*>(scene()->getChildByTag(FloatingButton::kPageTag)) : nullptr;
  }
};

TEST_F(TableServicesWiring, TheAddCashButtonFloatsOpensThePageAndRestoresItWhenMinimised) {
  configure();
  showTable();
  FloatingButton* button = floatingButton();
  ASSERT_NE(button, nullptr) << "the add-cash button is a plain button";
  ASSERT_TRUE(button->isVisible());
  // Kept to show later that the drag really moved the button away from its starting place.
  const engine::Vec2 home = button->getPosition();
  screenshot("table_floating_add_cash");

  ASSERT_TRUE(driver->tap(button));
  advance(0.5);
  MinimizableWebviewLayer* page = addCashPage();
  ASSERT_NE(page, nullptr) << "the tap opened no add-cash page";
  EXPECT_TRUE(page->isVisible());
  EXPECT_FALSE(button->isVisible());

  // Minimised, the page hides and the button stands for it; dragged, it stays where it is left.
  page->minimizeBtnPressed(nullptr);
  advance(0.5);
  EXPECT_FALSE(page->isVisible());
  ASSERT_TRUE(button->isVisible());
  // The driver drags between world points, while getPosition() is relative to the parent, so the
  // start is converted first.
  const engine::Vec2 from = button->getParent()->convertToWorldSpace(button->getPosition());
  driver->drag(from, from - engine::Vec2(200, 150), 10);
  advance(0.1);
  // Only a change of place is required, not an exact offset of (-200, -150), so the button may
  // adjust where it comes to rest.
  EXPECT_NE(button->getPosition(), home);
  screenshot("table_add_cash_minimised");

  ASSERT_TRUE(driver->tap(button));
  advance(0.5);
  // The same pointer proves that the tap brought the hidden page back and did not build a second
  // one.
  EXPECT_EQ(addCashPage(), page);
  EXPECT_TRUE(page->isVisible()) << "the tap did not restore the page";
  EXPECT_FALSE(button->isVisible());
}

TEST_F(TableServicesWiring, TheServersAddCashChoiceOpensThePageOrLeavesTheTable) {
  configure();
  showTable();
  // The fourth argument is the title and the last two are the button texts. The two in between
  // stay empty because this question offers no switch to another table.
  app->showAddCashPopupOnTable("Your balance is low.", "", "", "Add Cash", "Add Cash", "Exit Table");
  ASSERT_NE(dialog(6001), nullptr);
  ASSERT_TRUE(answer(6001, kGreen));
  advance(0.5);
  ASSERT_NE(addCashPage(), nullptr) << "\"Add Cash\" pressed nothing";
  addCashPage()->closeItemPressed(nullptr);
  advance(0.5);
  ASSERT_EQ(addCashPage(), nullptr);
  EXPECT_TRUE(floatingButton()->isVisible()) << "closing the page did not bring the button back";

  // The record is cleared before the second question, so the single "leavegame" line expected
  // below can only come from the "Exit Table" answer.
  app->clear();
  app->showAddCashPopupOnTable("Your balance is low.", "", "", "Add Cash", "Add Cash", "Exit Table");
  ASSERT_TRUE(answer(6001, kYellow));
  advance(0.5);
  EXPECT_EQ(app->lines("leavegame"), std::vector<std::string>{"leavegame " + std::string(table_test::kTable)});
}

TEST_F(TableServicesWiring, AddFundsOnTheNotEnoughMoneyQuestionOpensTheTablesPage) {
  configure();
  showTable();
  // The message passed here is not what the test looks at; it only follows the green button to the
  // page on the game layer.
  app->showGetChipsAlertWithMessage("ignored", 3);
  ASSERT_TRUE(answer(GamePlayLayer::kApplicationDialogTag, kGreen));
  advance(0.2);
  EXPECT_NE(layer()->getChildByTag(GamePlayLayer::kWebPageTag), nullptr) << "\"Add Funds\" at the table did nothing";
}

// "Add Funds" at the table opens the configured page with its placeholders
// filled and, on the game's own hosts only, the player's signature appended.
TEST_F(TableServicesWiring, TheTablesAddFundsPageIsSignedOnTheGamesOwnHostsOnly) {
  // The list of own hosts is a process-wide setting, so the last line of this test puts the
  // default back for the tests that follow.
  velmo::UrlPlaceholders::OwnHosts hosts;
  hosts.makerDomains = {"rummy.test", "", ""};
  velmo::UrlPlaceholders::setOwnHosts(hosts);
  configure();
  showTable();
  struct Case {
    const char* configured;
    bool own;
  };
  // With "rummy.test" as the maker domain, pay.rummy.test counts as an own host through its parent
  // domain, and pay.example.com does not. Only the first address carries a placeholder.
  for (const Case& c : {Case{"https://pay.rummy.test/add?d=$DEVID$", true}, Case{"https://pay.example.com/add", false}}) {
    Zuver_Ediriz::GameStuffStruct config;
    config.add_funds_status = "active";
    config.add_funds_url_deeplink = c.configured;
    config.add_funds_header = "Add Cash";
    app->OnGetRummyGameStuffSuccess(&config);
    // Takes away the page of the previous round; otherwise the lookup by tag could find that one
    // and check the wrong address. In the first round there is nothing to remove.
    layer()->removeChildByTag(GamePlayLayer::kWebPageTag);
    layer()->addFundsBtnPressed();
    auto* page = dynamic_cast<WebViewLayer*>(layer()->getChildByTag(GamePlayLayer::kWebPageTag));
    ASSERT_NE(page, nullptr) << c.configured;
    ASSERT_NE(page->webView(), nullptr);
    std::string loaded;  // the address the page was asked to load
    for (const auto& call : page->webView()->callsForTesting()) {
      // The last loadURL call wins, so the checks see the final address even if the view was told
      // to load more than once.
      if (call.op == "loadURL") loaded = call.arg;
    }
    if (c.own) {
      // rfind() with position 0 can match only at the start, which makes this a prefix test. The
      // text after "d=" is left open because it depends on the device.
      EXPECT_EQ(loaded.rfind("https://pay.rummy.test/add?d=", 0), 0u) << loaded;
      EXPECT_EQ(loaded.find("$DEVID$"), std::string::npos) << "placeholders left: " << loaded;
      // Only the presence of the parameter names is checked, not their values or their order.
      for (const char* part : {"&userid=", "&id=", "&token=", "&os=", "&version="}) {
        EXPECT_NE(loaded.find(part), std::string::npos) << part << " missing from the signed page";
      }
    } else {
      EXPECT_EQ(loaded.find("&userid="), std::string::npos) << "a foreign page was signed: " << loaded;
      // The configured address must still stand at the front unchanged. A suffix is not ruled out
      // in general, only the "&userid=" of the signature.
      EXPECT_EQ(loaded.rfind(c.configured, 0), 0u) << loaded;
    }
  }
  velmo::UrlPlaceholders::setOwnHosts(velmo::UrlPlaceholders::defaultOwnHosts());
}

TEST_F(TableServicesWiring, ResumeTableAfterMoneyWasAddedTakesTheEmptySeat) {
  // Watching leaves seat 1 free, and that is the seat the request at the end must name.
  showTable(false);
  auto message = std::make_unique<CPPAdminMessage>();
  message->type = "money_added";
  message->message = "Rs 500 added to your account.";
  message->positivebtn = "Resume Table";
  message->negativebtn = "Close";
  app->clear();
  // release() gives up the test's ownership, so the test must not touch or delete the record after
  // this call.
  app->OnAdminMessageReceived(message.release());
  advance(1.0);
  ASSERT_NE(dialog(6002), nullptr);
  ASSERT_TRUE(answer(6002, kGreen));
  advance(0.2);
  EXPECT_EQ(app->lines("SelectDesiredSeat"), std::vector<std::string>{"SelectDesiredSeat 1"});
}

// A tap on an empty seat draws me there from the application's provisional
// player, made from my account; asking for it again before the seat reply
// gives it up, and the controller stops handing it out.
TEST_F(TableServicesWiring, AnEmptySeatTakesMyProvisionalPlayerOnceFromTheApplication) {
  showTable(false);
  app->setMyMoney("500");
  app->setMyLevel("7");
  RummyTableSprite* ring = layer()->getTableSprite();
  ASSERT_NE(app->getGamePlayerAtIndex(2, false), nullptr);
  EXPECT_EQ(app->getGamePlayerAtIndex(2, false)->getPlayerId(), address(2));
  // With false the call is a plain lookup: seat 2 gives the player sitting there, and free seat 5
  // gives null without creating anybody.
  EXPECT_EQ(app->getGamePlayerAtIndex(5, false), nullptr);
  app->clear();
  auto seats = ring->getPlayerSpritesMap();
  // count() comes first because operator[] on a map would add an empty entry for a missing seat.
  ASSERT_TRUE(seats.count(5) && seats[5]) << "the empty seat's placeholder";
  ASSERT_TRUE(driver->tap(seats[5].get()));
  advance(0.2);
  EXPECT_EQ(app->lines("SelectDesiredSeat"), std::vector<std::string>{"SelectDesiredSeat 5"});
  RummyPlayerWithCards* mine = app->getRummyGame()->getmyTempPlayer();
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->getPlayerLevel(), "7");
  // The account's "500" becomes 50000 here, as chips for play are held in hundredths of the
  // account's unit.
  EXPECT_EQ(mine->getChipsForGamePlay(), 500.0 * 100);
  // Both must be the same object, so the table draws the provisional player and not a copy.
  EXPECT_EQ(app->getTableController()->getMyPlayer(), mine);
  EXPECT_EQ(app->getGamePlayerAtIndex(5, false), nullptr) << "not seated before the reply";

  // With true the call acts like a switch. A provisional player already exists from the tap, so
  // this call drops it and returns null, and the game and the controller both forget it. The next
  // call finds none and makes a new one.
  EXPECT_EQ(app->getGamePlayerAtIndex(5, true), nullptr);
  EXPECT_EQ(app->getRummyGame()->getmyTempPlayer(), nullptr);
  EXPECT_EQ(app->getTableController()->getMyPlayer(), nullptr);
  RummyPlayerWithCards* again = app->getGamePlayerAtIndex(5, true);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again, app->getRummyGame()->getmyTempPlayer());
}

TEST_F(TableServicesWiring, ThePlayerPopupOffersTheConfiguredReportReasons) {
  configure({"Abusive chat", "Collusion", "Other"});
  showTable();
  PlayerSprite* other = layer()->getTableSprite()->getPlayerSpriteAtIndex(2);
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(driver->tap(other));
  advance(0.3);
  auto* popup = dynamic_cast<PlayerInformationViewLayer*>(layer()->getChildByTag(GamePlayLayer::kPlayerInfoDialogTag));
  ASSERT_NE(popup, nullptr);
  popup->reportAbuseBtnPressed();
  advance(0.2);
  engine::Node* list = findTag(popup, PlayerInformationViewLayer::kReasonListTag);
  ASSERT_NE(list, nullptr);
  std::vector<std::string> rows;
  // Rows are tagged by their index from 0, so the order of the configured reasons is checked along
  // with their texts.
  for (int row = 0; row < 3; ++row) rows.push_back(firstText(findTag(list, row)));
  EXPECT_EQ(rows, (std::vector<std::string>{"Abusive chat", "Collusion", "Other"}));
  screenshot("table_report_reasons");

  // Index 1 is the second row, "Collusion". The submit button is looked up only after a reason has
  // been picked.
  popup->issueStringButtonCB(1);
  ASSERT_NE(findTag(popup, PlayerInformationViewLayer::kSubmitTag), nullptr);
  ASSERT_TRUE(driver->tap(findTag(popup, PlayerInformationViewLayer::kSubmitTag)));
  EXPECT_EQ(app->lines("report"), std::vector<std::string>{"report [Collusion] " + address(2)});
}

TEST_F(TableServicesWiring, ATableWithoutAReportPageReportsInTable) {
  auto info = snapshot("waiting_player_to_join", "0");
  info->open_report_problem = true;  // the button, with no report page address
  info->seats.clear();
  info->seats.push_back(table_test::seatRecord(1, table_test::kMe, "playing"));
  info->seats.push_back(table_test::seatRecord(2, address(2), "playing"));
  show(std::move(info));
  advance(1.0);
  // The item is searched under the report button's own node, so an equal tag elsewhere in the
  // layer cannot match.
  engine::Node* report = findTag(layer()->getChildByTag(GamePlayLayer::kReportButtonTag), GamePlayLayer::kReportItemTag);
  ASSERT_NE(report, nullptr);
  ASSERT_TRUE(driver->tap(report));
  advance(0.2);
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kWebPageTag), nullptr);
  engine::Node* submit = findTag(layer()->getChildByTag(72), 73);
  ASSERT_NE(submit, nullptr) << "no in-table report mode";
  // A seat's tick box is tagged 1420 plus the seat index, so seat 2 has 1422.
  auto* box = dynamic_cast<engine::ui::CheckBox*>(findTag(layer()->getTableSprite()->getPlayerSpriteAtIndex(2), 1422));
  ASSERT_NE(box, nullptr);
  // The state is set before the handler is called, so the box and the event tell the same story.
  // The submit button stays disabled until a seat is ticked, and the tap below relies on that.
  box->setSelected(true);
  layer()->checkBoxPressed(box, engine::ui::CheckBox::EventType::SELECTED);
  ASSERT_TRUE(driver->tap(submit));
  advance(0.2);
  EXPECT_NE(dynamic_cast<ReportIssueLayer*>(findTag(layer(), ReportIssueLayer::kTag)), nullptr);
  screenshot("table_report_mode");
}

TEST_F(TableServicesWiring, AJoinRefusalWithTheServersButtonsShowsThemAndStaysOpen) {
  showTable(false);
  // The record is passed as a raw pointer and the test does not delete it afterwards.
  auto* record = new Zuver_Ediriz::JoinPublicTableStruct();
  record->error = "Verify your KYC to play cash tables.";
  // Each pair is the button's text followed by the link it opens.
  record->buttons = {{"Verify now", "quandrelo://kyc"}, {"Learn more", "quandrelo://help"}};
  app->OnJoinPublicTableError(0, record);
  PopUpDialog* shown = dialog(GamePlayLayer::kApplicationDialogTag);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getMessage(), "Verify your KYC to play cash tables.");
  engine::Node* row = findTag(shown, 101);
  ASSERT_NE(row, nullptr) << "the server's buttons were not shown";
  ASSERT_EQ(row->getChildrenCount(), 2u);
  EXPECT_EQ(firstText(row->getChildren()[0]), "Verify now");
  advance(0.3);
  screenshot("join_error_buttons");
  ASSERT_TRUE(driver->tap(row->getChildren()[0]));
  advance(0.1);
  // Comparing with the earlier pointer shows that the very same dialog is still open, not a new
  // one under the same tag.
  EXPECT_EQ(dialog(GamePlayLayer::kApplicationDialogTag), shown) << "a link button closed the dialog";
  // The search is narrowed to the node tagged 2100 first, so the button is taken from that part of
  // the dialog only.
  engine::Node* close = findTag(findTag(shown, 2100), kYellow);
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(driver->tap(close));
  advance(0.1);
  EXPECT_EQ(dialog(GamePlayLayer::kApplicationDialogTag), nullptr);
}

TEST_F(TableServicesWiring, TheDeclarationStatusScreenShowsItsAdvertisementPage) {
  configure();
  showTable();
  ASSERT_NE(floatingButton(), nullptr);
  // The link is handed to the controller before the status screen is shown, so the page is already
  // there at the first look.
  controller()->setDeclarationAdlink("https://ads.example.com/declare");
  controller()->showDeclarationStatusLayer();
  advance(0.2);
  auto* status = dynamic_cast<RummyDeclarationStatusLayer*>(scene()->getChildByTag(RummyDeclarationStatusLayer::kTag));
  ASSERT_NE(status, nullptr);
  auto* page = dynamic_cast<engine::experimental::ui::WebView*>(status->getChildByTag(RummyDeclarationStatusLayer::kWebViewTag));
  ASSERT_NE(page, nullptr) << "no advertisement page";
  EXPECT_EQ(page->getURL(), "https://ads.example.com/declare");
  EXPECT_FALSE(floatingButton()->isVisible()) << "the status screen covers the table: no add-cash button over it";
  screenshot("declaration_status_ad_page");

  // The reply to my declaration brings its own advertisement.
  Zuver_Ediriz::MainPageAdInformationStruct ad;
  ad.link = "https://ads.example.com/after";
  raise(ANIMATE_DECLARE_SUCCESS, std::make_shared<CPPDeclareSuccess>(table_test::kTable, &ad));
  advance(1.0);
  std::vector<std::string> pages;
  // Collects the web views in child order. The reply must add its page after the first one and
  // leave that one in place, so both addresses are expected, the older first.
  for (engine::Node* child : status->getChildren()) {
    if (auto* view = dynamic_cast<engine::experimental::ui::WebView*>(child)) pages.push_back(view->getURL());
  }
  EXPECT_EQ(pages, (std::vector<std::string>{"https://ads.example.com/declare", "https://ads.example.com/after"}));
  EXPECT_EQ(controller()->getAdProvider(), "https://ads.example.com/after");
}

TEST_F(TableServicesWiring, ClosingEveryOverlaySlidesTheSettingsAndThePreviousHandBack) {
  showTable();
  layer()->slideTableSettings(nullptr);
  advance(0.5);
  auto* settings = dynamic_cast<TableSettingLayer*>(layer()->getChildByTag(GamePlayLayer::kTableSettingsTag));
  ASSERT_NE(settings, nullptr);
  // The flag reads the other way round from its name: false means the panel is out, true means it
  // has slid back.
  ASSERT_FALSE(settings->getShowingLayer()) << "the panel did not slide in";
  layer()->showSlidingLeaderBoard(true);
  auto* board = dynamic_cast<SlideLeaderBoardLayer*>(layer()->getChildByTag(GamePlayLayer::kSlidingLeaderBoardTag));
  ASSERT_NE(board, nullptr);
  board->slideLeaderBoardView(nullptr);
  advance(0.5);
  ASSERT_FALSE(board->isCollapsed());

  // One call must send both panels back. They slide, so their state is read only after half a
  // second.
  layer()->removeAllGamePlayMenuItemLayer();
  advance(0.5);
  EXPECT_TRUE(settings->getShowingLayer()) << "the settings panel stayed out";
  EXPECT_TRUE(board->isCollapsed()) << "the previous hand's panel stayed out";
  EXPECT_FALSE(layer()->getSettingLayerStatus());
}

// While the previous hand's panel is out the table knows it: the add-cash
// button hides and a refresh of the table does not bring it back; it returns
// once the panel has slid back.
TEST_F(TableServicesWiring, TheAddCashButtonStaysHiddenWhileThePreviousHandIsShown) {
  configure();
  showTable();
  FloatingButton* button = floatingButton();
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible());
  auto* board = dynamic_cast<SlideLeaderBoardLayer*>(layer()->getChildByTag(GamePlayLayer::kSlidingLeaderBoardTag));
  ASSERT_NE(board, nullptr);
  // The same call works as a toggle: the first one slides the panel out and the second, further
  // down, slides it back.
  board->slideLeaderBoardView(nullptr);
  advance(0.6);
  EXPECT_TRUE(layer()->isSlideLeaderBoadVisible());
  EXPECT_FALSE(button->isVisible());
  // Stands for a table refresh that asks for the button while the panel covers the table. The open
  // panel must win over the request.
  scene()->createAddCashButton(true, false);
  EXPECT_FALSE(button->isVisible()) << "the refresh showed the button over the open panel";
  screenshot("table_previous_hand_hides_add_cash");

  board->slideLeaderBoardView(nullptr);
  advance(0.6);
  EXPECT_FALSE(layer()->isSlideLeaderBoadVisible());
  EXPECT_TRUE(button->isVisible());
}

// The table's friends-list action opens the invite list over the table
// with the session's friends: the table's id, the invite-to-table mode, the
// friend who plays and the one who does not; my own record is never listed.
TEST_F(TableServicesWiring, TheFriendsListAtTheTableListsTheSessionsFriends) {
  // The session belongs to this test while the application belongs to the fixture and outlives it.
  // The application is therefore unregistered on the last line, before the session is destroyed.
  auto session = std::make_unique<CMainApp>();
  app->registerWithSession(session.get());
  session->GetFriendStore()->AddFriend(std::make_unique<CFriend>("Asha", "asha", "asha@rummy.test/Rummy", "online"));
  // This friend is offline and has no address, yet must still be listed.
  session->GetFriendStore()->AddFriend(std::make_unique<CFriend>("Meera", "fb-meera", "", "offline"));
  // This record has the same address as the account set below, which is how it stands for me and
  // must be left out of the names.
  session->GetFriendStore()->AddFriend(std::make_unique<CFriend>("Me", "me", "fb_me@rummy.test/Rummy", "online"));
  showTable(false);
  app->setMineInfo(std::make_unique<CFriend>("Me", "me", "fb_me@rummy.test/Rummy", "online"));  // a Facebook login
  app->getTableController()->showFriendsList();
  advance(0.3);
  auto* list = dynamic_cast<RummyFriendListLayer*>(scene()->getChildByTag(1415));
  ASSERT_NE(list, nullptr) << "the friends list did not open over the table";
  EXPECT_EQ(list->tableId(), app->getRummyGame()->getTableId());
  EXPECT_FALSE(list->isInvitableFacebookFriend());
  std::vector<std::string> names;
  for (const FriendListEntry& entry : list->shownFriends()) names.push_back(entry.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Asha", "Meera"}));
  // The "/Rummy" resource at the end of the friend's full address is cut off in the list.
  EXPECT_EQ(list->shownFriends()[0].address, "asha@rummy.test");
  app->removeMessageDialog();  // the bare session's "Waiting for network..."
  advance(0.1);
  screenshot("table_friends_list");
  scene()->removeChildByTag(1415, true);
  app->registerWithSession(nullptr);
}

TEST_F(TableServicesWiring, TheLoadingBoxStandsBelowTheReportPage) {
  showTable();
  app->showMessageDialog("Processing..");
  auto* box = dynamic_cast<LoadingDialog*>(app->getMessageDialog());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getLocalZOrder(), LoadingDialog::kDialogZOrder);
  app->removeMessageDialog();
  advance(0.1);

  engine::Node* page = app->getTableScreens()->createWebViewLayer("https://support.example.com/report", "Report");
  ASSERT_NE(page, nullptr);
  layer()->addChild(page, GamePlayLayer::kWebPageTag, GamePlayLayer::kWebPageTag);
  app->showMessageDialog("Processing..");
  // The earlier pointer went stale with removeMessageDialog(), so the box is fetched again.
  box = dynamic_cast<LoadingDialog*>(app->getMessageDialog());
  ASSERT_NE(box, nullptr);
  // The box takes its order from the open page, one below the page's global order. Without a page,
  // as checked above, it keeps its default order.
  EXPECT_EQ(box->getLocalZOrder(), static_cast<int>(page->getGlobalZOrder() - 1));
  EXPECT_LT(box->getLocalZOrder(), layer()->getLocalZOrder()) << "the box covers the report page";
}

TEST_F(TableServicesWiring, ClosingTheCardLayoutChoiceRunsTheAddCashHintAndThenTheSettingsHint) {
  auto info = snapshot("waiting_player_to_join", "0");
  // The 21-card type is what makes the layout choice open on its own when the table is shown.
  info->type = "TwentyOneCards";
  info->add_cash_button = true;
  show(std::move(info));
  advance(2.0);
  ASSERT_NE(dialog(PopUpDialog::kTierChoiceTag), nullptr) << "no card-layout choice on the 21-card table";
  driver->pressBack();
  advance(1.5);
  EXPECT_EQ(dialog(PopUpDialog::kTierChoiceTag), nullptr);
  EXPECT_NE(layer()->getChildByTag(1388), nullptr) << "closing ran no add-cash hint";
  advance(11.0);

  // Once that hint was seen, the next closing brings the settings hint.
  PopUpDialog::createTierSelectionPopup(PopUpDialog::kTierChoiceTag);
  driver->pressBack();
  advance(0.2);
  // The default of false makes a missing key fail the check. The fixture starts with a fresh
  // writable folder and reloaded settings, so the value must have been stored during this test.
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("21_New_SettingOptions", false));
  EXPECT_NE(layer()->getChildByTag(1387), nullptr) << "no settings hint";
}

TEST_F(TableServicesWiring, BecomingAWatcherUnticksTheOpenMenusStandUpChoice) {
  showTable(true, "waiting_player_to_pickcard");
  layer()->backButtonPressed(nullptr);
  auto* menu = dynamic_cast<BackMenuLayer*>(layer()->getChildByTag(GamePlayLayer::kBackMenuTag));
  ASSERT_NE(menu, nullptr);
  controller()->setstandupNextRound(true);
  // The flag on the controller alone does not redraw the open menu here, so the refresh is asked
  // for explicitly.
  menu->updateStandUpNextRoundButton();
  engine::Node* item = findTag(menu, 1954);
  ASSERT_NE(item, nullptr);
  // The escaped bytes ahead of the text are the tick; the same text without them means the choice
  // is off.
  ASSERT_EQ(firstText(item), "\xe2\x88\x9a Stand-up next round");

  auto update = std::make_unique<Zuver_Ediriz::TableUpdateStruct>();
  update->seat->index = 1;
  update->seat->player = table_test::kMe;
  update->seat->event = "watch";
  raise(ANIMATE_TABLE_UPDATE_RECEIVED, makeTableEventItem(std::move(update)));
  advance(1.0);
  // No refresh is called this time: the menu has to follow from the table event. The item is
  // looked up again in case the menu replaced it.
  EXPECT_EQ(firstText(findTag(menu, 1954)), "Stand-up next round");
}

// The shuffling answer of the active-table check and the tournament's winner push reach their dialogs.
TEST_F(TableServicesWiring, TheShufflePopupAndTheTournamentWinnerDialogOpen) {
  showTable();
  const auto& shuffle = app->getJoinHooks().showTableShufflePopup;
  // An empty std::function would throw when called, so the hook is checked first.
  ASSERT_TRUE(shuffle);
  shuffle("Table Shuffling", "Please wait, we are shuffling the tables", 1.0f, 6000);
  PopUpDialog* shuffling = dialog(6000);
  ASSERT_NE(shuffling, nullptr);
  EXPECT_TRUE(app->isTableShufflingPopupShowing());
  advance(1.5);
  screenshot("table_shuffle_popup");
  shuffling->removeFromParent();

  auto* winner = new Zuver_Ediriz::WinnerPopupStruct();
  winner->url = "https://www.quandrelo.com/winner";
  app->onTourneyWinnerPopUpReceived(winner);
  PopUpDialog* page = nullptr;
  for (engine::Node* child : app->getSceneLayer()->getChildren()) {
    auto* open = dynamic_cast<PopUpDialog*>(child);
    // The winner dialog is recognised by a child it contains, not by its own tag, so the other
    // dialogs on the layer are passed over.
    if (open && open->getChildByTag(10202)) page = open;
  }
  EXPECT_NE(page, nullptr) << "the winner dialog was not opened";
}

// The server's shuffle push, as the session hands it to the application, opens the popup on the table.
TEST_F(TableServicesWiring, TheServersShufflePushOpensThePopupOnTheTable) {
  showTable();
  CMainAppPushListener* listener = app->pushListener();
  // Only a title and a message are given here; the application itself has to supply the tag 6000
  // that the lookup uses.
  listener->showTableShufflePopUp("Table Shuffling", "Moving you to a new table");
  ASSERT_NE(dialog(6000), nullptr) << "the pushed shuffle popup did not open";
  EXPECT_TRUE(app->isTableShufflingPopupShowing());
}

// Each message stored as unread reaches the table's message button through the application.
TEST_F(TableServicesWiring, TheTablesMessageBadgeCountsMessagesAsTheyArrive) {
  auto owned = std::make_unique<ChatSqliteHelper>();
  // The raw pointer is taken before ownership moves to the application and stays usable while the
  // application keeps the store.
  ChatSqliteHelper* store = owned.get();
  app->setChatSqliteHelperForTesting(std::move(owned));
  showTable();
  const auto badge = [this]() -> std::string {
    auto* label = dynamic_cast<engine::Label*>(findTag(layer()->getChildByTag(GamePlayLayer::kMessagesButtonTag), 104));
    return label ? label->getString() : "<none>";
  };
  EXPECT_EQ(badge(), "<none>");
  for (const char* expected : {"1", "2"}) {
    auto line = std::make_unique<Zuver_Ediriz::GameMessageStruct>();
    // Both messages come from the same sender, so a count of 2 shows that messages are counted,
    // not people.
    line->sender = address(4);
    line->text = "Asha says: join my table?";
    line->msgType = 1;
    store->pushIncomingMessageInList(std::move(line));
    // The badge is read after this call, which carries the new count from the store to the button.
    app->updateIncomingMessageButton();
    EXPECT_EQ(badge(), expected);
  }
  screenshot("table_message_badge");
}

}  // namespace
}  // namespace table_screen
