/*
 * Carries a notice through its whole life: creation keeps only the text, entering the scene
 * measures and builds the box, and a chain of actions slides the banner in, holds it and slides it
 * out until it removes itself. onEnter sets layerSize_ before addBackGround, which derives the
 * shown and hidden positions from it. showNotification comes last because it needs both the box
 * and these positions.
 */
#include "NotificationLayer.h"

#include "Classes/app/CommonFace.h"
#include "DialogLayout.h"
#include "ScreenContext.h"
#include "engine/core/ActionComposite.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "velmo/ImagePaths.h"

namespace {

constexpr const char* kBoxPicture = "qd_redBox.png";
constexpr const char* kFont = "helvetica.ttf";
const engine::Color3B kBoxColour(179, 0, 0);

}  // namespace

NotificationLayer* NotificationLayer::createNotificationLayer(const std::string& text, bool onTable) {
  // An empty text has nothing to show: no banner at all (one that never
  // moved would sit under tag 3000 and hold up every later notice).
  if (text.empty()) return nullptr;
  auto* layer = new NotificationLayer(text, onTable);
  if (!layer->init()) {
    // The layer is not in the autorelease pool yet, so a failed init is undone by a plain delete.
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool NotificationLayer::replace(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) return false;
  text.replace(at, from.size(), to);
  return true;
}

void NotificationLayer::onEnter() {
  Layer::onEnter();
  const engine::Size visible = ScreenContext::visibleSize();
  layerSize_ = engine::Size(visible.width,
                            DialogLayout::bannerLayerHeight(visible.height, ImagePaths::ASPECT_RATIO_FOR_TABS()));
  setContentSize(layerSize_);
  addBackGround();
  showNotification();
}

void NotificationLayer::addBackGround() {
  if (message_.empty()) return;
  const engine::Size visible = ScreenContext::visibleSize();
  engine::Label* label = engine::Label::createWithSystemFont(message_, kFont, ScreenContext::regular(),
                                                             engine::Size::ZERO, engine::TextHAlignment::CENTER,
                                                             engine::TextVAlignment::CENTER);
  engine::Scale9Sprite* box = engine::Scale9Sprite::create(kBoxPicture);
  if (!label || !box) return;
  // The one-line width decides about wrapping, so it is measured before the limit is set; the size
  // read for the box below is then the wrapped one.
  const bool wraps = DialogLayout::bannerWraps(label->getContentSize().width, visible.width);
  if (wraps) label->setMaxLineWidth(0.9f * visible.width);
  box->setPreferredSize(DialogLayout::bannerBoxSize(label->getContentSize(), wraps, visible.width));
  box->setColor(kBoxColour);
  box->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
  box->setPosition(0.5f * layerSize_.width, layerSize_.height);
  addChild(box, 0, kBoxTag);

  // With a visible height of 1000 and a layer height of 200, the banner rests at y 800, flush with
  // the top edge, and hides at y 1200, wholly above it.
  shownPosition_ = engine::Vec2(0, visible.height - layerSize_.height);
  hiddenPosition_ = engine::Vec2(0, visible.height + layerSize_.height);
  setPosition(hiddenPosition_);

  label->setTextColor(engine::Color4B::WHITE);
  label->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
  box->addChild(label, 0, kLabelTag);
}

float NotificationLayer::holdSeconds() {
  CommonFace* app = CommonFace::current();
  if (!app || !app->isTableShuffleNotification()) return kHoldSeconds;
  // The time is read before the reset below; the next banner holds for kHoldSeconds again unless
  // the flag is set anew.
  const float seconds = static_cast<float>(app->getTableShuffleNotificationShowTime());
  app->setTableShuffleNotification(false);
  app->setTableShuffleNotificationShowTime(0);
  return seconds;
}

void NotificationLayer::showNotification() {
  if (!getChildByTag(kBoxTag)) return;
  // holdSeconds runs while the sequence is being put together, so the application's flag is used
  // up when the slide-in starts, not when the hold begins.
  runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, shownPosition_),
                                     engine::DelayTime::create(holdSeconds()),
                                     engine::CallFunc::create([this] { hideNotification(); })));
}

void NotificationLayer::hideNotification() {
  runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, hiddenPosition_),
                                     engine::RemoveSelf::create()));
}
