/*
 * Checks who hears an event, in what order, and what happens when listeners or nodes change in the
 * middle of a dispatch. Tests register listeners by scene node, by fixed priority or by event
 * name, then let the driver tap, drag or press back, queue touches, or dispatch a custom event
 * directly. Most outcomes are read from the fixture's log, which is compared whole, so an extra
 * call fails a test just as a missing one does.
 */
#include "engine/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Node.h"
#include "engine/core/Touch.h"

namespace {

using engine::Event;
using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::Touch;
using engine::Vec2;

class Dispatch : public engine_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        dispatcher = director->getEventDispatcher();
    }

    // A touch listener that records its name, claims when `claim`.
    EventListenerTouchOneByOne* recorder(const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // name and claim are copied, as the callbacks run after recorder() has returned. log is
        // reached through the fixture, so the listener must not be called once the fixture is
        // gone.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + ".began");
            // True claims the touch, and a listener that did not claim gets neither moved nor
            // ended. If the claimer also swallows, listeners after it do not even get began.
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ".moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ".ended"); };
        return l;
    }

    Node* child(int z) {
        Node* n = Node::create();
        // The scene keeps the node alive from here on; the raw pointer returned is good for as
        // long as the node stays in the tree.
        scene->addChild(n, z);
        return n;
    }

    engine::Scene* scene = nullptr;
    engine::EventDispatcher* dispatcher = nullptr;
    std::vector<std::string> log;
};

TEST_F(Dispatch, SceneGraphOrderIsTopFirstAndSwallowingStops) {
    Node* bottom = child(0);
    Node* top = child(5);
    Node* middle = child(1);
    // Registered as bottom, top, middle, so the expected log can come about only if the z values
    // 5, 1, 0 decide the order.
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("bottom", true, false), bottom);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("top", true, false), top);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("middle", true, true), middle);
    driver.tap(Vec2(10, 10));
    // top claims without swallowing, middle claims and swallows: bottom never hears.
    EXPECT_EQ(log, (std::vector<std::string>{"top.began", "middle.began", "top.ended", "middle.ended"}));
}

TEST_F(Dispatch, FixedPrioritiesSurroundTheSceneGraph) {
    Node* node = child(0);
    // Registration order differs from the order expected: negative priorities first, then the
    // scene graph, then positive ones from low to high. Nobody claims the touch, so each listener
    // logs began and nothing else.
    dispatcher->addEventListenerWithFixedPriority(recorder("fixed+2", false, false), 2);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("graph", false, false), node);
    dispatcher->addEventListenerWithFixedPriority(recorder("fixed-1", false, false), -1);
    dispatcher->addEventListenerWithFixedPriority(recorder("fixed+1", false, false), 1);
    driver.tap(Vec2(10, 10));
    EXPECT_EQ(log, (std::vector<std::string>{"fixed-1.began", "graph.began", "fixed+1.began", "fixed+2.began"}));
}

TEST_F(Dispatch, OnlyRunningVisibleNodesHear) {
    Node* hiddenParent = child(0);
    Node* inside = Node::create();
    hiddenParent->addChild(inside);
    hiddenParent->setVisible(false);
    Node* offScene = Node::create();
    // offScene has no parent to hold it, so this reference keeps it alive through the ticks that
    // follow.
    engine::RefPtr<Node> keep(offScene);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("hidden", true, false), inside);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("off", true, false), offScene);
    driver.tap(Vec2(1, 1));
    EXPECT_TRUE(log.empty());
    // The child was never hidden itself; its parent's state silenced it, and showing the parent is
    // enough to bring it back. The node outside the scene stays silent, as it is not running.
    hiddenParent->setVisible(true);
    driver.tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"hidden.began", "hidden.ended"}));
}

