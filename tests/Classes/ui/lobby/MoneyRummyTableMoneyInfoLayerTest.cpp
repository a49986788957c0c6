// The points-level chooser over the lobby: the header with the player's
// money, the grid of levels (13 cards; 21 cards with a locked level), a press
// asking for the join confirmation, the server's answer reaching it through
// the application's road, Confirm joining or explaining the first refusal,
// the close paths, and the guided tutorial's first level; in both orientations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/lobby/MoneyRummyTableMoneyInfoLayer.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/ui/lobby/LobbyFixture.h"
#include "xmpp/records/RummyPlayerUpdateMoneyStruct.h"
#include "xmpp/records/TableJoinConfirmStruct.h"

namespace {

using Chooser = MoneyRummyTableMoneyInfoLayer;

class MoneyRummyTableMoneyInfoLayerTest : public LobbyFixture {
 protected:
  // The chooser of the mode over a running lobby, as a caller opens it.
  Chooser* open(const std::string& mode) {
    runLobby();
    Chooser* layer = Chooser::createMoneyRummyTableMoneyInfoLayer(mode);
    if (!layer) return nullptr;
    sceneLayer()->addChild(layer, 3);
    driver_->tick();
    return levelChooser();
  }
  Chooser* levelChooser() const { return dynamic_cast<Chooser*>(child(Chooser::kTag)); }
  engine::ui::ScrollView* grid() const {
    return dynamic_cast<engine::ui::ScrollView*>(driver_->findByTagPath("111/104", levelChooser()));
  }
  engine::Node* cell(int index) const { return grid() ? grid()->getChildByTag(index) : nullptr; }
  std::string amountOf(int index) const { return cell(index) ? textAt("109/103", cell(index)) : "<no cell>"; }
  // Two 21-card levels: "7" locked, "8" unlocked at 2 rupees per point.
  void twentyOneLevels() {
    auto* push = new Zuver_Ediriz::RummyPlayerUpdateMoneyStruct();
    push->money = push->playable_money = "100000";
    for (const auto& [level, unlocked] : {std::pair<std::string, bool>{"7", false}, {"8", true}}) {
      Zuver_Ediriz::TournamentLevelsStruct record;
      record.level = level;
      record.chipsperpoint = level == "7" ? "100" : "200";  // paise
      record.unlocked_levels = unlocked;
      push->public_21_levels.levels.push_back(record);
    }
    app_->OnPlayerUpdateMoneyReceived(push);
  }
  void answer(const std::string& level, const std::string& point) {
    const JoinHooks& hooks = app_->getJoinHooks();
    ASSERT_TRUE(hooks.isPointsChooserShowing && hooks.isPointsChooserShowing());
    hooks.pointsChooserConfirmation("Join table", "Join a table of " + point + " per point?", level, point);
    driver_->tick();
  }
};

TEST_F(MoneyRummyTableMoneyInfoLayerTest, TheGridListsTheLevelsAndAPressAsksForTheConfirmation) {
  for (bool upright : {false, true}) {
    SCOPED_TRACE(upright);
    orient(upright);
    configure(true);
    levels(4);  // 7 levels
    money("100000");  // 1000 rupees
    app()->confirmations.clear();
    app()->journeyEvents.clear();
    Chooser* chooser = open("");
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(textAt("111/108/2300", chooser), "You have " + rummy_test::AppUnderTest::getMoneyInFormat(app_->getMyMoney()));
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(grid()->getChildren().size(), 7u);
    EXPECT_EQ(amountOf(1), rummy_test::AppUnderTest::getMoneyInFormat(std::string("5")));
    EXPECT_EQ(textAt("110", cell(1)), "  PER\nPOINT");
    // The first row runs left to right at one height; the next row lies below it.
    EXPECT_FLOAT_EQ(cell(0)->getPositionY(), cell(1)->getPositionY());
    EXPECT_LT(cell(0)->getPositionX(), cell(1)->getPositionX());
    EXPECT_LT(cell(6)->getPositionY(), cell(0)->getPositionY());
    // The close button is a small corner button at the header's right end,
    // clear of the balance text.
    engine::Node* header = driver_->findByTagPath("111/108", chooser);
    engine::Node* close = driver_->findByTagPath("111/108/106", chooser);
    engine::Node* balance = driver_->findByTagPath("111/108/2300", chooser);
    ASSERT_NE(header, nullptr);
    ASSERT_NE(close, nullptr);
    ASSERT_NE(balance, nullptr);
    EXPECT_LT(close->getBoundingBox().size.width, header->getContentSize().width / 5);
    EXPECT_LE(close->getBoundingBox().getMaxY(), header->getContentSize().height);
    EXPECT_GT(close->getBoundingBox().getMinX(), balance->getBoundingBox().getMaxX());
    screenshot("lobby", "level_chooser" + suffix(upright));

    driver_->tap(cell(1));
    std::string point = "5";
    rummy_test::AppUnderTest::moneyInFormat(point);
    ASSERT_EQ(app()->confirmations.size(), 1u);
    EXPECT_EQ(app()->confirmations[0], (std::vector<std::string>{"Public", point, "3"}));
    // The event carries the money as the server sent it.
    EXPECT_EQ(app()->journeyEvents, (std::vector<std::string>{"Click_5_PP"}));
    sceneLayer()->removeAllChildrenWithCleanup(true);
  }
}

TEST_F(MoneyRummyTableMoneyInfoLayerTest, ConfirmJoinsOrExplainsTheFirstRefusal) {
  configure(true);
  levels();
  money("50000");  // 500 rupees: level "3" needs 800
  ASSERT_NE(open(""), nullptr);
  answer("1", "0.25");
  ASSERT_NE(child(2122), nullptr);
  screenshot("lobby", "level_chooser_confirmation");
  answer("1", "0.25");  // a second answer while one shows adds nothing
  EXPECT_EQ(countChildren(2122), 1);
  driver_->tap(firstButton(2122));
  driver_->tick();
  ASSERT_EQ(app()->joins.size(), 1u);
  EXPECT_EQ(app()->joins[0], (std::vector<std::string>{"13", "", "1", "0.25"}));
  EXPECT_EQ(app_->getLayerState(), appcore::kSubLayerJoiningPointsTable);
  EXPECT_NE(levelChooser(), nullptr);  // joining does not close the chooser

  app_->removeMessageDialog();
  answer("3", "5");
  driver_->tap(firstButton(2122));
  driver_->tick();
  EXPECT_EQ(app()->joins.size(), 1u);
  ASSERT_NE(child(3211), nullptr);
  EXPECT_EQ(dialogMessage(3211), "Add 800.00 more to play");
  screenshot("lobby", "level_chooser_add_funds");
  // "Add Funds" opens the lobby's add-funds page, then the chooser closes with its event.
  app()->journeyEvents.clear();
  driver_->tap(firstButton(3211));
  driver_->tick();
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(pages.back().address, "https://pay.rummy.test/add");
  EXPECT_EQ(levelChooser(), nullptr);
  EXPECT_EQ(app_->getLayerState(), appcore::kNoSubLayer);
  ASSERT_GE(app()->journeyEvents.size(), 2u);
  EXPECT_EQ(app()->journeyEvents.front(), "Point_Table_Insufficient_Funds");
  EXPECT_EQ(app()->journeyEvents.back(), "Cancel_Play_Now_Points_Rummy");
}

TEST_F(MoneyRummyTableMoneyInfoLayerTest, ALockedTwentyOneCardLevelCannotBeChosen) {
  configure(true);
  levels();
  twentyOneLevels();
  Chooser* chooser = open("TwentyOneCards");
  ASSERT_NE(chooser, nullptr);
  ASSERT_EQ(grid()->getChildren().size(), 2u);
  EXPECT_FALSE(driver_->findByTagPath("109/103", cell(0))->isVisible());
  EXPECT_TRUE(driver_->findByTagPath("109/103", cell(1))->isVisible());
  screenshot("lobby", "level_chooser_21_locked");
  driver_->tap(cell(0));
  EXPECT_TRUE(app()->confirmations.empty());
  driver_->tap(cell(1));
  std::string point = "2";
  rummy_test::AppUnderTest::moneyInFormat(point);
  ASSERT_EQ(app()->confirmations.size(), 1u);
  EXPECT_EQ(app()->confirmations[0], (std::vector<std::string>{"TwentyOneCards", point, "8"}));
  EXPECT_EQ(app()->journeyEvents.back(), "21_Per_Point_" + app_->getPublic21CardTableLevelArray()[1]->chipsperpoint);
  // The close button sends the 21-card event and records no sub-layer.
  app_->removeMessageDialog();
  app_->setLayerState(2);
  ASSERT_NE(driver_->findByTagPath("111/108/106", chooser), nullptr);
  EXPECT_TRUE(driver_->tap(driver_->findByTagPath("111/108/106", chooser)));
  driver_->tick();
  EXPECT_EQ(levelChooser(), nullptr);
  EXPECT_EQ(app()->journeyEvents.back(), "21_Per_Point_Close");
  EXPECT_EQ(app_->getLayerState(), appcore::kNoSubLayer);
}

TEST_F(MoneyRummyTableMoneyInfoLayerTest, ATouchOutsideAndTheBackKeyClose) {
  levels();
  ASSERT_NE(open(""), nullptr);
  driver_->tap(engine::Vec2(480, 320));  // inside the popup: nothing
  driver_->tick();
  EXPECT_NE(levelChooser(), nullptr);
  driver_->tap(engine::Vec2(5, 5));
  driver_->tick();
  EXPECT_EQ(levelChooser(), nullptr);
  ASSERT_NE(open(""), nullptr);
  driver_->pressBack();
  driver_->tick();
  EXPECT_EQ(levelChooser(), nullptr);
}

// In the guided tutorial only the first level reacts, and only the empty mode
// text starts the 13-card table; nothing closes the chooser.
TEST_F(MoneyRummyTableMoneyInfoLayerTest, TheGuidedTutorialStartsFromTheFirstLevelOnly) {
  int started = 0;
  appcore::LobbySeams seams = app_->getLobbySeams();
  seams.showInteractiveTutorialGame = [&started] { ++started; };
  app_->setLobbySeams(seams);
  levels();
  for (const char* mode : {"Public", ""}) {
    SCOPED_TRACE(mode);
    app_->setInteractiveTutorialStarted(false);
    Chooser* chooser = open(mode);
    ASSERT_NE(chooser, nullptr);
    app_->setInteractiveTutorialStarted(true);
    app_->setLayerState(0);
    driver_->tap(cell(1));
    driver_->tap(cell(0));
    driver_->pressBack();
    driver_->tap(engine::Vec2(5, 5));
    driver_->advance(0.6);
    EXPECT_NE(levelChooser(), nullptr);
    EXPECT_TRUE(app()->confirmations.empty());
    EXPECT_EQ(app_->getLayerState(), std::string(mode).empty() ? 19 : 0);
    sceneLayer()->removeAllChildrenWithCleanup(true);
  }
  EXPECT_EQ(started, 1);
  app_->setInteractiveTutorialStarted(false);
}

// A chooser rebuilt while a confirmation was kept shows it again; any answer forgets it.
TEST_F(MoneyRummyTableMoneyInfoLayerTest, AKeptConfirmationShowsAgainOnEntering) {
  configure(true);
  levels();
  money("100000");
  Zuver_Ediriz::TableJoinConfirmStruct record;
  record.heading = "Join table";
  record.msg = "Join a table of 5 per point?";
  record.level = "3";
  app_->onTableConfirmationPopupActive(&record, "5");
  ASSERT_NE(open(""), nullptr);
  ASSERT_NE(child(2122), nullptr);
  EXPECT_EQ(dialogTitle(2122), "Join table");
  driver_->tap(secondButton(2122));
  driver_->tick();
  EXPECT_EQ(app_->getTableConfirmation(), nullptr);
  EXPECT_TRUE(app()->joins.empty());
  EXPECT_EQ(app()->journeyEvents.back(), "Points_Rummy_Cancel_Table_5");
}

}  // namespace
