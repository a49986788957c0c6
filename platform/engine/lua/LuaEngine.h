#pragma once

// The engine's Lua host: one sandboxed LuaJIT state (LuaSandbox.h: only the
// libraries rules scripts use, no module loading, every run within memory,
// instruction and time budgets), a list of search paths for script files, and
// execution of script files and strings with the error reported.
//
// Lives on the main thread: created on first use by getInstance(), used and
// destroyed there. The lua_State it hands out is borrowed; it stays valid until
// reset() or end().

#include <memory>
#include <string>
#include <vector>

#include "engine/lua/LuaSandbox.h"

struct lua_State;

namespace engine {

class LuaEngine {
 public:
  // Result codes of the execute calls (the interpreter's own codes).
  enum Status : int {
    kOk = 0,
    kErrorRun = 2,     // the script raised an error while running
    kErrorSyntax = 3,  // the text does not compile
    kErrorMemory = 4,
    kErrorFile = 6,    // the file is missing or unreadable
  };

  static LuaEngine* getInstance();
  // Closes the state and drops the instance.
  static void end();

  LuaEngine(const LuaEngine&) = delete;
  LuaEngine& operator=(const LuaEngine&) = delete;
  ~LuaEngine();

  lua_State* getLuaState() const { return state_; }

  // Adds a folder searched by executeScriptFile for relative paths. Later
  // folders are searched first. Adding a folder twice does nothing.
  void addSearchPath(const std::string& folder);
  const std::vector<std::string>& searchPaths() const { return searchPaths_; }

  // Runs a script file (Lua text only: bytecode is refused as a syntax
  // error). A relative path is looked up in the search paths (newest first),
  // then as given. The chunk gets itself as its one argument (so a script can
  // hand its functions to jit.on) and runs within the load budget (2 s of CPU
  // time, 2e9 interpreted instructions, the call budget's memory). Returns
  // kOk or an error code; the message is in lastError() (empty after success)
  // and in *errorMessage when given.
  int executeScriptFile(const std::string& path, std::string* errorMessage = nullptr);
  // Runs a chunk of Lua text; same as executeScriptFile.
  int executeString(const std::string& code, std::string* errorMessage = nullptr);
  // Calls the global function `name` with no arguments and no results, within
  // the call budget.
  int executeGlobalFunction(const std::string& name, std::string* errorMessage = nullptr);
  // lua_pcall of the function below `nargs` arguments on the state's stack,
  // with no message handler, within the call budget (LuaSandbox::call).
  int protectedCall(int nargs, int nresults);

  // The sandbox of the state (budgets, heap); it dies at reset() or end().
  LuaSandbox& sandbox() { return *sandbox_; }

  const std::string& lastError() const { return lastError_; }

  // Closes the state and opens a fresh one; the search paths are kept.
  // Pointers from getLuaState() die here.
  void reset();

  // The budget of a script file's run: 2 s of CPU time, 2e9 interpreted
  // instructions, the call budget's memory.
  static LuaSandbox::Budget loadBudget();

  // Path executeScriptFile would open for `path`; empty when none exists.
  std::string resolvePath(const std::string& path) const;

 private:
  LuaEngine();
  void openState();
  int finish(int status, std::string* errorMessage);
  int callChunk(int status, std::string* errorMessage, bool chunk);

  std::unique_ptr<LuaSandbox> sandbox_;
  lua_State* state_ = nullptr;
  std::vector<std::string> searchPaths_;
  std::string lastError_;
};

}  // namespace engine
