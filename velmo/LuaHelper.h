#pragma once
// The bridge to the rules scripts: loads a script into the engine's one Lua
// state (packaged with the app, or downloaded through the web manager and
// kept in its cache), registers the system functions scripts may call, calls
// global script functions by name with LuaParam arguments and converts
// between script tables and LuaObject.
//
// Lives on the main thread: every member runs there, without locks. Helpers
// share the engine's state, so the scripts loaded there share their globals;
// a helper is the record of one load (flag, callback, downloads). A helper
// set to its own state (setOwnState) instead runs its script in a sandbox of
// its own, built and warmed on a worker thread (engine/lua/LuaStateBuilder.h)
// and handed to the main thread when it is ready: until then the helper is
// not loaded, and once handed over the state is used on the main thread only.
// Every call leaves the Lua stack as it found it.
//
// Downloaded scripts run only when their address is "https://" on a host the
// Lua manager white-lists (the web manager verifies the certificate); a
// script that fails to load or run is not counted as loaded. Every script,
// packaged or downloaded, runs in the engine's sandbox (engine/lua/
// LuaSandbox.h): the rules libraries only, and each call within memory,
// instruction and time budgets; a call stopped there fails like any script
// error (isError, the message starting "script stopped:").

#include <cstdarg>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LuaBridgeHooks.h"
#include "LuaObject.h"
#include "LuaParam.h"
#include "Response.h"
#include "jingle/talk_base/SafetyFlag.h"

struct lua_State;

namespace engine {
class LuaEngine;
class LuaSandbox;
class LuaStateBuilder;
}

namespace velmo {

class VResponse;

// A downloadable script: its address and an optional companion file that
// must be in the download cache too before the script is loaded.
struct Info {
  std::string url;
  std::string companionUrl;
};

// The log tag of the script bridge: "LuaHelper".
extern const char* const TAG;
// The engine's script engine in use: set when a downloaded script is loaded,
// cleared by every helper destructor. (Named apart from the namespace engine.)
extern engine::LuaEngine* activeScriptEngine;

class LuaHelper {
 public:
  using InitCallback = std::function<void(bool loaded)>;
  using NativeFunction = int (*)(lua_State*);

  // Publishes itself in luaHelper and clears activeScriptEngine.
  LuaHelper();
  // Clears both, drops the callback and cancels this helper's downloads. The
  // loaded script stays in the shared state.
  ~LuaHelper();
  LuaHelper(const LuaHelper&) = delete;
  LuaHelper& operator=(const LuaHelper&) = delete;

  // The most recently constructed helper (null after any helper died).
  static LuaHelper* luaHelper;

  // The outside services (downloads, uploads, packets); see LuaBridgeHooks.
  static void setBridgeHooks(LuaBridgeHooks hooks);
  static const LuaBridgeHooks& bridgeHooks();

  // ---- loading ----
  // Downloads and loads info.url (and waits for info.companionUrl). `done`
  // gets true once loaded, false when a download failed, the address is not
  // allowed or the script failed to run; on a loaded helper it gets true at
  // once. Without `done` the files are downloaded but nothing is loaded.
  void initializeLua(const Info& info, InitCallback done);
  bool isLuaInitialized() const { return luaInitialized; }
  // Starts one download (one day of cache) and records its id.
  void downloadLuaScript(const std::string& url, std::function<void(VResponse*)> handler);
  // Finishes a download-and-load (once: later reports do nothing).
  void executeDownloadCallback(bool ok, const Info& info);
  // Runs a script file in the shared state and registers the system
  // functions. True when the file ran without error.
  bool initializeLua(const std::string& path);
  // The same for a script packaged with the app (looked up among the
  // packaged files); sets the loaded flag when it ran.
  bool initializeLuaEmbeddedInClient(const std::string& fileName);

  // ---- a state of its own ----
  // From now on this helper's loads (the packaged file below and downloads
  // through initializeLua(info, done)) build a state of their own off the
  // main thread instead of running in the engine's state. Set before a load.
  void setOwnState(bool own) { ownStateWanted_ = own; }
  bool usesOwnState() const { return ownStateWanted_; }
  // The packaged script, loaded in a state of its own: returns at once;
  // `done` runs later on the main thread (after the state was handed over)
  // with whether the file ran. Not loaded until then; destroying the helper
  // stops the build and drops its result.
  void initializeLuaEmbeddedInOwnState(const std::string& fileName, InitCallback done);
  // True while a state of its own is being built.
  bool isBuildingState() const { return builder_ != nullptr; }
  // The state handed over, or null (the engine's is used).
  engine::LuaSandbox* ownSandbox() const { return ownState_.get(); }

