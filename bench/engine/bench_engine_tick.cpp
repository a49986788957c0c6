// One engine tick of a table-sized tree: 5,000 nodes, 1,000 running actions,
// a renderer attached (drawing nothing, so the walk itself is measured).
#include <benchmark/benchmark.h>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"

namespace {

struct NullRenderer : engine::Renderer {
    void beginFrame(const engine::Size&) override {}
    void endFrame() override {}
};

void BM_EngineTick(benchmark::State& state) {
    engine::TestDriver driver;
    engine::Director* director = engine::Director::getInstance();
    NullRenderer renderer;
    director->setRenderer(&renderer);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    driver.tick();
    // 50 groups of 99 children: 5,000 nodes with the groups and the scene.
    int actions = 0;
    // The groups and their 4,950 children make 5,000 nodes; the scene is one more.
    for (int g = 0; g < 50; ++g) {
        engine::Node* group = engine::Node::create();
        group->setPosition(static_cast<float>(g * 10), 0);
        // Mixed orders, 0 to 2 here and 0 to 4 among the children, make the drawing order differ
        // from the order of adding.
        scene->addChild(group, g % 3);
        for (int i = 0; i < 99; ++i) {
            engine::Node* node = engine::Node::create();
            node->setContentSize(engine::Size(40, 60));
            node->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
            node->setPosition(static_cast<float>(i), static_cast<float>(g));
            group->addChild(node, i % 5);
            // i = 0, 5, ... 95 gives 20 nodes a group, so 50 groups reach exactly the 1,000
            // actions.
            if (actions < 1000 && i % 5 == 0) {
                // The two moves cancel out every two seconds, so nodes do not drift, and the
                // endless repeat keeps the number of actions constant however many iterations run.
                auto* move = engine::MoveBy::create(1.0f, engine::Vec2(10, 0));
                auto* back = engine::MoveBy::create(1.0f, engine::Vec2(-10, 0));
                node->runAction(engine::RepeatForever::create(engine::Sequence::create(move, back)));
                ++actions;
            }
        }
    }
    // Left untimed, so that the first tick after building the tree does not count in the result.
    driver.tick();
    for (auto _ : state) driver.tick(1.0 / 60);
    // Reported so that a run shows the load it really carried.
    state.counters["actions"] = static_cast<double>(director->getActionManager()->getNumberOfRunningActions());
}

BENCHMARK(BM_EngineTick)->Unit(benchmark::kMicrosecond);

}  // namespace
