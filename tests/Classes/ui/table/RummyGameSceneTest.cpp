// The table scene as the controller makes it: the scene's own layer with its
// game layer, the table picture, the seat ring and the table-id label.

#include <gtest/gtest.h>

#include "engine/core/RefPtr.h"
#include "engine/gfx/Label.h"
#include "xmpp/records/RummyResultStruct.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"

namespace table_screen {
namespace {

// The scene with its I-am-back touch rule within reach.
class ProbeScene : public RummyGameScene {
 public:
  static ProbeScene* create() {
    auto* scene = new ProbeScene();
    scene->init();
    scene->autorelease();
    return scene;
  }
  using RummyGameScene::claimsIAmBackTouch;
};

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

// The visible overlay claims every touch but one on the add-cash button
// while the add-cash page is minimised, and any while an ordinary web page
// is over the table.
TEST_F(RummyGameSceneTest, TheIAmBackOverlayLetsThroughOnlyTheAddCashButtonAndWebPages) {
  struct Case {
    bool overlayShown;
    int page;  // 0 none, 1 minimised add-cash page, 2 open add-cash page, 3 web page on the game layer
    bool onButton;
    bool claimed;
  };
  for (const Case& c : {Case{false, 0, false, false}, Case{true, 0, false, true}, Case{true, 0, true, true},
                        Case{true, 1, true, false}, Case{true, 1, false, true}, Case{true, 2, true, true},
                        Case{true, 3, false, false}}) {
    engine::RefPtr<ProbeScene> scene(ProbeScene::create());
    GamePlayLayer* game = ProbeLayer::create(nullptr);
    scene->addChild(game, 0, GamePlayLayer::kTag);
    engine::Node* button = engine::Node::create();
    button->setContentSize(engine::Size(100, 50));
    button->setPosition(800, 580);
    scene->addChild(button, RummyGameScene::kAddCashButtonTag, RummyGameScene::kAddCashButtonTag);
    if (c.page == 1 || c.page == 2) {
      engine::Node* page = engine::Node::create();
      page->setVisible(c.page == 2);
      scene->addChild(page, 0, RummyGameScene::kAddCashPageTag);
    }
    if (c.page == 3) game->addChild(engine::Node::create(), 0, GamePlayLayer::kWebPageTag);
    engine::Node* overlay = engine::Node::create();
    overlay->setVisible(c.overlayShown);
    const engine::Vec2 point = c.onButton ? engine::Vec2(850, 600) : engine::Vec2(100, 100);
    EXPECT_EQ(scene->claimsIAmBackTouch(*overlay, point), c.claimed)
        << c.overlayShown << " " << c.page << " " << c.onButton;
  }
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
