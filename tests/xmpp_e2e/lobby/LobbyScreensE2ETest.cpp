// The lobby's road into a points table over the real network stack: a
// Prosody set-up of tools/peers over TLS with the scripted game service
// (lobbyscreens.json). The player logs in with the stored account login; the
// lobby runs with the screens installed; a tap on the public game button
// opens the points-table chooser, a tap on a stake sends
// "rummy:iq:tablejoinconfirm" to the game service, the service's answer comes
// back as the Confirm / Cancel dialog 2122 on the lobby, and Confirm sends
// the join of that level ("rummy:iq:jointable"), which the service receives.
// No table scene maker is installed here: the join reaching the service ends
// the road.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/CreatePrivateTable.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "EngineSandbox.h"
#include "MainThread.h"
#include "OnlineMainApp.h"
#include "ServerEnvironment.h"
#include "ServiceLog.h"
#include "TestTls.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "tests/support/AppUnderTest.h"
#include "xmpp/records/RummyPlayerUpdateMoneyStruct.h"
#include "xmpp/records/TableMoneyInfoStruct.h"
#include "xmpp/records/TournamentLevelsStruct.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

const char kUser[] = "lobbyscreens";
const char kToken[] = "vtok-lobbyscreens-e2e";

const rummy_test::XmppTestEnv& Env() { return rummy_test::ServerEnv(); }

class LobbyScreensE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    RUMMY_E2E_SKIP_WITHOUT_SERVER();
    ASSERT_TRUE(sandbox_.Open("lobbyscreens-e2e"));
    driver_ = std::make_unique<engine::TestDriver>();
    engine::FileUtils::getInstance()->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art", true);
    session_ = rummy_test::OnlineSessionFor(Env());
    app_ = rummy_test::AppUnderTest::make();
    Screens::install(app_->get());
    app_->registerWithSession(session_.get());
    session_->StartApp();
    rummy_test::StoreAccountLogin(kUser, kToken);
    session_->DoLoginMainApp();
    ASSERT_TRUE(rummy_test::TickUntil([&] { return session_->GetJabber()->IsLoggedIn() && app_->getMineInfo(); }));
    // The configuration reply of the login is in before the lobby is used.
    ASSERT_TRUE(rummy_test::TickUntil([&] { return app_->getGameStuff() != nullptr; }));
  }
  void TearDown() override {
    if (app_) {
      Screens::uninstall(app_->get());
      app_->setRummyGame(nullptr);
    }
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->tick();
    app_.reset();
    session_.reset();
    driver_.reset();
    sandbox_.Close();
  }

  // The stake levels and the money push the chooser reads (the service
  // would send them; the test hands them to the application's handlers).
  void levelsAndMoney() {
    auto* info = new Zuver_Ediriz::TableMoneyInfoStruct();
    Zuver_Ediriz::MoneyRummyTablePointsInfoStruct level;
    level.level = "1";
    level.money = "0.25";
    info->tables.push_back(level);
    app_->setRealMoneyRummyPointsTableInfoStruct(info);
    auto* push = new Zuver_Ediriz::RummyPlayerUpdateMoneyStruct();
    push->money = "50000";
    push->playable_money = "50000";
    push->max_point_13card = "80";
    push->depositor_multiplier = "1";
    push->non_depositor_multiplier = "2";
    Zuver_Ediriz::TournamentLevelsStruct twentyOne;
    twentyOne.level = "7";
    twentyOne.chipsperpoint = "1";
    push->public_21_levels.levels.push_back(twentyOne);
    app_->OnPlayerUpdateMoneyReceived(push);
  }
  engine::Node* sceneLayer() const { return app_->getSceneLayer(); }
  engine::Node* child(int tag) const { return sceneLayer() ? sceneLayer()->getChildByTag(tag) : nullptr; }
  bool requestSeen(const std::string& ns, std::string* body = nullptr) const {
    return rummy_test::TickUntil([&] {
      for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(Env().service_log).Read()) {
        if (line.dir == "in" && line.kind == "iq" && line.ns == ns) {
          if (body) *body = line.xml;
          return true;
        }
      }
      return false;
    });
  }
  void screenshot(const std::string& name) {
    engine::SoftwareRenderer renderer(960, 640);
    ASSERT_TRUE(engine::renderRunningScene(renderer));
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < 640 && colours.size() < 2; y += 7) {
      for (int x = 0; x < 960 && colours.size() < 2; x += 7) {
        const engine::Color4B c = renderer.getPixel(x, y);
        colours.insert({c.r, c.g, c.b});
      }
    }
    EXPECT_GE(colours.size(), 2u) << name << " is blank";
    const std::string folder = std::string(RUMMY_BINARY_ROOT) + "/screenshots/lobby";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer.saveToPNG(folder + "/" + name + ".png"));
  }

  rummy_test::EngineSandbox sandbox_;
  std::unique_ptr<engine::TestDriver> driver_;
  std::unique_ptr<rummy_test::OnlineMainApp> session_;
  std::unique_ptr<rummy_test::AppUnderTest> app_;
};

