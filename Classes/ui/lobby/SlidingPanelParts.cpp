/*
 * Builds and drives the common pieces of a sliding panel, finding its child nodes again by tag, so
 * it keeps no state of its own. A panel gets its tab first, since moving the tab item does nothing
 * before that; showWaiting then puts up a spinner and text until clearWaiting or showError ends
 * the wait. Sliding only moves the panel, while the listeners ask the caller's open function at
 * the time of the event and call its close function.
 */
#include "SlidingPanelParts.h"

#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/lobby/LobbyWidgets_internal.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Log.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace sliding_panel {

namespace {
engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
}  // namespace

// Does nothing when the tab exists already or when either picture fails to load, so tabItem may
// still give null afterwards. The tag also serves as the z order.
void addTab(engine::Node* panel, const std::string& normal, const std::string& pressed, const engine::Vec2& at,
            const std::function<void(engine::Ref*)>& action) {
  if (panel->getChildByTag(kTabMenuTag)) return;
  engine::Sprite* up = lobby::internal::picture(normal);
  engine::Sprite* down = lobby::internal::picture(pressed);
  if (!up || !down) return;
  engine::MenuItemSprite* item = engine::MenuItemSprite::create(up, down, action);
  item->setTag(kTabItemTag);
  engine::Menu* menu = engine::Menu::createWithItem(item);
  menu->setPosition(at);
  panel->addChild(menu, kTabMenuTag, kTabMenuTag);
}

engine::MenuItem* tabItem(const engine::Node* panel) {
  engine::Node* menu = panel->getChildByTag(kTabMenuTag);
  return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(kTabItemTag)) : nullptr;
}

void showWaiting(engine::Node* panel, const engine::Size& size) {
  if (engine::Sprite* spinner = lobby::internal::picture("activityindicator.png")) {
    spinner->setFlippedX(true);
    spinner->setScale(0.7f);
    spinner->setPosition(0.5f * size.width, 0.5f * size.height + 0.7f * spinner->getContentSize().height);
    // Waits 0.2 s and then turns 36 degrees at once, so ten steps make a full turn in 2 s.
    spinner->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(0.2f), engine::RotateBy::create(0.0f, 36.0f))));
    panel->addChild(spinner, kSpinnerTag, kSpinnerTag);
  }
  // A label already present keeps its text, including one set by showError, until clearWaiting
  // removes it.
  if (panel->getChildByTag(kWaitingLabelTag)) return;
  if (engine::Label* waiting = lobby::internal::label("Getting Info...", "helvetica.ttf", ScreenContext::small())) {
    waiting->setDimensions(0.8f * size.width, 0);
    waiting->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    waiting->setPosition(0.5f * size.width, 0.5f * size.height);
    panel->addChild(waiting, kWaitingLabelTag, kWaitingLabelTag);
  }
}

void clearWaiting(engine::Node* panel) {
  panel->removeChildByTag(kWaitingLabelTag);
  panel->removeChildByTag(kSpinnerTag);
}

void showError(engine::Node* panel, const std::string& text) {
  panel->removeChildByTag(kSpinnerTag);
  if (auto* waiting = dynamic_cast<engine::Label*>(panel->getChildByTag(kWaitingLabelTag))) waiting->setString(text);
}

// The move is relative, so openings and closings have to alternate with the same width: a panel at
// 1000 with width 300 goes to 700 and back to 1000. closed is ignored for an opening.
void slide(engine::Node* panel, float width, bool opening, const std::function<void()>& closed) {
  engine::FiniteTimeAction* move = engine::MoveBy::create(kSlideSeconds, engine::Vec2(opening ? -width : width, 0));
  if (opening || !closed) {
    panel->runAction(move);
    return;
  }
  panel->runAction(engine::Sequence::create(move, engine::CallFunc::create(closed), nullptr));
}

void moveTabItem(engine::Node* panel, float x) {
  if (engine::MenuItem* item = tabItem(panel)) item->setPosition(x, item->getPosition().y);
}

void SlideSteps::slideStarts(bool opening) const {
  if (starts) starts(opening);
}

// Both functions are copied into the listener, so what they capture has to live as long as it
// does.
void acceptTouches(engine::Node* target, const std::function<bool()>& open, const std::function<void()>& close) {
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [target, open, close](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = target->convertToNodeSpace(touch->getLocation());
    const engine::Size size = target->getContentSize();
    if (at.x >= 0 && at.y >= 0 && at.x <= size.width && at.y <= size.height) {
      ENGINE_LOG_INFO("sprite began... x = %f, y = %f", at.x, at.y);
      return true;
    }
    if (!open()) return false;
    close();
    return true;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, target);
}

void acceptBackKey(engine::Node* panel, const std::function<bool()>& open, const std::function<void()>& close) {
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [open, close](engine::KeyCode key, engine::Event* event) {
    // Other keys, and the back key while the panel is closed, go on to the remaining listeners.
    if (key != engine::KeyCode::KEY_BACK || !open()) return;
    close();
    event->stopPropagation();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, panel);
}

}  // namespace sliding_panel
