/*
 * Runs the rules scripts for tests and turns card names into the number codes those scripts take.
 * A call goes from callString or callTable into call, which pushes the function and its arguments
 * and runs them through the sandbox. The answer is copied into a Reply before it is popped, so a
 * Reply holds no pointers into the Lua state. A script error comes back as Reply::isError and does
 * not fail the test by itself.
 */
#include "RulesScriptHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include <lua.hpp>

#include "engine/lua/LuaSandbox.h"

namespace rules_test {

// Static, so harnesses alive at the same time draw from one sequence, and the keys a call gets
// depend on the calls made before it.
long long RulesScriptHarness::listCounter_ = 1;

Arg Arg::Text(std::string value) {
  Arg a;
  a.kind = Kind::kString;
  a.text = std::move(value);
  return a;
}

Arg Arg::Integer(long long value) {
  Arg a;
  a.kind = Kind::kInteger;
  a.integer = value;
  return a;
}

Arg Arg::Cards(std::vector<std::string> codes) {
  Arg a;
  a.kind = Kind::kCards;
  a.cards = std::move(codes);
  return a;
}

std::vector<std::string> CardCodes(const std::string& names) {
  static const std::string kValues = "A23456789TJQK";
  static const std::string kSuits = "CDHS";
  std::vector<std::string> codes;
  std::istringstream in(names);
  std::string name;
  while (in >> name) {
    if (name == "JK") {
      codes.push_back("0");
      continue;
    }
    // The length check comes first so that name[1] is a real character; a ten is therefore "TC",
    // as "10C" has three characters and is refused.
    size_t value = name.size() == 2 ? kValues.find(name[0]) : std::string::npos;
    size_t suit = name.size() == 2 ? kSuits.find(name[1]) : std::string::npos;
    if (value == std::string::npos || suit == std::string::npos) {
      ADD_FAILURE() << "unknown card name " << name;
      continue;
    }
    // Codes run suit by suit from 1: "5D" has value index 4 and suit index 1, so 4 + 1 + 13 = 18,
    // and "KS" gives 12 + 1 + 39 = 52.
    codes.push_back(std::to_string(static_cast<int>(value + 1 + suit * 13)));
  }
  return codes;
}

std::string HandText(const std::string& names) {
  std::string text;
  for (const std::string& code : CardCodes(names)) {
    if (!text.empty()) text += ",";
    text += code;
  }
  return text;
}

RulesScriptHarness::RulesScriptHarness(const std::string& scriptsDir)
    : sandbox_(std::make_unique<engine::LuaSandbox>()), L_(sandbox_->state()) {
  for (const char* file : {"rummy_brain_variation_new.lua", "hand_rating.lua"}) {
    std::string path = scriptsDir + "/" + file;
    if (!runFile(path)) {
      // The message must be copied before lua_settop drops it; lua_tostring gives null for an
      // error that is neither string nor number, hence the "?".
      loadError_ = path + ": " + (lua_tostring(L_, -1) ? lua_tostring(L_, -1) : "?");
      lua_settop(L_, 0);
      return;
    }
  }
  lua_settop(L_, 0);
}

RulesScriptHarness::~RulesScriptHarness() = default;

bool RulesScriptHarness::runFile(const std::string& path) {
  // As the engine runs a script file: text only, the chunk given itself.
  if (luaL_loadfilex(L_, path.c_str(), "t") != 0) return false;
  // The copy becomes the chunk's single argument, which the script sees as "...".
  lua_pushvalue(L_, -1);
  engine::LuaSandbox::Budget load;
  load.cpuMicros = 2'000'000;
  load.instructions = 2'000'000'000;
  return sandbox_->call(1, 0, 0, load) == 0;
}

void RulesScriptHarness::pushArg(const Arg& arg) {
  switch (arg.kind) {
    case Arg::Kind::kString:
      lua_pushstring(L_, arg.text.c_str());
      break;
    case Arg::Kind::kInteger:
      lua_pushinteger(L_, static_cast<lua_Integer>(arg.integer));
      break;
    case Arg::Kind::kCards: {
      // A table object holding the string list "cards", flattened as the
      // bridge does it: one field per string, named key + counter.
      lua_createtable(L_, 0, 0);
      // An absolute index, because each key and value pushed below would shift a relative one.
      int table = lua_gettop(L_);
      for (const std::string& code : arg.cards) {
        std::string key = "cards" + std::to_string(listCounter_++);
        lua_pushstring(L_, key.c_str());
        lua_pushstring(L_, code.c_str());
        lua_settable(L_, table);
      }
      break;
    }
  }
}

// Leaves one value on the stack whether it succeeds or fails, and both callers rely on that when
// they pop exactly one.
bool RulesScriptHarness::call(const char* function, const std::vector<Arg>& args, Reply* reply) {
  lua_getfield(L_, LUA_GLOBALSINDEX, function);
  for (const Arg& arg : args) pushArg(arg);
  if (sandbox_->call(static_cast<int>(args.size()), 1, 0) != 0) {
    reply->isError = true;
    const char* message = lua_tostring(L_, -1);
    reply->errorMessage = message ? message : "";
    return false;
  }
  return true;
}

Reply RulesScriptHarness::callString(const char* function, const std::vector<Arg>& args) {
  Reply reply;
  int top = lua_gettop(L_);
  if (call(function, args, &reply)) {
    // Any other result type leaves text empty with isError false.
    if (lua_type(L_, -1) == LUA_TSTRING || lua_type(L_, -1) == LUA_TNUMBER) {
      size_t length = 0;
      const char* text = lua_tolstring(L_, -1, &length);
      reply.text.assign(text, length);
    }
  }
  lua_pop(L_, 1);  // the result or the error text
  EXPECT_EQ(lua_gettop(L_), top) << "stack not balanced after " << function;
  return reply;
}

// A result that is not a table gives an empty table with isError false, just as an empty table
// does.
Reply RulesScriptHarness::callTable(const char* function, const std::vector<Arg>& args) {
  Reply reply;
  int top = lua_gettop(L_);
  if (call(function, args, &reply) && lua_istable(L_, -1)) {
    // readTable needs an absolute index, since lua_next pushes onto the stack during the walk.
    reply.table = readTable(lua_gettop(L_));
  }
  lua_pop(L_, 1);
  EXPECT_EQ(lua_gettop(L_), top) << "stack not balanced after " << function;
  return reply;
}

// Walks the table at `index` as the bridge does: key copies turned to text,
// numbers and numeric strings truncated toward zero; nested tables and other
// kinds are not needed by these scripts' callers and are skipped.
Table RulesScriptHarness::readTable(int index) {
  Table table;
  int top = lua_gettop(L_);
  lua_pushnil(L_);
  while (lua_next(L_, index) != 0) {
    // lua_tostring changes a number in place, and a changed key would confuse lua_next, so only a
    // copy is converted. The number key 4 becomes "4".
    lua_pushvalue(L_, -2);
    std::string key = lua_tostring(L_, -1) ? lua_tostring(L_, -1) : "";
    lua_pop(L_, 1);
    int type = lua_type(L_, -1);
    if (type == LUA_TBOOLEAN) {
      table.emplace(key, lua_toboolean(L_, -1) != 0);
    } else if (lua_isnumber(L_, -1)) {
      // Tested before the string case because lua_isnumber also accepts numeric strings: "19.7" is
      // stored as 19.
      table.emplace(key, static_cast<long long>(std::trunc(lua_tonumber(L_, -1))));
    } else if (type == LUA_TSTRING) {
      table.emplace(key, std::string(lua_tostring(L_, -1)));
    }
    lua_pop(L_, 1);
  }
  EXPECT_EQ(lua_gettop(L_), top);
  return table;
}

std::vector<std::string> RulesScriptHarness::globalNames() {
  std::vector<std::string> names;
  int top = lua_gettop(L_);
  lua_pushnil(L_);
  while (lua_next(L_, LUA_GLOBALSINDEX) != 0) {
    // Only keys that are already strings are read, so no copy is needed to protect lua_next here.
    if (lua_type(L_, -2) == LUA_TSTRING) names.emplace_back(lua_tostring(L_, -2));
    lua_pop(L_, 1);
  }
  EXPECT_EQ(lua_gettop(L_), top);
  return names;
}

}  // namespace rules_test
