/*
 * Scales a base font size by three factors and shifts a node sideways when it would cross a
 * safe-area inset, without keeping state.
 */
#include "FontSizes.h"

#include <cmath>

namespace appcore {
namespace {

// A factor read from the host or the view: 1 unless it is finite and above 0.
float usableFactor(float factor) { return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f; }

}  // namespace

float fontSizeFor(float base, const FontMetrics& metrics) {
  // With base 16, font scale 1.5, view scale 2 and layout factor 1.4 this gives 16.8.
  return base * usableFactor(metrics.deviceFontScale) / usableFactor(metrics.viewScaleY) *
         usableFactor(metrics.layoutFactor);
}

SafeAreaReport safeAreaFromHost(float p1, float p2, float p3, float p4) {
  SafeAreaReport report;
  report.safeArea = SafeAreaRecord{p1, 0.0f, 0.0f, 0.0f};
  report.androidSafeArea = SafeAreaRecord{p1, p2, p3, p4};
  return report;
}

float leftPositionXAsPerSafeArea(float x, float anchorX, float width, float leftInset) {
  const float leftEdge = x - anchorX * width;
  // With x 20, anchorX 0.5, width 60 and inset 30 the left edge is -10, so x moves by 50 to 70 and
  // the edge lands on 40.
  if (leftEdge < leftInset) return x + (leftInset - leftEdge + 10.0f);
  return x;
}

float rightPositionXAsPerSafeArea(float x, float anchorX, float width, float visibleWidth, float rightInset) {
  const float rightEdge = x + (1.0f - anchorX) * width;
  const float limit = visibleWidth - rightInset;
  if (rightEdge > limit) return x - (rightEdge - limit);
  return x;
}

}  // namespace appcore
