/*
 * Builds a Lua state on a worker thread and passes it on with one status and message per script.
 * The constructor starts run(), which puts each path through runFile; a failed file doesn't keep
 * later ones from running. The lock covers the state pointer and stop flag, through which the
 * destructor reaches a running script.
 */
#include "engine/lua/LuaStateBuilder.h"

#include <utility>

#include "engine/lua/LuaEngine.h"
#include "engine/lua/LuaSandbox.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace engine {
namespace {

// Appends a traceback to string errors, as LuaEngine's protected calls do.
int traceback(lua_State* L) {
  if (!lua_isstring(L, 1)) return 1;
  luaL_traceback(L, L, lua_tostring(L, 1), 1);
  return 1;
}

// Runs one file in the sandbox as LuaEngine::executeScriptFile does.
int runFile(LuaSandbox& sandbox, const std::string& path, std::string* message) {
  lua_State* L = sandbox.state();
  const int base = lua_gettop(L);
  lua_pushcfunction(L, traceback);
  int status = luaL_loadfilex(L, path.c_str(), "t");
  if (status == LUA_ERRFILE) status = LuaEngine::kErrorFile;
  if (status == LuaEngine::kOk) {
    // The chunk is both function and argument: with base 0, the handler sits at 1, the chunk at 2
    // and its copy at 3, so nargs and errfunc are both 1.
    lua_pushvalue(L, -1);
    status = sandbox.call(1, 0, base + 1, LuaEngine::loadBudget());
  }
  if (status != LuaEngine::kOk) {
    const char* text = lua_tostring(L, -1);
    *message = text ? text : "unknown error";
  }
  lua_settop(L, base);
  return status;
}

}  // namespace

bool LuaStateBuilder::Result::ok() const {
  // With no files, having a sandbox is enough to succeed.
  if (!sandbox) return false;
  for (int status : statuses) {
    if (status != LuaEngine::kOk) return false;
  }
  return true;
}

LuaStateBuilder::LuaStateBuilder(std::vector<std::string> files, Deliver deliver)
    : files_(std::move(files)), deliver_(std::move(deliver)) {
  LuaSandbox::releaseProfilerOnThisThread();
  worker_ = std::thread([this] { run(); });
}

LuaStateBuilder::~LuaStateBuilder() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    stopping_ = true;
    if (building_ != nullptr) building_->requestStop();
  }
  worker_.join();
}

void LuaStateBuilder::run() {
  auto result = std::make_unique<Result>();
  result->sandbox = std::make_unique<LuaSandbox>();
  {
    std::lock_guard<std::mutex> guard(lock_);
    building_ = result->sandbox.get();
    // A stop asked before building_ was set found no state to reach, so it is passed on here.
    if (stopping_) building_->requestStop();
  }
  for (const std::string& path : files_) {
    std::string message;
    const int status = runFile(*result->sandbox, path, &message);
    result->statuses.push_back(status);
    result->messages.push_back(message);
  }
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Cleared before delivery, so that the destructor can't call requestStop on a state the
    // receiver now owns.
    building_ = nullptr;
    if (stopping_) return;  // the result dies here, on the worker
  }
  deliver_(std::move(result));
}

}  // namespace engine
