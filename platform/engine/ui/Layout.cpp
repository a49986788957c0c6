/*
 * Paints a widget's background, clips its children and stacks them in a column or row. Changes
 * that can move children set layoutDirty_, and visit() calls doLayout() before it draws. The
 * background picture is itself a child, remembered in backgroundImage_ so that stacking can pass
 * over it and resizing can stretch it. Subclasses may put their own arrangement in doLayout(), as
 * ListView does.
 */
#include "engine/ui/Layout.h"

#include "engine/gfx/Canvas.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/ui/Gradient_internal.h"

namespace engine {
namespace ui {
namespace {

// Far below ordinary z orders, so the picture sorts behind the other children.
constexpr int kBackgroundImageZ = -1000000;

Scale9Sprite* makePicture(const std::string& name, Widget::TextureResType type) {
  if (name.empty()) return nullptr;
  return type == Widget::TextureResType::PLIST ? Scale9Sprite::createWithSpriteFrameName(name)
                                                : Scale9Sprite::create(name);
}

}  // namespace

Layout* Layout::create() {
  auto* layout = new Layout();
  if (!layout->init()) {
    delete layout;
    return nullptr;
  }
  layout->autorelease();
  return layout;
}

Layout::Layout() = default;
Layout::~Layout() = default;

bool Layout::init() {
  if (!Widget::init()) return false;
  ignoreContentAdaptWithSize(false);
  setAnchorPoint(Vec2());
  return true;
}

void Layout::setLayoutType(Type type) {
  layoutType_ = type;
  layoutDirty_ = true;
}

void Layout::setBackGroundColor(const Color3B& start, const Color3B& end) {
  startColor_ = start;
  endColor_ = end;
}

void Layout::setBackGroundImage(const std::string& fileName, TextureResType type) {
  // The old picture goes first, so an empty name or a failed load leaves the layout without one.
  removeBackGroundImage();
  Scale9Sprite* picture = makePicture(fileName, type);
  if (!picture) return;
  backgroundImage_ = picture;
  // A new picture takes over the stored settings, which may therefore be set before there is a
  // picture.
  picture->setScale9Enabled(backgroundScale9_);
  if (backgroundScale9_) picture->setCapInsets(backgroundCapInsets_);
  picture->setAnchorPoint(Vec2(0.5f, 0.5f));
  // Enters at Widget's version, not at an override a subclass may have for its own content.
  Widget::addChild(picture, kBackgroundImageZ, kInvalidTag);
  onSizeChanged();
}

void Layout::removeBackGroundImage() {
  if (!backgroundImage_) return;
  Scale9Sprite* picture = backgroundImage_;
  // Cleared before the removal, which may destroy the picture.
  backgroundImage_ = nullptr;
  Widget::removeChild(picture, true);
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
  backgroundScale9_ = enabled;
  if (backgroundImage_) backgroundImage_->setScale9Enabled(enabled);
}

void Layout::setBackGroundImageCapInsets(const Rect& capInsets) {
  backgroundCapInsets_ = capInsets;
  if (backgroundImage_ && backgroundScale9_) backgroundImage_->setCapInsets(capInsets);
}

void Layout::onSizeChanged() {
  const Size& size = getContentSize();
  if (backgroundImage_) {
    backgroundImage_->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    backgroundImage_->setContentSize(size);
  }
  layoutDirty_ = true;
}

void Layout::addChild(Node* child) {
  Widget::addChild(child);
  layoutDirty_ = true;
}

void Layout::addChild(Node* child, int localZOrder) {
  Widget::addChild(child, localZOrder);
  layoutDirty_ = true;
}

void Layout::addChild(Node* child, int localZOrder, int tag) {
  Widget::addChild(child, localZOrder, tag);
  layoutDirty_ = true;
}

void Layout::addChild(Node* child, int localZOrder, const std::string& name) {
  Widget::addChild(child, localZOrder, name);
  layoutDirty_ = true;
}

void Layout::removeChild(Node* child, bool cleanup) {
  // Covers a caller who removes the picture as an ordinary child: a pointer left behind would be
  // used by the next resize.
  if (child == backgroundImage_) backgroundImage_ = nullptr;
  Widget::removeChild(child, cleanup);
  layoutDirty_ = true;
}

void Layout::doLayout() {
  if (!layoutDirty_) return;
  // Cleared first, so a request made during the arrangement survives for the next pass.
  layoutDirty_ = false;
  arrangeChildren();
}

// VERTICAL: children from the top down; HORIZONTAL: from the left. Each child
// is placed by its bounding box, keeping its other coordinate.
void Layout::arrangeChildren() {
  if (layoutType_ != Type::VERTICAL && layoutType_ != Type::HORIZONTAL) return;
  // y grows upwards, so a column starts at the height and counts down: height 100 with children 30
  // and 20 high gives lower edges 70 and 50.
  float cursor = layoutType_ == Type::VERTICAL ? getContentSize().height : 0.0f;
  for (Node* child : getChildren()) {
    if (child == backgroundImage_) continue;
    const Size size(child->getContentSize().width * child->getScaleX(),
                    child->getContentSize().height * child->getScaleY());
    const Vec2 anchor = child->getAnchorPoint();
    if (layoutType_ == Type::VERTICAL) {
      cursor -= size.height;
      // A position names the anchor point, not the corner: lower edge 70, height 30 and anchor y
      // 0.5 give 85.
      child->setPosition(Vec2(child->getPositionX(), cursor + anchor.y * size.height));
    } else {
      child->setPosition(Vec2(cursor + anchor.x * size.width, child->getPositionY()));
      cursor += size.width;
    }
  }
}

void Layout::draw(Renderer* renderer, const AffineTransform& world, std::uint8_t displayedOpacity) {
  Canvas* canvas = Canvas::of(renderer);
  if (!canvas || colorType_ == BackGroundColorType::NONE) return;
  const std::uint8_t alpha = static_cast<std::uint8_t>(colorOpacity_ * displayedOpacity / 255);
  const Rect area(Vec2(), getContentSize());
  if (colorType_ == BackGroundColorType::SOLID) {
    canvas->drawSolidRect(area, world, Color4B(color_, alpha));
  } else {
    internal::drawGradientRect(canvas, area, world, Color4B(startColor_, alpha), Color4B(endColor_, alpha),
                               colorVector_);
  }
}

void Layout::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  // Children must be in place before they are drawn. A hidden layout has returned above and stays
  // dirty until it is shown.
  doLayout();
  Canvas* canvas = clippingEnabled_ ? Canvas::of(renderer) : nullptr;
  // The rectangle is local, so it needs this node's transform joined with the parent's. The same
  // null test guards push and pop, keeping them paired.
  if (canvas) canvas->pushClipRect(Rect(Vec2(), getContentSize()), getNodeToParentTransform().concat(parentToWorld));
  Widget::visit(renderer, parentToWorld);
  if (canvas) canvas->popClipRect();
}

}  // namespace ui
}  // namespace engine
