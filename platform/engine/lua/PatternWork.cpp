#include "engine/lua/PatternWork.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace engine::internal {
namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();
// Past this many item-by-position steps the bound itself would cost too
// much: the call is refused (only repeated items on very long subjects).
constexpr double kMostAnalysisSteps = 64.0 * 1024 * 1024;
// The analysis holds some 40 bytes per subject byte while it runs.
constexpr double kLongestAnalysedSubject = 1024.0 * 1024;
// A subject position (the analysed subjects are short enough).
using Pos = std::int32_t;

// One pattern item as LuaJIT's matcher sees it.
struct Item {
  enum Kind { kSingle, kCapture, kBalance, kFrontier, kBackReference, kEndAnchor, kMalformed };
  Kind kind = kSingle;
  char repeat = 0;           // '*', '+', '-', '?' or 0
  std::string_view klass;    // kSingle and kFrontier: the class text ("a", "%d", "[^,]")
  unsigned char open = 0;    // kBalance
  unsigned char close = 0;
};

bool isLower(int c) { return c >= 'a' && c <= 'z'; }
bool isUpper(int c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }
bool isAlpha(int c) { return isLower(c) || isUpper(c); }

// The character classes of LuaJIT, which uses its own ASCII tables (bytes
// past 127 are in none of them), whatever the C locale.
bool matchClass(int c, int cl) {
  bool in = false;
  switch (cl | 0x20) {
    case 'a': in = isAlpha(c); break;
    case 'c': in = c < 32 || c == 127; break;
    case 'd': in = isDigit(c); break;
    case 'g': in = c >= 33 && c <= 126; break;
    case 'l': in = isLower(c); break;
    case 'p':
      in = (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126);
      break;
    case 's': in = c == ' ' || (c >= 9 && c <= 13); break;
    case 'u': in = isUpper(c); break;
    case 'w': in = isAlpha(c) || isDigit(c); break;
    case 'x': in = isDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); break;
    case 'z': in = c == 0; break;
    default: return cl == c;
  }
  if (!isAlpha(cl)) return cl == c;
  return isLower(cl) ? in : !in;
}

// "[...]" with its brackets.
bool matchSet(int c, std::string_view set) {
  size_t p = 1;
  const size_t end = set.size() - 1;  // the closing bracket
  bool found = true;
  if (p < end && set[p] == '^') {
    found = false;
    ++p;
  }
  for (; p < end; ++p) {
    const auto at = static_cast<unsigned char>(set[p]);
    if (at == '%' && p + 1 < end) {
      ++p;
      if (matchClass(c, static_cast<unsigned char>(set[p]))) return found;
    } else if (p + 2 < end && set[p + 1] == '-') {
      if (at <= c && c <= static_cast<unsigned char>(set[p + 2])) return found;
      p += 2;
    } else if (at == c) {
      return found;
    }
  }
  return !found;
}

bool singleMatch(int c, std::string_view klass) {
  switch (klass[0]) {
    case '.': return true;
    case '%': return matchClass(c, static_cast<unsigned char>(klass[1]));
    case '[': return matchSet(c, klass);
    default: return static_cast<unsigned char>(klass[0]) == c;
  }
}

// The end of the class starting at `p`, or npos when it is malformed.
size_t classEnd(std::string_view pattern, size_t p) {
  const size_t end = pattern.size();
  const char first = pattern[p++];
  if (first == '%') return p < end ? p + 1 : std::string_view::npos;
  if (first != '[') return p;
  if (p < end && pattern[p] == '^') ++p;
  do {
    if (p >= end) return std::string_view::npos;
    if (pattern[p++] == '%' && p < end) ++p;
  } while (p >= end || pattern[p] != ']');
  return p + 1;
}

// Reads the item at `p` into *item; returns the position after it (the end
// for a malformed one, where the matcher stops with an error).
size_t readItem(std::string_view pattern, size_t p, Item* item) {
  const size_t end = pattern.size();
  *item = Item();
  const char c = pattern[p];
  if (c == '(') {
    item->kind = Item::kCapture;
    return p + ((p + 1 < end && pattern[p + 1] == ')') ? 2 : 1);
  }
  if (c == ')') {
    item->kind = Item::kCapture;
    return p + 1;
  }
  if (c == '$' && p + 1 == end) {
    item->kind = Item::kEndAnchor;
    return p + 1;
  }
  if (c == '%' && p + 1 < end && pattern[p + 1] == 'b') {
    if (p + 3 >= end) {
      item->kind = Item::kMalformed;
      return end;
    }
    item->kind = Item::kBalance;
    item->open = static_cast<unsigned char>(pattern[p + 2]);
    item->close = static_cast<unsigned char>(pattern[p + 3]);
    return p + 4;
  }
  if (c == '%' && p + 1 < end && pattern[p + 1] == 'f') {
    const size_t classAt = p + 2;
    const size_t stop = classAt < end && pattern[classAt] == '[' ? classEnd(pattern, classAt) : std::string_view::npos;
    if (stop == std::string_view::npos) {
      item->kind = Item::kMalformed;
      return end;
    }
    item->kind = Item::kFrontier;
    item->klass = pattern.substr(classAt, stop - classAt);
    return stop;
  }
  if (c == '%' && p + 1 < end && isDigit(static_cast<unsigned char>(pattern[p + 1]))) {
    item->kind = Item::kBackReference;
    return p + 2;
  }
  const size_t stop = classEnd(pattern, p);
  if (stop == std::string_view::npos) {
    item->kind = Item::kMalformed;
    return end;
  }
  item->klass = pattern.substr(p, stop - p);
  p = stop;
  if (p < end && std::strchr("*+-?", pattern[p]) != nullptr) item->repeat = pattern[p++];
  return p;
}

