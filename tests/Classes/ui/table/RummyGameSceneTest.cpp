// The table scene as the controller makes it: the scene's own layer with its
// game layer, the table picture, the seat ring and the table-id label.

#include <gtest/gtest.h>

#include "engine/gfx/Label.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"

namespace table_screen {
namespace {

using RummyGameSceneTest = TableScreenFixture;

TEST_F(RummyGameSceneTest, ShowingATableBuildsTheSceneAndItsGameLayer) {
  show(snapshot("waiting_player_to_join"));
  ASSERT_NE(scene(), nullptr);
  EXPECT_EQ(app->getSceneLayerKind(), appcore::SceneLayerKind::kTableScene);
  ASSERT_NE(layer(), nullptr);
  EXPECT_EQ(layer()->getTag(), GamePlayLayer::kTag);
  EXPECT_EQ(app->getTableController()->getGamePlayLayer(), static_cast<TablePlayLayer*>(layer()));
  EXPECT_NE(layer()->getChildByTag(GamePlayLayer::kBackgroundTag), nullptr);
  ASSERT_NE(layer()->getTableSprite(), nullptr);
  EXPECT_EQ(layer()->getTableSprite()->getLocalZOrder(), GamePlayLayer::kTableSpriteTag);
  auto* id = dynamic_cast<engine::Label*>(layer()->getChildByTag(GamePlayLayer::kTableIdLabelTag));
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->getString(), "table1 - " + std::to_string(app->getTableController()->getRoundCount()));
  screenshot("empty_table");
}

}  // namespace
}  // namespace table_screen
