/*
 * Checks how the director applies scene changes, screen sizes, pausing, ending and drawing.
 * Requests to run, push, pop or replace a scene take effect at the next tick, so a test makes the
 * request, ticks and then looks at the running scene or at a log of callbacks. LoggingScene writes
 * that log into the fixture's vector, while Named nodes write their draw order into an
 * OrderRenderer. Screen policies run as a table of cases.
 */
#include "engine/core/Director.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Node.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scheduler.h"

namespace {

using engine::Director;
using engine::ResolutionPolicy;
using engine::Scene;

class DirectorTest : public engine_test::EngineTest {
protected:
    std::vector<std::string> log;  // outlives the scenes (reset in TearDown)
};

class LoggingScene : public Scene {
public:
    // Sets log_ before the scene can be run, because the callbacks use it unchecked. autorelease
    // leaves the first reference to the pool, so the scene must be handed to the director before
    // the pool drains.
    static LoggingScene* make(const std::string& name, std::vector<std::string>* log) {
        auto* scene = new LoggingScene();
        scene->init();
        scene->setName(name);
        scene->log_ = log;
        scene->autorelease();
        return scene;
    }
    // The enter and exit overrides log without calling Scene's own versions; only cleanup passes
    // the call on.
    void onEnter() override { log_->push_back(getName() + ".enter"); }
    void onEnterTransitionDidFinish() override { log_->push_back(getName() + ".finish"); }
    void onExitTransitionDidStart() override { log_->push_back(getName() + ".exitStart"); }
    void onExit() override { log_->push_back(getName() + ".exit"); }
    void cleanup() override {
        log_->push_back(getName() + ".cleanup");
        Scene::cleanup();
    }

private:
    std::vector<std::string>* log_ = nullptr;
};

TEST_F(DirectorTest, PushPopReplaceOrder) {
    LoggingScene* a = LoggingScene::make("A", &log);
    director->runWithScene(a);
    EXPECT_EQ(director->getRunningScene(), nullptr);  // from the next tick
    driver.tick();
    EXPECT_EQ(director->getRunningScene(), a);
    EXPECT_EQ(log, (std::vector<std::string>{"A.enter", "A.finish"}));

    log.clear();
    LoggingScene* b = LoggingScene::make("B", &log);
    director->pushScene(b);
    driver.tick();
    // A scene that is pushed over exits without cleanup, as it stays on the stack and will enter
    // again. Scenes that leave for good, by pop or replace below, are cleaned up as well.
    EXPECT_EQ(log, (std::vector<std::string>{"A.exitStart", "A.exit", "B.enter", "B.finish"}));
    EXPECT_EQ(director->getSceneCount(), 2u);

    log.clear();
    director->popScene();
    driver.tick();
    // B is finished completely, cleanup included, before A enters, so the two are never both
    // active.
    EXPECT_EQ(log, (std::vector<std::string>{"B.exitStart", "B.exit", "B.cleanup", "A.enter", "A.finish"}));

    log.clear();
    LoggingScene* c = LoggingScene::make("C", &log);
    director->replaceScene(c);
    EXPECT_EQ(director->getRunningScene(), a);
    driver.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"A.exitStart", "A.exit", "A.cleanup", "C.enter", "C.finish"}));
    EXPECT_EQ(director->getSceneCount(), 1u);
}

TEST_F(DirectorTest, PopToRootAndPoppingTheLastSceneEnds) {
    director->runWithScene(LoggingScene::make("A", &log));
    director->pushScene(LoggingScene::make("B", &log));
    director->pushScene(LoggingScene::make("C", &log));
    driver.tick();
    // From three scenes deep this goes straight back to A. Popping A too empties the stack, which
    // leaves no running scene and requests the end.
    director->popToRootScene();
    driver.tick();
    EXPECT_EQ(director->getRunningScene()->getName(), "A");
    director->popScene();
    driver.tick();
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_TRUE(director->isEndRequested());
}

TEST_F(DirectorTest, RunTwiceBeforeATickKeepsTheLastScene) {
    director->runWithScene(LoggingScene::make("A", &log));
    director->runWithScene(LoggingScene::make("B", &log));
    driver.tick();
    ASSERT_NE(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getRunningScene()->getName(), "B");
    EXPECT_EQ(director->getSceneCount(), 1u);
    // A was dropped while still waiting for the tick, so it neither entered nor exited and does
    // not appear in the log.
    EXPECT_EQ(log, (std::vector<std::string>{"B.enter", "B.finish"}));
}

