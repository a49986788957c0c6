#pragma once
// Plain decisions of the gift store (RummyApplication_Gifts.cpp): where each
// gift's picture lies in the downloaded sheet, the sheet's address, and the
// balance after a gift was bought. Main thread.

#include <cstddef>
#include <string>

struct VirtualGiftStore;

namespace appcore {

constexpr float kGiftCellSide = 96.0f;
constexpr unsigned kGiftSheetTtlSeconds = 2592000;  // 30 days

struct GiftCell {
  float x = 0;
  float y = 0;
  float width = kGiftCellSide;
  float height = kGiftCellSide;
};

// The per-row count of the store ("count") read as a decimal number; 0 when
// it is not a number above 0 (a sheet without cells).
int giftCellsPerRow(const std::string& countText);
// The gifts of every category, in catalogue order.
std::size_t giftCount(const VirtualGiftStore& store);
// Cell `position` (from 0): column position mod perRow, row position div
// perRow, from the sheet's top left corner. False for a negative position or
// a per-row count not above 0.
bool giftCellAt(int position, int perRow, GiftCell* cell);
// The cell lies wholly inside a sheet of that size (pixels).
bool giftCellInsideSheet(const GiftCell& cell, int sheetWidth, int sheetHeight);
// The sheet's address: "<url>?<hash>", so a new hash downloads a new sheet.
std::string giftSheetAddress(const std::string& url, const std::string& hash);

// The balance text after buying a gift: the price (read as a whole number)
// taken off the balance (read as a decimal number). The paise stay: a balance
// with decimals keeps two of them ("120.50" less "20" is "100.50"), one
// without stays whole. A text that is not a number counts as 0.
std::string balanceAfterGift(const std::string& balance, const std::string& price);

}  // namespace appcore
