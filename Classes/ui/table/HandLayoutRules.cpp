// The arithmetic of my hand on the table (see HandLayoutRules.h).
#include "HandLayoutRules.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace table_hand {

namespace {

constexpr const char* kGreenHolder = "green_grouping.png";
constexpr const char* kBlueHolder = "blue_grouping.png";
constexpr const char* kRedHolder = "red_grouping.png";

int rank(int key) { return key < 0 ? INT_MAX : key; }

// The slot of a drop along one lane of `slots` slots; at the last slot a card
// whose x + 25 reaches past its edge takes `pastEnd`.
int laneSlot(int slots, float width, float x, float reach, int pastEnd) {
  // The first slot whose right edge lies beyond x wins, so an x on an edge belongs to the next
  // slot: with four slots over 400 units, x 200 gives slot 2. In the last slot `reach` is tested
  // before x and wins over it.
  for (int i = 0; i < slots; ++i) {
    const float edge = static_cast<float>(i + 1) * width / static_cast<float>(slots);
    if (i == slots - 1 && edge <= reach) return pastEnd;
    if (edge > x) return i;
  }
  // Reached when x is past the last edge but `reach` is not. Without slots this would be -1, so
  // callers rule that out first.
  return slots - 1;
}

}  // namespace

Rekeyed rekey(const std::vector<int>& keys) {
  Rekeyed out;
  out.order.resize(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) out.order[i] = static_cast<int>(i);
  // Stable, so cards of one group keep their order in the hand. Keys 7, -1, 3, 7 give the order 2,
  // 0, 3, 1 and the keys 0, 1, 1, 2: cards without a key end up as a numbered group of their own.
  std::stable_sort(out.order.begin(), out.order.end(), [&keys](int a, int b) { return rank(keys[a]) < rank(keys[b]); });
  int running = 0;
  for (size_t i = 0; i < out.order.size(); ++i) {
    if (i > 0 && keys[out.order[i]] != keys[out.order[i - 1]]) ++running;
    out.keys.push_back(running);
  }
  return out;
}

int groupLimit(bool twentyOneCards) { return twentyOneCards ? 22 : 13; }

int handGate(bool twoLane) { return twoLane ? 21 : 13; }

bool isTap(float dx, float dy) { return std::fabs(dx) <= kTapSlack && std::fabs(dy) <= kTapSlack; }

int slotStep(float width, int slots) { return slots > 0 ? static_cast<int>(width / static_cast<float>(slots)) : 0; }

std::vector<int> oneLineSlots(int count, int carried, int gap) {
  std::vector<int> slots(count > 0 ? count : 0, -1);
  int slot = 0;
  for (int i = 0; i < count; ++i) {
    // The gap opens before the carried card is skipped, so it also counts when both share an
    // index. Four cards, 1 carried, gap at 3: 0, -1, 1, 3.
    if (i == gap) ++slot;
    if (i == carried) continue;
    slots[i] = slot++;
  }
  return slots;
}

int oneLineDropIndex(int count, float parentWidth, float x, float cardX, bool moved) {
  if (!moved || count <= 0) return count;
  return laneSlot(count, parentWidth, x, cardX + 25.0f, count);
}

std::vector<Span> oneLineSpans(const std::vector<int>& groupSizes, float width, int count) {
  std::vector<Span> spans;
  if (count <= 0) return spans;
  const float step = width / static_cast<float>(count);
  float x = 0;
  for (int size : groupSizes) {
    spans.push_back({x, x + step * static_cast<float>(size)});
    x = spans.back().end;
  }
  return spans;
}

int spanAt(const std::vector<Span>& spans, float x) {
  for (size_t i = 0; i < spans.size(); ++i) {
    if (spans[i].start <= x && x < spans[i].end) return static_cast<int>(i);
  }
  return -1;
}

bool heartsLast(int code, int other) {
  const bool heart = code > 26 && code <= 39;
  const bool otherHeart = other > 26 && other <= 39;
  // Codes 27 to 39 sort behind all others: 30, 45, 5 become 5, 45, 30. Two equal codes compare
  // false both ways, which std::stable_sort requires of its comparison.
  if (heart == otherHeart) return code < other;
  return otherHeart;
}

