/*
 * Keeps a text's settings, lays the text out when they change and draws it as one textured quad.
 * Changes to text, font, size or box go through relayout(), which measures at once, updates the
 * content size and marks the picture dirty. Text colour and outline leave the layout alone and
 * only mark the picture. draw() rebuilds a dirty picture first, so several changes between two
 * draws cost several layouts but one picture.
 */
#include "engine/gfx/Label.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/FontCache.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/gfx_internal.h"

namespace engine {

Label::~Label() = default;

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment) {
  auto* label = new Label();
  return internal::finishCreate(
      label, label->initWithFont(text, fontFile, fontSize, dimensions, hAlignment, vAlignment, false));
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName,
                                   float fontSize, const Size& dimensions,
                                   TextHAlignment hAlignment, TextVAlignment vAlignment) {
  auto* label = new Label();
  return internal::finishCreate(
      label, label->initWithFont(text, fontName, fontSize, dimensions, hAlignment, vAlignment, true));
}

Label* Label::create() { return createWithSystemFont("", "Helvetica", 12.f); }

bool Label::initWithFont(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions, TextHAlignment hAlignment,
                         TextVAlignment vAlignment, bool /*systemFont*/) {
  if (!init()) return false;
  // The font must be in place before relayout() runs, since that dereferences font_ without a
  // check. Failing here keeps a label without a font from being laid out.
  font_ = FontCache::getInstance()->getFont(fontName);
  if (!font_) {
    ENGINE_LOG_ERROR("Label: no font for \"%s\"", fontName.c_str());
    return false;
  }
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  fontName_ = fontName;
  // A zero or negative size becomes 1, the same rule as in setFontSize().
  fontSize_ = fontSize > 0.f ? fontSize : 1.f;
  width_ = std::max(0.f, dimensions.width);
  height_ = std::max(0.f, dimensions.height);
  hAlign_ = hAlignment;
  vAlign_ = vAlignment;
  text_ = text;
  codePoints_ = decodeUtf8(text);
  relayout();
  return true;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  // codePoints_ must follow text_, because layout and getStringLength() work on it. A two-byte
  // UTF-8 letter counts as one.
  codePoints_ = decodeUtf8(text);
  relayout();
}

void Label::setDimensions(float width, float height) {
  // Clamping comes before the comparison, so setDimensions(-5, 0) on a label without dimensions is
  // seen as no change.
  width = std::max(0.f, width);
  height = std::max(0.f, height);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  relayout();
}

void Label::setMaxLineWidth(float width) {
  width = std::max(0.f, width);
  if (width == maxLineWidth_) return;
  maxLineWidth_ = width;
  relayout();
}

void Label::setAlignment(TextHAlignment hAlignment) { setHorizontalAlignment(hAlignment); }

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
  if (hAlignment == hAlign_ && vAlignment == vAlign_) return;
  hAlign_ = hAlignment;
  vAlign_ = vAlignment;
  relayout();
}

// Both one-sided setters pass the other side's current value to the two-argument setAlignment(),
// where the comparison and the relayout happen.
void Label::setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, vAlign_); }
void Label::setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(hAlign_, vAlignment); }

void Label::enableWrap(bool enable) {
  if (enable == wrap_) return;
  wrap_ = enable;
  relayout();
}

void Label::setOverflow(Overflow overflow) {
  if (overflow == overflow_) return;
  overflow_ = overflow;
  relayout();
}

void Label::setLineHeight(float height) {
  height = std::max(0.f, height);
  if (height == lineHeight_) return;
  lineHeight_ = height;
  relayout();
}

void Label::setTextColor(const Color4B& color) {
  if (color == textColor_) return;
  textColor_ = color;
  pictureDirty_ = true;
}

void Label::enableOutline(const Color4B& color, int size) {
  // Clamped first, so a negative size on a label without an outline compares equal to 0 and causes
  // no rebuild.
  size = std::max(0, size);
  // The colour of an outline that is off shows nowhere.
  const bool shows = size != outlineSize_ || (size > 0 && color != outlineColor_);
  outlineColor_ = color;
  outlineSize_ = size;
  if (shows) pictureDirty_ = true;
}

