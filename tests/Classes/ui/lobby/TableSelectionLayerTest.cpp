// The points-table chooser over the lobby: opened by the lobby's public
// button, its tiles with their entry fees and play statuses, a tap on a
// playable level asking for the join confirmation, the dialog 2122 that the
// server's answer brings and its Confirm (the join, or the first check that
// refuses it, with the amount the player needs), the Advanced view's slider,
// the game-type switch, add funds and the back key; in both orientations.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/Slider.h"
#include "tests/Classes/ui/lobby/LobbyFixture.h"
#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/table/RealMoneyRummyTablePointsInfoListenerTask.h"

namespace {

class TableSelectionLayerTest : public LobbyFixture {
 protected:
  // The lobby with one public button, tapped: the chooser opens.
  void openFromTheLobby() {
    buttons({{"public", "1"}});
    runLobby();
    ASSERT_EQ(gameButtons().size(), 1u);
    driver_->tap(gameButtons().front());
    driver_->tick();
    ASSERT_NE(chooser(), nullptr);
  }
  engine::Node* tileButton(int index) const { return driver_->findByName(std::to_string(index), chooser()); }
  // The call-to-action text of a tile (the tile holds the button, then its text).
  std::string ctaOf(int index) const {
    engine::Node* button = tileButton(index);
    engine::Node* tile = button ? button->getParent() : nullptr;
    return tile ? textAt("1/1", tile) : "<no tile>";
  }
  // The server's answer as the application routes it.
  void confirmationArrives(const std::string& level, const std::string& point) {
    const JoinHooks& hooks = app_->getJoinHooks();
    ASSERT_TRUE(hooks.isPointsChooserShowing && hooks.isPointsChooserShowing());
    hooks.pointsChooserConfirmation("Join table", "Join a table of " + point + " per point?", level, point);
    driver_->tick();
  }
};

TEST_F(TableSelectionLayerTest, TheLevelsShowTheirStatusesAndATapAsksForTheConfirmation) {
  configure(true);
  levels();
  money("50000");  // 500 rupees
  openFromTheLobby();
  EXPECT_EQ(app()->journeyEvents.front(), "Lobby_Play_Now_Points_Rummy");
  EXPECT_EQ(app()->serverEvents, (std::vector<std::string>{"PlayNow_Home_Screen"}));
  EXPECT_EQ(chooser()->getLocalZOrder(), 3);
  EXPECT_EQ(textAt("2608/2609/2611", chooser()), "13 Card Rummy");
  EXPECT_EQ(app_->getLayerState(), 2);
  // Level "1" is not in the validation data (nothing needed), "3" needs 800 rupees.
  EXPECT_EQ(ctaOf(0), "Play Now");
  EXPECT_EQ(ctaOf(1), "Add Cash");
  EXPECT_EQ(chooser()->getPlayNowButtonStatus(1), 2);
  EXPECT_EQ(chooser()->getUpperTag(1), 2);
  EXPECT_EQ(chooser()->getUpperTag(2), 1);
  screenshot("lobby", "chooser_classic_landscape");

  app()->journeyEvents.clear();
  driver_->tap(tileButton(0));
  std::string point = "0.25";
  rummy_test::AppUnderTest::moneyInFormat(point);
  ASSERT_EQ(app()->confirmations.size(), 1u);
  EXPECT_EQ(app()->confirmations[0], (std::vector<std::string>{"Public", point, "1"}));
  EXPECT_EQ(app()->journeyEvents, (std::vector<std::string>{"Click_0.25_PP"}));

  // The answer shows Confirm / Cancel; Confirm joins a table of the level.
  confirmationArrives("1", point);
  ASSERT_NE(child(TableSelectionLayer::kConfirmationTag), nullptr);
  EXPECT_EQ(dialogTitle(TableSelectionLayer::kConfirmationTag), "Join table");
  screenshot("lobby", "chooser_confirmation");
  // A second answer while it shows adds nothing.
  confirmationArrives("1", point);
  EXPECT_EQ(countChildren(TableSelectionLayer::kConfirmationTag), 1);
  driver_->tap(firstButton(TableSelectionLayer::kConfirmationTag));
  driver_->tick();
  EXPECT_EQ(child(TableSelectionLayer::kConfirmationTag), nullptr);
  ASSERT_EQ(app()->joins.size(), 1u);
  EXPECT_EQ(app()->joins[0], (std::vector<std::string>{"13", "", "1", point}));
  EXPECT_EQ(app_->getLayerState(), appcore::kSubLayerJoiningPointsTable);
  EXPECT_EQ(app()->journeyEvents.back(), "Points_Rummy_Confirm_Table_" + point);
  EXPECT_EQ(app()->attributionEvents, (std::vector<std::string>{"Game Launched"}));
  EXPECT_EQ(app()->configuredEvents, (std::vector<std::string>{"gamelaunch"}));
}

// The stakes push of the first-run scenario, as the game service sends it:
// the money texts are paise, shown in rupees.
std::string firstRunStakesPush() {
  std::ifstream file(std::string(RUMMY_SOURCE_ROOT) + "/tools/peers/scenarios/first_run.json");
  std::stringstream text;
  text << file.rdbuf();
  rapidjson::Document scenario;
  scenario.Parse(text.str().c_str());
  if (scenario.HasParseError() || !scenario.IsObject()) return "";
  for (const auto& entry : scenario["pushes"].GetArray()) {
    if (entry.HasMember("ns") && std::string(entry["ns"].GetString()) == "rummy:iq:broadcast:rummypublictables") {
      return entry["children"].GetString();
    }
  }
  return "";
}

TEST_F(TableSelectionLayerTest, TheFirstRunStakesShowInRupees) {
  const std::string push = firstRunStakesPush();
  ASSERT_FALSE(push.empty());
  configure(true);
  money("50000");
  app_->OnRealMoneyRummyTablePointsInfoListenerTask(
      gametest::ParsePush<Zuver_Ediriz::RealMoneyRummyTablePointsInfoListenerTask>(
          "rummy:iq:broadcast:rummypublictables", push)
          .release());
  openFromTheLobby();
  const struct { int tile; const char* perPoint; const char* fee; } cases[] = {
      {0, "\u20b90.25", "Entry Fee: \u20b920"}, {1, "\u20b91", "Entry Fee: \u20b980"}};
  for (const auto& c : cases) {
    engine::Node* tile = tileButton(c.tile) ? tileButton(c.tile)->getParent() : nullptr;
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(textAt("2", tile), c.perPoint);
    std::string fee;
    for (engine::Node* part : tile->getChildren()) {
      for (engine::Node* text : part->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(text);
        if (label && label->getString().rfind("Entry Fee", 0) == 0) fee = label->getString();
      }
    }
    EXPECT_EQ(fee, c.fee);
  }
  screenshot("lobby", "chooser_first_run_stakes");
}

TEST_F(TableSelectionLayerTest, ConfirmRunsTheChecksAgainAndExplainsTheFirstThatRefuses) {
  configure(true);
  levels();
  money("50000");
  openFromTheLobby();
  // A level that needs more money: the amount the player needs, 800.00.
  confirmationArrives("3", "5");
  driver_->tap(firstButton(TableSelectionLayer::kConfirmationTag));
  driver_->tick();
  EXPECT_TRUE(app()->joins.empty());
  ASSERT_NE(child(TableSelectionLayer::kRefusalTag), nullptr);
  EXPECT_EQ(dialogMessage(TableSelectionLayer::kRefusalTag), "Add 800.00 more to play");
  EXPECT_EQ(app_->getPendingDepositValue(), "800.00");
  screenshot("lobby", "chooser_add_funds_refusal");
  // "Add Funds" opens the add-funds page; the amount stays for the deposit.
  driver_->tap(firstButton(TableSelectionLayer::kRefusalTag));
  driver_->tick();
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(pages.back().address, "https://pay.rummy.test/add");
  EXPECT_EQ(pages.back().kind, 4);
  EXPECT_TRUE(pages.back().signedPage);

  // Cancel of the confirmation only reports itself.
  app()->journeyEvents.clear();
  confirmationArrives("1", "0.25");
  driver_->tap(secondButton(TableSelectionLayer::kConfirmationTag));
  driver_->tick();
  EXPECT_TRUE(app()->joins.empty());
  EXPECT_EQ(app()->journeyEvents, (std::vector<std::string>{"Points_Rummy_Cancel_Table_0.25"}));
}

TEST_F(TableSelectionLayerTest, MobileVerificationOutranksMoney) {
  configure(true);
  levels();
  money("50000", {3});
  openFromTheLobby();
  EXPECT_EQ(ctaOf(1), "Verify Profile");
  driver_->tap(tileButton(1));
  EXPECT_EQ(signedPages, (std::vector<std::string>{"https://rummy.test/verify"}));
  EXPECT_TRUE(app()->confirmations.empty());
  confirmationArrives("3", "5");
  driver_->tap(firstButton(TableSelectionLayer::kConfirmationTag));
  driver_->tick();
  EXPECT_EQ(dialogTitle(TableSelectionLayer::kRefusalTag), "Verify your number");
  EXPECT_EQ(dialogMessage(TableSelectionLayer::kRefusalTag), "Verify your mobile number first");
}

TEST_F(TableSelectionLayerTest, TheAdvancedViewShowsOneLevelAtATime) {
  configure(true);
  levels();
  money("50000");
  runLobby();
  app_->showPointsTable("", true);
  driver_->tick();
  ASSERT_NE(chooser(), nullptr);
  EXPECT_EQ(textAt("2608/2625", chooser()), "Advanced");
  auto* toggle = dynamic_cast<engine::MenuItemToggle*>(driver_->findByTagPath("2608/2627/2626", chooser()));
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->getSelectedIndex(), 1u);
  EXPECT_EQ(app()->journeyEvents.back(), "Advanced_View_13cards_Point_Selection");
  EXPECT_EQ(app_->getLayerState(), 30);
  auto* slider = dynamic_cast<engine::ui::Slider*>(driver_->findByTagPath("2608/2631/2649/2654", chooser()));
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->getMaxPercent(), 2);
  EXPECT_EQ(slider->getChildrenCount() >= 3, true);
  engine::Node* play = driver_->findByTagPath("2608/2631/2658", chooser());
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->getName(), "0");
  EXPECT_EQ(textAt("2608/2631/2649/2650", chooser()), "\u20b90.25");
  EXPECT_EQ(textAt("2608/2631/2649/2651", chooser()), "\u20b920");
  screenshot("lobby", "chooser_advanced_landscape");

  engine::Node* plus = driver_->findByTagPath("2608/2631/2649/2655/2656", chooser());
  engine::Node* minus = driver_->findByTagPath("2608/2631/2649/2655/2657", chooser());
  ASSERT_NE(plus, nullptr);
  ASSERT_NE(minus, nullptr);
  driver_->tap(minus);
  EXPECT_EQ(slider->getPercent(), 0);
  driver_->tap(plus);
  EXPECT_EQ(play->getName(), "1");
  EXPECT_EQ(textAt("2608/2631/2649/2651", chooser()), "\u20b9400");
  EXPECT_NE(driver_->findByTagPath("2608/2631/2649/2652", chooser()), nullptr);  // most played
  driver_->tap(plus);
  driver_->tap(plus);
  EXPECT_EQ(slider->getPercent(), 2);
  EXPECT_EQ(play->getName(), "2");
  // The play button acts on the level it shows.
  driver_->tap(minus);
  driver_->tap(minus);
  driver_->tap(play);
  ASSERT_EQ(app()->confirmations.size(), 1u);
  EXPECT_EQ(app()->confirmations[0][2], "1");
}

