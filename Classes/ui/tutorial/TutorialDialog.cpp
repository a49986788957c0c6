/*
 * Builds a framed text when the dialog enters the stage and lets go of its listeners and timers
 * when it leaves. A swallowing touch listener covers the whole screen, and a key listener takes
 * the back key. Both closing paths end in removeDialog, which takes the dialog out of the node
 * tree, so nothing may use it after that call.
 */
#include "TutorialDialog.h"

#include "Classes/app/TutorialFace.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

// The key under which removeDialog looks for a timer to cancel.
constexpr const char* kRemoveKey = "schedulerToRemoveDialogue";

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

TutorialDialog* TutorialDialog::createTutorialDialog(const std::string& text, bool keepOpen) {
  auto* dialog = new TutorialDialog(text, keepOpen);
  if (!dialog->init()) {
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  return dialog;
}

void TutorialDialog::onEnter() {
  engine::Layer::onEnter();
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  engine::Scale9Sprite* frame = engine::Scale9Sprite::createWithSpriteFrameName("9cellbg.png");
  // Without the frame picture there is no text and textBox stays null. Taps then close nothing,
  // and the back key is the way out.
  if (frame) {
    frame->setContentSize(engine::Size(0.5f * visible.width, 0.4f * visible.height));
    frame->setPosition(engine::Vec2(0.5f * visible.width, 0.5f * visible.height));
    addChild(frame);
    textBox = frame;
    const engine::Size box = frame->getContentSize();
    TutorialFace* a = TutorialFace::current();
    engine::Label* label =
        engine::Label::createWithSystemFont(text, "helvetica.ttf", a ? a->GET_FONT_SIZE_REGULAR() : 16.0f);
    if (label) {
      // The fixed width wraps the text and the height of 0 lets the label grow with its lines. On
      // a screen 1136 wide the frame is 568 and the text 511.2 wide.
      label->setDimensions(0.9f * box.width, 0);
      label->setAlignment(engine::TextHAlignment::CENTER);
      label->setColor(engine::Color3B(52, 25, 0));
      label->setPosition(engine::Vec2(box.width / 2, box.height / 2));
      frame->addChild(label);
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (frames->getSpriteFrameByName("cross.png") && frames->getSpriteFrameByName("crosspressed.png")) {
      auto* cross = engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName("cross.png"),
                                                   engine::Sprite::createWithSpriteFrameName("crosspressed.png"),
                                                   [this](engine::Ref*) { xCrossCB(); });
      cross->setPosition(engine::Vec2(box.width, box.height));
      engine::Menu* menu = engine::Menu::create(cross, nullptr);
      menu->setPosition(engine::Vec2(0.5f, 0.5f));
      // The cross is built hidden; a caller can reach it through getTextBox and kCrossMenuTag.
      menu->setVisible(false);
      frame->addChild(menu, 0, kCrossMenuTag);
    }
  }
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // Claiming each touch is what brings its end to onTouchEnded and, with swallowing on, keeps it
  // from the nodes below.
  touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    if (keepOpen || !textBox) return;
    // The frame's box is in the dialog's coordinates, so the touch is converted first. The place
    // where the finger lifts decides: a press inside the frame released outside closes the dialog.
    if (textBox->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) return;
    removeDialog();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  dispatcher()->dispatchCustomEvent("player_profile", this);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
    // Every released key is stopped here, not just the back key, so none reaches the listeners
    // behind the dialog.
    if (event) event->stopPropagation();
    if (key == engine::KeyCode::KEY_BACK) removeDialog();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void TutorialDialog::onExit() {
  dispatcher()->removeEventListenersForTarget(this, false);
  unscheduleAllCallbacks();
  engine::Layer::onExit();
}

void TutorialDialog::removeDialog() {
  if (isScheduled(kRemoveKey)) unschedule(kRemoveKey);
  removeFromParentAndCleanup(true);
}

void TutorialDialog::xCrossCB() { removeFromParentAndCleanup(true); }

void TutorialDialog::schedulerToRemoveDialogue(float) { removeDialog(); }
