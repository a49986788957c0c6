#pragma once
// The lobby's layout decisions as plain functions over plain values: where
// the portrait scroll arrows scroll to, how wide the player's name may be,
// where the profile button stands, and which panels go when the connection
// is lost. MainScene asks here, then builds.
//
// Static members without state; any thread.

#include <optional>

class LobbyLayout {
 public:
  // The scroll-down arrow: the vertical scroll percent cut to a whole
  // number; above 99 nothing, otherwise that number + 50, at most 100.
  static std::optional<float> scrollDownTarget(float scrolledPercent);
  // The scroll-up arrow: below 1 nothing, otherwise the number - 50, at least 0.
  static std::optional<float> scrollUpTarget(float scrolledPercent);

  // The width the player's name is cut to: 150 in landscape; in portrait
  // 190, or 210 when the header is taller than 300.
  static float nameWidth(bool portrait, float headerHeight);

  // The landscape profile button's x: 40 beside a left safe-area inset, else 20.
  static float profileButtonX(float leftInset);
};
