/*
 * Runs real Lua scripts through the process-wide LuaEngine and its sandbox, then checks the
 * returned code, the error text, the stack height and the globals left behind. Scripts are files
 * in a temporary directory or strings, and most hostile ones are first defined as a function and
 * then called by name. The fixture ends the engine before and after each test, because search
 * paths, globals and budgets live in that one shared instance. The last tests work on LuaSandbox
 * directly, comparing it with a plain LuaJIT state, tightening its budget, or holding two
 * sandboxes at once.
 */
#include "engine/lua/LuaEngine.h"
#include "engine/lua/LuaSandbox.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace engine {
namespace {

namespace fs = std::filesystem;

class LuaEngineTest : public ::testing::Test {
 protected:
  // Ending the engine first drops whatever an earlier test in the same process left in the
  // singleton, so getInstance() in the test body starts anew.
  void SetUp() override {
    LuaEngine::end();
    std::string pattern = (fs::temp_directory_path() / "lua_engine_XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer; dir_ may
    // take the path only after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    LuaEngine::end();
    fs::remove_all(dir_);
  }
  // The temporary ofstream closes at the end of its statement, so the file is complete before a
  // script is run from it. The text is written by its length, so zero bytes inside it survive,
  // which the precompiled chunk test needs.
  void write(const std::string& name, const std::string& text) {
    fs::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name) << text;
  }
  std::string globalString(const char* name) {
    lua_State* L = LuaEngine::getInstance()->getLuaState();
    lua_getglobal(L, name);
    // The text is copied into a std::string before the pop, since Lua owns the characters and may
    // free them once the value is off the stack.
    std::string value = lua_isstring(L, -1) ? lua_tostring(L, -1) : "<none>";
    lua_pop(L, 1);
    return value;
  }
  fs::path dir_;
};

TEST_F(LuaEngineTest, RunsAFileFoundInASearchPathButLoadsNoModuleFile) {
  write("scripts/rules.lua", "result = 'ran'\nlocal ok, err = pcall(require, 'helper')\nrequired = tostring(ok)\n");
  // The module really lies beside the script, so the "false" expected below means require refuses
  // files, not that it failed to find one.
  write("scripts/helper.lua", "return { name = function() return 'from helper' end }\n");
  LuaEngine* lua = LuaEngine::getInstance();
  lua->addSearchPath((dir_ / "scripts").string());

  // Starting with a non-empty text proves that a successful run clears the message instead of
  // leaving it untouched.
  std::string message = "stale";
  EXPECT_EQ(lua->executeScriptFile("rules.lua", &message), LuaEngine::kOk);
  EXPECT_EQ(message, "");
  EXPECT_EQ(globalString("result"), "ran");
  EXPECT_EQ(globalString("required"), "false");
}

TEST_F(LuaEngineTest, NewerSearchPathWins) {
  write("old/pick.lua", "picked = 'old'");
  write("new/pick.lua", "picked = 'new'");
  LuaEngine* lua = LuaEngine::getInstance();
  // Both directories hold pick.lua, so the order of these two calls alone decides the result: the
  // path added last is searched first.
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
  // One case for each way a file can fail: it does not parse, it raises while running, or it
  // cannot be found. The fragment "bad.lua:1:" also requires the chunk to carry the file's name,
  // so that errors point to a script and line.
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
    // The out parameter and lastError() must agree after each failure, so a later error replaces
    // the earlier one.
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
  // This chunk parses, so it passes the load step and fails only when nil is indexed, which
  // separates kErrorRun from the kErrorSyntax above.
  EXPECT_EQ(lua->executeString("local t = nil; return t.x"), LuaEngine::kErrorRun);
  // Has to be read before the next execute call, since lastError() speaks of the latest failure.
  EXPECT_NE(lua->lastError().find("stack traceback"), std::string::npos);
  // Calling a global that does not exist is reported as an ordinary run error.
  EXPECT_EQ(lua->executeGlobalFunction("nope"), LuaEngine::kErrorRun);
}

TEST_F(LuaEngineTest, ResetGivesAFreshStateAndKeepsSearchPaths) {
  write("m.lua", "return 42");
  LuaEngine* lua = LuaEngine::getInstance();
  lua->addSearchPath(dir_.string());
  ASSERT_EQ(lua->executeString("kept = 'before'"), LuaEngine::kOk);
  lua->reset();
  EXPECT_EQ(globalString("kept"), "<none>");
  // Written after the reset, so it can be found only through the search path registered before it.
  write("n.lua", "value = 'found'");
  EXPECT_EQ(lua->executeScriptFile("n.lua"), LuaEngine::kOk);
  EXPECT_EQ(globalString("value"), "found");
  // The fresh state must hold the profiler again, or it would have to run without the JIT.
  EXPECT_TRUE(lua->sandbox().compiledCodeChecked());
}

// What a downloaded script may try, and how each attempt is refused. Each
// case defines attack() and the engine calls it as the bridge calls a rules
// function (the call budget); afterwards the state must serve the next call.
TEST_F(LuaEngineTest, HostileScriptsAreRefusedAndTheStateStaysUsable) {
  // With the file in place, the refusals of require and dofile cannot be explained by a missing
  // file.
  write("helper.lua", "return {}");
  // The os, io and ffi attempts would create this file if they got through. Its absence is checked
  // at the end, so the test rests on the effect as well as on the error text.
  const std::string marker = (dir_ / "ran").string();
  // Most fragments show how an attempt is refused: "global 'os'" is part of Lua's own error for
  // indexing a nil global, so the library is absent altogether. The memory cases cover both one
  // request of 2^30 bytes and growth by small steps. The loop around pcall shows that catching the
  // stop does not let a script go on.
  struct Case {
    const char* name;
    std::string body;
    int code;
    const char* inMessage;
  } cases[] = {
      {"os.execute", "os.execute('touch " + marker + "')", LuaEngine::kErrorRun, "global 'os'"},
      {"io.open", "io.open('" + marker + "', 'w')", LuaEngine::kErrorRun, "global 'io'"},
      {"ffi", "require('ffi').C.system('touch " + marker + "')", LuaEngine::kErrorRun, "module 'ffi' is not available"},
      {"require of a file", "require('helper')", LuaEngine::kErrorRun, "module 'helper' is not available"},
      {"package.loadlib", "package.loadlib('libc.so.6', 'system')", LuaEngine::kErrorRun, "global 'package'"},
      {"debug", "debug.sethook()", LuaEngine::kErrorRun, "global 'debug'"},
      {"loadstring", "loadstring('return 1')()", LuaEngine::kErrorRun, "global 'loadstring'"},
      {"load", "load(function() return nil end)", LuaEngine::kErrorRun, "global 'load'"},
      {"dofile", "dofile('" + (dir_ / "helper.lua").string() + "')", LuaEngine::kErrorRun, "global 'dofile'"},
      {"string.dump", "string.dump(attack)", LuaEngine::kErrorRun, "field 'dump'"},
      {"setfenv", "setfenv(0, {})", LuaEngine::kErrorRun, "global 'setfenv'"},
      {"collectgarbage", "collectgarbage('stop')", LuaEngine::kErrorRun, "global 'collectgarbage'"},
      {"coroutine", "coroutine.create(attack)", LuaEngine::kErrorRun, "global 'coroutine'"},
      {"jit.off", "jit.off()", LuaEngine::kErrorRun, "field 'off'"},
      {"metatable on the globals", "setmetatable(_G, {__index = function() while true do end end})",
       LuaEngine::kErrorRun, "global 'setmetatable'"},
      {"jit.on of a C function", "jit.on(print or pairs)", LuaEngine::kErrorRun, "Lua function expected"},
      {"string.rep bomb", "return #string.rep('x', 2 ^ 30)", LuaEngine::kErrorMemory, "memory budget"},
      {"doubling string", "local s = 'x' while true do s = s .. s end", LuaEngine::kErrorMemory, "memory budget"},
      {"table growth", "local t, n = {}, 0 while true do n = n + 1 t[n] = n end", LuaEngine::kErrorMemory,
       "memory budget"},
      {"infinite loop", "while true do end", LuaEngine::kErrorRun, "over its time budget"},
      {"counting loop", "local n = 0 for i = 1, 1e15 do n = n + i end return n", LuaEngine::kErrorRun,
       "over its time budget"},
      {"tail calls", "local function f(n) return f(n + 1) end return f(1)", LuaEngine::kErrorRun,
       "over its time budget"},
      {"loop that catches the stop", "while true do pcall(function() while true do end end) end",
       LuaEngine::kErrorRun, "over its time budget"},
      // A message handler would run inside the hook that stops the script,
      // where no hook can stop it again: xpcall is not offered.
      {"xpcall", "xpcall(function() while true do end end, function() while true do end end)",
       LuaEngine::kErrorRun, "global 'xpcall'"},
  };
  LuaEngine* lua = LuaEngine::getInstance();
  lua->addSearchPath(dir_.string());
  for (const Case& c : cases) {
    // Defining attack() must succeed by itself, so that the failure below belongs to the call.
    // ASSERT is needed here: after a failed definition the previous case's attack() would still be
    // in place and would be called instead.
    ASSERT_EQ(lua->executeString("function attack() " + c.body + " end"), LuaEngine::kOk) << c.name;
    std::string message;
    EXPECT_EQ(lua->executeGlobalFunction("attack", &message), c.code) << c.name << ": " << message;
    EXPECT_NE(message.find(c.inMessage), std::string::npos) << c.name << ": " << message;
    EXPECT_EQ(lua_gettop(lua->getLuaState()), 0) << c.name;
    EXPECT_EQ(lua->executeString("function fine() ok = 'yes' end"), LuaEngine::kOk) << c.name;
    EXPECT_EQ(lua->executeGlobalFunction("fine"), LuaEngine::kOk) << c.name;
    EXPECT_EQ(globalString("ok"), "yes") << c.name;
    // Without this, the "yes" of one case could satisfy the check of the next even if fine() had
    // not run.
    lua->executeString("ok = nil");
  }
  EXPECT_FALSE(fs::exists(marker));
}

TEST_F(LuaEngineTest, BytecodeAndTheLibrariesLeftOutAreRefused) {
  LuaEngine* lua = LuaEngine::getInstance();
  // A precompiled chunk (LuaJIT checks no bytecode) is refused like bad text.
  write("compiled.lua", std::string("\x1bLJ\x02\x00", 5));
  lua->addSearchPath(dir_.string());
  std::string message;
  EXPECT_EQ(lua->executeScriptFile("compiled.lua", &message), LuaEngine::kErrorSyntax);
  // This wording shows the chunk was recognised as binary and refused for its mode, not parsed as
  // text and found malformed.
  EXPECT_NE(message.find("wrong mode"), std::string::npos) << message;
  // Exactly the globals the rules scripts use; require hands out only the
  // libraries offered anyway.
  ASSERT_EQ(lua->executeString("local names = {} for k in pairs(_G) do names[#names + 1] = k end "
                               "table.sort(names) globals = table.concat(names, ' ') "
                               "offered = tostring(require('bit') == bit and require('string') == string and "
                               "type(require('table.clear')) == 'function')"),
            LuaEngine::kOk);
  // An exact list, so offering or removing a global in the sandbox means changing it here. The
  // script's own globals do not show up: names is local, and globals and offered are assigned only
  // after the pairs loop. Sorting is needed because pairs has no fixed order.
  EXPECT_EQ(globalString("globals"),
            "_G _VERSION assert bit error ipairs jit math next pairs pcall rawequal rawget rawset require select "
            "string table tonumber tostring type unpack");
  EXPECT_EQ(globalString("offered"), "true");
}

// Native functions run no hooks: the ones that could run long or recurse in
// C are refused or stopped within the call's budget, and the state serves
// the next call.
TEST_F(LuaEngineTest, HostileUsesOfNativeFunctionsAreRefusedOrStopped) {
  // No code per case, since each one must end in kErrorRun. The first three recurse through
  // callbacks, the next ones are refused for the work their pattern or plain needle could cause,
  // and the last two repeat calls that are cheap one by one until the time budget ends them.
  struct Case {
    const char* name;
    const char* body;
    const char* inMessage;
  } cases[] = {
      {"gsub callback that calls gsub", "local function again() return (string.gsub('a', 'a', again)) end again()",
       "nested more than 64 deep"},
      {"gsub callback through a method", "local function again() return (('a'):gsub('.', again)) end again()",
       "nested more than 64 deep"},
      {"sort comparator that sorts", "local function less(a, b) table.sort({3, 2, 1}, less) return a < b end "
       "table.sort({3, 2, 1}, less)", "nested more than 64 deep"},
      {"backtracking find", "local at = string.find(string.rep('a', 5000), string.rep('a*', 12) .. 'b') return at",
       "\"]:1: string.find: pattern refused"},
      {"backtracking match", "return ('x'):rep(3000):match('(.-)(.-)(.-)$y')", "string.match: pattern refused"},
      {"lazy gmatch without its end", "for item in string.gmatch(string.rep('a', 20000), '(.-),') do end",
       "string.gmatch: pattern refused"},
      {"unbalanced %b in gsub", "return string.gsub(string.rep('(', 20000), '%b()', '')",
       "string.gsub: pattern refused"},
      {"long plain needle", "local s = string.rep('a', 2 ^ 22) return s:find(s:sub(1, 2 ^ 20) .. 'b', 1, true)",
       "string.find: pattern refused"},
      {"refusals caught in a loop", "while true do pcall(string.find, string.rep('a', 3000), 'a*a*a*a*b') end",
       "over its time budget"},
      {"accepted searches in a loop", "local s = string.rep('a', 200) while true do s:find('a*a*b') end",
       "over its time budget"},
  };
  LuaEngine* lua = LuaEngine::getInstance();
  for (const Case& c : cases) {
    ASSERT_EQ(lua->executeString(std::string("function attack() ") + c.body + " end"), LuaEngine::kOk) << c.name;
    std::string message;
    EXPECT_EQ(lua->executeGlobalFunction("attack", &message), LuaEngine::kErrorRun) << c.name << ": " << message;
    EXPECT_NE(message.find(c.inMessage), std::string::npos) << c.name << ": " << message;
    EXPECT_EQ(lua_gettop(lua->getLuaState()), 0) << c.name;
    // Uses gsub with a callback on purpose, so the guarded function and its nesting count must
    // both work after the attack. The assignment keeps only the first of gsub's two results, the
    // text "A,B".
    ASSERT_EQ(lua->executeString("function fine() ok = ('a,b'):gsub('%a', function(x) return x:upper() end) end"),
              LuaEngine::kOk);
    EXPECT_EQ(lua->executeGlobalFunction("fine"), LuaEngine::kOk) << c.name;
    EXPECT_EQ(globalString("ok"), "A,B") << c.name;
  }
  // Errors unwinding out of callbacks give their levels back: a call that
  // fails deep inside callbacks a thousand times still nests as deep (the
  // first call and 64 callbacks).
  ASSERT_EQ(lua->executeString(R"(
    function unwinds()
      for i = 1, 1000 do
        pcall(string.gsub, 'ab', '.', function() table.sort({2, 1}, function() error('out') end) end)
      end
      local depth = 0
      local function again() depth = depth + 1 return (string.gsub('a', 'a', again)) end
      pcall(again)
      reached = depth
    end)"),
            LuaEngine::kOk);
  // Each of the 1000 turns raises an error out of a sort comparator that runs inside a gsub
  // callback. If a turn left even one level counted, the limit of 64 would be used up long before
  // the loop ended.
  EXPECT_EQ(lua->executeGlobalFunction("unwinds"), LuaEngine::kOk) << lua->lastError();
  // depth is raised before each gsub call, so the 65th entry still counts although its own gsub is
  // refused. A smaller number would mean that levels were lost in the loop.
  EXPECT_EQ(globalString("reached"), "65");
}

// The guards give what the library gives: results and error messages (with
// the script's position) of ordinary calls, compared with a plain LuaJIT state.
TEST_F(LuaEngineTest, GuardedStringFunctionsAnswerAsTheLibrary) {
  // A new probe must give the same text in any state: tostring of a table or function contains an
  // address and would differ between the two. Probes that raise errors are welcome, as the
  // messages are compared too.
  const char* probes[] = {
      "return ('  12  '):match('^%s*(%d+)%s*$')",
      "return ('cards12'):match('^cards(%d+)$')",
      "local t = {} for item in ('1,2,,33,x'):gmatch('([^,]*),') do t[#t + 1] = item end return table.concat(t, '|')",
      "return ('hello world from here'):gsub('(%w+)', '<%1>')",
      "return ('hello world'):gsub('o', {o = '0'})",
      "return ('hello world'):gsub('%w+', function(w) return #w end, 1)",
      "return ('abc'):find('b', 1, true)",
      "return ('a.b.c'):find('.', 2, true)",
      "return ('a.b.c'):find('%.', -2)",
      "return string.find('THE (quick) fox', '%((%a+)%)')",
      "return string.find('abc', '()b()')",
      "return ('x = [[y]]'):match('%b[]')",
      "return ('THE (quick) fox'):find('%f[%a]%a+', 5)",
      "return string.gsub('abc', '', '-')",
      "return ('a\\0b'):find('%z')",
      "local t = {5, 2, 8, 1} table.sort(t, function(a, b) return a > b end) return table.concat(t, ',')",
      "local t = {'b', 'a', 'c'} table.sort(t) return table.concat(t, ',')",
      "return ('abc'):gsub('%1', 'x')",
      "return ('abc'):gsub('a', true)",
      "return ('abc'):gsub('a', function() return {} end)",
      "return ('abc'):find('%')",
      "return ('abc'):find('[a')",
      "return string.find(nil, 'a')",
      "return string.match('abc')",
      "return string.gmatch('abc')",
      "local t = {3, 1, 2} table.sort(t, 5) return t[1]",
      "local t = {} for i = 1, 20 do t[i] = 21 - i end table.sort(t, function() return true end) return t[1]",
  };
  lua_State* plain = luaL_newstate();
  luaL_openlibs(plain);
  // Runs the probe as the chunk "probe" and gives its results (or the
  // error) as one text.
  auto answer = [](lua_State* L, const char* probe, int (*call)(lua_State*, int)) {
    std::string text;
    // Both states load the probe under the same chunk name, so the position in front of error
    // messages is identical and can be compared.
    if (luaL_loadbuffer(L, probe, std::strlen(probe), "=probe") != 0) return std::string("syntax");
    // The stack height below the loaded chunk. The call replaces the chunk with its results, which
    // then start at base + 1: with an empty stack base is 0, and a gsub leaves its text at 1 and
    // its count at 2, giving for example "hell0 w0rld;2;".
    const int base = lua_gettop(L) - 1;
    if (call(L, base) != 0) {
      text = std::string("error: ") + lua_tostring(L, -1);
    } else {
      for (int i = base + 1; i <= lua_gettop(L); ++i) {
        // Lua's tostring also turns nil and booleans into text, where lua_tostring would return a
        // null pointer. A find without a match thus reads "nil;".
        lua_getglobal(L, "tostring");
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        text += std::string(lua_tostring(L, -1)) + ";";
        // Removes the converted text, so that lua_gettop in the loop condition counts only the
        // probe's results again.
        lua_pop(L, 1);
      }
    }
    lua_settop(L, base);
    return text;
  };
  LuaSandbox& sandbox = LuaEngine::getInstance()->sandbox();
  lua_State* L = sandbox.state();
  // The lambda below must convert to a plain function pointer and so cannot capture; a static
  // variable is reachable without a capture. It is assigned in a separate statement because a
  // static initializer would run only once, even if the test is repeated in one process.
  static LuaSandbox* current = nullptr;
  current = &sandbox;
  for (const char* probe : probes) {
    const std::string expected =
        answer(plain, probe, [](lua_State* S, int) { return lua_pcall(S, 0, LUA_MULTRET, 0); });
    // Goes through the sandbox's own call, not lua_pcall, so the probe runs as engine calls do.
    const std::string got = answer(L, probe, [](lua_State*, int) { return current->call(0, LUA_MULTRET, 0); });
    // EXPECT rather than ASSERT, so one mismatch neither hides the others nor skips closing the
    // plain state.
    EXPECT_EQ(got, expected) << probe;
  }
  lua_close(plain);
}

// The instruction budget holds where the JIT cannot help: a loop that makes
// a closure at each turn stays in the interpreter.
TEST_F(LuaEngineTest, TheInstructionBudgetStopsAnInterpretedLoop) {
  LuaEngine* lua = LuaEngine::getInstance();
  LuaSandbox::Budget budget;
  budget.instructions = 2'000'000;
  // A minute of processor time is far more than two million instructions take, so the instruction
  // limit is the one that is reached first.
  budget.cpuMicros = 60'000'000;
  lua->sandbox().setCallBudget(budget);
  ASSERT_EQ(lua->executeString("function attack() while true do local f = function() end end end"), LuaEngine::kOk);
  std::string message;
  EXPECT_EQ(lua->executeGlobalFunction("attack", &message), LuaEngine::kErrorRun);
  EXPECT_NE(message.find("over its instruction budget"), std::string::npos) << message;
  // Run after the stopped call, this shows that each call starts with a full budget. The sum of 1
  // to 1000 is 1000 * 1001 / 2 = 500500.
  ASSERT_EQ(lua->executeString("function short() local n = 0 for i = 1, 1000 do n = n + i end total = n end"),
            LuaEngine::kOk);
  EXPECT_EQ(lua->executeGlobalFunction("short"), LuaEngine::kOk);
  EXPECT_EQ(globalString("total"), "500500");
}

// LuaJIT has one profiler a process: a second sandbox alive at once runs
// without the JIT, and its hook alone still stops a script.
TEST_F(LuaEngineTest, ASecondSandboxRunsWithoutTheJitWithinTheSameBudgets) {
  // The engine's sandbox has to exist before the second one is built, since the first to come
  // holds the profiler.
  ASSERT_TRUE(LuaEngine::getInstance()->sandbox().compiledCodeChecked());
  LuaSandbox second;
  EXPECT_FALSE(second.compiledCodeChecked());
  lua_State* L = second.state();
  for (const char* loop : {"while true do end", "local n = 0 for i = 1, 1e15 do n = n + i end return n"}) {
    ASSERT_EQ(luaL_loadstring(L, loop), 0);
    // The sandbox returns Lua's raw status, not one of the LuaEngine codes.
    EXPECT_EQ(second.call(0, 0, 0), LUA_ERRRUN) << loop;
    // Stops before naming the budget, because either the instruction or the time limit may be
    // reached first.
    EXPECT_NE(std::string(lua_tostring(L, -1)).find("script stopped: over its"), std::string::npos) << loop;
    // Drops the error message, so the next chunk is loaded onto an empty stack.
    lua_settop(L, 0);
  }
  // A stopped sandbox must still answer: asking for one result leaves 42 on top of the stack.
  ASSERT_EQ(luaL_loadstring(L, "return 6 * 7"), 0);
  ASSERT_EQ(second.call(0, 1, 0), 0);
  EXPECT_EQ(lua_tointeger(L, -1), 42);
}

}  // namespace
}  // namespace engine
