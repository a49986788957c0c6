/*
 * Describes a rectangle of a shared texture together with its turn, trim offset and untrimmed
 * size. The factories refuse a null texture and return autoreleased frames, so a caller that keeps
 * one must retain it.
 */
#include "engine/gfx/SpriteFrame.h"

#include "engine/gfx/Texture2D.h"

namespace engine {

// If either side of originalSize isn't positive, the rectangle's size is used, which means
// untrimmed.
SpriteFrame::SpriteFrame(std::shared_ptr<Texture2D> texture, const Rect& rect, bool rotated,
                         const Vec2& offset, const Size& originalSize)
    : texture_(std::move(texture)), rect_(rect), rotated_(rotated), offset_(offset),
      originalSize_(originalSize.width > 0 && originalSize.height > 0 ? originalSize : rect.size) {}

SpriteFrame* SpriteFrame::createWithTexture(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                            bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
  if (!texture) return nullptr;
  auto* frame = new SpriteFrame(std::move(texture), rect, rotated, offset, originalSize);
  frame->autorelease();
  return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(std::shared_ptr<Texture2D> texture) {
  if (!texture) return nullptr;
  // Taken before the move below empties the pointer.
  const Size size = texture->getContentSize();
  return createWithTexture(std::move(texture), Rect(0, 0, size.width, size.height));
}

Rect SpriteFrame::getTexelRect() const {
  // A turned 40 by 20 picture occupies 20 by 40 texels from the same origin.
  if (!rotated_) return rect_;
  return Rect(rect_.origin.x, rect_.origin.y, rect_.size.height, rect_.size.width);
}

}  // namespace engine
