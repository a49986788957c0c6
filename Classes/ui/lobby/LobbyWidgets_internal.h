#pragma once
// Small builders the lobby's screens share: pictures that may be missing
// (null instead of an empty node), labels, touch swallowing, the
// application's services read with a missing application in mind.
//
// Main thread.

#include <functional>
#include <string>

#include "engine/core/Types.h"

class LobbyFace;
namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Node;
class Ref;
class Scale9Sprite;
class Sprite;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

namespace lobby::internal {

// The application object, or null.
LobbyFace* app();
// A picture (file or sheet frame), or null when there is none by that name.
engine::Sprite* picture(const std::string& name);
engine::Scale9Sprite* ninePatch(const std::string& name);
// A button with the same picture in its three states, or null without it.
engine::ui::Button* pictureButton(const std::string& name);
// A label in the font file (".ttf") or system font, white unless coloured after.
engine::Label* label(const std::string& text, const std::string& font, float size);
// A menu item of two copies of the picture, or null without it.
engine::MenuItemSprite* pictureItem(const std::string& name, const std::function<void(engine::Ref*)>& callback);
// A button picture: the text centred on a nine-patch 1.5 x its width and 2 x its height.
engine::Node* spriteWithText(const std::string& text, const std::string& picture);
// Every touch beginning anywhere stops at the node (a modal screen).
void swallowAllTouches(engine::Node* node);
// Touches that begin inside the node's bounds stop at it.
void swallowTouchesInside(engine::Node* node);
// A key-release listener on the node; the release is consumed.
void onKeyRelease(engine::Node* node, const std::function<void(bool backKey)>& handler);
// The journey event through the application.
void journey(const std::string& event);
// The money in the display form ("₹500").
std::string withCurrency(std::string money);
// The game configuration's web address map entry ("" when missing).
std::string urlOf(const std::string& key);
// The in-app page through the application's lobby seams.
void openPage(const std::string& address, const std::string& title, int kind, bool signedPage);

}  // namespace lobby::internal
