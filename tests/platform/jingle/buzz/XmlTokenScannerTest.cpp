// The scanner that decides how much of the bytes received expat may parse:
// never into an unfinished token, always up to the end otherwise, and never
// holding back more than the limits allow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jingle/buzz/XmlTokenScanner_internal.h"

namespace buzz {
namespace internal {
namespace {

struct Case {
  const char* name;
  std::vector<std::string> reads;
  std::vector<uint64_t> safe_ends;  // after each read
};

TEST(XmlTokenScannerTest, HandsOnCompleteTokensOnly) {
  const Case cases[] = {
      {"text only", {"hello ", "world"}, {6, 11}},
      {"complete tags", {"<a><b/>x</a>"}, {12}},
      {"tag split in its name", {"<a><bo", "dy>t"}, {3, 10}},
      {"'>' inside a value", {"<a b='x>y'", " c=\"'>\"", "/>z"}, {0, 0, 20}},
      {"end tag split", {"<a>t</", "a>"}, {4, 8}},
      {"reference split", {"<a>x &am", "p; y"}, {5, 12}},
      {"character reference split", {"<a>&#x4", "1;</a>"}, {3, 13}},
      {"comment holding '<'", {"<!-- a < b --", ">t"}, {0, 15}},
      {"'-->' cannot overlap the opener", {"<!-->", "-->"}, {0, 8}},
      {"CDATA holding markup", {"<![CDATA[<x> ]]", ">t"}, {0, 17}},
      {"processing instruction", {"<?xml version='1.0'?", "><s>"}, {0, 24}},
      {"declaration handed on whole", {"<!DOCTYPE x [<!ENTITY a 'b'", ">]>"}, {0, 30}},
      {"last tag open after complete ones", {"<a/><b/><c d='1"}, {8}},
      // Only the last '<' of a read may open a token expat holds: "<a " is
      // handed on, and expat refuses it when the next '<' reaches it.
      {"an open tag before another '<'", {"<a <b", ">"}, {3, 6}},
      {"a broken reference is handed on", {"<a>&x y"}, {7}},
  };
  for (const Case& c : cases) {
    XmlTokenScanner scanner{XmlStreamLimits()};
    for (size_t i = 0; i < c.reads.size(); ++i) {
      XmlTokenScanner::Result result = scanner.Scan(c.reads[i].data(), c.reads[i].size());
      EXPECT_EQ(result.safe_end, c.safe_ends[i]) << c.name << ", read " << i;
      EXPECT_EQ(result.refused, XmlStreamLimit::kNone) << c.name;
    }
  }
}

// What is held back is bounded: past a limit the token is refused, and the
// refusal points at its start.
TEST(XmlTokenScannerTest, RefusesWhatItCannotHoldBack) {
  XmlStreamLimits limits;
  limits.max_stanza_bytes = 40;
  limits.max_attribute_value_bytes = 8;
  limits.max_name_bytes = 4;  // a prefixed name ("prefix:local") as a whole
  struct Refusal {
    const char* name;
    std::vector<std::string> reads;
    XmlStreamLimit limit;
    uint64_t at;
    bool start_tag;  // the token refused is a start tag, however it was read
  } cases[] = {
      {"value", {"<s><m a='12345", "6789"}, XmlStreamLimit::kAttributeValueBytes, 3, true},
      {"element name", {"<s><abcd", "efghij"}, XmlStreamLimit::kNameBytes, 3, true},
      {"prefixed name", {"<s><ab", ":cd"}, XmlStreamLimit::kNameBytes, 3, true},
      {"comment ended in the read", {"<s><!--" + std::string(40, 'x') + "--><m/>"},
       XmlStreamLimit::kStanzaBytes, 3, false},
      {"end tag name", {"<s></abcdefghij"}, XmlStreamLimit::kNameBytes, 3, false},
      {"reference", {"<s>x &abcde"}, XmlStreamLimit::kNameBytes, 5, false},
      {"long token", {"<s><m a='1' b='2' c='3'", " d='4' e='5' f='6' gh"},
       XmlStreamLimit::kStanzaBytes, 3, true},
      {"long start tag ended in the read", {"<s><m a='1' b='2' c='3'", " d='4' e='5' f='66'/><n/>"},
       XmlStreamLimit::kStanzaBytes, 3, true},
      {"long comment", {"<s><!--", std::string(40, 'x')}, XmlStreamLimit::kStanzaBytes, 3, false},
  };
  for (const Refusal& c : cases) {
    XmlTokenScanner scanner(limits);
    XmlTokenScanner::Result result;
    for (const std::string& read : c.reads) result = scanner.Scan(read.data(), read.size());
    EXPECT_EQ(result.refused, c.limit) << c.name;
    EXPECT_EQ(result.safe_end, c.at) << c.name;
    EXPECT_EQ(scanner.InStartTag(), c.start_tag) << c.name;
    result = scanner.Scan("<x/>", 4);  // the refusal stays
    EXPECT_EQ(result.refused, c.limit) << c.name;
  }
  // Just within: a prefixed name of 4 bytes, a value of 8.
  XmlTokenScanner scanner(limits);
  const std::string within = "<s><ab:c a='12345678'";
  EXPECT_EQ(scanner.Scan(within.data(), within.size()).refused, XmlStreamLimit::kNone);
}

}  // namespace
}  // namespace internal
}  // namespace buzz
