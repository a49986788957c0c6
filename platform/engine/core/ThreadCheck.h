// Loud checks that main-thread objects are changed on the main thread.
//
// The node tree, the scheduler's timers and updates, the action manager and
// the Director's scene stack live on the main thread (the thread that first
// called Director::getInstance()). Their changing calls start with a check;
// a call from any other thread prints
//   <file>:<line>: Node::addChild called off the main thread; post it with
//   Scheduler::performFunctionInMainThread
// to stderr and aborts. The checks are on in Debug builds (NDEBUG off) and
// in sanitizer builds, and compiled out elsewhere; the compile definition
// RUMMY_THREAD_CHECKS=1 or 0 (CMake cache entry RUMMY_THREAD_CHECKS: AUTO, ON
// or OFF) forces them. ENGINE_THREAD_CHECKS_ON tells which way it went.
//
// For callers above the engine (screens, the application object):
//   ENGINE_DCHECK_MAIN_THREAD("MyLayer::onReply");
//   ENGINE_DCHECK_MAIN_THREAD_MSG("MyLayer::onReply", "post it with PostToMain");
// `what` names the call; `fix` replaces the default "post it with
// Scheduler::performFunctionInMainThread". Both must be string literals or
// outlive the call. A check costs one thread-id read and a compare.
#pragma once

#include <thread>

#if defined(RUMMY_THREAD_CHECKS)
#define ENGINE_THREAD_CHECKS_ON RUMMY_THREAD_CHECKS
#elif !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
#define ENGINE_THREAD_CHECKS_ON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define ENGINE_THREAD_CHECKS_ON 1
#endif
#endif
#ifndef ENGINE_THREAD_CHECKS_ON
#define ENGINE_THREAD_CHECKS_ON 0
#endif

namespace engine {
namespace internal {

// True on the Director's main thread (Director::isMainThread()).
bool onMainThread();
// Prints "<file>:<line>: <what> called off the main thread; <fix>" and
// aborts. A null `fix` gives the default.
[[noreturn]] void mainThreadCheckFailed(const char* file, int line, const char* what, const char* fix);

}  // namespace internal
}  // namespace engine

#if ENGINE_THREAD_CHECKS_ON
#define ENGINE_DCHECK_MAIN_THREAD_MSG(what, fix)                                          \
    do {                                                                                  \
        if (!::engine::internal::onMainThread())                                          \
            ::engine::internal::mainThreadCheckFailed(__FILE__, __LINE__, (what), (fix)); \
    } while (0)
// For the engine's own main-thread objects, which keep the id of the thread
// that made them (the Director makes them on the main thread), so the check
// never needs the Director itself.
#define ENGINE_DCHECK_ON_OWNER_THREAD(owner, what)                                          \
    do {                                                                                    \
        if (std::this_thread::get_id() != (owner))                                          \
            ::engine::internal::mainThreadCheckFailed(__FILE__, __LINE__, (what), nullptr); \
    } while (0)
#else
#define ENGINE_DCHECK_MAIN_THREAD_MSG(what, fix) ((void)0)
#define ENGINE_DCHECK_ON_OWNER_THREAD(owner, what) ((void)0)
#endif
#define ENGINE_DCHECK_MAIN_THREAD(what) ENGINE_DCHECK_MAIN_THREAD_MSG(what, nullptr)
