#ifndef JINGLE_BUZZ_XMLPARSE_INTERNAL_H_
#define JINGLE_BUZZ_XMLPARSE_INTERNAL_H_

#include <memory>
#include <string_view>

namespace buzz {
class XmlElement;

namespace internal {

// Parses a whole document and returns its root element; null when the text
// is not one well-formed element. Used by XmlElement::ForStr.
std::unique_ptr<XmlElement> ParseDocumentElement(std::string_view text);

}  // namespace internal
}  // namespace buzz

#endif  // JINGLE_BUZZ_XMLPARSE_INTERNAL_H_
