#pragma once
// What the friends and the tournament leaderboard popups share: a black
// veil of opacity 200 over the panel (tag 100), the header strip 544 at the
// top titled "Rummy Leaderboard" (546) with its close cross (menu 537),
// built but never shown (the back key closes these popups), every touch
// stopped at the popup, and every key release stopped there with the back
// key calling `close`. Main thread.

#include <functional>

#include "engine/core/Types.h"

namespace engine {
class Layer;
class Node;
}

namespace leaderboard_popup {

constexpr int kBackgroundTag = 100;
constexpr int kHeaderTag = 544;
constexpr int kTitleTag = 546;
constexpr int kCloseMenuTag = 537;
constexpr int kHeaderHeight = 70;

// Builds the veil and the header on `popup` (panel: the popup's size) and
// answers the header.
engine::Node* buildShell(engine::Layer* popup, const engine::Size& panel, const std::function<void()>& close);
// Listens for touches (all stopped) and key releases (stopped; the back key closes).
void listen(engine::Layer* popup, const std::function<void()>& close);

}  // namespace leaderboard_popup