TEST_F(TableSelectionLayerTest, TheGameTypeAddFundsAndTheBackKey) {
  configure(false, "inactive");
  levels();
  money("50000");
  runLobby();
  app_->showPointsTable("", false);
  driver_->tick();
  ASSERT_NE(chooser(), nullptr);
  // Switch to 21 cards: the title follows.
  driver_->tap(driver_->findByTagPath("2608/2613/2615", chooser()));
  EXPECT_EQ(chooser()->getGameType(), "TwentyOneCards");
  EXPECT_EQ(textAt("2608/2609/2611", chooser()), "21 Card Rummy");
  EXPECT_EQ(app_->getLayerState(), 20);
  EXPECT_FALSE(driver_->findByTagPath("2608/2613/2615", chooser())->isVisible());
  driver_->tap(driver_->findByTagPath("2608/2613/2614", chooser()));
  EXPECT_EQ(chooser()->getGameType(), "");
  // Add funds while deposits are paused: the message, no page.
  driver_->tap(driver_->findByTagPath("2608/2612/24", chooser()));
  driver_->tick();
  EXPECT_TRUE(pages.empty());
  EXPECT_EQ(dialogMessage(TableSelectionLayer::kRefusalTag), "Deposits are paused");
  driver_->tap(secondButton(TableSelectionLayer::kRefusalTag));
  driver_->tick();
  // Back key: closed, sub-layer 0.
  app()->journeyEvents.clear();
  driver_->pressBack();
  driver_->tick();
  EXPECT_EQ(chooser(), nullptr);
  EXPECT_EQ(app_->getLayerState(), appcore::kNoSubLayer);
  EXPECT_EQ(app()->journeyEvents, (std::vector<std::string>{"Close_13_Point_Selection"}));
}

