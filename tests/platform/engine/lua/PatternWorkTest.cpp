// The bound of the matcher's work: held against LuaJIT's own string.find on
// many generated patterns (where it expects a match is where LuaJIT finds
// one, since its success model decides what it counts), and against the
// patterns that blow up.

#include "engine/lua/PatternWork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace engine::internal {
namespace {

// LuaJIT's find in a plain state: {start, end} 0-based, {-1, -1} for no
// match, {-2, -2} when the pattern is refused by the library itself.
std::pair<long, long> luaFind(lua_State* L, const std::string& subject, const std::string& pattern, int init) {
  lua_getglobal(L, "string");
  lua_getfield(L, -1, "find");
  lua_remove(L, -2);
  lua_pushlstring(L, subject.data(), subject.size());
  lua_pushlstring(L, pattern.data(), pattern.size());
  lua_pushinteger(L, init);
  std::pair<long, long> found{-1, -1};
  if (lua_pcall(L, 3, 2, 0) != 0) {
    found = {-2, -2};
    lua_pop(L, 1);
    return found;
  }
  if (!lua_isnil(L, -2)) found = {static_cast<long>(lua_tointeger(L, -2)) - 1, static_cast<long>(lua_tointeger(L, -1))};
  lua_pop(L, 2);
  return found;
}

TEST(PatternWork, ExpectsTheMatchLuaJitFinds) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  const std::vector<std::string> classes = {"a",  "b",    ".",    "%a",      "%s", "%d",
                                            "%W", "[ab]", "[^a]", "[a-c%s]", "%(", "%g"};
  const std::vector<std::string> others = {"(", ")", "()", "%b()", "%bab", "%f[a]", "%f[%s]"};
  const std::string quantifiers[] = {"", "", "*", "+", "-", "?"};
  const std::string alphabet = "aab b(c)1 ";
  std::mt19937 random(20260101);
  int compared = 0;
  for (int round = 0; round < 40000; ++round) {
    std::string pattern = random() % 6 == 0 ? "^" : "";
    const int items = 1 + static_cast<int>(random() % 5);
    for (int i = 0; i < items; ++i) {
      if (random() % 4 == 0) {
        pattern += others[random() % others.size()];
      } else {
        pattern += classes[random() % classes.size()] + quantifiers[random() % 6];
      }
    }
    if (random() % 6 == 0) pattern += "$";
    std::string subject;
    const int length = static_cast<int>(random() % 12);
    for (int i = 0; i < length; ++i) subject += alphabet[random() % alphabet.size()];
    const int init = static_cast<int>(random() % 4) - 1;
    const auto lua = luaFind(L, subject, pattern, init == 0 ? 1 : init);
    if (lua.first == -2) continue;  // an unbalanced capture: the library's error
    // Without special characters find compares plainly, not by the matcher.
    if (pattern.find_first_of("^$*+?.([%-") == std::string::npos) continue;
    ++compared;
    EXPECT_EQ(expectedFindForTesting(subject, pattern, init == 0 ? 1 : init), lua)
        << "find(\"" << subject << "\", \"" << pattern << "\", " << init << ")";
  }
  EXPECT_GT(compared, 20000);
  lua_close(L);
}

TEST(PatternWork, OrdinaryCallsStayWithinTheBudgetAndBacktrackingOnesDoNot) {
  const std::string hand = "12, 5,33,0,41,7,19,26,52,13,2,3,4";
  const std::string text(20000, 'x');
  const std::string spaced = std::string(3000, ' ') + "word" + std::string(3000, ' ');
  const std::string runOfA(2000, 'a');
  struct Case {
    const char* name;
    std::string subject;
    std::string pattern;
    MatchKind kind;
    bool plain;
    bool within;
  } cases[] = {
      {"the rules' card code", " 12 ", "^%s*(%d+)%s*$", MatchKind::kMatch, false, true},
      {"the rules' numbered key", "cards12", "^cards(%d+)$", MatchKind::kMatch, false, true},
      {"the hand's items", hand + ",", "([^,]*),", MatchKind::kGmatch, false, true},
      {"a long text trimmed", spaced, "^%s*(.-)%s*$", MatchKind::kMatch, false, true},
      {"spaces squeezed in a long text", spaced + text, "%s+", MatchKind::kGsub, false, true},
      {"words of a long text", text, "%a+", MatchKind::kGmatch, false, true},
      {"a plain find in a long text", text, "xxxxy", MatchKind::kFind, true, true},
      {"a comma in 20 MiB of text", std::string(20 << 20, 'x'), ",", MatchKind::kFind, false, true},
      {"balanced brackets", std::string(5000, '(') + std::string(5000, ')'), "%b()", MatchKind::kGsub, false, true},
      {"nested repetitions", runOfA, "a*a*a*b", MatchKind::kFind, false, false},
      {"lazy repetitions", runOfA, ".-.-.-x", MatchKind::kFind, false, false},
      {"lazy item without its end", text, "(.-),", MatchKind::kGmatch, false, false},
      {"sets repeated", runOfA, "[%w_]*[%w_]*[%w_]*$x", MatchKind::kMatch, false, false},
      {"unbalanced brackets", std::string(20000, '('), "%b()", MatchKind::kGsub, false, false},
      {"a back reference", runOfA, "(a*)(a*)%1%2b", MatchKind::kFind, false, false},
      {"a long needle", std::string(1 << 22, 'a'), std::string(1 << 20, 'a') + "b", MatchKind::kFind, true, false},
  };
  for (const Case& c : cases) {
    const double work = patternWork(c.subject, c.pattern, c.kind, 1, c.plain);
    EXPECT_EQ(work <= kPatternWorkBudget, c.within) << c.name << ": " << work;
  }
}

// The guard remembers, per pattern, the longest subject the product bound
// accepts: on a subject that long (of the worst bytes: all match every
// class) the full bound must accept too, and backtracking patterns must be
// remembered short.
TEST(PatternWork, TheRememberedSubjectLimitAcceptsOnlyWhatTheBoundAccepts) {
  struct Case {
    const char* pattern;
    MatchKind kind;
    double atMost;  // the limit is at most this
  } cases[] = {
      {"^%s*(%d+)%s*$", MatchKind::kMatch, 1e9},
      {"([^,]*),", MatchKind::kGmatch, 1e9},
      {"a*a*a*b", MatchKind::kFind, 300},
      {"(.-)(.-)(.-)$x", MatchKind::kMatch, 300},
      {"%s+", MatchKind::kGsub, 1e9},
  };
  for (const Case& c : cases) {
    const double limit = quickSubjectLimit(c.pattern, c.kind);
    EXPECT_LE(limit, c.atMost) << c.pattern;
    ASSERT_GE(limit, 0) << c.pattern;
    const std::string subject(static_cast<size_t>(std::min(limit, 200000.0)), 'a');
    EXPECT_LE(patternWork(subject, c.pattern, c.kind, 1, false), kPatternWorkBudget) << c.pattern;
  }
}

}  // namespace
}  // namespace engine::internal
