/*
 * Shows one of three nine-slice pictures according to the press state, with a title label centred
 * above them. Loading replaces a child picture, lays it out and then runs a press-state hook where
 * needed, so that visibility and zoom match the state again. The hooks work through showOnly and
 * zoomTo, while onSizeChanged centres and sizes everything. Cap insets, nine-slice mode and title
 * font are also kept in members, so they can be set before the picture or label that uses them
 * exists.
 */
#include "engine/ui/Button.h"

#include "engine/core/ActionInterval.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"

namespace engine {
namespace ui {
namespace {

// Marks the zoom actions, so zoomTo can stop its own without touching other actions on the same
// node.
constexpr int kZoomActionTag = 0x2a2a0001;
constexpr float kZoomDuration = 0.05f;
constexpr int kRendererZ = -2;
constexpr int kTitleZ = 1;

// The length test comes first because the subtraction is unsigned and would wrap for a short text.
// For "a.ttf" the comparison starts at 5 - 4 = 1. Case matters: "a.TTF" doesn't match ".ttf".
bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// The string argument selects the overload below, which loads no picture for an empty name.
Button* Button::create() { return create(""); }

Button* Button::create(const std::string& normalImage, const std::string& selectedImage,
                       const std::string& disableImage, TextureResType texType) {
  auto* button = new Button();
  if (!button->init()) {
    // Not yet handed to the autorelease pool, so a failed button is deleted directly.
    delete button;
    return nullptr;
  }
  button->loadTextures(normalImage, selectedImage, disableImage, texType);
  button->autorelease();
  return button;
}

bool Button::init() {
  if (!Widget::init()) return false;
  Widget::ignoreContentAdaptWithSize(true);
  setTouchEnabled(true);
  return true;
}

void Button::loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                          TextureResType texType) {
  loadTextureNormal(normal, texType);
  loadTexturePressed(selected, texType);
  loadTextureDisabled(disabled, texType);
}

// Replaces the picture held in `slot`, which refers to the member itself. The slot is cleared
// before anything can fail, so an empty name or a missing picture leaves null and not a pointer to
// the removed child. Callers must do the layout and refresh the state themselves.
void Button::loadTexture(Scale9Sprite*& slot, const std::string& name, TextureResType texType,
                         const Rect& insets) {
  if (slot) removeChild(slot, true);
  slot = nullptr;
  if (name.empty()) return;
  Scale9Sprite* renderer = texType == TextureResType::PLIST ? Scale9Sprite::createWithSpriteFrameName(name)
                                                           : Scale9Sprite::create(name);
  if (!renderer) return;  // the picture is missing; gfx logged it
  renderer->setScale9Enabled(scale9Enabled_);
  // With nine-slice off the insets stay only in the member; setScale9Enabled hands them over
  // later.
  if (scale9Enabled_) renderer->setCapInsets(insets);
  renderer->setAnchorPoint(Vec2(0.5f, 0.5f));
  addChild(renderer, kRendererZ);
  slot = renderer;
}

void Button::loadTextureNormal(const std::string& normal, TextureResType texType) {
  loadTexture(normal_, normal, texType, capInsetsNormal_);
  // The normal picture comes first in getVirtualRendererSize, so a new one can change the button's
  // own size. The other two pictures never do, and their loaders only redo the layout.
  Widget::setContentSize(getCustomSize());
  if (!isBright()) onPressStateChangedToDisabled();
  else if (isHighlighted()) onPressStateChangedToPressed();
  else onPressStateChangedToNormal();
}

void Button::loadTexturePressed(const std::string& selected, TextureResType texType) {
  loadTexture(pressed_, selected, texType, capInsetsPressed_);
  onSizeChanged();
  if (isBright() && !isHighlighted()) onPressStateChangedToNormal();
}

void Button::loadTextureDisabled(const std::string& disabled, TextureResType texType) {
  loadTexture(disabled_, disabled, texType, capInsetsDisabled_);
  onSizeChanged();
  if (!isBright()) onPressStateChangedToDisabled();
  else onPressStateChangedToNormal();
}

void Button::setScale9Enabled(bool enabled) {
  if (enabled == scale9Enabled_) return;
  scale9Enabled_ = enabled;
  for (Scale9Sprite* r : {normal_, pressed_, disabled_}) {
    if (r) r->setScale9Enabled(enabled);
  }
  // The setters pass insets on only while scale9Enabled_ is set, so they must run after the flag
  // changes. This reaches pictures loaded while nine-slice was off.
  setCapInsetsNormalRenderer(capInsetsNormal_);
  setCapInsetsPressedRenderer(capInsetsPressed_);
  setCapInsetsDisabledRenderer(capInsetsDisabled_);
  if (enabled) {
    // Read before the next call overwrites it, and restored when nine-slice is turned off. The
    // Widget:: calls go past this class's override, which would refuse `true` during nine-slice
    // and would itself write prevIgnoreSize_.
    bool before = isIgnoreContentAdaptWithSize();
    Widget::ignoreContentAdaptWithSize(false);
    prevIgnoreSize_ = before;
  } else {
    Widget::ignoreContentAdaptWithSize(prevIgnoreSize_);
  }
}

void Button::ignoreContentAdaptWithSize(bool ignore) {
  // A nine-slice button always has a size of its own.
  if (scale9Enabled_ && ignore) return;
  Widget::ignoreContentAdaptWithSize(ignore);
  prevIgnoreSize_ = ignore;
}

void Button::setCapInsets(const Rect& capInsets) {
  setCapInsetsNormalRenderer(capInsets);
  setCapInsetsPressedRenderer(capInsets);
  setCapInsetsDisabledRenderer(capInsets);
}

void Button::setCapInsetsNormalRenderer(const Rect& capInsets) {
  capInsetsNormal_ = capInsets;
  if (normal_ && scale9Enabled_) normal_->setCapInsets(capInsets);
}

void Button::setCapInsetsPressedRenderer(const Rect& capInsets) {
  capInsetsPressed_ = capInsets;
  if (pressed_ && scale9Enabled_) pressed_->setCapInsets(capInsets);
}

void Button::setCapInsetsDisabledRenderer(const Rect& capInsets) {
  capInsetsDisabled_ = capInsets;
  if (disabled_ && scale9Enabled_) disabled_->setCapInsets(capInsets);
}

Size Button::getNormalTextureSize() const { return normal_ ? normal_->getOriginalSize() : Size(); }

Size Button::getVirtualRendererSize() const {
  // The picture wins even when the title is larger; the title counts only without a normal picture
  // and with some text.
  if (normal_) return normal_->getOriginalSize();
  if (title_ && !title_->getString().empty()) return title_->getContentSize();
  return Size();
}

void Button::layoutRenderer(Scale9Sprite* renderer) {
  if (!renderer) return;
  const Size& size = getContentSize();
  renderer->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
  // Own size means each picture keeps its original size, so a 90x30 pressed picture on a 100x40
  // button stays 90x30, centred at (50, 20). Otherwise it is stretched to 100x40.
  bool ownSize = isIgnoreContentAdaptWithSize() && !scale9Enabled_;
  renderer->setContentSize(ownSize ? renderer->getOriginalSize() : size);
}

void Button::onSizeChanged() {
  layoutRenderer(normal_);
  layoutRenderer(pressed_);
  layoutRenderer(disabled_);
  if (title_) {
    const Size& size = getContentSize();
    title_->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
  }
}

// `shown` may be null, which hides all three pictures.
void Button::showOnly(Scale9Sprite* shown) {
  for (Scale9Sprite* r : {normal_, pressed_, disabled_}) {
    if (r) r->setVisible(r == shown);
  }
}

void Button::zoomTo(float scale, bool animated) {
  // The disabled picture is left out, so its scale is never changed here. The title is included so
  // that it grows and shrinks with the picture.
  for (Node* node : {static_cast<Node*>(normal_), static_cast<Node*>(pressed_), static_cast<Node*>(title_)}) {
    if (!node) continue;
    // A zoom still running would go on changing the scale and override the new target, so it is
    // stopped in both modes.
    node->stopAllActionsByTag(kZoomActionTag);
    if (animated) {
      Action* zoom = ScaleTo::create(kZoomDuration, scale);
      zoom->setTag(kZoomActionTag);
      node->runAction(zoom);
    } else {
      node->setScale(scale);
    }
  }
}

void Button::onPressStateChangedToNormal() {
  showOnly(normal_);
  // The way back is animated only where the press was: with a pressed picture and zoom on press
  // enabled. Otherwise the scale returns to 1 at once.
  zoomTo(1.0f, pressed_ && pressedActionEnabled_);
}

void Button::onPressStateChangedToPressed() {
  if (pressed_) {
    showOnly(pressed_);
    if (pressedActionEnabled_) zoomTo(1.0f + zoomScale_, true);
  } else {
    // Without a pressed picture the zoom is the only sign of a press, so it applies even when
    // pressedActionEnabled_ is off: zoomScale_ 0.1 gives 1.1 immediately.
    showOnly(normal_);
    zoomTo(1.0f + zoomScale_, false);
  }
}

void Button::onPressStateChangedToDisabled() {
  showOnly(disabled_ ? disabled_ : normal_);
  zoomTo(1.0f, false);
}

// Makes the label on first use from the stored font name and size. The title setters call it
// before they use title_.
void Button::ensureTitle() {
  if (title_) return;
  Label* label = endsWith(titleFontName_, ".ttf")
                     ? Label::createWithTTF("", titleFontName_, titleFontSize_)
                     : Label::createWithSystemFont("", titleFontName_, titleFontSize_);
  // Falls back to a plain label when the font can't give one.
  if (!label) label = Label::create();
  setTitleLabel(label);
}

void Button::setTitleLabel(Label* label) {
  if (label == title_) return;
  // The old label is removed with cleanup, so pointers got earlier from getTitleRenderer must not
  // be relied on afterwards. Passing null just removes the title.
  if (title_) removeChild(title_, true);
  title_ = label;
  if (!label) return;
  label->setAnchorPoint(Vec2(0.5f, 0.5f));
  addChild(label, kTitleZ);
  onSizeChanged();
}

void Button::setTitleText(const std::string& text) {
  // Also keeps an empty text from creating a label when there is none yet.
  if (text == getTitleText()) return;
  ensureTitle();
  title_->setString(text);
  // Here the title decides the button's size, so new text means setting the size again. In the
  // other case the size stays and only the layout is redone.
  if (isIgnoreContentAdaptWithSize() && !normal_) {
    Widget::setContentSize(getCustomSize());
  } else {
    onSizeChanged();
  }
}

std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }

void Button::setTitleColor(const Color3B& color) {
  ensureTitle();
  // The title becomes fully opaque, whatever alpha its text colour had before.
  title_->setTextColor(Color4B(color, 255));
}

Color3B Button::getTitleColor() const {
  if (!title_) return Color3B(255, 255, 255);
  const Color4B& c = title_->getTextColor();
  return Color3B(c.r, c.g, c.b);
}

void Button::setTitleFontSize(float size) {
  // Stored before ensureTitle, so a label made there already has this size; setTitleFontName
  // relies on the same order.
  titleFontSize_ = size;
  ensureTitle();
  title_->setFontSize(size);
  onSizeChanged();
}

float Button::getTitleFontSize() const { return title_ ? title_->getFontSize() : titleFontSize_; }

void Button::setTitleFontName(const std::string& fontName) {
  titleFontName_ = fontName;
  ensureTitle();
  title_->setFontName(fontName);
  onSizeChanged();
}

std::string Button::getTitleFontName() const { return title_ ? title_->getFontName() : titleFontName_; }

void Button::setTitleAlignment(TextHAlignment hAlignment) {
  ensureTitle();
  title_->setHorizontalAlignment(hAlignment);
}

void Button::setTitleAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
  ensureTitle();
  title_->setAlignment(hAlignment, vAlignment);
}

}  // namespace ui
}  // namespace engine
