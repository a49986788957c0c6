/*
 * Draws an empty seat as a picture with a caption and an arrow that moves up and down for ever.
 * create() returns an autoreleased sprite already fitted out by initSprite(), or null. The arrow
 * is found again only by its tag, so it can be stopped and restarted without a stored pointer.
 */
#include "SitSprite.h"

#include "Classes/ui/common/ScreenContext.h"
#include "engine/core/Actions.h"
#include "engine/gfx/Label.h"

namespace {
constexpr const char* kSeatFrame = "sit_here.png";
constexpr const char* kArrowFrame = "sit_arrow.png";
}  // namespace

SitSprite* SitSprite::create() {
  auto* seat = new SitSprite();
  if (!seat->initWithSpriteFrameName(kSeatFrame)) {
    delete seat;
    return nullptr;
  }
  seat->autorelease();
  seat->initSprite();
  return seat;
}

void SitSprite::initSprite() {
  const engine::Size box = getBoundingBox().size;
  if (engine::Label* label = engine::Label::createWithSystemFont("Sit Here", "helvetica.ttf", ScreenContext::smallest())) {
    label->setColor({255, 255, 255});
    label->setAnchorPoint({0.5f, 0});
    label->setPosition(box.width / 2, 0.1f * box.height);
    addChild(label, 0);
  }
  startAnimation();
}

void SitSprite::startAnimation() {
  engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName(kArrowFrame);
  if (!arrow) return;
  const engine::Size box = getBoundingBox().size;
  const engine::Vec2 rest(box.width / 2, 0.55f * box.height);
  arrow->setPosition(rest);
  addChild(arrow, 1, kArrowTag);
  // The first move covers 14 units, from rest to the top; after that the arrow swings 28 units
  // each way.
  arrow->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::MoveTo::create(0.5f, {rest.x, rest.y + kBounce}),
                               engine::MoveTo::create(0.5f, {rest.x, rest.y - kBounce}))));
}

void SitSprite::stopAnimation() { removeChildByTag(kArrowTag, true); }

// startAnimation() adds an arrow without looking for an old one, so the tagged arrows go first;
// otherwise two would bounce together.
void SitSprite::setThemeImages() {
  setSpriteFrame(kSeatFrame);
  while (getChildByTag(kArrowTag)) removeChildByTag(kArrowTag, true);
  startAnimation();
}
