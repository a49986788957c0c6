#pragma once
// The application object's text helpers: character-wise trimming with "...",
// fitting a text to a width and a font size to a text (label widths measured
// by the caller), UTF-8 and wide text, zero-padding, the space finder, the
// "ago" text of a time stamp and the reading of stored decimal numbers.
//
// Called by the application object on the main thread for the screens; the
// engine's labels and clock stay with the caller, which hands in what they
// measure. Namespace appcore: the application core's plain decisions.

#include <functional>
#include <optional>
#include <string>

namespace appcore {

// UTF-8 to code points and back. A byte that does not start a valid UTF-8
// sequence (stray continuation, overlong form, surrogate, above U+10FFFF,
// cut short) becomes U+FFFD; so does a wide character that is no code point.
std::wstring utf8_to_wstring(const std::string& text);
std::string wstring_to_utf8(const std::wstring& text);

// Number of characters: code points, each invalid byte counting as one.
std::size_t characterCount(const std::string& text);

// When maxChars is below the character count: the first maxChars - 3
// characters (none when that is not above 0) and "...". Otherwise the text
// unchanged. Cuts fall between characters, never inside one; invalid bytes
// are kept as they are.
std::string getTrimmedStringWithRange(const std::string& text, float maxChars);

// When dropChars is above 0: the first (count - dropChars - 3) characters
// (none when not above 0) and "...". Otherwise the text unchanged.
std::string getTrimmedStringDiff(const std::string& text, float dropChars);

// The width of a label of the text in the caller's font and size, or none
// when no label can be made.
using LabelWidth = std::function<std::optional<float>(const std::string& text)>;

// The text unchanged when it is empty, when no label can be made, when its
// width is 0 or not above width - 10. Otherwise the passed text is cut by
// 1, 2, 3 ... characters (getTrimmedStringDiff) until its label fits in
// width - 10, or until a cut no longer shortens it in bytes, and the last
// candidate is returned ("..." for a text that cannot fit at all).
std::string getTrimmedStringToFitIn(const std::string& text, float width, const LabelWidth& measure);

// The width of a label of the caller's text at the given font size.
using LabelWidthAtSize = std::function<float(float fontSize)>;

// The largest size, in steps of 2 down from `size`, at which the text's
// label is narrower than width - 10 (or measures 0); it never goes below the
// first step that is not above minSize. An empty text, minSize above size
// or a size or minSize that is not a finite number give `size`.
float getMaximumFontSizeForTheStringToFitIn(const std::string& text, float width, float size, float minSize,
                                            const LabelWidthAtSize& measure);

// Index of the first blank (byte 32) in [from, to) of the text, or -1. The
// range is cut to the text: indices before 0 or past the end are not read.
int spaceFinder(const std::string& text, int from, int to);

// Decimal text left-filled with "0" to the width (7, 2 -> "07"); wider
// values are written whole; a minus sign comes before the zeros ("-07").
std::string zeroPadNumber(int number, int width);

// "N second(s) ago." / "minute" / "hour" / "day" for the whole seconds from
// the time stamp to now (both seconds since 1970); the singular while the
// age is below twice the unit. Zero, negative ages and ages that are not a
// number read in seconds ("0 seconds ago.").
std::string getTimeElapsedWithTimeStamp(double timeStamp, double now);

// A decimal number at the start of the text (leading blanks skipped, "."
// as the decimal point whatever the locale), 0 when there is none or it is
// not finite. Stored expiries and countdown texts are read this way.
double decimalValueOrZero(const std::string& text);

}  // namespace appcore
