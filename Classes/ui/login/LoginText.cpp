#include "LoginText.h"

#include <algorithm>

namespace {

bool kept(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '.' ||
         c == '@';
}

bool digit(char c) { return c >= '0' && c <= '9'; }

bool leadingDigitOk(char c) { return c >= '6' && c <= '9'; }

}  // namespace

std::string LoginText::filterFieldText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (kept(c)) out.push_back(c);
  }
  return out;
}

bool LoginText::isValidEmailAddress(const std::string& text) {
  if (std::count(text.begin(), text.end(), '@') != 1) return false;
  const std::string::size_type dot = text.rfind('.');
  return dot != std::string::npos && dot != 0 && dot + 1 != text.size();
}

bool LoginText::allDigits(const std::string& text) { return std::all_of(text.begin(), text.end(), digit); }

bool LoginText::isValidMobileNo(const std::string& text) { return text.size() == 10 && allDigits(text); }

bool LoginText::isValidMobileNumber(const std::string& text) {
  if (text.empty()) return false;
  if (text[0] == '+') {
    if (text == "+" || text == "+9" || text == "+91") return true;
    if (text.compare(0, 3, "+91") != 0) return false;
    const std::string rest = text.substr(3);
    return allDigits(rest) && leadingDigitOk(rest[0]);
  }
  return allDigits(text) && leadingDigitOk(text[0]);
}

LoginText::Classification LoginText::classifyEntry(const std::string& text) {
  Classification c;
  if (text.empty()) return c;
  const char first = text[0];
  const bool number =
      first == '+' || (digit(first) && text.find('@') == std::string::npos && text.size() <= 10);
  if (number) {
    c.kind = EntryKind::kNumber;
    c.errorText = "Please enter valid number";
    c.valid = isValidMobileNumber(text);
    return c;
  }
  c.kind = EntryKind::kEmail;
  if (!digit(first)) c.errorText = "Please enter valid email";
  c.valid = isValidEmailAddress(text);
  return c;
}

LoginText::OtpEntry LoginText::otpEntry(const std::string& text) {
  if (text.empty()) return OtpEntry::kEmpty;
  if (text.size() > 6) return OtpEntry::kTooLong;
  if (!allDigits(text)) return OtpEntry::kInvalid;
  return text.size() == 6 ? OtpEntry::kComplete : OtpEntry::kPartial;
}

std::string LoginText::otpNotice(const std::string& identifier, const std::string& message) {
  const std::string lead = "OTP has been sent to ";
  if (identifier.find('@') == std::string::npos) return lead + identifier;
  const std::string::size_type o = message.find('o');
  const std::string::size_type start = o == std::string::npos ? 0 : o + 1;
  const std::string::size_type dot = message.find('.', start);
  return lead + message.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
}

std::string LoginText::masked(const std::string& text) { return std::string(text.size(), '*'); }
