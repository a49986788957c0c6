#pragma once
// What a finger cannot reach on the running scene: the visible, enabled menu
// items, buttons and edit boxes (outside scrolling lists, whose rows may lie
// beyond their view) whose centre lies outside the visible screen, or under
// a control drawn after them. And a screenshot drawn in the frame's own shape,
// upright when the frame is taller than wide. Main thread only.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Types.h"

class GamePlayLayer;

namespace engine {
class Node;
}  // namespace engine

namespace portrait_e2e {

// One line per control that cannot be tapped, with its class, tag, name, text
// and box; empty when every control under `root` (default: the running
// scene) can be tapped.
std::vector<std::string> unreachableControls(engine::Node* root = nullptr);

// The same for things a finger touches that are not controls (a card of the
// hand, a seat): each with the point of its own space the finger goes to,
// which must lie on the screen and under no control of `root`.
std::vector<std::string> unreachableTargets(const std::vector<std::pair<engine::Node*, engine::Vec2>>& targets,
                                            engine::Node* root = nullptr);

// The table's touch targets: each card of my hand at its left strip (the
// part the next card leaves free) and each seat at its centre.
std::vector<std::pair<engine::Node*, engine::Vec2>> tableTargets(GamePlayLayer* table);

// Draws the running scene into <build>/screenshots/<area>/<name>.png, 640 x
// 960 when the frame is upright, else 960 x 640; fails the test when blank.
void screenshot(const std::string& area, const std::string& name);

// The state drawn (`screenshot`) and every control on it, or on the dialog
// `top` over it, reachable; with no `top` at a table, every hand card and
// seat of `table` too. Fails the test with what cannot be reached.
void look(const std::string& area, const std::string& name, engine::Node* top, GamePlayLayer* table);

}  // namespace portrait_e2e
