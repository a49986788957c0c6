/*
 * Turns children of stanza elements into texts, numbers and card codes, and builds request
 * elements for the way out. Single-child reads go through Child, which absorbs a null parent, so
 * lookups can be nested without checks between them. The number readers fall back to 0 or clamp,
 * while the card readers share one strict test, CardCodeOf, and differ in what a refusal does to
 * the caller's value and to the log. The helpers keep no state of their own; the clock and the
 * service address are fetched at each call.
 */
#include "GameParse_internal.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "xmpp/records/UtcClock.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/Jid.h"
#include "jingle/talk_base/Logging.h"

namespace Zuver_Ediriz {
namespace internal {

const buzz::XmlElement* Child(const buzz::XmlElement* parent, const buzz::QName& name) {
  return parent ? parent->FirstNamed(name) : nullptr;
}

bool Has(const buzz::XmlElement* parent, const buzz::QName& name) { return Child(parent, name) != nullptr; }

std::string Text(const buzz::XmlElement* parent, const buzz::QName& name) {
  const buzz::XmlElement* child = Child(parent, name);
  return child ? child->BodyText() : std::string();
}

void TextIfPresent(const buzz::XmlElement* parent, const buzz::QName& name, std::string* out) {
  if (const buzz::XmlElement* child = Child(parent, name)) *out = child->BodyText();
}

void TextIfNotEmpty(const buzz::XmlElement* parent, const buzz::QName& name, std::string* out) {
  std::string text = Text(parent, name);
  if (!text.empty()) *out = std::move(text);
}

int64_t ReadInt64(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  // Takes one sign at most: "-12" goes on with the digits 12, while "+-5" stops at the second sign
  // and reads as 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    const int digit = text[i] - '0';
    // Tested before the multiplication, because signed overflow is undefined. With
    // 922337203685477580 held, a digit 7 still fits and gives the 64-bit maximum, while a digit 8
    // lowers the bound to 922337203685477579 and saturates. The same exit returns the exact
    // minimum for its own negative text.
    if (value > (std::numeric_limits<int64_t>::max() - digit) / 10) {
      return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

int ReadInt(const std::string& text) {
  const int64_t value = ReadInt64(text);
  // Clamped before the cast, which would otherwise change the number: 3000000000 becomes
  // 2147483647.
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

double ReadDouble(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  // std::from_chars skips no blanks and takes no leading plus, so both are stepped over by hand.
  // It ignores the locale, so the decimal separator is always a point.
  if (i < text.size() && text[i] == '+') ++i;
  double value = 0;
  const char* begin = text.data() + i;
  const auto result = std::from_chars(begin, text.data() + text.size(), value, std::chars_format::general);
  // Out-of-range text such as "1e999" fails through ec, but "inf" and "nan" parse without an error
  // and need the finite test.
  if (result.ec != std::errc() || !std::isfinite(value)) return 0;
  return value;
}

namespace {

// The longest part of a refused card text that a warning shows.
constexpr std::size_t kShownCardText = 16;

// The code of a strict card code text; -1 for any other text. Silent.
int CardCodeOf(const std::string& text) {
  // The length limit also bounds the sum below at 99, so it cannot overflow. "0" passes, "07" does
  // not, which leaves exactly one spelling for each code.
  if (text.empty() || text.size() > 2 || (text.size() == 2 && text[0] == '0')) return -1;
  int code = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return -1;
    code = code * 10 + (ch - '0');
  }
  // "52" adds up as 5, then 52, and is returned; "53" gives -1.
  return code <= 52 ? code : -1;
}

// Shows at most kShownCardText bytes of the outside text, each byte outside
// printable ASCII as \xNN, so a refused text cannot break the log line.
void WarnRefused(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string shown;
  for (std::size_t i = 0; i < text.size() && i < kShownCardText; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7f) {
      shown += static_cast<char>(byte);
    } else {
      // The high half of the byte comes first: a line feed, 0x0a, is shown as \x0a.
      shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  if (text.size() > kShownCardText) shown += "...";
  LOG(LS_WARNING) << "card code '" << shown << "' refused";
}

}  // namespace

bool IsCardCode(const std::string& text) {
  // Asks CardCodeOf rather than ReadCardCode, which would let an empty text pass without a
  // warning.
  if (CardCodeOf(text) >= 0) return true;
  WarnRefused(text);
  return false;
}

int ReadCardCode(const std::string& text) {
  const int code = CardCodeOf(text);
  // Text gives an empty string for a missing child too, so an absent card stays out of the log.
  if (code < 0 && !text.empty()) WarnRefused(text);
  return code;
}

std::string CardText(const buzz::XmlElement* parent, const buzz::QName& name) {
  std::string text = Text(parent, name);
  // The text itself can be returned, since the strict form has no second spelling to normalise.
  return ReadCardCode(text) >= 0 ? text : std::string();
}

void CardIfPresent(const buzz::XmlElement* parent, const buzz::QName& name, std::string* out) {
  // CardText cannot tell a missing child from a refused one, so presence is checked first;
  // otherwise a missing child would wipe the value already in *out.
  if (Has(parent, name)) *out = CardText(parent, name);
}

void CardCodeIfPresent(const buzz::XmlElement* parent, const buzz::QName& name, int* out) {
  if (!Has(parent, name)) return;
  const int code = ReadCardCode(Text(parent, name));
  if (code >= 0) *out = code;
}

std::string BareFrom(const buzz::XmlElement* iq) {
  if (!iq || !iq->HasAttr(buzz::QN_FROM)) return std::string();
  buzz::Jid from(iq->Attr(buzz::QN_FROM));
  // Drops the resource, so node@domain/resource becomes node@domain; an address that does not
  // parse gives the same empty text as a missing one.
  return from.IsValid() ? from.BareJid().Str() : std::string();
}

double Now() { return UtcClock::Now(); }

}  // namespace internal
}  // namespace Zuver_Ediriz

#include "velmo/DeviceHelper.h"
#include "GameTaskHooks.h"

namespace Zuver_Ediriz {
namespace internal {

buzz::XmlElement* AddText(buzz::XmlElement* parent, const buzz::QName& name, const std::string& text) {
  auto* child = new buzz::XmlElement(name);
  if (!text.empty()) child->SetBodyText(text);
  // The parent owns the child from here on, so the returned pointer is only borrowed and must not
  // be deleted.
  parent->AddElement(child);
  return child;
}

buzz::XmlElement* AddQuery(buzz::XmlElement* iq, const buzz::QName& name) {
  auto* query = new buzz::XmlElement(name, true);
  iq->AddElement(query);
  return query;
}

void AddPosition(buzz::XmlElement* query, const PositionNames& names,
                 const std::map<std::string, std::string>& location) {
  // Comes before the simulator branch, so a simulator without a location sends no position either.
  if (location.empty()) return;
  std::string latitude;
  std::string longitude;
  if (velmo::DeviceHelper::getInstance()->isRunningOnSimulator()) {
    latitude = "28.7041";
    longitude = "77.1025";
  } else {
    auto lat = location.find("latitude");
    auto lon = location.find("longitude");
    if (lat != location.end()) latitude = lat->second;
    if (lon != location.end()) longitude = lon->second;
  }
  buzz::XmlElement* position = AddText(query, names.position, "");
  AddText(position, names.latitude, latitude);
  AddText(position, names.longitude, longitude);
}

std::string GameServiceAddress() { return buzz::GameTaskHooks::GameServiceDomain(); }

}  // namespace internal
}  // namespace Zuver_Ediriz
