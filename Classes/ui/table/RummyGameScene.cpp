// The table scene: creation, the game layer, the full-screen children around
// it and the forwarders to the game layer.
#include "RummyGameScene.h"

#include "Classes/app/RummyApplication.h"
#include "Classes/app/RummyViewController.h"
#include "engine/core/Actions.h"
#include "engine/core/Scene.h"
#include "velmo/GameHelper.h"

namespace {

void crumb(const char* key, const char* text) { GameHelper::logCrash(key, text); }

}  // namespace

engine::Scene* RummyGameScene::createScene(RummyViewController* controller) {
  engine::Scene* scene = engine::Scene::create();
  auto* layer = new RummyGameScene();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  scene->addChild(layer, 0);
  layer->setRummyViewController(controller);
  return scene;
}

RummyGameScene::~RummyGameScene() = default;

bool RummyGameScene::init() { return Layer::init(); }

void RummyGameScene::onEnter() { Layer::onEnter(); }

void RummyGameScene::onExit() { Layer::onExit(); }

// ---- The game layer ----

GamePlayLayer* RummyGameScene::getGamePlayLayer() {
  return dynamic_cast<GamePlayLayer*>(getChildByTag(kGamePlayLayerTag));
}

void RummyGameScene::setRummyViewController(RummyViewController* controllerArg) {
  crumb("-RummyGameScene-", "set RummyViewController 1");
  controller = controllerArg;
  crumb("-RummyGameScene-", "set RummyViewController 2");
  GamePlayLayer* layer = getGamePlayLayer();
  addIAmBackLayer();
  if (layer) {
    crumb("-RummyGameScene-", "set RummyViewController 4");
    if (controller && !controller->shouldShowDeclareLayer()) {
      hideDeclareLayer();
      showGameLayer();
    }
    layer->setRummyViewController(controller);
  } else {
    crumb("-RummyGameScene-", "set RummyViewController 3");
    addGamePlayLayer();
  }
  runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
    crumb("GamePlayLayer", "Crash Check 50");
    showRequestButtonCallBack();
    crumb("GamePlayLayer", "Crash Check 51");
  })));
}

void RummyGameScene::addGamePlayLayer() {
  if (getChildByTag(kGamePlayLayerTag)) return;
  if (GamePlayLayer* layer = GamePlayLayer::createLayer(controller)) addChild(layer, 0, kGamePlayLayerTag);
}

void RummyGameScene::deleteGamePlayLayer() {
  crumb("-RummyGameScene-", "delete GamePlayLayer 1");
  while (getChildByTag(kGamePlayLayerTag)) removeChildByTag(kGamePlayLayerTag, true);
  crumb("-RummyGameScene-", "delete GamePlayLayer 2");
}

void RummyGameScene::showGameLayer() {
  if (engine::Node* layer = getChildByTag(kGamePlayLayerTag)) layer->setVisible(true);
}

// ---- Declaring, status and results ----

void RummyGameScene::showDeclareLayer() {
  if (controller) controller->setDeclaring();
}

void RummyGameScene::hideDeclareLayer() {}
bool RummyGameScene::isShowingDeclareLayer() const { return getChildByTag(kDeclareScreenTag) != nullptr; }
void RummyGameScene::createRummyDeclarationStatusLayer(const std::string& url) {}
bool RummyGameScene::getRummyDeclarationStatusLayer() const { return getChildByTag(kDeclarationStatusTag) != nullptr; }
void RummyGameScene::hideDeclarationStatusLayer() {}
void RummyGameScene::hideDeclarationStatusWebview() {}
void RummyGameScene::createAndShowResult(const Zuver_Ediriz::RummyResultStruct& result) {}
void RummyGameScene::hideResultLayer() {}

// ---- Add-cash button ----

void RummyGameScene::createAddCashButton(bool show, bool force) {}
void RummyGameScene::setAddCasdhButtonEnabled(bool enabled, int opacity) {}

// ---- Invitations ----

void RummyGameScene::showRequestButtonCallBack() {}
void RummyGameScene::showRequestButton(int count, bool tableDestroyed) {}
void RummyGameScene::requestButtonPressed(engine::Ref* sender) {}

// ---- I am back ----

void RummyGameScene::addIAmBackLayer() {}

void RummyGameScene::showIAmBackLayer() {
  if (engine::Node* overlay = getChildByTag(kIAmBackTag)) overlay->setVisible(true);
}

void RummyGameScene::hideIAmBackLayer() {
  if (engine::Node* overlay = getChildByTag(kIAmBackTag)) overlay->setVisible(false);
}

void RummyGameScene::iAmBackButtonPressed() {
  RummyApplication* app = RummyApplication::getDelegate();
  if (iAmBackArmed && app && controller) app->sendIAmBack(controller->getTableId());
  iAmBackArmed = false;
}

// ---- Forwarders to the game layer ----

void RummyGameScene::OnGetLeaderboardFriendInfoSuccess(Zuver_Ediriz::PlayerTableInfo* info) {
  if (GamePlayLayer* layer = getGamePlayLayer()) layer->OnGetLeaderboardFriendInfoSuccess(info);
}

void RummyGameScene::refreshLeaderboard() {
  if (GamePlayLayer* layer = getGamePlayLayer()) layer->refreshLeaderboard();
}

void RummyGameScene::updateIncomingMessageButton() {
  if (GamePlayLayer* layer = getGamePlayLayer()) layer->updateGamePlayIncomingMessageButton();
}

void RummyGameScene::refreshIncomingMessageListView() {
  if (GamePlayLayer* layer = getGamePlayLayer()) layer->refreshIncomingMessageListView();
}

bool RummyGameScene::showChatBubble(Zuver_Ediriz::GameMessageStruct* message) {
  GamePlayLayer* layer = getGamePlayLayer();
  return layer && layer->showChatBubble(message);
}

void RummyGameScene::redrawHandCardsOnGameLayer() {
  if (GamePlayLayer* layer = getGamePlayLayer()) layer->redrawHandCards();
}

// ---- Video overlay ----

void RummyGameScene::showTransparentLayerForVideo() {}
void RummyGameScene::handlingTouchesForVideo() {}
void RummyGameScene::showCloseButton() {}
void RummyGameScene::closeButtonPressed(engine::Ref* sender) {}
void RummyGameScene::showReplayBtn() {}
void RummyGameScene::showReplayBtnPressed(engine::Ref* sender, int touchEvent) {}
