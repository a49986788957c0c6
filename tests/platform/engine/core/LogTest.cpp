/*
 * Replaces the engine's log sink to check how wrong or pointless calls are reported: misuse gives
 * an error line and is otherwise ignored, while removing a missing child gives just a debug line.
 * The sinks write into a fixture member or a test's local vector, so they have to be taken out
 * before those are destroyed.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Node.h"

namespace {

class Misuse : public engine_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Other levels are dropped here, so the counts in the test are counts of errors alone.
        engine::setLogSinkForTesting([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        // The sink holds this. Taking it out first also keeps lines logged during the base
        // teardown out of errors.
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
    // The first addChild is legal and the second is refused, which makes one error; the child
    // stays with a.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Node.cpp:"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("already has a parent"), std::string::npos) << errors[0];
    EXPECT_EQ(child->getParent(), a);

    // A null callback adds the second error and leaves no timer under the key. The null action
    // below adds the third and comes back as null.
    director->getScheduler()->schedule(nullptr, a, 1.0f, false, "k");
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(director->getScheduler()->isScheduled("k", a));
    EXPECT_EQ(a->runAction(nullptr), nullptr);
    EXPECT_EQ(errors.size(), 3u);
}

// Removing a child that is not there is part of normal use: a debug line,
// which the default threshold drops and a debug threshold lets through.
using LogThreshold = engine_test::EngineTest;

TEST_F(LogThreshold, AMissingChildIsADebugLineBelowTheDefault) {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    engine::setLogSinkForTesting([&lines](engine::LogLevel level, const std::string& line) {
        lines.emplace_back(level, line);
    });
    ASSERT_EQ(engine::logThreshold(), engine::LogLevel::Info);
    engine::Node* parent = engine::Node::create();
    parent->retain();
    parent->removeChildByTag(17, true);
    EXPECT_TRUE(lines.empty());
    engine::setLogThreshold(engine::LogLevel::Debug);
    parent->removeChildByTag(17, true);
    // Restored before the ASSERT below, which leaves the function when it fails.
    engine::setLogThreshold(engine::LogLevel::Info);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, engine::LogLevel::Debug);
    EXPECT_NE(lines[0].second.find("[engine debug]"), std::string::npos) << lines[0].second;
    EXPECT_NE(lines[0].second.find("no child with tag 17"), std::string::npos) << lines[0].second;
    // Warnings and errors still pass the default threshold.
    ENGINE_LOG_WARNING("a warning %d", 1);
    // One debug line from the second removal plus this warning makes two.
    EXPECT_EQ(lines.size(), 2u);
    engine::setLogSinkForTesting(nullptr);
    parent->release();
}

}  // namespace
