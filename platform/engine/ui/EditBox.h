#pragma once

// ui::EditBox: a one-box text field. A tap on it opens the (stand-in)
// keyboard: the box becomes the Director's text-input target while it
// edits, so the desktop window's typed text, Backspace and Return reach its
// insertText / deleteBackward / pressReturn (a test may call them on the box
// being edited, EditBox::getEditingBox()). Only one box edits at a time.
//
// Typed text passes the keyboard of the input mode (digits only for
// NUMERIC, one point for DECIMAL, no spaces for EMAIL_ADDRESS, no line
// breaks but in ANY...) and the maximum length (in characters; setText is
// cut to it too). The capitalisation and SENSITIVE flags are hints to a real
// keyboard and are only kept. PASSWORD shows one bullet per character; getText() always
// returns the real text. The placeholder shows while the text is empty.
// The texts are clipped to the box less its margins; a text too long for it
// shows its end (where the caret is) at the right margin.
// See EditBoxDelegate.h for the order of the delegate calls.
//
// The delegate is borrowed and must outlive the box (or be cleared). A box
// that leaves the scene while editing stops editing without telling the
// delegate. Main thread only.

#include <string>

#include "engine/core/TextInputTarget.h"
#include "engine/gfx/TextAlignment.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"

namespace engine {

class ClippingRectangleNode;
class Label;
class Scale9Sprite;

namespace ui {

class EditBox : public Widget, public TextInputTarget {
 public:
  enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };
  enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
  enum class InputFlag {
    PASSWORD, SENSITIVE, INITIAL_CAPS_WORD, INITIAL_CAPS_SENTENCE, INITIAL_CAPS_ALL_CHARACTERS,
    LOWERCASE_ALL_CHARACTERS
  };

  static EditBox* create(const Size& size, const std::string& normalImage,
                         TextureResType texType = TextureResType::LOCAL);
  static EditBox* create(const Size& size, const std::string& normalImage, const std::string& pressedImage,
                         const std::string& disabledImage = "", TextureResType texType = TextureResType::LOCAL);
  // Takes the background sprite (may be null).
  static EditBox* create(const Size& size, Scale9Sprite* normalSprite, Scale9Sprite* pressedSprite = nullptr,
                         Scale9Sprite* disabledSprite = nullptr);
  ~EditBox() override;
  std::string getDescription() const override { return "EditBox"; }

  void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
  EditBoxDelegate* getDelegate() const { return delegate_; }

  // ---- text -------------------------------------------------------------
  void setText(const char* text);
  void setText(const std::string& text) { setText(text.c_str()); }
  const char* getText() const { return text_.c_str(); }
  void setFont(const char* fontName, int fontSize);
  void setFontName(const char* fontName);
  void setFontSize(int fontSize);
  void setFontColor(const Color3B& color);
  void setFontColor(const Color4B& color);
  void setPlaceHolder(const char* text);
  const char* getPlaceHolder() const { return placeholder_.c_str(); }
  void setPlaceholderFont(const char* fontName, int fontSize);
  void setPlaceholderFontName(const char* fontName);
  void setPlaceholderFontSize(int fontSize);
  void setPlaceholderFontColor(const Color3B& color);
  void setPlaceholderFontColor(const Color4B& color);
  void setTextHorizontalAlignment(TextHAlignment alignment);

  // ---- keyboard ---------------------------------------------------------
  void setInputMode(InputMode mode) { inputMode_ = mode; }
  InputMode getInputMode() const { return inputMode_; }
  void setInputFlag(InputFlag flag);
  InputFlag getInputFlag() const { return inputFlag_; }
  void setReturnType(KeyboardReturnType type) { returnType_ = type; }
  KeyboardReturnType getReturnType() const { return returnType_; }
  // Characters allowed; 0 or less: no limit (the default).
  void setMaxLength(int maxLength);
  int getMaxLength() const { return maxLength_; }

  // Starts editing (ending another box's editing first).
  void openKeyboard();
  // Ends editing with the UNKNOWN action.
  void closeKeyboard();
  bool isEditing() const { return editingBox() == this; }
  // The box being edited, or null.
  static EditBox* getEditingBox() { return editingBox(); }

  // Keyboard input while editing (ignored otherwise).
  void insertText(const std::string& typed) override;
  void deleteBackward() override;
  void pressReturn() override;

  Label* getTextLabelForTesting() const { return textLabel_; }
  Label* getPlaceholderLabelForTesting() const { return placeholderLabel_; }

  void onExit() override;

 protected:
  EditBox() = default;
  bool initWithSize(const Size& size, Scale9Sprite* normal, Scale9Sprite* pressed, Scale9Sprite* disabled);
  void onSizeChanged() override;
  void releaseUpEvent() override;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;

 private:
  static EditBox*& editingBox();
  void endEditing(EditBoxDelegate::EditBoxEndAction action);
  void refreshLabels();
  void placeLabels();
  void showBackground(Scale9Sprite* shown);
  static Label* makeLabel(const std::string& fontName, float fontSize);

  EditBoxDelegate* delegate_ = nullptr;
  std::string text_;
  std::string placeholder_;
  InputMode inputMode_ = InputMode::SINGLE_LINE;
  InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
  bool password_ = false;
  KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
  int maxLength_ = -1;
  Scale9Sprite* normal_ = nullptr;  // children while set
  Scale9Sprite* pressed_ = nullptr;
  Scale9Sprite* disabled_ = nullptr;
  ClippingRectangleNode* textClip_ = nullptr;  // child; holds the two labels
  Label* textLabel_ = nullptr;
  Label* placeholderLabel_ = nullptr;
};

}  // namespace ui
}  // namespace engine
