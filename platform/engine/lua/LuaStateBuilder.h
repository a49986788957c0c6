#pragma once

// Builds a sandboxed state on a thread of its own: makes a LuaSandbox there,
// runs the given script files in it (each chunk gets itself as its argument,
// within the load budget, as LuaEngine::executeScriptFile runs one), then
// hands the state over through `deliver`, called once on the worker thread.
// The caller's `deliver` posts the result to the thread that will use the
// state, which calls LuaSandbox::moveToThisThread before its first call; the
// worker touches the state no more once `deliver` was called.
//
// So that the worker's warm-up is compiled and checked, the thread that
// starts a build gives up the profiler first when one of its sandboxes holds
// it (LuaSandbox::releaseProfilerOnThisThread); a build made while another
// worker holds it runs without the JIT, and its user takes the profiler once
// it has the state (LuaSandbox::takeProfiler).
//
// Lives on the thread that makes it. Destroying it asks the running script to
// stop at its next check (LuaSandbox::requestStop) and joins the worker: a
// result not delivered yet is dropped there, and `deliver` is not called.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class LuaSandbox;

class LuaStateBuilder {
 public:
  struct Result {
    std::unique_ptr<LuaSandbox> sandbox;
    // For each file, in order: LuaEngine's status (kOk, kErrorRun,
    // kErrorSyntax, kErrorMemory, kErrorFile) and the error message.
    std::vector<int> statuses;
    std::vector<std::string> messages;
    // True when every file ran.
    bool ok() const;
  };
  using Deliver = std::function<void(std::unique_ptr<Result>)>;

  // Starts the worker at once. Paths are used as given.
  LuaStateBuilder(std::vector<std::string> files, Deliver deliver);
  ~LuaStateBuilder();
  LuaStateBuilder(const LuaStateBuilder&) = delete;
  LuaStateBuilder& operator=(const LuaStateBuilder&) = delete;

 private:
  void run();

  std::vector<std::string> files_;
  Deliver deliver_;
  std::mutex lock_;
  LuaSandbox* building_ = nullptr;  // guarded by lock_: the state being built
  bool stopping_ = false;           // guarded by lock_
  std::thread worker_;
};

}  // namespace engine
