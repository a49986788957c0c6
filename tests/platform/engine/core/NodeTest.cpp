/*
 * Checks the scene-graph node: child order, lifecycle callbacks, timers and actions across
 * removal, coordinate conversion, opacity and drawing. Tests that need a live tree call runScene
 * first and then move virtual time with driver.advance or driver.tick, since a node's timers run
 * just while it is in the running scene. Nodes come from create with no owner of their own, so a
 * test that uses a node after removal and further ticks holds it in a RefPtr.
 */
#include "engine/core/Node.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Renderer.h"

namespace {

using engine::Node;
using engine::Vec2;

class NodeTest : public engine_test::EngineTest {};

// Lists the children in the order the parent stores them, which is the order the z tests are
// about.
std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> out;
    for (const Node* child : parent->getChildren()) out.push_back(child->getName());
    return out;
}

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

TEST_F(NodeTest, ChildOrderIsByLocalZThenArrival) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 1);
    parent->addChild(named("d"), 0);
    // b has z -1 and d has 0; a and c share 1, so a stays ahead because it was added first.
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "d", "a", "c"}));
    // A changed z arrives last among its equals.
    parent->getChildByName("a")->setLocalZOrder(0);
    // Back at 1, a lines up behind c, which kept its place in the meantime. The detour through 0
    // makes this a real change of z.
    parent->getChildByName("a")->setLocalZOrder(1);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "d", "c", "a"}));
}

TEST_F(NodeTest, TagsNamesAndMisuse) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child, 0, 789145);
    EXPECT_EQ(parent->getChildByTag(789145), child);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(parent->getChildByTag(1), nullptr);
    // A child that already has a parent is refused.
    Node* other = Node::create();
    other->addChild(child);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    // Null and the node itself are both refused, so the count stays at the one real child.
    parent->addChild(nullptr);
    parent->addChild(parent);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    parent->removeChildByTag(789145);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// Writes each lifecycle callback to a shared log. The enter side logs after the base call and the
// exit side before it, and still P.enter precedes A.enter and A.exit precedes P.exit. So the base
// versions of these callbacks do not walk the children themselves; code that does so inside them
// would change the recorded order.
class Recorder : public Node {
public:
    // The log must be set before the node enters a scene, because the callbacks use the pointer
    // unchecked. It also has to outlive the node's last callback.
    static Recorder* make(const std::string& name, std::vector<std::string>* log) {
        auto* node = new Recorder();
        node->setName(name);
        node->log_ = log;
        node->autorelease();
        return node;
    }
    void onEnter() override {
        Node::onEnter();
        // The suffix appears when the node is not yet running after the base call. The expected
        // list has no suffix, so Node::onEnter must have set the running state by then.
        log_->push_back(getName() + ".enter" + (isRunning() ? "" : "(not running)"));
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        log_->push_back(getName() + ".finish");
    }
    void onExitTransitionDidStart() override {
        log_->push_back(getName() + ".exitStart");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        log_->push_back(getName() + ".exit");
        Node::onExit();
    }
    void cleanup() override {
        log_->push_back(getName() + ".cleanup");
        Node::cleanup();
    }

private:
    std::vector<std::string>* log_ = nullptr;
};

TEST_F(NodeTest, LifecycleOrder) {
    engine::Scene* scene = runScene();
    std::vector<std::string> log;
    Recorder* p = Recorder::make("P", &log);
    p->addChild(Recorder::make("A", &log));
    p->addChild(Recorder::make("B", &log));
    EXPECT_TRUE(log.empty());  // nothing runs outside the running scene
    scene->addChild(p);
    // The whole subtree enters before any node gets its finish call, and in both passes the parent
    // comes before its children.
    EXPECT_EQ(log, (std::vector<std::string>{"P.enter", "A.enter", "B.enter", "P.finish", "A.finish", "B.finish"}));
    log.clear();
    p->removeFromParent();
    // Leaving runs the other way: children before the parent for exitStart and then exit. Cleanup
    // comes last and goes from the parent down.
    EXPECT_EQ(log, (std::vector<std::string>{"A.exitStart", "B.exitStart", "P.exitStart", "A.exit", "B.exit",
                                             "P.exit", "P.cleanup", "A.cleanup", "B.cleanup"}));
    EXPECT_FALSE(p->isRunning());
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndTimers) {
    engine::Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.1f, "tick");
    node->scheduleEngineTimer([&](float) { ++fired; }, 0.1f, engine::kRepeatForever, 0.0f, "widget");
    // An action that survived the removal would carry the node to (100, 0) in the second simulated
    // below, so the position check at the end would catch it.
    node->runAction(engine::MoveBy::create(1.0f, Vec2(100, 0)));
    // Removal drops the parent's reference; this one keeps the node valid for the checks and the
    // second addChild.
    engine::RefPtr<Node> keep(node);
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled("tick"));
    EXPECT_FALSE(node->isEngineTimerScheduled("widget"));
    // Added again: nothing comes back.
    scene->addChild(node);
    driver.advance(1.0);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
}

