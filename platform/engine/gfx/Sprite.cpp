/*
 * Shows a rectangle of a texture as one quad, optionally turned, trimmed and flipped. The
 * factories and init variants lead to either a texture with a rectangle or a sprite frame, and
 * both end in setTextureRect, which resets the picture state and sets the content size. Frame data
 * that this call clears is therefore filled in after it. The frame object is a cache over the
 * texture, rectangle and offsets: it is dropped when they change and built again on request.
 * Drawing reads those fields directly and never needs the frame.
 */
#include "engine/gfx/Sprite.h"

#include "engine/core/Log.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"
#include "engine/gfx/gfx_internal.h"

namespace engine {

Sprite::~Sprite() = default;

bool Sprite::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  return true;
}

Sprite* Sprite::create() {
  auto* s = new Sprite();
  return internal::finishCreate(s, s->init());
}

Sprite* Sprite::create(const std::string& fileName) {
  auto* s = new Sprite();
  return internal::finishCreate(s, s->initWithFile(fileName));
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect) {
  auto* s = new Sprite();
  // A failed load needs no check here, since initWithTexture returns false for a null texture.
  return internal::finishCreate(
      s, s->initWithTexture(TextureCache::getInstance()->addImage(fileName), rect, false));
}

Sprite* Sprite::createWithTexture(std::shared_ptr<Texture2D> texture) {
  auto* s = new Sprite();
  return internal::finishCreate(s, s->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                  bool rotated) {
  auto* s = new Sprite();
  return internal::finishCreate(s, s->initWithTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  auto* s = new Sprite();
  return internal::finishCreate(s, s->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  auto* s = new Sprite();
  return internal::finishCreate(s, s->initWithSpriteFrameName(frameName));
}

bool Sprite::initWithFile(const std::string& fileName) {
  std::shared_ptr<Texture2D> texture = TextureCache::getInstance()->addImage(fileName);
  if (!texture) return false;
  return initWithTexture(texture);
}

bool Sprite::initWithTexture(std::shared_ptr<Texture2D> texture) {
  if (!texture) return false;
  // Read before the pointer is moved from, because texture is null afterwards.
  const Size size = texture->getContentSize();
  return initWithTexture(std::move(texture), Rect(0, 0, size.width, size.height), false);
}

bool Sprite::initWithTexture(std::shared_ptr<Texture2D> texture, const Rect& rect, bool rotated) {
  // The null test comes first, so init() isn't run for a sprite that can't be completed.
  if (!texture || !init()) return false;
  texture_ = std::move(texture);
  // The rectangle's own size serves as the untrimmed size, so there is no trimmed border.
  setTextureRect(rect, rotated, rect.size);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (frame == nullptr || !frame->getTexture() || !init()) return false;
  setSpriteFrame(frame);
  return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) {
    ENGINE_LOG_WARNING("no sprite frame named \"%s\"", frameName.c_str());
    return false;
  }
  return initWithSpriteFrame(frame);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (frame == nullptr) {
    ENGINE_LOG_ERROR("Sprite::setSpriteFrame: null frame ignored");
    return;
  }
  RefPtr<SpriteFrame> keep(frame);  // the frame may be the one setTextureRect drops
  texture_ = frame->getTexture();
  // Clears frame_ and offset_, so both must be assigned after this call. Setting the offset
  // earlier would draw a trimmed picture centred instead of at its place.
  setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
  offset_ = frame->getOffset();
  frame_ = keep;
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) {
    ENGINE_LOG_WARNING("no sprite frame named \"%s\"; picture unchanged", frameName.c_str());
    return;
  }
  setSpriteFrame(frame);
}

// Builds a frame from the current fields when none is held, and keeps it so that repeated calls
// return the same object. frame_ is mutable to allow this in a const method.
SpriteFrame* Sprite::getSpriteFrame() const {
  if (!texture_) return nullptr;
  if (!frame_) {
    frame_ = SpriteFrame::createWithTexture(texture_, rect_, rotated_, offset_, untrimmed_);
  }
  return frame_.get();
}

// Compares what is shown, not the pointer, so a different frame object with the same texture,
// rectangle, turn and offset counts as displayed. The original size isn't compared.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
  return frame != nullptr && frame->getTexture() == texture_ && frame->getRect() == rect_ &&
         frame->isRotated() == rotated_ && frame->getOffset() == offset_;
}