std::vector<Item> parse(std::string_view pattern) {
  std::vector<Item> items;
  Item item;
  for (size_t p = 0; p < pattern.size();) {
    p = readItem(pattern, p, &item);
    items.push_back(item);
  }
  return items;
}

// The steps of one class check against a byte: a set is walked entry by
// entry.
double checkSteps(const Item& item) {
  return item.klass.empty() || item.klass[0] != '[' ? 1.0 : static_cast<double>(item.klass.size() - 1);
}

// A quick bound that ignores the subject's bytes: every repeated item may
// take any length. Enough for short subjects.
double productBound(std::string_view pattern, double length, double starts) {
  double paths = 1;
  double work = 0;
  Item item;
  for (size_t p = 0; p < pattern.size();) {
    p = readItem(pattern, p, &item);
    double steps = 1;
    double branches = 1;
    switch (item.kind) {
      case Item::kSingle:
        steps = checkSteps(item);
        if (item.repeat == '?') branches = 2;
        if (item.repeat != 0 && item.repeat != '?') {
          steps *= length + 1;
          branches = length + 1;
        }
        break;
      case Item::kBalance: steps = length + 1; break;
      case Item::kFrontier: steps = 2 * checkSteps(item); break;
      case Item::kBackReference:
        steps = length + 1;
        branches = length + 1;
        break;
      default: break;
    }
    work += paths * steps;
    paths *= branches;
  }
  return starts * (work + paths);
}

// Where the balance "%bxy" starting at each position ends (one past the
// closing byte), or -1; as LuaJIT's matcher counts it.
std::vector<Pos> balanceEnds(std::string_view s, unsigned char open, unsigned char close) {
  const Pos n = static_cast<Pos>(s.size());
  std::vector<Pos> ends(static_cast<size_t>(n) + 1, -1);
  if (open == close) {
    Pos next = -1;
    for (Pos i = n - 1; i >= 0; --i) {
      if (static_cast<unsigned char>(s[i]) == open) {
        ends[i] = next < 0 ? -1 : next + 1;
        next = i;
      }
    }
    return ends;
  }
  std::vector<Pos> opened;
  for (Pos i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == close) {
      if (!opened.empty()) {
        ends[opened.back()] = i + 1;
        opened.pop_back();
      }
    } else if (c == open) {
      opened.push_back(i);
    }
  }
  return ends;
}

// What trying the rest of the pattern from item j on costs at each subject
// position t (0..n), computed item by item from the last one: the steps
// (`sums` as prefix sums: steps at t = sums[t + 1] - sums[t]), whether it
// succeeds and where the match then ends. Success is LuaJIT's: its matcher
// takes the first way that succeeds, in its order (a greedy repetition tries
// its longest length first, a lazy one its shortest). A back reference
// depends on what its capture took: with one in the pattern, nothing counts
// as a success, so every way is tried (a bound still).
class Ways {
 public:
  Ways(const std::vector<Item>& items, std::string_view subject) : s_(subject), n_(subject.size()) {
    exact_ = std::none_of(items.begin(), items.end(), [](const Item& i) { return i.kind == Item::kBackReference; });
    std::vector<double> steps(n_ + 1, 1.0);  // the end of the pattern: one step, a success
    succeeds_.assign(n_ + 1, exact_ ? 1 : 0);
    ends_.resize(n_ + 1);
    for (size_t t = 0; t <= n_; ++t) ends_[t] = static_cast<Pos>(t);
    setSteps(steps);
    for (size_t index = items.size(); index-- > 0;) step(items[index], steps);
  }

  double steps(size_t t) const { return sums_[t + 1] - sums_[t]; }
  bool succeeds(size_t t) const { return succeeds_[t] != 0; }
  Pos end(size_t t) const { return ends_[t]; }