namespace {

// Taking 1 off first keeps 13 in suit 1 and starts suit 2 at 14. Codes of 0 or less share suit 0.
int suitOf(int code) { return code <= 0 ? 0 : (code - 1) / 13 + 1; }

}  // namespace

Rekeyed plainSort(const std::vector<int>& codes) {
  Rekeyed out;
  for (size_t i = 0; i < codes.size(); ++i) out.order.push_back(static_cast<int>(i));
  std::stable_sort(out.order.begin(), out.order.end(), [&codes](int a, int b) { return heartsLast(codes[a], codes[b]); });
  int key = 0;
  for (size_t i = 0; i < out.order.size(); ++i) {
    // Comparing neighbours is enough because the sort has put each suit side by side. Codes 40,
    // 28, 3, 1 give the order 3, 2, 0, 1 and the keys 0, 0, 1, 2.
    if (i > 0 && suitOf(codes[out.order[i]]) != suitOf(codes[out.order[i - 1]])) ++key;
    out.keys.push_back(key);
  }
  return out;
}

// Recognised groups come first, whole and in the order of the type list; the other cards are
// pooled and cut by suit as in plainSort. Each result names a card by its old group and member
// index. With 21 cards, PURE {5, 4, 3}, INVALID {28, 2} and SET {7, 20, 46} give key 0 to the PURE
// cards, 1 to the SET cards, 2 to code 2 and 3 to code 28.
std::vector<SortedCard> groupedSort(const std::vector<std::string>& types, const std::vector<std::vector<int>>& codes,
                                    bool twentyOneCards) {
  static const char* const kThirteen[] = {"FIRST_LIFE", "SECOND_LIFE", "PURE", "SET", "IMPURE", "JOKER", "INVALID"};
  static const char* const kTwentyOne[] = {"PURE", "TUNNELA", "SET", "IMPURE", "ZIVEZI", "JOKER", "INVALID"};
  const char* const* order = twentyOneCards ? kTwentyOne : kThirteen;
  std::vector<int> placed;  // group positions in the sorted order
  std::vector<bool> taken(types.size(), false);
  // Seven is the length of both lists, so a longer list needs a new bound. A type outside the
  // chosen list, such as ZIVEZI with 13 cards, falls to the pool.
  for (int t = 0; t < 7; ++t) {
    for (size_t i = 0; i < types.size(); ++i) {
      if (types[i] == order[t] && types[i] != "INVALID") {
        placed.push_back(static_cast<int>(i));
        taken[i] = true;
      }
    }
  }
  std::vector<SortedCard> out;
  int kept = 0;
  for (int group : placed) {
    // Skipped groups use up no key, so the keys stay without gaps.
    if (group >= static_cast<int>(codes.size()) || codes[group].empty()) continue;
    std::vector<int> members(codes[group].size());
    for (size_t m = 0; m < members.size(); ++m) members[m] = static_cast<int>(m);
    std::stable_sort(members.begin(), members.end(),
                     [&](int a, int b) { return codes[group][a] < codes[group][b]; });
    for (int m : members) out.push_back({group, m, kept});
    ++kept;
  }
  std::vector<SortedCard> pool;
  for (size_t g = 0; g < codes.size(); ++g) {
    if (g < taken.size() && taken[g]) continue;
    for (size_t m = 0; m < codes[g].size(); ++m) pool.push_back({static_cast<int>(g), static_cast<int>(m), 0});
  }
  std::stable_sort(pool.begin(), pool.end(), [&codes](const SortedCard& a, const SortedCard& b) {
    return heartsLast(codes[a.group][a.member], codes[b.group][b.member]);
  });
  int key = kept;
  for (size_t i = 0; i < pool.size(); ++i) {
    if (i > 0 && suitOf(codes[pool[i].group][pool[i].member]) != suitOf(codes[pool[i - 1].group][pool[i - 1].member])) {
      ++key;
    }
    pool[i].key = key;
    out.push_back(pool[i]);
  }
  return out;
}

