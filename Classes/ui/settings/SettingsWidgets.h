#pragma once
// The small builders the settings screens share: labels, nine-slice
// pictures from the loaded sheets or files, and a menu holding one item.

#include <functional>
#include <string>

#include "engine/core/Types.h"
#include "engine/gfx/TextAlignment.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class Scale9Sprite;
}  // namespace engine

namespace settings {

constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kBoldFont = "helvetica-bold.ttf";

// A label of the text (white unless told), wrapped at `width` when it is not 0.
engine::Label* label(const std::string& text, const char* font, float size,
                     const engine::Color4B& colour = engine::Color4B(255, 255, 255, 255), float width = 0,
                     engine::TextHAlignment align = engine::TextHAlignment::LEFT);
// A nine-slice of the picture (from the loaded sheets, else the file; empty
// when neither has it) of that size, anchored at its centre.
engine::Scale9Sprite* nineSlice(const std::string& picture, const engine::Size& size);
// GET_FONT_SIZE_HEADING of the application (its base size without one).
float headingSize();
// The bare address of the player's own contact record ("" when there is
// none), from the source the screens' aggregate installs; "" without one.
std::string ownAccountId();
void setOwnAccountIdSource(std::function<std::string()> source);
// A menu as large as the item, the item's centre at the menu's position.
engine::Menu* menuOf(engine::MenuItem* item);

}  // namespace settings