TEST_F(LobbyScreensE2ETest, AStakeTapConfirmedJoinsThroughTheGameService) {
  levelsAndMoney();
  engine::Director::getInstance()->runWithScene(app_->getScreens()->createLobbyScene());
  driver_->tick();
  auto* lobby = dynamic_cast<MainScene*>(sceneLayer());
  ASSERT_NE(lobby, nullptr);
  // Before any button order the lobby offers the one default public button.
  auto* scroll = dynamic_cast<engine::ui::ScrollView*>(child(MainScene::kGameScrollViewTag));
  ASSERT_NE(scroll, nullptr);
  ASSERT_EQ(scroll->getChildren().size(), 1u);
  driver_->tap(scroll->getChildren().front());
  driver_->tick();
  auto* chooser = dynamic_cast<TableSelectionLayer*>(child(TableSelectionLayer::kTag));
  ASSERT_NE(chooser, nullptr);
  screenshot("e2e_chooser");

  driver_->tap(driver_->findByName("0", chooser));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:tablejoinconfirm", &sent));
  EXPECT_NE(sent.find("<tabletype>Public</tabletype>"), std::string::npos) << sent;
  EXPECT_NE(sent.find("<level>1</level>"), std::string::npos) << sent;

  // The service's answer is the dialog 2122 on the lobby.
  ASSERT_TRUE(rummy_test::TickUntil([&] { return child(TableSelectionLayer::kConfirmationTag) != nullptr; }));
  screenshot("e2e_confirmation");
  engine::Node* confirm = driver_->findByTagPath("10100/10101/2100/" + std::to_string(PopUpDialog::kPositiveButtonTag),
                                                 child(TableSelectionLayer::kConfirmationTag));
  ASSERT_NE(confirm, nullptr);
  driver_->tap(confirm);
  std::string join;
  ASSERT_TRUE(requestSeen("rummy:iq:jointable", &join));
  EXPECT_NE(join.find("<level>1</level>"), std::string::npos) << join;
  EXPECT_NE(join.find("to=\"" + Env().service_domain), std::string::npos) << join;
  EXPECT_EQ(child(TableSelectionLayer::kConfirmationTag), nullptr);
  // The table's snapshot follows the join: the table is shown.
  ASSERT_TRUE(rummy_test::TickUntil([&] {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return app_->getTableController() != nullptr && running && running->getChildrenCount() >= 2 &&
           dynamic_cast<RummyGameScene*>(running->getChildren()[1]) != nullptr;
  }));
  EXPECT_EQ(app_->getRummyGame()->getTableId(), "tablel@game.rummy.test");
  auto* table = dynamic_cast<RummyGameScene*>(engine::Director::getInstance()->getRunningScene()->getChildren()[1]);
  // The engine runs on the driver's clock here: a second of frames while the table replays its snapshot.
  driver_->advance(1.0);
  ASSERT_NE(table->getGamePlayLayer(), nullptr);
  EXPECT_NE(table->getGamePlayLayer()->getTableSprite(), nullptr);
  screenshot("e2e_table_shown");
}

// The private table dialog's Create Table: the creation request carries the
// point value, the player's money text, five seats and the pending extra text.
TEST_F(LobbyScreensE2ETest, APrivateTableIsAskedForWithThePointValue) {
  app_->OnGetRummyLevelsListSuccess({"2", "5"});
  levelsAndMoney();  // 500 rupees: 80 x 5 is affordable
  engine::UserDefault::getInstance()->setBoolForKey("HasSeenTutorial", true);
  app_->setJoinExtra("campaign=diwali");
  engine::Director::getInstance()->runWithScene(app_->getScreens()->createLobbyScene());
  driver_->tick();
  auto* lobby = dynamic_cast<MainScene*>(sceneLayer());
  ASSERT_NE(lobby, nullptr);
  lobby->createAPrivateTableCB(nullptr);
  auto* dialog = dynamic_cast<CreatePrivateTable*>(child(MainScene::kPrivateDialogTag));
  ASSERT_NE(dialog, nullptr);
  engine::ui::Slider* bar = nullptr;
  for (engine::Node* part : dialog->getChildByTag(CreatePrivateTable::kPanelTag)->getChildren()) {
    if (auto* found = dynamic_cast<engine::ui::Slider*>(part->getChildByTag(CreatePrivateTable::kSliderTag))) bar = found;
  }
  ASSERT_NE(bar, nullptr);
  bar->setPercent(99);
  dialog->slideBarCB(bar, engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
  dialog->createTableCB(nullptr);
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:createtable", &sent));
  for (const char* part : {"<pointvalue>5</pointvalue>", "<money>500.00</money>", "<maxplayers>5</maxplayers>",
                           "<Extra>campaign=diwali</Extra>"}) {
    EXPECT_NE(sent.find(part), std::string::npos) << part << " in " << sent;
  }
}

}  // namespace

int main(int argc, char** argv) {
  return rummy_test::runTests(
      argc, argv,
      new rummy_test::ServerEnvironment("lobbyscreens-e2e-server", {std::string(kUser) + ":" + kToken},
                                        std::string(RUMMY_LOBBY_E2E_DIR) + "/lobbyscreens.json"));
}