void Label::disableEffect() {
  if (outlineSize_ == 0) return;
  outlineSize_ = 0;
  pictureDirty_ = true;
}

void Label::setFontSize(float size) {
  size = size > 0.f ? size : 1.f;
  if (size == fontSize_) return;
  fontSize_ = size;
  relayout();
}

bool Label::setFontName(const std::string& fontName) {
  // Held in a local until it is known to be open, so a failure leaves the old font and name in
  // force.
  std::shared_ptr<Font> font = FontCache::getInstance()->getFont(fontName);
  if (!font) {
    ENGINE_LOG_ERROR("Label: no font for \"%s\"; font unchanged", fontName.c_str());
    return false;
  }
  fontName_ = fontName;
  // Names that resolve to the same file usually give the same cached Font. The new name is then
  // stored, but the layout and picture are kept.
  if (font != font_) {
    font_ = std::move(font);
    relayout();
  }
  return true;
}

void Label::relayout() {
  TextLayoutOptions options;
  // Starts from the requested size, not from the size of an earlier shrink, so text that was
  // shrunk grows back when there is room again.
  options.fontSize = fontSize_;
  // True when only the maximum line width limits the text; a fixed width takes precedence over it.
  const bool lineLimit = width_ <= 0.f && maxLineWidth_ > 0.f;
  options.maxWidth = width_ > 0.f ? width_ : maxLineWidth_;
  // RESIZE_HEIGHT passes 0, so a set height does not limit the text and the box takes its height
  // from the lines.
  options.maxHeight = overflow_ == Overflow::RESIZE_HEIGHT ? 0.f : height_;
  // Under a line limit the final box width is not known until the lines are laid out, so they are
  // placed left here and shifted below.
  options.hAlign = lineLimit ? TextHAlignment::LEFT : hAlign_;
  options.vAlign = vAlign_;
  options.lineHeight = lineHeight_;
  options.wrap = wrap_;
  options.shrinkToFit = overflow_ == Overflow::SHRINK;
  layout_ = layoutText(*font_, codePoints_, options);
  if (lineLimit) {
    // The box is as wide as the widest line; align the lines inside it.
    layout_.boxWidth = layout_.textWidth;
    for (LaidLine& line : layout_.lines) {
      if (hAlign_ == TextHAlignment::CENTER) line.x = (layout_.boxWidth - line.width) / 2.f;
      if (hAlign_ == TextHAlignment::RIGHT) line.x = layout_.boxWidth - line.width;
    }
  }
  setContentSize(Size(layout_.boxWidth, layout_.boxHeight));
  pictureDirty_ = true;
}

void Label::draw(Renderer* renderer, const AffineTransform& world, uint8_t displayedOpacity) {
  Canvas* canvas = Canvas::of(renderer);
  // Leaving before the rebuild keeps the picture dirty, so it is still made at the first draw that
  // has a canvas and lines.
  if (canvas == nullptr || layout_.lines.empty()) return;
  if (pictureDirty_) renderPicture();
  if (!picture_) return;
  const Color3B& c = getDisplayedColor();
  TextureQuad quad;
  quad.texture = picture_.get();
  quad.texelRect = Rect(0, 0, static_cast<float>(picture_->getPixelsWide()),
                        static_cast<float>(picture_->getPixelsHigh()));
  // The quad has the picture's pixel size in node units, one texel to one unit, and starts at
  // pictureOrigin_, so it need not coincide with the content box.
  quad.local = Rect(pictureOrigin_, Size(quad.texelRect.size.width, quad.texelRect.size.height));
  // Only the node's colour and opacity go in here. The text and outline colours are already in the
  // picture, so fading or tinting a label needs no rebuild.
  quad.color = Color4B(c.r, c.g, c.b, displayedOpacity);
  canvas->drawTexture(quad, world);
}

}  // namespace engine
