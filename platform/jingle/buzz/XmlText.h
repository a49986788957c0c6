#ifndef JINGLE_BUZZ_XMLTEXT_H_
#define JINGLE_BUZZ_XMLTEXT_H_

#include <string>
#include <string_view>

#include "jingle/buzz/XmlChild.h"

namespace buzz {

// A run of character data inside an element, unescaped.
class XmlText final : public XmlChild {
 public:
  explicit XmlText(std::string_view text) : XmlChild(true), text_(text) {}
  XmlText(const XmlText& other) = default;
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  void AddText(std::string_view text) { text_.append(text); }

 private:
  std::string text_;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMLTEXT_H_
