/*
 * Builds the pictures, labels, menus, listeners and timed actions that the tutorial screens are
 * put together from, and reads the application's font sizes for them. Picture names are looked up
 * in the loaded sheets first and then as files. Where a picture or font can't be loaded, an empty
 * node stands in, so callers use the result without a null test. Listeners are bound to a target
 * node, and no widget is remembered between calls.
 */
#include "HelpScreenWidgets.h"

#include <utility>

#include "engine/core/ActionComposite.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/GameHelper.h"

namespace help {

namespace {
// Asked before each creation so that only a name found in the sheets goes to the frame-based
// create; other names are treated as file names.
bool inSheets(const std::string& name) {
  return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr;
}
engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
}  // namespace

engine::Sprite* picture(const std::string& name) {
  engine::Sprite* sprite = inSheets(name) ? engine::Sprite::createWithSpriteFrameName(name) : engine::Sprite::create(name);
  return sprite ? sprite : engine::Sprite::create();
}

engine::Scale9Sprite* nineSlice(const std::string& name, const engine::Size& size) {
  engine::Scale9Sprite* sprite =
      inSheets(name) ? engine::Scale9Sprite::createWithSpriteFrameName(name) : engine::Scale9Sprite::create(name);
  if (!sprite) sprite = engine::Scale9Sprite::create();
  sprite->setPreferredSize(size);
  sprite->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  return sprite;
}

engine::Label* label(const std::string& text, const char* font, float size, const engine::Color4B& colour, float width,
                     engine::TextHAlignment align) {
  // The height of 0 leaves the label free to grow with its lines; callers read the resulting
  // content size to stack texts.
  engine::Label* shown = engine::Label::createWithTTF(text, font, size, engine::Size(width, 0), align,
                                                      engine::TextVAlignment::CENTER);
  if (!shown) shown = engine::Label::create();
  shown->setTextColor(colour);
  return shown;
}

engine::MenuItemSprite* menuItem(engine::Node* normal, engine::Node* pressed,
                                 const std::function<void(engine::Ref*)>& handler) {
  return engine::MenuItemSprite::create(normal, pressed, handler);
}

engine::Menu* menuWith(engine::MenuItemSprite* item) {
  engine::Menu* menu = engine::Menu::createWithItem(item);
  menu->setPosition(0, 0);
  return menu;
}

void swallowTouches(engine::Node* target) {
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // Claiming the touch here is what makes the swallowing take effect: listeners behind the target
  // don't get it.
  touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, target);
}

void onBackKey(engine::Node* target, const std::function<void()>& back) {
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [back](engine::KeyCode key, engine::Event* event) {
    // Stopped before the key is looked at, so other keys don't reach the listeners behind either.
    // The handler is copied into the listener, and what it captures must live as long as the
    // target.
    event->stopPropagation();
    if (key == engine::KeyCode::KEY_BACK && back) back();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, target);
}

engine::Action* blink() {
  auto* once = engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
      engine::Hide::create(), engine::DelayTime::create(0.1f), engine::Show::create(), engine::DelayTime::create(0.1f)});
  // One round is 0.1 s hidden and 0.1 s shown, so 5 rounds last 1.0 s. Each round ends after Show,
  // which leaves the node visible.
  return engine::Repeat::create(once, 5);
}

engine::FiniteTimeAction* crumbStep(const char* key, const char* before, const char* after, std::function<void()> body) {
  // The three texts are kept as bare pointers and read when the step runs, so they must still
  // exist then, as string literals do. If a crash happens inside the body, the "before" mark is
  // the last one logged here.
  return engine::CallFunc::create([key, before, after, body = std::move(body)] {
    GameHelper::logCrash(key, before);
    body();
    GameHelper::logCrash(key, after);
  });
}

engine::FiniteTimeAction* sequence(std::vector<engine::FiniteTimeAction*> actions) {
  return engine::Sequence::create(actions);
}

void tapCircle(engine::Node* parent, const engine::Vec2& point, float stepSeconds, const char* key, const char* before,
               const char* after) {
  engine::Sprite* circle = picture("circle.png");
  circle->setPosition(point);
  circle->setScale(0.6f);
  parent->addChild(circle, 100, 100);
  // The removal comes last, after three steps: with 0.5 s each the circle goes after 1.5 s. The
  // bare pointer is good at that moment because the circle itself runs the sequence.
  circle->runAction(sequence({engine::ScaleTo::create(stepSeconds, 1.0f), engine::ScaleTo::create(stepSeconds, 0.4f),
                              engine::ScaleTo::create(stepSeconds, 1.0f),
                              crumbStep(key, before, after, [circle] { circle->removeFromParentAndCleanup(true); })}));
}

}  // namespace help

#include "Classes/app/TutorialFace.h"

namespace help {

namespace {
// Takes the getter as a member pointer so that the test for a missing application stands in one
// place; the size functions below differ only in getter and fallback.
float sizeOf(float (TutorialFace::*getter)() const, float fallback) {
  const TutorialFace* current = TutorialFace::current();
  return current ? (current->*getter)() : fallback;
}
}  // namespace

float verySmallest() { return sizeOf(&TutorialFace::GET_FONT_SIZE_VERY_SMALLEST, 12); }
float smallest() { return sizeOf(&TutorialFace::GET_FONT_SIZE_SMALLEST, 14); }
float small() { return sizeOf(&TutorialFace::GET_FONT_SIZE_SMALL, 18); }
float regular() { return sizeOf(&TutorialFace::GET_FONT_SIZE_REGULAR, 22); }
float heading() { return sizeOf(&TutorialFace::GET_FONT_SIZE_HEADING, 26); }
float large() { return sizeOf(&TutorialFace::GET_FONT_SIZE_LARGE, 30); }
float veryVeryLarge() { return sizeOf(&TutorialFace::GET_FONT_SIZE_VERY_VERY_LARGE, 40); }

}  // namespace help
