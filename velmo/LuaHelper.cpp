#include "LuaHelper.h"

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Log.h"
#include "LuaHelper_internal.h"
#include "LuaManager.h"
#include "VRequest.h"
#include "VResponse.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/lua/LuaEngine.h"
#include "engine/lua/LuaSandbox.h"
#include "engine/lua/LuaStateBuilder.h"

namespace velmo {

const char* const TAG = "LuaHelper";
engine::LuaEngine* activeScriptEngine = nullptr;
LuaHelper* LuaHelper::luaHelper = nullptr;

namespace {

LuaBridgeHooks& hooksStorage() {
  static LuaBridgeHooks hooks;
  return hooks;
}

}  // namespace

namespace internal {

int truncateToInt(double value) {
  if (std::isnan(value)) return 0;
  double truncated = std::trunc(value);
  if (truncated >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (truncated <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(truncated);
}

std::string textAt(lua_State* L, int index) {
  int type = lua_type(L, index);
  if (type != LUA_TSTRING && type != LUA_TNUMBER) return std::string();
  lua_pushvalue(L, index);
  size_t length = 0;
  const char* text = lua_tolstring(L, -1, &length);
  std::string result(text, length);
  lua_pop(L, 1);
  return result;
}

}  // namespace internal

LuaHelper::LuaHelper() {
  luaHelper = this;
  activeScriptEngine = nullptr;
}

LuaHelper::~LuaHelper() {
  alive_->SetNotAlive();
  builder_.reset();  // stops and joins a build in flight
  activeScriptEngine = nullptr;
  luaHelper = nullptr;
  initCallback = nullptr;
  const LuaBridgeHooks& hooks = bridgeHooks();
  for (int id : pendingRequestIds) {
    if (hooks.cancelRequest) hooks.cancelRequest(id);
  }
}

void LuaHelper::setBridgeHooks(LuaBridgeHooks hooks) { hooksStorage() = std::move(hooks); }

const LuaBridgeHooks& LuaHelper::bridgeHooks() { return hooksStorage(); }

lua_State* LuaHelper::sharedState() { return engine::LuaEngine::getInstance()->getLuaState(); }

lua_State* LuaHelper::state() const { return ownState_ ? ownState_->state() : sharedState(); }

// ---- loading ----

void LuaHelper::initializeLua(const Info& info, InitCallback done) {
  if (luaInitialized) {
    if (done) done(true);
    return;
  }
  LuaManager* manager = LuaManager::getInstance();
  bool allowed = manager->isServerWhiteListed(info.url) &&
                 (info.companionUrl.empty() || manager->isServerWhiteListed(info.companionUrl));
  if (!allowed) {
    Log::getInstance()->writeLog(Log::LOG_WARNING, TAG, "script address refused: %s", info.url.c_str());
    if (done) done(false);
    return;
  }
  if (done) initCallback = std::move(done);
  const std::shared_ptr<talk_base::SafetyFlag> alive = alive_;
  downloadLuaScript(info.url, [this, alive, info](VResponse* response) {
    if (!alive->alive()) return;
    if (response == nullptr || response->isError) {
      executeDownloadCallback(false, info);
    } else if (info.companionUrl.empty() || (bridgeHooks().isFileExist && bridgeHooks().isFileExist(info.companionUrl))) {
      executeDownloadCallback(true, info);
    }
  });
  if (info.companionUrl.empty()) return;
  downloadLuaScript(info.companionUrl, [this, alive, info](VResponse* response) {
    if (!alive->alive()) return;
    if (response == nullptr || response->isError) {
      executeDownloadCallback(false, info);
    } else if (bridgeHooks().isFileExist && bridgeHooks().isFileExist(info.url)) {
      executeDownloadCallback(true, info);
    }
  });
}

void LuaHelper::downloadLuaScript(const std::string& url, std::function<void(VResponse*)> handler) {
  const std::shared_ptr<talk_base::SafetyFlag> alive = alive_;
  auto wrapper = [this, alive, handler](VResponse* response) {
    if (!alive->alive()) return;
    if (response != nullptr) {
      auto found = std::find(pendingRequestIds.rbegin(), pendingRequestIds.rend(), response->requestId);
      if (found != pendingRequestIds.rend()) pendingRequestIds.erase(std::next(found).base());
    }
    if (handler) handler(response);
  };
  const LuaBridgeHooks& hooks = bridgeHooks();
  int id = -1;
  if (hooks.getWebPage) id = hooks.getWebPage(new VRequest(url, wrapper, "", false, VRequest::kDefaultTtl, false));
  if (id > 0) {
    pendingRequestIds.push_back(id);
  } else if (id < 0) {
    // Refused (no web manager, no network, in the background): no answer
    // will come, so the download fails now rather than never.
    VResponse failed;
    failed.isError = true;
    wrapper(&failed);
  }
}

void LuaHelper::executeDownloadCallback(bool ok, const Info& info) {
  if (!initCallback) return;
  InitCallback done = std::move(initCallback);
  initCallback = nullptr;
  bool loaded = false;
  if (ok) {
    const LuaBridgeHooks& hooks = bridgeHooks();
    std::string path = hooks.getCompleteFileName ? hooks.getCompleteFileName(info.url, "") : std::string();
    if (ownStateWanted_ && !path.empty()) {
      buildOwnState(path, [done](bool built) {
        if (built) activeScriptEngine = engine::LuaEngine::getInstance();
        done(built);
      });
      return;
    }
    loaded = !path.empty() && initializeLua(path);
    if (loaded) activeScriptEngine = engine::LuaEngine::getInstance();
  }
  luaInitialized = loaded;
  done(loaded);
}

bool LuaHelper::initializeLua(const std::string& path) {
  engine::LuaEngine* luaEngine = engine::LuaEngine::getInstance();
  size_t slash = path.rfind('/');
  luaEngine->addSearchPath(slash == std::string::npos ? path : path.substr(0, slash));
  std::string message;
  int status = luaEngine->executeScriptFile(path, &message);
  registerCppFunction();
  registerDbFunctions();
  if (status != engine::LuaEngine::kOk) {
    Log::getInstance()->writeLog(Log::LOG_ERROR, TAG, "script %s failed: %s", path.c_str(), message.c_str());
    return false;
  }
  return true;
}

bool LuaHelper::initializeLuaEmbeddedInClient(const std::string& fileName) {
  Log::getInstance()->writeLog(Log::LOG_DEBUG, TAG, "initializeDefaultRummyBrainLua => %s", fileName.c_str());
  std::string path = engine::FileUtils::getInstance()->fullPathForFilename(fileName);
  luaInitialized = initializeLua(path.empty() ? fileName : path);
  return luaInitialized;
}

void LuaHelper::initializeLuaEmbeddedInOwnState(const std::string& fileName, InitCallback done) {
  Log::getInstance()->writeLog(Log::LOG_DEBUG, TAG, "initializeDefaultRummyBrainLua => %s", fileName.c_str());
  std::string path = engine::FileUtils::getInstance()->fullPathForFilename(fileName);
  buildOwnState(path.empty() ? fileName : path, std::move(done));
}

void LuaHelper::buildOwnState(const std::string& path, InitCallback done) {
  luaInitialized = false;
  builder_.reset();
  const std::shared_ptr<talk_base::SafetyFlag> alive = alive_;
  auto arrived = [this, alive, path, done](std::shared_ptr<engine::LuaStateBuilder::Result> result) {
    if (!alive->alive()) return;
    builder_.reset();  // its worker has delivered: the join is immediate
    const bool ran = result->ok();
    if (ran) {
      engine::LuaSandbox& sandbox = *result->sandbox;
      sandbox.moveToThisThread();
      sandbox.takeProfiler();  // when the build ran without it
      registerNatives(sandbox.state());
      ownState_ = std::move(result->sandbox);
    } else {
      const std::string message = result->messages.empty() ? std::string() : result->messages.back();
      Log::getInstance()->writeLog(Log::LOG_ERROR, TAG, "script %s failed: %s", path.c_str(), message.c_str());
    }
    luaInitialized = ran;
    if (done) done(ran);
  };
  // Delivered on the worker, run on the main thread.
  builder_ = std::make_unique<engine::LuaStateBuilder>(
      std::vector<std::string>{path}, [arrived](std::unique_ptr<engine::LuaStateBuilder::Result> result) {
        std::shared_ptr<engine::LuaStateBuilder::Result> shared(std::move(result));
        engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
            [arrived, shared] { arrived(shared); });
      });
}

// ---- calls ----

Response LuaHelper::callList(const char* name, LuaParam* first, va_list rest, Expect expect) {
  std::vector<LuaParam*> params;
  if (first != nullptr) {
    params.push_back(first);
    while (LuaParam* next = va_arg(rest, LuaParam*)) params.push_back(next);
  }
  return call(name, params, expect);
}

#define VELMO_LUA_CALL(method, expect)                          \
  Response LuaHelper::method(const char* name, LuaParam* first, ...) { \
    va_list rest;                                               \
    va_start(rest, first);                                      \
    Response response = callList(name, first, rest, expect);    \
    va_end(rest);                                               \
    return response;                                            \
  }

VELMO_LUA_CALL(callVoidLuaFuncWithParam, Expect::kVoid)
VELMO_LUA_CALL(callIntLuaFuncWithParam, Expect::kInt)
VELMO_LUA_CALL(callStringLuaFuncWithParam, Expect::kString)
VELMO_LUA_CALL(callBoolLuaFuncWithParam, Expect::kBool)
VELMO_LUA_CALL(callLuaObjectFuncWithParam, Expect::kObject)
VELMO_LUA_CALL(callLuaFuncWithParam, Expect::kAny)

#undef VELMO_LUA_CALL

Response LuaHelper::callLuaFuncWithParam(const char* name, const std::vector<LuaParam*>& params) {
  return call(name, params, Expect::kAny);
}

Response LuaHelper::call(const char* name, const std::vector<LuaParam*>& params, Expect expect) {
  lua_State* L = state();
  int top = lua_gettop(L);
  lua_getfield(L, LUA_GLOBALSINDEX, name != nullptr ? name : "");
  Response response = luaCallHelper(params);
  if (!response.isError) readResult(L, expect, &response);
  switch (expect) {
    case Expect::kVoid: response.kind = Response::KIND_NONE; break;
    case Expect::kInt: response.kind = Response::KIND_INT; break;
    case Expect::kString: response.kind = Response::KIND_STRING; break;
    case Expect::kBool: response.kind = Response::KIND_BOOL; break;
    case Expect::kObject: response.kind = Response::KIND_TABLE; break;
    case Expect::kAny: break;
  }
  lua_settop(L, top);
  return response;
}

Response LuaHelper::luaCallHelper(const std::vector<LuaParam*>& params) {
  lua_State* L = state();
  Response response;
  if (!lua_checkstack(L, static_cast<int>(params.size()) + 8)) {
    lua_pop(L, 1);
    lua_pushstring(L, "too many arguments");
  } else {
    for (LuaParam* param : params) pushParam(L, *param);
    // Within the sandbox's budgets: a script past them is stopped and the
    // call fails like any script error.
    const int nargs = static_cast<int>(params.size());
    int status = ownState_ ? ownState_->call(nargs, 1, 0) : engine::LuaEngine::getInstance()->protectedCall(nargs, 1);
    if (status == 0) return response;
  }
  std::string message = internal::textAt(L, topIndex);
  const bool stopped = message.find("script stopped:") != std::string::npos;
  Log::getInstance()->writeLog(stopped ? Log::LOG_WARNING : Log::LOG_DEBUG, "LuaHelper", "Actual Error is %s",
                               message.c_str());
  response.isError = true;
  response.errorMessage = message;
  return response;
}

void LuaHelper::readTableResult(lua_State* L, Response* response) {
  const char* refused = internal::readScriptTable(L, lua_gettop(L), &response->object);
  if (refused == nullptr) return;
  // Like a script error: the call fails, its object stays empty.
  response->isError = true;
  response->errorMessage = std::string("result table refused: ") + refused;
  Log::getInstance()->writeLog(Log::LOG_WARNING, TAG, "%s", response->errorMessage.c_str());
}

void LuaHelper::readResult(lua_State* L, Expect expect, Response* response) {
  int type = lua_type(L, -1);
  switch (expect) {
    case Expect::kVoid:
      return;
    case Expect::kInt:
      if (lua_isnumber(L, -1)) response->intValue = internal::truncateToInt(lua_tonumber(L, -1));
      return;
    case Expect::kString:
      response->stringValue = internal::textAt(L, -1);
      return;
    case Expect::kBool:
      response->boolValue = lua_toboolean(L, -1) != 0;
      return;
    case Expect::kObject:
      if (type == LUA_TTABLE) readTableResult(L, response);
      return;
    case Expect::kAny:
      break;
  }
  if (type == LUA_TBOOLEAN) {
    response->kind = Response::KIND_BOOL;
    response->boolValue = lua_toboolean(L, -1) != 0;
  } else if (lua_isnumber(L, -1)) {
    response->kind = Response::KIND_INT;
    response->intValue = internal::truncateToInt(lua_tonumber(L, -1));
  } else if (type == LUA_TSTRING) {
    response->kind = Response::KIND_STRING;
    response->stringValue = internal::textAt(L, -1);
  } else if (type == LUA_TTABLE) {
    response->kind = Response::KIND_TABLE;
    readTableResult(L, response);
  } else {
    response->kind = Response::KIND_NONE;
  }
}

}  // namespace velmo
