#include "engine/lua/LuaEngine.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace engine {
namespace {

std::unique_ptr<LuaEngine>& instanceSlot() {
  static std::unique_ptr<LuaEngine> instance;
  return instance;
}

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Message handler of protected calls: appends a traceback to string errors.
int traceback(lua_State* L) {
  if (!lua_isstring(L, 1)) return 1;
  lua_getglobal(L, "debug");
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return 1;
  }
  lua_getfield(L, -1, "traceback");
  if (!lua_isfunction(L, -1)) {
    lua_pop(L, 2);
    return 1;
  }
  lua_pushvalue(L, 1);
  lua_pushinteger(L, 2);
  lua_call(L, 2, 1);
  return 1;
}

}  // namespace

LuaEngine* LuaEngine::getInstance() {
  auto& slot = instanceSlot();
  if (!slot) slot.reset(new LuaEngine());
  return slot.get();
}

void LuaEngine::end() { instanceSlot().reset(); }

LuaEngine::LuaEngine() { openState(); }

LuaEngine::~LuaEngine() {
  if (state_) lua_close(state_);
}

void LuaEngine::openState() {
  state_ = luaL_newstate();
  luaL_openlibs(state_);
  for (const auto& folder : searchPaths_) applySearchPath(folder);
}

void LuaEngine::reset() {
  if (state_) lua_close(state_);
  state_ = nullptr;
  lastError_.clear();
  openState();
}

void LuaEngine::applySearchPath(const std::string& folder) {
  lua_getglobal(state_, "package");
  if (!lua_istable(state_, -1)) {
    lua_pop(state_, 1);
    return;
  }
  lua_getfield(state_, -1, "path");
  std::string current = lua_isstring(state_, -1) ? lua_tostring(state_, -1) : "";
  lua_pop(state_, 1);
  std::string entry = folder;
  if (!entry.empty() && entry.back() != '/') entry += '/';
  entry += "?.lua";
  std::string updated = current.empty() ? entry : entry + ";" + current;
  lua_pushlstring(state_, updated.data(), updated.size());
  lua_setfield(state_, -2, "path");
  lua_pop(state_, 1);
}

void LuaEngine::addSearchPath(const std::string& folder) {
  if (folder.empty()) return;
  if (std::find(searchPaths_.begin(), searchPaths_.end(), folder) != searchPaths_.end()) return;
  searchPaths_.push_back(folder);
  applySearchPath(folder);
}

std::string LuaEngine::resolvePath(const std::string& path) const {
  if (path.empty()) return std::string();
  if (path.front() != '/') {
    for (auto it = searchPaths_.rbegin(); it != searchPaths_.rend(); ++it) {
      std::string candidate = *it;
      if (candidate.back() != '/') candidate += '/';
      candidate += path;
      if (isRegularFile(candidate)) return candidate;
    }
  }
  return isRegularFile(path) ? path : std::string();
}

int LuaEngine::finish(int status, std::string* errorMessage) {
  if (status == kOk) {
    lastError_.clear();
  } else {
    const char* text = lua_tostring(state_, -1);
    lastError_ = text ? text : "unknown error";
    lua_pop(state_, 1);
  }
  if (errorMessage) *errorMessage = lastError_;
  return status;
}

// Runs the chunk a load call left on the stack (when it loaded).
int LuaEngine::callChunk(int status, std::string* errorMessage) {
  if (status != kOk) return finish(status, errorMessage);
  int base = lua_gettop(state_);
  lua_pushcfunction(state_, traceback);
  lua_insert(state_, base);
  status = lua_pcall(state_, 0, 0, base);
  lua_remove(state_, base);
  return finish(status, errorMessage);
}

int LuaEngine::executeScriptFile(const std::string& path, std::string* errorMessage) {
  std::string resolved = resolvePath(path);
  if (resolved.empty()) {
    lastError_ = "cannot open " + path + ": no such file in the search paths";
    if (errorMessage) *errorMessage = lastError_;
    return kErrorFile;
  }
  return callChunk(luaL_loadfile(state_, resolved.c_str()), errorMessage);
}

int LuaEngine::executeString(const std::string& code, std::string* errorMessage) {
  int status = luaL_loadbuffer(state_, code.data(), code.size(), "string");
  return callChunk(status, errorMessage);
}

int LuaEngine::executeGlobalFunction(const std::string& name, std::string* errorMessage) {
  lua_getglobal(state_, name.c_str());
  if (!lua_isfunction(state_, -1)) {
    lua_pop(state_, 1);
    lastError_ = "no global function " + name;
    if (errorMessage) *errorMessage = lastError_;
    return kErrorRun;
  }
  return callChunk(kOk, errorMessage);
}

}  // namespace engine
