// RummyApplication: font sizes, the safe area and the last entered text.
// The arithmetic is in FontSizes; this file reads the engine and the host.

#include "RummyApplication.h"

#include "AppKeyboardNotice.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "xmpp/session/CMainApp.h"

namespace {

// An http or https address with a host (no file:, javascript: or the app's own scheme).
bool isWebAddress(const std::string& address) {
  for (const std::string prefix : {"https://", "http://"}) {
    if (address.size() > prefix.size() && address.compare(0, prefix.size(), prefix) == 0) {
      const char first = address[prefix.size()];
      return first != '/' && first != '?' && first != '#';
    }
  }
  // Reached when neither prefix fits, which includes an empty address.
  return false;
}

}  // namespace

// Gathers the three inputs anew on each call and stores nothing, so a changed view scale shows in
// the next size asked for, while a size a screen has already taken stays as it was.
appcore::FontMetrics RummyApplication::readFontMetrics() const {
  appcore::FontMetrics metrics;
  metrics.deviceFontScale = GameHelper::getDeviceScaleFactorForFont();
  metrics.viewScaleY = engine::Director::getInstance()->getScaleY();
  metrics.layoutFactor = CMainApp::isDeviceLayoutTypeLarge();
  return metrics;
}

float RummyApplication::readVisibleWidth() const { return engine::Director::getInstance()->getVisibleSize().width; }

// This getter and its siblings differ only in the base constant they hand to fontSizeFor; the
// scaling is shared, so a change to readFontMetrics moves every size together.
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

// Replaces both stored reports from one conversion, so they always describe the same host call.
// The meaning of the four values is settled by their order in safeAreaFromHost, so pass them on
// unchanged.
void RummyApplication::setSafeArea(float p1, float p2, float p3, float p4) {
  const appcore::SafeAreaReport report = appcore::safeAreaFromHost(p1, p2, p3, p4);
  m_safeArea = report.safeArea;
  m_androidSafeArea = report.androidSafeArea;
}

// Only x is adjusted; y comes back as given. The anchor and width go along because position names
// the anchor point, not the node's edge: with anchor x 0.5 and width 100, the left edge lies 50
// left of position.x.
engine::Vec2 RummyApplication::getUpdatedLeftPositionAsPerSafeArea(const engine::Vec2& position,
                                                                   const engine::Vec2& anchor,
                                                                   const engine::Size& size) const {
  const float x = appcore::leftPositionXAsPerSafeArea(position.x, anchor.x, size.width, m_safeArea.leftInset);
  return engine::Vec2(x, position.y);
}

engine::Vec2 RummyApplication::getUpdatedRightPositionAsPerSafeArea(const engine::Vec2& position,
                                                                    const engine::Vec2& anchor,
                                                                    const engine::Size& size) const {
  // The right side also needs the visible width, since its inset is measured from the far edge and
  // not from zero. The width is read at call time, so a position computed before a resize must be
  // computed again.
  const float x = appcore::rightPositionXAsPerSafeArea(position.x, anchor.x, size.width, readVisibleWidth(),
                                                       m_safeArea.rightInset);
  return engine::Vec2(x, position.y);
}

// ---- Helpers the screens share ----

engine::Node* RummyApplication::getSpriteWithLabel(const std::string& text, const std::string& picture,
                                                   const std::string& font, const engine::Color3B& colour,
                                                   float fontSize) {
  engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(picture);
  engine::Label* label = engine::Label::createWithSystemFont(text, font, fontSize);
  // Both objects are needed, so a picture or font that cannot be created gives null; callers must
  // test the result before adding it.
  if (!sprite || !label) return nullptr;
  label->setColor(colour);
  const engine::Size size = label->getContentSize();
  // The box is the text plus a fifth in each direction: a label of 100 by 20 gets a box of 120 by
  // 24. It is sized from the label, so text and font must be set first.
  sprite->setPreferredSize(engine::Size(1.2f * size.width, 1.2f * size.height));
  // Reads the size back after setPreferredSize, so the label is centred in what the sprite reports
  // and not in what was asked for; 120 by 24 puts it at 60, 12.
  const engine::Size box = sprite->getBoundingBox().size;
  label->setPosition(box.width / 2, box.height / 2);
  sprite->addChild(label);
  return sprite;
}

void RummyApplication::keyboardNotificationOccurs(const std::string& text, float height, float duration) {
  // Listed by priority: chat, coupon code, sign-in, then the game table. A view that is absent, or
  // is not a Node, becomes null here and is skipped below.
  engine::Node* candidates[] = {dynamic_cast<engine::Node*>(getChatLayer()), getRedeemCouponCodeLayer(),
                                dynamic_cast<engine::Node*>(getSignUp_SignIn_view()), getGamePlayLayer()};
  for (engine::Node* shown : candidates) {
    if (!shown) continue;
    if (auto* listener = dynamic_cast<AppKeyboardNotice*>(shown)) {
      listener->keyboardNotificationOccurs(text, height, duration);
    }
    // Stops at the first layer present even if it is not a listener, so a layer further down the
    // list never reacts to a keyboard opened for one ahead of it.
    return;
  }
}

void RummyApplication::testWeb(const std::string& address) {
  // The check comes before openURL because that call hands the address to the platform, which may
  // also act on other schemes; a refused address is logged without its text.
  if (!isWebAddress(address)) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, "RummyApplication", "testWeb: not a web address");
    return;
  }
  engine::Application::getInstance()->openURL(address);
}
