// The lobby's pickers: the knock-out tournament dialog (its first position
// among buy-ins 100, 500 and 2000 with 600 in hand, the link's level 0.2 s
// later, the join sent as it leaves), the private table dialog (the point
// value, the 80-point check, the guest's refusal) and the pool table picker
// (player options, buy-in, the "Pool201" confirmation and its answer).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Classes/ui/lobby/CreatePoolTable.h"
#include "Classes/ui/lobby/CreatePrivateTable.h"
#include "Classes/ui/lobby/CreateTournamentTable.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/Slider.h"
#include "tests/Classes/ui/lobby/LobbyFixture.h"
#include "xmpp/records/TournamentLevelsListStruct.h"

namespace {

class LobbyPickersTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    engine::UserDefault::getInstance()->setBoolForKey("HasSeenTutorial", true);
    engine::UserDefault::getInstance()->setBoolForKey("TournamentEnabledKey", true);
    engine::UserDefault::getInstance()->setBoolForKey("TournamentInstructionKey", true);
    app_->setMyMoney("600");
  }
  // Buy-ins of 100, 500 and 2000 rupees (the server sends paise), winning twice that.
  static std::vector<Zuver_Ediriz::TournamentLevelsStruct> buyInLevels() {
    std::vector<Zuver_Ediriz::TournamentLevelsStruct> levels;
    const char* buyIns[] = {"10000", "50000", "200000"};
    for (int i = 0; i < 3; ++i) {
      Zuver_Ediriz::TournamentLevelsStruct level;
      level.level = std::to_string(i + 1);
      level.buyin = buyIns[i];
      level.rake = "1000";
      level.winamount = std::to_string(2 * std::stoi(buyIns[i]));
      levels.push_back(level);
    }
    return levels;
  }
  CreateTournamentTable* tournament() const {
    return dynamic_cast<CreateTournamentTable*>(child(MainScene::kTournamentDialogTag));
  }
  engine::ui::Slider* sliderOf(engine::Node* panelParent, int sliderTag) const {
    return dynamic_cast<engine::ui::Slider*>(driver_->findByTagPath("10102/" + std::to_string(sliderTag), panelParent));
  }
  // The 201 pool picker over the lobby, its levels the buy-ins above; null when it cannot be made.
  CreatePoolTable* openPoolPicker() {
    Zuver_Ediriz::TournamentLevelsListStruct list;
    list.levels = buyInLevels();
    std::map<std::string, Zuver_Ediriz::TournamentLevelsListStruct*> pools = {{"pool201", &list}};
    app_->OnGetRummyPoolLevelsListSuccess(pools);
    runLobby();
    CreatePoolTable* picker = CreatePoolTable::createLayer("pool201");
    if (!picker) return nullptr;
    lobby()->addChild(picker, CreatePoolTable::kTag, CreatePoolTable::kTag);
    driver_->tick();
    return picker;
  }
};

