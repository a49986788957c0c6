#pragma once
// Amounts as the server sends them (paise, decimal text) and as the screens
// show them (rupees with "\u20b9" and the host's digit grouping).

#include <cstdint>
#include <string>

namespace appcore {

// The host's grouping of a whole number of rupees ("1,500" ...).
using DigitGrouping = std::string (*)(int64_t);

// Reads a leading decimal number: white space skipped, an optional sign,
// digits with an optional point and exponent. Text that does not start with
// one, or whose value is not finite, reads as 0.
double readDecimal(const std::string& text);
// The same for an integer (no point, no exponent); out of range reads as 0.
int64_t readInteger(const std::string& text);

// Paise text to rupees text: exactly two decimals, cut and not rounded.
std::string convertToRupees(const std::string& paise);
// Groups the whole part (4 or 5 digits: decimals kept, 6 or more: dropped)
// and drops ".00". A whole part that is not an integer is left ungrouped.
void moneyInFormat(std::string& text, DigitGrouping group);
// Display form: "\u20b9" + at most two decimals, grouped; "\u20b90" when not above 0.
void insertCurrencySymbol(std::string& text, DigitGrouping group);
// A rupee amount in fixed notation (six decimals), then its display form.
std::string moneyInFormat(float rupees, DigitGrouping group);
// Every word made only of digits is taken as paise and shown as money; the
// words are joined with one blank.
std::string numberFormattedMessage(const std::string& message, DigitGrouping group);

}  // namespace appcore
