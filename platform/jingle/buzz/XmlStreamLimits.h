#ifndef JINGLE_BUZZ_XMLSTREAMLIMITS_H_
#define JINGLE_BUZZ_XMLSTREAMLIMITS_H_

#include <cstddef>
#include <string_view>

namespace buzz {

// Deepest element nesting a stream or document may have, the stream
// element counting as depth 1. Deeper input is refused as kTooDeep.
inline constexpr int kMaxXmlDepth = 256;

// What one stanza may cost the stream parser, as XMPP servers bound it.
// Input past a limit is refused before it is built: a stanza is dropped
// whole (XmlStreamHandler::OnStanzaRefused names the limit) and the stream
// goes on; the stream's own framing past a limit (its header, a token
// between stanzas) fails the stream (XmlStreamError::limit), and the XMPP
// engine closes it with a policy-violation stream error. A plain value; the
// defaults fit the largest stanzas a client usually receives.
struct XmlStreamLimits {
  // Bytes of one stanza (a child of the stream element) from its start tag
  // to its end tag, and of any single token outside a stanza (the stream
  // header, a comment). The largest stanzas a client usually receives are
  // a vCard reply carrying a picture in Base64 and long list or
  // configuration replies of tens to hundreds of KiB; 1 MiB holds a 700 KiB
  // picture and keeps one stanza's tree within a few MiB of memory.
  size_t max_stanza_bytes = size_t{1} << 20;
  // Bytes of one attribute value as sent (before entities are expanded).
  // Attributes carry ids, addresses, types and namespaces.
  size_t max_attribute_value_bytes = size_t{64} << 10;
  // Bytes of one element or attribute name with its prefix, of an end
  // tag's name, or of an entity or character reference.
  size_t max_name_bytes = 1024;
  // Elements in one stanza, itself included. A list of a thousand entries
  // of a few fields each stays far below; the cap bounds the tree built
  // from a stanza of tiny elements.
  size_t max_elements_per_stanza = 50000;
  // Element nesting, the stream element counting as depth 1.
  int max_depth = kMaxXmlDepth;
  // Bytes of the stream header's namespace declarations together (written
  // as a start tag of their own). A fresh parser is given them after every
  // dropped stanza, so they are bounded to what servers declare (two or
  // three short namespaces): a drop then costs the same whatever the header.
  size_t max_stream_declaration_bytes = 512;
  // Memory the parser library may hold at once. It copies a namespace into
  // every expanded name it makes, so a stanza within the byte limits that
  // declares long namespaces could otherwise take gigabytes; a stanza that
  // needs more is dropped. Plain stanzas need a few KiB, 20,000 attributes
  // about 2 MiB.
  size_t max_parser_bytes = size_t{4} << 20;
};

// Which limit a stream passed.
enum class XmlStreamLimit {
  kNone = 0,
  kStanzaBytes = 1,
  kAttributeValueBytes = 2,
  kNameBytes = 3,
  kElementsPerStanza = 4,
  kDepth = 5,
  kParserBytes = 6,
};

// The error code of a refusal at `limit` (XmlStreamError::code, and the
// XMPP engine's ERROR_XML subcode): 1000 plus the limit's number, apart from
// the parser library's error numbers.
constexpr int XmlStreamLimitCode(XmlStreamLimit limit) { return 1000 + static_cast<int>(limit); }

// The text sent with the stream error ("stanza too large", ...); empty for
// kNone.
std::string_view XmlStreamLimitText(XmlStreamLimit limit);

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMLSTREAMLIMITS_H_
