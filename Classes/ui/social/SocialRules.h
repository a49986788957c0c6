#pragma once
// The decisions of the chat, coupon and bonus screens, as plain functions
// beside their classes so that they are tested as tables of cases.

#include <string>

namespace social {

// The coupon result's text: the first "%" of the message becomes the reward
// written as money; a message without "%" is shown unchanged.
std::string couponResultText(const std::string& message, const std::string& incentive);

// A calendar cell's state for the cell at `index` (0-based) and today's number.
enum class BonusDay { kPast, kToday, kTomorrow, kLater };
BonusDay bonusDayState(int index, int today);
// The day picture's number: the day itself for the first seven, 7 after.
int bonusDayPicture(int index);
// The day label: "Today" for today, "Day <n>" otherwise.
std::string bonusDayLabel(int index, int today);

// The height of a chat message cell for a text of that height.
float chatCellHeight(float textHeight);
// True when a message belongs to the window for `address`: its sender or its
// table is that address (empty fields never match).
bool chatMessageIsFor(const std::string& address, const std::string& sender, const std::string& table);
// The text cut to at most `limit` bytes, never inside a character (UTF-8).
std::string cutToBytes(const std::string& text, size_t limit);
// The line with leading and trailing spaces (' ' only) taken off.
std::string trimSpaces(const std::string& text);

}  // namespace social