TEST_F(DirectorTest, SceneHasADefaultCameraFirst) {
    Scene* scene = runScene();
    engine::Node* layer = engine::Layer::create();
    scene->addChild(layer, 0, 789145);
    // One child was added here and two are counted: the scene brings its own camera, and it sits
    // at index 0. Code that walks the children by index has to allow for it.
    ASSERT_EQ(scene->getChildrenCount(), 2u);
    EXPECT_EQ(scene->getChildren()[0], scene->getDefaultCamera());
    EXPECT_EQ(scene->getChildren()[1], layer);
    EXPECT_EQ(layer->getContentSize(), director->getVisibleSize());
}

struct PolicyCase {
    const char* name;
    float frameW, frameH;
    ResolutionPolicy policy;
    // The expected results, in design units, for a design of 960 x 640. The frame size above is in
    // screen pixels.
    engine::Size win;
    engine::Size visible;
    engine::Vec2 origin;
};

// Test output names the case instead of dumping its bytes.
void PrintTo(const PolicyCase& c, std::ostream* os) { *os << c.name; }

class Policies : public DirectorTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(Policies, VisibleSizeAndOrigin) {
    const PolicyCase& c = GetParam();
    director->setFrameSize(c.frameW, c.frameH);
    director->setDesignResolutionSize(960, 640, c.policy);
    EXPECT_EQ(director->getWinSize(), c.win);
    EXPECT_NEAR(director->getVisibleSize().width, c.visible.width, 0.01);
    EXPECT_NEAR(director->getVisibleSize().height, c.visible.height, 0.01);
    EXPECT_NEAR(director->getVisibleOrigin().x, c.origin.x, 0.01);
    EXPECT_NEAR(director->getVisibleOrigin().y, c.origin.y, 0.01);
    // A frame pixel and its world point map back and forth.
    engine::Vec2 world = director->convertToGL(engine::Vec2(c.frameW / 2, c.frameH / 2));
    engine::Vec2 frame = director->convertToUI(world);
    EXPECT_NEAR(frame.x, c.frameW / 2, 0.01);
    EXPECT_NEAR(frame.y, c.frameH / 2, 0.01);
}