void Sprite::setAnimationFrame(Ref* frame) {
  // The cast gives null both for a null argument and for another type, so one test covers both.
  auto* spriteFrame = dynamic_cast<SpriteFrame*>(frame);
  if (spriteFrame == nullptr) {
    ENGINE_LOG_ERROR("Sprite: an animation frame that is not a SpriteFrame is ignored");
    return;
  }
  setSpriteFrame(spriteFrame);
}

Ref* Sprite::getAnimationFrame() const { return getSpriteFrame(); }

void Sprite::setTexture(std::shared_ptr<Texture2D> texture) {
  // Has to be worked out before texture_ is replaced, as it describes the old picture.
  const bool hadPicture = texture_ && rect_.size.width > 0 && rect_.size.height > 0;
  texture_ = std::move(texture);
  // A held frame still refers to the previous texture, so it can't be returned for the new one.
  frame_.reset();
  if (!texture_) {
    setTextureRect(Rect::ZERO, false, Size::ZERO);
  } else if (!hadPicture) {
    const Size size = texture_->getContentSize();
    setTextureRect(Rect(0, 0, size.width, size.height), false, size);
  }
}

void Sprite::setTexture(const std::string& fileName) {
  std::shared_ptr<Texture2D> texture = TextureCache::getInstance()->addImage(fileName);
  if (!texture) {
    ENGINE_LOG_WARNING("Sprite::setTexture: \"%s\" does not load; picture unchanged", fileName.c_str());
    return;
  }
  setTexture(std::move(texture));
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
  // The other picture fields are rewritten along with the rectangle, so no offset or frame
  // survives from the previous picture.
  frame_.reset();
  rect_ = rect;
  rotated_ = rotated;
  offset_ = Vec2::ZERO;
  untrimmed_ = untrimmedSize;
  setContentSize(untrimmedSize);
}

void Sprite::draw(Renderer* renderer, const AffineTransform& world, uint8_t displayedOpacity) {
  Canvas* canvas = Canvas::of(renderer);
  if (canvas == nullptr || !texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
  // The trimmed picture sits centred in the content box, moved by the frame's offset, and
  // scaled with the content box when the content size was changed by hand.
  const Size content = getContentSize();
  // With an untrimmed width of 100 and a content width of 200 the factor is 2, applied to both the
  // trimmed picture and its offset. A zero untrimmed size falls back to 1 instead of dividing by
  // zero.
  const float kx = untrimmed_.width > 0 ? content.width / untrimmed_.width : 1.f;
  const float ky = untrimmed_.height > 0 ? content.height / untrimmed_.height : 1.f;
  const float w = rect_.size.width * kx;
  const float h = rect_.size.height * ky;
  // Mirroring the offset makes a trimmed picture flip about the centre of the content box and not
  // about its own centre.
  const float ox = flipX_ ? -offset_.x : offset_.x;
  const float oy = flipY_ ? -offset_.y : offset_.y;
  TextureQuad quad;
  quad.texture = texture_.get();
  // rect_ keeps the upright size, while a turned picture occupies a block in the texture with
  // width and height exchanged.
  quad.texelRect = rotated_ ? Rect(rect_.origin.x, rect_.origin.y, rect_.size.height, rect_.size.width)
                            : rect_;
  quad.rotated = rotated_;
  quad.flipX = flipX_;
  quad.flipY = flipY_;
  // At scale 1, content width 100, picture width 60 and offset 5 give x 25, so the picture spans
  // 25 to 85 and its centre sits 5 right of the middle.
  quad.local = Rect((content.width - w) / 2 + ox * kx, (content.height - h) / 2 + oy * ky, w, h);
  const Color3B& c = getDisplayedColor();
  quad.color = Color4B(c.r, c.g, c.b, displayedOpacity);
  canvas->drawTexture(quad, world);
}

}  // namespace engine
