// Runs the message-queue contract against the engine's main-thread queue:
// Scheduler::performFunctionInMainThread, drained by Director::tick on the
// test thread (the main thread). It offers the core only: delays are the
// scheduler's timers, and it has no tagged Clear and no Send.
#include <cstddef>
#include <functional>

#include <gtest/gtest.h>

#include "tests/platform/jingle/talk_base/MessageQueueContract.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TestDriver.h"

namespace {

class MainThreadQueueAdapter {
public:
    static constexpr const char* kName = "MainThreadQueue";

    void Post(std::function<void()> f, int) {
        _director->getScheduler()->performFunctionInMainThread([this, f] {
            ++_ran;
            f();
        });
    }
    // A tick drains what was queued before it; what that work posts waits for
    // the next tick, so the queue is pumped tick by tick until a tick runs
    // nothing.
    void Pump() {
        for (int ticks = 0; ticks < 1000; ++ticks) {
            std::size_t before = _ran;
            _driver.tick();
            if (_ran == before) return;
        }
        ADD_FAILURE() << "the main-thread queue never ran dry";
    }
    bool OnQueueThread() const { return _director->isMainThread(); }

private:
    engine::Director* _director = engine::Director::getInstance();
    engine::TestDriver _driver;  // virtual clock; resets the engine when it goes
    std::size_t _ran = 0;        // main thread only
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Engine, MessageQueueContractTest, ::testing::Types<MainThreadQueueAdapter>,
                               QueueAdapterName);
