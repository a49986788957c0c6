#include "engine/lua/LuaEngine.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "engine/lua/LuaSandbox.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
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

// Message handler of protected calls: appends a traceback to string errors
// (scripts have no debug library; the host's C one is used).
int traceback(lua_State* L) {
  if (!lua_isstring(L, 1)) return 1;
  luaL_traceback(L, L, lua_tostring(L, 1), 1);
  return 1;
}

}  // namespace

// A script file's run: more time than a call, since a script may warm its
// own paths while it loads.
LuaSandbox::Budget LuaEngine::loadBudget() {
  LuaSandbox::Budget budget;
  budget.instructions = 2'000'000'000;
  budget.cpuMicros = 2'000'000;
  return budget;
}

LuaEngine* LuaEngine::getInstance() {
  auto& slot = instanceSlot();
  if (!slot) slot.reset(new LuaEngine());
  return slot.get();
}

void LuaEngine::end() { instanceSlot().reset(); }

LuaEngine::LuaEngine() { openState(); }

LuaEngine::~LuaEngine() = default;

void LuaEngine::openState() {
  sandbox_ = std::make_unique<LuaSandbox>();
  state_ = sandbox_->state();
}

void LuaEngine::reset() {
  // The old state goes first: it gives back the profiler the new one takes.
  sandbox_.reset();
  state_ = nullptr;
  lastError_.clear();
  openState();
}

void LuaEngine::addSearchPath(const std::string& folder) {
  if (folder.empty()) return;
  if (std::find(searchPaths_.begin(), searchPaths_.end(), folder) != searchPaths_.end()) return;
  searchPaths_.push_back(folder);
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

// Runs the function a load call (or a global look-up) left on the stack, a
// loaded chunk with itself as its argument and the load budget.
int LuaEngine::callChunk(int status, std::string* errorMessage, bool chunk) {
  if (status != kOk) return finish(status, errorMessage);
  int base = lua_gettop(state_);
  lua_pushcfunction(state_, traceback);
  lua_insert(state_, base);
  if (chunk) {
    lua_pushvalue(state_, -1);
    status = sandbox_->call(1, 0, base, loadBudget());
  } else {
    status = sandbox_->call(0, 0, base);
  }
  lua_remove(state_, base);
  return finish(status, errorMessage);
}

int LuaEngine::protectedCall(int nargs, int nresults) { return sandbox_->call(nargs, nresults, 0); }

int LuaEngine::executeScriptFile(const std::string& path, std::string* errorMessage) {
  std::string resolved = resolvePath(path);
  if (resolved.empty()) {
    lastError_ = "cannot open " + path + ": no such file in the search paths";
    if (errorMessage) *errorMessage = lastError_;
    return kErrorFile;
  }
  return callChunk(luaL_loadfilex(state_, resolved.c_str(), "t"), errorMessage, true);
}

int LuaEngine::executeString(const std::string& code, std::string* errorMessage) {
  // Text only: LuaJIT does not check bytecode, which could break out of the
  // sandbox.
  int status = luaL_loadbufferx(state_, code.data(), code.size(), "string", "t");
  return callChunk(status, errorMessage, true);
}

int LuaEngine::executeGlobalFunction(const std::string& name, std::string* errorMessage) {
  lua_getglobal(state_, name.c_str());
  if (!lua_isfunction(state_, -1)) {
    lua_pop(state_, 1);
    lastError_ = "no global function " + name;
    if (errorMessage) *errorMessage = lastError_;
    return kErrorRun;
  }
  return callChunk(kOk, errorMessage, false);
}

}  // namespace engine
