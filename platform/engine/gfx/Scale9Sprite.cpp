/*
 * Draws one sprite frame as up to nine textured quads stretched to the node's content size.
 * Loading from a file wraps the texture in a frame and then joins the path used for ready-made
 * frames. The frame, the cap insets and the content size are the inputs to the geometry, which is
 * recomputed for each draw, so changing one of them needs no rebuild step. Inset getters and
 * setters work on the normalised insets rather than on the stored rectangle.
 */
#include "engine/gfx/Scale9Sprite.h"

#include "engine/core/Log.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"
#include "engine/gfx/gfx_internal.h"

namespace engine {

Scale9Sprite::~Scale9Sprite() = default;

bool Scale9Sprite::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  return true;
}

Scale9Sprite* Scale9Sprite::create() {
  auto* s = new Scale9Sprite();
  return internal::finishCreate(s, s->init());
}

Scale9Sprite* Scale9Sprite::create(const std::string& fileName) {
  auto* s = new Scale9Sprite();
  return internal::finishCreate(s, s->initWithFile(fileName, Rect::ZERO, Rect::ZERO));
}

Scale9Sprite* Scale9Sprite::create(const std::string& fileName, const Rect& rect,
                                   const Rect& capInsets) {
  auto* s = new Scale9Sprite();
  return internal::finishCreate(s, s->initWithFile(fileName, rect, capInsets));
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& fileName) {
  return create(fileName, Rect::ZERO, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame,
                                                  const Rect& capInsets) {
  auto* s = new Scale9Sprite();
  return internal::finishCreate(s, s->initWithSpriteFrame(frame, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName,
                                                      const Rect& capInsets) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) {
    ENGINE_LOG_WARNING("no sprite frame named \"%s\"", frameName.c_str());
    return nullptr;
  }
  return createWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::initWithFile(const std::string& fileName, const Rect& rect,
                                const Rect& capInsets) {
  std::shared_ptr<Texture2D> texture = TextureCache::getInstance()->addImage(fileName);
  if (!texture) return false;
  Rect r = rect;
  // A rectangle without area selects the whole texture, which is how the factories that pass
  // Rect::ZERO show the full file.
  if (r.size.width <= 0 || r.size.height <= 0) {
    const Size size = texture->getContentSize();
    r = Rect(0, 0, size.width, size.height);
  }
  return initWithSpriteFrame(SpriteFrame::createWithTexture(texture, r), capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  // The frame is checked before init(), so a bad frame fails without setting up the node.
  if (frame == nullptr || !frame->getTexture() || !init()) return false;
  frame_ = frame;
  capInsets_ = capInsets;
  // Must follow the assignment of frame_, because getOriginalSize() reads the size from it.
  setContentSize(getOriginalSize());
  return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (frame == nullptr || !frame->getTexture()) {
    ENGINE_LOG_ERROR("Scale9Sprite::setSpriteFrame: null frame ignored");
    return;
  }
  // Remembered before frame_ changes: only a sprite that had no frame takes the new picture's
  // size, while later swaps keep the size the caller laid out.
  const bool hadPicture = frame_ != nullptr;
  frame_ = frame;
  capInsets_ = capInsets;
  if (!hadPicture) setContentSize(getOriginalSize());
}

Size Scale9Sprite::getOriginalSize() const { return frame_ ? frame_->getRect().size : Size::ZERO; }

// Resolves the stored insets against the current picture, so a zero rectangle becomes real
// middle-third numbers that the setters can adjust one edge at a time.
Rect Scale9Sprite::effectiveInsets() const { return normalizedCapInsets(getOriginalSize(), capInsets_); }

// The centre's right edge stays put while its left edge moves. For a picture 90 wide with zero
// insets the centre spans 30 to 60; an inset of 10 stores x 10 and width 50, still ending at 60.
// An inset past that edge stores a negative width, which normalising later turns into 0.
void Scale9Sprite::setInsetLeft(float inset) {
  const Rect r = effectiveInsets();
  capInsets_ = Rect(inset, r.origin.y, r.getMaxX() - inset, r.size.height);
}

void Scale9Sprite::setInsetTop(float inset) {
  const Rect r = effectiveInsets();
  capInsets_ = Rect(r.origin.x, inset, r.size.width, r.getMaxY() - inset);
}

// The inset is measured from the picture's right side, and the left edge stays. With width 90,
// left edge 30 and inset 20 the centre becomes 40 wide and ends at 70.
void Scale9Sprite::setInsetRight(float inset) {
  const Rect r = effectiveInsets();
  capInsets_ = Rect(r.origin.x, r.origin.y, getOriginalSize().width - inset - r.origin.x, r.size.height);
}

void Scale9Sprite::setInsetBottom(float inset) {
  const Rect r = effectiveInsets();
  capInsets_ = Rect(r.origin.x, r.origin.y, r.size.width, getOriginalSize().height - inset - r.origin.y);
}

float Scale9Sprite::getInsetLeft() const { return effectiveInsets().origin.x; }
float Scale9Sprite::getInsetTop() const { return effectiveInsets().origin.y; }
// getMaxX() is the centre's right edge, so the rest of the width is the right cap.
float Scale9Sprite::getInsetRight() const {
  return getOriginalSize().width - effectiveInsets().getMaxX();
}
float Scale9Sprite::getInsetBottom() const {
  return getOriginalSize().height - effectiveInsets().getMaxY();
}

Scale9Pieces Scale9Sprite::getPieces() const {
  return computeScale9Pieces(getOriginalSize(), capInsets_, getContentSize());
}

// Without a canvas or a frame nothing is drawn. One quad is reused: texture, rotation and colour
// are set once, and the loop changes only the texel and local rectangles.
void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& world, uint8_t displayedOpacity) {
  Canvas* canvas = Canvas::of(renderer);
  if (canvas == nullptr || !frame_) return;
  const Color3B& c = getDisplayedColor();
  TextureQuad quad;
  // A borrowed pointer; frame_ keeps the frame alive during the call.
  quad.texture = frame_->getTexture().get();
  quad.rotated = frame_->isRotated();
  quad.color = Color4B(c.r, c.g, c.b, displayedOpacity);
  const Rect frameRect = frame_->getRect();
  const Size size = getContentSize();
  // Without slicing a single quad covers the content box, and the cap insets have no effect.
  if (!scale9Enabled_) {
    quad.texelRect = frame_->getTexelRect();
    quad.local = Rect(0, 0, size.width, size.height);
    canvas->drawTexture(quad, world);
    return;
  }
  for (const Scale9Piece& piece : getPieces()) {
    // Zero-width caps and a centre squeezed out by a small target give pieces without area.
    if (piece.empty()) continue;
    const Rect& s = piece.source;
    // A piece's source is in upright picture coordinates, so a turned frame needs its axes
    // exchanged. For a 40 by 20 frame at (100, 50), the 10 by 5 top-left corner reads texels from
    // (115, 50), 5 wide and 10 high.
    if (quad.rotated) {
      // Stored turned clockwise: the picture's top edge is the texel block's right edge.
      quad.texelRect = Rect(frameRect.origin.x + frameRect.size.height - s.getMaxY(),
                            frameRect.origin.y + s.origin.x, s.size.height, s.size.width);
    } else {
      quad.texelRect = Rect(frameRect.origin.x + s.origin.x, frameRect.origin.y + s.origin.y,
                            s.size.width, s.size.height);
    }
    quad.local = piece.target;
    canvas->drawTexture(quad, world);
  }
}

}  // namespace engine
