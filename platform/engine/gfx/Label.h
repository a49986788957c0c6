#pragma once
// Text drawn with a TrueType font. Main thread; made by the create factories (autoreleased).
//
// Measuring is done at once by every setter, so getContentSize() is right straight after
// setString() and friends. The picture of the text (glyphs, outline, text colour) is kept
// between draws and rebuilt at the next draw only after a setter changed something it shows:
// setters compare, store and mark it dirty, so setting what is already set costs nothing.
// The node's own colour and opacity tint the kept picture when drawn and never rebuild it.
// Content size: the dimensions when set (a zero height follows the text), else the text's
// own size. Sizes are deterministic (Font.h). The font name maps to a file as FontCache.h says.

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/gfx/TextAlignment.h"
#include "engine/gfx/TextLayout.h"

namespace engine {

class Font;
class Texture2D;

class Label : public Node {
 public:
  ~Label() override;
  // What happens to text that does not fit the dimensions.
  enum class Overflow {
    NONE,           // drawn beyond the box
    CLAMP,          // cut at the box
    SHRINK,         // font size lowered until it fits (words are not split)
    RESIZE_HEIGHT,  // the height follows the text, the width stays
  };

  // nullptr (logged) when no font file can be opened for fontFile.
  static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                              float fontSize, const Size& dimensions = Size::ZERO,
                              TextHAlignment hAlignment = TextHAlignment::LEFT,
                              TextVAlignment vAlignment = TextVAlignment::TOP);
  // A system font by name ("Helvetica", "Helvetica-Bold", ...).
  static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                     float fontSize, const Size& dimensions = Size::ZERO,
                                     TextHAlignment hAlignment = TextHAlignment::LEFT,
                                     TextVAlignment vAlignment = TextVAlignment::TOP);
  // An empty label in the system font at 12.
  static Label* create();

  bool initWithFont(const std::string& text, const std::string& fontName, float fontSize,
                    const Size& dimensions, TextHAlignment hAlignment,
                    TextVAlignment vAlignment, bool systemFont);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  int getStringNumLines() const { return static_cast<int>(layout_.lines.size()); }
  size_t getStringLength() const { return codePoints_.size(); }

  // Zero width: no wrapping; zero height: the height follows the text.
  void setDimensions(float width, float height);
  Size getDimensions() const { return Size(width_, height_); }
  void setWidth(float width) { setDimensions(width, height_); }
  void setHeight(float height) { setDimensions(width_, height); }
  // Wraps at this width without fixing the box width (0: off). Ignored when a width is set.
  void setMaxLineWidth(float width);
  float getMaxLineWidth() const { return maxLineWidth_; }

  void setAlignment(TextHAlignment hAlignment);
  void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
  void setHorizontalAlignment(TextHAlignment hAlignment);
  void setVerticalAlignment(TextVAlignment vAlignment);
  TextHAlignment getHorizontalAlignment() const { return hAlign_; }
  TextVAlignment getVerticalAlignment() const { return vAlign_; }

  void enableWrap(bool enable);
  bool isWrapEnabled() const { return wrap_; }
  void setOverflow(Overflow overflow);
  Overflow getOverflow() const { return overflow_; }

  // Distance between baselines; 0 restores the font's own.
  void setLineHeight(float height);
  float getLineHeight() const { return layout_.lineHeight; }

  void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const { return textColor_; }
  // An outline `size` points wide around every glyph (size <= 0 turns it off).
  void enableOutline(const Color4B& color, int size = 1);
  void disableEffect();
  bool isOutlineEnabled() const { return outlineSize_ > 0; }

  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  void setSystemFontSize(float size) { setFontSize(size); }
  float getSystemFontSize() const { return fontSize_; }
  // Switches the font (same mapping as the factories); false when it cannot be opened.
  bool setFontName(const std::string& fontName);
  bool setSystemFontName(const std::string& fontName) { return setFontName(fontName); }
  const std::string& getFontName() const { return fontName_; }
  const std::string& getSystemFontName() const { return fontName_; }
  // The size used after shrinking (equals getFontSize() unless SHRINK lowered it).
  float getRenderingFontSize() const { return layout_.fontSize; }

  const TextLayoutResult& getLayoutForTesting() const { return layout_; }
  // Pictures of the text made since creation.
  unsigned long getPictureBuildCountForTesting() const { return pictureBuilds_; }

  void draw(Renderer* renderer, const AffineTransform& world, uint8_t displayedOpacity) override;
  std::string getDescription() const override { return "Label"; }

 protected:
  Label() = default;

 private:
  void relayout();
  void renderPicture();

  std::string text_;
  std::u32string codePoints_;
  std::string fontName_;
  std::shared_ptr<Font> font_;
  float fontSize_ = 12.f;
  float width_ = 0.f;
  float height_ = 0.f;
  float maxLineWidth_ = 0.f;
  float lineHeight_ = 0.f;
  TextHAlignment hAlign_ = TextHAlignment::LEFT;
  TextVAlignment vAlign_ = TextVAlignment::TOP;
  Overflow overflow_ = Overflow::NONE;
  bool wrap_ = true;
  Color4B textColor_ = Color4B(255, 255, 255, 255);
  Color4B outlineColor_ = Color4B(0, 0, 0, 255);
  int outlineSize_ = 0;

  TextLayoutResult layout_;
  std::shared_ptr<Texture2D> picture_;  // the text, drawn at the label's size; null when dirty
  Vec2 pictureOrigin_;                  // picture's bottom-left in node space
  bool pictureDirty_ = true;
  unsigned long pictureBuilds_ = 0;
};

}  // namespace engine