 private:
  double range(size_t from, size_t to) const { return sums_[to + 1] - sums_[from]; }  // steps at from..to

  void setSteps(const std::vector<double>& steps) {
    sums_.resize(n_ + 2);
    sums_[0] = 0;
    for (size_t t = 0; t <= n_; ++t) sums_[t + 1] = sums_[t] + steps[t];
  }

  // One item before the ones already stepped: the next item's figures are
  // read from the members, the item's own go to `steps`, `succeeds`, `ends`.
  void step(const Item& item, std::vector<double>& steps) {
    const double check = checkSteps(item);
    // Nearest success of the rest at or before / at or after each position.
    std::vector<Pos> lastSuccess(n_ + 1);
    std::vector<Pos> firstSuccess(n_ + 1);
    Pos seen = -1;
    for (size_t t = 0; t <= n_; ++t) lastSuccess[t] = seen = succeeds(t) ? static_cast<Pos>(t) : seen;
    seen = -1;
    for (size_t t = n_ + 1; t-- > 0;) firstSuccess[t] = seen = succeeds(t) ? static_cast<Pos>(t) : seen;
    std::vector<Pos> balance;
    if (item.kind == Item::kBalance) balance = balanceEnds(s_, item.open, item.close);
    std::vector<char> success(n_ + 1, 0);
    std::vector<Pos> ends(n_ + 1, -1);
    size_t run = 0;  // bytes matching the class from t on
    for (size_t t = n_ + 1; t-- > 0;) {
      const bool matches = t < n_ && item.kind == Item::kSingle && singleMatch(byte(t), item.klass);
      run = matches ? run + 1 : 0;
      // The rest is tried at `taken` (one way) or at from..to.
      Pos taken = -1;
      double cost = 1;
      switch (item.kind) {
        case Item::kSingle: {
          // The first check of the item, then its run and the byte after it.
          const double scan = check * static_cast<double>(run + 2);
          switch (item.repeat) {
            case '*':
            case '+': {
              // Longest first; "+" needs one byte.
              const size_t from = item.repeat == '+' ? t + 1 : t;
              if (item.repeat == '+' && run == 0) {
                cost = check;
                break;
              }
              const Pos last = lastSuccess[t + run];
              if (last >= static_cast<Pos>(from)) {
                cost = scan + range(static_cast<size_t>(last), t + run);
                taken = last;
              } else {
                cost = scan + range(from, t + run);
              }
              break;
            }
            case '-': {
              // Shortest first: the rest, then one byte more.
              const Pos first = firstSuccess[t];
              if (first >= 0 && first <= static_cast<Pos>(t + run)) {
                cost = check * static_cast<double>(first - static_cast<Pos>(t) + 1) +
                       range(t, static_cast<size_t>(first));
                taken = first;
              } else {
                cost = scan + range(t, t + run);
              }
              break;
            }
            case '?':
              if (matches && succeeds(t + 1)) {
                cost = check + range(t + 1, t + 1);
                taken = static_cast<Pos>(t + 1);
              } else {
                cost = check + (matches ? range(t + 1, t + 1) : 0) + range(t, t);
                if (succeeds(t)) taken = static_cast<Pos>(t);
              }
              break;
            default:
              cost = check + (matches ? range(t + 1, t + 1) : 0);
              if (matches && succeeds(t + 1)) taken = static_cast<Pos>(t + 1);
              break;
          }
          break;
        }
        case Item::kCapture:
          cost = 1 + range(t, t);
          if (succeeds(t)) taken = static_cast<Pos>(t);
          break;
        case Item::kBalance:
          // Only a start on the opening byte scans, to the closing one or to
          // the end.
          if (t < n_ && byte(t) == item.open) {
            const Pos stop = balance[t];
            if (stop < 0) {
              cost = static_cast<double>(n_ - t);
            } else {
              const auto stopAt = static_cast<size_t>(stop);
              cost = static_cast<double>(stop - static_cast<Pos>(t)) + range(stopAt, stopAt);
              if (succeeds(static_cast<size_t>(stop))) taken = stop;
            }
          }
          break;
        case Item::kFrontier: {
          const int previous = t == 0 ? 0 : byte(t - 1);
          const int current = t < n_ ? byte(t) : 0;
          const bool passes = !matchSet(previous, item.klass) && matchSet(current, item.klass);
          cost = 2 * check + (passes ? range(t, t) : 0);
          if (passes && succeeds(t)) taken = static_cast<Pos>(t);
          break;
        }
        case Item::kBackReference:
          cost = static_cast<double>(n_ - t + 1) + range(t, n_);
          break;
        case Item::kEndAnchor:
          if (t == n_ && exact_) {
            success[t] = 1;
            ends[t] = static_cast<Pos>(t);
          }
          break;
        case Item::kMalformed:
          break;
      }
      steps[t] = cost;
      if (taken >= 0 && exact_) {
        success[t] = 1;
        ends[t] = ends_[static_cast<size_t>(taken)];
      }
    }
    setSteps(steps);
    succeeds_ = std::move(success);
    ends_ = std::move(ends);
  }