std::vector<LanePlace> twoLanePlaces(int count, int carried, int gap, float width, float margin) {
  std::vector<LanePlace> places(count > 0 ? count : 0);
  const int upper = count / 2;
  const int adding = carried == -1 && gap != -1 ? 1 : 0;
  const int lower = count / 2 + count % 2 + adding;
  bool firstLower = true;
  int m = 0;
  for (int i = 0; i < count; ++i) {
    if (i == gap) ++m;
    if (i == carried) continue;
    LanePlace& place = places[i];
    place.placed = true;
    if (m < upper) {
      place.x = margin + static_cast<float>(m) * (width / static_cast<float>(upper));
      place.y = kUpperLaneY;
      place.zOrder = kHandCardTagBase + i;
    } else {
      // A new card gives the lower lane one more slot, so with 21 cards its right end moves from
      // slot 10 to slot 11; stepping m back once makes up for it.
      if (firstLower && adding == 1) --m;
      firstLower = false;
      place.lower = true;
      place.x = margin + static_cast<float>(count - 1 - m) * (width / static_cast<float>(lower));
      place.y = 0;
      // Falls as i grows, while the upper lane's value rises. Since lower cards run right to left,
      // the z order climbs from left to right in both lanes.
      place.zOrder = count + upper + 1099 - i;
    }
    ++m;
  }
  return places;
}

std::vector<Span> twoLaneSpans(const std::vector<int>& groupSizes, int count, float width, float left, float right) {
  std::vector<Span> spans;
  if (count <= 0) return spans;
  const int upper = count / 2;
  const float upperStep = upper > 0 ? width / static_cast<float>(upper) : 0;
  const float lowerStep = width / static_cast<float>(count / 2 + count % 2);
  int before = 0;
  for (int size : groupSizes) {
    if (before >= upper) {
      spans.push_back({right - lowerStep * static_cast<float>(size), right});
      right = spans.back().start;
    } else if (before + size <= upper) {
      spans.push_back({left, left + upperStep * static_cast<float>(size)});
      left = spans.back().end;
    } else {
      // Sizes 7, 7, 7 with 21 cards: the middle group has 3 cards up and 4 down, which makes four
      // spans for three groups. Later spans then sit one index beyond their group.
      const int up = upper - before;
      const int down = before + size - upper;
      spans.push_back({left, left + upperStep * static_cast<float>(up)});
      left = spans.back().end;
      spans.push_back({right - lowerStep * static_cast<float>(down), right});
      right = spans.back().start;
    }
    before += size;
  }
  return spans;
}

int twoLaneDropIndex(int count, float parentWidth, float x, float y, float cardX, float cardHeight, int index) {
  const int upper = count / 2;
  const int lower = count / 2 + count % 2;
  const float h = std::trunc(cardHeight);
  const float reach = cardX + 25.0f;
  if (y <= h) {
    if (lower <= 0) return count;
    // Lower slots run right to left: of 21 cards, slot 0 gives index 21 and slot 10 gives 11. Past
    // the right end, a card from this lane gives 10, while one from the upper lane stays at 11.
    const int slot = laneSlot(lower, parentWidth, x, reach, index < upper ? lower - 1 : lower);
    return count - slot;
  }
  if (y < h + kUpperLaneY) {
    if (upper <= 0) return count;
    return laneSlot(upper, parentWidth, x, reach, index >= upper ? upper - 1 : upper);
  }
  return count;
}

std::string groupType(const std::string& word) {
  static const struct {
    const char* word;
    const char* type;
  } kWords[] = {{"pure", "PURE"},         {"impure", "IMPURE"}, {"1st Life", "FIRST_LIFE"},
                {"2nd Life", "SECOND_LIFE"}, {"set", "SET"},     {"joker", "JOKER"},
                {"invalid", "INVALID"},   {"tunnela", "TUNNELA"}, {"zivezi", "ZIVEZI"}};
  for (const auto& row : kWords) {
    if (word == row.word) return row.type;
  }
  return "INVALID";
}

std::string shownWord(const std::string& type) {
  if (type == "FIRST_LIFE") return "1st Life";
  if (type == "SECOND_LIFE") return "2nd Life";
  std::string shown = type;
  std::transform(shown.begin(), shown.end(), shown.begin(), [](unsigned char c) { return std::tolower(c); });
  return shown;
}

