#pragma once
// The sandbox's state shared by LuaSandbox.cpp (budgets and calls) and
// LuaSandbox_Natives.cpp (the guards of the native functions).

#include <time.h>

#include <cstddef>
#include <atomic>
#include <cstdint>

extern "C" {
#include <lua.h>
}

#include "engine/lua/LuaSandbox.h"

namespace engine {

struct LuaSandbox::Shared {
  lua_State* L = nullptr;
  // The heap: bytes held, and the most a running script may make it hold.
  std::size_t used = 0;
  std::size_t limit = SIZE_MAX;
  bool memoryRefused = false;
  // LuaJIT's own allocator, which ours counts and refuses in front of.
  lua_Alloc inner = nullptr;
  void* innerData = nullptr;
  // The running call: depth of nested calls, its budget and what it spent.
  int depth = 0;
  Budget budget;
  Budget callBudget;
  long long instructions = 0;
  long long deadlineMicros = 0;
  const char* stopReason = nullptr;
  // Script code running below native code that a script called (a gsub
  // callback, a sort comparator, a call made by a system function): each
  // level holds C stack, so their number is capped.
  int nativeDepth = 0;
  // The checks of compiled code: the profiler and the CPU-clock timer.
  bool profiler = false;
  bool timerMade = false;
  timer_t timer{};
  // The thread that uses the state (the one that made it, until
  // moveToThisThread), and a stop asked from another thread.
  long thread = 0;
  std::atomic<bool> stopRequested{false};
};

namespace internal {

// Levels of script code below native code; one more is refused with a run
// error (a gsub callback that calls gsub again holds some 10 KiB of C stack
// per level).
constexpr int kMostNativeDepth = 64;

// The sandbox whose state L is (its allocator's data).
LuaSandbox::Shared* sharedOf(lua_State* L);
long long threadCpuMicros();

// Replaces string.find, match, gmatch and gsub and table.sort of the state
// by their guarded forms (LuaSandbox_Natives.cpp); runs before the globals
// are restricted.
void installNativeGuards(lua_State* L);

// Counts one level of script code below native code while it lives (Lua
// errors unwind through it: LuaJIT on x64 unwinds C++ frames).
class NativeLevel {
 public:
  explicit NativeLevel(LuaSandbox::Shared& shared) : shared_(shared) { ++shared_.nativeDepth; }
  ~NativeLevel() { --shared_.nativeDepth; }
  NativeLevel(const NativeLevel&) = delete;
  NativeLevel& operator=(const NativeLevel&) = delete;

 private:
  LuaSandbox::Shared& shared_;
};

}  // namespace internal
}  // namespace engine
