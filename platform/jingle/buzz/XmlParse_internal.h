#ifndef JINGLE_BUZZ_XMLPARSE_INTERNAL_H_
#define JINGLE_BUZZ_XMLPARSE_INTERNAL_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "jingle/buzz/XmlElement.h"

namespace buzz {
namespace internal {

// What the parser does to the elements it builds beyond the public API:
// attributes are appended without a look-up for an earlier one of the same
// name, since expat refuses duplicate attributes and duplicate namespace
// declarations, and their room is reserved once.
class XmlBuildAccess {
 public:
  static void ReserveAttrs(XmlElement* element, size_t count) {
    element->attributes_.reserve(count);
  }
  static void AppendAttr(XmlElement* element, const QName& name, std::string value) {
    element->attributes_.emplace_back(name, std::move(value));
  }
  // The value is made in place; returns it.
  static const std::string& AppendAttr(XmlElement* element, const QName& name,
                                       const char* value) {
    return element->attributes_.emplace_back(name, value).second;
  }
};

// Parses a whole document and returns its root element; null when the text
// is not one well-formed element. Used by XmlElement::ForStr.
std::unique_ptr<XmlElement> ParseDocumentElement(std::string_view text);

}  // namespace internal
}  // namespace buzz

#endif  // JINGLE_BUZZ_XMLPARSE_INTERNAL_H_
