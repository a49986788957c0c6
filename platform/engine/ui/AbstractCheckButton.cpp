/*
 * Keeps up to five child sprites in step with a widget's state: three box variants and two cross
 * variants. Loading a picture goes through loadInto, which swaps the child, sets the widget's size
 * again and ends in refreshLook. That method works out visibility and pressed scale afresh from
 * the bright, highlighted and selected flags, so changes of selection and press state lead there
 * too. Position and fit come from place, which is run for all five when the size changes.
 */
#include "engine/ui/AbstractCheckButton.h"

#include "engine/gfx/Sprite.h"

namespace engine {
namespace ui {
namespace {

constexpr int kBackgroundZ = -2;
// Above the box pictures, so the box never covers the cross.
constexpr int kCrossZ = -1;

}  // namespace

bool AbstractCheckButton::init() {
  if (!Widget::init()) return false;
  Widget::ignoreContentAdaptWithSize(true);
  setTouchEnabled(true);
  return true;
}

bool AbstractCheckButton::init(const std::string& background, const std::string& backgroundSelected,
                               const std::string& cross, const std::string& backgroundDisabled,
                               const std::string& frontCrossDisabled, TextureResType texType) {
  // Unqualified and virtual, so a subclass's own no-argument init runs here, before any picture is
  // loaded.
  if (!init()) return false;
  loadTextures(background, backgroundSelected, cross, backgroundDisabled, frontCrossDisabled, texType);
  return true;
}

void AbstractCheckButton::loadTextures(const std::string& background, const std::string& backgroundSelected,
                                       const std::string& cross, const std::string& backgroundDisabled,
                                       const std::string& frontCrossDisabled, TextureResType texType) {
  loadTextureBackGround(background, texType);
  loadTextureBackGroundSelected(backgroundSelected, texType);
  loadTextureFrontCross(cross, texType);
  loadTextureBackGroundDisabled(backgroundDisabled, texType);
  loadTextureFrontCrossDisabled(frontCrossDisabled, texType);
}

// `slot` is the member itself, so the swap is seen by refreshLook at the end. An empty name just
// clears the slot, and a picture that can't be created leaves it null; the look is refreshed in
// both cases.
void AbstractCheckButton::loadInto(Sprite*& slot, const std::string& name, TextureResType texType, int z) {
  if (slot) removeChild(slot, true);
  slot = nullptr;
  if (!name.empty()) {
    slot = texType == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    if (slot) {
      slot->setAnchorPoint(Vec2(0.5f, 0.5f));
      addChild(slot, z);
    }
  }
  Widget::setContentSize(getCustomSize());
  refreshLook();
}

void AbstractCheckButton::loadTextureBackGround(const std::string& name, TextureResType texType) {
  loadInto(background_, name, texType, kBackgroundZ);
}
void AbstractCheckButton::loadTextureBackGroundSelected(const std::string& name, TextureResType texType) {
  loadInto(backgroundSelected_, name, texType, kBackgroundZ);
}
void AbstractCheckButton::loadTextureFrontCross(const std::string& name, TextureResType texType) {
  loadInto(cross_, name, texType, kCrossZ);
}
void AbstractCheckButton::loadTextureBackGroundDisabled(const std::string& name, TextureResType texType) {
  loadInto(backgroundDisabled_, name, texType, kBackgroundZ);
}
void AbstractCheckButton::loadTextureFrontCrossDisabled(const std::string& name, TextureResType texType) {
  loadInto(crossDisabled_, name, texType, kCrossZ);
}

Size AbstractCheckButton::getVirtualRendererSize() const {
  return background_ ? background_->getContentSize() : Size();
}

void AbstractCheckButton::place(Sprite* sprite) {
  if (!sprite) return;
  const Size& size = getContentSize();
  sprite->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
  const Size& own = sprite->getContentSize();
  // Each axis is fitted on its own: a 20x20 picture in a 60x30 widget gets scales 3 and 1.5. The
  // checks on `own` keep a picture without a size from dividing by zero.
  if (!isIgnoreContentAdaptWithSize() && own.width > 0 && own.height > 0) {
    sprite->setScale(size.width / own.width, size.height / own.height);
  } else {
    sprite->setScale(1.0f);
  }
}

void AbstractCheckButton::onSizeChanged() {
  for (Sprite* s : {background_, backgroundSelected_, cross_, backgroundDisabled_, crossDisabled_}) place(s);
}

void AbstractCheckButton::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  refreshLook();
}

// Shows the pictures of the current state: the box (pressed or disabled
// variant when there is one) and, while selected, the cross.
void AbstractCheckButton::refreshLook() {
  const bool disabled = !isBright();
  const bool pressed = !disabled && isHighlighted();
  // Disabled rules out pressed, and a variant that isn't loaded leaves the plain background
  // showing.
  Sprite* box = background_;
  if (disabled && backgroundDisabled_) box = backgroundDisabled_;
  if (pressed && backgroundSelected_) box = backgroundSelected_;
  for (Sprite* s : {background_, backgroundSelected_, backgroundDisabled_}) {
    if (s) s->setVisible(s == box);
  }
  Sprite* cross = disabled && crossDisabled_ ? crossDisabled_ : cross_;
  for (Sprite* s : {cross_, crossDisabled_}) {
    if (s) s->setVisible(selected_ && s == cross);
  }
  if (background_) {
    float scale = pressed ? 1.0f + zoomScale_ : 1.0f;
    // place sets the unzoomed scale first, so repeated calls don't compound the zoom: a fitted
    // scale of 3 with zoom 0.1 gives 3.3 each time.
    place(background_);
    background_->setScale(background_->getScaleX() * scale, background_->getScaleY() * scale);
  }
}

// The three hooks can share one body because refreshLook reads the state from the widget's flags;
// those must be up to date when a hook runs.
void AbstractCheckButton::onPressStateChangedToNormal() { refreshLook(); }
void AbstractCheckButton::onPressStateChangedToPressed() { refreshLook(); }
void AbstractCheckButton::onPressStateChangedToDisabled() { refreshLook(); }

}  // namespace ui
}  // namespace engine
