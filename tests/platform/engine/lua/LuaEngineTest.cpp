#include "engine/lua/LuaEngine.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

extern "C" {
#include <lua.h>
}

namespace engine {
namespace {

namespace fs = std::filesystem;

class LuaEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LuaEngine::end();
    std::string pattern = (fs::temp_directory_path() / "lua_engine_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    LuaEngine::end();
    fs::remove_all(dir_);
  }
  void write(const std::string& name, const std::string& text) {
    fs::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name) << text;
  }
  std::string globalString(const char* name) {
    lua_State* L = LuaEngine::getInstance()->getLuaState();
    lua_getglobal(L, name);
    std::string value = lua_isstring(L, -1) ? lua_tostring(L, -1) : "<none>";
    lua_pop(L, 1);
    return value;
  }
  fs::path dir_;
};

TEST_F(LuaEngineTest, RunsAFileFoundInASearchPathAndRequiresItsModules) {
  write("scripts/rules.lua", "local helper = require('helper')\nresult = helper.name()\n");
  write("scripts/helper.lua", "return { name = function() return 'from helper' end }\n");
  LuaEngine* lua = LuaEngine::getInstance();
  lua->addSearchPath((dir_ / "scripts").string());

  std::string message = "stale";
  EXPECT_EQ(lua->executeScriptFile("rules.lua", &message), LuaEngine::kOk);
  EXPECT_EQ(message, "");
  EXPECT_EQ(globalString("result"), "from helper");
}

TEST_F(LuaEngineTest, NewerSearchPathWins) {
  write("old/pick.lua", "picked = 'old'");
  write("new/pick.lua", "picked = 'new'");
  LuaEngine* lua = LuaEngine::getInstance();
  lua->addSearchPath((dir_ / "old").string());
  lua->addSearchPath((dir_ / "new").string());
  ASSERT_EQ(lua->executeScriptFile("pick.lua"), LuaEngine::kOk);
  EXPECT_EQ(globalString("picked"), "new");
}

TEST_F(LuaEngineTest, ReportsErrorsWithCodeAndMessage) {
  write("bad.lua", "x = = 1\n");
  write("throws.lua", "error('boom')\n");
  LuaEngine* lua = LuaEngine::getInstance();
  lua->addSearchPath(dir_.string());
  struct Case {
    const char* file;
    int code;
    const char* inMessage;
  } cases[] = {
      {"bad.lua", LuaEngine::kErrorSyntax, "bad.lua:1:"},
      {"throws.lua", LuaEngine::kErrorRun, "boom"},
      {"missing.lua", LuaEngine::kErrorFile, "missing.lua"},
  };
  for (const auto& c : cases) {
    std::string message;
    EXPECT_EQ(lua->executeScriptFile(c.file, &message), c.code) << c.file;
    EXPECT_NE(message.find(c.inMessage), std::string::npos) << message;
    EXPECT_EQ(lua->lastError(), message);
  }
  // The state is still usable after errors, and the stack is balanced.
  EXPECT_EQ(lua_gettop(lua->getLuaState()), 0);
  EXPECT_EQ(lua->executeString("ok = 'yes'"), LuaEngine::kOk);
  EXPECT_EQ(globalString("ok"), "yes");
}

TEST_F(LuaEngineTest, ExecuteStringReportsSyntaxAndRunErrors) {
  LuaEngine* lua = LuaEngine::getInstance();
  EXPECT_EQ(lua->executeString("if then"), LuaEngine::kErrorSyntax);
  EXPECT_EQ(lua->executeString("local t = nil; return t.x"), LuaEngine::kErrorRun);
  EXPECT_NE(lua->lastError().find("stack traceback"), std::string::npos);
  EXPECT_EQ(lua->executeGlobalFunction("nope"), LuaEngine::kErrorRun);
}

TEST_F(LuaEngineTest, ResetGivesAFreshStateAndKeepsSearchPaths) {
  write("m.lua", "return 42");
  LuaEngine* lua = LuaEngine::getInstance();
  lua->addSearchPath(dir_.string());
  ASSERT_EQ(lua->executeString("kept = 'before'"), LuaEngine::kOk);
  lua->reset();
  EXPECT_EQ(globalString("kept"), "<none>");
  EXPECT_EQ(lua->executeString("value = tostring(require('m'))"), LuaEngine::kOk);
  EXPECT_EQ(globalString("value"), "42");
}

}  // namespace
}  // namespace engine