  // ---- calls ----
  // Each takes the global's name, then LuaParam pointers ending with a null
  // pointer (a null first pointer: no arguments). On a script error, or a
  // name no script defines, isError and errorMessage are set and the typed
  // field keeps its default.
  Response callVoidLuaFuncWithParam(const char* name, LuaParam* first, ...);
  Response callIntLuaFuncWithParam(const char* name, LuaParam* first, ...);
  Response callStringLuaFuncWithParam(const char* name, LuaParam* first, ...);
  Response callBoolLuaFuncWithParam(const char* name, LuaParam* first, ...);
  Response callLuaObjectFuncWithParam(const char* name, LuaParam* first, ...);
  // Kind from the result: boolean 4, number or numeric text 1 (truncated),
  // other text 2, table 3, anything else 0.
  Response callLuaFuncWithParam(const char* name, LuaParam* first, ...);
  Response callLuaFuncWithParam(const char* name, const std::vector<LuaParam*>& params);
  // Pushes the arguments above the function already pushed and makes the
  // protected call; the result (or error text) is left at the top.
  Response luaCallHelper(const std::vector<LuaParam*>& params);

  // ---- conversions (shared state; the same through any helper) ----
  // The script table at the top of the stack as an object; the table stays.
  // `nested`: the caller pushed nil above the table (it is popped here).
  // A table that holds itself, nests more than 32 deep or brings more than
  // 65536 entries (nested ones included) is refused: the object is empty
  // with its error flag set; a call whose result is refused fails
  // (isError, "result table refused: ..."), and a system function given
  // one raises a script error.
  LuaObject buildLuaObjectFromTable(bool nested);
  // Pushes a new script table made from the object (the integer is ignored).
  void pushTableFromLuaObject(const LuaObject* object, int ignored);
  void pushTableFromLuaObject(const LuaObject* object);
  // The same on any state, for the system functions.
  static LuaObject tableToObject(lua_State* L, int index);
  static void pushObject(lua_State* L, const LuaObject* object);
  // The shared counter of the "<key><n>" string-list fields (starts at 1,
  // never reset).
  static long long& listCounterForTesting() { return listCounter; }

  // ---- system functions ----
  static void registerCppFunction(const char* name, NativeFunction function);
  static void registerCppFunction();
  static void registerDbFunctions();

  static int callOtherLuaInit(lua_State* L);
  static int getClientInfo(lua_State* L);
  static int getDbSize(lua_State* L);
  static int uploadDataFromAllTables(lua_State* L);
  static int uploadData(lua_State* L);
  static int sendPacketToServer(lua_State* L);
  static int convertTableToJsonString(lua_State* L);
  static int createTable(lua_State* L);
  static int createTableWithFields(lua_State* L);
  static int deleteTable(lua_State* L);
  static int insert(lua_State* L);
  static int update(lua_State* L);
  static int select(lua_State* L);
  static int deleteDatabase(lua_State* L);
  // Not registered: the average and the sum of its number arguments.
  static int luaTestFunc(lua_State* L);

  static std::map<std::string, std::string> getMapFromCreateTableFields(lua_State* L, int index);
  static void pushSelectResult(lua_State* L, const std::map<std::string, LuaParam>& result);
  static void getDataAndUpload(const std::string& url, const std::string& dbName, const std::string& cutOff);
  static std::string convertTableToJsonStringHelper(const LuaObject& object);
  // Calls the global `function` with the status text; an empty name calls
  // nothing.
  static void sendPacketCallback(const std::string& function, const std::string& status);

 private:
  enum class Expect { kVoid, kInt, kString, kBool, kObject, kAny };
  Response call(const char* name, const std::vector<LuaParam*>& params, Expect expect);
  Response callList(const char* name, LuaParam* first, va_list rest, Expect expect);
  static void readResult(lua_State* L, Expect expect, Response* response);
  // The result table at the top into response->object; a table refused by
  // the conversion fails the call.
  static void readTableResult(lua_State* L, Response* response);
  static void pushParam(lua_State* L, const LuaParam& param);
  // The engine's state, and the one this helper calls (its own or the engine's).
  static lua_State* sharedState();
  lua_State* state() const;
  static void registerNatives(lua_State* L);
  // Builds the state of its own for `path`; `done` gets whether it ran.
  void buildOwnState(const std::string& path, InitCallback done);

  bool luaInitialized = false;
  int topIndex = -1;
  int belowTopIndex = -2;
  InitCallback initCallback;
  std::vector<int> pendingRequestIds;
  // Killed by the destructor; download handlers check it before touching
  // the helper.
  // Killed by the destructor: late download callbacks find nothing.
  std::shared_ptr<talk_base::SafetyFlag> alive_ = talk_base::SafetyFlag::Create();
  bool ownStateWanted_ = false;
  // The build in flight, and the state handed over (destroyed after it, so a
  // build never outlives the helper).
  std::unique_ptr<engine::LuaSandbox> ownState_;
  std::unique_ptr<engine::LuaStateBuilder> builder_;

  static long long listCounter;
};

}  // namespace velmo
