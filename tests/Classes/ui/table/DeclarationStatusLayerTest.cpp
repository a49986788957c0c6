// The declaration status screen over a running table: its rows, the declare
// countdown on the virtual clock, the stand-up check button and the result
// menu behind the back key.

#include <gtest/gtest.h>

#include <string>

#include "Classes/model/RummyGame.h"
#include "Classes/ui/table/PlayerDeclaringStatusCell.h"
#include "Classes/ui/table/ResultMenuLayer.h"
#include "Classes/ui/table/RummyDeclarationStatusLayer.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/extension/ScrollView.h"
#include "tests/Classes/ui/table/MenuScreensFixture.h"

namespace table_screen {
namespace {

class DeclarationStatusLayerTest : public MenuScreensFixture {
 protected:
  RummyDeclarationStatusLayer* status() const {
    return scene() ? dynamic_cast<RummyDeclarationStatusLayer*>(
                         scene()->getChildByTag(RummyDeclarationStatusLayer::kTag))
                   : nullptr;
  }
  RummyDeclarationStatusLayer* open(const std::string& cohort = "a1") {
    engine::UserDefault::getInstance()->setStringForKey("cohortkey", cohort);
    controller()->setdeclareTimeoutTime(now() + 65.5);
    scene()->createRummyDeclarationStatusLayer("");
    advance(0.05);
    return status();
  }
  engine::MenuItemSprite* standUpItem() const {
    engine::Node* menu = status() ? status()->getChildByTag(RummyDeclarationStatusLayer::kStandUpMenuTag) : nullptr;
    return menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(RummyDeclarationStatusLayer::kStandUpItemTag))
                : nullptr;
  }
  static bool ticked(engine::MenuItemSprite* item) {
    engine::Node* face = item ? item->getNormalImage() : nullptr;
    return face && !face->getChildren().empty() && face->getChildren()[0]->getName() == "check";
  }
};

TEST_F(DeclarationStatusLayerTest, ListsThePlayersAndCountsDown) {
  show(snapshot());
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(status()->getTitleLabel()->getString(), "Declaration Status");
  ASSERT_NE(status()->getTimeLabel(), nullptr);
  EXPECT_EQ(status()->getTimeLabel()->getString(), "1:05");
  advance(1.0);
  EXPECT_EQ(status()->getTimeLabel()->getString(), "1:04");
  int rows = 0;
  for (engine::Node* row : status()->getScrollView()->getContainer()->getChildren()) {
    if (dynamic_cast<PlayerDeclaringStatusCell*>(row)) ++rows;
  }
  EXPECT_EQ(rows, 2);
  EXPECT_NE(standUpItem(), nullptr);
  screenshot("declaration_status");
  // Past the deadline the clock stays at 0:00.
  advance(66);
  EXPECT_EQ(status()->getTimeLabel()->getString(), "0:00");
}

// A long name is cut to the row's width right of the avatar; a short one shows whole.
TEST_F(DeclarationStatusLayerTest, LongNamesAreShortenedToFitTheirRow) {
  auto info = snapshot();
  info->seats[1].name = "Bartholomew Maximilian Fitzgerald-Worthington the Third of Rummyshire";
  show(std::move(info));
  ASSERT_NE(open(), nullptr);
  std::vector<std::string> names;
  for (engine::Node* row : status()->getScrollView()->getContainer()->getChildren()) {
    auto* cell = dynamic_cast<PlayerDeclaringStatusCell*>(row);
    auto* name = cell ? dynamic_cast<engine::Label*>(cell->getChildByTag(PlayerDeclaringStatusCell::kNameTag)) : nullptr;
    if (!name) continue;
    names.push_back(name->getString());
    EXPECT_LE(name->getPositionX() + name->getContentSize().width, cell->getContentSize().width - 10)
        << name->getString();
  }
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "me");
  EXPECT_LT(names[1].size(), std::string("Bartholomew Maximilian Fitzgerald-Worthington the Third of Rummyshire").size());
  EXPECT_EQ(names[1].rfind("Bartholomew", 0), 0u) << names[1];
  screenshot("declaration_status_long_name");
}

