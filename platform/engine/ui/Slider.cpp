/*
 * Shows a value from 0 to maxPercent_ as a ball on a bar, with a progress picture clipped at the
 * ball, and lets touches set it. percent_ is the shared state: setPercent limits it, and
 * placeBallAndProgress derives the ball's position and the clip width from it and the current
 * size. Loading a texture replaces that part and applies the stored scale-9 and press state again,
 * so textures can be changed at any time after init. Events come from the touch handlers;
 * setPercent called from code sends none.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Touch.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/ClippingRectangleNode.h"

namespace engine {
namespace ui {
namespace {

Scale9Sprite* makeBar(const std::string& name, Widget::TextureResType type) {
  // An empty name means the part is left out, so bar_ and progress_ may be null and are checked
  // before use.
  if (name.empty()) return nullptr;
  return type == Widget::TextureResType::PLIST ? Scale9Sprite::createWithSpriteFrameName(name)
                                                : Scale9Sprite::create(name);
}

}  // namespace

Slider* Slider::create() { return create("", ""); }

Slider* Slider::create(const std::string& barTexture, const std::string& normalBallTexture,
                       TextureResType resType) {
  auto* slider = new Slider();
  if (!slider->init()) {
    delete slider;
    return nullptr;
  }
  slider->loadBarTexture(barTexture, resType);
  slider->loadSlidBallTextureNormal(normalBallTexture, resType);
  slider->autorelease();
  return slider;
}

bool Slider::init() {
  if (!Widget::init()) return false;
  progressClip_ = ClippingRectangleNode::create();
  // The orders stack the parts: bar at -2, progress at -1, ball at 1.
  addChild(progressClip_, -1);
  ball_ = Node::create();
  ball_->setAnchorPoint(Vec2(0.5f, 0.5f));
  addChild(ball_, 1);
  Widget::ignoreContentAdaptWithSize(true);
  setTouchEnabled(true);
  return true;
}

void Slider::loadBarTexture(const std::string& fileName, TextureResType resType) {
  if (bar_) removeChild(bar_, true);
  bar_ = makeBar(fileName, resType);
  if (bar_) {
    // The new sprite knows nothing of earlier settings, so they are applied again.
    bar_->setScale9Enabled(scale9Enabled_);
    if (scale9Enabled_) bar_->setCapInsets(capInsets_);
    bar_->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(bar_, -2);
  }
  // A new texture can change the natural size reported by getVirtualRendererSize(), so the size is
  // set anew.
  Widget::setContentSize(getCustomSize());
}

void Slider::loadProgressBarTexture(const std::string& fileName, TextureResType resType) {
  if (progress_) progressClip_->removeChild(progress_, true);
  progress_ = makeBar(fileName, resType);
  if (progress_) {
    progress_->setScale9Enabled(scale9Enabled_);
    if (scale9Enabled_) progress_->setCapInsets(capInsets_);
    progress_->setAnchorPoint(Vec2());
    progressClip_->addChild(progress_);
  }
  // Called directly because the slider's own size has not changed, yet the new picture must still
  // be stretched to it.
  onSizeChanged();
}

void Slider::loadBall(Sprite*& slot, const std::string& name, TextureResType resType) {
  if (slot) ball_->removeChild(slot, true);
  // Cleared before loading, so an empty name or a failed load leaves null and not a pointer to the
  // removed sprite.
  slot = nullptr;
  if (!name.empty()) {
    slot = resType == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    if (slot) {
      slot->setAnchorPoint(Vec2());
      ball_->addChild(slot);
    }
  }
  // The normal picture sets the size of the ball node, whose middle anchor then centres that
  // picture on the value's position.
  if (ballNormal_) ball_->setContentSize(ballNormal_->getContentSize());
  // Applies the current state again; otherwise the new sprite could show together with the one
  // already visible.
  if (!isBright()) onPressStateChangedToDisabled();
  else if (isHighlighted()) onPressStateChangedToPressed();
  else onPressStateChangedToNormal();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled, TextureResType resType) {
  loadSlidBallTextureNormal(normal, resType);
  loadSlidBallTexturePressed(pressed, resType);
  loadSlidBallTextureDisabled(disabled, resType);
}

void Slider::loadSlidBallTextureNormal(const std::string& normal, TextureResType resType) {
  loadBall(ballNormal_, normal, resType);
}
void Slider::loadSlidBallTexturePressed(const std::string& pressed, TextureResType resType) {
  loadBall(ballPressed_, pressed, resType);
}
void Slider::loadSlidBallTextureDisabled(const std::string& disabled, TextureResType resType) {
  loadBall(ballDisabled_, disabled, resType);
}

void Slider::setScale9Enabled(bool enabled) {
  scale9Enabled_ = enabled;
  for (Scale9Sprite* s : {bar_, progress_}) {
    if (!s) continue;
    s->setScale9Enabled(enabled);
    if (enabled) s->setCapInsets(capInsets_);
  }
  Widget::ignoreContentAdaptWithSize(!enabled);
}

void Slider::setCapInsets(const Rect& capInsets) {
  // Kept even while scale-9 is off; setScale9Enabled and the texture loads apply it later.
  capInsets_ = capInsets;
  for (Scale9Sprite* s : {bar_, progress_}) {
    if (s && scale9Enabled_) s->setCapInsets(capInsets);
  }
}

Size Slider::getVirtualRendererSize() const { return bar_ ? bar_->getOriginalSize() : Size(); }

void Slider::setMaxPercent(int maxPercent) {
  // At least 1, because placeBallAndProgress divides by it.
  maxPercent_ = std::max(1, maxPercent);
  // Limits the value to the new maximum (80 becomes 50 when the maximum drops to 50) and moves the
  // ball, whose place depends on the maximum even if the value stays.
  setPercent(percent_);
}

void Slider::setPercent(int percent) {
  percent_ = std::min(maxPercent_, std::max(0, percent));
  placeBallAndProgress();
}

// Rounds to the nearest step and limits the result: with width 200 and maximum 100, x = 51 gives
// 25.5 and so 26, x = -10 gives 0 and x = 250 gives 100. A slider without width gives 0 and avoids
// the division.
int Slider::percentForWorldPoint(const Vec2& worldPoint) const {
  const float width = getContentSize().width;
  if (width <= 0.0f) return 0;
  const float x = convertToNodeSpace(worldPoint).x;
  const long value = std::lround(x / width * static_cast<float>(maxPercent_));
  return static_cast<int>(std::min<long>(maxPercent_, std::max<long>(0, value)));
}

void Slider::onSizeChanged() {
  const Size& size = getContentSize();
  if (bar_) {
    bar_->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    bar_->setContentSize(size);
  }
  if (progress_) progress_->setContentSize(size);
  placeBallAndProgress();
}

void Slider::placeBallAndProgress() {
  const Size& size = getContentSize();
  // With width 200 and 25 of 100, x is 50: the ball's centre sits there and the progress picture
  // shows from 0 to 50.
  const float x = size.width * static_cast<float>(percent_) / static_cast<float>(maxPercent_);
  if (ball_) ball_->setPosition(Vec2(x, size.height * 0.5f));
  if (progressClip_) progressClip_->setClippingRegion(Rect(0.0f, 0.0f, x, size.height));
}

void Slider::showBall(Sprite* shown) {
  // With null, every loaded picture is hidden, as happens in the normal state when no normal
  // picture is loaded.
  for (Sprite* s : {ballNormal_, ballPressed_, ballDisabled_}) {
    if (s) s->setVisible(s == shown);
  }
}

void Slider::onPressStateChangedToNormal() { showBall(ballNormal_); }
void Slider::onPressStateChangedToPressed() { showBall(ballPressed_ ? ballPressed_ : ballNormal_); }
void Slider::onPressStateChangedToDisabled() { showBall(ballDisabled_ ? ballDisabled_ : ballNormal_); }

void Slider::send(EventType type) {
  if (!callback_) return;
  // A copy, so the handler may replace the callback while it runs.
  auto callback = callback_;
  callback(this, type);
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
  if (!Widget::onTouchBegan(touch, event)) return false;
  RefPtr<Slider> keep(this);
  // The ball jumps to the finger on the press itself, before the listener hears of it.
  // ON_PERCENTAGE_CHANGED follows even if the value is the same as before.
  setPercent(percentForWorldPoint(touch->getLocation()));
  send(EventType::ON_SLIDEBALL_DOWN);
  send(EventType::ON_PERCENTAGE_CHANGED);
  return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
  RefPtr<Slider> keep(this);
  setPercent(percentForWorldPoint(touch->getLocation()));
  send(EventType::ON_PERCENTAGE_CHANGED);
  Widget::onTouchMoved(touch, event);
}

// The value stays as the last move left it; the release point is not read. The base class goes
// first, so its own release handling is done when the listener runs.
void Slider::onTouchEnded(Touch* touch, Event* event) {
  RefPtr<Slider> keep(this);
  Widget::onTouchEnded(touch, event);
  send(EventType::ON_SLIDEBALL_UP);
}

// A cancelled touch keeps the value reached so far and does not return to the one before the
// press.
void Slider::onTouchCancelled(Touch* touch, Event* event) {
  RefPtr<Slider> keep(this);
  Widget::onTouchCancelled(touch, event);
  send(EventType::ON_SLIDEBALL_CANCEL);
}

}  // namespace ui
}  // namespace engine
