/*
 * Runs a text field made of up to three background sprites and two clipped labels, one for the
 * text and one for the placeholder. A tap makes the box the single editing box and the Director's
 * input target; typed text is then filtered, cut to the maximum length, stored in text_ and shown
 * through refreshLabels. text_ holds the real string, and the labels are only a view of it.
 * Editing ends through endEditing, which tells the delegate, or silently when the box leaves the
 * scene or is destroyed.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/ui/ClippingRectangleNode.h"
#include "engine/ui/EditBoxText_internal.h"

namespace engine {
namespace ui {
namespace {

constexpr float kTextMargin = 5.0f;  // between the box's left edge and the text

internal::TextMode textModeOf(EditBox::InputMode mode) {
  switch (mode) {
    case EditBox::InputMode::ANY: return internal::TextMode::Any;
    case EditBox::InputMode::EMAIL_ADDRESS: return internal::TextMode::Email;
    case EditBox::InputMode::NUMERIC: return internal::TextMode::Numeric;
    case EditBox::InputMode::PHONE_NUMBER: return internal::TextMode::Phone;
    case EditBox::InputMode::URL: return internal::TextMode::Url;
    case EditBox::InputMode::DECIMAL: return internal::TextMode::Decimal;
    case EditBox::InputMode::SINGLE_LINE: return internal::TextMode::SingleLine;
  }
  // Reached only for a value outside the named modes, which is then treated as ANY.
  return internal::TextMode::Any;
}

bool endsWith(const std::string& text, const std::string& tail) {
  // The size test must come first, because the subtraction would wrap for a text shorter than the
  // tail.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

Scale9Sprite* pictureOf(const std::string& name, Widget::TextureResType type) {
  // An empty name means no picture for that state, and the box then copes with a null sprite.
  if (name.empty()) return nullptr;
  return type == Widget::TextureResType::PLIST ? Scale9Sprite::createWithSpriteFrameName(name)
                                                : Scale9Sprite::create(name);
}

}  // namespace

// The one pointer shared by all boxes, returned by reference so callers can assign it. It holds no
// reference on the box, so the destructor and onExit must clear it.
EditBox*& EditBox::editingBox() {
  static EditBox* box = nullptr;
  return box;
}

EditBox* EditBox::create(const Size& size, const std::string& normalImage, TextureResType texType) {
  return create(size, normalImage, "", "", texType);
}

EditBox* EditBox::create(const Size& size, const std::string& normalImage, const std::string& pressedImage,
                         const std::string& disabledImage, TextureResType texType) {
  return create(size, pictureOf(normalImage, texType), pictureOf(pressedImage, texType),
                pictureOf(disabledImage, texType));
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalSprite, Scale9Sprite* pressedSprite,
                         Scale9Sprite* disabledSprite) {
  auto* box = new EditBox();
  if (!box->initWithSize(size, normalSprite, pressedSprite, disabledSprite)) {
    delete box;
    return nullptr;
  }
  box->autorelease();
  return box;
}

EditBox::~EditBox() {
  // Only the box being edited may reset the shared pointer; destroying another box must not end
  // the current edit.
  if (editingBox() == this) editingBox() = nullptr;
  Director::getInstance()->clearTextInputTarget(this);
}

Label* EditBox::makeLabel(const std::string& fontName, float fontSize) {
  Label* label = endsWith(fontName, ".ttf") ? Label::createWithTTF("", fontName, fontSize)
                                            : Label::createWithSystemFont("", fontName, fontSize);
  // If the chosen font yields no label, a plain one takes its place, since the setters use the
  // labels without a null check.
  return label ? label : Label::create();
}

bool EditBox::initWithSize(const Size& size, Scale9Sprite* normal, Scale9Sprite* pressed,
                           Scale9Sprite* disabled) {
  if (!Widget::init()) return false;
  normal_ = normal;
  pressed_ = pressed;
  disabled_ = disabled;
  // Missing sprites are skipped. The others go behind the text at order -1, centred so that
  // onSizeChanged can place them at the middle of the box.
  for (Scale9Sprite* s : {normal_, pressed_, disabled_}) {
    if (!s) continue;
    s->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(s, -1);
  }
  textLabel_ = makeLabel("Helvetica", 20);
  placeholderLabel_ = makeLabel("Helvetica", 20);
  placeholderLabel_->setTextColor(Color4B(128, 128, 128, 255));
  // The texts show only inside the box, between its margins.
  textClip_ = ClippingRectangleNode::create();
  addChild(textClip_, 1);
  for (Label* label : {textLabel_, placeholderLabel_}) {
    label->setAnchorPoint(Vec2(0.0f, 0.5f));
    textClip_->addChild(label);
  }
  // The size is set once the sprites, clip and labels exist, so that the layout it triggers can
  // reach them all.
  setContentSize(size);
  setTouchEnabled(true);
  onPressStateChangedToNormal();
  refreshLabels();
  return true;
}

void EditBox::onSizeChanged() {
  const Size& size = getContentSize();
  for (Scale9Sprite* s : {normal_, pressed_, disabled_}) {
    if (!s) continue;
    s->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    s->setContentSize(size);
  }
  placeLabels();
}

// A text wider than the room between the margins is moved left so that its
// end, where the caret is, shows at the right margin.
void EditBox::placeLabels() {
  // A size change may arrive before initWithSize has made the labels and the clip, in which case
  // there is nothing to place yet.
  if (!textLabel_ || !placeholderLabel_ || !textClip_) return;
  const Size& size = getContentSize();
  const float room = std::max(0.0f, size.width - 2 * kTextMargin);
  textClip_->setClippingRegion(Rect(kTextMargin, 0, room, size.height));
  // For a box 200 wide the room is 190. A text 230 wide overflows by 40, so it starts at 5 - 40 =
  // -35 and ends at 195, the right margin. A shorter text has no overflow and starts at 5.
  const float overflow = std::max(0.0f, textLabel_->getContentSize().width - room);
  textLabel_->setPosition(Vec2(kTextMargin - overflow, size.height * 0.5f));
  placeholderLabel_->setPosition(Vec2(kTextMargin, size.height * 0.5f));
}

void EditBox::refreshLabels() {
  if (!textLabel_ || !placeholderLabel_) return;
  // Only the label receives the mask. Its width can differ from that of the real text, so
  // placeLabels runs after the string is set.
  textLabel_->setString(password_ ? internal::passwordMask(text_) : text_);
  textLabel_->setVisible(!text_.empty());
  placeholderLabel_->setString(placeholder_);
  placeholderLabel_->setVisible(text_.empty());
  placeLabels();
}

// Null counts as empty text. Neither the input mode's filter nor the delegate is involved here,
// unlike in insertText.
void EditBox::setText(const char* text) {
  // The argument may point into text_ itself, as when setMaxLength passes the current text, so it
  // is copied before text_ is assigned.
  std::string value = text ? text : "";
  if (maxLength_ > 0) value = internal::utf8Prefix(value, static_cast<std::size_t>(maxLength_));
  text_ = value;
  refreshLabels();
}

void EditBox::setFont(const char* fontName, int fontSize) {
  setFontName(fontName);
  setFontSize(fontSize);
}

void EditBox::setFontName(const char* fontName) {
  // A null name keeps the current font. The labels are placed again because a new font can change
  // the text's width and so its overflow.
  if (fontName) textLabel_->setFontName(fontName);
  placeLabels();
}

void EditBox::setFontSize(int fontSize) {
  textLabel_->setFontSize(static_cast<float>(fontSize));
  placeLabels();
}
void EditBox::setFontColor(const Color3B& color) { textLabel_->setTextColor(Color4B(color, 255)); }
void EditBox::setFontColor(const Color4B& color) { textLabel_->setTextColor(color); }

void EditBox::setPlaceHolder(const char* text) {
  placeholder_ = text ? text : "";
  refreshLabels();
}

void EditBox::setPlaceholderFont(const char* fontName, int fontSize) {
  setPlaceholderFontName(fontName);
  setPlaceholderFontSize(fontSize);
}

void EditBox::setPlaceholderFontName(const char* fontName) {
  // No new placement is needed, as the placeholder's position does not depend on its width.
  if (fontName) placeholderLabel_->setFontName(fontName);
}

void EditBox::setPlaceholderFontSize(int fontSize) { placeholderLabel_->setFontSize(static_cast<float>(fontSize)); }
void EditBox::setPlaceholderFontColor(const Color3B& color) { placeholderLabel_->setTextColor(Color4B(color, 255)); }
void EditBox::setPlaceholderFontColor(const Color4B& color) { placeholderLabel_->setTextColor(color); }

void EditBox::setTextHorizontalAlignment(TextHAlignment alignment) {
  textLabel_->setHorizontalAlignment(alignment);
  placeholderLabel_->setHorizontalAlignment(alignment);
}

void EditBox::setInputFlag(InputFlag flag) {
  inputFlag_ = flag;
  // There is a single flag, so choosing any other one turns masking off.
  password_ = flag == InputFlag::PASSWORD;
  refreshLabels();
}

void EditBox::setMaxLength(int maxLength) {
  maxLength_ = maxLength;
  // Setting the text again cuts what is already there to the new limit. Raising the limit later
  // does not bring the lost characters back.
  setText(text_);
}

void EditBox::openKeyboard() {
  if (isEditing()) return;
  // Both boxes' delegates may run below, and this reference keeps the box alive through them.
  RefPtr<EditBox> keep(this);
  // The other box must finish first, because its endEditing sets the shared pointer to null and
  // would undo the assignment below.
  if (EditBox* other = editingBox()) other->closeKeyboard();
  editingBox() = this;
  Director::getInstance()->setTextInputTarget(this);
  if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
  if (isEditing()) endEditing(EditBoxDelegate::EditBoxEndAction::UNKNOWN);
}

void EditBox::endEditing(EditBoxDelegate::EditBoxEndAction action) {
  RefPtr<EditBox> keep(this);
  // Editing is over before the delegate hears of it, so isEditing() is false in its callbacks and
  // a closeKeyboard call from there does nothing.
  editingBox() = nullptr;
  Director::getInstance()->clearTextInputTarget(this);
  if (!delegate_) return;
  delegate_->editBoxEditingDidEnd(this);
  // The delegate is tested before each call because the previous callback may have cleared or
  // replaced it.
  if (delegate_) delegate_->editBoxEditingDidEndWithAction(this, action);
  if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::insertText(const std::string& typed) {
  if (!isEditing()) return;
  // The filter also gets the current text, since what may be typed can depend on it, as with a
  // second decimal point.
  std::string accepted = internal::filterTyped(text_, typed, textModeOf(inputMode_));
  if (maxLength_ > 0) {
    const std::size_t have = internal::utf8Length(text_);
    // With a limit of 5 and 3 characters present, room is 2 and only the first two accepted
    // characters are added. A text already at the limit gives 0, which also avoids a wrapped
    // subtraction.
    const std::size_t room = have >= static_cast<std::size_t>(maxLength_) ? 0 : maxLength_ - have;
    accepted = internal::utf8Prefix(accepted, room);
  }
  // If nothing is left after filtering and cutting, the text is unchanged and the delegate is not
  // called.
  if (accepted.empty()) return;
  text_ += accepted;
  refreshLabels();
  if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::deleteBackward() {
  if (!isEditing() || text_.empty()) return;
  // Counting in characters removes a multi-byte character whole. The empty check above keeps the
  // length minus one from wrapping.
  text_ = internal::utf8Prefix(text_, internal::utf8Length(text_) - 1);
  refreshLabels();
  if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::pressReturn() {
  if (isEditing()) endEditing(EditBoxDelegate::EditBoxEndAction::RETURN);
}

void EditBox::releaseUpEvent() {
  // The touch listener runs in the base call and may release the box, which is still needed to
  // open the keyboard.
  RefPtr<EditBox> keep(this);
  Widget::releaseUpEvent();
  openKeyboard();
}

void EditBox::onExit() {
  // The pointer is cleared directly and not through endEditing, so the delegate gets no end or
  // return call.
  if (isEditing()) editingBox() = nullptr;
  Director::getInstance()->clearTextInputTarget(this);
  Widget::onExit();
}

void EditBox::showBackground(Scale9Sprite* shown) {
  for (Scale9Sprite* s : {normal_, pressed_, disabled_}) {
    // At most one sprite stays visible; a null argument hides them all.
    if (s) s->setVisible(s == shown);
  }
}

void EditBox::onPressStateChangedToNormal() { showBackground(normal_); }
// A box without a pressed picture keeps showing the normal one, and the disabled state falls back
// in the same way.
void EditBox::onPressStateChangedToPressed() { showBackground(pressed_ ? pressed_ : normal_); }
void EditBox::onPressStateChangedToDisabled() { showBackground(disabled_ ? disabled_ : normal_); }

}  // namespace ui
}  // namespace engine
