// Private tables from the lobby to the table and back, through the screens on
// the test driver's clock: the app launched as on a phone with a stored
// login, the lobby with my balance from the login's money push (₹1,234.56),
// and from there the private table dialog at each of the server's levels
// (the dearest one refused for want of chips), the game service's answers to
// the creation (a table, a refusal, none at all, a table whose snapshot comes
// late), a table joined by its code from a link, leaving for the lobby with
// my balance checked at each step, the back and home keys, money pushes
// while I sit at the private table, and a relaunch. Each road is a row of
// steps against its own set-up, whose creation answers the row names.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "LoginSession.h"
#include "ScenarioFile.h"
#include "ServerSetup.h"
#include "ServiceRequests.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/CreatePrivateTable.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Label.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/ui/ScrollView.h"
#include "host/HostClasses.h"
#include "host/NativeCallbacks.h"
#include "jingle/buzz/Constants.h"
#include "tests/velmo/HttpPeer.h"

namespace {

const char kUser[] = "player";
const char kToken[] = "vtok-session";
const char kPeer[] = "privatepeer";
const char kPeerToken[] = "vtok-privatepeer";
const char kArea[] = "privateroads";
const char kRupee[] = "\xe2\x82\xb9";
const char kCreatedTable[] = "privroad@game.rummy.test";
const char kCodedTable[] = "privcode@game.rummy.test";
constexpr int kPopupTag = 3211;

std::string rupees(const std::string& text) { return kRupee + text; }

// The login web server, once for the program; each road starts its own XMPP set-up.
class WebEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { web = std::make_unique<velmo_test::HttpPeer>(RUMMY_PRIVATE_ROADS_WEB_SCENARIO); }
  void TearDown() override { web.reset(); }
  std::unique_ptr<velmo_test::HttpPeer> web;
};
WebEnvironment* g_environment = nullptr;

// The creation answers of the scenario.
const char kTableAnswer[] =
    R"({"from": "privroad@game.rummy.test", "children": "<pointvalue>5</pointvalue><maxplayers>5</maxplayers>"})";
const char kEveryCreation[] = "rummy:iq:createtable";
const char kLevels[] = "<level>1</level><level>5</level><level>10</level><level>25</level>";
const char kRefusal[] =
    R"({"error": {"type": "cancel", "condition": "not-allowed", "text": "Private tables are closed tonight"}})";

enum class Step {
  kLobby,           // the stored login opens the lobby with my ₹1,234.56
  kEachLevel,       // the dialog at 1, 5 and 10 per point: the table made, left, the lobby's balance kept each time
  kDearestLevel,    // 25 per point: the want of chips told, nothing asked
  kCreate,          // the dialog's Create Table at its first level: "Creating Private table ..." and the request
  kTableShown,      // the created table shown, my seat with the snapshot's ₹500 deposit and ₹200 winnings
  kRefused,         // the server refuses: "Unable To Create Private table!", its own text not shown; Close
  kNoAnswer,        // no answer at all: the client gives up after its time-out and logs in again to the lobby
  kLateSnapshot,    // the table shows from the reply at once; the snapshot comes 3 s later and seats me
  kMoneyAtTable,    // a money push while at the table: my seat keeps the table's money; the account's moves
  kBackKeyAtTable,  // the device's back key at the table does nothing: no menu, no leave
  kHomeAtTable,     // the home key at the table, a money push while away, back: still at the table
  kLeave,           // the back menu's Exit: the lobby, with the account's balance (not the seat's)
  kJoinByCode,      // a link with the table's code: the join asks for that table; my seat shows its ₹0
  kLinkExtra,       // a private-table link with an extra: the dialog opens, the request carries the extra
  kRelaunch,        // the app ends and is launched again: the lobby with the login's balance
  kNoLevels,        // no levels from the server: the dialog has no slider and no 0 to 0 range, the point line at 1
};

