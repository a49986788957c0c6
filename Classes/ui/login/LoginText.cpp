#include "LoginText.h"

namespace {

bool kept(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '.' ||
         c == '@';
}

}  // namespace

std::string LoginText::filterFieldText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (kept(c)) out.push_back(c);
  }
  return out;
}
