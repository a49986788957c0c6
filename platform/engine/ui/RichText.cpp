/*
 * Lays out a list of elements as lines of child nodes and opens a link when it is tapped. Edits
 * only mark the layout dirty; formatText does the work on the next visit or touch. It runs
 * layoutPieces, which breaks text and pictures into Line and Piece records, then placeLines, which
 * positions the nodes under renderers_ and records the area of each linked piece in links_. Touch
 * handling reads links_ through linkAt, so it depends on the last layout.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"

namespace engine {
namespace ui {
namespace {

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The font name's ending, matched case-sensitively, decides between a font file and a system font.
// If that label cannot be made, a system font of the same size stands in.
Label* makeLabel(const std::string& text, const std::string& fontName, float fontSize) {
  Label* label = endsWith(fontName, ".ttf") ? Label::createWithTTF(text, fontName, fontSize)
                                            : Label::createWithSystemFont(text, fontName, fontSize);
  return label ? label : Label::createWithSystemFont(text, "Helvetica", fontSize);
}

// Words with their trailing spaces, or single characters.
std::vector<std::string> tokensOf(const std::string& text, RichText::WrapMode mode) {
  std::vector<std::string> tokens;
  std::string current;
  for (std::size_t i = 0; i < text.size();) {
    // Counts the UTF-8 continuation bytes (10xxxxxx) after the first byte, so a character of
    // several bytes is never split.
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    const std::string ch = text.substr(i, n);
    i += n;
    if (mode == RichText::WRAP_PER_CHAR) {
      tokens.push_back(ch);
      continue;
    }
    // A word ends where a character other than a space follows a space: "ab  cd e" gives "ab  ",
    // "cd " and "e". Tabs and line feeds count as ordinary characters here.
    if (ch != " " && !current.empty() && current.back() == ' ') {
      tokens.push_back(current);
      current.clear();
    }
    current += ch;
  }
  if (!current.empty()) tokens.push_back(current);
  return tokens;
}

// Text that is empty or all spaces gives an empty string.
std::string trimRight(const std::string& text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

}  // namespace

// One placed node with the size it takes up in the line; an empty url means it is not a link.
struct RichText::Piece {
  RefPtr<Node> node;
  Size size;
  std::string url;
};

// Pieces from left to right; width is their sum and height that of the tallest, both kept up by
// addPiece.
struct RichText::Line {
  std::vector<Piece> pieces;
  float width = 0.0f;
  float height = 0.0f;
};

// ---- elements ---------------------------------------------------------------

RichElementText* RichElementText::create(int tag, const Color3B& color, std::uint8_t opacity, const std::string& text,
                                         const std::string& fontName, float fontSize, std::uint32_t flags,
                                         const std::string& url) {
  // The element is autoreleased, so a caller that does not insert it into a RichText has to retain
  // it to keep it.
  auto* element = new RichElementText(tag, color, opacity);
  element->text_ = text;
  element->fontName_ = fontName;
  element->fontSize_ = fontSize;
  element->flags_ = flags;
  element->url_ = url;
  element->autorelease();
  return element;
}

RichElementImage* RichElementImage::create(int tag, const Color3B& color, std::uint8_t opacity,
                                           const std::string& filePath, const std::string& url,
                                           Widget::TextureResType texType) {
  auto* element = new RichElementImage(tag, color, opacity);
  element->filePath_ = filePath;
  element->url_ = url;
  element->texType_ = texType;
  element->autorelease();
  return element;
}

RichElementNewLine* RichElementNewLine::create(int tag, const Color3B& color, std::uint8_t opacity) {
  auto* element = new RichElementNewLine(tag, color, opacity);
  element->autorelease();
  return element;
}

RichElementCustomNode* RichElementCustomNode::create(int tag, const Color3B& color, std::uint8_t opacity,
                                                     Node* customNode) {
  auto* element = new RichElementCustomNode(tag, color, opacity);
  // A null node is accepted here; pictureOf then yields nothing and the layout skips the element.
  element->node_ = customNode;
  element->autorelease();
  return element;
}

// ---- rich text --------------------------------------------------------------

RichText* RichText::create() {
  auto* text = new RichText();
  if (!text->init()) {
    delete text;
    return nullptr;
  }
  text->autorelease();
  return text;
}

bool RichText::init() {
  if (!Widget::init()) return false;
  // Holds the generated nodes apart from other children, so formatText can remove them all at
  // once.
  renderers_ = Node::create();
  addChild(renderers_);
  // Starts in the mode where the content size follows the text and lines do not wrap at a width.
  Widget::ignoreContentAdaptWithSize(true);
  return true;
}

void RichText::markDirty() { dirty_ = true; }

void RichText::insertElement(RichElement* element, int index) {
  if (!element) return;
  // A negative index, or one past the end, appends.
  auto at = index < 0 || static_cast<std::size_t>(index) > elements_.size() ? elements_.end()
                                                                           : elements_.begin() + index;
  elements_.insert(at, RefPtr<RichElement>(element));
  markDirty();
  // Links take touches before the first layout too (onTouchBegan lays out).
  const bool link = (element->getType() == RichElement::Type::TEXT &&
                     !static_cast<RichElementText*>(element)->getUrl().empty()) ||
                    (element->getType() == RichElement::Type::IMAGE &&
                     !static_cast<RichElementImage*>(element)->getUrl().empty());
  if (link) setTouchEnabled(true);
}

void RichText::pushBackElement(RichElement* element) { insertElement(element, static_cast<int>(elements_.size())); }

// An index out of range is ignored. Touch stays enabled after the last link goes until the next
// layout recomputes it.
void RichText::removeElement(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= elements_.size()) return;
  elements_.erase(elements_.begin() + index);
  markDirty();
}

void RichText::removeElement(RichElement* element) {
  // Finds the first match only, so an element inserted twice keeps its second place.
  auto it = std::find(elements_.begin(), elements_.end(), element);
  if (it == elements_.end()) return;
  elements_.erase(it);
  markDirty();
}

void RichText::setVerticalSpace(float space) {
  verticalSpace_ = space;
  markDirty();
}

void RichText::setWrapMode(WrapMode mode) {
  wrapMode_ = mode;
  markDirty();
}

void RichText::setHorizontalAlignment(HorizontalAlignment alignment) {
  alignment_ = alignment;
  markDirty();
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
  Widget::ignoreContentAdaptWithSize(ignore);
  markDirty();
}

// In fixed-size mode the width decides the line breaks, so a new size needs a new layout.
void RichText::onSizeChanged() { markDirty(); }

void RichText::openUrl(const std::string& url) {
  if (openUrlHandler_) {
    // Copied so that the handler can be replaced from within its own call.
    auto handler = openUrlHandler_;
    handler(url);
  } else {
    ENGINE_LOG_INFO("RichText: no open-url handler for a tapped link");
  }
}

// Appends to the last line, growing its width and height.
void RichText::addPiece(std::vector<Line>& lines, Piece piece) {
  Line& line = lines.back();
  line.width += piece.size.width;
  line.height = std::max(line.height, piece.size.height);
  line.pieces.push_back(std::move(piece));
}

// One label per run of words that fits on a line; `measure` is a label in the
// element's font used to measure words.
void RichText::layoutText(std::vector<Line>& lines, float maxWidth, const RichElementText& text, Label* measure) {
  // run gathers the words not yet made into a label, and runWidth their measured width. The piece
  // itself takes the finished label's size, not this sum.
  std::string run;
  float runWidth = 0.0f;
  auto flush = [&] {
    if (run.empty()) return;
    Label* label = makeLabel(run, text.getFontName(), text.getFontSize());
    label->setTextColor(Color4B(text.getColor(), text.getOpacity()));
    addPiece(lines, Piece{RefPtr<Node>(label), label->getContentSize(), text.getUrl()});
    run.clear();
    runWidth = 0.0f;
  };
  for (const std::string& token : tokensOf(text.getText(), wrapMode_)) {
    // Trailing spaces do not count towards the fit, though they do add to the run. With a limit of
    // 100 and 60 used, a word 38 wide that measures 42 with its space still fits.
    measure->setString(trimRight(token));
    const float inkWidth = measure->getContentSize().width;
    measure->setString(token);
    const float width = measure->getContentSize().width;
    const bool fits = maxWidth <= 0.0f || lines.back().width + runWidth + inkWidth <= maxWidth;
    // Breaks only if the line already holds something. A word wider than the limit therefore gets
    // a line of its own and sticks out, instead of leaving empty lines before it.
    if (!fits && (runWidth > 0.0f || !lines.back().pieces.empty())) {
      run = trimRight(run);
      flush();
      lines.emplace_back();
    }
    run += token;
    runWidth += width;
  }
  // Not trimmed, unlike at a line break, so a space at the end still separates this text from the
  // next element on the line.
  flush();
}

// The node shown for a picture or custom element, with its size; null when
// the picture does not load.
RefPtr<Node> RichText::pictureOf(const RichElement& element, Size* size, std::string* url) {
  if (element.getType() == RichElement::Type::CUSTOM) {
    Node* node = static_cast<const RichElementCustomNode&>(element).getCustomNode();
    if (!node) return nullptr;
    // placeLines will add the node under renderers_, so it must first leave any parent it has.
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    *size = Size(node->getContentSize().width * node->getScaleX(), node->getContentSize().height * node->getScaleY());
    return RefPtr<Node>(node);
  }
  const auto& image = static_cast<const RichElementImage&>(element);
  Sprite* sprite = image.getTextureType() == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(image.getFilePath())
                                                                   : Sprite::create(image.getFilePath());
  if (!sprite) return nullptr;
  const Size own = sprite->getContentSize();
  // Each axis is scaled on its own: a picture of 100 by 50 with only the width set to 200 is shown
  // at 200 by 50. The check on the picture's own size avoids a division by zero.
  if (image.getWidth() > 0 && own.width > 0) sprite->setScaleX(image.getWidth() / own.width);
  if (image.getHeight() > 0 && own.height > 0) sprite->setScaleY(image.getHeight() / own.height);
  *size = Size(own.width * sprite->getScaleX(), own.height * sprite->getScaleY());
  sprite->setColor(element.getColor());
  sprite->setOpacity(element.getOpacity());
  *url = image.getUrl();
  return RefPtr<Node>(sprite);
}

// Breaks the elements into pieces and lines; `maxWidth` <= 0 means no wrapping.
void RichText::layoutPieces(std::vector<Line>& lines, float maxWidth) {
  // There is at least one line from here on, which lines.back() in the helpers relies on.
  lines.assign(1, Line());
  // One measuring label per font and size, shared by the elements of this layout and dropped at
  // its end.
  std::map<std::pair<std::string, float>, RefPtr<Label>> measurers;
  for (const auto& element : elements_) {
    if (element->getType() == RichElement::Type::NEWLINE) {
      // An empty line takes the height of the line above, so two breaks in a row leave a visible
      // gap: after text 20 high the blank line is 20 high too. A break at the very start has no
      // line above and adds no height.
      if (lines.back().height == 0.0f && lines.size() > 1) lines.back().height = lines[lines.size() - 2].height;
      lines.emplace_back();
    } else if (element->getType() == RichElement::Type::TEXT) {
      const auto& text = static_cast<const RichElementText&>(*element);
      auto key = std::make_pair(text.getFontName(), text.getFontSize());
      if (!measurers[key]) measurers[key] = makeLabel("", text.getFontName(), text.getFontSize());
      layoutText(lines, maxWidth, text, measurers[key].get());
    } else {
      Size size;
      std::string url;
      RefPtr<Node> node = pictureOf(*element, &size, &url);
      // A picture that does not load takes no space and does not end the line.
      if (!node) continue;
      const bool fits = maxWidth <= 0.0f || lines.back().width + size.width <= maxWidth;
      // As with words, a picture too wide for any line is placed alone rather than after an empty
      // line.
      if (!fits && !lines.back().pieces.empty()) lines.emplace_back();
      addPiece(lines, Piece{node, size, url});
    }
  }
}

// Sums the lines first, because the height must be known before placing from the top down. Heights
// of 20 and 30 with a space of 5 make 55, which puts the line bottoms at 35 and 0. In a fixed size
// the lines hang from the top edge and may run below 0.
void RichText::placeLines(std::vector<Line>& lines) {
  float naturalWidth = 0.0f, total = 0.0f;
  for (const auto& line : lines) {
    naturalWidth = std::max(naturalWidth, line.width);
    total += line.height;
  }
  if (lines.size() > 1) total += verticalSpace_ * static_cast<float>(lines.size() - 1);
  // Must come before alignment, which uses the final width. In this mode the widest line starts at
  // x = 0 whatever the alignment.
  if (isIgnoreContentAdaptWithSize()) Node::setContentSize(Size(naturalWidth, total));
  const Size& size = getContentSize();
  float top = size.height;
  for (const auto& line : lines) {
    const float bottom = top - line.height;
    float x = 0.0f;
    if (alignment_ == HorizontalAlignment::CENTER) x = (size.width - line.width) * 0.5f;
    if (alignment_ == HorizontalAlignment::RIGHT) x = size.width - line.width;
    for (const auto& piece : line.pieces) {
      Node* node = piece.node.get();
      // With the anchor at the lower left corner, pieces of different heights share the line's
      // bottom edge.
      node->setAnchorPoint(Vec2());
      node->setPosition(Vec2(x, bottom));
      renderers_->addChild(node);
      if (!piece.url.empty()) links_.push_back(Link{piece.url, Rect(x, bottom, piece.size.width, piece.size.height)});
      x += piece.size.width;
    }
    top = bottom - verticalSpace_;
  }
}

void RichText::formatText() {
  if (!dirty_) return;
  dirty_ = false;
  // Done before the new layout, so custom nodes from the last one have left renderers_ when
  // pictureOf takes them again.
  renderers_->removeAllChildren();
  links_.clear();
  std::vector<Line> lines;
  // A width of 0 turns wrapping off. Empty lines at the end are dropped afterwards, so a final
  // line break adds no height.
  layoutPieces(lines, isIgnoreContentAdaptWithSize() ? 0.0f : getContentSize().width);
  while (lines.size() > 1 && lines.back().pieces.empty()) lines.pop_back();
  // One line without pieces is what an empty text leaves, and it counts as zero lines.
  lineCount_ = lines.size() == 1 && lines[0].pieces.empty() ? 0 : lines.size();
  placeLines(lines);
  // Each layout sets this anew, so a caller's own setTouchEnabled lasts only until the next one.
  setTouchEnabled(!links_.empty());
}

// The pointer refers into links_ and is valid only until the next layout clears it.
const RichText::Link* RichText::linkAt(const Vec2& worldPoint) const {
  const Vec2 local = convertToNodeSpace(worldPoint);
  for (const auto& link : links_) {
    if (link.area.containsPoint(local)) return &link;
  }
  return nullptr;
}

// Only links count as hits, so the plain text around them does not.
bool RichText::hitTest(const Vec2& worldPoint) const { return linkAt(worldPoint) != nullptr; }

bool RichText::onTouchBegan(Touch* touch, Event* event) {
  // Brings links_ up to date with edits made since the last visit, before the touch is handled.
  formatText();
  return Widget::onTouchBegan(touch, event);
}

void RichText::releaseUpEvent() {
  // The link handler may release this text, so it is held until the method returns.
  RefPtr<RichText> keep(this);
  Widget::releaseUpEvent();
  const Link* began = linkAt(getTouchBeganPosition());
  const Link* ended = linkAt(getTouchEndPosition());
  // Press and release must be on the same linked piece; sliding off it cancels the tap. The
  // address is copied because the handler may change the text and so clear links_.
  if (began && began == ended) openUrl(std::string(ended->url));
}

void RichText::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
  // Runs before the children are visited, so several edits between two frames cost one layout and
  // the new nodes show in this frame.
  formatText();
  Widget::visit(renderer, parentToWorld);
}

}  // namespace ui
}  // namespace engine
