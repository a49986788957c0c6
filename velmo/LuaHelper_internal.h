#pragma once
// Helpers shared by the LuaHelper_*.cpp files.

#include <string>

struct lua_State;

namespace velmo::internal {

// A number truncated toward zero and clamped to the 32-bit range (NaN: 0).
int truncateToInt(double value);
// The value's text through lua_tolstring on a copy (the value itself is not
// converted); empty when it is neither a string nor a number.
std::string textAt(lua_State* L, int index);
// Nested script tables deeper than this are not converted (a table that
// holds itself would otherwise recurse without end).
constexpr int kMaxTableDepth = 32;

}  // namespace velmo::internal
