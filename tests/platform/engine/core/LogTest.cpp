#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Node.h"

namespace {

class Misuse : public engine_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::setLogSinkForTesting([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        engine::setLogSinkForTesting(nullptr);
        EngineTest::TearDown();
    }
    std::vector<std::string> errors;
};

TEST_F(Misuse, IsLoggedWithFileAndLineAndIgnored) {
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    engine::Node* child = engine::Node::create();
    a->addChild(child);
    b->addChild(child);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Node.cpp:"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("already has a parent"), std::string::npos) << errors[0];
    EXPECT_EQ(child->getParent(), a);

    director->getScheduler()->schedule(nullptr, a, 1.0f, false, "k");
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(director->getScheduler()->isScheduled("k", a));
    EXPECT_EQ(a->runAction(nullptr), nullptr);
    EXPECT_EQ(errors.size(), 3u);
}

}  // namespace
