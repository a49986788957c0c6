// The system functions for the scripts that keep and query their SQLite
// databases (through SqliteHelper, confined to the writable folder; their
// statements run confined, see SqliteHelper::ScriptScope).
//
// The statement functions take an optional last argument: a list of values
// bound to the statement's "?" in order, so a script never has to splice
// values into SQL text.

#include <lua.hpp>

#include <cmath>
#include <cstdio>

#include "Log.h"
#include "LuaHelper.h"
#include "LuaHelper_internal.h"
#include "SqliteHelper.h"
#include "engine/lua/LuaEngine.h"
#include "engine/lua/LuaSandbox.h"

namespace velmo {

using internal::textAt;

namespace internal {

SqliteHelper::ScriptScope scriptSql() {
  return SqliteHelper::ScriptScope([] { return engine::LuaEngine::getInstance()->sandbox().outOfTime(); });
}

}  // namespace internal

namespace {

// The bound values: the list at `index`, when the script gave one.
SqliteHelper::Params boundValues(lua_State* L, int index) {
  SqliteHelper::Params params;
  if (lua_gettop(L) < index || lua_type(L, index) != LUA_TTABLE) return params;
  int count = static_cast<int>(lua_objlen(L, index));
  for (int i = 1; i <= count; ++i) {
    lua_rawgeti(L, index, i);
    SqlValue value;
    int type = lua_type(L, -1);
    if (type == LUA_TNUMBER) {
      double number = lua_tonumber(L, -1);
      if (std::trunc(number) == number && std::fabs(number) < 9.0e15) {
        value.kind = SqlValue::kInteger;
        value.integer = static_cast<long long>(number);
      } else {
        value.kind = SqlValue::kReal;
        value.real = number;
      }
    } else if (type == LUA_TSTRING) {
      value.kind = SqlValue::kText;
      value.text = textAt(L, -1);
    } else if (type == LUA_TBOOLEAN) {
      value.kind = SqlValue::kInteger;
      value.integer = lua_toboolean(L, -1) != 0 ? 1 : 0;
    }
    params.push_back(value);
    lua_pop(L, 1);
  }
  return params;
}

using Statement = bool (SqliteHelper::*)(const std::string&, const std::string&, const SqliteHelper::Params&);

int runStatement(lua_State* L, Statement statement) {
  if (lua_gettop(L) < 2) {
    lua_pushboolean(L, 0);
    return 1;
  }
  const auto confined = internal::scriptSql();
  bool ok = (SqliteHelper::getInstance()->*statement)(textAt(L, 1), textAt(L, 2), boundValues(L, 3));
  lua_pushboolean(L, ok ? 1 : 0);
  return 1;
}

}  // namespace

int LuaHelper::createTable(lua_State* L) {
  return runStatement(L, static_cast<Statement>(&SqliteHelper::createTable));
}

int LuaHelper::deleteTable(lua_State* L) { return runStatement(L, &SqliteHelper::deleteTable); }

int LuaHelper::insert(lua_State* L) { return runStatement(L, &SqliteHelper::insert); }

int LuaHelper::update(lua_State* L) { return runStatement(L, &SqliteHelper::update); }

int LuaHelper::createTableWithFields(lua_State* L) {
  if (lua_gettop(L) < 3) {
    lua_pushboolean(L, 0);
    return 1;
  }
  std::map<std::string, std::string> columns = getMapFromCreateTableFields(L, lua_gettop(L));
  const auto confined = internal::scriptSql();
  bool ok = SqliteHelper::getInstance()->createTable(textAt(L, 1), textAt(L, 2), columns);
  lua_pushboolean(L, ok ? 1 : 0);
  return 1;
}

std::map<std::string, std::string> LuaHelper::getMapFromCreateTableFields(lua_State* L, int index) {
  std::map<std::string, std::string> columns;
  if (lua_type(L, index) != LUA_TTABLE) return columns;
  lua_pushnil(L);
  while (lua_next(L, index) != 0) {
    int type = lua_type(L, -1);
    if (type == LUA_TSTRING || type == LUA_TNUMBER) {
      std::string name = textAt(L, -2);
      if (!name.empty()) columns[name] = textAt(L, -1);
    }
    lua_pop(L, 1);
  }
  return columns;
}

int LuaHelper::select(lua_State* L) {
  if (lua_gettop(L) < 2) return 0;
  const auto confined = internal::scriptSql();
  pushSelectResult(L, SqliteHelper::getInstance()->select(textAt(L, 1), textAt(L, 2), boundValues(L, 3)));
  return 1;
}

void LuaHelper::pushSelectResult(lua_State* L, const std::map<std::string, LuaParam>& result) {
  // One map-kind entry: its entries are spread into the pushed table itself.
  LuaObject holder;
  holder.insertVal("MapKey", LuaParam(result));
  pushObject(L, &holder);
}

int LuaHelper::deleteDatabase(lua_State* L) {
  if (lua_gettop(L) < 1) return 0;
  std::string name = textAt(L, 1);
  std::string path = SqliteHelper::getWritablePath() + name;
  bool removed = SqliteHelper::isValidDatabaseName(name) && std::remove(path.c_str()) == 0;
  Log::getInstance()->writeLog(Log::LOG_DEBUG, TAG, removed ? "Removed Database : %s" : "Error removing Database : %s",
                               path.c_str());
  lua_pushboolean(L, removed ? 1 : 0);
  return 1;
}

}  // namespace velmo
