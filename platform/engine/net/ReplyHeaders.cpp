/*
 * Reduces a reply's header lines to one body length, a conflict flag and one encoding. addLine
 * splits and normalises each line, and addLength folds every length value into the state. Once
 * raised, the conflict flag stays until a status line resets everything.
 */
#include "engine/net/ReplyHeaders.h"

#include <cctype>

namespace engine {
namespace network {

namespace {

std::string trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

std::string lowered(std::string text) {
  // The cast keeps bytes above 0x7f from reaching tolower as negative values, which would be
  // undefined.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A decimal length of at most 18 digits (no sign, no blanks); -1 otherwise.
std::int64_t decimalLength(const std::string& text) {
  // Eighteen nines still fit in std::int64_t, so the loop below cannot overflow.
  if (text.empty() || text.size() > 18) return -1;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

void ReplyHeaders::addLine(const char* data, std::size_t size) {
  const std::string line(data, size);
  if (line.compare(0, 5, "HTTP/") == 0) {
    *this = ReplyHeaders();  // a new reply begins
    return;
  }
  const std::size_t colon = line.find(':');
  if (colon == std::string::npos) return;
  const std::string name = lowered(trimmed(line.substr(0, colon)));
  const std::string value = trimmed(line.substr(colon + 1));
  if (name == "content-length") {
    std::size_t start = 0;
    // "5, 5" gives two equal values and passes; "5, 6" conflicts, and so does "5,", whose last
    // value is empty.
    for (;;) {
      const std::size_t comma = value.find(',', start);
      addLength(trimmed(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  } else if (name == "content-encoding") {
    encoding_ = lowered(value);
  }
}

void ReplyHeaders::addLength(const std::string& value) {
  const std::int64_t length = decimalLength(value);
  // The first valid length is kept, and an unreadable value counts as a conflict even when it is
  // the only one.
  if (length < 0 || (length_ >= 0 && length != length_)) conflict_ = true;
  if (length >= 0 && length_ < 0) length_ = length;
}

}  // namespace network
}  // namespace engine
