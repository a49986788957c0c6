/*
 * Builds the offline tutorial's table scene and swaps tutorial layers into the flow it inherits.
 * Setting the controller creates the game layer the first time and updates it afterwards.
 * Declaring reads the hand from that layer and opens an arranging screen above it, found again by
 * its tag.
 */
#include "RummyTutorialGameScene.h"

#include "Classes/app/TutorialFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/tutorial/TutorialGamePlayLayer.h"
#include "Classes/ui/tutorial/TutorialMultilineRearrangeCardLayer.h"
#include "Classes/ui/tutorial/TutorialRearrangeCardLayer.h"
#include "engine/core/Scene.h"

namespace {
// The table type whose arranging screen also takes an upper and a lower wild card.
constexpr int kMultiLineTableType = 5;
}  // namespace

engine::Scene* RummyTutorialGameScene::createtutorialScene(RummyViewController* controllerArg) {
  engine::Scene* scene = engine::Scene::create();
  // Until autorelease the layer has no other owner, so a failed init has to delete it here.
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

// With a game layer present, it is kept and given the controller; a declare screen the controller
// no longer wants is closed first.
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
  // Calls the engine layer directly, bypassing RummyGameScene's own onEnter.
  engine::Layer::onEnter();
  if (TutorialFace* a = TutorialFace::current()) a->showInvalidDeclareLayer(this);
}

void RummyTutorialGameScene::showDeclareLayer() {
  if (controller) controller->setDeclaring();
  GamePlayLayer* layer = getGamePlayLayer();
  // The tag test keeps a second call from stacking another screen.
  if (!layer || getChildByTag(kDeclareScreenTag)) return;
  layer->removeAllGamePlayMenuItemLayer();
  // The screen keeps copies of the cards it is given.
  std::vector<Card> hand = layer->getCardsArray();
  std::vector<Card*> cards;
  // The pointers refer to the local copy, which must not be resized from here on and ends with
  // this method.
  for (Card& card : hand) cards.push_back(&card);
  const Card* wild = controller ? controller->getWildCard() : nullptr;
  RearrangeCardsLayer* screen = nullptr;
  if (controller && controller->getTableType() == kMultiLineTableType) {
    screen = TutorialMultilineRearrangeCardLayer::createTutorialLayer(controller, cards, wild,
                                                                      layer->getUpperWildCard(),
                                                                      layer->getLowerWildCard());
  } else {
    screen = TutorialRearrangeCardLayer::createTutorialLayer(controller, cards, wild);
  }
  if (screen) addChild(screen, kDeclareScreenTag, kDeclareScreenTag);
}

void RummyTutorialGameScene::resumeFromBackground() {
  removedialoges();
  // Without a game layer the controller's checks are skipped too.
  if (GamePlayLayer* layer = getGamePlayLayer()) {
    layer->resume();
    if (controller) {
      controller->checkIfDeclaringOrWaitingForResults();
      controller->checkIfTutorialNotStarted();
    }
  }
  resume();
}
