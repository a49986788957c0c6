/*
 * Turns points, chip amounts and prices into the texts, marks and yes-or-no answers that seats
 * use. Points text is read leniently, with junk counting as 0 and huge numbers clamped, while a
 * gift price is parsed strictly and refused when it does not fit. The functions keep no state of
 * their own, and money amounts get their final form from TableFace or GameHelper.
 */
#include "SeatEventRules.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Classes/app/TableFace.h"
#include "Classes/app/TextFormats.h"
#include "velmo/GameHelper.h"

namespace seat_events {

int leadingNumber(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  // strtoll stops at the long long limits, so a number too long even for it still ends in the int
  // clamp below. Text after the digits is ignored: "25 pts" gives 25.
  const long long value = std::strtoll(begin, &end, 10);
  if (end == begin) return 0;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::vector<PoolPointsEntry> markPoolLeaders(std::vector<PoolPointsEntry> entries) {
  // Compared as numbers, since as text "100" would sort before "25". The stable sort keeps tied
  // players in the order they came in.
  std::stable_sort(entries.begin(), entries.end(), [](const PoolPointsEntry& a, const PoolPointsEntry& b) {
    return leadingNumber(a.points) < leadingNumber(b.points);
  });
  if (entries.empty()) return entries;
  const int fewest = leadingNumber(entries.front().points);
  for (auto& entry : entries) entry.leading = leadingNumber(entry.points) == fewest;
  return entries;
}

std::string declarationPointsText(int points, int cap) {
  if (points < 1) return "Points : 0";
  if (cap > 0 && points > cap) points = cap;
  return "Points : " + std::to_string(points);
}

int declarationPointsCap(int tableType, bool twoLane) {
  if (twoLane) return 120;
  return tableType == 5 ? 0 : 80;
}

namespace {

std::string rupees(const std::string& amount) {
  std::string text = TableFace::convertToRupees(amount);
  TableFace::insertCurrencySymbol(text);
  return text;
}

int64_t wholeChips(double chips) {
  // Only NaN differs from itself. The two bounds lie just inside the int64_t range, because
  // casting a double beyond that range is undefined.
  if (!(chips == chips)) return 0;
  if (chips >= 9.2e18) return INT64_MAX;
  if (chips <= -9.2e18) return INT64_MIN;
  return static_cast<int64_t>(chips);
}

}  // namespace

std::string seatMoneyText(double chips, bool tournament, bool ladder) {
  if (tournament) return GameHelper::getChipsInFormattedForm(wholeChips(chips));
  if (ladder) return "Chips : " + GameHelper::getChipsInFormattedForm(wholeChips(chips));
  return rupees(std::to_string(chips));
}

std::string twoLaneMoneyText(double chips) { return rupees(std::to_string(wholeChips(chips))); }

std::string chatBubbleText(const std::string& text) {
  return appcore::getTrimmedStringWithRange(text, static_cast<float>(kChatTextLimit));
}

float chatBubbleHeight(float labelHeight) {
  // The height jumps at the limit: a label of 49 gives 50, one of 50 gives 60.
  return labelHeight < kBubbleMinHeight ? kBubbleMinHeight : 1.2f * labelHeight;
}

double minimumMoneyToSit(double pointValue, bool twentyOneCards) {
  return (twentyOneCards ? 200.0 : 80.0) * pointValue / 100.0;
}

bool hasMoneyToSit(double myMoney, double pointValue, bool twentyOneCards) {
  return static_cast<float>(myMoney) >= static_cast<float>(minimumMoneyToSit(pointValue, twentyOneCards));
}

bool giftCost(const std::string& priceText, int count, int64_t* cost) {
  const char* begin = priceText.c_str();
  char* end = nullptr;
  errno = 0;
  const long long price = std::strtoll(begin, &end, 10);
  if (end == begin || errno == ERANGE || price < 0 || count < 0) return false;
  // Dividing tests the product before it can overflow, and a count of 0 skips the division and
  // costs 0. The cost is written only on success.
  if (count > 0 && price > INT64_MAX / count) return false;
  *cost = static_cast<int64_t>(price) * count;
  return true;
}

}  // namespace seat_events
