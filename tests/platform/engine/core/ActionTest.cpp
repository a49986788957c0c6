/*
 * Runs actions on nodes in virtual time and checks where the node ends up, which callbacks ran and
 * how many actions remain. The fixture puts a fresh node into a running scene; a test starts
 * actions with runAction, moves time with the driver and then reads the result. Time passes only
 * when the driver is told to, so the checks can use exact moments. Easing curves share one
 * parameterised test, and FrameNode records the frames and tween values that actions hand to it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Actions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

namespace {

using engine::Node;
using engine::Vec2;

class ActionTest : public engine_test::EngineTest {
protected:
    // The base SetUp has to come first, as it fills in director, which runScene uses. runScene
    // also ticks once, so the scene is already running when the node joins it.
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        node = Node::create();
        scene->addChild(node);
    }
    engine::Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionTest, MoveToEndsExactlyAtItsDuration) {
    node->runAction(engine::MoveTo::create(0.5f, Vec2(100, 0)));
    driver.advance(0.25);
    // Halfway, 0.25 of 0.5 s gives x = 50 with the action still counted. At the full duration the
    // node must be at its goal and the action gone in that same step, with no extra tick.
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    driver.advance(0.25);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceCallsAtExactTimes) {
    std::vector<double> calls;
    auto now = [&] { calls.push_back(director->getScheduler()->getCurrentTime()); };
    double start = director->getScheduler()->getCurrentTime();
    node->runAction(engine::Sequence::create(engine::CallFunc::create(now), engine::DelayTime::create(0.5f),
                                             engine::CallFunc::create(now), engine::DelayTime::create(0.7f),
                                             engine::CallFunc::create(now), nullptr));
    driver.advance(2.0);
    ASSERT_EQ(calls.size(), 3u);
    // The leading call waits for the first tick; the rest keep the action's
    // own time line, which began at runAction.
    EXPECT_NEAR(calls[0] - start, 1.0 / 60, 1e-6);
    // The due times are 0.5 and 0.5 + 0.7 = 1.2. The 1/60 that the leading call waited must not be
    // added to them, or each later call would slip by a tick.
    EXPECT_NEAR(calls[1] - start, 0.5, 1e-6);
    EXPECT_NEAR(calls[2] - start, 1.2, 1e-6);
}

TEST_F(ActionTest, SpawnAndRepeat) {
    int calls = 0;
    // Three rounds of 0.25 s: two callbacks by 0.5 s, the third at 0.75 s, and x stops at 3 * 10 =
    // 30.
    node->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::MoveBy::create(0.25f, Vec2(10, 0)),
                                 engine::CallFunc::create([&] { ++calls; })),
        3));
    // The parts differ in length: scaling is done at 0.5 s while the fade goes on to 1.0 s, so the
    // spawn has to last as long as its longest part.
    node->runAction(engine::Spawn::create(engine::ScaleTo::create(0.5f, 2.0f), engine::FadeTo::create(1.0f, 0)));
    driver.advance(0.5);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(node->getScale(), 2.0f);
    // Half of 255 is 127.5; the tolerance of 1 lets either rounding pass.
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    driver.advance(0.5);
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverKeepsItsRhythmAndStopsByTag) {
    int calls = 0;
    auto* forever = engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(0.3f), engine::CallFunc::create([&] { ++calls; })));
    forever->setTag(7);
    node->runAction(forever);
    driver.advance(3.0);
    // 3.0 / 0.3 gives 10 rounds. A loop that lost one tick of 1/60 per round would need about 3.17
    // s for them and stop at 9 here.
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(node->getActionByTag(7), forever);
    node->stopActionByTag(7);
    // Another second would bring three more calls if the tag had not stopped the loop.
    driver.advance(1.0);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, MovesStack) {
    node->runAction(engine::MoveBy::create(1.0f, Vec2(100, 0)));
    // Both moves write the position during the same ticks. Each must add its own change to where
    // the node is now; writing its start plus its progress would put the other axis back to its
    // old value.
    node->runAction(engine::MoveBy::create(1.0f, Vec2(0, 50)));
    driver.advance(1.0);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
}

TEST_F(ActionTest, RotateToTurnsTheShortWayAndTintReachesItsColour) {
    // From 350 the short way to 10 is +20, through 360. Halfway reads 360 and the end 370, since
    // the angle is not wrapped back to 10.
    node->setRotation(350);
    node->runAction(engine::RotateTo::create(1.0f, 10));
    node->runAction(engine::TintTo::create(1.0f, 255, 0, 0));
    driver.advance(0.5);
    EXPECT_NEAR(node->getRotation(), 360, 1e-3);
    driver.advance(0.5);
    EXPECT_NEAR(node->getRotation(), 370, 1e-3);
    EXPECT_EQ(node->getColor(), engine::Color3B::RED);
}

TEST_F(ActionTest, RemoveSelfInsideASequenceStopsEverything) {
    int after = 0;
    // RemoveSelf takes the node out of the tree, which may drop the last reference to it. This one
    // keeps the node alive for the checks that follow.
    engine::RefPtr<Node> keep(node);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::RemoveSelf::create(),
                                             engine::CallFunc::create([&] { ++after; })));
    // This move would run for 5 s on its own. It has to end with the removal as well, not just the
    // sequence that caused it.
    node->runAction(engine::MoveBy::create(5.0f, Vec2(100, 0)));
    driver.advance(0.2);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    driver.advance(1.0);
    EXPECT_EQ(after, 0);
}

TEST_F(ActionTest, ActionsWaitWhileTheTargetIsPaused) {
    node->runAction(engine::MoveBy::create(1.0f, Vec2(100, 0)));
    driver.advance(0.5);
    node->pause();
    // Five seconds is far more than the move had left, yet x must stay at 50. The time spent
    // paused is not made up later: the remaining 0.5 s brings it to 100.
    driver.advance(5.0);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    node->resume();
    driver.advance(0.5);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
}

TEST_F(ActionTest, ActionStartedByInputStartsAtTheTicksTime) {
    // Queued input is delivered at the start of a tick; an action it starts
    // must not be stepped by the time that passed before the tick.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        node->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    director->queueTouch(engine::EventTouch::EventCode::BEGAN, 1, Vec2(1, 1));
    driver.advance(1.0 / 60);
    // The move covers 60 units a second, so counting the delivering tick would already give x = 1.
    // Half a second later it stands at half of 60.
    EXPECT_NEAR(node->getPositionX(), 0, 1e-3);
    driver.advance(0.5);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
}

struct EaseCase {
    // Also used as the suffix of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    // Wraps the given action in the ease under test. As this is a plain function pointer, the
    // lambdas in the list below cannot capture anything.
    engine::ActionInterval* (*make)(engine::ActionInterval*);
};

// Test output names the case instead of dumping its bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class EaseEnds : public ActionTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseEnds, StartAtTheStartAndEndAtTheEnd) {
    node->runAction(GetParam().make(engine::MoveTo::create(1.0f, Vec2(100, 0))));
    // This tick passes no time, so x must still be 0. Curves that overshoot on the way, such as
    // BackOut and ElasticOut, are checked at their two ends only.
    driver.tick();
    EXPECT_NEAR(node->getPositionX(), 0, 1e-3);
    driver.advance(1.0);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The spelled-out return type lets each lambda convert to the make pointer, whatever pointer type
// its create call returns.
INSTANTIATE_TEST_SUITE_P(
    Action, EaseEnds,
    ::testing::Values(
        EaseCase{"In", [](engine::ActionInterval* a) -> engine::ActionInterval* { return engine::EaseIn::create(a, 2); }},
        EaseCase{"Out", [](engine::ActionInterval* a) -> engine::ActionInterval* { return engine::EaseOut::create(a, 2); }},
        EaseCase{"InOut",
                 [](engine::ActionInterval* a) -> engine::ActionInterval* { return engine::EaseInOut::create(a, 2); }},
        EaseCase{"SineIn", [](engine::ActionInterval* a) -> engine::ActionInterval* { return engine::EaseSineIn::create(a); }},
        EaseCase{"SineOut",
                 [](engine::ActionInterval* a) -> engine::ActionInterval* { return engine::EaseSineOut::create(a); }},
        EaseCase{"SineInOut",
                 [](engine::ActionInterval* a) -> engine::ActionInterval* { return engine::EaseSineInOut::create(a); }},
        EaseCase{"BackOut",
                 [](engine::ActionInterval* a) -> engine::ActionInterval* { return engine::EaseBackOut::create(a); }},
        EaseCase{"BounceOut",
                 [](engine::ActionInterval* a) -> engine::ActionInterval* { return engine::EaseBounceOut::create(a); }},
        EaseCase{"ElasticOut",
                 [](engine::ActionInterval* a) -> engine::ActionInterval* { return engine::EaseElasticOut::create(a); }},
        EaseCase{"ExponentialOut", [](engine::ActionInterval* a) -> engine::ActionInterval* {
                     return engine::EaseExponentialOut::create(a);
                 }}),
    [](const auto& p) { return std::string(p.param.name); });

// A node that shows animation frames and takes tweens.
class FrameNode : public Node, public engine::AnimationFrameTarget, public engine::ActionTweenDelegate {
public:
    ENGINE_CREATE_FUNC(FrameNode)
    void setAnimationFrame(engine::Ref* frame) override {
        frame_ = frame;
        shown.push_back(frame);
    }
    engine::Ref* getAnimationFrame() const override { return frame_.get(); }
    void updateTweenAction(float value, const std::string& key) override { tweens.emplace_back(key, value); }

    // Raw pointers, kept for comparing addresses. Just the current frame is held by a reference,
    // in frame_.
    std::vector<engine::Ref*> shown;
    std::vector<std::pair<std::string, float>> tweens;

private:
    engine::RefPtr<engine::Ref> frame_;
};

TEST_F(ActionTest, AnimateShowsEachFrameForItsDelayAndRestores) {
    FrameNode* sprite = FrameNode::create();
    scene->addChild(sprite);
    // Plain nodes serve as frames, since the target accepts any Ref and the test compares nothing
    // but their addresses.
    engine::Ref* original = Node::create();
    engine::Ref* f1 = Node::create();
    engine::Ref* f2 = Node::create();
    // The frame on show before the action starts is the one it must restore. The list is then
    // cleared so that it holds only what the action itself shows.
    sprite->setAnimationFrame(original);
    sprite->shown.clear();
    engine::Animation* animation = engine::Animation::create();
    // Frame lengths are in units of 0.1 s: f1 takes 1 and f2 takes 2, so a loop lasts 0.3 s and
    // both loops 0.6 s. The changes fall at 0 (f1), 0.1 (f2), 0.3 (f1), 0.4 (f2) and 0.6
    // (original).
    animation->addFrame(f1, 1);
    animation->addFrame(f2, 2);
    animation->setDelayPerUnit(0.1f);
    animation->setLoops(2);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(engine::Animate::create(animation));
    driver.tick();
    EXPECT_EQ(sprite->shown, (std::vector<engine::Ref*>{f1}));
    driver.advance(0.1);
    EXPECT_EQ(sprite->shown.back(), f2);
    driver.advance(0.2);
    EXPECT_EQ(sprite->shown.back(), f1);  // second loop
    driver.advance(0.3);
    EXPECT_EQ(sprite->getAnimationFrame(), original);
    // Comparing the whole list also shows that a frame is set once when it changes, not again on
    // the ticks in between.
    EXPECT_EQ(sprite->shown, (std::vector<engine::Ref*>{f1, f2, f1, f2, original}));
}

TEST_F(ActionTest, TweenReportsItsValues) {
    FrameNode* target = FrameNode::create();
    scene->addChild(target);
    target->runAction(engine::ActionTween::create(1.0f, "width", 10.0f, 20.0f));
    driver.advance(0.5);
    // back() on an empty vector is undefined, so the test must stop here if no value arrived.
    ASSERT_FALSE(target->tweens.empty());
    EXPECT_EQ(target->tweens.back().first, "width");
    EXPECT_NEAR(target->tweens.back().second, 15.0f, 1e-3);
    driver.advance(0.5);
    EXPECT_NEAR(target->tweens.back().second, 20.0f, 1e-4);
}

TEST_F(ActionTest, ActionManagerCountsAndRemovesByTarget) {
    engine::ActionManager* manager = director->getActionManager();
    Node* other = Node::create();
    scene->addChild(other);
    node->runAction(engine::DelayTime::create(1));
    // runAction returns the action it started, which allows the tag to be set in the same
    // statement.
    node->runAction(engine::DelayTime::create(1))->setTag(3);
    other->runAction(engine::DelayTime::create(1));
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 2u);
    EXPECT_EQ(manager->getNumberOfRunningActionsByTag(node, 3), 1u);
    manager->removeAllActionsFromTarget(node);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(other), 1u);
}

}  // namespace
