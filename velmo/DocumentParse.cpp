#include "DocumentParse.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cstring>

namespace velmo {

namespace {

// Forwards every event to the document being built and stops the reader at
// an array or object opened deeper than the limit.
class DepthLimitedHandler {
 public:
  DepthLimitedHandler(rapidjson::Document& document, int maxDepth) : document_(document), maxDepth_(maxDepth) {}

  bool Null() { return document_.Null(); }
  bool Bool(bool value) { return document_.Bool(value); }
  bool Int(int value) { return document_.Int(value); }
  bool Uint(unsigned value) { return document_.Uint(value); }
  bool Int64(int64_t value) { return document_.Int64(value); }
  bool Uint64(uint64_t value) { return document_.Uint64(value); }
  bool Double(double value) { return document_.Double(value); }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
    return document_.RawNumber(text, length, copy);
  }
  bool String(const char* text, rapidjson::SizeType length, bool copy) { return document_.String(text, length, copy); }
  bool Key(const char* text, rapidjson::SizeType length, bool copy) { return document_.Key(text, length, copy); }
  bool StartObject() { return enter() && document_.StartObject(); }
  bool EndObject(rapidjson::SizeType members) {
    --depth_;
    return document_.EndObject(members);
  }
  bool StartArray() { return enter() && document_.StartArray(); }
  bool EndArray(rapidjson::SizeType elements) {
    --depth_;
    return document_.EndArray(elements);
  }

 private:
  bool enter() { return ++depth_ <= maxDepth_; }

  rapidjson::Document& document_;
  const int maxDepth_;
  int depth_ = 0;
};

// A read position in XML text that ends at `end`; reads past it give 0, as
// the zero terminator RapidXML stops at.
struct XmlCursor {
  const char* p;
  const char* end;

  char at(std::size_t k) const { return static_cast<std::size_t>(end - p) > k ? p[k] : '\0'; }
  // Moves just past the next `token`; false when there is none.
  bool skipPast(const char* token) {
    const std::size_t length = std::strlen(token);
    const char* found = std::search(p, end, token, token + length);
    if (found == end) return false;
    p = found + length;
    return true;
  }
  bool startsWith(const char* token) const {
    const std::size_t length = std::strlen(token);
    return static_cast<std::size_t>(end - p) >= length && std::memcmp(p, token, length) == 0;
  }
};

// RapidXML's character classes.
bool isXmlSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool isNodeNameChar(char c) { return c != '\0' && !isXmlSpace(c) && c != '/' && c != '>' && c != '?'; }
bool isAttributeNameChar(char c) { return isNodeNameChar(c) && c != '<' && c != '=' && c != '!'; }

void skipSpace(XmlCursor& in) {
  while (isXmlSpace(in.at(0))) ++in.p;
}

// After "<!DOCTYPE ": up to its '>', skipping bracketed parts as the parser does.
bool skipDoctype(XmlCursor& in) {
  while (in.at(0) != '>') {
    if (in.at(0) == '\0') return false;
    if (in.at(0) == '[') {
      ++in.p;
      for (int brackets = 1; brackets > 0; ++in.p) {
        const char c = in.at(0);
        if (c == '\0') return false;
        if (c == '[') ++brackets;
        if (c == ']') --brackets;
      }
    } else {
      ++in.p;
    }
  }
  ++in.p;
  return true;
}

// After "<!": a comment, CDATA, DOCTYPE or another declaration, skipped.
bool skipDeclaration(XmlCursor& in) {
  if (in.at(1) == '-' && in.at(2) == '-') {
    in.p += 3;
    return in.skipPast("-->");
  }
  if (in.startsWith("![CDATA[")) {
    in.p += 8;
    return in.skipPast("]]>");
  }
  if (in.startsWith("!DOCTYPE") && isXmlSpace(in.at(8))) {
    in.p += 9;
    return skipDoctype(in);
  }
  ++in.p;
  return in.skipPast(">");
}

// After "<" and the element name's first character: the name, the attributes
// and the tag's end. `opens` tells whether the element has contents.
bool readStartTag(XmlCursor& in, bool* opens) {
  while (isNodeNameChar(in.at(0))) ++in.p;
  skipSpace(in);
  while (isAttributeNameChar(in.at(0))) {
    while (isAttributeNameChar(in.at(0))) ++in.p;
    skipSpace(in);
    if (in.at(0) != '=') return false;
    ++in.p;
    skipSpace(in);
    const char quote = in.at(0);
    if (quote != '\'' && quote != '"') return false;
    ++in.p;
    const char end[2] = {quote, '\0'};
    if (!in.skipPast(end)) return false;
    skipSpace(in);
  }
  if (in.at(0) == '>') {
    ++in.p;
    *opens = true;
    return true;
  }
  if (in.at(0) == '/' && in.at(1) == '>') {
    in.p += 2;
    *opens = false;
    return true;
  }
  return false;
}

// After "</": the closing tag's name and '>'.
bool readEndTag(XmlCursor& in) {
  while (isNodeNameChar(in.at(0))) ++in.p;
  skipSpace(in);
  if (in.at(0) != '>') return false;
  ++in.p;
  return true;
}

}  // namespace

