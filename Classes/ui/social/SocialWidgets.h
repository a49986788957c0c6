#pragma once
// The small builders the chat, coupon and bonus screens share: labels, nine-
// slice pictures from the sprite sheets or files, button faces and a menu
// holding one button. Texts are shown as given (never formatted).

#include <functional>
#include <string>

#include "engine/core/Types.h"
#include "engine/gfx/TextAlignment.h"

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Node;
class Ref;
class Scale9Sprite;
}  // namespace engine

namespace social {

constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kBoldFont = "helvetica-bold.ttf";

engine::Label* label(const std::string& text, const char* font, float size, const engine::Color4B& colour,
                     float width = 0, engine::TextHAlignment align = engine::TextHAlignment::CENTER);
// A nine-slice of the picture from the loaded sheets, else from the file
// (an empty one when neither has it), of that size, anchored at its centre.
engine::Scale9Sprite* nineSlice(const std::string& picture, const engine::Size& size);
// A face: the text centred on a nine-slice of the picture of that size.
engine::Scale9Sprite* buttonFace(const std::string& text, const std::string& picture, const engine::Size& size,
                                 float fontSize, const engine::Color4B& colour);
// A button of two faces in its own menu, the menu placed so that the button's
// centre is at `centre` in the parent. Returns the item.
engine::MenuItemSprite* addButton(engine::Node* parent, engine::Node* face, engine::Node* pressed,
                                  const engine::Vec2& centre, int tag, const std::function<void(engine::Ref*)>& handler);

}  // namespace social