TEST_F(TableSelectionLayerTest, PortraitRowsOfTwoTiles) {
  orient(true);
  configure(true);
  levels(4);  // seven levels: rows of 2, 2, 2, 1
  money("50000");
  runLobby();
  app_->showPointsTable("", false);
  driver_->tick();
  ASSERT_NE(chooser(), nullptr);
  auto* list = dynamic_cast<engine::ui::ListView*>(driver_->findByTagPath("2608/2630", chooser()));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->getItems().size(), 4u);
  screenshot("lobby", "chooser_classic_portrait");
  app_->removePointsTable();
  app_->showPointsTable("", true);
  driver_->tick();
  screenshot("lobby", "chooser_advanced_portrait");
}

// "Game Rules" is underlined by a thin line as wide as the text, below it,
// not covered by the separator picture standing upright.
TEST_F(TableSelectionLayerTest, TheGameRulesLinkIsUnderlinedBelowItsText) {
  for (bool upright : {false, true}) {
    SCOPED_TRACE(upright ? "portrait" : "landscape");
    orient(upright);
    configure(true);
    levels();
    money("50000");
    runLobby();
    app_->showPointsTable("", false);
    driver_->tick();
    ASSERT_NE(chooser(), nullptr);
    auto* item = dynamic_cast<engine::MenuItemSprite*>(driver_->findByName(TableSelectionLayer::kRulesLinkName, chooser()));
    ASSERT_NE(item, nullptr);
    engine::Node* picture = item->getNormalImage();
    engine::Node* line = picture ? picture->getChildByTag(TableSelectionLayer::kRulesUnderlineTag) : nullptr;
    ASSERT_NE(line, nullptr);
    engine::Label* text = nullptr;
    for (engine::Node* node : picture->getChildren()) {
      if (auto* found = dynamic_cast<engine::Label*>(node)) text = found;
    }
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Game Rules");
    const engine::Rect under = line->getBoundingBox();
    const engine::Rect words = text->getBoundingBox();
    EXPECT_NEAR(under.size.width, words.size.width, 1.0f);
    EXPECT_LT(under.size.height, words.size.height / 3);
    EXPECT_LE(under.getMaxY(), words.getMinY() + 0.5f);
    screenshot("lobby", std::string("chooser_rules_link") + suffix(upright));
    app_->removePointsTable();
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
  }
}

}  // namespace
