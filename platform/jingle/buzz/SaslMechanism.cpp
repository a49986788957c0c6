#include "jingle/buzz/SaslMechanism.h"

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmlElement.h"

namespace buzz {

namespace {

constexpr char kAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::unique_ptr<XmlElement> SaslMechanism::HandleSaslChallenge(const XmlElement*) {
  return std::make_unique<XmlElement>(QN_SASL_ABORT, true);
}

std::string SaslMechanism::Base64EncodeFromArray(const char* data, size_t len) {
  std::string out;
  out.reserve((len + 2) / 3 * 4);
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  size_t i = 0;
  for (; i + 2 < len; i += 3) {
    unsigned value = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out.push_back(kAlphabet[(value >> 18) & 63]);
    out.push_back(kAlphabet[(value >> 12) & 63]);
    out.push_back(kAlphabet[(value >> 6) & 63]);
    out.push_back(kAlphabet[value & 63]);
  }
  if (i < len) {
    unsigned value = bytes[i] << 16;
    if (i + 1 < len) value |= bytes[i + 1] << 8;
    out.push_back(kAlphabet[(value >> 18) & 63]);
    out.push_back(kAlphabet[(value >> 12) & 63]);
    out.push_back(i + 1 < len ? kAlphabet[(value >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

int SaslMechanism::Base64DigitValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool SaslMechanism::Base64Decode(std::string_view text, std::string* out) {
  out->clear();
  unsigned value = 0;
  int digits = 0;
  int padding = 0;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    int digit = Base64DigitValue(c);
    if (digit < 0 || padding > 0) return false;
    value = (value << 6) | static_cast<unsigned>(digit);
    if (++digits == 4) {
      out->push_back(static_cast<char>((value >> 16) & 0xff));
      out->push_back(static_cast<char>((value >> 8) & 0xff));
      out->push_back(static_cast<char>(value & 0xff));
      value = 0;
      digits = 0;
    }
  }
  if (digits == 1 || digits + padding > 4 || (padding > 0 && digits + padding != 4)) return false;
  if (digits == 2) out->push_back(static_cast<char>((value >> 4) & 0xff));
  if (digits == 3) {
    out->push_back(static_cast<char>((value >> 10) & 0xff));
    out->push_back(static_cast<char>((value >> 2) & 0xff));
  }
  return true;
}

}  // namespace buzz