struct Road {
  const char* name;
  std::string createAnswers;  // the scenario's answer (or list) to "rummy:iq:createtable"
  double snapshotDelay;       // seconds between the creation's reply and the table's snapshot
  const char* snapshotAfter;  // the creation request (all of them, or "#n": the n-th) the snapshot follows
  std::vector<Step> steps;
  std::string levels = kLevels;  // the scenario's answer to "rummy:iq:levels"
};

const Road kRoads[] = {
    {"each_level", kTableAnswer, 0, kEveryCreation, {Step::kLobby, Step::kEachLevel, Step::kDearestLevel}},
    {"refused_then_made",
     std::string("[") + kRefusal + ", " + kTableAnswer + "]",
     0,
     "rummy:iq:createtable#2",
     {Step::kLobby, Step::kCreate, Step::kRefused, Step::kCreate, Step::kTableShown, Step::kLeave}},
    {"no_answer", R"([{"silent": true}, )" + std::string(kTableAnswer) + "]", 0, kEveryCreation,
     {Step::kLobby, Step::kCreate, Step::kNoAnswer, Step::kCreate, Step::kTableShown, Step::kLeave}},
    {"late_snapshot_and_money",
     kTableAnswer,
     3,
     kEveryCreation,
     {Step::kLobby, Step::kCreate, Step::kLateSnapshot, Step::kMoneyAtTable, Step::kBackKeyAtTable, Step::kLeave}},
    {"away_and_relaunched",
     kTableAnswer,
     0,
     kEveryCreation,
     {Step::kLobby, Step::kCreate, Step::kTableShown, Step::kHomeAtTable, Step::kLeave, Step::kRelaunch}},
    {"links", kTableAnswer, 0, kEveryCreation, {Step::kLobby, Step::kJoinByCode, Step::kLeave, Step::kLinkExtra, Step::kTableShown,
                                Step::kLeave}},
    {"no_levels", kTableAnswer, 0, kEveryCreation, {Step::kLobby, Step::kNoLevels, Step::kTableShown, Step::kLeave}, ""},
};