TEST_F(Dispatch, ClaimerHearsMovesAndEndEvenAfterHidingItself) {
    Node* button = child(0);
    auto* l = recorder("button", true, true);
    // Replaces the began handler alone; the recorder's moved and ended handlers stay in place and
    // keep logging.
    l->onTouchBegan = [this, button](Touch*, Event*) {
        log.push_back("button.began");
        // Visibility matters when the touch begins. Once claimed, the touch is followed to its
        // end, so a button that hides itself on press still gets its release.
        button->setVisible(false);
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(l, button);
    driver.drag(Vec2(0, 0), Vec2(10, 0), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"button.began", "button.moved", "button.moved", "button.ended"}));
}

TEST_F(Dispatch, RemovalWithCleanupSilencesAndDestroyedNodesDropTheirListeners) {
    Node* node = child(0);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("n", true, false), node);
    std::size_t before = dispatcher->getListenerCount();
    node->removeFromParent();
    driver.tick();  // the pool frees the node
    // The node's destruction must take its listener along: nobody calls removeEventListener, yet
    // the count falls by one.
    EXPECT_EQ(dispatcher->getListenerCount(), before - 1);
    driver.tap(Vec2(0, 0));
    EXPECT_TRUE(log.empty());
}

TEST_F(Dispatch, ListenerMayDestroyTheNodesOfLaterListeners) {
    Node* top = child(2);
    Node* victim = child(1);
    auto* first = recorder("top", false, false);
    first->onTouchBegan = [this, victim](Touch*, Event*) {
        log.push_back("top.began");
        victim->removeFromParent();  // the tree holds the only reference: this frees it
        return false;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(first, top);
    // At z 1 the victim comes after top, so its turn falls when its node has already been freed.
    // The dispatcher must skip the listener without touching that node.
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("victim", true, false), victim);
    driver.tick();  // drain the pool: the tree holds the only reference now
    driver.tap(Vec2(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"top.began"}));
}

TEST_F(Dispatch, PausedListenersHearNothingUntilResumed) {
    Node* node = child(0);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("n", false, false), node);
    // The flag carries the pause down to the children, which is needed here because the listener
    // sits on node and not on the scene itself.
    dispatcher->pauseEventListenersForTarget(scene, true);
    driver.tap(Vec2(0, 0));
    EXPECT_TRUE(log.empty());
    dispatcher->resumeEventListenersForTarget(scene, true);
    driver.tap(Vec2(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"n.began"}));
}

TEST_F(Dispatch, BackKeyStopPropagation) {
    Node* top = child(10);
    Node* under = child(0);
    auto* first = engine::EventListenerKeyboard::create();
    first->onKeyReleased = [this](engine::KeyCode key, Event* event) {
        if (key == engine::KeyCode::KEY_BACK) {
            log.push_back("popup");
            event->stopPropagation();
        }
    };
    auto* second = engine::EventListenerKeyboard::create();
    second->onKeyReleased = [this](engine::KeyCode, Event*) { log.push_back("screen"); };
    // The lower node's listener is registered first, so a log holding just "popup" shows that z
    // order, not registration, decides who may stop the event.
    dispatcher->addEventListenerWithSceneGraphPriority(second, under);
    dispatcher->addEventListenerWithSceneGraphPriority(first, top);
    driver.pressBack();
    EXPECT_EQ(log, (std::vector<std::string>{"popup"}));
    // Both names stand for one key code, so a handler that tests for KEY_BACK also reacts to
    // escape.
    EXPECT_EQ(engine::KeyCode::KEY_BACK, engine::KeyCode::KEY_ESCAPE);
}

