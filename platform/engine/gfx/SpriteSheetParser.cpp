/*
 * Turns plist-style XML into a SheetDescription. parseSpriteSheet copies the text into a buffer
 * for rapidxml, parseDocument finds the root, the metadata and the frames dict, and readFrame
 * converts one frame's dict. A missing root or frames dict fails the whole sheet, while a bad
 * frame only adds a warning and is left out.
 */
#include "engine/gfx/SpriteSheetParser_internal.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <rapidxml/rapidxml.hpp>

namespace engine::internal {
namespace {

using XmlNode = rapidxml::xml_node<char>;

// Reads up to `count` numbers from text like "{{1,2},{3,4}}". Returns how many were read.
int readNumbers(const char* text, float* values, int count) {
  // Braces, commas and blanks are skipped as separators, so "{{2,4},{64,32}}" yields 2, 4, 64, 32.
  // A lone sign or dot that strtof cannot use is stepped over, and a value that overflows to
  // infinity ends the reading.
  int found = 0;
  const char* p = text;
  while (*p != '\0' && found < count) {
    if (std::strchr("+-.0123456789", *p) == nullptr) {
      ++p;
      continue;
    }
    char* end = nullptr;
    const float v = std::strtof(p, &end);
    if (end == p) {
      ++p;
      continue;
    }
    if (!std::isfinite(v)) return found;
    values[found++] = v;
    p = end;
  }
  return found;
}

std::string textOf(const XmlNode* node) {
  return node == nullptr ? std::string() : std::string(node->value(), node->value_size());
}

// The strcmp relies on rapidxml terminating names inside the buffer, which parse<0> does.
bool nameIs(const XmlNode* node, const char* name) {
  return node != nullptr && std::strcmp(node->name(), name) == 0;
}

// The value element after <key>key</key> in a dict, or nullptr.
const XmlNode* valueFor(const XmlNode* dict, const char* key) {
  // Keys and values are siblings in a plist dict, so the value is whatever element follows the
  // key; a key at the very end gives nullptr.
  for (const XmlNode* k = dict->first_node("key"); k != nullptr; k = k->next_sibling("key")) {
    if (textOf(k) == key) return k->next_sibling();
  }
  return nullptr;
}

// The order of the keys is their priority: a later name is tried only when the earlier ones are
// absent.
const XmlNode* firstValue(const XmlNode* dict, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (const XmlNode* v = valueFor(dict, key)) return v;
  }
  return nullptr;
}

bool readFrame(const std::string& name, const XmlNode* dict, SheetFrameEntry& entry,
               std::string& why) {
  entry.name = name;
  float r[4] = {0, 0, 0, 0};
  const XmlNode* frame = firstValue(dict, {"frame", "textureRect"});
  if (frame == nullptr || readNumbers(textOf(frame).c_str(), r, 4) != 4) {
    why = "frame \"" + name + "\" has no frame rectangle";
    return false;
  }
  if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0) {
    why = "frame \"" + name + "\" has an empty or negative rectangle";
    return false;
  }
  entry.rect = Rect(r[0], r[1], r[2], r[3]);
  const XmlNode* rotated = firstValue(dict, {"rotated", "textureRotated"});
  // Plist booleans are carried by the element's name, <true/> or <false/>. An absent key gives
  // nullptr, which nameIs answers with false.
  entry.rotated = nameIs(rotated, "true");
  float o[2] = {0, 0};
  if (const XmlNode* offset = firstValue(dict, {"offset", "spriteOffset"})) {
    readNumbers(textOf(offset).c_str(), o, 2);
  }
  entry.offset = Vec2(o[0], o[1]);
  float s[2] = {r[2], r[3]};
  if (const XmlNode* source = firstValue(dict, {"sourceSize", "spriteSourceSize"})) {
    // Filling s may have overwritten part of the default, so both values are restored when the
    // size is incomplete or not positive.
    if (readNumbers(textOf(source).c_str(), s, 2) != 2 || s[0] <= 0 || s[1] <= 0) {
      s[0] = r[2];
      s[1] = r[3];
    }
  }
  entry.sourceSize = Size(s[0], s[1]);
  return true;
}

bool parseDocument(std::vector<char>& buffer, SheetDescription& out, std::string& error) {
  rapidxml::xml_document<char> doc;
  doc.parse<0>(buffer.data());
  const XmlNode* plist = doc.first_node("plist");
  const XmlNode* root = plist != nullptr ? plist->first_node("dict") : doc.first_node("dict");
  if (root == nullptr) {
    error = "no <plist><dict> root";
    return false;
  }
  const XmlNode* frames = valueFor(root, "frames");
  if (!nameIs(frames, "dict")) {
    error = "no \"frames\" dict";
    return false;
  }
  if (const XmlNode* meta = valueFor(root, "metadata"); nameIs(meta, "dict")) {
    out.textureFileName = textOf(firstValue(meta, {"textureFileName", "realTextureFileName"}));
  }
  for (const XmlNode* k = frames->first_node("key"); k != nullptr; k = k->next_sibling("key")) {
    const XmlNode* value = k->next_sibling();
    SheetFrameEntry entry;
    std::string why;
    if (!nameIs(value, "dict")) {
      out.warnings.push_back("frame \"" + textOf(k) + "\" is not a dict");
    } else if (readFrame(textOf(k), value, entry, why)) {
      out.frames.push_back(std::move(entry));
    } else {
      out.warnings.push_back(why);
    }
  }
  return true;
}

}  // namespace

bool parseSpriteSheet(const std::string& xml, SheetDescription& out, std::string& error) {
  out = SheetDescription{};
  // rapidxml parses in place and writes into its input, so it needs a mutable, zero-terminated
  // copy. The nodes point into this buffer, which therefore has to outlive the document; textOf
  // copies out what is kept.
  std::vector<char> buffer(xml.begin(), xml.end());
  buffer.push_back('\0');
  try {
    return parseDocument(buffer, out, error);
  } catch (const rapidxml::parse_error& e) {
    error = std::string("XML: ") + e.what();
  } catch (const std::exception& e) {
    error = e.what();
  }
  // An exception can arrive after some frames were stored, so the partial result is discarded.
  out = SheetDescription{};
  return false;
}

}  // namespace engine::internal