TEST_F(NodeTest, RemovalWithoutCleanupPausesAndReAddResumes) {
    engine::Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.5f, "tick");
    engine::RefPtr<Node> keep(node);
    // Passing false keeps the timer but pauses it, where removal with cleanup would drop it.
    node->removeFromParentAndCleanup(false);
    driver.advance(2.0);
    EXPECT_EQ(fired, 0);
    scene->addChild(node);
    driver.advance(1.0);
    // One second at a 0.5 s interval gives two firings. The four that would have fallen in the two
    // seconds outside the scene are not made up.
    EXPECT_EQ(fired, 2);
}

TEST_F(NodeTest, TimersOfANodeOutsideTheSceneWaitUntilItEnters) {
    engine::Scene* scene = runScene();
    Node* node = Node::create();
    engine::RefPtr<Node> keep(node);
    int fired = 0;
    // The node is in no scene yet, so the timer is accepted but waits. Its 0.5 s count from entry,
    // and the full second that passes before that does not use them up.
    node->scheduleOnce([&](float) { ++fired; }, 0.5f, "once");
    driver.advance(1.0);
    EXPECT_EQ(fired, 0);
    scene->addChild(node);
    driver.advance(0.5);
    EXPECT_EQ(fired, 1);
}

TEST_F(NodeTest, UnscheduleAllCallbacksKeepsEngineTimers) {
    engine::Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    int game = 0;
    int widget = 0;
    node->schedule([&](float) { ++game; }, 0.5f, "k");
    // The same key as the game timer on purpose: both calls below must miss this one, which then
    // fires at 0.5 s and 1.0 s.
    node->scheduleEngineTimer([&](float) { ++widget; }, 0.5f, engine::kRepeatForever, 0.0f, "k");
    node->unscheduleAllCallbacks();
    node->unschedule("k");
    driver.advance(1.0);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(widget, 2);
}

// Rotations are in degrees. The local point is in the child's own space, and expectedWorld is that
// point after the child's and then the parent's transform.
struct ConversionCase {
    const char* name;
    Vec2 parentPosition;
    float parentScale;
    float parentRotation;
    Vec2 childPosition;
    Vec2 childAnchor;
    float childScale;
    float childRotation;
    Vec2 localPoint;
    Vec2 expectedWorld;
};

// Test output names the case instead of dumping its bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class Conversion : public NodeTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(Conversion, NodeToWorldAndBack) {
    const ConversionCase& c = GetParam();
    Node* parent = Node::create();
    parent->setPosition(c.parentPosition);
    parent->setScale(c.parentScale);
    parent->setRotation(c.parentRotation);
    Node* child = Node::create();
    // The size gives the anchor fractions a meaning: (0.5, 0.5) of 100 x 50 is the local point
    // (50, 25).
    child->setContentSize(engine::Size(100, 50));
    child->setAnchorPoint(c.childAnchor);
    child->setPosition(c.childPosition);
    child->setScale(c.childScale);
    child->setRotation(c.childRotation);
    parent->addChild(child);
    Vec2 world = child->convertToWorldSpace(c.localPoint);
    EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-3);
    EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-3);
    // The computed world point is fed back, so this checks the inverse transform against the
    // forward one.
    Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.localPoint.x, 1e-3);
    EXPECT_NEAR(back.y, c.localPoint.y, 1e-3);
}

