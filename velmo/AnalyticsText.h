#pragma once
// The text rules the analytics adapters share: splitting a list at a
// separator, trimming blanks, lower-casing ASCII and reading a leading
// decimal number. Plain functions; any thread.

#include <string>
#include <vector>

namespace velmo {

// The pieces between separators, in order: an empty text gives no piece, a
// separator at the end adds no empty piece, two separators in a row give an
// empty piece between them. Pieces are kept exactly as written.
std::vector<std::string> getVectorFromTokenSeperatedString(const std::string& text, char separator);
// The same at ",": the analytics destinations and Facebook's permission lists.
std::vector<std::string> getVectorFromCommaSeperatedString(const std::string& text);
// Leading and trailing blanks (character 32 only) removed; tabs stay.
std::string trimBlanks(const std::string& text);
// A-Z turned to a-z; other bytes unchanged.
std::string asciiLowerCase(std::string text);
// The leading decimal number (an optional sign, then digits), saturated to
// the int range; 0 when the text does not start with one.
int leadingNumber(const std::string& text);

}  // namespace velmo