TEST_F(Dispatch, CustomListenerRemovingItselfAndOthersWhileDispatching) {
    int selfCalls = 0;
    int otherCalls = 0;
    int laterCalls = 0;
    // Declared before the listener exists because the callback needs it to remove itself. It is
    // captured by reference, so the pointer is filled in by the time an event is dispatched.
    engine::EventListenerCustom* self = nullptr;
    self = dispatcher->addCustomEventListener("ShowMainScene", [&](engine::EventCustom* event) {
        ++selfCalls;
        EXPECT_EQ(*static_cast<int*>(event->getUserData()), 42);
        // The listener is removed while its own callback is running, and the lines after this
        // still use the captured variables. The dispatcher therefore has to keep the callback
        // alive until it returns.
        dispatcher->removeEventListener(self);
        dispatcher->removeCustomEventListeners("ShowMainScene");
        // Added during the dispatch: hears the next event only.
        dispatcher->addCustomEventListener("ShowMainScene", [&](engine::EventCustom*) { ++laterCalls; });
    });
    dispatcher->addCustomEventListener("ShowMainScene", [&](engine::EventCustom*) { ++otherCalls; });
    dispatcher->addCustomEventListener("Other", [&](engine::EventCustom*) { ++otherCalls; });
    int data = 42;
    dispatcher->dispatchCustomEvent("ShowMainScene", &data);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(otherCalls, 0);  // removed by name before its turn
    EXPECT_EQ(laterCalls, 0);
    dispatcher->dispatchCustomEvent("ShowMainScene", &data);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(laterCalls, 1);
    EXPECT_EQ(dispatcher->getListenerCount(), 2u);  // "Other" and the late one
}

TEST_F(Dispatch, ListenerRemovedAndAddedAgainInOneDispatchHearsOnce) {
    auto* again = engine::EventListenerCustom::create("e", [this](engine::EventCustom*) { log.push_back("again"); });
    dispatcher->addEventListenerWithFixedPriority(again, 2);
    dispatcher->addCustomEventListener("e", [this, again](engine::EventCustom*) {
        dispatcher->removeEventListener(again);
        dispatcher->addEventListenerWithFixedPriority(again, 2);
    });
    dispatcher->dispatchCustomEvent("e");
    // The first dispatch only stirs the list, so its log is dropped. The second repeats the
    // removal and adding, and the listener must then be heard exactly once, neither lost nor
    // doubled.
    log.clear();
    dispatcher->removeCustomEventListeners("x");  // unrelated name: nothing changes
    dispatcher->dispatchCustomEvent("e");
    EXPECT_EQ(log, (std::vector<std::string>{"again"}));
}

TEST_F(Dispatch, QueuedTouchesArriveAtTheNextTick) {
    dispatcher->addEventListenerWithFixedPriority(recorder("f", true, false), 1);
    director->queueTouch(engine::EventTouch::EventCode::BEGAN, 3, Vec2(5, 5));
    director->queueTouch(engine::EventTouch::EventCode::MOVED, 3, Vec2(8, 9));
    director->queueTouch(engine::EventTouch::EventCode::ENDED, 3, Vec2(8, 9));
    director->queueTouch(engine::EventTouch::EventCode::ENDED, 99, Vec2(0, 0));  // unknown id: dropped
    // Queueing delivers nothing by itself. One tick then hands over the three events of touch 3 in
    // the order they were queued.
    EXPECT_TRUE(log.empty());
    driver.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"f.began", "f.moved", "f.ended"}));
}

TEST_F(Dispatch, TouchKnowsWhereItStartedAndMoved) {
    Vec2 start, previous, delta;
    auto* l = EventListenerTouchOneByOne::create();
    // The touch has to be claimed, or the moves that this test reads would not arrive.
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    // Overwritten on each move, so the values checked at the end are those of the last one.
    l->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        delta = t->getDelta();
    };
    dispatcher->addEventListenerWithFixedPriority(l, 1);
    // Three steps over 30 units go to 10, 20 and 30. The last move therefore has 20 as its
    // previous place and a delta of 10, while the start stays at 0.
    driver.drag(Vec2(0, 0), Vec2(30, 0), 3);
    EXPECT_EQ(start, Vec2(0, 0));
    EXPECT_EQ(previous, Vec2(20, 0));
    EXPECT_EQ(delta, Vec2(10, 0));
}

}  // namespace