// Two rows traced. In "scale", (10, 0) x 1.5 + (10, 10) = (25, 10), and the parent's 2 makes it
// (50, 20). In "everything", the local point is the anchor, so it lies at (10, 0) in the parent;
// scaling gives (20, 0), the clockwise quarter turn gives (0, -20), and the parent's position
// gives (100, -20).
INSTANTIATE_TEST_SUITE_P(
    Node, Conversion,
    ::testing::Values(
        ConversionCase{"plain", {10, 20}, 1, 0, {5, 5}, {0, 0}, 1, 0, {1, 2}, {16, 27}},
        // The anchor point sits on the position.
        ConversionCase{"anchor", {0, 0}, 1, 0, {200, 100}, {0.5f, 0.5f}, 1, 0, {50, 25}, {200, 100}},
        ConversionCase{"scale", {0, 0}, 2, 0, {10, 10}, {0, 0}, 1.5f, 0, {10, 0}, {50, 20}},
        // Positive rotation is clockwise: local +x points down in the world.
        ConversionCase{"rotation", {0, 0}, 1, 0, {100, 100}, {0, 0}, 1, 90, {10, 0}, {100, 90}},
        ConversionCase{"everything", {100, 0}, 2, 90, {10, 0}, {0.5f, 0.5f}, 1, 0, {50, 25}, {100, -20}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(NodeTest, BoundingBoxAndAnchorRelativeConversion) {
    Node* node = Node::create();
    node->setContentSize(engine::Size(100, 50));
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(200, 100);
    // The box starts at the position less the anchor's share of the size: 200 - 50 = 150 and 100 -
    // 25 = 75.
    EXPECT_EQ(node->getBoundingBox(), engine::Rect(150, 75, 100, 50));
    node->setRotation(90);
    // A quarter turn about the centre swaps the sides, so the left edge is 200 - 50 / 2 = 175.
    engine::Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 175, 1e-3);
    EXPECT_NEAR(box.size.width, 50, 1e-3);
    EXPECT_NEAR(box.size.height, 100, 1e-3);
    // This conversion measures from the anchor point, which sits on the position (200, 100), so
    // the result is zero.
    Vec2 ar = node->convertToNodeSpaceAR(Vec2(200, 100));
    EXPECT_NEAR(ar.x, 0, 1e-3);
    EXPECT_NEAR(ar.y, 0, 1e-3);
    // Now the lower left corner sits on the position, whatever the anchor is.
    node->setIgnoreAnchorPointForPosition(true);
    node->setRotation(0);
    EXPECT_EQ(node->getBoundingBox(), engine::Rect(200, 100, 100, 50));
}

TEST_F(NodeTest, OpacityCascadesOnlyWhenAsked) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    // The two opacities multiply as fractions of 255: 128 x 128 / 255 is about 64.25, stored as
    // 64. The child's own opacity stays at 128, so switching the cascade off brings that value
    // back.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getOpacity(), 128);
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

// A node whose draw removes its siblings: the visit must not trip over it.
class Vandal : public Node {
public:
    ENGINE_CREATE_FUNC(Vandal)
    void draw(engine::Renderer*, const engine::AffineTransform&, std::uint8_t) override {
        // This node goes along with its siblings while its own draw is still running, so the visit
        // must keep what it is walking over alive until it is done.
        if (getParent()) getParent()->removeAllChildren();
    }
};

// Counts the frames that were begun, which shows that the tick really drew something.
struct CountingRenderer : engine::Renderer {
    void beginFrame(const engine::Size&) override { ++frames; }
    void endFrame() override {}
    int frames = 0;
};

TEST_F(NodeTest, ChangingChildrenDuringAVisitIsSafe) {
    engine::Scene* scene = runScene();
    Node* holder = Node::create();
    scene->addChild(holder);
    holder->addChild(Vandal::create());
    // These share the first child's z and were added after it, so they are still waiting to be
    // visited when its draw removes them.
    for (int i = 0; i < 5; ++i) holder->addChild(Node::create());
    CountingRenderer renderer;
    director->setRenderer(&renderer);
    driver.tick();
    EXPECT_EQ(renderer.frames, 1);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

TEST_F(NodeTest, DescriptionIsTheClassName) {
    EXPECT_EQ(Node::create()->getDescription(), "Node");
    // A class from the engine namespace is described without its qualifier, while one from an
    // unnamed namespace keeps it.
    EXPECT_EQ(Vandal::create()->getDescription(), "(anonymous namespace)::Vandal");
    EXPECT_EQ(engine::Scene::create()->getDescription(), "Scene");
}

}  // namespace
