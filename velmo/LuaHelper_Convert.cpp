// Conversions between script tables and LuaObject, and the pushing of call
// arguments.

#include <lua.hpp>

#include <algorithm>
#include <memory>
#include <vector>

#include "LuaHelper.h"
#include "LuaHelper_internal.h"

namespace velmo {

long long LuaHelper::listCounter = 1;

namespace {

void pushScalar(lua_State* L, const LuaParam& value) {
  switch (value.kind) {
    case LuaParam::KIND_BOOL: lua_pushboolean(L, value.boolValue ? 1 : 0); break;
    case LuaParam::KIND_INT: lua_pushinteger(L, value.intValue); break;
    case LuaParam::KIND_STRING: lua_pushlstring(L, value.stringValue.data(), value.stringValue.size()); break;
    default: lua_pushnil(L); break;
  }
}

bool isScalar(const LuaParam& value) {
  return value.kind == LuaParam::KIND_BOOL || value.kind == LuaParam::KIND_INT || value.kind == LuaParam::KIND_STRING;
}

// The map's scalar entries go directly into the table at `table`.
void spreadMap(lua_State* L, int table, const std::map<std::string, LuaParam>& map) {
  for (const auto& entry : map) {
    if (!isScalar(entry.second)) continue;
    lua_pushlstring(L, entry.first.data(), entry.first.size());
    pushScalar(L, entry.second);
    lua_settable(L, table);
  }
}

// Fills the table at `table` with the object's entries (see the header of
// pushTableFromLuaObject for the rules).
void fillTable(lua_State* L, int table, const LuaObject& object, long long& counter, int depth) {
  for (const auto& entry : object.values) {
    const std::string& key = entry.first;
    const LuaParam& value = entry.second;
    switch (value.kind) {
      case LuaParam::KIND_BOOL:
      case LuaParam::KIND_INT:
      case LuaParam::KIND_STRING:
        lua_pushlstring(L, key.data(), key.size());
        pushScalar(L, value);
        lua_settable(L, table);
        break;
      case LuaParam::KIND_STRING_LIST:
        for (const std::string& text : value.stringList) {
          std::string field = key + std::to_string(counter++);
          lua_pushlstring(L, field.data(), field.size());
          lua_pushlstring(L, text.data(), text.size());
          lua_settable(L, table);
        }
        break;
      case LuaParam::KIND_TABLE:
        if (value.object == nullptr || depth >= internal::kMaxTableDepth || !lua_checkstack(L, 4)) break;
        lua_pushlstring(L, key.data(), key.size());
        lua_createtable(L, 0, 0);
        fillTable(L, lua_gettop(L), *value.object, counter, depth + 1);
        lua_settable(L, table);
        break;
      case LuaParam::KIND_MAP:
        spreadMap(L, table, value.mapValue);
        break;
      default:  // none: the key gets nil, so the table has no field
        break;
    }
  }
}

// The walk of one conversion: the tables being read (outermost first), the
// entries met so far, and what refused the table.
struct Walk {
  std::vector<const void*> path;
  int entries = 0;
  const char* refused = nullptr;
};

// Reads the table at `index`; once walk.refused is set, the result is
// incomplete and the caller drops it. The stack is left as found.
LuaObject readTable(lua_State* L, int index, Walk& walk) {
  LuaObject result;
  const void* self = lua_topointer(L, index);
  if (std::find(walk.path.begin(), walk.path.end(), self) != walk.path.end()) {
    walk.refused = "a table that holds itself";
    return result;
  }
  if (static_cast<int>(walk.path.size()) > internal::kMaxTableDepth || !lua_checkstack(L, 4)) {
    walk.refused = "tables nested more than 32 deep";
    return result;
  }
  walk.path.push_back(self);
  lua_pushnil(L);
  while (lua_next(L, index) != 0) {
    if (++walk.entries > internal::kMaxTableEntries) {
      walk.refused = "more than 65536 entries";
      lua_pop(L, 2);
      break;
    }
    // Key copy at -1, value at -2, key for lua_next at -3.
    lua_pushvalue(L, -2);
    size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    if (text != nullptr) {
      std::string key(text, length);
      int type = lua_type(L, -2);
      if (lua_isnumber(L, -2)) {
        result.insertVal(key, LuaParam(internal::truncateToInt(lua_tonumber(L, -2))));
      } else if (type == LUA_TSTRING) {
        result.insertVal(key, LuaParam(internal::textAt(L, -2).c_str()));
      } else if (type == LUA_TBOOLEAN) {
        result.insertVal(key, LuaParam(lua_toboolean(L, -2) != 0));
      } else if (type == LUA_TTABLE) {
        auto nested = std::make_unique<LuaObject>(readTable(L, lua_gettop(L) - 1, walk));
        if (walk.refused != nullptr) {
          lua_pop(L, 3);
          break;
        }
        result.insertVal(key, LuaParam(nested.release()));
      }
    }
    lua_pop(L, 2);
  }
  walk.path.pop_back();
  return result;
}

}  // namespace

namespace internal {

const char* readScriptTable(lua_State* L, int index, LuaObject* object) {
  *object = LuaObject();
  if (index < 0 && index > LUA_REGISTRYINDEX) index = lua_gettop(L) + index + 1;
  if (lua_type(L, index) != LUA_TTABLE) return nullptr;
  Walk walk;
  LuaObject read = readTable(L, index, walk);
  if (walk.refused == nullptr) *object = std::move(read);
  return walk.refused;
}

}  // namespace internal

LuaObject LuaHelper::tableToObject(lua_State* L, int index) {
  LuaObject object;
  if (internal::readScriptTable(L, index, &object) != nullptr) object.error = true;
  return object;
}

void LuaHelper::pushObject(lua_State* L, const LuaObject* object) {
  lua_createtable(L, 0, 0);
  if (object != nullptr) fillTable(L, lua_gettop(L), *object, listCounter, 0);
}

LuaObject LuaHelper::buildLuaObjectFromTable(bool nested) {
  lua_State* L = state();
  if (nested && lua_isnil(L, topIndex)) lua_pop(L, 1);
  if (lua_type(L, topIndex) != LUA_TTABLE) return LuaObject();
  (void)belowTopIndex;  // the walk keeps the table under the key copies
  return tableToObject(L, lua_gettop(L));
}

void LuaHelper::pushTableFromLuaObject(const LuaObject* object, int /*ignored*/) { pushObject(state(), object); }

void LuaHelper::pushTableFromLuaObject(const LuaObject* object) { pushTableFromLuaObject(object, 0); }

void LuaHelper::pushParam(lua_State* L, const LuaParam& param) {
  switch (param.kind) {
    case LuaParam::KIND_TABLE:
      pushObject(L, param.object);
      break;
    case LuaParam::KIND_STRING_LIST: {
      // A list given directly as an argument becomes a script list.
      lua_createtable(L, static_cast<int>(param.stringList.size()), 0);
      int index = 1;
      for (const std::string& text : param.stringList) {
        lua_pushlstring(L, text.data(), text.size());
        lua_rawseti(L, -2, index++);
      }
      break;
    }
    case LuaParam::KIND_MAP:
      lua_createtable(L, 0, 0);
      spreadMap(L, lua_gettop(L), param.mapValue);
      break;
    default:
      pushScalar(L, param);
      break;
  }
}

}  // namespace velmo