// A new round's snapshot replaces the table model while the screen stays up:
// its rows are built again from the players of the model that now exists.
TEST_F(DeclarationStatusLayerTest, RowsAreRebuiltFromTheModelThatReplacedTheOldOne) {
  show(snapshot());
  ASSERT_NE(open(), nullptr);
  auto next = snapshot();
  next->seats.pop_back();  // the other player has left
  app->setRummyGame(RummyGame::initWithTableInfoStruct(next.get(), app->tableServices()));
  scene()->refreshPlayerInformations();
  int rows = 0;
  for (engine::Node* row : status()->getScrollView()->getContainer()->getChildren()) {
    if (dynamic_cast<PlayerDeclaringStatusCell*>(row)) ++rows;
  }
  EXPECT_EQ(rows, 1);
}

TEST_F(DeclarationStatusLayerTest, NoToggleOutsideTheCohortsOrOnPoolTables) {
  show(snapshot());
  ASSERT_NE(open("b3"), nullptr);
  EXPECT_EQ(standUpItem(), nullptr);
  scene()->hideDeclarationStatusLayer();
  auto info = snapshot();
  info->type = "Pool";
  info->roundno = "3";
  show(std::move(info));
  ASSERT_NE(open("a1"), nullptr);
  EXPECT_EQ(standUpItem(), nullptr);
  EXPECT_EQ(status()->getTitleLabel()->getString(),
            "Declaration Status (Round : " + std::to_string(controller()->getRoundCount()) + ")");
}

TEST_F(DeclarationStatusLayerTest, ToggleSendsOneThenZeroAndTicks) {
  show(snapshot());
  ASSERT_NE(open(), nullptr);
  EXPECT_FALSE(ticked(standUpItem()));
  app->clear();
  ASSERT_TRUE(driver->tap(standUpItem()));
  EXPECT_TRUE(traced("StandUpFromTable " + std::string(table_test::kTable) + " 0 1")) << table_test::join(app->trace);
  EXPECT_TRUE(controller()->getstandupNextRound());
  EXPECT_TRUE(ticked(standUpItem()));
  EXPECT_TRUE(sent("Table_Stand_Up_Next_Round_Declaration_Status"));
  reply(STAND_UP_SUCCESS);
  advance(0.05);
  app->clear();
  ASSERT_TRUE(driver->tap(standUpItem()));
  EXPECT_TRUE(traced("StandUpFromTable " + std::string(table_test::kTable) + " 0 0")) << table_test::join(app->trace);
  EXPECT_FALSE(ticked(standUpItem()));
}

TEST_F(DeclarationStatusLayerTest, BackKeyOpensTheTwoItemMenuWhoseStandUpPressesTheToggle) {
  show(snapshot());
  ASSERT_NE(open(), nullptr);
  ResultMenuLayer* resultMenu = status()->getMenuLayer();
  ASSERT_NE(resultMenu, nullptr);
  driver->pressBack();
  advance(0.55);
  EXPECT_TRUE(resultMenu->isVisible());
  EXPECT_NE(item(BackMenuLayer::kCloseTag, resultMenu), nullptr);
  EXPECT_EQ(item(ResultMenuLayer::kBackToGameTag, resultMenu), nullptr);
  ASSERT_NE(item(BackMenuLayer::kStandUpNextRoundTag, resultMenu), nullptr);
  screenshot("declaration_status_menu");
  app->clear();
  ASSERT_TRUE(driver->tap(item(BackMenuLayer::kStandUpNextRoundTag, resultMenu)));
  EXPECT_TRUE(traced("StandUpFromTable " + std::string(table_test::kTable) + " 0 1")) << table_test::join(app->trace);
  EXPECT_TRUE(ticked(standUpItem()));
  advance(0.6);
  EXPECT_FALSE(resultMenu->isVisible());
}

}  // namespace
}  // namespace table_screen
