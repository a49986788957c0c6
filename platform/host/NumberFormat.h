#pragma once
// Number texts as the phone's number formatter gives them: Indian digit
// grouping (the last three digits, then pairs: 1,23,45,678) and the Indian
// short form with "L" (lakh) and "Cr" (crore). Pure functions, any thread.

#include <cstdint>
#include <optional>
#include <string>

namespace host {

// Reads a whole decimal text ("-12", "345"); nullopt for anything else or out of range.
std::optional<int64_t> parseDecimal(const std::string& text);

// 1234567 -> "12,34,567"; -1234 -> "-1,234"; 999 -> "999".
std::string formatIndianGrouping(int64_t value);

// 999 -> "999", 12345 -> "12,345", 123456 -> "1.23L", 100000 -> "1L",
// 12345678 -> "1.23Cr", 1234567890 -> "123+Cr". Negative values get a leading "-".
std::string formatIndianShort(int64_t value);

}  // namespace host
