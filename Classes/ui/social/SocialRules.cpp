// The chat, coupon and bonus screens' decisions.
#include "SocialRules.h"

#include "Classes/app/SocialFace.h"

namespace social {

// Holds small decisions for the screens as functions that work on their arguments alone and keep
// no state. Texts come back as new strings, and bonusDayLabel builds on bonusDayState.
std::string couponResultText(const std::string& message, const std::string& incentive) {
  const std::string::size_type mark = message.find('%');
  if (mark == std::string::npos) return message;
  std::string text = message;
  text.replace(mark, 1, SocialFace::getMoneyInFormat(incentive));
  return text;
}

// index counts from 0 and today from 1: with today = 3, indices 0 and 1 are past, 2 is today, 3 is
// tomorrow and the rest are later.
BonusDay bonusDayState(int index, int today) {
  if (index + 1 < today) return BonusDay::kPast;
  if (index == today - 1) return BonusDay::kToday;
  if (index == today) return BonusDay::kTomorrow;
  return BonusDay::kLater;
}

int bonusDayPicture(int index) { return index < 7 ? index + 1 : 7; }

std::string bonusDayLabel(int index, int today) {
  return bonusDayState(index, today) == BonusDay::kToday ? "Today" : "Day " + std::to_string(index + 1);
}

float chatCellHeight(float textHeight) {
  constexpr float kMinChatHeight = 100;
  const float height = textHeight + 40;
  // Text 50 high gives 90 and so a cell of 120; text 70 high gives 110.
  return height < kMinChatHeight ? kMinChatHeight + 20 : height;
}

bool chatMessageIsFor(const std::string& address, const std::string& sender, const std::string& table) {
  return (!sender.empty() && sender == address) || (!table.empty() && table == address);
}

std::string cutToBytes(const std::string& text, size_t limit) {
  if (text.size() <= limit) return text;
  // text[end] is the first byte cut off; a UTF-8 continuation byte there means a character would
  // be split, so the cut moves back to its start.
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::string trimSpaces(const std::string& text) {
  const std::string::size_type first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace social
