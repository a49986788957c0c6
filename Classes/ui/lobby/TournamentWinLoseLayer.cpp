/*
 * Shows a full-screen tournament announcement that stays until the player dismisses it. The
 * constructor only lays down the backdrop; onEnter() adds the listeners, sound, pictures and text,
 * so nothing is heard or turns before the layer enters a scene. A touch inside the layer, the
 * cross callback and the back key all end in removeFromParentAndCleanup(), and onExit() drops the
 * listeners that onEnter() registered.
 */
#include "TournamentWinLoseLayer.h"

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/lobby/LobbyWidgets_internal.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

// On a layer 1000 units high the text stands at 490 in portrait and at 400 in landscape.
float winLoseTextHeightShare(bool portrait) { return portrait ? 0.49f : 0.4f; }

namespace {
engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
}  // namespace

TournamentWinLoseLayer* TournamentWinLoseLayer::createLayer(const std::string& text) {
  auto* layer = new TournamentWinLoseLayer();
  // The text has to be stored before the layer is shown, because onEnter() builds the label from
  // it.
  layer->text_ = text;
  // The layer is handed out autoreleased: the caller adds it to a parent or retains it before the
  // pool drains, or it is gone.
  layer->autorelease();
  return layer;
}

TournamentWinLoseLayer::TournamentWinLoseLayer() {
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  initWithColor(engine::Color4B(0, 0, 0, 0), window.width, window.height);
  engine::LayerGradient* gradient = engine::LayerGradient::create(
      engine::Color4B(1, 168, 0, 255), engine::Color4B(0, 95, 1, 255), engine::Vec2(-1, 1));
  gradient->setContentSize(window);
  gradient->setPosition(0, 0);
  addChild(gradient);
}

void TournamentWinLoseLayer::onEnter() {
  LayerColor::onEnter();
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
    const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
    // A touch outside the layer's own rectangle is refused, so the announcement stays.
    if (!engine::Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(at)) return false;
    event->stopPropagation();
    // The removal may release the layer, so nothing after it reads a member.
    removeFromParentAndCleanup(true);
    return true;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  GameSoundManager::getInstance()->playTournamentWinSound();
  startAnimation();
  const engine::Size size = getContentSize();
  if (engine::Sprite* back = lobby::internal::picture("wininfoback.png")) {
    back->setPosition(size.width / 2, size.height / 2);
    addChild(back, 1);
  }
  if (!text_.empty()) {
    text_label_ = lobby::internal::label(text_, "helvetica.ttf", ScreenContext::regular());
    if (text_label_) {
      text_label_->setAlignment(engine::TextHAlignment::CENTER);
      const LobbyFace* app = lobby::internal::app();
      // Without an application object the landscape share applies.
      text_label_->setPosition(size.width / 2, winLoseTextHeightShare(app && app->isPortraitMode()) * size.height);
      addChild(text_label_, 2);
    }
  }
  engine::Sprite* cross = lobby::internal::picture("cross.png");
  engine::Sprite* pressed = lobby::internal::picture("crosspressed.png");
  if (cross && pressed) {
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(cross, pressed, [this](engine::Ref*) { xcrossCB(); });
    // The item is inset by 0.6 of the cross's size from the top right corner: a 50 by 50 cross on
    // a 1000 by 600 layer lands at (970, 570).
    item->setPosition(size.width - 0.6f * cross->getContentSize().width, size.height - 0.6f * cross->getContentSize().height);
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(0, 0);
    menu->setVisible(false);
    addChild(menu, 3);
  }
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void TournamentWinLoseLayer::onExit() {
  dispatcher()->removeEventListenersForTarget(this, false);
  LayerColor::onExit();
}

void TournamentWinLoseLayer::startAnimation() {
  engine::Node* flair = getChildByTag(kFlairTag);
  // A flair already present is found by its tag and reused, so no second picture is stacked on it.
  if (!flair) {
    flair = lobby::internal::picture("wininfoflair.png");
    if (!flair) return;
    flair->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(flair, 0, kFlairTag);
  }
  // One turn takes 10 seconds, 36 degrees a second, and repeats without end.
  flair->runAction(engine::RepeatForever::create(engine::RotateBy::create(10.0f, 360.0f)));
}

void TournamentWinLoseLayer::xcrossCB() { removeFromParentAndCleanup(true); }

void TournamentWinLoseLayer::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) xcrossCB();
}
