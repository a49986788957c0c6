// The table scene as the controller makes it: the scene's own layer with its
// game layer, the table picture, the seat ring and the table-id label.

#include <gtest/gtest.h>

#include "engine/gfx/Label.h"
#include "xmpp/records/RummyResultStruct.h"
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

// The controller is set to declaring before any check; a shown declare
// screen is kept and no second one is made.
TEST_F(RummyGameSceneTest, DeclaringWhileADeclareScreenShowsOnlySetsTheState) {
  show(snapshot());
  engine::Node* declare = engine::Node::create();
  scene()->addChild(declare, RummyGameScene::kDeclareScreenTag, RummyGameScene::kDeclareScreenTag);
  app->getTableController()->setOtherPlayerTurn();
  scene()->showDeclareLayer();
  EXPECT_TRUE(app->getTableController()->isDeclaring());
  EXPECT_TRUE(scene()->isShowingDeclareLayer());
  EXPECT_EQ(scene()->getChildByTag(RummyGameScene::kDeclareScreenTag), declare);
  scene()->hideDeclareLayer();
  EXPECT_FALSE(scene()->isShowingDeclareLayer());
}

// A result without player results removes the status screen and shows nothing.
TEST_F(RummyGameSceneTest, AnEmptyResultOnlyRemovesTheStatusScreen) {
  show(snapshot());
  scene()->addChild(engine::Node::create(), 0, RummyGameScene::kDeclarationStatusTag);
  ASSERT_TRUE(scene()->getRummyDeclarationStatusLayer());
  scene()->createAndShowResult(Zuver_Ediriz::RummyResultStruct());
  EXPECT_FALSE(scene()->getRummyDeclarationStatusLayer());
  EXPECT_EQ(scene()->getChildByTag(RummyGameScene::kResultBoardTag), nullptr);
}

// A new controller on a running scene rebuilds a deleted game layer.
TEST_F(RummyGameSceneTest, ASceneWithoutGameLayerBuildsANewOneForTheController) {
  show(snapshot());
  scene()->deleteGamePlayLayer();
  EXPECT_EQ(layer(), nullptr);
  scene()->setRummyViewController(app->getTableController());
  advance(0.1);
  ASSERT_NE(layer(), nullptr);
  EXPECT_NE(layer()->getTableSprite(), nullptr);
  EXPECT_EQ(layer()->getParentViewController(), app->getTableController());
}

}  // namespace
}  // namespace table_screen
