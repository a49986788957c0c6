#pragma once
// Helpers shared by the LuaHelper_*.cpp files.

#include <string>

#include "LuaObject.h"
#include "SqliteHelper.h"

struct lua_State;

namespace velmo::internal {

// A number truncated toward zero and clamped to the 32-bit range (NaN: 0).
int truncateToInt(double value);
// The value's text through lua_tolstring on a copy (the value itself is not
// converted); empty when it is neither a string nor a number.
std::string textAt(lua_State* L, int index);
// Script tables nested deeper than this are refused.
constexpr int kMaxTableDepth = 32;
// The most entries (nested ones included) a script table may bring into a
// LuaObject: shared nested tables are copied each time they are met.
constexpr int kMaxTableEntries = 1 << 16;
// The script table at `index` as an object into *object; null, or what
// refuses it (a table that holds itself, nesting past kMaxTableDepth, more
// than kMaxTableEntries entries), and then *object is empty.
const char* readScriptTable(lua_State* L, int index, LuaObject* object);
// The confinement of the SQL a system function runs for a script, stopped
// with the running call's time budget (SqliteHelper::ScriptScope).
SqliteHelper::ScriptScope scriptSql();

}  // namespace velmo::internal
