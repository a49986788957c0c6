// SafetyFlag with the engine's main-thread queue and timers: work posted for
// a node that is gone by the next tick does nothing.
#include "jingle/talk_base/SafetyFlag.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TestDriver.h"

namespace {

using talk_base::SafeTask;
using talk_base::SafetyFlag;

// A screen-like node whose replies arrive from another thread.
class Panel : public engine::Node {
public:
    ENGINE_CREATE_FUNC(Panel)
    std::function<void()> replyFromNetwork(int value) {
        return _safety.Guard([this, value] { shown.push_back(value); });
    }
    std::vector<int> shown;

private:
    talk_base::ScopedSafetyFlag _safety;  // last: killed first, on the main thread
};

class SafetyFlagEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        _scene = engine::Scene::create();
        _director->runWithScene(_scene.get());
        _driver.tick();
    }
    // Posts from another thread, as the XMPP and HTTP threads do.
    void postFromAnotherThread(std::function<void()> f) {
        engine::Scheduler* scheduler = _director->getScheduler();
        std::thread([scheduler, &f] { scheduler->performFunctionInMainThread(std::move(f)); }).join();
    }

    engine::Director* _director = engine::Director::getInstance();
    engine::TestDriver _driver;
    engine::RefPtr<engine::Scene> _scene;
};

TEST_F(SafetyFlagEngineTest, ReplyForALivePanelRunsAtTheNextTick) {
    Panel* panel = Panel::create();
    _scene->addChild(panel);
    postFromAnotherThread(panel->replyFromNetwork(1));
    postFromAnotherThread(panel->replyFromNetwork(2));
    EXPECT_TRUE(panel->shown.empty());
    _driver.tick();
    EXPECT_EQ(panel->shown, (std::vector<int>{1, 2}));
}

TEST_F(SafetyFlagEngineTest, ReplyForAPanelFreedBeforeTheTickFindsNothing) {
    Panel* panel = Panel::create();
    _scene->addChild(panel);
    _driver.tick();  // the autorelease pool lets go: the scene holds the only reference
    postFromAnotherThread(panel->replyFromNetwork(1));
    _scene->removeChild(panel);  // freed here
    _driver.tick();                // a use after free would stop here under AddressSanitizer
    EXPECT_EQ(_scene->getChildrenCount(), 1u);  // the camera only
}

TEST_F(SafetyFlagEngineTest, KilledFlagStopsAQueuedFunctionAndATimer) {
    auto flag = SafetyFlag::Create();
    int queued = 0;
    int fired = 0;
    _director->getScheduler()->performFunctionInMainThread(SafeTask(flag, [&queued] { ++queued; }));
    _scene->scheduleOnce(SafeTask(flag, [&fired](float) { ++fired; }), 0.5f, "later");
    flag->SetNotAlive();
    _driver.advance(1.0);
    EXPECT_EQ(queued, 0);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(_scene->isScheduled("later")) << "the timer itself still ran its course";
}

}  // namespace