// Fixed height on 1920 x 1080 gives 1920 * 640 / 1080 = 1137.8, expected as the whole number 1138.
// Fixed width on 1024 x 768 gives 960 * 768 / 1024 = 720. No border scales by the larger ratio,
// 1920 / 960 = 2, so 1080 / 2 = 540 of the 640 units show, and the 100 cut off are split evenly,
// which puts the origin at y = 50.
INSTANTIATE_TEST_SUITE_P(
    Director, Policies,
    ::testing::Values(
        // The game's own choice: ratio below 1.5 fixed width, else fixed height.
        PolicyCase{"fixed_height_16x9", 1920, 1080, ResolutionPolicy::FIXED_HEIGHT, {1138, 640}, {1138, 640}, {0, 0}},
        PolicyCase{"fixed_width_4x3", 1024, 768, ResolutionPolicy::FIXED_WIDTH, {960, 720}, {960, 720}, {0, 0}},
        PolicyCase{"show_all_16x9", 1920, 1080, ResolutionPolicy::SHOW_ALL, {960, 640}, {960, 640}, {0, 0}},
        PolicyCase{"exact_fit", 1920, 1080, ResolutionPolicy::EXACT_FIT, {960, 640}, {960, 640}, {0, 0}},
        PolicyCase{"no_border_16x9", 1920, 1080, ResolutionPolicy::NO_BORDER, {960, 640}, {960, 540}, {0, 50}},
        PolicyCase{"same_ratio", 1440, 960, ResolutionPolicy::FIXED_HEIGHT, {960, 640}, {960, 640}, {0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(DirectorTest, PauseHoldsTimersAndStopAnimationHoldsEverything) {
    Scene* scene = runScene();
    int fired = 0;
    scene->schedule([&](float) { ++fired; }, 0.5f, "t");
    director->pause();
    driver.advance(2.0);
    EXPECT_EQ(fired, 0);
    director->resume();
    // Four intervals went by during the pause. They must not be caught up: half a second after
    // resuming gives one call, not five.
    driver.advance(0.5);
    EXPECT_EQ(fired, 1);
    director->stopAnimation();
    driver.advance(2.0);
    EXPECT_EQ(fired, 1);
    director->startAnimation();
    driver.advance(0.5);
    EXPECT_EQ(fired, 2);
}

TEST_F(DirectorTest, EndFromAnotherThreadStopsRun) {
    runScene();
    // Drops the fixture's clock, which moves only when the driver moves it, and shortens the
    // interval so that run() reaches its third tick quickly.
    director->setClock(nullptr);
    director->setAnimationInterval(0.001);
    int ticks = 0;
    director->getScheduler()->schedule(
        [&](float) {
            // join holds this tick until end() has returned, so the request is in place before the
            // loop goes on. It also means that end() must not wait for the main thread, which is
            // blocked here.
            if (++ticks == 3) std::thread([] { Director::getInstance()->end(); }).join();
        },
        director, 0.0f, false, "count");
    director->run();
    EXPECT_GE(ticks, 3);
}

// Records which nodes drew, in order.
struct OrderRenderer : engine::Renderer {
    // Clearing here makes drawn hold the latest frame alone, while frames counts the finished
    // ones.
    void beginFrame(const engine::Size& size) override {
        frame = size;
        drawn.clear();
    }
    void endFrame() override { ++frames; }
    engine::Size frame;
    std::vector<std::string> drawn;
    int frames = 0;
};

class Named : public engine::Node {
public:
    static Named* make(const std::string& name, OrderRenderer* renderer) {
        auto* node = new Named();
        node->setName(name);
        node->renderer_ = renderer;
        node->autorelease();
        return node;
    }
    // Ignores the renderer passed in and writes to the one given to make(), which avoids a cast.
    // That renderer must therefore outlive the node's last draw.
    void draw(engine::Renderer*, const engine::AffineTransform&, std::uint8_t) override {
        renderer_->drawn.push_back(getName());
    }

private:
    OrderRenderer* renderer_ = nullptr;
};

TEST_F(DirectorTest, DrawsInZOrderSkippingHiddenAndGlobalZLast) {
    Scene* scene = runScene();
    OrderRenderer renderer;
    director->setRenderer(&renderer);
    Named* parent = Named::make("parent", &renderer);
    scene->addChild(parent);
    parent->addChild(Named::make("front", &renderer), 1);
    parent->addChild(Named::make("back", &renderer), -1);
    Named* hidden = Named::make("hidden", &renderer);
    hidden->setVisible(false);
    parent->addChild(hidden);
    Named* floating = Named::make("floating", &renderer);
    // Its local z of -5 would draw it first; the global z of 1 takes precedence and puts it after
    // the nodes left at the default. Within parent, the child at -1 draws before parent itself and
    // the child at 1 after it.
    floating->setGlobalZOrder(1);
    scene->addChild(floating, -5);
    driver.tick();
    EXPECT_EQ(renderer.frames, 1);
    EXPECT_EQ(renderer.frame, director->getFrameSize());
    EXPECT_EQ(renderer.drawn, (std::vector<std::string>{"back", "parent", "front", "floating"}));
}

TEST_F(DirectorTest, DrawFrameDrawsWithoutATick) {
    Scene* scene = runScene();
    OrderRenderer renderer;
    scene->addChild(Named::make("only", &renderer));
    int ran = 0;
    director->getScheduler()->performFunctionInMainThread([&] { ++ran; });
    // No renderer is set yet, so there is nothing to draw with and the call answers false.
    EXPECT_FALSE(director->drawFrame());
    director->setRenderer(&renderer);
    unsigned long long frames = director->getTotalFrames();
    EXPECT_TRUE(director->drawFrame());
    EXPECT_EQ(renderer.drawn, (std::vector<std::string>{"only"}));
    // Drawing alone neither counts as a frame nor runs the queued function; both are left to a
    // tick.
    EXPECT_EQ(director->getTotalFrames(), frames);
    EXPECT_EQ(ran, 0);
}

TEST_F(DirectorTest, TickFromInsideATickIsRefused) {
    Scene* scene = runScene();
    int fired = 0;
    scene->schedule(
        [&](float) {
            ++fired;
            director->tick();  // would run this timer's list again
        },
        0.0f, "again");
    // With an interval of 0 the timer is due on each tick, so an inner tick that went through
    // would raise the count above 1.
    driver.tick(0.1);
    EXPECT_EQ(fired, 1);
}

TEST_F(DirectorTest, ResetForTestingLeavesNothingBehind) {
    Scene* scene = runScene();
    scene->schedule([](float) {}, 1.0f, "t");
    // Should the reset leave this in the queue, the tick inside runScene below would run it and
    // fail the test.
    director->getScheduler()->performFunctionInMainThread([] { FAIL() << "must not run after reset"; });
    director->setFrameSize(100, 100);
    director->resetForTesting();
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getSceneCount(), 0u);
    EXPECT_EQ(director->getFrameSize(), engine::Size(960, 640));
    EXPECT_TRUE(director->getScheduler()->takeAllFunctionsToPerform().empty());
    // The action manager still runs after a reset.
    director->setClock(&driver.clock());
    runScene();
    // The action manager is itself driven by the scheduler. A reset that clears the scheduler has
    // to register it again, or actions would no longer advance.
    EXPECT_TRUE(director->getScheduler()->isUpdateScheduled(director->getActionManager()));
}

}  // namespace
