#pragma once
// The arithmetic of my hand on the table, as plain functions beside
// GamePlayLayer and RummyCard: the group keys kept contiguous, the slots of
// the one-line and the two-lane layouts, the holder spans under the groups,
// where a dragged card lands, the tap threshold, the group words of the
// rules script and the 13-card points with their lives.

#include <string>
#include <vector>

namespace table_hand {

constexpr int kHandCardTagBase = 1100;
constexpr int kHolderTagBase = 3010;
constexpr int kHolderZOrder = 1381;
constexpr float kHolderHeight = 60.0f;
constexpr int kLiftedZOrder = 1383;
constexpr float kSelectedRaise = 15.0f;
constexpr float kUpperLaneY = 135.0f;
constexpr float kTapSlack = 10.0f;
constexpr float kNarrowestHolder = 2.0f;

// The hand after re-keying: `order` lists the old indices in their new order
// (grouped cards first by key, equal keys keeping their order, -1 last) and
// `keys` the new keys 0, 1, 2 ... of the cards in that order.
struct Rekeyed {
  std::vector<int> order;
  std::vector<int> keys;
};
Rekeyed rekey(const std::vector<int>& keys);

// 13 groups on 13-card tables, 22 on 21-card tables.
int groupLimit(bool twentyOneCards);
// The hand size a throw needs more than: 13, or 21 in the two-lane layout.
int handGate(bool twoLane);
// A touch that moved at most 10 units on both axes is a tap.
bool isTap(float dx, float dy);

// ---- The one-line layout ----
// The whole-unit step of `slots` slots over the strip's width (0 for none).
int slotStep(float width, int slots);
// The slot of each hand index for a redraw with the card at `carried`
// carried by the finger (-1: none; it gets slot -1) and an empty slot left
// before `gap` (-1: none).
std::vector<int> oneLineSlots(int count, int carried, int gap);
// Where a card dropped at x lands (hand index, `count` after the last card);
// cardX is the dragged card's own x. Without a move the card goes last.
int oneLineDropIndex(int count, float parentWidth, float x, float cardX, bool moved);

// One holder's span along the hand, in layer coordinates.
struct Span {
  float start = 0;
  float end = 0;
  bool drawn() const { return end - start >= kNarrowestHolder || start - end >= kNarrowestHolder; }
};
// The spans of the groups (sizes in key order) in the one-line layout.
std::vector<Span> oneLineSpans(const std::vector<int>& groupSizes, float width, int count);
// The position of the span holding x (start inclusive, end exclusive), or -1.
int spanAt(const std::vector<Span>& spans, float x);

// ---- Sorting ----
// Jokers, clubs, diamonds and spades by value, then hearts by value.
bool heartsLast(int code, int other);
// The plain sort of a hand of codes: `order` the old indices by the
// hearts-last order, `keys` one group per suit in that order.
Rekeyed plainSort(const std::vector<int>& codes);
// One card's place after the grouped sort: its group (position) and its place
// in that group before the sort, and its new key.
struct SortedCard {
  int group = 0;
  int member = 0;
  int key = 0;
};
// The grouped sort: kept groups in the table's order of group types, each by
// code; the cards of invalid groups (and of types outside the order, so that
// no card is lost) pooled at the end, one group per suit.
std::vector<SortedCard> groupedSort(const std::vector<std::string>& types, const std::vector<std::vector<int>>& codes,
                                    bool twentyOneCards);

// ---- The two-lane layout ----
struct LanePlace {
  float x = 0;
  float y = 0;
  int zOrder = 0;
  bool placed = false;  // false for the carried card
  bool lower = false;
};
// Slots of both lanes for a redraw (carried and gap as in oneLineSlots),
// with the lanes starting at `margin`.
std::vector<LanePlace> twoLanePlaces(int count, int carried, int gap, float width, float margin);
// The spans of the groups lane by lane: a group running from the upper lane
// into the lower one gets two spans. `left` starts the upper lane, `right` ends the lower one.
std::vector<Span> twoLaneSpans(const std::vector<int>& groupSizes, int count, float width, float left, float right);
// Where a card dropped at (x, y) lands in the two lanes; `cardHeight` is
// truncated, `index` is the dragged card's own hand index.
int twoLaneDropIndex(int count, float parentWidth, float x, float y, float cardX, float cardHeight, int index);

// ---- Group words and points ----
// "pure" -> "PURE" ... ; any other word -> "INVALID".
std::string groupType(const std::string& word);
// "FIRST_LIFE" -> "1st Life", "SECOND_LIFE" -> "2nd Life", others in lower case.
std::string shownWord(const std::string& type);
// The strip picture of a group type (green sequences and jokers, blue sets, red others).
std::string holderPicture(const std::string& type);
bool isMatchedType(const std::string& type);
// The holder's label: the script's word, the life's word, a red group's word
// shortened for one or two cards, and nothing for an invalid group.
std::string holderLabel(const std::string& word, const std::string& type, int cards);

struct RatedGroup {
  std::string word;  // the script's word
  int cards = 0;
};
struct Lives {
  int first = -1;
  int second = -1;
};
// The first life: the first "pure" group; the second: the first other pure or
// impure group of at least 4 cards (any size when the first has 4 or more).
Lives findLives(const std::vector<RatedGroup>& groups);
// The unmatched groups' points plus 80 without both lives, at most 80.
int thirteenCardPoints(int unmatched, const Lives& lives);
// The notice of a missing life ("" when both are there).
std::string lifeNotice(const Lives& lives);

// One rated group of a 21-card hand: its type and its points (wild cards left out).
struct TypedGroup {
  std::string type;
  int points = 0;
  int cards = 0;
};
// The points of a 21-card hand from its groups (120 for an empty hand); the
// holder pass shows them capped at 120. newZiveziRule: six zivezis or more cost 2.
int twentyOneCardPoints(const std::vector<TypedGroup>& groups, bool newZiveziRule);

// ---- Drop targets while a card is carried ----
// The spans while a hand card of group `from` is carried over group `to`:
// `to` one card wider, `from` one narrower, groups without cards left out.
std::vector<Span> spansWhileMoving(const std::vector<int>& groupSizes, int from, int to, float step);
// The spans while a card from outside the hand is carried over group `target`
// (-1: none): that group one card wider.
std::vector<Span> spansWithNewCard(const std::vector<int>& groupSizes, int target, float step);
struct HolderPictures {
  std::string strip;
  std::string left;
  std::string right;
};
// The bright set of the group a card is carried to (or just joined), by the group's type with the card.
HolderPictures highlightPictures(const std::string& type, bool twentyOneCards);
// The plain set of the other groups while a card from outside the hand is carried.
HolderPictures plainPictures(const std::string& type);

// Which move buttons a holder shows.
struct MoveButtons {
  bool left = false;
  bool right = false;
};
MoveButtons moveButtons(int drawnHolders, int cards, bool firstDrawn, bool lastKey);

// ---- The holders of a 21-card hand ----
constexpr float kUpperHolderY = 150.0f;
// The position of the last span with start <= x < end, searched from the
// last one backwards (the lower lane runs right to left), or -1.
int spanAtFromEnd(const std::vector<Span>& spans, float x);
// The group a card carried over the two lanes would join, from the holder
// spans. A point at most the card's height (whole units) high is in the
// lower lane: the spans are searched from the last one back, and with a
// broken group the holder index found is one above its group key. Higher,
// below the card's height + 135, it is the upper lane, searched from the
// first span. Anywhere else, or on no span: the last group.
int twoLaneDropGroup(const std::vector<Span>& spans, bool groupBroken, float x, float y, float cardHeight,
                     int groupCount);
// The move buttons of the two-lane holders: the cards of each drawn holder's
// group in holder order and the broken group's upper holder (-1: none).
// Both parts of a broken group lie at the right end of their lanes.
std::vector<MoveButtons> twoLaneMoveButtons(const std::vector<int>& holderCards, int brokenHolder);

// The pictures of a 21-card group's holder by its type: green sequences,
// sets, jokers and tunnelas, the dual holder for a zivezi, red for the rest.
struct TwentyOneLook {
  std::string holder;
  std::string join;  // the join piece; also the holder's colour marker
  HolderPictures highlight;
};
TwentyOneLook twentyOneLook(const std::string& type);

// One holder of a 21-card hand as a holder pass draws it.
struct PlannedHolder {
  bool drawn = false;      // the span is at least 2 units wide
  int group = 0;           // the group's position in key order
  int cards = 0;           // its cards, one fewer when leaving, one more when joining
  float y = 0;             // 150 in the upper lane, 0 in the lower
  int number = 0;          // the number shown: both parts of a broken group share one
  bool upperPart = false;  // the upper part of a group broken across the lanes
  bool lowerPart = false;  // its lower part: it carries the join piece
  MoveButtons buttons;
};
// The holders of the two lanes (twoLane) or of one row, one per span
// (`drawn` tells which spans are wide enough), for groups of the given sizes
// in key order over a hand of `count` cards; `leaving` and `joining` are the
// groups a carried card leaves and would join (-1: none).
std::vector<PlannedHolder> twentyOneHolders(const std::vector<bool>& drawn, const std::vector<int>& groupSizes,
                                            int count, bool twoLane, int leaving, int joining);

// The group across the two lanes of a hand of `count` cards (the upper lane
// holds count / 2): `group` is that group, or with none broken the last group
// of the upper lane (-1 for no groups); `bigger` is the group whose part is
// the larger one (the broken group when its lower part is larger, else the
// next one; -1 when none is broken).
struct LaneBreak {
  bool broken = false;
  int group = -1;
  int bigger = -1;
};
LaneBreak laneBreak(const std::vector<int>& groupSizes, int count);

// ---- Moving a whole group ----
// The groups and holders a move button swaps. In two lanes `brokenGroup` is
// the group across the lanes, or the last group of the upper lane when none
// is broken (`broken` false); a holder above it lies in the lower lane,
// which runs right to left.
struct GroupMove {
  int from = 0;
  int to = 0;
  int fromHolder = 0;
  int toHolder = 0;
};
GroupMove groupMove(bool left, bool twoLane, int holder, int brokenGroup, bool broken, int lastKey);
// Where the two holders go while their groups swap places: the from holder
// at (fromX, fromY) u wide, the to holder at (toX, toY) d wide.
struct SwapPlaces {
  float fromX = 0;
  float fromY = 0;
  float toX = 0;
  float toY = 0;
};
SwapPlaces swapPlaces(bool twoLane, int from, int to, float fromX, float fromY, float u, float toX, float toY,
                      float d);

}  // namespace table_hand
