/*
 * Turns a limit into its fixed description by searching a small constant table.
 */
#include "jingle/buzz/XmlStreamLimits.h"

namespace buzz {

namespace {

struct LimitEntry {
  XmlStreamLimit limit;
  std::string_view text;
};

// A new enum value needs a row here, or its text comes back empty. The views refer to string
// literals, so callers may keep them.
constexpr LimitEntry kLimitTexts[] = {
    {XmlStreamLimit::kStanzaBytes, "stanza too large"},
    {XmlStreamLimit::kAttributeValueBytes, "attribute value too long"},
    {XmlStreamLimit::kNameBytes, "name too long"},
    {XmlStreamLimit::kElementsPerStanza, "too many elements in one stanza"},
    {XmlStreamLimit::kDepth, "elements nested too deeply"},
    {XmlStreamLimit::kParserBytes, "stanza too costly to parse"},
};

}  // namespace

std::string_view XmlStreamLimitText(XmlStreamLimit limit) {
  for (const LimitEntry& entry : kLimitTexts) {
    if (entry.limit == limit) return entry.text;
  }
  return {};
}

}  // namespace buzz