class PrivateRoadsE2ETest : public e2e_client::LaunchedAppFixture, public ::testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web && g_environment->web->ok()) << g_environment->web->error();
    // The road's own scenario: the shared file with its creation answers and
    // snapshot delay, and the web server's address for the lobby buttons' pictures.
    std::string scenario = rummy_test::ReadFile(RUMMY_PRIVATE_ROADS_SCENARIO);
    auto fill = [&](const std::string& mark, const std::string& value) {
      const std::size_t at = scenario.find(mark);
      ASSERT_NE(at, std::string::npos) << mark;
      scenario.replace(at, mark.size(), value);
    };
    ASSERT_NO_FATAL_FAILURE(fill("{{CREATE}}", GetParam().createAnswers));
    ASSERT_NO_FATAL_FAILURE(fill("{{SNAPSHOT_DELAY}}", std::to_string(GetParam().snapshotDelay)));
    ASSERT_NO_FATAL_FAILURE(fill("{{SNAPSHOT_AFTER}}", GetParam().snapshotAfter));
    ASSERT_NO_FATAL_FAILURE(fill("{{LEVELS}}", GetParam().levels));
    scenarioFile_ = e2e_client::writeScenario(scenario, "{{HTTP_URL}}", g_environment->web->httpsUrl(),
                                              std::string("private-roads-") + GetParam().name, "privateroads.json",
                                              &scenarioFolder_);
    ASSERT_FALSE(scenarioFile_.empty());
    if (!server_.Start(std::string("private-roads-") + GetParam().name,
                       {std::string(kUser) + ":" + kToken, std::string(kPeer) + ":" + kPeerToken}, scenarioFile_)) {
      GTEST_SKIP() << server_.why();
    }
    launchReady(server_.env(), *g_environment->web, std::string("private-device-") + GetParam().name);
    engine::HostLifecycle::install();
    storeReturningLogin(kUser, kToken);
  }
  void TearDown() override {
    engine::HostLifecycle::uninstall();
    LaunchedAppFixture::TearDown();
    server_.Stop();
    if (!scenarioFolder_.empty()) std::filesystem::remove_all(scenarioFolder_);
  }

  std::string shot(int index, const std::string& what) const {
    return std::string(GetParam().name) + "_" + std::to_string(index) + "_" + what;
  }
  const std::string& log() const { return server_.env().service_log; }
  // The last request in `ns` the service received (empty fields before the first).
  rummy_test::ServiceLogLine lastRequest(const std::string& ns) const {
    return e2e_client::serviceLastReceived(log(), ns);
  }

  bool launchToLobby() {
    if (!static_cast<engine::Application*>(engine::Application::getInstance())->start()) return false;
    driver_->tick();
    return play([&] { return inLobby() && lobbyBalance() == rupees("1,234.56") && privateButton(); }, 40);
  }
  // The server's second lobby button: the private table's.
  engine::Node* privateButton() const {
    auto* buttons = lobby() ? dynamic_cast<engine::ui::ScrollView*>(lobby()->getChildByTag(MainScene::kGameScrollViewTag))
                            : nullptr;
    return buttons && buttons->getChildren().size() >= 2 ? buttons->getChildren()[1] : nullptr;
  }
  CreatePrivateTable* dialog() const {
    return lobby() ? dynamic_cast<CreatePrivateTable*>(lobby()->getChildByTag(MainScene::kPrivateDialogTag)) : nullptr;
  }
  engine::Node* popup() const { return tagged(scene(), kPopupTag); }
  // My chips at the table (in paise), or -1 while I have no seat.
  double myChips() const {
    RummyGame* game = app_ ? app_->getRummyGame() : nullptr;
    RummyPlayerWithCards* me = game ? game->myPlayer() : nullptr;
    return me ? me->getChipsForGamePlay() : -1;
  }
  double seatChips(int seat) const {
    RummyGame* game = app_ ? app_->getRummyGame() : nullptr;
    RummyPlayerWithCards* player = game ? game->getPlayerAtIndex(seat) : nullptr;
    return player ? player->getChipsForGamePlay() : -1;
  }
  static std::string texts(engine::Node* root) {
    std::string all;
    e2e_client::findNode(root, [&](engine::Node* node) {
      if (auto* label = dynamic_cast<engine::Label*>(node)) all += "[" + label->getString() + "] ";
      return false;
    });
    return all;
  }

  // The test's peer asks the game service in test:iq:privateroads:<name>; the scenario pushes to me.
  void ask(const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(peerAsks(kPeer, kPeerToken, "test:iq:privateroads:" + name));
  }

  // A link opened on the phone while the app is away: the app comes back with it.
  void openLink(const host::StringMap& link) {
    host::native::engineView::onPause();
    ASSERT_TRUE(play([&] { return app_->IsApplicationRunningInBackground(); }));
    host::native::deviceHelper::deepIntegratedMessageRecieved(link);
    whileAway();
    ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
  }
  void openDialog() {
    ASSERT_NE(privateButton(), nullptr) << driver_->printTree(lobby());
    ASSERT_TRUE(driver_->tap(privateButton()));
    ASSERT_TRUE(play([&] { return dialog() != nullptr; })) << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 0.5);
  }
  // Drags the slider's ball from its left end to `fraction` of its length.
  void slideTo(float fraction) {
    engine::Node* slider = tagged(dialog(), CreatePrivateTable::kSliderTag);
    ASSERT_NE(slider, nullptr) << driver_->printTree(dialog());
    const float middle = slider->getContentSize().height / 2;
    driver_->drag(slider->convertToWorldSpace(engine::Vec2(0, middle)),
                  slider->convertToWorldSpace(engine::Vec2(fraction * slider->getContentSize().width, middle)), 8);
    e2e_client::playFor(*driver_, 0.3);
  }
  void tapCreate() {
    engine::Node* create = e2e_client::findNode(dialog(), [](engine::Node* node) {
      return node->getTag() == CreatePrivateTable::kCreateMenuTag && !node->getChildren().empty();
    });
    ASSERT_NE(create, nullptr) << driver_->printTree(dialog());
    ASSERT_TRUE(driver_->tap(create->getChildren().front()));
  }
  // Create Table at the dialog's value: the request with that value and my money goes out.
  void createAt(const std::string& value, int index, const std::string& what) {
    const std::size_t before = e2e_client::serviceRequestCount(log(), "rummy:iq:createtable");
    ASSERT_EQ(dialog()->getPointValue(), value);
    ASSERT_NO_FATAL_FAILURE(tapCreate());
    ASSERT_TRUE(play([&] { return dialog() == nullptr; }));
    EXPECT_TRUE(shownLabel("Creating Private table ...") != nullptr || table() != nullptr) << texts(scene());
    e2e_client::screenshot(kArea, shot(index, what));
    ASSERT_TRUE(play([&] { return e2e_client::serviceRequestCount(log(), "rummy:iq:createtable") == before + 1; }));
    const rummy_test::ServiceLogLine sent = lastRequest("rummy:iq:createtable");
    EXPECT_NE(sent.xml.find("<pointvalue>" + value + "</pointvalue>"), std::string::npos) << sent.xml;
    EXPECT_NE(sent.xml.find("<money>" + app_->getMyMoney() + "</money>"), std::string::npos) << sent.xml;
    EXPECT_NE(sent.xml.find("<maxplayers>5</maxplayers>"), std::string::npos) << sent.xml;
    EXPECT_EQ(sent.to.rfind(env().service_domain, 0), 0u) << sent.to;
  }
  // At the table `id` with my seat holding `chips` paise shown as `shown`.
  void expectSeated(const std::string& id, double chips, const std::string& shown) {
    ASSERT_TRUE(play([&] { return table() != nullptr && myChips() == chips; }, 30))
        << "my chips " << myChips() << " seat1 " << seatChips(1) << " my index "
        << (app_->getRummyGame() ? app_->getRummyGame()->getMyIndex() : -9) << "\n" << texts(scene());
    EXPECT_EQ(app_->getRummyGame()->getTableId(), id);
    EXPECT_TRUE(play([&] { return loadingBox() == nullptr; })) << "the loading box stayed over the table";
    EXPECT_NE(shownLabel(shown), nullptr) << shown << "\n" << texts(table());
  }
  void leave() {
    ASSERT_NE(table(), nullptr);
    engine::Node* back = table()->getChildByTag(GamePlayLayer::kBackButtonTag);
    ASSERT_NE(back, nullptr);
    driver_->tap(back->getChildren().empty() ? back : back->getChildren().front());
    engine::Node* menu = nullptr;
    ASSERT_TRUE(play([&] {
      return ((menu = tagged(scene(), BackMenuLayer::kTag)) != nullptr && menu->isVisible()) ||
             e2e_client::serviceReceived(log(), "rummy:iq:leavetable");
    })) << "no back menu";
    if (menu && menu->isVisible()) {
      e2e_client::playFor(*driver_, 0.6);
      engine::Node* exit = tagged(menu, BackMenuLayer::kExitTag);
      ASSERT_NE(exit, nullptr) << driver_->printTree(menu);
      driver_->tap(exit);
    }
    ASSERT_TRUE(play([&] { return inLobby() && table() == nullptr && app_->getRummyGame() == nullptr; }, 30))
        << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 0.5);
  }

  void run(int index, Step step);

  rummy_test::ServerSetup server_;
  std::string scenarioFile_;
  std::string scenarioFolder_;
  std::string expectedLobby_ = rupees("1,234.56");  // the account's balance the lobby shows
  std::string expectedSeat_ = rupees("700");  // my seat in the created table's snapshot: ₹500 deposit, ₹200 winnings
};

