/*
 * Judges and rewrites addresses for the dialogs: the two checks hand the question to the shared
 * text and URL helpers, while decoding and the breadcrumb cut work on the string alone.
 */
#include "DialogLinks.h"

#include "velmo/TextFormat.h"
#include "velmo/UrlPlaceholders.h"

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool DialogLinks::isOwnDeepLink(const std::string& address) { return velmo::TextFormat::isDeepLinkUrl(address); }

bool DialogLinks::mayOpenInApp(const std::string& address) { return velmo::UrlPlaceholders::isVelmoUrl(address); }

std::string DialogLinks::percentDecode(const std::string& address) {
  std::string out;
  out.reserve(address.size());
  for (std::size_t i = 0; i < address.size(); ++i) {
    // Both digits must lie inside the string, so a cut-off "%4" at the end is copied as it is.
    if (address[i] == '%' && i + 2 < address.size()) {
      const int high = hexValue(address[i + 1]);
      const int low = hexValue(address[i + 2]);
      if (high >= 0 && low >= 0) {
        out += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    out += address[i];
  }
  return out;
}

std::string DialogLinks::breadcrumbText(const std::string& address) {
  return address.substr(0, address.find_first_of("?#"));
}
