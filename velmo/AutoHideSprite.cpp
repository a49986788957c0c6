#include "AutoHideSprite.h"

#include "engine/core/ActionComposite.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/gfx/SpriteFrame.h"

AutoHideSprite* AutoHideSprite::create(const std::string& fileName) {
  auto* sprite = new AutoHideSprite();
  if (sprite->initWithFile(fileName)) {
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}

AutoHideSprite::~AutoHideSprite() = default;

void AutoHideSprite::setVisible(bool visible) {
  engine::Sprite::setVisible(visible);
  // Every countdown goes, not only the first found: a leftover one would
  // hide a sprite that was shown again before its new delay ran out.
  stopAllActionsByTag(kHideActionTag);
  if (visible) startCountdown();
}

void AutoHideSprite::onEnter() {
  engine::Sprite::onEnter();
  if (isVisible()) startCountdown();
}

void AutoHideSprite::startCountdown() {
  stopAllActionsByTag(kHideActionTag);
  engine::Action* countdown = engine::Sequence::create(engine::DelayTime::create(delayTime_),
                                                       engine::CallFunc::create([this] { setVisible(false); }));
  countdown->setTag(kHideActionTag);
  runAction(countdown);
}