  int byte(size_t t) const { return static_cast<unsigned char>(s_[t]); }

  std::string_view s_;
  size_t n_;
  bool exact_ = true;
  std::vector<double> sums_;
  std::vector<char> succeeds_;
  std::vector<Pos> ends_;
};

// The steps of the call's attempts: find and match try each start until one
// succeeds; gmatch and gsub go on after each match (at its end, or one byte
// further after an empty one) to the end of the subject.
double attemptsBound(const Ways& ways, MatchKind kind, size_t firstStart, size_t n, bool anchored) {
  double work = 0;
  size_t at = firstStart;
  while (at <= n) {
    work += ways.steps(at);
    if (anchored) break;
    if (ways.succeeds(at)) {
      if (kind == MatchKind::kFind || kind == MatchKind::kMatch) break;
      const auto stop = static_cast<size_t>(ways.end(at));
      at = stop > at ? stop : at + 1;
    } else {
      ++at;
    }
  }
  // gsub copies the subject into its result.
  return kind == MatchKind::kGsub ? work + static_cast<double>(n) : work;
}

}  // namespace

namespace {

// The first start of find and match (0-based) from their third argument.
size_t firstStartOf(double init, size_t length) {
  const double n = static_cast<double>(length);
  double start = std::isnan(init) ? 1 : std::trunc(init);
  if (start < 0) start += n + 1;
  start = std::min(std::max(start, 1.0), n + 1);
  return static_cast<size_t>(start - 1);
}

// The matcher stops at a zero byte of the pattern.
std::string_view matchedPart(std::string_view pattern) { return pattern.substr(0, pattern.find('\0')); }

}  // namespace

double patternWork(std::string_view subject, std::string_view pattern, MatchKind kind, double init, bool plain) {
  const double n = static_cast<double>(subject.size());
  const bool findLike = kind == MatchKind::kFind || kind == MatchKind::kMatch;
  const size_t firstStart = findLike ? firstStartOf(init, subject.size()) : 0;
  pattern = matchedPart(pattern);
  if (kind == MatchKind::kFind && (plain || pattern.find_first_of("^$*+?.([%-") == std::string_view::npos)) {
    const double length = static_cast<double>(pattern.size());
    const double positions = std::max(0.0, n - static_cast<double>(firstStart) - length + 1);
    return positions * (length + 1) / 16;
  }
  const bool anchored = kind != MatchKind::kGmatch && !pattern.empty() && pattern[0] == '^';
  if (anchored) pattern.remove_prefix(1);
  const double starts = anchored ? 1 : n - static_cast<double>(firstStart) + 1;
  const double quick = productBound(pattern, n, starts);
  if (quick <= kPatternWorkBudget) return quick;
  const std::vector<Item> items = parse(pattern);
  if (n > kLongestAnalysedSubject || static_cast<double>(items.size() + 2) * (n + 1) > kMostAnalysisSteps) {
    return kInfinite;
  }
  const Ways ways(items, subject);
  return attemptsBound(ways, kind, firstStart, subject.size(), anchored);
}

double quickSubjectLimit(std::string_view pattern, MatchKind kind) {
  pattern = matchedPart(pattern);
  const bool anchored = kind != MatchKind::kGmatch && !pattern.empty() && pattern[0] == '^';
  if (anchored) pattern.remove_prefix(1);
  // The bound grows with the subject's length: the longest within budget,
  // by bisection.
  auto within = [&](double n) { return productBound(pattern, n, anchored ? 1 : n + 1) <= kPatternWorkBudget; };
  if (!within(0)) return -1;
  double low = 0;
  double high = 1;
  while (high < 4.0e9 && within(high)) {
    low = high;
    high *= 2;
  }
  if (high >= 4.0e9) return low;
  while (high - low > 1) {
    const double middle = std::floor((low + high) / 2);
    (within(middle) ? low : high) = middle;
  }
  return low;
}

std::pair<long, long> expectedFindForTesting(std::string_view subject, std::string_view pattern, double init) {
  pattern = matchedPart(pattern);
  const bool anchored = !pattern.empty() && pattern[0] == '^';
  if (anchored) pattern.remove_prefix(1);
  const Ways ways(parse(pattern), subject);
  for (size_t at = firstStartOf(init, subject.size()); at <= subject.size(); ++at) {
    if (ways.succeeds(at)) return {static_cast<long>(at), static_cast<long>(ways.end(at))};
    if (anchored) break;
  }
  return {-1, -1};
}

}  // namespace engine::internal
