/*
 * Builds a hidden menu of two items parked beyond the left and right edges, then slides them to
 * the middle and back on demand. Opening raises the drawing order and adds the listeners, and
 * closing undoes both, so showExitMenu and hideOpenedMenu must stay each other's mirror. The item
 * positions set in constructBackMenu are relative to the menu, which showExitMenu moves to the top
 * edge of the layer.
 */
#include "TutorialBackMenulayer.h"

#include "Classes/app/TutorialFace.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

constexpr int kTutorialLayerState = 18;

// Looks the frame up first, so a missing picture comes back as null and the callers can leave the
// item out.
engine::Sprite* framePicture(const char* name) {
  return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)
             ? engine::Sprite::createWithSpriteFrameName(name)
             : nullptr;
}

float itemWidth(const engine::Node* item) { return item ? item->getBoundingBox().size.width : 0; }

// While open the menu is drawn, and takes touches and keys, above whatever
// covers the table (a result board opens it from above the table layer).
constexpr float kOpenGlobalZ = 1950;

// Each node carries its own global order, so the value is set down the whole tree; set on the
// layer alone, it would leave the items at their old order.
void setGlobalZ(engine::Node* node, float z) {
  node->setGlobalZOrder(z);
  for (engine::Node* child : node->getChildren()) setGlobalZ(child, z);
}

}  // namespace

