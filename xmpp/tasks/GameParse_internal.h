#pragma once
// Reading helpers shared by the game protocol parsers. None throws: a null
// element reads as missing, text without a number reads as 0, a card text
// that is not a card code reads as no card.

#include <cstdint>
#include <string>

#include "jingle/buzz/QName.h"
#include "jingle/buzz/XmlElement.h"

namespace Zuver_Ediriz {
namespace internal {

// The first child of `parent` with `name`; null when `parent` is null.
const buzz::XmlElement* Child(const buzz::XmlElement* parent, const buzz::QName& name);
bool Has(const buzz::XmlElement* parent, const buzz::QName& name);
// The body text of the first child with `name`; empty when missing.
std::string Text(const buzz::XmlElement* parent, const buzz::QName& name);
// Sets *out to that text only when the child exists (even when empty).
void TextIfPresent(const buzz::XmlElement* parent, const buzz::QName& name, std::string* out);
// Sets *out only when the child exists and has non-empty text.
void TextIfNotEmpty(const buzz::XmlElement* parent, const buzz::QName& name, std::string* out);

// The leading decimal integer of `text` (spaces and a sign allowed); 0 when
// there is none; saturates at the 64-bit limits.
int64_t ReadInt64(const std::string& text);
// As ReadInt64, clamped to the 32-bit range.
int ReadInt(const std::string& text);
// The leading decimal number of `text`; 0 when there is none or it is not finite.
double ReadDouble(const std::string& text);

// Card codes are read strictly, unlike the numbers above: a card code text is
// "0" (the joker) or "1" to "52", decimal digits without a leading zero, and
// nothing else (no blanks, sign, point or trailing characters; no overflow).
// Card lists skip every other text and single card fields read it as no card,
// each with a warning, so no bad card reaches a record.

// True for a card code text; logs a warning for any other text (an empty one too).
bool IsCardCode(const std::string& text);
// The code of a card code text; -1 for any other text (a warning unless empty).
int ReadCardCode(const std::string& text);
// The body text of the first child with `name` when it is a card code text;
// empty when the child is missing or empty, or its text is refused.
std::string CardText(const buzz::XmlElement* parent, const buzz::QName& name);
// Sets *out to CardText only when the child exists (as TextIfPresent): a
// refused text gives an empty field, never the refused text.
void CardIfPresent(const buzz::XmlElement* parent, const buzz::QName& name, std::string* out);
// Sets *out to the code only when the child exists and its text is a card
// code; a refused text leaves *out as it was (the record's default).
void CardCodeIfPresent(const buzz::XmlElement* parent, const buzz::QName& name, int* out);

// The bare form of the iq's "from" address; empty when there is none.
std::string BareFrom(const buzz::XmlElement* iq);
// Wall-clock seconds since 1970 (the session's injectable clock).
double Now();

}  // namespace internal
}  // namespace Zuver_Ediriz

#include <map>

namespace Zuver_Ediriz {
namespace internal {

// Appends a child `name` with body `text` (no text when empty) and returns it.
buzz::XmlElement* AddText(buzz::XmlElement* parent, const buzz::QName& name, const std::string& text);
// Appends the "query" element `query`, declaring its namespace as the default.
buzz::XmlElement* AddQuery(buzz::XmlElement* iq, const buzz::QName& query);
// The names of a request's "position" element and its two children.
struct PositionNames {
  const buzz::QName& position;
  const buzz::QName& latitude;
  const buzz::QName& longitude;
};
// Appends "position" with "latitude" and "longitude" when `location` has an
// entry (a missing key gives an empty text); a simulator sends a fixed position.
void AddPosition(buzz::XmlElement* query, const PositionNames& names,
                 const std::map<std::string, std::string>& location);
// The game service's address (a setting).
std::string GameServiceAddress();

}  // namespace internal
}  // namespace Zuver_Ediriz
