#pragma once

// Text rules of the edit box, kept apart so they can be tested alone: what a
// keyboard of each input mode lets through, the length limit (in
// characters, not bytes) and the password mask.

#include <cstddef>
#include <string>

namespace engine {
namespace ui {
namespace internal {

enum class TextMode { Any, Email, Numeric, Phone, Url, Decimal, SingleLine };

// Number of UTF-8 characters (a broken byte counts as one).
std::size_t utf8Length(const std::string& text);
// The first `maxChars` characters; never cuts inside a character.
std::string utf8Prefix(const std::string& text, std::size_t maxChars);

// The part of `typed` that a keyboard in `mode` lets through, given the text
// already there (`existing`), e.g. a decimal keyboard allows one point.
std::string filterTyped(const std::string& existing, const std::string& typed, TextMode mode);

// One mask character per character of `text`.
std::string passwordMask(const std::string& text);

}  // namespace internal
}  // namespace ui
}  // namespace engine
