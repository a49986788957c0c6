/*
 * Builds message strips by putting one system-font label on a picture and sizing the picture
 * around the text. The self-hiding kind also tags its label and records whether it has an arrow
 * head. A later text update depends on both: it finds the label by the tag and picks the layout
 * from the arrow-head flag. The strip is sized only when it is built, so new text is fitted to the
 * strip.
 */
#include "MessageStrip.h"

#include "AutoHideSprite.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"

namespace velmo {

namespace {

// Share of the strip's width the text may take before it wraps.
constexpr float kWrapShare = 0.95f;
// Width of the wrapping text box, as a share of the strip's width.
constexpr float kBoxShare = 0.975f;

// The centre anchor makes the positions set by the builders the label's midpoint. A nullptr goes
// up to the builder, which then returns no strip.
engine::Label* makeLabel(const std::string& text, const std::string& fontName, int fontSize,
                         const engine::Color3B& color) {
  engine::Label* label = engine::Label::createWithSystemFont(text, fontName, static_cast<float>(fontSize));
  if (!label) return nullptr;
  label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  label->setColor(color);
  return label;
}

// The frame cache is asked first; a frame that gives no sprite falls through to loading the
// picture as a file.
engine::Scale9Sprite* makeBackground(const std::string& picture) {
  if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture)) {
    if (engine::Scale9Sprite* fromFrame = engine::Scale9Sprite::createWithSpriteFrame(frame)) return fromFrame;
  }
  return engine::Scale9Sprite::create(picture);
}

// The label sits higher with an arrow head, leaving more room below it: 48.75 on a strip 75 high,
// against 37.5 without.
float labelY(const engine::Size& strip, bool arrowHead) { return (arrowHead ? 0.65f : 0.5f) * strip.height; }

}  // namespace

engine::Scale9Sprite* MessageStrip::getSpriteWithText(const std::string& text, const std::string& picture,
                                                      const std::string& fontName, int fontSize,
                                                      const engine::Color3B& color) {
  engine::Label* label = makeLabel(text, fontName, fontSize, color);
  engine::Scale9Sprite* background = makeBackground(picture);
  if (!label || !background) return nullptr;  // both autoreleased: nothing is left behind
  background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  const engine::Size textSize = label->getContentSize();
  // A label of 100 x 20 gives a strip of 115 x 30, with the label centred at (57.5, 15).
  background->setContentSize(engine::Size(textSize.width + 15, textSize.height + 10));
  background->addChild(label);
  const engine::Size size = background->getContentSize();
  label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
  return background;
}

AutoHideSprite* MessageStrip::getAutoHideSpriteWithText(const std::string& text, const std::string& picture,
                                                        const std::string& fontName, int fontSize,
                                                        const engine::Color3B& color, bool arrowHead) {
  engine::Label* label = makeLabel(text, fontName, fontSize, color);
  AutoHideSprite* strip = AutoHideSprite::create(picture);
  if (!label || !strip) return nullptr;
  // updateErrorSpriteText finds the label only by this tag. getSpriteWithText sets none, so its
  // strips cannot be updated there.
  label->setTag(kLabelTag);
  strip->setArrowHead(arrowHead);
  strip->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  strip->addChild(label);
  const engine::Size textSize = label->getContentSize();
  // A label of 100 x 20 gives 125 x 75 with an arrow head and 115 x 30 without.
  strip->setContentSize(arrowHead ? engine::Size(textSize.width + 25, textSize.height + 55)
                                  : engine::Size(textSize.width + 15, textSize.height + 10));
  const engine::Size size = strip->getContentSize();
  label->setPosition(engine::Vec2(0.5f * size.width, labelY(size, arrowHead)));
  return strip;
}

void MessageStrip::updateErrorSpriteText(engine::Node* strip, const std::string& text) {
  if (!strip) return;
  auto* label = dynamic_cast<engine::Label*>(strip->getChildByTag(kLabelTag));
  if (!label) return;
  auto* autoHide = dynamic_cast<AutoHideSprite*>(strip);
  // A node that is not an AutoHideSprite is laid out as a strip without an arrow head.
  const bool arrowHead = autoHide && autoHide->isArrowHeadPresent();
  const engine::Size size = strip->getContentSize();

  label->setString(text);
  // On a strip 200 wide the limit is 190, and the box set below is 195 wide.
  if (label->getContentSize().width > kWrapShare * size.width) {
    label->setDimensions(kBoxShare * size.width, label->getDimensions().height);
    label->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    label->setOverflow(engine::Label::Overflow::SHRINK);
    label->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    label->setHeight((arrowHead ? 0.5f : 0.95f) * size.height);
    // The anchor is now the top left corner. On a 200 x 100 strip the box starts at (5, 95) and
    // reaches down to 45 with an arrow head, or to 0 without.
    label->setPosition(engine::Vec2((1.0f - kBoxShare) * size.width, 0.95f * size.height));
    return;
  }
  label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  label->setPosition(engine::Vec2(0.5f * size.width, labelY(size, arrowHead)));
}

}  // namespace velmo
