// RummyApplication: font sizes, the safe area and the last entered text.
// The arithmetic is in FontSizes; this file reads the engine and the host.

#include "RummyApplication.h"

#include "engine/core/Director.h"
#include "velmo/GameHelper.h"
#include "xmpp/session/CMainApp.h"

appcore::FontMetrics RummyApplication::readFontMetrics() const {
  appcore::FontMetrics metrics;
  metrics.deviceFontScale = GameHelper::getDeviceScaleFactorForFont();
  metrics.viewScaleY = engine::Director::getInstance()->getScaleY();
  metrics.layoutFactor = CMainApp::isDeviceLayoutTypeLarge();
  return metrics;
}

float RummyApplication::readVisibleWidth() const { return engine::Director::getInstance()->getVisibleSize().width; }

float RummyApplication::GET_FONT_SIZE_VERY_SMALL() const {
  return appcore::fontSizeFor(appcore::kFontBaseVerySmall, readFontMetrics());
}
float RummyApplication::GET_FONT_SIZE_VERY_SMALLEST() const {
  return appcore::fontSizeFor(appcore::kFontBaseVerySmallest, readFontMetrics());
}
float RummyApplication::GET_FONT_SIZE_SMALLEST() const {
  return appcore::fontSizeFor(appcore::kFontBaseSmallest, readFontMetrics());
}
float RummyApplication::GET_FONT_SIZE_SMALLER() const {
  return appcore::fontSizeFor(appcore::kFontBaseSmaller, readFontMetrics());
}
float RummyApplication::GET_FONT_SIZE_SMALL() const {
  return appcore::fontSizeFor(appcore::kFontBaseSmall, readFontMetrics());
}
float RummyApplication::GET_FONT_SIZE_REGULAR() const {
  return appcore::fontSizeFor(appcore::kFontBaseRegular, readFontMetrics());
}
float RummyApplication::GET_FONT_SIZE_HEADING() const {
  return appcore::fontSizeFor(appcore::kFontBaseHeading, readFontMetrics());
}
float RummyApplication::GET_FONT_SIZE_LARGE() const {
  return appcore::fontSizeFor(appcore::kFontBaseLarge, readFontMetrics());
}
float RummyApplication::GET_FONT_SIZE_LARGER() const {
  return appcore::fontSizeFor(appcore::kFontBaseLarger, readFontMetrics());
}
float RummyApplication::GET_FONT_SIZE_VERY_VERY_LARGE() const {
  return appcore::fontSizeFor(appcore::kFontBaseVeryVeryLarge, readFontMetrics());
}

void RummyApplication::setSafeArea(float p1, float p2, float p3, float p4) {
  const appcore::SafeAreaReport report = appcore::safeAreaFromHost(p1, p2, p3, p4);
  m_safeArea = report.safeArea;
  m_androidSafeArea = report.androidSafeArea;
}

engine::Vec2 RummyApplication::getUpdatedLeftPositionAsPerSafeArea(const engine::Vec2& position,
                                                                   const engine::Vec2& anchor,
                                                                   const engine::Size& size) const {
  const float x = appcore::leftPositionXAsPerSafeArea(position.x, anchor.x, size.width, m_safeArea.leftInset);
  return engine::Vec2(x, position.y);
}

engine::Vec2 RummyApplication::getUpdatedRightPositionAsPerSafeArea(const engine::Vec2& position,
                                                                    const engine::Vec2& anchor,
                                                                    const engine::Size& size) const {
  const float x = appcore::rightPositionXAsPerSafeArea(position.x, anchor.x, size.width, readVisibleWidth(),
                                                       m_safeArea.rightInset);
  return engine::Vec2(x, position.y);
}
