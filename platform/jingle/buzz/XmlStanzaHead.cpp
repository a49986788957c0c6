/*
 * Remembers the type, id and sender of an iq request so that a reply can still be built after the
 * stanza itself is gone. Two routes fill the same fields: attribute pairs already parsed, or the
 * raw bytes of a start tag, which a small tolerant scanner reads here. Both begin with Reset, pass
 * values through Keep and reach Finish only if nothing ruled the head out, so an early return
 * leaves it unknown. Take then moves the strings into a new element, which works once per filling.
 */
#include "jingle/buzz/XmlStanzaHead_internal.h"

#include <utility>

#include "jingle/buzz/Constants.h"

namespace buzz {
namespace internal {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The callers' range check keeps the code within four bytes. For example 0x20AC takes the
// three-byte branch and gives E2 82 AC.
void AppendUtf8(unsigned long code, std::string* out) {
  if (code < 0x80) {
    out->push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (code >> 6)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (code >> 12)));
    out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (code >> 18)));
    out->push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// An attribute value as the parser would report it: references replaced,
// white space turned into spaces. False for a reference it cannot read
// (expat would refuse the stanza anyway).
bool Unescape(std::string_view raw, std::string* out) {
  struct Entity {
    std::string_view name;
    char text;
  };
  static constexpr Entity kEntities[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
  out->clear();
  for (size_t at = 0; at < raw.size(); ++at) {
    const char c = raw[at];
    if (c != '&') {
      // Only white space written literally becomes a space; a reference such as &#10; is decoded
      // below and stays a newline.
      out->push_back(IsSpace(c) ? ' ' : c);
      continue;
    }
    const size_t end = raw.find(';', at);
    if (end == std::string_view::npos) return false;
    const std::string_view name = raw.substr(at + 1, end - at - 1);
    // Moves to the semicolon, so the loop's own increment resumes just after the reference.
    at = end;
    bool found = false;
    for (const Entity& entity : kEntities) {
      if (entity.name == name) {
        out->push_back(entity.text);
        found = true;
      }
    }
    if (found) continue;
    // The length cap also prevents overflow: at most nine decimal or eight hex digits follow,
    // which fit in 32 bits.
    if (name.size() < 2 || name[0] != '#' || name.size() > 10) return false;
    const bool hex = name[1] == 'x';
    unsigned long code = 0;
    for (const char digit : name.substr(hex ? 2 : 1)) {
      const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                        : hex && digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                        : hex && digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                              : -1;
      if (value < 0) return false;
      code = code * (hex ? 16 : 10) + static_cast<unsigned long>(value);
    }
    if (code == 0 || code > 0x10FFFF) return false;
    AppendUtf8(code, out);
  }
  return true;
}

}  // namespace

void XmlStanzaHead::Reset() {
  known_ = false;
  type_.clear();
  id_.clear();
  from_.clear();
}

bool XmlStanzaHead::Keep(std::string_view name, std::string_view value) {
  // Attributes other than these three count as success, so they never stop the callers' loops.
  std::string* kept = name == "type" ? &type_ : name == "id" ? &id_ : name == "from" ? &from_ : nullptr;
  if (!kept) return true;
  if (value.size() > kMaxValue) return false;
  kept->assign(value);
  return true;
}

void XmlStanzaHead::Finish() { known_ = !id_.empty() && (type_ == STR_GET || type_ == STR_SET); }

void XmlStanzaHead::FromIqAttributes(const char* const* attributes) {
  Reset();
  for (const char* const* attribute = attributes; *attribute; attribute += 2) {
    if (!Keep(attribute[0], attribute[1])) return;
  }
  Finish();
}

void XmlStanzaHead::FromStartTagBytes(std::string_view tag, bool stream_in_client_ns) {
  // "<iq", then name='value' pairs up to where the bytes end.
  Reset();
  // The size test makes tag[3] readable, and requiring white space there rules out longer names
  // such as "<iqx".
  if (tag.size() < 4 || tag.substr(0, 3) != "<iq" || !IsSpace(tag[3])) return;
  bool in_client_ns = stream_in_client_ns;
  std::string value;
  size_t at = 3;
  for (;;) {
    while (at < tag.size() && IsSpace(tag[at])) ++at;
    const size_t name_at = at;
    while (at < tag.size() && !IsSpace(tag[at]) && tag[at] != '=' && tag[at] != '/' && tag[at] != '>') {
      ++at;
    }
    const std::string_view name = tag.substr(name_at, at - name_at);
    while (at < tag.size() && IsSpace(tag[at])) ++at;
    // Reached at the tag's end or where the bytes run out. Pairs already complete still count:
    // "<iq type='get' id='a1' fro" gives a known head without a sender.
    if (name.empty() || at >= tag.size() || tag[at] != '=') break;
    ++at;
    while (at < tag.size() && IsSpace(tag[at])) ++at;
    if (at >= tag.size() || (tag[at] != '\'' && tag[at] != '"')) break;
    const size_t close = tag.find(tag[at], at + 1);
    if (close == std::string_view::npos) break;
    const std::string_view raw = tag.substr(at + 1, close - at - 1);
    at = close + 1;
    if (raw.size() > kMaxValue || !Unescape(raw, &value)) {
      // An unreadable value matters only for attributes that decide the result; others are
      // skipped.
      if (name == "xmlns" || name == "type" || name == "id" || name == "from") return;
      continue;
    }
    if (name == "xmlns") in_client_ns = value == NS_CLIENT;
    if (!Keep(name, value)) return;
  }
  // Judged after the loop because xmlns may follow the other attributes.
  if (in_client_ns) Finish();
}

std::unique_ptr<XmlElement> XmlStanzaHead::Take() {
  // Clearing the flag first makes a second call return null instead of reading moved-from strings.
  if (!std::exchange(known_, false)) return nullptr;
  auto head = std::make_unique<XmlElement>(QN_IQ);
  head->SetAttr(QN_TYPE, std::move(type_));
  head->SetAttr(QN_ID, std::move(id_));
  if (!from_.empty()) head->SetAttr(QN_FROM, std::move(from_));
  return head;
}

}  // namespace internal
}  // namespace buzz