rapidjson::ParseResult parseJsonDocument(rapidjson::Document& document, const char* text, std::size_t size,
                                         int maxDepth) {
  document.SetNull();
  rapidjson::ParseResult result(rapidjson::kParseErrorDocumentEmpty, 0);
  auto generate = [&](rapidjson::Document& target) {
    DepthLimitedHandler handler(target, maxDepth);
    rapidjson::MemoryStream memory(text, size);
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(memory);
    rapidjson::Reader reader;
    result = reader.Parse<rapidjson::kParseDefaultFlags>(in, handler);
    return !result.IsError();
  };
  if (text != nullptr) document.Populate(generate);
  if (result.IsError()) document.SetNull();
  return result;
}

int xmlNestingDepth(const char* text, std::size_t size, int limit) {
  if (text == nullptr) return 0;
  const void* zero = std::memchr(text, '\0', size);
  XmlCursor in{text, zero != nullptr ? static_cast<const char*>(zero) : text + size};
  int depth = 0;
  int deepest = 0;
  for (;;) {
    // Text between tags never holds a '<': the next one starts a node.
    const void* open = std::memchr(in.p, '<', static_cast<std::size_t>(in.end - in.p));
    if (open == nullptr) return deepest;
    in.p = static_cast<const char*>(open) + 1;
    const char first = in.at(0);
    bool ok = true;
    if (first == '/') {
      // At the top level the parser takes "</" as an element without a name and fails.
      if (depth == 0) return deepest;
      ++in.p;
      ok = readEndTag(in);
      --depth;
    } else if (first == '?') {
      ++in.p;
      ok = in.skipPast("?>");
    } else if (first == '!') {
      ok = skipDeclaration(in);
    } else {
      bool opens = false;
      ok = isNodeNameChar(first) && readStartTag(in, &opens);
      if (ok && opens) {
        deepest = std::max(deepest, ++depth);
        if (depth > limit) return depth;
      }
    }
    // Where the parser fails it descends no further.
    if (!ok) return deepest;
  }
}

bool parseXmlDocument(rapidxml::xml_document<char>& document, std::vector<char>& buffer, const std::string& text,
                      int maxDepth) {
  document.clear();
  buffer.clear();
  if (xmlNestingDepth(text.data(), text.size(), maxDepth) > maxDepth) return false;
  buffer.assign(text.begin(), text.end());
  buffer.push_back('\0');
  try {
    document.parse<0>(buffer.data());
  } catch (const rapidxml::parse_error&) {
    document.clear();
    return false;
  }
  return true;
}

}  // namespace velmo