TutorialBackMenulayer* TutorialBackMenulayer::createTutorialBackMenulayer(RummyViewController* controller) {
  auto* layer = new TutorialBackMenulayer(controller);
  if (!layer->init()) {
    // Plain delete is right here because the layer has not yet been handed to the autorelease
    // pool.
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool TutorialBackMenulayer::init() {
  const engine::Size size = engine::Director::getInstance()->getVisibleSize();
  return initWithColor(engine::Color4B(5, 33, 5, 200), size.width, size.height);
}

void TutorialBackMenulayer::onEnter() {
  engine::LayerColor::onEnter();
  constructBackMenu();
}

void TutorialBackMenulayer::onExit() {
  if (TutorialFace* a = TutorialFace::current()) {
    a->setInteractiveTutorialStarted(false);
    // Reset only while the state is still this one, so a state recorded by another screen in the
    // meantime is kept.
    if (a->getLayerState() == kTutorialLayerState) a->setLayerState(0);
  }
  engine::LayerColor::onExit();
}

void TutorialBackMenulayer::constructBackMenu() {
  // onEnter runs each time the layer joins a running scene; this keeps a second entry from
  // building a second menu.
  if (getChildByTag(kMenuTag)) return;
  engine::Sprite* closeNormal = framePicture("close_menu.png");
  engine::Sprite* closePressed = framePicture("close_menu_pressed.png");
  engine::Sprite* exitNormal = framePicture("exit_tutorial.png");
  engine::Sprite* exitPressed = framePicture("exit_tutorial_pressed.png");
  engine::Menu* menu = engine::Menu::create();
  menu->setPosition(engine::Vec2(0.5f, 0.5f));
  setVisible(false);
  addChild(menu, kMenuTag, kMenuTag);
  // With a picture missing the empty menu stays in place, which is why opening and closing check
  // each item for null.
  if (!closeNormal || !closePressed || !exitNormal || !exitPressed) return;
  auto* close = engine::MenuItemSprite::create(closeNormal, closePressed,
                                               [this](engine::Ref* sender) { onCloseButtonPressed(sender); });
  auto* exit = engine::MenuItemSprite::create(exitNormal, exitPressed,
                                              [this](engine::Ref* sender) { onBackToGamePressed(sender); });
  close->setTag(kCloseTag);
  exit->setTag(kExitTag);
  // Close is placed by its left edge and Exit by its right edge. The slide formulas rest on that:
  // with a menu 1136 wide and items 300 wide, Close goes to x = 418 and Exit to 718, and both
  // cover 418 to 718.
  close->setAnchorPoint(engine::Vec2(0, 1));
  exit->setAnchorPoint(engine::Vec2(1, 1));
  menu->addChild(close, 0, kCloseTag);
  menu->addChild(exit, 0, kExitTag);
  // One row is 0.6 of a third of the height: 128 for a layer 640 high. Close then lies at 0.5 -
  // 256 = -255.5, below the menu's origin, which is at the top edge once the menu is open.
  const float h = 0.6f * getBoundingBox().size.height / 3;
  const engine::Vec2 at = menu->getPosition();
  close->setPosition(engine::Vec2(at.x - itemWidth(close), at.y - 2 * h));
  // One row under Close: three rows down (0.6 of the height) would put Exit
  // Tutorial below the bottom edge of a 640-high screen, out of reach.
  exit->setPosition(engine::Vec2(at.x + menu->getContentSize().width + itemWidth(exit), close->getPosition().y - h));
  updateBackToLobbyButton();
}

void TutorialBackMenulayer::updateBackToLobbyButton() {
  auto* exit = menuItem(kExitTag);
  engine::Sprite* normal = framePicture("exit_tutorial.png");
  engine::Sprite* pressed = framePicture("exit_tutorial_pressed.png");
  // Both pictures must exist before either is replaced, so the item is not left with a mixed pair.
  if (!exit || !normal || !pressed) return;
  exit->setNormalImage(normal);
  exit->setSelectedImage(pressed);
}

void TutorialBackMenulayer::showExitMenu() {
  engine::Node* menu = getChildByTag(kMenuTag);
  if (!menu) return;
  // Cancels the delayed hiding of a close still in progress, which would otherwise make the
  // reopened menu disappear.
  menu->stopAllActions();
  setVisible(true);
  setGlobalZ(this, kOpenGlobalZ);
  addMenuListeners();
  menu->setPosition(engine::Vec2(getPosition().x, getBoundingBox().size.height));
  const float width = menu->getBoundingBox().size.width;
  if (engine::Node* close = menu->getChildByTag(kCloseTag)) {
    close->runAction(engine::MoveTo::create(
        kSlideSeconds, engine::Vec2((width - itemWidth(close)) / 2, close->getPosition().y)));
  }
  if (engine::Node* exit = menu->getChildByTag(kExitTag)) {
    exit->runAction(
        engine::MoveTo::create(kSlideSeconds, engine::Vec2((width + itemWidth(exit)) / 2, exit->getPosition().y)));
  }
}

void TutorialBackMenulayer::hideOpenedMenu() {
  engine::Node* menu = getChildByTag(kMenuTag);
  if (!menu) return;
  const engine::Vec2 at = menu->getPosition();
  if (engine::Node* close = menu->getChildByTag(kCloseTag)) {
    close->runAction(
        engine::MoveTo::create(kSlideSeconds, engine::Vec2(at.x - itemWidth(close), close->getPosition().y)));
  }
  if (engine::Node* exit = menu->getChildByTag(kExitTag)) {
    exit->runAction(engine::MoveTo::create(
        kSlideSeconds, engine::Vec2(at.x + menu->getContentSize().width + itemWidth(exit), exit->getPosition().y)));
  }
  // The layer stays visible for as long as the items take to slide out. The sequence runs on the
  // menu, so that showExitMenu can stop it there.
  menu->runAction(engine::Sequence::create(engine::DelayTime::create(kSlideSeconds),
                                           engine::CallFunc::create([this] {
                                             onBackMenuHidden();
                                             setGlobalZ(this, 0);
                                           })));
  // The listeners go at once and not when the slide ends, so a back key during the slide does not
  // start a second close here. False limits the removal to this layer's own listeners.
  engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
}

void TutorialBackMenulayer::onBackToGamePressed(engine::Ref*) {
  hideOpenedMenu();
  if (TutorialFace* a = TutorialFace::current()) a->hideRummyTableWithEventTypeAndPerformEventWithData(0, "");
}
