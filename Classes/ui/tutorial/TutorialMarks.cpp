/*
 * Builds the plate and the arrow as detached nodes and sets a node handed in to an endless scaling
 * loop. The two builders look for their picture in the sprite-frame cache first and return null
 * without it, so a caller must test the result before attaching it. No state is kept between
 * calls.
 */
#include "TutorialMarks.h"

#include "Classes/app/TutorialFace.h"
#include "engine/core/Actions.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"

namespace tutorial_marks {

namespace {
constexpr const char* kPlate = "table_notification.png";
constexpr const char* kArrow = "pick_card_hint_arrow.png";
constexpr float kBob = 10.0f;
constexpr float kBobSeconds = 0.5f;
}  // namespace

bool frameExists(const std::string& name) {
  return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr;
}

engine::Sprite* notificationPlate(const std::string& text, float labelHeight) {
  if (!frameExists(kPlate)) return nullptr;
  engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName(kPlate);
  if (!plate) return nullptr;
  TutorialFace* a = TutorialFace::current();
  // Without a face there are no configured sizes to ask for, so 14 is used.
  const float size = !a ? 14.0f
                        : (tutorial_table::usesSmallerFont(text) ? a->GET_FONT_SIZE_SMALLER() : a->GET_FONT_SIZE_SMALL());
  // A label that cannot be made is left out and the plate is returned without text.
  if (engine::Label* label = engine::Label::createWithSystemFont(text, "helvetica.ttf", size)) {
    label->setColor(engine::Color3B(255, 255, 255));
    label->setPosition(
        engine::Vec2(plate->getContentSize().width / 2, labelHeight * plate->getContentSize().height));
    plate->addChild(label);
  }
  return plate;
}

engine::Sprite* bobbingArrow(const tutorial_table::ArrowPlacement& place) {
  if (!place.shown || !frameExists(kArrow)) return nullptr;
  engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName(kArrow);
  if (!arrow) return nullptr;
  // Rotation turns the picture about its anchor, so the middle of the right edge stays on the
  // given point at every angle.
  arrow->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
  const engine::Vec2 at(place.x, place.y);
  arrow->setPosition(at);
  arrow->setRotation(place.rotation);
  const engine::Vec2 step = place.bobsVertically ? engine::Vec2(0, kBob) : engine::Vec2(kBob, 0);
  // Both targets are absolute, so the arrow cannot drift. From x = 100 it swings between 90 and
  // 110; the very first move covers 10 units, each later one 20.
  arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::MoveTo::create(kBobSeconds, at - step), engine::MoveTo::create(kBobSeconds, at + step))));
  return arrow;
}

void pulse(engine::Node* node, float high, float low, float seconds) {
  if (!node) return;
  // Keeps a second call from stacking another scale loop on the first. It also ends whatever else
  // was running on the node, such as a move.
  node->stopAllActions();
  node->unscheduleAllCallbacks();
  node->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::ScaleTo::create(seconds, high), engine::ScaleTo::create(seconds, low))));
}

}  // namespace tutorial_marks