// TUNNELA and ZIVEZI are not in this list, so holderPicture gives them red and plainPictures tests
// for them separately.
bool isMatchedType(const std::string& type) {
  return type == "PURE" || type == "IMPURE" || type == "SET" || type == "JOKER" || type == "FIRST_LIFE" ||
         type == "SECOND_LIFE";
}

std::string holderPicture(const std::string& type) {
  // Tested first because isMatchedType accepts SET too and would make it green.
  if (type == "SET") return kBlueHolder;
  return isMatchedType(type) ? kGreenHolder : kRedHolder;
}

std::string holderLabel(const std::string& word, const std::string& type, int cards) {
  if (type == "FIRST_LIFE" || type == "SECOND_LIFE") return shownWord(type);
  std::string text = word;
  // On red holders "tunnela" becomes "tunnel.." with two cards and "tunn.." with one. Both cuts
  // keep the first three letters, so the "inv" test below still finds a shortened "invalid" and
  // leaves its holder without text.
  if (holderPicture(type) == kRedHolder) {
    if (cards == 2 && text.size() > 6) text = text.substr(0, 6) + "..";
    if (cards == 1 && text.size() > 4) text = text.substr(0, 4) + "..";
  }
  if (text.size() >= 3 && text.find("inv") != std::string::npos) return "";
  return text;
}

Lives findLives(const std::vector<RatedGroup>& groups) {
  Lives lives;
  for (size_t i = 0; i < groups.size() && lives.first < 0; ++i) {
    if (groups[i].cards > 0 && groups[i].word == "pure") lives.first = static_cast<int>(i);
  }
  if (lives.first < 0) return lives;
  const bool firstOfFour = groups[lives.first].cards >= 4;
  for (size_t i = 0; i < groups.size(); ++i) {
    const RatedGroup& group = groups[i];
    if (static_cast<int>(i) == lives.first || group.cards <= 0) continue;
    if (group.word != "pure" && group.word != "impure") continue;
    // One of the two lives needs at least 4 cards: pure 3, impure 3, pure 4 give first 0 and
    // second 2. The search starts from 0 again, so the second life may stand before the first.
    if (group.cards >= 4 || firstOfFour) {
      lives.second = static_cast<int>(i);
      break;
    }
  }
  return lives;
}

int thirteenCardPoints(int unmatched, const Lives& lives) {
  // A missing life adds 80 and the cap cuts the sum back to 80, so `unmatched` matters just when
  // both lives are there: 24 stays 24, 95 becomes 80.
  const int points = unmatched + (lives.first < 0 || lives.second < 0 ? 80 : 0);
  return std::min(points, 80);
}

std::string lifeNotice(const Lives& lives) {
  if (lives.first < 0) return "1st Life not found. You will still lose 80 points.";
  if (lives.second < 0) return "2nd Life not found. You will still lose 80 points.";
  return "";
}

int twentyOneCardPoints(const std::vector<TypedGroup>& groups, bool newZiveziRule) {
  if (groups.empty()) return 120;
  int zivezis = 0;
  int tunnelas = 0;
  int pures = 0;
  for (const TypedGroup& group : groups) {
    zivezis += group.type == "ZIVEZI" ? 1 : 0;
    tunnelas += group.type == "TUNNELA" ? 1 : 0;
    pures += group.type == "PURE" ? 1 : 0;
  }
  if (zivezis >= 8 || tunnelas >= 3) return 0;
  for (const TypedGroup& group : groups) {
    if (group.type == "JOKER" && group.cards >= 8) return 0;
  }
  auto sumOf = [&groups](std::initializer_list<const char*> types) {
    int sum = 0;
    for (const TypedGroup& group : groups) {
      for (const char* type : types) sum += group.type == type ? group.points : 0;
    }
    return sum;
  };
  // Below six ZIVEZI the hand needs three PURE or TUNNELA groups together, else it costs 120. With
  // three PURE, one ZIVEZI of 10 points and an INVALID of 14 the result is 24; IMPURE, SET and
  // JOKER points are left out.
  if (zivezis < 6) return pures + tunnelas < 3 ? 120 : sumOf({"ZIVEZI", "INVALID"});
  if (newZiveziRule) return 2;
  // Here the ZIVEZI count is 6 or 7 and their points are dropped. With exactly 6, and three PURE
  // or TUNNELA, the hand also meets the other condition, and the lower sum counts.
  const int others = sumOf({"PURE", "TUNNELA", "INVALID", "IMPURE", "SET"});
  if (zivezis == 6 && pures + tunnelas == 3) return std::min(others, sumOf({"ZIVEZI"}));
  return others;
}

