#pragma once
// The small builders the tutorial offers, the help screens, the learn menu
// and the rules pages share: pictures from the loaded sheets or from files,
// labels, a one-item menu, the swallowing touch listener, the key listener
// and the blink of a note. Texts are shown as given (never formatted).
//
// Main thread.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/EventKeyboard.h"
#include "engine/core/Types.h"
#include "engine/gfx/TextAlignment.h"

namespace engine {
class Action;
class FiniteTimeAction;
class Label;
class Menu;
class MenuItemSprite;
class Node;
class Ref;
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace help {

constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kBoldFont = "helvetica-bold.ttf";

// A screen made with new (std::nothrow): initialised and autoreleased, or
// deleted and null when it could not be set up.
template <class Screen>
Screen* initialised(Screen* screen) {
  if (!screen) return nullptr;
  if (!screen->init()) {
    delete screen;
    return nullptr;
  }
  screen->autorelease();
  return screen;
}

// The sprite from the loaded sheets, else from the file, else an empty sprite.
engine::Sprite* picture(const std::string& name);
// A nine-slice of the picture (sheet, else file), of that size, anchored at its centre.
engine::Scale9Sprite* nineSlice(const std::string& name, const engine::Size& size);
engine::Label* label(const std::string& text, const char* font, float size, const engine::Color4B& colour,
                     float width = 0, engine::TextHAlignment align = engine::TextHAlignment::CENTER);
// A menu at (0, 0) holding one item of the two pictures (or one for both).
engine::MenuItemSprite* menuItem(engine::Node* normal, engine::Node* pressed,
                                 const std::function<void(engine::Ref*)>& handler);
engine::Menu* menuWith(engine::MenuItemSprite* item);
// A swallowing one-by-one listener on `target` that claims every touch.
void swallowTouches(engine::Node* target);
// A key listener on `target`: every release is marked handled; the back key runs `back`.
void onBackKey(engine::Node* target, const std::function<void()>& back);
// One blink action of 1.0 s with 5 blinks.
engine::Action* blink();
// A script step of the animated helps: runs `body` between two crash
// breadcrumbs with the key.
engine::FiniteTimeAction* crumbStep(const char* key, const char* before, const char* after, std::function<void()> body);
engine::FiniteTimeAction* sequence(std::vector<engine::FiniteTimeAction*> actions);
// The tap circle: "circle.png" at the point (z-order and tag 100) from scale
// 0.6 to 1.0, 0.4 and 1.0, each step `stepSeconds`, then removed (between
// the two breadcrumbs).
void tapCircle(engine::Node* parent, const engine::Vec2& point, float stepSeconds, const char* key, const char* before,
               const char* after);

}  // namespace help

namespace help {
// The application's font sizes (its base sizes without an application).
float verySmallest();
float smallest();
float small();
float regular();
float heading();
float large();
float veryVeryLarge();
}  // namespace help
