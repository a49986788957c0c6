#pragma once
// One picture inside a texture: the rectangle it occupies, whether it is stored turned
// 90 degrees clockwise, and how it sits in its untrimmed original.
// Reference counted (Ref): the frame cache, sprites and animations each hold a reference.
// The factories return autoreleased frames (see Ref.h). Main thread.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
 public:
  // rect: where the picture lies in the texture, in texture pixels from the top-left, with
  //   the picture's own (unturned) width and height; a rotated frame occupies
  //   rect.size.height x rect.size.width texels there.
  // offset: from the original's centre to the trimmed picture's centre, in points, y up.
  // originalSize: the untrimmed size; zero means rect.size.
  // nullptr when texture is null.
  static SpriteFrame* createWithTexture(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                        bool rotated = false, const Vec2& offset = Vec2(),
                                        const Size& originalSize = Size());
  // A frame over a whole texture. nullptr when texture is null.
  static SpriteFrame* createWithTexture(std::shared_ptr<Texture2D> texture);

  const std::shared_ptr<Texture2D>& getTexture() const { return texture_; }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return originalSize_; }

  // The rectangle the texels occupy in the texture (width and height swapped when rotated).
  Rect getTexelRect() const;

 private:
  SpriteFrame(std::shared_ptr<Texture2D> texture, const Rect& rect, bool rotated,
              const Vec2& offset, const Size& originalSize);

  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace engine