void PrivateRoadsE2ETest::run(int index, Step step) {
  switch (step) {
    case Step::kLobby:
      ASSERT_TRUE(launchToLobby()) << lobbyBalance() << "\n" << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "lobby"));
      if (GetParam().levels == kLevels) {
        EXPECT_EQ(app_->getrummyLevelsArray(), (std::vector<std::string>{"1", "5", "10", "25"}));
      }
      return;
    case Step::kEachLevel: {
      // The slider's quarter steps over four levels: 0 % keeps "1", 30 % picks "5", 60 % picks "10".
      const std::pair<float, const char*> levels[] = {{0, "1"}, {0.3f, "5"}, {0.6f, "10"}};
      for (const auto& level : levels) {
        SCOPED_TRACE(level.second);
        ASSERT_NO_FATAL_FAILURE(openDialog());
        for (const std::string& text : {"You have " + rupees("1,234.56") + " chips", std::string("Chips per point"),
                                       std::string("1"), std::string("25")}) {
          EXPECT_NE(labelSaying(text, dialog()), nullptr) << text << "\n" << texts(dialog());
        }
        if (level.first > 0) {
          ASSERT_NO_FATAL_FAILURE(slideTo(level.first));
        }
        const std::string price = "1 Point : " + rupees(level.second) + " Chips";
        EXPECT_NE(labelSaying(price, dialog()), nullptr) << price << "\n" << texts(dialog());
        e2e_client::screenshot(kArea, shot(index, std::string("dialog_at_") + level.second));
        ASSERT_NO_FATAL_FAILURE(createAt(level.second, index, std::string("creating_at_") + level.second));
        ASSERT_NO_FATAL_FAILURE(expectSeated(kCreatedTable, 70000, expectedSeat_));
        e2e_client::playFor(*driver_, 0.5);
        e2e_client::screenshot(kArea, shot(index, std::string("table_at_") + level.second));
        ASSERT_NO_FATAL_FAILURE(leave());
        e2e_client::screenshot(kArea, shot(index, std::string("lobby_after_") + level.second));
        EXPECT_EQ(lobbyBalance(), expectedLobby_);
        EXPECT_EQ(app_->getMyMoney(), "1234.56");
      }
      return;
    }
    case Step::kDearestLevel: {
      const std::size_t before = e2e_client::serviceRequestCount(log(), "rummy:iq:createtable");
      ASSERT_NO_FATAL_FAILURE(openDialog());
      ASSERT_NO_FATAL_FAILURE(slideTo(1.0f));
      ASSERT_EQ(dialog()->getPointValue(), "25");
      e2e_client::screenshot(kArea, shot(index, "dialog_at_25"));
      ASSERT_NO_FATAL_FAILURE(tapCreate());
      ASSERT_TRUE(play([&] { return dialog() == nullptr && popup() != nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "want_of_chips"));
      EXPECT_EQ(e2e_client::serviceRequestCount(log(), "rummy:iq:createtable"), before) << "a table was asked for";
      EXPECT_EQ(loadingBox(), nullptr);
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return popup() == nullptr; })) << driver_->printTree(scene());
      EXPECT_EQ(lobbyBalance(), expectedLobby_);
      return;
    }
    case Step::kNoLevels: {
      ASSERT_TRUE(app_->getrummyLevelsArray().empty());
      ASSERT_NO_FATAL_FAILURE(openDialog());
      e2e_client::screenshot(kArea, shot(index, "dialog_without_levels"));
      EXPECT_EQ(tagged(dialog(), CreatePrivateTable::kSliderTag), nullptr) << "a slider with nothing to slide over";
      EXPECT_EQ(labelSaying("0", dialog()), nullptr) << texts(dialog());
      const std::string price = "1 Point : " + rupees("1") + " Chips";
      EXPECT_NE(labelSaying(price, dialog()), nullptr) << price << "\n" << texts(dialog());
      ASSERT_NO_FATAL_FAILURE(createAt("1", index, "creating"));
      return;
    }
    case Step::kCreate:
      ASSERT_NO_FATAL_FAILURE(openDialog());
      ASSERT_NO_FATAL_FAILURE(createAt("1", index, "creating"));
      return;
    case Step::kTableShown:
      ASSERT_NO_FATAL_FAILURE(expectSeated(kCreatedTable, 70000, expectedSeat_));
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "table"));
      return;
    case Step::kRefused: {
      ASSERT_TRUE(play([&] { return labelSaying("Unable To Create Private table!") != nullptr; }))
          << texts(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "refused"));
      EXPECT_NE(labelSaying("Quandrelo", popup()), nullptr) << texts(popup());
      EXPECT_EQ(shownLabel("Private tables are closed tonight"), nullptr) << "the server's own text was shown";
      EXPECT_EQ(loadingBox(), nullptr);
      EXPECT_EQ(table(), nullptr);
      EXPECT_EQ(lobbyBalance(), expectedLobby_);
      engine::Node* close = tagged(popup(), PopUpDialog::kNegativeButtonTag);  // its one button, "Close"
      ASSERT_NE(close, nullptr) << driver_->printTree(popup());
      driver_->tap(close);
      ASSERT_TRUE(play([&] { return popup() == nullptr; })) << driver_->printTree(scene());
      EXPECT_TRUE(inLobby());
      return;
    }
    case Step::kNoAnswer: {
      // The loading box waits; the back key does not take it away while the request is out.
      e2e_client::playFor(*driver_, 2.0);
      EXPECT_NE(shownLabel("Creating Private table ..."), nullptr) << texts(scene());
      driver_->pressBack();
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "waiting_for_the_table"));
      EXPECT_EQ(table(), nullptr);
      // The client's time-out (30 s of real time) takes the connection for lost and logs in again.
      ASSERT_TRUE(play([&] { return jabber() && !jabber()->IsLoggedIn(); }, 60)) << "the session stayed open";
      ASSERT_TRUE(play([&] { return inLobby() && loadingBox() == nullptr && popup() == nullptr; }, 60))
          << texts(scene()) << "\n" << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "lobby_after_no_answer"));
      EXPECT_EQ(table(), nullptr);
      EXPECT_EQ(lobbyBalance(), expectedLobby_);
      return;
    }
    case Step::kLateSnapshot: {
      // The created table is shown from the reply, with nobody seated yet.
      ASSERT_TRUE(play([&] { return table() != nullptr; })) << driver_->printTree(scene());
      EXPECT_EQ(app_->getRummyGame()->getTableId(), kCreatedTable);
      // The created table seats me at its first seat until the snapshot tells my money there.
      EXPECT_EQ(app_->getRummyGame()->getMyIndex(), 1);
      EXPECT_NE(myChips(), 70000) << "the snapshot came early";
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "table_before_snapshot"));
      ASSERT_NO_FATAL_FAILURE(expectSeated(kCreatedTable, 70000, expectedSeat_));
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "table_after_snapshot"));
      return;
    }
    case Step::kMoneyAtTable: {
      ASSERT_NO_FATAL_FAILURE(ask("money"));
      ASSERT_TRUE(playWithPeer([&] { return app_->getMyMoney() == "2000.00"; })) << app_->getMyMoney();
      e2e_client::playFor(*driver_, 1.5);
      e2e_client::screenshot(kArea, shot(index, "table_after_money_push"));
      EXPECT_NE(table(), nullptr);
      EXPECT_EQ(myChips(), 70000) << "the account's money went into the table's seat";
      EXPECT_NE(shownLabel(expectedSeat_), nullptr) << texts(table());
      expectedLobby_ = rupees("2,000");
      return;
    }
    case Step::kBackKeyAtTable: {
      const std::size_t leaves = e2e_client::serviceRequestCount(log(), "rummy:iq:leavetable");
      driver_->pressBack();
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "back_key_at_table"));
      engine::Node* menu = tagged(scene(), BackMenuLayer::kTag);
      EXPECT_TRUE(!menu || !menu->isVisible()) << "the back key opened the table's menu";
      EXPECT_EQ(e2e_client::serviceRequestCount(log(), "rummy:iq:leavetable"), leaves) << "the back key left the table";
      EXPECT_NE(table(), nullptr);
      EXPECT_EQ(myChips(), 70000);
      return;
    }
    case Step::kHomeAtTable: {
      ASSERT_NO_FATAL_FAILURE(ask("zero"));  // connects the peer; the zero push lands before the pause
      ASSERT_TRUE(playWithPeer([&] { return app_->getMyMoney() == "0"; })) << app_->getMyMoney();
      host::native::engineView::onPause();
      ASSERT_TRUE(play([&] { return app_->IsApplicationRunningInBackground(); }));
      ASSERT_NO_FATAL_FAILURE(ask("money"));
      for (int i = 0; i < 40 && app_->getMyMoney() != "2000.00"; ++i) {
        peer_->Pump(5);
        whileAway();
      }
      EXPECT_EQ(app_->getMyMoney(), "2000.00") << "the push while away was not taken";
      ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
      ASSERT_TRUE(play([&] { return table() != nullptr && myChips() == 70000; }, 30)) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "table_back_from_away"));
      EXPECT_EQ(app_->getRummyGame()->getTableId(), kCreatedTable);
      expectedLobby_ = rupees("2,000");
      return;
    }
    case Step::kLeave: {
      const std::size_t leaves = e2e_client::serviceRequestCount(log(), "rummy:iq:leavetable");
      const std::string id = app_->getRummyGame() ? app_->getRummyGame()->getTableId() : "";
      ASSERT_NO_FATAL_FAILURE(leave());
      e2e_client::screenshot(kArea, shot(index, "lobby_after_table"));
      ASSERT_TRUE(play([&] { return e2e_client::serviceRequestCount(log(), "rummy:iq:leavetable") == leaves + 1; }));
      EXPECT_EQ(lastRequest("rummy:iq:leavetable").to.rfind(id, 0), 0u) << lastRequest("rummy:iq:leavetable").xml;
      EXPECT_EQ(lobbyBalance(), expectedLobby_);
      return;
    }
    case Step::kJoinByCode: {
      ASSERT_NO_FATAL_FAILURE(openLink(host::StringMap{{"play_public", kCodedTable}}));
      ASSERT_TRUE(play([&] { return e2e_client::serviceRequestCount(log(), "rummy:iq:jointable") == 1; }))
          << texts(scene());
      const std::string sent = lastRequest("rummy:iq:jointable").xml;
      EXPECT_NE(sent.find(std::string("<tableid>") + kCodedTable + "</tableid>"), std::string::npos) << sent;
      EXPECT_EQ(sent.find("<level>"), std::string::npos) << sent;
      // My seat's money is the record's deposit and winnings, which this snapshot leaves out
      // (its money of 300 is another player's kind of figure): ₹0.
      ASSERT_NO_FATAL_FAILURE(expectSeated(kCodedTable, 0, rupees("0")));
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "table_by_code"));
      EXPECT_EQ(app_->getMyMoney(), "1234.56");
      return;
    }
    case Step::kLinkExtra: {
      ASSERT_NO_FATAL_FAILURE(openLink(host::StringMap{{"play_private", "true"}, {"extra", "friends-night"}}));
      ASSERT_TRUE(play([&] { return dialog() != nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "dialog_from_link"));
      ASSERT_NO_FATAL_FAILURE(createAt("1", index, "creating_from_link"));
      const std::string sent = lastRequest("rummy:iq:createtable").xml;
      EXPECT_NE(sent.find("<Extra>friends-night</Extra>"), std::string::npos) << sent;
      EXPECT_TRUE(app_->getJoinExtra().empty()) << app_->getJoinExtra();
      return;
    }
    case Step::kRelaunch:
      dropPeer();
      ASSERT_NO_FATAL_FAILURE(endAndMakeAgain());
      ASSERT_TRUE(launchToLobby()) << lobbyBalance() << "\n" << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "relaunched"));
      EXPECT_EQ(table(), nullptr);
      return;
  }
}

TEST_P(PrivateRoadsE2ETest, Road) {
  int index = 0;
  for (Step step : GetParam().steps) {
    SCOPED_TRACE(index);
    ASSERT_NO_FATAL_FAILURE(run(index, step));
    ++index;
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, PrivateRoadsE2ETest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new WebEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
