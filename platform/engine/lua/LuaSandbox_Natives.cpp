// The guards of the native functions that run script code or long loops in
// C, out of the hooks' reach (see LuaSandbox.h).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "engine/lua/LuaSandbox_internal.h"
#include "engine/lua/PatternWork.h"

namespace engine::internal {
namespace {

constexpr const char* kMatchNames[] = {"find", "match", "gmatch", "gsub"};

// The product-bound limits of the patterns met last (main thread: one per
// thread), so that the ordinary calls of a script cost a look-up.
struct KnownPattern {
  std::string text;
  MatchKind kind = MatchKind::kFind;
  double subjectLimit = -1;
};
thread_local std::array<KnownPattern, 32> t_knownPatterns;

// True when the call is within the budget by its pattern's remembered limit.
bool knownWithinBudget(const char* pattern, size_t length, MatchKind kind, size_t subjectLength) {
  const size_t slot =
      ((reinterpret_cast<std::uintptr_t>(pattern) >> 4) + static_cast<size_t>(kind)) % t_knownPatterns.size();
  KnownPattern& known = t_knownPatterns[slot];
  const std::string_view text(pattern, length);
  if (known.kind != kind || known.text != text) {
    known.text.assign(text);
    known.kind = kind;
    known.subjectLimit = quickSubjectLimit(text, kind);
  }
  return static_cast<double>(subjectLength) <= known.subjectLimit;
}

bool isText(lua_State* L, int index) {
  const int type = lua_type(L, index);
  return type == LUA_TSTRING || type == LUA_TNUMBER;
}

// check(subject, pattern [, init [, plain]]), upvalue: the MatchKind.
// Returns nothing, or raises the refusal. Arguments the library would refuse
// are left to it, so that its messages stay as they are.
int checkPattern(lua_State* L) {
  const auto kind = static_cast<MatchKind>(lua_tointeger(L, lua_upvalueindex(1)));
  if (!isText(L, 1) || !isText(L, 2)) return 0;
  size_t subjectLength = 0;
  size_t patternLength = 0;
  const char* subject = lua_tolstring(L, 1, &subjectLength);
  const char* pattern = lua_tolstring(L, 2, &patternLength);
  const bool plain = lua_toboolean(L, 4) != 0;
  if (!(kind == MatchKind::kFind && plain) && knownWithinBudget(pattern, patternLength, kind, subjectLength)) return 0;
  const double init = lua_isnumber(L, 3) ? lua_tonumber(L, 3) : 1;
  const double work = patternWork(std::string_view(subject, subjectLength), std::string_view(pattern, patternLength),
                                  kind, init, plain);
  if (work <= kPatternWorkBudget) return 0;
  // Level 2 is the script that called string.<name> (1 is the guard).
  luaL_where(L, 2);
  lua_pushfstring(L,
                  "string.%s: pattern refused, its matching could backtrack past the budget on a subject of %d "
                  "bytes",
                  kMatchNames[static_cast<int>(kind)], static_cast<int>(subjectLength));
  lua_concat(L, 2);
  return lua_error(L);
}

// A script function called back from native code, upvalue: the function.
int guardedCallback(lua_State* L) {
  LuaSandbox::Shared* shared = sharedOf(L);
  if (shared->nativeDepth >= kMostNativeDepth) {
    return luaL_error(L, "callbacks nested more than %d deep through native functions", kMostNativeDepth);
  }
  NativeLevel level(*shared);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

// guard(f): f wrapped in guardedCallback.
int guardCallback(lua_State* L) {
  lua_settop(L, 1);
  lua_pushcclosure(L, guardedCallback, 1);
  return 1;
}

// The guarded functions hand the library's function the arguments they were
// given (the same number of them) as a tail call: its results, and its
// errors with the script's position, are the ones the script would get
// without the guard.
constexpr std::string_view kGuards = R"(
local check_find, check_match, check_gmatch, check_gsub, guard = ...
local find, match, gmatch, gsub, sort = string.find, string.match, string.gmatch, string.gsub, table.sort
local type, select = type, select
string.find = function(...) check_find(...) return find(...) end
string.match = function(...) check_match(...) return match(...) end
string.gmatch = function(...) check_gmatch(...) return gmatch(...) end
string.gsub = function(...)
  check_gsub(...)
  local s, p, repl = ...
  if type(repl) == "function" then return gsub(s, p, guard(repl), select(4, ...)) end
  return gsub(...)
end
table.sort = function(...)
  local t, comp = ...
  if type(comp) == "function" then return sort(t, guard(comp)) end
  return sort(...)
end
)";

}  // namespace

void installNativeGuards(lua_State* L) {
  if (luaL_loadbuffer(L, kGuards.data(), kGuards.size(), "=sandbox") != 0) {
    lua_pop(L, 1);
    return;
  }
  for (int kind = 0; kind < 4; ++kind) {
    lua_pushinteger(L, kind);
    lua_pushcclosure(L, checkPattern, 1);
  }
  lua_pushcfunction(L, guardCallback);
  if (lua_pcall(L, 5, 0, 0) != 0) lua_pop(L, 1);
}

}  // namespace engine::internal
