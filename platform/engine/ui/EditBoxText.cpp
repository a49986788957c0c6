/*
 * Filters typed text by keyboard mode, counts and cuts text by character, and builds the password
 * mask. All of these walk the bytes with charLength(), so they agree on where one character ends
 * and the next begins. No state is kept between calls; filterTyped() passes what it has accepted
 * so far on to allowedIn().
 */
#include <cctype>

#include "engine/ui/EditBoxText_internal.h"

namespace engine {
namespace ui {
namespace internal {
namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte length of the character starting at text[i].
std::size_t charLength(const std::string& text, std::size_t i) {
  // Starting at 1 keeps the callers' loops moving even on a stray continuation byte. The bytes C3
  // A9 count as one character of length 2.
  std::size_t n = 1;
  while (i + n < text.size() && isContinuation(static_cast<unsigned char>(text[i + n]))) ++n;
  return n;
}

bool allowedIn(TextMode mode, const std::string& existing, const std::string& sofar, char c) {
  unsigned char u = static_cast<unsigned char>(c);
  switch (mode) {
    case TextMode::Numeric:
      return std::isdigit(u) != 0;
    case TextMode::Phone:
      return std::isdigit(u) || c == '+' || c == '*' || c == '#' || c == ' ' || c == '-' ||
             c == '(' || c == ')';
    case TextMode::Decimal: {
      if (std::isdigit(u)) return true;
      // The point and the minus are judged against the old text plus what this call has accepted:
      // "1.2.3" typed into an empty box becomes "1.23".
      std::string all = existing + sofar;
      if (c == '.') return all.find('.') == std::string::npos;
      if (c == '-') return all.empty();
      return false;
    }
    case TextMode::Email:
    case TextMode::Url:
      return c != ' ' && c != '\n' && c != '\r' && c != '\t';
    case TextMode::SingleLine:
      return c != '\n' && c != '\r';
    case TextMode::Any:
      return true;
  }
  return true;
}

}  // namespace

std::size_t utf8Length(const std::string& text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += charLength(text, i)) ++count;
  return count;
}

std::string utf8Prefix(const std::string& text, std::size_t maxChars) {
  std::size_t i = 0;
  for (std::size_t count = 0; i < text.size() && count < maxChars; ++count) i += charLength(text, i);
  return text.substr(0, i);
}

std::string filterTyped(const std::string& existing, const std::string& typed, TextMode mode) {
  std::string out;
  for (std::size_t i = 0; i < typed.size();) {
    std::size_t n = charLength(typed, i);
    bool ascii = static_cast<unsigned char>(typed[i]) < 0x80;
    // Non-ASCII characters only pass keyboards that have letters.
    bool ok = ascii ? allowedIn(mode, existing, out, typed[i])
                    : (mode == TextMode::Any || mode == TextMode::SingleLine || mode == TextMode::Email ||
                       mode == TextMode::Url);
    // Copies all n bytes at once, so a character passes or drops out whole.
    if (ok) out.append(typed, i, n);
    i += n;
  }
  return out;
}

std::string passwordMask(const std::string& text) {
  std::string out;
  std::size_t n = utf8Length(text);
  for (std::size_t i = 0; i < n; ++i) out += "\xE2\x80\xA2";  // bullet
  return out;
}

}  // namespace internal
}  // namespace ui
}  // namespace engine
