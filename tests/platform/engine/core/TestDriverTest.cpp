/*
 * Builds small scenes by hand and checks that the driver finds nodes, sends touches, prints the
 * tree and moves time as tests rely on. Each test starts a scene with runScene(), adds nodes under
 * it, then works through the driver and director that the fixture holds. Touches are seen by a
 * listener bound to a node, and time is read back from the scheduler.
 */
#include "engine/core/TestDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"

namespace {

using engine::Node;
using engine::Vec2;

class Driver : public engine_test::EngineTest {};

TEST_F(Driver, FindsByTagPathAndName) {
    engine::Scene* scene = runScene();
    Node* table = Node::create();
    scene->addChild(table, 0, 789145);
    Node* seat = Node::create();
    table->addChild(seat, 0, 12);
    Node* card = Node::create();
    card->setName("card");
    seat->addChild(card, 0, 3);
    // Each step of a path picks a child of the node found by the step before, starting below the
    // scene: 789145 is the table, 12 the seat, 3 the card. A step may be a tag or a name, and a
    // step with no match gives null.
    EXPECT_EQ(driver.findByTagPath("789145/12/3"), card);
    EXPECT_EQ(driver.findByTagPath("789145/12/card"), card);
    EXPECT_EQ(driver.findByTagPath("789145/99"), nullptr);
    EXPECT_EQ(driver.findByName("card"), card);
    EXPECT_EQ(driver.findByName("nobody"), nullptr);
}

TEST_F(Driver, TapHitsTheNodeCentreInWorldSpace) {
    engine::Scene* scene = runScene();
    Node* button = Node::create();
    button->setContentSize(engine::Size(100, 40));
    button->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    button->setPosition(300, 200);
    scene->addChild(button);
    Vec2 hit;
    std::vector<int> ids;
    auto* l = engine::EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](engine::Touch* t, engine::Event*) {
        hit = t->getLocation();
        ids.push_back(t->getID());
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, button);
    EXPECT_TRUE(driver.tap(button));
    // With the anchor in the middle, the position is also the centre: the 100 x 40 box spans x 250
    // to 350 and y 180 to 220.
    EXPECT_EQ(hit, Vec2(300, 200));
    EXPECT_FALSE(driver.tap(nullptr));
    // Each gesture is the one finger a phone numbers 0, as screens that take only the first finger expect.
    driver.tap(button);
    // The drag starts on the button, so the listener records a third id; the null tap recorded
    // none.
    driver.drag(Vec2(300, 200), Vec2(310, 200));
    EXPECT_EQ(ids, (std::vector<int>{0, 0, 0}));
}

TEST_F(Driver, PrintTreeIsStable) {
    engine::Scene* scene = runScene();
    Node* layer = engine::Layer::create();
    scene->addChild(layer, 0, 789145);
    Node* label = Node::create();
    label->setName("title");
    label->setPosition(480, 600.5f);
    label->setContentSize(engine::Size(200, 30));
    label->setVisible(false);
    layer->addChild(label, 2, 7);
    // Children are indented two spaces deeper than their parent, and the scene's own camera is
    // listed too.
    EXPECT_EQ(driver.printTree(),
              "Scene tag=-1 name=\"\" pos=(0,0) size=(960,640) visible\n"
              "  Camera tag=-1 name=\"\" pos=(0,0) size=(0,0) visible\n"
              "  Layer tag=789145 name=\"\" pos=(0,0) size=(960,640) visible\n"
              "    Node tag=7 name=\"title\" pos=(480,600.5) size=(200,30) hidden\n");
}

TEST_F(Driver, AdvanceLandsExactlyOnTheTime) {
    runScene();
    double start = director->getScheduler()->getCurrentTime();
    driver.advance(0.105);
    EXPECT_NEAR(director->getScheduler()->getCurrentTime() - start, 0.105, 1e-9);
    // Six whole steps of 1/60 s cover 0.1 s, so the last step is the remaining 0.005 s.
    EXPECT_NEAR(director->getDeltaTime(), 0.105 - 6.0 / 60, 1e-6);
}

}  // namespace
