/*
 * Turns gift catalogue and balance texts into numbers and lays the gifts' pictures out on a grid
 * of square cells. The row length from giftCellsPerRow suits giftCellAt, whose cell
 * giftCellInsideSheet can then test against the sheet's real size. Balances are worked out in
 * whole hundredths as 64-bit integers, so no floating-point rounding reaches the text. Nothing is
 * kept between calls.
 */
#include "GiftCells.h"

#include <cstdint>
#include <cstdlib>

#include "xmpp/records/VirtualGiftStore.h"

namespace appcore {

namespace {

// A decimal text as hundredths ("12.345" is 1234, "-3.5" is -350); the
// fraction beyond two digits is cut. `hasFraction` tells whether a "." with
// digits after it was there.
int64_t hundredthsOf(const std::string& text, bool* hasFraction) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t whole = 0;
  bool digits = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Once the amount reaches the bound, further digits are dropped, so whole * 100 plus two
    // decimals still fits in 64 bits.
    if (whole < INT64_MAX / 1000) whole = whole * 10 + (text[i] - '0');
    digits = true;
  }
  int64_t fraction = 0;
  *hasFraction = false;
  if (i < text.size() && text[i] == '.') {
    int taken = 0;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      if (taken < 2) {
        fraction = fraction * 10 + (text[i] - '0');
        ++taken;
      }
      *hasFraction = true;
      digits = true;
    }
    // A single decimal stands for tenths: "3.5" reads 5 here and must become 50 hundredths.
    if (taken == 1) fraction *= 10;
  }
  if (!digits) return 0;
  const int64_t value = whole * 100 + fraction;
  return negative ? -value : value;
}

}  // namespace

int giftCellsPerRow(const std::string& countText) {
  const long count = std::strtol(countText.c_str(), nullptr, 10);
  // strtol stops at the first non-digit, so "12abc" gives 12; a million or more gives 0, like a
  // text without a number.
  return count > 0 && count < 1000000 ? static_cast<int>(count) : 0;
}

std::size_t giftCount(const VirtualGiftStore& store) {
  std::size_t count = 0;
  for (const VirtualGiftCategory& category : store.category) count += category.giftitem.size();
  return count;
}

bool giftCellAt(int position, int perRow, GiftCell* cell) {
  if (position < 0 || perRow <= 0 || cell == nullptr) return false;
  // With 4 per row, position 5 is column 1, row 1, so x and y are both 96.
  cell->x = static_cast<float>(position % perRow) * kGiftCellSide;
  cell->y = static_cast<float>(position / perRow) * kGiftCellSide;
  cell->width = kGiftCellSide;
  cell->height = kGiftCellSide;
  return true;
}

bool giftCellInsideSheet(const GiftCell& cell, int sheetWidth, int sheetHeight) {
  return cell.x >= 0 && cell.y >= 0 && cell.x + cell.width <= static_cast<float>(sheetWidth) &&
         cell.y + cell.height <= static_cast<float>(sheetHeight);
}

std::string giftSheetAddress(const std::string& url, const std::string& hash) { return url + "?" + hash; }

std::string balanceAfterGift(const std::string& balance, const std::string& price) {
  bool hasFraction = false;
  const int64_t before = hundredthsOf(balance, &hasFraction);
  // Prices beyond any balance are held at a bound, so the arithmetic cannot overflow.
  constexpr long long kPriceBound = 1000000000000000LL;
  long long cost = std::strtoll(price.c_str(), nullptr, 10);
  if (cost > kPriceBound) cost = kPriceBound;
  if (cost < -kPriceBound) cost = -kPriceBound;
  // The price is in whole units, the balance in hundredths: "120.50" less "20" is 12050 - 2000 =
  // 10050.
  const int64_t after = before - static_cast<int64_t>(cost) * 100;
  const int64_t magnitude = after < 0 ? -after : after;
  // The sign is written apart because -50 hundredths has a whole part of 0, which would lose the
  // minus.
  std::string text = after < 0 ? "-" : "";
  text += std::to_string(magnitude / 100);
  if (hasFraction) {
    const int64_t cents = magnitude % 100;
    // Pads to two digits, so 5 hundredths reads ".05" and not ".5".
    text += (cents < 10 ? ".0" : ".") + std::to_string(cents);
  }
  return text;
}

}  // namespace appcore
