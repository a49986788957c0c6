#pragma once
// Colours of the in-app web page's title bar: the "headerColor" components
// and the title text colour, as sent.

#include <string>

namespace Zuver_Ediriz {

struct WebViewHeaderStruct {
  std::string r;
  std::string g;
  std::string b;
  std::string a;
  std::string txtColor;

  WebViewHeaderStruct() = default;
  explicit WebViewHeaderStruct(const WebViewHeaderStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
