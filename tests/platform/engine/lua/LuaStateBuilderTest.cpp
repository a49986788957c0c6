#include "engine/lua/LuaStateBuilder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/lua/LuaEngine.h"
#include "engine/lua/LuaSandbox.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace engine {
namespace {

namespace fs = std::filesystem;

// The result handed over by a build, as the main thread's queue would take it.
class Handover {
 public:
  LuaStateBuilder::Deliver deliver() {
    return [this](std::unique_ptr<LuaStateBuilder::Result> result) {
      std::lock_guard<std::mutex> guard(lock_);
      result_ = std::move(result);
      arrived_.notify_all();
    };
  }
  std::unique_ptr<LuaStateBuilder::Result> wait() {
    std::unique_lock<std::mutex> guard(lock_);
    arrived_.wait_for(guard, std::chrono::seconds(30), [this] { return result_ != nullptr; });
    return std::move(result_);
  }
  bool delivered() {
    std::lock_guard<std::mutex> guard(lock_);
    return result_ != nullptr;
  }

 private:
  std::mutex lock_;
  std::condition_variable arrived_;
  std::unique_ptr<LuaStateBuilder::Result> result_;
};

class LuaStateBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LuaEngine::end();
    std::string pattern = (fs::temp_directory_path() / "lua_builder_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    LuaEngine::end();
    fs::remove_all(dir_);
  }
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }
  static std::string callText(LuaSandbox& sandbox, const char* function) {
    lua_State* L = sandbox.state();
    lua_getglobal(L, function);
    const int status = sandbox.call(0, 1, 0);
    std::string text = lua_isstring(L, -1) ? lua_tostring(L, -1) : "<none>";
    lua_pop(L, 1);
    return status == 0 ? text : "error: " + text;
  }
  fs::path dir_;
};

// The main thread's state gives up the profiler, so the worker's warm-up is
// compiled and checked; once moved, the state answers on this thread.
TEST_F(LuaStateBuilderTest, AStateBuiltOnAWorkerIsHandedOverWarmAndChecked) {
  LuaSandbox& mainState = LuaEngine::getInstance()->sandbox();
  ASSERT_TRUE(mainState.compiledCodeChecked());
  const std::string file = write("warm.lua",
                                 "local n = 0\n"
                                 "for i = 1, 100000 do n = n + i end\n"
                                 "function answer() return 'warm ' .. n end\n");
  Handover handover;
  auto builder = std::make_unique<LuaStateBuilder>(std::vector<std::string>{file}, handover.deliver());
  std::unique_ptr<LuaStateBuilder::Result> result = handover.wait();
  builder.reset();
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(result->ok()) << result->messages[0];
  EXPECT_FALSE(mainState.compiledCodeChecked());  // runs without the JIT now
  LuaSandbox& built = *result->sandbox;
  EXPECT_FALSE(built.usedOnThisThread());
  EXPECT_TRUE(built.compiledCodeChecked());
  built.moveToThisThread();
  EXPECT_TRUE(built.usedOnThisThread());
  EXPECT_EQ(callText(built, "answer"), "warm 5000050000");
  // The time budget follows this thread's clock now: a loop is stopped here.
  LuaSandbox::Budget tight;
  tight.cpuMicros = 20'000;
  built.setCallBudget(tight);
  ASSERT_EQ(luaL_dostring(built.state(), "function spin() local x = 0 while true do x = x + 1 end end"), 0);
  EXPECT_NE(callText(built, "spin").find("script stopped: over its time budget"), std::string::npos);
  EXPECT_EQ(callText(built, "answer"), "warm 5000050000");
}

TEST_F(LuaStateBuilderTest, EachFileReportsItsOwnStatus) {
  const std::string good = write("good.lua", "function a() return 'a' end\n");
  const std::string bad = write("bad.lua", "error('broken on purpose')\n");
  const std::string syntax = write("syntax.lua", "function (\n");
  Handover handover;
  LuaStateBuilder builder({good, bad, syntax, (dir_ / "missing.lua").string()}, handover.deliver());
  std::unique_ptr<LuaStateBuilder::Result> result = handover.wait();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->ok());
  EXPECT_EQ(result->statuses,
            (std::vector<int>{LuaEngine::kOk, LuaEngine::kErrorRun, LuaEngine::kErrorSyntax, LuaEngine::kErrorFile}));
  EXPECT_NE(result->messages[1].find("broken on purpose"), std::string::npos);
  result->sandbox->moveToThisThread();
  EXPECT_EQ(callText(*result->sandbox, "a"), "a");
}

// The load budget holds on the worker: a script that never ends is stopped.
TEST_F(LuaStateBuilderTest, AScriptThatNeverEndsIsStoppedByItsBudgetOnTheWorker) {
  const std::string file = write("spin.lua", "local x = 0 while true do x = x + 1 end\n");
  Handover handover;
  LuaStateBuilder builder({file}, handover.deliver());
  std::unique_ptr<LuaStateBuilder::Result> result = handover.wait();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->statuses[0], LuaEngine::kErrorRun);
  EXPECT_NE(result->messages[0].find("script stopped: over its time budget"), std::string::npos);
}

// Destroyed while its script runs (the app ends during a warm-up): the
// script is stopped at once, nothing is delivered and nothing leaks.
TEST_F(LuaStateBuilderTest, DestroyedWhileTheScriptRunsStopsItAndDeliversNothing) {
  const std::string file = write("spin.lua", "local x = 0 while true do x = x + 1 end\n");
  Handover handover;
  const auto start = std::chrono::steady_clock::now();
  {
    LuaStateBuilder builder({file}, handover.deliver());
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(handover.delivered());
  EXPECT_LT(took, std::chrono::seconds(1));  // far below the 2 s load budget
  // The profiler is free again for a state of this thread.
  LuaSandbox again;
  EXPECT_TRUE(again.compiledCodeChecked());
}

}  // namespace
}  // namespace engine
