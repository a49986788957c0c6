// The application base class: one instance at a time, and a launch that runs
// the context-attribute callback first and happens once.
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

using engine::Application;
using engine::GLContextAttrs;
using engine::GLView;

// Logs the callbacks in the order they come and answers the launch with the result chosen at
// construction, so that both outcomes can be tested.
class RecordingApp : public Application {
public:
    explicit RecordingApp(bool launches = true) : launches_(launches) {}

    void initGLContextAttrs() override {
        calls.push_back("attrs");
        // These values differ from those the launch test sets beforehand, so reading them back
        // proves that this callback's choice took effect.
        GLView::setGLContextAttrs(GLContextAttrs{8, 8, 8, 8, 24, 8});
    }
    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        return launches_;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    void setLocationParams(double, double, double, double) override {}

    std::vector<std::string> calls;

private:
    bool launches_;
};

class ApplicationTest : public engine_test::EngineTest {};

TEST_F(ApplicationTest, TheInstanceFollowsConstructionAndDestruction) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        // The block ends the object's life, so that the check after it sees what the destructor
        // did.
        RecordingApp first;
        EXPECT_EQ(Application::getInstance(), &first);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);

    auto older = std::make_unique<RecordingApp>();
    auto newer = std::make_unique<RecordingApp>();  // misuse: logged, the newer one is the instance
    EXPECT_EQ(Application::getInstance(), newer.get());
    // A destructor that cleared the instance without comparing it with itself would lose the newer
    // object here.
    older.reset();
    EXPECT_EQ(Application::getInstance(), newer.get()) << "a replaced object leaving does not clear the instance";
    newer.reset();
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST_F(ApplicationTest, StartAsksForTheContextFirstAndLaunchesOnce) {
    struct Case {
        bool launches;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.launches ? "launch answers true" : "launch answers false");
        GLView::setGLContextAttrs(GLContextAttrs{1, 1, 1, 1, 1, 1});  // so the app's own ask shows
        // Built anew in each round and destroyed at its end, so the two cases never have two
        // applications alive at once.
        RecordingApp app(c.launches);
        EXPECT_FALSE(app.isLaunched());
        EXPECT_EQ(app.start(), c.launches);
        // Reports that the launch has taken place, not that it succeeded: it is true even when the
        // launch answered false.
        EXPECT_TRUE(app.isLaunched());
        EXPECT_EQ(app.calls, (std::vector<std::string>{"attrs", "launch"}));
        EXPECT_EQ(GLView::getGLContextAttrs(), (GLContextAttrs{8, 8, 8, 8, 24, 8}));
        EXPECT_EQ(app.start(), c.launches) << "a second start answers the first result";
        EXPECT_EQ(app.calls.size(), 2u) << "and launches nothing";
    }
}

}  // namespace