TEST_F(LobbyPickersTest, TheTournamentDialogStartsAtTheLastAffordableLevel) {
  app_->OnGetRummyTournamentLevelsListSuccess(buyInLevels());
  for (bool upright : {false, true}) {
    orient(upright);
    runLobby();
    lobby()->joinTournamentTableCB(nullptr);
    ASSERT_NE(tournament(), nullptr);
    EXPECT_EQ(tournament()->getLocalZOrder(), 50);
    engine::ui::Slider* slider = sliderOf(tournament(), CreateTournamentTable::kSliderTag);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getPercent(), 65);
    EXPECT_EQ(tournament()->getSelectedLevelIndex(), 1u);
    EXPECT_EQ(tournament()->getBuyInValueLabel()->getString(), "\u20b9500");
    EXPECT_EQ(tournament()->getBuyInValueLabel()->getTextColor(), engine::Color4B::WHITE);
    screenshot("lobby", "tournament_dialog" + suffix(upright));
    // At 99 % the last level, which is not affordable: grey.
    slider->setPercent(99);
    tournament()->slideBarCB(slider, engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
    EXPECT_EQ(tournament()->getBuyInValueLabel()->getTextColor(), engine::Color4B(127, 127, 127, 255));
    driver_->pressBack();
    driver_->tick();
    EXPECT_EQ(tournament(), nullptr);
  }
  // A link's level: the slider moves once, 0.2 s after the dialog opened; an
  // unaffordable level lands on the highest affordable one below it.
  runLobby();
  lobby()->joinTournamentTableWithLevel(2);
  ASSERT_NE(tournament(), nullptr);
  engine::ui::Slider* slider = sliderOf(tournament(), CreateTournamentTable::kSliderTag);
  slider->setPercent(0);
  driver_->advance(0.1);
  EXPECT_EQ(slider->getPercent(), 0);
  driver_->advance(0.15);
  EXPECT_EQ(slider->getPercent(), 65);
  // Join: the dialog closes and the join of level "2" goes out as it leaves.
  tournament()->joinTournament(nullptr);
  driver_->tick();
  EXPECT_EQ(tournament(), nullptr);
  EXPECT_EQ(app()->tournamentJoins, (std::vector<int>{2}));
  // An unaffordable level: the chips offer, no join.
  lobby()->joinTournamentTableCB(nullptr);
  slider = sliderOf(tournament(), CreateTournamentTable::kSliderTag);
  slider->setPercent(99);
  tournament()->slideBarCB(slider, engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
  tournament()->joinTournament(nullptr);
  driver_->tick();
  EXPECT_EQ(app()->tournamentJoins, (std::vector<int>{2}));
  EXPECT_EQ(app()->chipsAlerts, (std::vector<std::string>{"You don't have sufficient Money to play on this level.|2"}));
}

TEST_F(LobbyPickersTest, TheTournamentEntryExplainsWhyItCannotOpen) {
  runLobby();
  lobby()->joinTournamentTableCB(nullptr);
  EXPECT_EQ(tournament(), nullptr);
  EXPECT_EQ(dialogMessage(MainScene::kExitDialogTag), "Tournament levels are not retrieved from server. Please try again.");
}

TEST_F(LobbyPickersTest, ThePrivateTableDialogChecksEightyPoints) {
  app_->OnGetRummyLevelsListSuccess({"1", "2", "5", "10"});
  app_->setMyMoney("400");
  runLobby();
  lobby()->createAPrivateTableCB(nullptr);
  auto* dialog = dynamic_cast<CreatePrivateTable*>(child(MainScene::kPrivateDialogTag));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getPointValue(), "1");
  screenshot("lobby", "private_dialog");
  // 50 % picks index 2: the value 5, and 400 covers 80 x 5 exactly.
  engine::ui::Slider* bar = nullptr;
  for (engine::Node* body : driver_->findByTagPath("10102", dialog)->getChildren()) {
    if (auto* found = dynamic_cast<engine::ui::Slider*>(body->getChildByTag(CreatePrivateTable::kSliderTag))) bar = found;
  }
  ASSERT_NE(bar, nullptr);
  bar->setPercent(50);
  dialog->slideBarCB(bar, engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
  EXPECT_EQ(dialog->getPointValue(), "5");
  bar->setPercent(100);
  dialog->slideBarCB(bar, engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
  EXPECT_EQ(bar->getPercent(), 99);
  EXPECT_EQ(dialog->getPointValue(), "10");
  bar->setPercent(50);
  dialog->slideBarCB(bar, engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
  dialog->createTableCB(nullptr);
  driver_->tick();
  EXPECT_EQ(app()->privateTables, (std::vector<std::string>{"5"}));
  EXPECT_EQ(child(MainScene::kPrivateDialogTag), nullptr);

  // Ten per point needs 800: the chips offer instead.
  lobby()->createAPrivateTableCB(nullptr);
  dialog = dynamic_cast<CreatePrivateTable*>(child(MainScene::kPrivateDialogTag));
  for (engine::Node* body : driver_->findByTagPath("10102", dialog)->getChildren()) {
    if (auto* found = dynamic_cast<engine::ui::Slider*>(body->getChildByTag(CreatePrivateTable::kSliderTag))) bar = found;
  }
  bar->setPercent(99);
  dialog->slideBarCB(bar, engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
  dialog->createTableCB(nullptr);
  driver_->tick();
  EXPECT_EQ(app()->privateTables.size(), 1u);
  EXPECT_EQ(app()->chipsAlerts, (std::vector<std::string>{"You don't have sufficient chips to play on this level.|0"}));

  // A guest is offered the Facebook login instead.
  engine::UserDefault::getInstance()->setStringForKey("GuestLoginKey", "GUEST");
  lobby()->createAPrivateTableCB(nullptr);
  EXPECT_EQ(child(MainScene::kPrivateDialogTag), nullptr);
  EXPECT_EQ(dialogMessage(MainScene::kExitDialogTag), "To create a private table please login with facebook account!");
  driver_->tap(firstButton(MainScene::kExitDialogTag));
  EXPECT_EQ(app()->facebookLoginsAsked, 1);
}

TEST_F(LobbyPickersTest, ThePoolPickerAsksForThePoolConfirmation) {
  CreatePoolTable* picker = openPoolPicker();
  ASSERT_NE(picker, nullptr);
  // No counts configured for the kind: "2", "4", "Any", two players.
  EXPECT_EQ(picker->getPlayerCount(), 2);
  EXPECT_EQ(picker->getSelectedLevelIndex(), 1u);
  EXPECT_EQ(picker->getBuyInValueLabel()->getString(), "\u20b9500");
  EXPECT_EQ(picker->getWinValueLabel()->getString(), rummy_test::AppUnderTest::getMoneyInFormat("2000"));
  screenshot("lobby", "pool_picker");

  picker->joinNowButtonPressed(nullptr);
  ASSERT_EQ(app()->confirmations.size(), 1u);
  EXPECT_EQ(app()->confirmations[0][0], "Pool201");
  EXPECT_EQ(app()->confirmations[0][2], "2");
  EXPECT_EQ(app()->journeyEvents.back(), "Play_Now_Pool_Join_Now_500.00");

  // The application routes a "Pool201" answer to the picker tagged 108.
  const JoinHooks& hooks = app_->getJoinHooks();
  ASSERT_TRUE(hooks.isPoolChooserShowing && hooks.isPoolChooserShowing());
  hooks.poolChooserConfirmation("Pool table", "Join for 500?", "500", "2");
  driver_->tick();
  ASSERT_NE(child(CreatePoolTable::kConfirmationTag), nullptr);
  screenshot("lobby", "pool_confirmation");
  driver_->tap(firstButton(CreatePoolTable::kConfirmationTag));
  driver_->tick();
  EXPECT_EQ(app()->journeyEvents.back(), "Pool_Table_Rummy_Confirm_Table_Selection_500.00");
  EXPECT_EQ(app()->attributionEvents, (std::vector<std::string>{"Game Launched"}));
  // Confirm asks for the pool seat of the confirmed level, kind and player count; the picker stays until the table.
  EXPECT_TRUE(app()->joins.empty());
  EXPECT_EQ(app()->poolJoins, (std::vector<std::vector<std::string>>{{"2", "pool201", "2", "lobby"}}));
  EXPECT_NE(child(CreatePoolTable::kTag), nullptr);

  // The back key closes it.
  driver_->pressBack();
  driver_->tick();
  EXPECT_EQ(child(CreatePoolTable::kTag), nullptr);
}

// The balance follows " YOU HAVE " with its space between, not touching it.
TEST_F(LobbyPickersTest, ThePoolPickersBalanceStandsOneSpaceAfterYouHave) {
  CreatePoolTable* picker = openPoolPicker();
  ASSERT_NE(picker, nullptr);
  engine::Label* have = nullptr;
  engine::Label* balance = nullptr;
  for (engine::Node* node : picker->getChildren()) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (label && label->getString() == " YOU HAVE ") have = label;
    if (label && label->getString() == "\u20b9600") balance = label;
  }
  ASSERT_NE(have, nullptr);
  ASSERT_NE(balance, nullptr);
  engine::Label* bare = engine::Label::createWithTTF(" YOU HAVE", have->getFontName(), have->getFontSize());
  ASSERT_NE(bare, nullptr);
  const float gap = balance->getPositionX() - (have->getPositionX() + bare->getContentSize().width);
  EXPECT_GT(gap, 0.2f * have->getFontSize());
  EXPECT_FLOAT_EQ(balance->getPositionY(), have->getPositionY());
  screenshot("lobby", "pool_picker_balance");
}

}  // namespace