std::vector<Span> spansWhileMoving(const std::vector<int>& groupSizes, int from, int to, float step) {
  std::vector<Span> spans;
  float x = 0;
  for (int key = 0; key < static_cast<int>(groupSizes.size()); ++key) {
    // Empty groups get no span, so a span index here is not a key. The size before the move
    // decides: a group losing its only card keeps a span of width 0. Sizes 3, 0, 4, a card going
    // from 0 to 2 and a step of 50 give 0 to 100 and 100 to 350.
    if (groupSizes[key] <= 0) continue;
    const int cards = groupSizes[key] + (key == to ? 1 : 0) - (key == from ? 1 : 0);
    spans.push_back({x, x + step * static_cast<float>(cards)});
    x = spans.back().end;
  }
  return spans;
}

std::vector<Span> spansWithNewCard(const std::vector<int>& groupSizes, int target, float step) {
  std::vector<Span> spans;
  float x = 0;
  for (int key = 0; key < static_cast<int>(groupSizes.size()); ++key) {
    // No group is skipped here, so span index and key agree, and an empty target opens one step
    // wide.
    const int cards = groupSizes[key] + (key == target ? 1 : 0);
    spans.push_back({x, x + step * static_cast<float>(cards)});
    x = spans.back().end;
  }
  return spans;
}

HolderPictures highlightPictures(const std::string& type, bool twentyOneCards) {
  const std::string folder = "TwentyOneEnhancements/";
  auto set = [&folder](const std::string& strip, const std::string& colour) {
    return HolderPictures{folder + strip, folder + "move_group_left_" + colour + ".png",
                          folder + "move_group_right_" + colour + ".png"};
  };
  if (type == "PURE" || type == "JOKER" || type == "IMPURE" || type == "TUNNELA" || type == "FIRST_LIFE" ||
      type == "SECOND_LIFE" || (type == "SET" && twentyOneCards)) {
    return set("green_grouping_new.png", "green");
  }
  if (type == "ZIVEZI") return set("rummy_dual_holder_new.png", "purple");
  if (type == "SET") return set("blue_grouping_new.png", "blue");
  return set("red_grouping_new.png", "red");
}

HolderPictures plainPictures(const std::string& type) {
  std::string strip = "red_grouping.png";
  if (type == "ZIVEZI") {
    strip = "rummy_dual_holder.png";
  } else if (isMatchedType(type) || type == "TUNNELA") {
    strip = "green_grouping.png";
  }
  return {strip, "movegroup_left.png", "movegroup_right.png"};
}

MoveButtons moveButtons(int drawnHolders, int cards, bool firstDrawn, bool lastKey) {
  if (drawnHolders <= 1 || cards <= 1) return {};
  // The first drawn holder keeps its right button even if it is also the last key, so this test
  // comes before the next.
  if (firstDrawn) return {false, true};
  if (lastKey) return {true, false};
  return {true, true};
}

int spanAtFromEnd(const std::vector<Span>& spans, float x) {
  for (size_t i = spans.size(); i-- > 0;) {
    if (spans[i].start <= x && x < spans[i].end) return static_cast<int>(i);
  }
  return -1;
}

int twoLaneDropGroup(const std::vector<Span>& spans, bool groupBroken, float x, float y, float cardHeight,
                     int groupCount) {
  const float lowerTop = std::trunc(cardHeight);
  int found = -1;
  if (y <= lowerTop) {
    // Spans of both lanes can cover the same x, and those of the lower lane stand later in the
    // list, so the search runs from the end.
    found = spanAtFromEnd(spans, x);
    // Undoes the extra span of the broken group: with sizes 7, 7, 7, span 2 is group 1 and span 3
    // is group 2.
    if (found >= 0 && groupBroken) --found;
  } else if (y < cardHeight + kUpperLaneY) {
    found = spanAt(spans, x);
  }
  return found >= 0 ? found : groupCount - 1;
}

