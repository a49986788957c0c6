#pragma once

// ui::Layout: a widget that holds other widgets, with an optional background
// (solid colour, gradient, or a picture stretched over it), optional clipping
// of its children to its content rectangle, and an optional arrangement of
// its children (stacked top-down or left-right; ABSOLUTE leaves positions
// alone). The arrangement is redone lazily: setters mark it dirty and the
// next doLayout() (called before drawing) applies it once.
//
// Main thread only.

#include <cstdint>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Scale9Sprite;

namespace ui {

class Layout : public Widget {
 public:
  enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE };
  enum class ClippingType { STENCIL, SCISSOR };
  enum class BackGroundColorType { NONE, SOLID, GRADIENT };

  static Layout* create();
  ~Layout() override;
  std::string getDescription() const override { return "Layout"; }

  void setLayoutType(Type type);
  Type getLayoutType() const { return layoutType_; }

  void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
  bool isClippingEnabled() const override { return clippingEnabled_; }
  void setClippingType(ClippingType type) { clippingType_ = type; }
  ClippingType getClippingType() const { return clippingType_; }

  void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
  BackGroundColorType getBackGroundColorType() const { return colorType_; }
  void setBackGroundColor(const Color3B& color) { color_ = color; }
  const Color3B& getBackGroundColor() const { return color_; }
  void setBackGroundColor(const Color3B& start, const Color3B& end);
  const Color3B& getBackGroundStartColor() const { return startColor_; }
  const Color3B& getBackGroundEndColor() const { return endColor_; }
  void setBackGroundColorOpacity(std::uint8_t opacity) { colorOpacity_ = opacity; }
  std::uint8_t getBackGroundColorOpacity() const { return colorOpacity_; }
  void setBackGroundColorVector(const Vec2& vector) { colorVector_ = vector; }
  const Vec2& getBackGroundColorVector() const { return colorVector_; }

  // A picture stretched over the whole layout; an empty name removes it.
  void setBackGroundImage(const std::string& fileName, TextureResType type = TextureResType::LOCAL);
  void removeBackGroundImage();
  void setBackGroundImageScale9Enabled(bool enabled);
  void setBackGroundImageCapInsets(const Rect& capInsets);
  Scale9Sprite* getBackGroundImageRenderer() const { return backgroundImage_; }

  void addChild(Node* child) override;
  void addChild(Node* child, int localZOrder) override;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  void removeChild(Node* child, bool cleanup = true) override;

  // Applies the arrangement now when it is dirty.
  virtual void doLayout();
  void requestDoLayout() { layoutDirty_ = true; }
  void forceDoLayout() {
    layoutDirty_ = true;
    doLayout();
  }

  void draw(Renderer* renderer, const AffineTransform& world, std::uint8_t displayedOpacity) override;
  void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

 protected:
  Layout();
  bool init() override;
  void onSizeChanged() override;
  bool layoutDirty_ = true;

 private:
  void arrangeChildren();

  Type layoutType_ = Type::ABSOLUTE;
  bool clippingEnabled_ = false;
  ClippingType clippingType_ = ClippingType::STENCIL;
  BackGroundColorType colorType_ = BackGroundColorType::NONE;
  Color3B color_{255, 255, 255};
  Color3B startColor_{255, 255, 255};
  Color3B endColor_{255, 255, 255};
  std::uint8_t colorOpacity_ = 255;
  Vec2 colorVector_{0.0f, -1.0f};
  Scale9Sprite* backgroundImage_ = nullptr;  // a child of this layout while set
  bool backgroundScale9_ = false;
  Rect backgroundCapInsets_;
};

}  // namespace ui
}  // namespace engine
