#pragma once
// A nine-slice picture: corners keep their size, edges and centre stretch to the content
// size (see Scale9Slices.h for the exact rule). Main thread; made by the create factories
// (autoreleased). A new sprite's content size is the picture's size.

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Scale9Slices.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Scale9Sprite : public Node {
 public:
  ~Scale9Sprite() override;
  static Scale9Sprite* create();
  // From a picture file. nullptr when it does not load.
  static Scale9Sprite* create(const std::string& fileName);
  // From a rectangle of a picture file (texture pixels from the top-left), with cap insets.
  static Scale9Sprite* create(const std::string& fileName, const Rect& rect, const Rect& capInsets);
  static Scale9Sprite* create(const Rect& capInsets, const std::string& fileName);
  // nullptr when frame is null.
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame,
                                             const Rect& capInsets = Rect::ZERO);
  // From the frame cache. nullptr (logged) when there is no such frame.
  static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName,
                                                 const Rect& capInsets = Rect::ZERO);

  // Every init centres the anchor (0.5, 0.5).
  bool init() override;
  bool initWithFile(const std::string& fileName, const Rect& rect, const Rect& capInsets);
  bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

  // Swaps the picture and its insets; the content size stays. Null is ignored (logged).
  void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }

  // Cap insets in picture points from its top-left (Rect::ZERO: the middle third stretches).
  void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
  const Rect& getCapInsets() const { return capInsets_; }
  // Each setter moves one edge of the stretchable centre.
  void setInsetLeft(float inset);
  void setInsetTop(float inset);
  void setInsetRight(float inset);
  void setInsetBottom(float inset);
  float getInsetLeft() const;
  float getInsetTop() const;
  float getInsetRight() const;
  float getInsetBottom() const;

  // The preferred size is the content size.
  void setPreferredSize(const Size& size) { setContentSize(size); }
  Size getPreferredSize() const { return getContentSize(); }
  // The picture's own size.
  Size getOriginalSize() const;

  // Off: the whole picture stretches to the content size.
  void setScale9Enabled(bool enabled) { scale9Enabled_ = enabled; }
  bool isScale9Enabled() const { return scale9Enabled_; }

  // The pieces drawn at the current content size (empty pieces included).
  Scale9Pieces getPieces() const;

  void draw(Renderer* renderer, const AffineTransform& world, uint8_t displayedOpacity) override;
  std::string getDescription() const override { return "Scale9Sprite"; }

 protected:
  Scale9Sprite() = default;

 private:
  Rect effectiveInsets() const;

  RefPtr<SpriteFrame> frame_;
  Rect capInsets_;
  bool scale9Enabled_ = true;
};

}  // namespace engine
