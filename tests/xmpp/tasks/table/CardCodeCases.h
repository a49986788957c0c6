#pragma once
// The card code texts every reader of cards is tested with: the codes the
// wire carries ("0", the joker, to "52", decimal without leading zeros) and
// texts that a lenient number reader would take for a card (a joker or a
// number). Shared by the protocol parsers' tests and the table model's.

#include <string>
#include <vector>

namespace card_cases {

struct CardCodeCase {
  const char* name;  // printable, for the failure trace
  std::string text;
  int code;  // -1: refused
};

inline const std::vector<CardCodeCase>& CardCodeCases() {
  static const std::vector<CardCodeCase> cases = {
      {"joker", "0", 0},
      {"ace of clubs", "1", 1},
      {"king of clubs", "13", 13},
      {"ace of diamonds", "14", 14},
      {"king of spades", "52", 52},
      {"past the last code", "53", -1},
      {"two digits too high", "99", -1},
      {"three digits", "100", -1},
      {"negative", "-1", -1},
      {"negative zero", "-0", -1},
      {"plus sign", "+5", -1},
      {"letters", "abc", -1},
      {"empty", "", -1},
      {"trailing letter", "5x", -1},
      {"leading blank", " 5", -1},
      {"trailing blank", "5 ", -1},
      {"leading tab", "\t5", -1},
      {"trailing newline", "5\n", -1},
      {"exponent", "1e1", -1},
      {"hexadecimal", "0x1", -1},
      {"decimal point", "5.0", -1},
      {"leading zero", "05", -1},
      {"two zeros", "00", -1},
      {"zero-padded", "052", -1},
      {"wraps to 5 in 32 bits", "4294967301", -1},
      {"wraps to 5 in 64 bits", "18446744073709551621", -1},
      {"400 nines", std::string(400, '9'), -1},
      {"300 zeros then 5", std::string(300, '0') + "5", -1},
      {"Arabic-Indic five", "\xd9\xa5", -1},
      {"fullwidth five", "\xef\xbc\x95", -1},
  };
  return cases;
}

// The text as XML character data (the cases hold no markup characters but
// a test may add some).
inline std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += ch;
    }
  }
  return out;
}

}  // namespace card_cases
