#pragma once

// A LuaJIT state for rules scripts, which may come from a download: only the
// libraries the rules use, and every protected call run within budgets.
//
// Globals offered: assert, error, ipairs, next, pairs, pcall, select,
// rawequal, rawget, rawset, tonumber, tostring, type, unpack, _G, _VERSION; the libraries math, string (without dump),
// table and bit; `require` that hands out only those libraries and LuaJIT's
// "table.clear" (it loads nothing); `jit.on(f [, recursive])`, which clears
// the spots LuaJIT gave up compiling in a Lua function, and jit.version.
// Nothing else: no os, io, ffi, debug, package, coroutine, load, loadstring,
// loadfile, dofile, collectgarbage, print, nor xpcall (its handler would run
// inside the hook that stops a script, out of the hook's reach), nor
// getmetatable and setmetatable (a metamethod on the globals would run script
// code when the host looks a function up, outside any budget). The JIT's
// trace limits are the host's (8000 traces, 8 MB of machine code).
//
// Budgets of a call (call(); a call made while one runs, by a native function
// that a script called, shares the running call's budgets):
//  - memory: while a script runs, the state's heap may not grow past
//    `memoryBytes`; an allocation past it fails ("not enough memory");
//  - instructions: interpreted instructions, counted by a count hook;
//  - CPU time of the thread: compiled code runs no hooks, so the state runs
//    LuaJIT's profiler in line mode, whose ticks make compiled code leave to
//    the interpreter at its next line. The ticks come from a timer on this
//    thread's CPU clock, armed only while a call runs: first when its budget
//    is spent, then every 10 ms (a script that catches the error is stopped
//    again at its next interpreted instruction).
// A call over a budget ends with a run error (memory: a memory error) whose
// message starts "script stopped:"; the state stays usable for the next call.
//
// Native functions run no hooks, so the ones that could run long or deep are
// guarded (LuaSandbox_Natives.cpp):
//  - string.find, match, gmatch and gsub: before the library's own function
//    runs, an upper bound of its matcher's work is taken from the subject and
//    the pattern (engine/lua/PatternWork.h); a call whose bound passes 2^24
//    steps (some 40 ms) is refused with a run error
//    "string.<name>: pattern refused, ...". Accepted calls run LuaJIT's own
//    function (a tail call: its results and messages are the library's);
//  - script code below native code (gsub callbacks, sort comparators, calls
//    made by native functions through call()) nests at most 64 deep; the next
//    level fails with a run error, not with a C stack overflow.
// Native functions of the host that run long (a database statement) ask
// outOfTime() to give up with the call's time budget; the script then stops.
//
// LuaJIT has one profiler per process: a sandbox made while another one holds
// it runs its scripts without the JIT, so that the count hook sees every
// instruction and watches the clock (the same budgets, only slower).
//
// Lives on the thread that makes it: used there only. It may move to another
// thread while no call runs (moveToThisThread, on the thread that takes it
// over; the time checks then follow that thread's CPU clock), and may be
// destroyed on any thread once no one else uses it. The lua_State is borrowed
// from it and dies with it. A state built and warmed on a worker is handed to
// the main thread that way (LuaStateBuilder.h).
//
// The profiler can pass to a sandbox made on another thread: the thread whose
// sandbox holds it gives it up with releaseProfilerOnThisThread (that state's
// compiled code is flushed and its JIT turned off, so nothing it runs goes
// unchecked), and a sandbox without it takes it with takeProfiler once it is
// free.

#include <cstddef>
#include <memory>

struct lua_State;

namespace engine {

class LuaSandbox {
 public:
  struct Budget {
    std::size_t memoryBytes = std::size_t{64} << 20;
    long long instructions = 200'000'000;
    long long cpuMicros = 250'000;
  };

  LuaSandbox();
  ~LuaSandbox();
  LuaSandbox(const LuaSandbox&) = delete;
  LuaSandbox& operator=(const LuaSandbox&) = delete;

  lua_State* state() const;

  // lua_pcall of the function below `nargs` arguments, within the budget
  // (the call budget when none is given). Returns lua_pcall's status.
  int call(int nargs, int nresults, int errfunc);
  int call(int nargs, int nresults, int errfunc, const Budget& budget);

  void setCallBudget(const Budget& budget);
  const Budget& callBudget() const;

  // True while a call runs whose CPU-time budget is spent (or which is
  // stopped): for native functions that run long, to give up. The script is
  // then stopped at its next instruction ("over its time budget").
  bool outOfTime();

  // True when compiled code is checked (this sandbox holds the profiler);
  // false when its scripts run without the JIT.
  bool compiledCodeChecked() const;

  // The state is now used on the calling thread (see the top of this file).
  // Called while no call runs.
  void moveToThisThread();
  // True when the calling thread is the one that uses the state.
  bool usedOnThisThread() const;
  // Any thread: stops the running call at its next check ("script stopped:
  // over its stop budget"), and every later call at its start.
  void requestStop();
  bool stopRequested() const;

  // When a sandbox used on this thread holds the profiler: it gives it up
  // (its traces flushed, its JIT off). True when the profiler is free after.
  static bool releaseProfilerOnThisThread();
  // Takes the profiler when it is free (releasing it first when a sandbox of
  // this thread holds it) and turns the JIT on again; true when this sandbox
  // holds it after. On the thread that uses this sandbox.
  bool takeProfiler();
  // The bytes the state's heap holds now (garbage not yet collected included).
  std::size_t heapBytes() const;

  struct Shared;

 private:
  std::unique_ptr<Shared> shared_;
};

}  // namespace engine
