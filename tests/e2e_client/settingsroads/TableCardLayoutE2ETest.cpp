// The card layout of a 21-card table chosen on the table's settings panel,
// through the screens (tier.json, on the rounds programs' fixture): the
// panel's five rows, the chosen layout's picture tapped (the panel only
// closes), the other layout tapped (one report to the server, the table shown
// again in that layout and the panel open again on it), and the way back.

#include "TableRoadsFixture.h"

#include <cmath>

#include <string>
#include <vector>

#include "ServiceRequests.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/settings/TableSettingLayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/extension/TableView.h"

namespace rounds_e2e {
namespace {

constexpr char kArea[] = "settingsroads";
constexpr char kReport[] = "rummy:iq:tierselection";

class TableCardLayoutE2ETest : public TableRoadsFixture {
 protected:
  TableSettingLayer* panel() const {
    return table() ? dynamic_cast<TableSettingLayer*>(table()->getChildByTag(TableSettingLayer::kTag)) : nullptr;
  }
  bool panelOpen() const {
    TableSettingLayer* shown = panel();
    if (!shown || !shown->getTableSettingOpenStatus() || shown->getNumberOfRunningActions() > 0) return false;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    return std::abs(shown->convertToWorldSpace(engine::Vec2::ZERO).x - 0.62f * width) < 1;
  }
  bool panelShut() const {
    TableSettingLayer* shown = panel();
    if (!shown) return true;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    return !shown->getTableSettingOpenStatus() && shown->getNumberOfRunningActions() == 0 &&
           shown->convertToWorldSpace(engine::Vec2::ZERO).x >= width - 1;
  }
  void openPanel() {
    engine::Node* menu = table()->getChildByTag(GamePlayLayer::kSettingsButtonTag);
    ASSERT_TRUE(menu && !menu->getChildren().empty()) << driver_.printTree(table());
    ASSERT_TRUE(tap(menu->getChildren().front()));
    ASSERT_TRUE(playUntil([&] { return panelOpen(); })) << driver_.printTree(table());
  }
  // The layout picture of that name shown in the panel's "Tier Selection" row.
  engine::Node* layoutPicture(const std::string& name) const {
    TableSettingLayer* shown = panel();
    if (!shown) return nullptr;
    for (std::size_t i = 0; i < shown->rows().size(); ++i) {
      if (shown->rows()[i] != "Tier Selection") continue;
      engine::extension::TableViewCell* cell = shown->table()->cellAtIndex(static_cast<int>(i));
      engine::Node* row = cell ? cell->getChildByTag(TableSettingLayer::kBackgroundTag) : nullptr;
      return row ? e2e_client::findNode(row, [&](engine::Node* node) {
        auto* item = dynamic_cast<engine::MenuItemImage*>(node);
        if (!item || !item->isVisible()) return false;
        auto* face = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        if (!face || !face->getTexture()) return false;
        const std::string path = face->getTexture()->getPath();
        return path.substr(path.find_last_of('/') + 1) == name;
      })
                 : nullptr;
    }
    return nullptr;
  }
  int reports() const { return static_cast<int>(e2e_client::serviceRequestCount(env().service_log, kReport)); }
};

TEST_F(TableCardLayoutE2ETest, TheOtherLayoutIsReportedOnceAndTheTableComesBackInItWithThePanelOpen) {
  ASSERT_NO_FATAL_FAILURE(begin("tier.json"));
  ASSERT_NO_FATAL_FAILURE(joinTwentyOneTable());
  // Every push of the join applied (my turn comes last), so that none of them
  // shows the table again while the panel is used.
  RummyGame* game = app()->getRummyGame();
  ASSERT_TRUE(playUntil([&] {
    return game->getGameState() == RummyGame::GAME_STATE_MY_PICK && game->getIncomingEventCount() == 0 &&
           tablePlayed();
  }));
  playFor(1.0);
  e2e_client::screenshot(kArea, "layout_table");
  // A card layout choice the table may offer first is closed by its cross.
  if (engine::Node* offer = e2e_client::findNode(e2e_client::screenLayer(), [](engine::Node* node) {
        return node->getTag() == PopUpDialog::kTierChoiceTag;
      })) {
    ASSERT_TRUE(tap(e2e_client::findNode(offer, [](engine::Node* node) {
      return node->getTag() == PopUpDialog::kCrossButtonTag;
    }))) << driver_.printTree(offer);
    playFor(1.0);
  }
  ASSERT_TRUE(panelShut() || panelOpen());
  if (!panelOpen()) {
    ASSERT_NO_FATAL_FAILURE(openPanel());
  }
  playFor(0.3);
  e2e_client::screenshot(kArea, "layout_panel");
  EXPECT_EQ(panel()->rows(), (std::vector<std::string>{"Card Layout", "Tier Selection", "Card Grouping",
                                                       "Sound Settings", "Sound Options"}));
  const std::string before = app()->getTierType();
  ASSERT_EQ(before, "double_tier");
  ASSERT_TRUE(app()->getTableController()->isItMultiLineCardsRummy());

  // The chosen layout's picture only closes the panel.
  const int reported = reports();
  ASSERT_TRUE(tap(layoutPicture("SelectDoubleTier.png"))) << driver_.printTree(panel());
  ASSERT_TRUE(playUntil([&] { return panelShut(); })) << "the chosen layout left the panel open";
  playFor(0.5);
  EXPECT_EQ(reports(), reported) << "the chosen layout was reported again";
  EXPECT_EQ(app()->getTierType(), "double_tier");

  // The other layout: reported once, the table shown again in one lane, the
  // panel open there on the new choice.
  ASSERT_NO_FATAL_FAILURE(openPanel());
  ASSERT_TRUE(tap(layoutPicture("UnselectSingleTier.png"))) << driver_.printTree(panel());
  ASSERT_TRUE(playUntil([&] { return reports() > reported; })) << "the layout was not reported";
  EXPECT_EQ(app()->getTierType(), "single_tier");
  EXPECT_TRUE(app()->getTierWatchedStatus());
  ASSERT_TRUE(playUntil([&] { return tablePlayed() && table()->getRummyCardCount() == 21 && panelOpen(); }))
      << driver_.printTree(e2e_client::screenLayer());
  playFor(1.0);
  e2e_client::screenshot(kArea, "layout_single_tier");
  EXPECT_FALSE(app()->getTableController()->isItMultiLineCardsRummy());
  EXPECT_NE(layoutPicture("SelectSingleTier.png"), nullptr) << "the panel does not show the new choice";
  EXPECT_NE(layoutPicture("UnselectDoubleTier.png"), nullptr);
  // A second report would have left in the same frame as the first: a
  // second of the wall clock lets it reach the service's log too.
  playUntil([] { return false; }, 1);
  std::string log = rummy_test::ReadFile(env().service_log);
  EXPECT_EQ(reports(), reported + 1) << "one choice, reported " << reports() - reported << " times";
  EXPECT_NE(log.find("single_tier"), std::string::npos);

  // Back to two lanes from the reopened panel.
  ASSERT_TRUE(tap(layoutPicture("UnselectDoubleTier.png"))) << driver_.printTree(panel());
  ASSERT_TRUE(playUntil([&] { return reports() > reported + 1; }));
  ASSERT_TRUE(playUntil([&] { return tablePlayed() && panelOpen() && layoutPicture("SelectDoubleTier.png"); }));
  playFor(1.0);
  e2e_client::screenshot(kArea, "layout_double_tier_again");
  EXPECT_EQ(app()->getTierType(), "double_tier");
  EXPECT_TRUE(app()->getTableController()->isItMultiLineCardsRummy());
  playUntil([] { return false; }, 1);
  EXPECT_EQ(reports(), reported + 2);
}

}  // namespace
}  // namespace rounds_e2e
