#pragma once

// ui::RichText: elements laid out in lines, left to right, lines from the top.
//
// Size: by default the text takes its natural size (lines break only at
// new-line elements). After ignoreContentAdaptWithSize(false) and
// setContentSize, lines wrap at the content width (between words, or between
// characters with WRAP_PER_CHAR; a word wider than a line gets a line of its
// own) and the content size stays the one given. Lines are aligned by the
// horizontal alignment. Layout is redone lazily: changes mark it dirty and
// formatText() (called before drawing and touches) applies it once.
//
// Links: text and pictures with an address are links. Only links take
// touches; a tap that goes down and lifts on the same link calls the open-url
// handler with its address (nothing without a handler). Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/TextAlignment.h"
#include "engine/ui/RichElement.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label;

namespace ui {

class RichText : public Widget {
 public:
  enum WrapMode { WRAP_PER_WORD, WRAP_PER_CHAR };
  enum class HorizontalAlignment { LEFT, CENTER, RIGHT };
  using OpenUrlHandler = std::function<void(const std::string& url)>;
  // Where a link was drawn, in the rich text's space.
  struct Link {
    std::string url;
    Rect area;
  };

  static RichText* create();
  std::string getDescription() const override { return "RichText"; }

  void insertElement(RichElement* element, int index);
  void pushBackElement(RichElement* element);
  void removeElement(int index);
  void removeElement(RichElement* element);
  std::size_t getElementCount() const { return elements_.size(); }

  void setVerticalSpace(float space);
  void setWrapMode(WrapMode mode);
  WrapMode getWrapMode() const { return wrapMode_; }
  void setHorizontalAlignment(HorizontalAlignment alignment);
  HorizontalAlignment getHorizontalAlignment() const { return alignment_; }
  void setOpenUrlHandler(const OpenUrlHandler& handler) { openUrlHandler_ = handler; }
  // Calls the handler (when set) with the address.
  void openUrl(const std::string& url);

  // Lays the elements out now when they changed.
  void formatText();
  const std::vector<Link>& getLinks() {
    formatText();
    return links_;
  }
  // The number of lines of the last layout.
  std::size_t getLineCount() {
    formatText();
    return lineCount_;
  }

  void ignoreContentAdaptWithSize(bool ignore) override;
  bool hitTest(const Vec2& worldPoint) const override;
  bool onTouchBegan(Touch* touch, Event* event) override;
  void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

 protected:
  RichText() = default;
  bool init() override;
  void onSizeChanged() override;
  void releaseUpEvent() override;

 private:
  struct Piece;  // one laid-out run: a label, a picture or a custom node
  struct Line;
  void layoutPieces(std::vector<Line>& lines, float maxWidth);
  void layoutText(std::vector<Line>& lines, float maxWidth, const RichElementText& text, Label* measure);
  static void addPiece(std::vector<Line>& lines, Piece piece);
  static RefPtr<Node> pictureOf(const RichElement& element, Size* size, std::string* url);
  void placeLines(std::vector<Line>& lines);
  void markDirty();
  const Link* linkAt(const Vec2& worldPoint) const;

  std::vector<RefPtr<RichElement>> elements_;
  std::vector<Link> links_;
  std::size_t lineCount_ = 0;
  bool dirty_ = true;
  float verticalSpace_ = 0.0f;
  WrapMode wrapMode_ = WRAP_PER_WORD;
  HorizontalAlignment alignment_ = HorizontalAlignment::LEFT;
  OpenUrlHandler openUrlHandler_;
  Node* renderers_ = nullptr;  // child holding the laid-out labels and pictures
};

}  // namespace ui
}  // namespace engine
