#include "RummyTutorialGameScene.h"

#include "Classes/app/RummyApplication.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/tutorial/TutorialGamePlayLayer.h"
#include "engine/core/Scene.h"

engine::Scene* RummyTutorialGameScene::createtutorialScene(RummyViewController* controllerArg) {
  engine::Scene* scene = engine::Scene::create();
  auto* layer = new RummyTutorialGameScene();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  scene->addChild(layer, 0);
  layer->setRummyViewController(controllerArg);
  return scene;
}

void RummyTutorialGameScene::setRummyViewController(RummyViewController* controllerArg) {
  controller = controllerArg;
  if (GamePlayLayer* layer = getGamePlayLayer()) {
    if (controller && !controller->shouldShowDeclareLayer()) {
      hideDeclareLayer();
      showGameLayer();
    }
    layer->setRummyViewController(controller);
    return;
  }
  if (TutorialGamePlayLayer* layer = TutorialGamePlayLayer::createTutorialLayer(controller)) {
    addChild(layer, 0, kGamePlayLayerTag);
  }
}

void RummyTutorialGameScene::onEnter() {
  engine::Layer::onEnter();
  if (RummyApplication* a = RummyApplication::getDelegate()) a->showInvalidDeclareLayer(this);
}

void RummyTutorialGameScene::showDeclareLayer() {
  if (controller) controller->setDeclaring();
  GamePlayLayer* layer = getGamePlayLayer();
  if (!layer || getChildByTag(kDeclareScreenTag)) return;
  layer->removeAllGamePlayMenuItemLayer();
  // The tutorial's arranging screens specialise the declare screens, which
  // join with the hand of cards; until then no screen is made.
}