std::vector<MoveButtons> twoLaneMoveButtons(const std::vector<int>& holderCards, int brokenHolder) {
  const int n = static_cast<int>(holderCards.size());
  const int last = n - 1;
  const int b = brokenHolder;
  std::vector<MoveButtons> out(holderCards.size());
  bool firstSeen = false;
  bool lastDone = false;
  for (int e = 0; e < n; ++e) {
    MoveButtons& m = out[static_cast<size_t>(e)];
    // A first holder with one card still sets firstSeen, so the holder after it is not treated as
    // the first.
    if (n == 1 || holderCards[static_cast<size_t>(e)] == 1) {
      firstSeen = true;
    } else if (b >= 0 && !firstSeen && e == b) {
      // The broken group is the first holder: its upper part shows none.
    } else if (b >= 0 && !firstSeen && e == b + 1) {
      m.left = true;
      firstSeen = true;
    } else if (!lastDone && b >= 0 && e == last && (e == b || e == b + 1)) {
      if (e == b) {
        m.left = true;
      } else {
        lastDone = true;
      }
    } else if (!firstSeen) {
      m.right = true;
      firstSeen = true;
    } else if (e == last && !lastDone) {
      m.right = true;
      lastDone = true;
    } else if (b >= 0 && (e == b || e == b + 1)) {
      m.left = true;
    } else {
      m = MoveButtons{true, true};
    }
  }
  return out;
}

TwentyOneLook twentyOneLook(const std::string& type) {
  if (type == "ZIVEZI") return {"rummy_dual_holder.png", "rummy_purple_join.png", highlightPictures(type, true)};
  if (type == "PURE" || type == "IMPURE" || type == "JOKER" || type == "SET" || type == "TUNNELA") {
    return {kGreenHolder, "rummy_green_join.png", highlightPictures(type, true)};
  }
  // Passing "INVALID" instead of `type` keeps the pictures alike: highlightPictures would answer
  // FIRST_LIFE with green.
  return {kRedHolder, "rummy_brown_join.png", highlightPictures("INVALID", true)};
}

namespace {

// The move buttons of one row: none for a lone holder or a group of one
// card, right only on the first drawn holder, left only on the last.
void oneRowButtons(std::vector<PlannedHolder>& holders) {
  int drawn = 0;
  int last = -1;
  for (size_t e = 0; e < holders.size(); ++e) {
    if (!holders[e].drawn) continue;
    ++drawn;
    last = static_cast<int>(e);
  }
  bool first = true;
  for (size_t e = 0; e < holders.size(); ++e) {
    if (!holders[e].drawn) continue;
    holders[e].buttons = moveButtons(drawn, holders[e].cards, first, static_cast<int>(e) == last);
    first = false;
  }
}

void twoLaneButtons(std::vector<PlannedHolder>& holders) {
  std::vector<int> cards;
  std::vector<size_t> at;
  int broken = -1;
  for (size_t e = 0; e < holders.size(); ++e) {
    if (!holders[e].drawn) continue;
    // twoLaneMoveButtons has to see the drawn holders without holes, so `broken` is a position in
    // the packed list, and `at` leads back to the full one.
    if (holders[e].upperPart) broken = static_cast<int>(cards.size());
    cards.push_back(holders[e].cards);
    at.push_back(e);
  }
  const std::vector<MoveButtons> buttons = twoLaneMoveButtons(cards, broken);
  for (size_t i = 0; i < at.size(); ++i) holders[at[i]].buttons = buttons[i];
}

}  // namespace

