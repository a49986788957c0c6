// The depth-limited JSON and XML parses every reader of outside text uses:
// each case's expected refusal, the edges of the limit, and texts whose
// markup hides inside strings, quotes, comments or CDATA.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmo/DocumentParse.h"

namespace {

// The count must not be negative: the cast to size_t would turn it into a huge reserve for any
// non-empty piece. A count of 0 gives an empty text.
std::string repeat(const std::string& piece, int times) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// A depth of 3 gives "[[[]]]".
std::string nestedArrays(int depth) { return repeat("[", depth) + repeat("]", depth); }

TEST(DocumentParseJson, EachTextIsParsedOrRefusedWithItsReason) {
  const int limit = velmo::kMaxDocumentDepth;
  struct Case {
    std::string name;
    std::string text;
    rapidjson::ParseErrorCode error;  // kParseErrorNone: parsed
  };
  // RapidJSON reports kParseErrorTermination when the parse is stopped from outside its grammar,
  // which tells a depth refusal from a syntax error. The unclosed arrays expect it too, so the
  // limit has to act before the end of the text is reached. In the object row, limit wrappers plus
  // the inner "{}" make limit + 1. In the mixed row each pair adds two levels, so objects and
  // arrays share one count.
  const std::vector<Case> cases = {
      {"flat object", "{\"a\":1,\"b\":[true,null,\"x\"]}", rapidjson::kParseErrorNone},
      {"arrays at the limit", nestedArrays(limit), rapidjson::kParseErrorNone},
      {"arrays one past the limit", nestedArrays(limit + 1), rapidjson::kParseErrorTermination},
      {"1,000,000 nested arrays", nestedArrays(1000000), rapidjson::kParseErrorTermination},
      {"1,000,000 open arrays, never closed", repeat("[", 1000000), rapidjson::kParseErrorTermination},
      {"objects one past the limit", repeat("{\"k\":", limit) + "{}" + repeat("}", limit),
       rapidjson::kParseErrorTermination},
      {"objects and arrays at the limit", repeat("{\"k\":[", limit / 2) + "1" + repeat("]}", limit / 2),
       rapidjson::kParseErrorNone},
      {"brackets inside a string are text", "[\"" + repeat("[{", 100000) + "\"]", rapidjson::kParseErrorNone},
      {"malformed", "{\"a\":", rapidjson::kParseErrorValueInvalid},
      {"empty", "", rapidjson::kParseErrorDocumentEmpty},
      {"trailing text", "{} x", rapidjson::kParseErrorDocumentRootNotSingular},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rapidjson::Document document;
    document.SetObject();  // left over from an earlier use: reset by the parse
    const rapidjson::ParseResult result = velmo::parseJsonDocument(document, c.text);
    EXPECT_EQ(result.Code(), c.error);
    // A refused text must leave a null document, neither the object set above nor a half-built
    // tree.
    if (c.error != rapidjson::kParseErrorNone) {
      EXPECT_TRUE(document.IsNull());
    }
  }
}

TEST(DocumentParseJson, AParsedDocumentHoldsEveryValue) {
  rapidjson::Document document;
  const std::string text = "{\"s\":\"text\",\"i\":-3,\"u\":4000000000,\"d\":1.5,\"list\":[[1],{\"k\":false}]}";
  // ASSERT, because the lookups below need the members to exist.
  ASSERT_FALSE(velmo::parseJsonDocument(document, text).IsError());
  EXPECT_STREQ(document["s"].GetString(), "text");
  EXPECT_EQ(document["i"].GetInt(), -3);
  // 4000000000 is above the largest 32-bit signed value, 2147483647, so it is read as unsigned.
  EXPECT_EQ(document["u"].GetUint64(), 4000000000u);
  EXPECT_DOUBLE_EQ(document["d"].GetDouble(), 1.5);
  EXPECT_EQ(document["list"][0][0].GetInt(), 1);
  EXPECT_FALSE(document["list"][1]["k"].GetBool());
  // A smaller limit applies to the same text.
  EXPECT_EQ(velmo::parseJsonDocument(document, text, 2).Code(), rapidjson::kParseErrorTermination);
  // The text nests three deep: the root object, "list", and the array or object inside it. A limit
  // of 2 therefore refuses it and 3 accepts it.
  EXPECT_EQ(velmo::parseJsonDocument(document, text, 3).Code(), rapidjson::kParseErrorNone);
}

TEST(DocumentParseXml, TheDepthCountedIsTheDepthTheParserDescends) {
  // Small on purpose: the row with 100,000 open tags has to stop at 101, not count them all.
  constexpr int kLimit = 100;
  struct Case {
    std::string name;
    std::string text;
    int depth;
  };
  // An empty element adds no level, so "<p/>" alone gives 0. A tag counts only once it has been
  // read to its end: in "<a><b x=1>" the unquoted value stops the count at 1, before b opens. The
  // zero-byte row gives its length, 10, because a string built from the bare literal would end at
  // the zero.
  const std::vector<Case> cases = {
      {"siblings and empty elements", "<a><b/><c></c><d x='1'/></a>", 2},
      {"declaration, DOCTYPE and comments", "<?xml version='1.0'?><!DOCTYPE p [<!ENTITY e '<x>'>]><!-- <y> --><p/>",
       0},
      {"markup inside a comment", "<a><!-- <b><c><d> --></a>", 1},
      {"markup inside CDATA", "<a><![CDATA[<b><c>]]></a>", 1},
      {"markup inside a processing instruction", "<a><?pi <b><c> ?></a>", 1},
      {"\"/>\" inside a quoted value opens the element", repeat("<a x=\"/>\">", 80), 80},
      {"'>' inside a single-quoted value", repeat("<a x='>'  y = \"z\">", 80), 80},
      {"closing tags bring the depth down", repeat("<a><b></b></a>", 500), 2},
      {"counting stops past the limit", repeat("<dict>", 100000), kLimit + 1},
      {"the parser fails at an unquoted value", "<a><b x=1><c><d>", 1},
      {"the parser fails at a closing tag on top", "</a><b><c>", 0},
      {"a zero byte ends the text", std::string("<a>\0<b><c>", 10), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(velmo::xmlNestingDepth(c.text.data(), c.text.size(), kLimit), c.depth);
  }
}

TEST(DocumentParseXml, TooDeepOrMalformedTextIsRefusedWithoutThrowing) {
  struct Case {
    std::string name;
    std::string text;
    bool parsed;
  };
  // The refusal has to come back as false; an exception leaving the call would fail the test. An
  // empty text counts as parsed and simply has no nodes.
  const int limit = velmo::kMaxDocumentDepth;
  const std::vector<Case> cases = {
      {"elements at the limit", repeat("<a>", limit) + repeat("</a>", limit), true},
      {"elements one past the limit", repeat("<a>", limit + 1) + repeat("</a>", limit + 1), false},
      {"100,000 nested elements", repeat("<dict>", 100000) + repeat("</dict>", 100000), false},
      {"100,000 opens hidden from a naive count", repeat("<a x=\"/>\">", 100000), false},
      {"malformed", "<a><b></a", false},
      {"empty", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rapidxml::xml_document<char> document;
    std::vector<char> buffer;
    // RapidXML nodes point into the parsed text and do not own it, so the buffer has to stay alive
    // and unchanged for as long as the document is read.
    EXPECT_EQ(velmo::parseXmlDocument(document, buffer, c.text), c.parsed);
    // After a refusal no node may be left in the document, so a caller cannot walk a partial tree.
    if (!c.parsed) {
      EXPECT_EQ(document.first_node(), nullptr);
    }
  }
  rapidxml::xml_document<char> document;
  std::vector<char> buffer;
  // ASSERT, because the next line follows the node pointers without checking them for null.
  ASSERT_TRUE(velmo::parseXmlDocument(document, buffer, "<plist><dict><key>k</key></dict></plist>"));
  EXPECT_STREQ(document.first_node("plist")->first_node("dict")->first_node("key")->value(), "k");
}

}  // namespace
