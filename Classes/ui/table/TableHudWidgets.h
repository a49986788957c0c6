#pragma once
// The small builders the table's buttons, strips, information lines and
// tournament boxes share (GamePlayLayer_Buttons/Indicators/Notices/Report/
// InfoLines/Tournament.cpp). Main thread only.

#include <functional>
#include <string>

#include "engine/core/Types.h"

class TableFace;
namespace engine {
class Label;
class Node;
class Ref;
class MenuItem;
class Sprite;
}  // namespace engine

class RummyPlayer;

namespace table_hud {

// The running application's table face, or null (tests without one).
TableFace* app();
void playButtonSound();
// The first item of the one-item menu under the tag, or null.
engine::MenuItem* menuItemOf(engine::Node& parent, int tag);
// A picture from the loaded sprite sheets, else from its file, else an empty sprite.
engine::Sprite* picture(const std::string& name);
// A one-item menu with the tag and z-order, its item (normal and pressed
// pictures) calling back; the menu stands at `centre` and its item at the
// menu's origin, so the menu's position is the item's centre. Returns the item.
engine::MenuItem* addMenuButton(engine::Node& parent, const std::string& normal, const std::string& pressed,
                                    int tag, int zOrder, const engine::Vec2& centre,
                                    const std::function<void(engine::Ref*)>& callback);
// Removes every child with the tag, one after the other until none is left.
void removeAllWithTag(engine::Node& parent, int tag);
// A label in the named font at the size, centred, in the colour; `width` 0
// does not wrap.
engine::Label* textLabel(const std::string& text, const std::string& font, float size, const engine::Color4B& colour,
                         float width = 0);
// The application's font sizes; fixed fallbacks without an application.
float fontSmall();
float fontSmaller();
float fontSmallest();
float fontVerySmallest();
float fontRegular();
// The paise text shown as money (six decimals of paise, rupees, currency).
std::string moneyText(const std::string& paise);
// The one-line private message dialog for `player` (its own copy) on the
// table screen at local order 2000; nothing when `parent` is not the table
// screen or no maker makes the dialog.
void openPrivateMessageDialog(engine::Node* parent, const RummyPlayer& player);

}  // namespace table_hud