// `drawn` has one entry per holder, `groupSizes` one per group; `group` stays put after an upper
// part, so the next holder shows the same group. In two lanes, sizes 7, 7, 7 with 21 cards and
// four drawn holders give the numbers 1, 2, 2, 3.
std::vector<PlannedHolder> twentyOneHolders(const std::vector<bool>& drawn, const std::vector<int>& groupSizes,
                                            int count, bool twoLane, int leaving, int joining) {
  std::vector<PlannedHolder> holders(drawn.size());
  const int upper = count / 2;
  int group = 0;
  int placed = 0;
  int broken = -1;
  for (size_t e = 0; e < drawn.size(); ++e) {
    PlannedHolder& h = holders[e];
    h.group = group;
    if (!drawn[e]) {
      ++group;
      continue;
    }
    h.drawn = true;
    const int size = group < static_cast<int>(groupSizes.size()) ? groupSizes[static_cast<size_t>(group)] : 0;
    // A moving card counts in the group it joins, and the lane split below uses these counts. Both
    // parts of a broken group carry the whole group's count.
    h.cards = size - (group == leaving ? 1 : 0) + (group == joining ? 1 : 0);
    const int index = static_cast<int>(e);
    if (!twoLane) {
      h.number = index + 1;
      ++group;
      continue;
    }
    h.lowerPart = broken >= 0 && index == broken + 1;
    if (placed < upper && upper < placed + h.cards) {
      h.upperPart = true;
      broken = index;
      h.y = kUpperHolderY;
    } else {
      h.y = placed < upper ? kUpperHolderY : 0.0f;
    }
    h.number = broken >= 0 && index > broken ? index : index + 1;
    if (h.upperPart) {
      // Moves the count to the lane's end, so the lower part lands at y 0 and no second group can
      // break.
      placed = upper;
    } else {
      placed += h.cards;
      ++group;
    }
  }
  if (twoLane) {
    twoLaneButtons(holders);
  } else {
    oneRowButtons(holders);
  }
  return holders;
}

LaneBreak laneBreak(const std::vector<int>& groupSizes, int count) {
  LaneBreak out;
  const int half = count / 2;
  int before = 0;
  for (int c = 0; c < static_cast<int>(groupSizes.size()); ++c) {
    const int size = groupSizes[static_cast<size_t>(c)];
    if (before >= half) {
      // The lanes meet between two groups: sizes 5, 5, 11 give group 1, the last one in the upper
      // lane.
      out.group = c - 1;
      return out;
    }
    if (before + size <= half) {
      before += size;
      continue;
    }
    out.broken = true;
    out.group = c;
    out.bigger = half - before < before + size - half ? c : c + 1;
    return out;
  }
  return out;
}

GroupMove groupMove(bool left, bool twoLane, int holder, int brokenGroup, bool broken, int lastKey) {
  const int i = holder;
  if (!twoLane) {
    if (left) return {i, i <= 0 ? 0 : i - 1, i, i - 1};
    return {i, i < lastKey ? i + 1 : 0, i, i + 1};
  }
  // Lower groups run right to left, so there left leads to the next group and right to the one
  // before. Behind a broken group, holder indices are one ahead of keys: with group 1 broken, left
  // on holder 3 gives keys 2 and 3, then holders 3 and 4.
  const bool lower = brokenGroup < i;
  if (left) {
    if (!lower) return {i, i - 1, i, i - 1};
    if (!broken) return {i, i + 1, i, i + 1};
    return {i - 1, i, i, i + 1};
  }
  if (!lower) return {i, i > lastKey ? 0 : i + 1, i, i + 1};
  if (!broken) return {i, i > lastKey ? 0 : i - 1, i, i - 1};
  return {i - 1, i - 1 > lastKey ? 0 : i - 2, i, i - 1};
}

SwapPlaces swapPlaces(bool twoLane, int from, int to, float fromX, float fromY, float u, float toX, float toY,
                      float d) {
  if (!twoLane && d == u) return {toX, toY, fromX, fromY};
  // In one row the pair keeps its joint extent. Going left from 200 to 0 with u = 150, `from`
  // lands at 0 and `to` at 150; going right from 0 to 150 with d = 200, `from` lands at 200 and
  // `to` at 0.
  const bool fromTakesToPlace = twoLane ? to >= from : to <= from;
  if (fromTakesToPlace) return {toX, toY, toX + u, toY};
  return {fromX + d, fromY, fromX, toY};
}

}  // namespace table_hand
