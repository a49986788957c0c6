#pragma once
// The one way JSON and nested XML text from outside (downloads, files the
// app keeps in its writable folder, store and sign-in answers) is parsed:
// RapidJSON and RapidXML descend one call per level of nesting, so a text
// nested far deeper than any real document would exhaust the calling
// thread's stack. Both parses here refuse a text that nests deeper than a
// limit before it can do that.
//
// Stateless; any thread, one document per thread.

#include <rapidjson/document.h>
#include <rapidxml/rapidxml.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace velmo {

// Levels of nesting taken from outside text: arrays and objects for JSON
// (the root counts one), elements for XML. The app's documents nest fewer
// than ten levels.
constexpr int kMaxDocumentDepth = 64;

// Parses `size` bytes of `text` into `document` (reset first) with
// RapidJSON's default flags. An array or object opened deeper than
// `maxDepth` stops the parse: the result is kParseErrorTermination at that
// offset and the document is null. On any failure the document is null.
rapidjson::ParseResult parseJsonDocument(rapidjson::Document& document, const char* text, std::size_t size,
                                         int maxDepth = kMaxDocumentDepth);
inline rapidjson::ParseResult parseJsonDocument(rapidjson::Document& document, const std::string& text,
                                                int maxDepth = kMaxDocumentDepth) {
  return parseJsonDocument(document, text.data(), text.size(), maxDepth);
}

// The deepest element nesting RapidXML (flags 0) reaches in `text`, which
// ends at `size` bytes or its first zero byte, whichever comes first.
// Counting stops once it passes `limit` (that depth is returned). It follows
// the parser's own reading of markup (quoted attribute values, comments,
// CDATA, processing instructions, DOCTYPE) up to the first point where the
// parser would fail, so it never answers less than the depth the parser
// descends to.
int xmlNestingDepth(const char* text, std::size_t size, int limit);

// Parses `text` with RapidXML (flags 0) into `document`; `buffer` receives a
// zero-terminated copy that the document points into (keep it as long as the
// document). False, with nothing parsed, for a text nesting deeper than
// `maxDepth` or one RapidXML refuses. Never throws.
bool parseXmlDocument(rapidxml::xml_document<char>& document, std::vector<char>& buffer, const std::string& text,
                      int maxDepth = kMaxDocumentDepth);

}  // namespace velmo
