#include "LobbyLayout.h"

#include <algorithm>
#include <cmath>

std::optional<float> LobbyLayout::scrollDownTarget(float scrolledPercent) {
  const float whole = std::trunc(scrolledPercent);
  if (!(whole <= 99)) return std::nullopt;
  return std::min(whole + 50, 100.0f);
}

std::optional<float> LobbyLayout::scrollUpTarget(float scrolledPercent) {
  const float whole = std::trunc(scrolledPercent);
  if (!(whole >= 1)) return std::nullopt;
  return std::max(whole - 50, 0.0f);
}

float LobbyLayout::nameWidth(bool portrait, float headerHeight) {
  if (!portrait) return 150;
  return headerHeight > 300 ? 210 : 190;
}

float LobbyLayout::profileButtonX(float leftInset) { return leftInset > 0 ? 40 : 20; }
