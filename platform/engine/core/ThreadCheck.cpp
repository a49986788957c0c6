#include "engine/core/ThreadCheck.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Director.h"

namespace engine {
namespace internal {

bool onMainThread() { return Director::getInstance()->isMainThread(); }

void mainThreadCheckFailed(const char* file, int line, const char* what, const char* fix) {
    // Straight to stderr, in one write: the engine log may have a sink that hides it.
    std::fprintf(stderr, "%s:%d: %s called off the main thread; %s\n", file, line, what,
                 fix ? fix : "post it with Scheduler::performFunctionInMainThread");
    std::fflush(stderr);
    std::abort();
}

}  // namespace internal
}  // namespace engine
