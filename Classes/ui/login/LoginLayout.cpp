#include "LoginLayout.h"

#include "Classes/app/Orientation.h"

namespace {

bool squarest(int deviceClass) { return deviceClass == appcore::kDeviceTypeTablet; }

}  // namespace

float LoginLayout::columnX(float visibleWidth, bool portrait) { return (portrait ? 0.5f : 0.75f) * visibleWidth; }

engine::Size LoginLayout::elementSize(const engine::Size& visible, bool portrait, int deviceClass) {
  if (portrait) {
    return squarest(deviceClass) ? engine::Size(0.725f * visible.width, 0.05f * visible.height)
                                 : engine::Size(0.8f * visible.width, 0.045f * visible.height);
  }
  return engine::Size(0.4f * visible.width, (squarest(deviceClass) ? 0.07f : 0.1f) * visible.height);
}

float LoginLayout::termsFontSize(bool portrait, int deviceClass, float smaller, float smallest) {
  if (!portrait && deviceClass == appcore::kDeviceTypePhone) return smallest - 1;
  if (!portrait && squarest(deviceClass)) return smallest;
  if (portrait && deviceClass == appcore::kDeviceTypePhone) return smallest + 2;
  return smaller;
}

float LoginLayout::facebookButtonY(float backgroundHeight, bool portrait) {
  return (portrait ? 0.725f : 0.9f) * backgroundHeight;
}

float LoginLayout::continueFirstY(float visibleHeight, bool portrait, int deviceClass) {
  if (portrait) return (squarest(deviceClass) ? 0.35f : 0.375f) * visibleHeight;
  return (squarest(deviceClass) ? 0.375f : 0.3f) * visibleHeight;
}

float LoginLayout::fieldY(float visibleHeight, bool portrait) { return (portrait ? 0.65f : 0.775f) * visibleHeight; }

float LoginLayout::continueFinalY(float visibleHeight, bool portrait) {
  return (portrait ? 0.55f : 0.575f) * visibleHeight;
}

engine::Vec2 LoginLayout::logoPosition(const engine::Size& visible, bool portrait) {
  return portrait ? engine::Vec2(0.5f * visible.width, 0.85f * visible.height)
                  : engine::Vec2(0.25f * visible.width, 0.5f * visible.height);
}

float LoginLayout::logoScale(bool portrait) { return portrait ? 0.65f : 0.7f; }
