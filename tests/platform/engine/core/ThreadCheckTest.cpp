// The main-thread checks: each changing call on the node tree, the scheduler,
// the action manager and the Director, made from another thread, dies with a
// message naming the call and the fix; the same call posted with that fix
// runs at the next tick.
#include "engine/core/ThreadCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TestDriver.h"

namespace {

using engine::Node;
using engine::RefPtr;

// What a call may touch: a running scene with one child (tag 7, name
// "child"), a spare node and an action, all made on the main thread.
struct World {
    engine::Director* director;
    engine::Scene* scene;
    Node* child;
    Node* spare;
    engine::Action* action;
};

// One row of the table below: a call to make from the wrong thread and the name its failure
// message must carry.
struct OffThreadCase {
    const char* name;
    const char* call;  // the name the message gives
    // Gets its objects through World because the table is built before any test has made a scene;
    // the lambdas therefore capture nothing.
    std::function<void(const World&)> run;
};

// googletest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const OffThreadCase& c, std::ostream* os) { *os << c.name; }

// The expected name is that of the check that fires first, which need not be the method called:
// stopAllActions is reported by the action manager, Node's schedule by the scheduler, and both
// addChild overloads share one name. The first column becomes part of the test's name, so it must
// be unique and made of letters and digits.
const OffThreadCase kCases[] = {
    {"addChild", "Node::addChild", [](const World& w) { w.scene->addChild(w.spare); }},
    {"addChildWithName", "Node::addChild", [](const World& w) { w.scene->addChild(w.spare, 0, "spare"); }},
    {"removeChild", "Node::removeChild", [](const World& w) { w.scene->removeChild(w.child); }},
    {"removeFromParent", "Node::removeFromParent", [](const World& w) { w.child->removeFromParent(); }},
    {"removeAllChildren", "Node::removeAllChildren", [](const World& w) { w.scene->removeAllChildren(); }},
    {"removeChildByTag", "Node::removeChildByTag", [](const World& w) { w.scene->removeChildByTag(7); }},
    {"removeChildByName", "Node::removeChildByName", [](const World& w) { w.scene->removeChildByName("child"); }},
    {"reorderChild", "Node::reorderChild", [](const World& w) { w.scene->reorderChild(w.child, 5); }},
    {"setLocalZOrder", "Node::setLocalZOrder", [](const World& w) { w.child->setLocalZOrder(3); }},
    {"runAction", "Node::runAction", [](const World& w) { w.child->runAction(w.action); }},
    {"stopAllActions", "ActionManager::removeAllActionsFromTarget", [](const World& w) { w.child->stopAllActions(); }},
    {"nodeSchedule", "Scheduler::schedule", [](const World& w) { w.child->schedule([](float) {}, 1.0f, "k"); }},
    {"nodeUnschedule", "Scheduler::unschedule", [](const World& w) { w.child->unschedule("k"); }},
    {"nodeScheduleUpdate", "Scheduler::scheduleUpdate", [](const World& w) { w.child->scheduleUpdate(); }},
    {"nodePause", "Scheduler::pauseTarget", [](const World& w) { w.child->pause(); }},
    {"schedulerScheduleOnce", "Scheduler::scheduleOnce",
     [](const World& w) { w.director->getScheduler()->scheduleOnce([](float) {}, w.child, 1.0f, "once"); }},
    {"schedulerUnscheduleAll", "Scheduler::unscheduleAll",
     [](const World& w) { w.director->getScheduler()->unscheduleAll(); }},
    {"replaceScene", "Director::replaceScene", [](const World& w) { w.director->replaceScene(w.scene); }},
    {"tick", "Director::tick", [](const World& w) { w.director->tick(); }},
};

// Gives each case a fresh running scene, so a row that removes the child or unschedules everything
// can't affect the next row.
class OffMainThread : public ::testing::TestWithParam<OffThreadCase> {
protected:
    void SetUp() override {
        ::testing::FLAGS_gtest_death_test_style = "threadsafe";
        _scene = engine::Scene::create();
        _director->runWithScene(_scene.get());
        // Ticks once so that the scene is running before the child is added and the case makes its
        // call.
        _driver.tick();
        Node* child = Node::create();
        child->setTag(7);
        child->setName("child");
        _scene->addChild(child);
        // World holds plain pointers. The scene, the spare node and the action are kept alive by
        // the RefPtr members, and the child by its parent scene.
        _world = {_director, _scene.get(), child, _spare.get(), _action.get()};
    }

    engine::Director* _director = engine::Director::getInstance();
    // Members are destroyed in reverse order, so the references below are dropped before the
    // driver resets the engine. Keep it declared above them.
    engine::TestDriver _driver;  // resets the engine when it goes
    RefPtr<engine::Scene> _scene;
    RefPtr<Node> _spare{Node::create()};
    RefPtr<engine::Action> _action{engine::DelayTime::create(1.0f)};
    World _world{};
};

TEST_P(OffMainThread, DiesNamingTheCallAndTheFix) {
    if (!ENGINE_THREAD_CHECKS_ON) {
        GTEST_SKIP() << "thread checks are compiled out here (NDEBUG without sanitizers); "
                        "they run in Debug and RUMMY_SANITIZE builds";
    }
    const OffThreadCase& c = GetParam();
    const World world = _world;
    // EXPECT_DEATH treats this as a regular expression searched for in the dying process's error
    // output, so a call name with special characters would need escaping.
    const std::string message =
        std::string(c.call) + " called off the main thread; post it with Scheduler::performFunctionInMainThread";
    // The statement runs in a child process, so the test process survives the abort. If the check
    // didn't fire, the thread would end, join() would return and the test would fail because
    // nothing died.
    EXPECT_DEATH(
        {
            std::thread other([&] { c.run(world); });
            other.join();
        },
        message);
}

TEST_P(OffMainThread, RunsWhenPostedWithTheFix) {
    const OffThreadCase& c = GetParam();
    const World world = _world;
    bool ran = false;
    engine::Scheduler* scheduler = _director->getScheduler();
    std::thread other([&] {
        // The posted function captures this test's locals by reference, which works because the
        // tick below runs it before they go out of scope.
        scheduler->performFunctionInMainThread([&] {
            c.run(world);
            ran = true;
        });
    });
    // Joining before the tick guarantees that the function is already queued; otherwise the tick
    // could find nothing to run and the flag would stay false.
    other.join();
    _driver.tick();
    EXPECT_TRUE(ran);
}

// The last argument turns each row's name into the test's suffix, so a failure shows as addChild
// rather than as an index.
INSTANTIATE_TEST_SUITE_P(Engine, OffMainThread, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

// The message variant puts the caller's own advice in place of the scheduler hint. The pattern
// accepts any line number, so edits higher up in the source don't break it.
TEST(MainThreadCheck, CallersAboveTheEngineNameTheirOwnFix) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    engine::Director::getInstance();  // the test thread is the main thread
    ENGINE_DCHECK_MAIN_THREAD("Caller::onMain");  // passes here
    if (!ENGINE_THREAD_CHECKS_ON) {
        GTEST_SKIP() << "thread checks are compiled out here (NDEBUG without sanitizers); "
                        "they run in Debug and RUMMY_SANITIZE builds";
    }
    EXPECT_DEATH(
        {
            std::thread other([] { ENGINE_DCHECK_MAIN_THREAD_MSG("Caller::onMain", "post it with PostToMain"); });
            other.join();
        },
        "ThreadCheckTest.cpp:[0-9]+: Caller::onMain called off the main thread; post it with PostToMain");
}

}  // namespace
