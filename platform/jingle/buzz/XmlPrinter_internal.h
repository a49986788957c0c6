#ifndef JINGLE_BUZZ_XMLPRINTER_INTERNAL_H_
#define JINGLE_BUZZ_XMLPRINTER_INTERNAL_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace buzz {
class XmlElement;

namespace internal {

// What is already declared where the element is printed: the default
// namespace and the prefixes in scope. An element printed standalone starts
// from nothing; a stanza inside the XMPP stream starts from the stream's
// declarations (default "jabber:client", prefix "stream").
struct XmlPrintContext {
  std::string default_ns;
  std::vector<std::pair<std::string, std::string>> prefixes;  // prefix, ns
};

// Appends the element's XML to `out`.
void PrintXml(const XmlElement& element, const XmlPrintContext& context, std::string* out);

// Escaping as the printer does it, for text and for attribute values in
// double quotes. Characters that XML 1.0 cannot carry are dropped.
void AppendEscapedText(std::string_view text, std::string* out);
void AppendEscapedAttr(std::string_view value, std::string* out);

}  // namespace internal
}  // namespace buzz

#endif  // JINGLE_BUZZ_XMLPRINTER_INTERNAL_H_
