#pragma once
// The decisions behind what a seat shows: the leading scorer's mark of pool
// points, the "Points : " text of my arrangement, the chat bubble's text and
// size, the money a seat needs and the gift purchase check. Plain functions;
// the seat ring and the seat widgets draw what they decide.

#include <cstdint>
#include <string>
#include <vector>

namespace seat_events {

// ---- Pool points ----

struct PoolPointsEntry {
  std::string playerId;
  std::string points;  // as the server sent it
  bool leading = false;
};

// A points text read as its leading whole number (sign allowed); 0 when it
// starts with no number, and the limits of int for a number beyond them.
int leadingNumber(const std::string& text);

// The entries ordered by their points, fewest first, each marked when its
// points equal the fewest: every player with the fewest points leads.
std::vector<PoolPointsEntry> markPoolLeaders(std::vector<PoolPointsEntry> entries);

// ---- My arrangement's points ----

// "Points : 0" for points below 1, else "Points : " and the points, cut to
// `cap` when a cap is given (above 0).
std::string declarationPointsText(int points, int cap);
// The cap of my seat: 80 on 13-card tables, none on a single-tier 21-card
// table (type 5), 120 in the two-lane layout.
int declarationPointsCap(int tableType, bool twoLane);

// ---- My seat's money ----

// The money line of my seat from my chips for play: the formatted chips on
// tournaments ("Chips : " before them on a ladder tournament), else a rupee
// amount. Two-lane seats always show the rupee amount of the whole chips.
std::string seatMoneyText(double chips, bool tournament, bool ladder);
std::string twoLaneMoneyText(double chips);

// ---- Chat bubbles ----

inline constexpr int kChatTextLimit = 80;
inline constexpr float kBubbleMinHeight = 50.0f;
// The text a table bubble shows: at most 80 characters, "..." ending a longer one.
std::string chatBubbleText(const std::string& text);
// The bubble's height around a label of that height.
float chatBubbleHeight(float labelHeight);

// ---- Sitting down and buying gifts ----

// The least money needed to sit at a table of that point value.
double minimumMoneyToSit(double pointValue, bool twentyOneCards);
// Whether my money reaches it (compared in single precision).
bool hasMoneyToSit(double myMoney, double pointValue, bool twentyOneCards);

// The price of buying one gift item for `count` players; false when the
// price text is no number or the cost would not fit in 64 bits.
bool giftCost(const std::string& priceText, int count, int64_t* cost);

}  // namespace seat_events
