#pragma once

// The pieces of a RichText: runs of text, pictures, line breaks and caller
// nodes, each with a tag, a colour and an opacity; text and pictures may
// carry a link address. Elements are reference counted and immutable once
// pushed. Main thread only.

#include <cstdint>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

class RichElement : public Ref {
 public:
  enum class Type { TEXT, IMAGE, CUSTOM, NEWLINE };
  Type getType() const { return type_; }
  int getTag() const { return tag_; }
  const Color3B& getColor() const { return color_; }
  std::uint8_t getOpacity() const { return opacity_; }

 protected:
  RichElement(Type type, int tag, const Color3B& color, std::uint8_t opacity)
      : type_(type), tag_(tag), color_(color), opacity_(opacity) {}

 private:
  Type type_;
  int tag_;
  Color3B color_;
  std::uint8_t opacity_;
};

class RichElementText : public RichElement {
 public:
  // `flags` are kept for callers (styles are not drawn on this build).
  static RichElementText* create(int tag, const Color3B& color, std::uint8_t opacity, const std::string& text,
                                 const std::string& fontName, float fontSize, std::uint32_t flags = 0,
                                 const std::string& url = "");
  const std::string& getText() const { return text_; }
  const std::string& getFontName() const { return fontName_; }
  float getFontSize() const { return fontSize_; }
  std::uint32_t getFlags() const { return flags_; }
  const std::string& getUrl() const { return url_; }

 private:
  RichElementText(int tag, const Color3B& color, std::uint8_t opacity) : RichElement(Type::TEXT, tag, color, opacity) {}
  std::string text_, fontName_, url_;
  float fontSize_ = 0.0f;
  std::uint32_t flags_ = 0;
};

class RichElementImage : public RichElement {
 public:
  static RichElementImage* create(int tag, const Color3B& color, std::uint8_t opacity, const std::string& filePath,
                                  const std::string& url = "",
                                  Widget::TextureResType texType = Widget::TextureResType::LOCAL);
  const std::string& getFilePath() const { return filePath_; }
  const std::string& getUrl() const { return url_; }
  Widget::TextureResType getTextureType() const { return texType_; }
  // Drawn at this size when set (> 0), else at the picture's.
  void setWidth(int width) { width_ = width; }
  void setHeight(int height) { height_ = height; }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  void setUrl(const std::string& url) { url_ = url; }

 private:
  RichElementImage(int tag, const Color3B& color, std::uint8_t opacity) : RichElement(Type::IMAGE, tag, color, opacity) {}
  std::string filePath_, url_;
  Widget::TextureResType texType_ = Widget::TextureResType::LOCAL;
  int width_ = -1, height_ = -1;
};

class RichElementNewLine : public RichElement {
 public:
  static RichElementNewLine* create(int tag, const Color3B& color, std::uint8_t opacity);

 private:
  RichElementNewLine(int tag, const Color3B& color, std::uint8_t opacity)
      : RichElement(Type::NEWLINE, tag, color, opacity) {}
};

class RichElementCustomNode : public RichElement {
 public:
  // The node is retained and placed like a picture of its content size.
  static RichElementCustomNode* create(int tag, const Color3B& color, std::uint8_t opacity, Node* customNode);
  Node* getCustomNode() const { return node_.get(); }

 private:
  RichElementCustomNode(int tag, const Color3B& color, std::uint8_t opacity)
      : RichElement(Type::CUSTOM, tag, color, opacity) {}
  RefPtr<Node> node_;
};

}  // namespace ui
}  // namespace engine
