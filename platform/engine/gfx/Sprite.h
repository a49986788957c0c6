#pragma once
// A node that draws one picture: a sprite frame (a rectangle of a texture).
// Main thread, like every node. Made by the create factories (autoreleased, see Ref.h).
// The sprite holds its texture and frame, so cache purges never free what it draws. Its
// content size is the frame's original (untrimmed) size; a trimmed frame draws at its
// offset inside that box. Frame animation (Animate) plays SpriteFrames on it.

#include <memory>
#include <string>

#include "engine/core/ActionAnimate.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node, public AnimationFrameTarget {
 public:
  ~Sprite() override;
  // An empty sprite: draws nothing until given a texture or frame.
  static Sprite* create();
  // From a picture file (through the texture cache). nullptr when it does not load.
  static Sprite* create(const std::string& fileName);
  // From a rectangle (texture pixels from the top-left) of a picture file.
  static Sprite* create(const std::string& fileName, const Rect& rect);
  // nullptr when texture is null.
  static Sprite* createWithTexture(std::shared_ptr<Texture2D> texture);
  static Sprite* createWithTexture(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                   bool rotated = false);
  // nullptr when frame is null.
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  // From the frame cache. nullptr (logged) when there is no such frame.
  static Sprite* createWithSpriteFrameName(const std::string& frameName);

  // Every init centres the anchor (0.5, 0.5).
  bool init() override;
  bool initWithFile(const std::string& fileName);
  bool initWithTexture(std::shared_ptr<Texture2D> texture);
  bool initWithTexture(std::shared_ptr<Texture2D> texture, const Rect& rect, bool rotated);
  bool initWithSpriteFrame(SpriteFrame* frame);
  bool initWithSpriteFrameName(const std::string& frameName);

  // Swaps the picture; content size follows the new frame. A null frame is ignored (logged).
  void setSpriteFrame(SpriteFrame* frame);
  // From the frame cache; a missing name leaves the picture as it was (logged).
  void setSpriteFrame(const std::string& frameName);
  // The frame shown now (made and kept when the sprite shows a texture rectangle); null
  // without a texture. Borrowed: valid until the picture changes (retain it to keep it).
  SpriteFrame* getSpriteFrame() const;
  bool isFrameDisplayed(const SpriteFrame* frame) const;

  // Swaps the texture under the current texture rectangle: rectangle and content size stay
  // (setSpriteFrame is the call that takes a new picture's size). A sprite that showed
  // nothing takes the whole texture. Null clears the picture.
  void setTexture(std::shared_ptr<Texture2D> texture);
  void setTexture(const std::string& fileName);
  const std::shared_ptr<Texture2D>& getTexture() const { return texture_; }
  // Shows a rectangle of the current texture; content size becomes the rectangle's size.
  void setTextureRect(const Rect& rect);
  void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
  const Rect& getTextureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rotated_; }

  void setFlippedX(bool flipped) { flipX_ = flipped; }
  void setFlippedY(bool flipped) { flipY_ = flipped; }
  bool isFlippedX() const { return flipX_; }
  bool isFlippedY() const { return flipY_; }

  void draw(Renderer* renderer, const AffineTransform& world, uint8_t displayedOpacity) override;
  std::string getDescription() const override { return "Sprite"; }

  // AnimationFrameTarget: frames are SpriteFrames; anything else is logged and ignored.
  void setAnimationFrame(Ref* frame) override;
  Ref* getAnimationFrame() const override;

 protected:
  Sprite() = default;

 private:
  std::shared_ptr<Texture2D> texture_;
  mutable RefPtr<SpriteFrame> frame_;  // the frame shown; made lazily after setTextureRect
  Rect rect_;         // picture rectangle in the texture (unturned size)
  bool rotated_ = false;
  Vec2 offset_;       // trimmed picture centre relative to the content centre
  Size untrimmed_;    // content size the frame asks for
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
