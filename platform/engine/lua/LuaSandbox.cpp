#include "engine/lua/LuaSandbox.h"

#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <luajit.h>
#include <lualib.h>
}

#include "engine/lua/LuaSandbox_internal.h"

namespace engine {

namespace internal {

long long threadCpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

LuaSandbox::Shared* sharedOf(lua_State* L) {
  void* data = nullptr;
  lua_getallocf(L, &data);
  return static_cast<LuaSandbox::Shared*>(data);
}

}  // namespace internal

namespace {

using Shared = LuaSandbox::Shared;
using internal::sharedOf;
using internal::threadCpuMicros;

// The sandbox holding LuaJIT's one profiler of the process, if any; sandboxes
// of several threads ask for it, so it is guarded by profilerLock().
Shared* g_profilerOwner = nullptr;

std::mutex& profilerLock() {
  static std::mutex lock;
  return lock;
}

long currentThread() { return static_cast<long>(::syscall(SYS_gettid)); }

// Interpreted instructions between two runs of the count hook.
constexpr int kHookEvery = 10000;
// Ticks after the time budget is spent, for a script that catches the error.
constexpr long kRepeatNanos = 10'000'000;
// LuaJIT's own profiler timer, never reached: the ticks come from ours.
constexpr const char* kProfilerMode = "li2000000000";

// No xpcall: its message handler would run inside the hook that stops a
// script, where no hook runs, so a handler that loops could not be stopped.
// No metatables: a metamethod on the globals would run script code when the
// host looks a function up, outside any call and its budgets.
constexpr const char* kBaseNames[] = {
    "assert", "error",  "ipairs",   "next",     "pairs", "pcall",  "select",   "rawequal",
    "rawget", "rawset", "tonumber", "tostring", "type",  "unpack", "_VERSION",
};
constexpr const char* kLibraries[] = {"math", "string", "table", "bit"};

void* allocate(void* data, void* block, std::size_t oldSize, std::size_t newSize) {
  auto* s = static_cast<Shared*>(data);
  if (block == nullptr) oldSize = 0;
  if (newSize > oldSize && s->used - oldSize + newSize > s->limit) {
    s->memoryRefused = true;
    return nullptr;
  }
  void* moved = s->inner(s->innerData, block, oldSize, newSize);
  if (moved != nullptr || newSize == 0) s->used = s->used - oldSize + newSize;
  return moved;
}

// Counts interpreted instructions; once a budget is spent, stops the script
// at every interpreted instruction.
void countHook(lua_State* L, lua_Debug*) {
  Shared* s = sharedOf(L);
  if (s->depth == 0) return;
  if (s->stopReason == nullptr && s->stopRequested.load(std::memory_order_relaxed)) s->stopReason = "stop";
  if (s->stopReason == nullptr) {
    s->instructions += kHookEvery;
    // Without the profiler every instruction is interpreted: the hook
    // watches the clock as well.
    if (!s->profiler && threadCpuMicros() >= s->deadlineMicros) s->stopReason = "time";
    if (s->stopReason == nullptr && s->instructions <= s->budget.instructions) return;
    if (s->stopReason == nullptr) s->stopReason = "instruction";
  }
  lua_sethook(L, countHook, LUA_MASKCOUNT, 1);
  luaL_error(L, "script stopped: over its %s budget", s->stopReason);
}

// A tick of the profiler: the running code is in the interpreter now. Past
// the deadline, the count hook stops the script at its next instruction.
void profileTick(void* data, lua_State* L, int, int) {
  auto* s = static_cast<Shared*>(data);
  if (s->depth == 0) return;
  if (s->stopReason == nullptr) {
    if (s->stopRequested.load(std::memory_order_relaxed)) {
      s->stopReason = "stop";
    } else if (threadCpuMicros() < s->deadlineMicros) {
      return;
    } else {
      s->stopReason = "time";
    }
  }
  lua_sethook(L, countHook, LUA_MASKCOUNT, 1);
}

bool makeTimer(Shared& s) {
  sigevent event{};
  event.sigev_notify = SIGEV_THREAD_ID;
  event.sigev_signo = SIGPROF;
  event._sigev_un._tid = static_cast<pid_t>(currentThread());
  s.timerMade = timer_create(CLOCK_THREAD_CPUTIME_ID, &event, &s.timer) == 0;
  return s.timerMade;
}

void armTimer(Shared& s, long long micros) {
  if (micros < 1) micros = 1;
  s.deadlineMicros = threadCpuMicros() + micros;
  if (!s.profiler) return;
  itimerspec when{};
  when.it_value.tv_sec = static_cast<time_t>(micros / 1000000);
  when.it_value.tv_nsec = static_cast<long>(micros % 1000000) * 1000;
  when.it_interval.tv_nsec = kRepeatNanos;
  timer_settime(s.timer, 0, &when, nullptr);
  // A stop asked just before the timer was armed is not lost.
  if (s.stopRequested.load()) {
    when.it_value.tv_sec = 0;
    when.it_value.tv_nsec = 1000;
    timer_settime(s.timer, 0, &when, nullptr);
  }
}

// A pending tick is taken when this returns, before any Lua code runs again.
void disarmTimer(Shared& s) {
  if (!s.profiler) return;
  itimerspec off{};
  timer_settime(s.timer, 0, &off, nullptr);
}

// jit.on(f [, recursive]) for Lua functions only: the JIT as a whole stays
// the host's.
int jitOn(lua_State* L) {
  if (lua_type(L, 1) != LUA_TFUNCTION || lua_iscfunction(L, 1)) return luaL_argerror(L, 1, "Lua function expected");
  const int which = lua_toboolean(L, 2) ? LUAJIT_MODE_ALLFUNC : LUAJIT_MODE_FUNC;
  luaJIT_setmode(L, 1, which | LUAJIT_MODE_ON);
  return 0;
}

// require(name): the libraries offered, nothing loaded.
int offeredModule(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  lua_getfield(L, lua_upvalueindex(1), name);
  if (lua_isnil(L, -1)) return luaL_error(L, "module '%s' is not available to rules scripts", name);
  return 1;
}

// Calls jit.opt.start with the host's trace limits: the search of the
// hand-strength script compiles thousands of traces, and a full trace cache
// is flushed again and again.
void setTraceLimits(lua_State* L) {
  lua_getglobal(L, "jit");
  if (lua_istable(L, -1)) {
    lua_getfield(L, -1, "opt");
    if (lua_istable(L, -1)) {
      lua_getfield(L, -1, "start");
      lua_pushstring(L, "maxtrace=8000");
      lua_pushstring(L, "maxmcode=8192");
      if (lua_pcall(L, 2, 0, 0) != 0) lua_pop(L, 1);
    }
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
}

// Leaves the table of the modules require hands out on the stack.
void pushOfferedModules(lua_State* L) {
  lua_newtable(L);
  for (const char* name : kLibraries) {
    lua_getglobal(L, name);
    lua_setfield(L, -2, name);
  }
  lua_getglobal(L, "require");
  lua_pushstring(L, "table.clear");
  if (lua_pcall(L, 1, 1, 0) == 0 && lua_isfunction(L, -1)) {
    lua_setfield(L, -2, "table.clear");
  } else {
    lua_pop(L, 1);
  }
}

// Replaces the globals by the ones offered (see the header).
void restrictGlobals(lua_State* L) {
  lua_newtable(L);  // kept
  const int kept = lua_gettop(L);
  for (const char* name : kBaseNames) {
    lua_getglobal(L, name);
    lua_setfield(L, kept, name);
  }
  for (const char* name : kLibraries) {
    lua_getglobal(L, name);
    lua_setfield(L, kept, name);
  }
  pushOfferedModules(L);
  lua_pushcclosure(L, offeredModule, 1);
  lua_setfield(L, kept, "require");
  lua_newtable(L);
  lua_getglobal(L, "jit");
  if (lua_istable(L, -1)) {
    lua_getfield(L, -1, "version");
    lua_setfield(L, -3, "version");
    lua_getfield(L, -1, "version_num");
    lua_setfield(L, -3, "version_num");
  }
  lua_pop(L, 1);
  lua_pushcfunction(L, jitOn);
  lua_setfield(L, -2, "on");
  lua_setfield(L, kept, "jit");
  lua_getglobal(L, "string");
  lua_pushnil(L);
  lua_setfield(L, -2, "dump");
  lua_pop(L, 1);

  // Empty the globals table in place (C functions keep it as their
  // environment), then fill it with what was kept.
  for (;;) {
    lua_pushnil(L);
    if (lua_next(L, LUA_GLOBALSINDEX) == 0) break;
    lua_pop(L, 1);
    lua_pushnil(L);
    lua_rawset(L, LUA_GLOBALSINDEX);
  }
  lua_pushnil(L);
  while (lua_next(L, kept) != 0) {
    lua_pushvalue(L, -2);
    lua_insert(L, -2);
    lua_rawset(L, LUA_GLOBALSINDEX);
  }
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  lua_setfield(L, LUA_GLOBALSINDEX, "_G");
  lua_pop(L, 1);
}

// Gives up the profiler (lock held): compiled code of this state would no
// longer be checked, so it is flushed and the JIT turned off.
void stopProfiler_locked(Shared& s) {
  luaJIT_profile_stop(s.L);
  luaJIT_setmode(s.L, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_FLUSH);
  luaJIT_setmode(s.L, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
  s.profiler = false;
  g_profilerOwner = nullptr;
}

void startChecks(Shared& s) {
  std::lock_guard<std::mutex> guard(profilerLock());
  if (g_profilerOwner == nullptr && makeTimer(s)) {
    luaJIT_profile_start(s.L, kProfilerMode, profileTick, &s);
    g_profilerOwner = &s;
    s.profiler = true;
  } else {
    luaJIT_setmode(s.L, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
  }
}

int finishStatus(Shared& s, int status) {
  if (status == LUA_ERRMEM && s.memoryRefused && s.depth == 0) {
    lua_pop(s.L, 1);
    lua_pushfstring(s.L, "script stopped: over its memory budget of %d KiB",
                    static_cast<int>(s.budget.memoryBytes / 1024));
  }
  return status;
}

}  // namespace

LuaSandbox::LuaSandbox() : shared_(std::make_unique<Shared>()) {
  Shared& s = *shared_;
  s.thread = currentThread();
  // LuaJIT's own allocator, counted and refused in front of it. Not the C
  // library's malloc: that one keeps the small blocks a collection frees in
  // fast bins and merges them all at the next large request (a table grown,
  // a trace recorded), a pause of several milliseconds in whichever call
  // meets it; LuaJIT's allocator merges each block as it is freed.
  s.L = luaL_newstate();
  s.inner = lua_getallocf(s.L, &s.innerData);
  s.used = static_cast<std::size_t>(lua_gc(s.L, LUA_GCCOUNT, 0)) * 1024 +
           static_cast<std::size_t>(lua_gc(s.L, LUA_GCCOUNTB, 0));
  lua_setallocf(s.L, allocate, &s);
  luaL_openlibs(s.L);
  setTraceLimits(s.L);
  internal::installNativeGuards(s.L);
  restrictGlobals(s.L);
  lua_settop(s.L, 0);
  startChecks(s);
}

LuaSandbox::~LuaSandbox() {
  Shared& s = *shared_;
  {
    std::lock_guard<std::mutex> guard(profilerLock());
    if (s.profiler) {
      luaJIT_profile_stop(s.L);
      g_profilerOwner = nullptr;
    }
  }
  if (s.timerMade) timer_delete(s.timer);
  lua_close(s.L);
}

lua_State* LuaSandbox::state() const { return shared_->L; }

int LuaSandbox::call(int nargs, int nresults, int errfunc) { return call(nargs, nresults, errfunc, shared_->callBudget); }

int LuaSandbox::call(int nargs, int nresults, int errfunc, const Budget& budget) {
  Shared& s = *shared_;
  lua_State* L = s.L;
  if (s.depth > 0) {
    // A native function that a script called calls script code again.
    if (s.nativeDepth >= internal::kMostNativeDepth) {
      lua_pop(L, nargs + 1);
      lua_pushfstring(L, "calls nested more than %d deep through native functions", internal::kMostNativeDepth);
      return LUA_ERRRUN;
    }
    internal::NativeLevel level(s);
    ++s.depth;
    const int status = lua_pcall(L, nargs, nresults, errfunc);
    --s.depth;
    return finishStatus(s, status);
  }
  if (s.stopRequested.load()) {
    lua_pop(L, nargs + 1);
    lua_pushstring(L, "script stopped: over its stop budget");
    return LUA_ERRRUN;
  }
  // Garbage counts against the memory budget: collect it first when it
  // could matter.
  if (s.used > budget.memoryBytes / 2) lua_gc(L, LUA_GCCOLLECT, 0);
  s.budget = budget;
  s.instructions = 0;
  s.stopReason = nullptr;
  s.nativeDepth = 0;
  s.memoryRefused = false;
  s.limit = budget.memoryBytes;
  lua_sethook(L, countHook, LUA_MASKCOUNT, kHookEvery);
  s.depth = 1;
  armTimer(s, budget.cpuMicros);
  const int status = lua_pcall(L, nargs, nresults, errfunc);
  disarmTimer(s);
  s.depth = 0;
  lua_sethook(L, nullptr, 0, 0);
  s.limit = SIZE_MAX;
  return finishStatus(s, status);
}

void LuaSandbox::setCallBudget(const Budget& budget) { shared_->callBudget = budget; }

const LuaSandbox::Budget& LuaSandbox::callBudget() const { return shared_->callBudget; }

bool LuaSandbox::outOfTime() {
  Shared& s = *shared_;
  if (s.depth == 0) return false;
  if (s.stopReason == nullptr) {
    if (threadCpuMicros() < s.deadlineMicros) return false;
    s.stopReason = "time";
  }
  lua_sethook(s.L, countHook, LUA_MASKCOUNT, 1);
  return true;
}

bool LuaSandbox::compiledCodeChecked() const { return shared_->profiler; }

void LuaSandbox::moveToThisThread() {
  Shared& s = *shared_;
  std::lock_guard<std::mutex> guard(profilerLock());
  s.thread = currentThread();
  if (s.timerMade) {
    timer_delete(s.timer);
    s.timerMade = false;
  }
  // The timer follows this thread's CPU clock; without one, compiled code
  // could not be checked here.
  if (s.profiler && !makeTimer(s)) stopProfiler_locked(s);
}

bool LuaSandbox::usedOnThisThread() const { return shared_->thread == currentThread(); }

void LuaSandbox::requestStop() {
  Shared& s = *shared_;
  s.stopRequested.store(true);
  std::lock_guard<std::mutex> guard(profilerLock());
  if (!s.profiler || !s.timerMade) return;
  itimerspec now{};
  now.it_value.tv_nsec = 1000;
  now.it_interval.tv_nsec = kRepeatNanos;
  timer_settime(s.timer, 0, &now, nullptr);
}

bool LuaSandbox::stopRequested() const { return shared_->stopRequested.load(); }

bool LuaSandbox::releaseProfilerOnThisThread() {
  std::lock_guard<std::mutex> guard(profilerLock());
  if (g_profilerOwner != nullptr && g_profilerOwner->thread == currentThread() && g_profilerOwner->depth == 0) {
    stopProfiler_locked(*g_profilerOwner);
  }
  return g_profilerOwner == nullptr;
}

bool LuaSandbox::takeProfiler() {
  Shared& s = *shared_;
  std::lock_guard<std::mutex> guard(profilerLock());
  if (g_profilerOwner == &s) return true;
  if (g_profilerOwner != nullptr && g_profilerOwner->thread == currentThread() && g_profilerOwner->depth == 0) {
    stopProfiler_locked(*g_profilerOwner);
  }
  if (g_profilerOwner != nullptr || s.depth != 0) return false;
  if (s.timerMade) {
    timer_delete(s.timer);
    s.timerMade = false;
  }
  if (!makeTimer(s)) return false;
  luaJIT_profile_start(s.L, kProfilerMode, profileTick, &s);
  luaJIT_setmode(s.L, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_ON);
  g_profilerOwner = &s;
  s.profiler = true;
  return true;
}

std::size_t LuaSandbox::heapBytes() const { return shared_->used; }

}  // namespace engine
