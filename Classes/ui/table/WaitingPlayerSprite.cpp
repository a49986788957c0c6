/*
 * Builds the empty-seat sprite with its caption and an endlessly turning wheel. The factory loads
 * the picture first, because caption and wheel are both placed from the sprite's bounding box.
 */
#include "WaitingPlayerSprite.h"

#include "Classes/ui/common/ScreenContext.h"
#include "engine/core/Actions.h"
#include "engine/gfx/Label.h"

namespace {
constexpr const char* kSeatFrame = "sit_here.png";
constexpr const char* kSpinnerFrame = "spinner.png";
}  // namespace

WaitingPlayerSprite* WaitingPlayerSprite::waitingPlayerSpriteCreate() {
  auto* seat = new WaitingPlayerSprite();
  if (!seat->initWithSpriteFrameName(kSeatFrame)) {
    delete seat;
    return nullptr;
  }
  seat->autorelease();
  seat->initSprite();
  return seat;
}

void WaitingPlayerSprite::initSprite() {
  const engine::Size box = getBoundingBox().size;
  engine::Label* label = engine::Label::createWithSystemFont(
      "Waiting for player", "helvetica.ttf", ScreenContext::smaller(), engine::Size(0.9f * box.width, 0),
      engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
  if (label) {
    label->setColor({255, 255, 255});
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(box.width / 2, 0.55f * label->getContentSize().height);
    addChild(label, 0);
  }
  startAnimation();
}

void WaitingPlayerSprite::startAnimation() {
  engine::Node* spinner = getChildByTag(kSpinnerTag);
  // The wheel is looked up by its tag, so a repeated call reuses it instead of stacking a second
  // one.
  if (!spinner) {
    spinner = engine::Sprite::createWithSpriteFrameName(kSpinnerFrame);
    if (!spinner) return;
    const engine::Size box = getBoundingBox().size;
    spinner->setPosition(box.width / 2, box.height - 0.6f * spinner->getContentSize().height);
    addChild(spinner, 2, kSpinnerTag);
  }
  // Without this stop, a second call would add another rotation to the running one and the wheel
  // would turn faster.
  spinner->stopAllActions();
  spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 360.0f)));
}
