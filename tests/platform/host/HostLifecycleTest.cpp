// The host's lifecycle entries (host::native::engineView) reach the engine's
// application object through the engine's main-thread queue: called from a
// host thread, they run on the main thread, in the host's order, when the
// loop drains the queue.
#include "engine/lifecycle/HostLifecycle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/TestDriver.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"
#include "host/NativeCallback.h"
#include "host/NativeCallbacks.h"

namespace {

namespace view = host::native::engineView;
using engine::Director;
using engine::Size;

// Records each call with the frame it saw and whether it ran on the main thread.
class RecordingApp : public engine::Application {
public:
    explicit RecordingApp(bool launches = true) : launches_(launches) {}

    bool applicationDidFinishLaunching() override {
        record("launch " + frame());
        return launches_;
    }
    void applicationDidEnterBackground() override { record("background"); }
    void applicationWillEnterForeground() override { record("foreground"); }
    void applicationScreenSizeChanged(int width, int height) override {
        record("size " + std::to_string(width) + "x" + std::to_string(height) + " frame " + frame());
        Application::applicationScreenSizeChanged(width, height);
    }
    void setLocationParams(double, double, double, double) override {}

    std::vector<std::string> calls;
    std::vector<bool> onMain;

private:
    static std::string frame() {
        const Size s = Director::getInstance()->getFrameSize();
        return std::to_string(static_cast<int>(s.width)) + "x" + std::to_string(static_cast<int>(s.height));
    }
    void record(const std::string& what) {
        calls.push_back(what);
        onMain.push_back(Director::getInstance()->isMainThread());
    }
    bool launches_;
};

// Host calls written as words: "created W H", "changed W H", "pause", "resume".
void callHost(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    int32_t w = 0;
    int32_t h = 0;
    in >> word >> w >> h;
    if (word == "created") view::onSurfaceCreated(w, h);
    if (word == "changed") view::onSurfaceChanged(w, h);
    if (word == "pause") view::onPause();
    if (word == "resume") view::onResume();
}

// Makes the calls on a thread of their own, as the Java side does.
void callHostFromAnotherThread(const std::vector<std::string>& lines) {
    std::thread hostThread([&lines] {
        for (const std::string& line : lines) callHost(line);
    });
    hostThread.join();
}

class HostLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::resetNativeCallbacksForTesting();
        driver_ = std::make_unique<engine::TestDriver>();
    }
    void TearDown() override {
        app_.reset();
        driver_.reset();  // resets the Director
        host::resetNativeCallbacksForTesting();
    }

    std::unique_ptr<engine::TestDriver> driver_;
    std::unique_ptr<RecordingApp> app_;
};

struct SequenceCase {
    const char* name;
    std::vector<std::string> host;
    std::vector<std::string> app;  // what the application hears, in order
    Size frame;                    // the Director's frame afterwards
};

std::ostream& operator<<(std::ostream& os, const SequenceCase& c) { return os << c.name; }

class HostLifecycleSequenceTest : public HostLifecycleTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(HostLifecycleSequenceTest, CallsFromTheHostThreadRunOnTheMainThreadInOrderAtTheNextTick) {
    const SequenceCase& c = GetParam();
    app_ = std::make_unique<RecordingApp>();
    engine::HostLifecycle::install();
    ASSERT_TRUE(host::hasMainThreadPoster()) << "the engine's queue became the host's poster";
    callHostFromAnotherThread(c.host);
    EXPECT_TRUE(app_->calls.empty()) << "nothing runs on the host thread";
    EXPECT_EQ(Director::getInstance()->getFrameSize(), Size(960, 640));

    driver_->tick(1.0 / 60);
    EXPECT_EQ(app_->calls, c.app);
    EXPECT_EQ(app_->onMain, std::vector<bool>(c.app.size(), true));
    EXPECT_EQ(Director::getInstance()->getFrameSize(), c.frame);
    driver_->tick(1.0 / 60);
    EXPECT_EQ(app_->calls.size(), c.app.size()) << "each call runs once";
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, HostLifecycleSequenceTest,
    ::testing::Values(
        // The application hears a new size while the frame still has the old one.
        SequenceCase{"LaunchPauseResumeResize",
                     {"created 1920 1080", "pause", "resume", "changed 1024 768"},
                     {"launch 1920x1080", "background", "foreground", "size 1024x768 frame 1920x1080"},
                     Size(1024, 768)},
        // Before the launch there is nothing to pause or resize.
        SequenceCase{"NothingReachesAnAppNotLaunched",
                     {"pause", "changed 800 600", "resume", "created 1280 720", "resume"},
                     {"launch 1280x720", "foreground"},
                     Size(1280, 720)},
        // A surface made again does not launch twice; only a new size is news.
        SequenceCase{"ASecondSurfaceIsASizeChange",
                     {"created 960 640", "created 960 640", "created 800 600"},
                     {"launch 960x640", "size 800x600 frame 960x640"},
                     Size(800, 600)},
        // A minimised window may report nothing; the same size again is no change.
        SequenceCase{"EmptyAndRepeatedSizesAreIgnored",
                     {"created 960 640", "changed 0 0", "changed -5 10", "changed 960 640", "changed 1280 720",
                      "changed 1280 720"},
                     {"launch 960x640", "size 1280x720 frame 960x640"},
                     Size(1280, 720)}),
    [](const ::testing::TestParamInfo<SequenceCase>& row) { return std::string(row.param.name); });

TEST_F(HostLifecycleTest, CallsWaitWhileTheLoopIsStopped) {
    app_ = std::make_unique<RecordingApp>();
    engine::HostLifecycle::install();
    callHostFromAnotherThread({"created 960 640"});
    driver_->tick(1.0 / 60);
    ASSERT_EQ(app_->calls, (std::vector<std::string>{"launch 960x640"}));

    Director::getInstance()->stopAnimation();
    callHostFromAnotherThread({"pause", "resume"});
    driver_->tick(1.0 / 60);
    Director::getInstance()->pause();
    Director::getInstance()->startAnimation();
    driver_->tick(1.0 / 60);
    EXPECT_EQ(app_->calls.size(), 1u) << "a stopped or paused loop runs no queued call";
    Director::getInstance()->resume();
    driver_->tick(1.0 / 60);
    EXPECT_EQ(app_->calls, (std::vector<std::string>{"launch 960x640", "background", "foreground"}));
}

TEST_F(HostLifecycleTest, AFalseLaunchEndsTheLoopAndNoApplicationChangesOnlyTheFrame) {
    engine::HostLifecycle::install();
    callHostFromAnotherThread({"created 800 600", "pause"});
    driver_->tick(1.0 / 60);
    EXPECT_EQ(Director::getInstance()->getFrameSize(), Size(800, 600));
    EXPECT_FALSE(Director::getInstance()->isEndRequested());

    app_ = std::make_unique<RecordingApp>(false);
    callHostFromAnotherThread({"created 1024 768"});
    driver_->tick(1.0 / 60);
    EXPECT_EQ(app_->calls, (std::vector<std::string>{"launch 1024x768"}));
    EXPECT_TRUE(Director::getInstance()->isEndRequested());
}

TEST_F(HostLifecycleTest, SurfaceCallsBeforeTheEngineConnectsAreKeptPausesAreNot) {
    app_ = std::make_unique<RecordingApp>();
    // No poster and no handlers yet: the Java side is already talking.
    callHostFromAnotherThread({"created 1920 1080", "changed 1080 1920", "pause"});
    EXPECT_FALSE(engine::HostLifecycle::isInstalled());
    engine::HostLifecycle::install();
    EXPECT_TRUE(engine::HostLifecycle::isInstalled());
    EXPECT_TRUE(app_->calls.empty()) << "kept calls are posted, not run inside install";
    driver_->tick(1.0 / 60);
    EXPECT_EQ(app_->calls, (std::vector<std::string>{"launch 1920x1080", "size 1080x1920 frame 1920x1080"}));

    engine::HostLifecycle::uninstall();
    EXPECT_FALSE(engine::HostLifecycle::isInstalled());
    callHostFromAnotherThread({"resume"});
    driver_->tick(1.0 / 60);
    EXPECT_EQ(app_->calls.size(), 2u);
}

// The desktop's screen: the first orientation the app asks for is the
// player's choice; after "automode" every "portrait" or "landscape" turns the
// headless surface (no turner: the new size is reported at once), as a phone
// with its rotation free turns.
struct TurnCase {
    const char* name;
    std::vector<std::string> asked;  // the app's "setOrientation" words, in order
    std::vector<std::string> app;    // the size changes the application hears
};

class DesktopScreenTurnTest : public HostLifecycleTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(DesktopScreenTurnTest, TheScreenTurnsOnlyWithItsRotationFree) {
    host::DesktopHost desktop(host::HostBridge::getInstance(), "");
    engine::HostLifecycle::install();
    engine::HostLifecycle::installScreenTurning(nullptr);
    app_ = std::make_unique<RecordingApp>();
    view::onSurfaceCreated(960, 640);
    driver_->tick(1.0 / 60);
    for (const std::string& word : GetParam().asked) {
        host::HostBridge::getInstance().call(host::classes::kActivity, "setOrientation", "(Ljava/lang/String;)V",
                                             {host::Value(word)});
        ASSERT_TRUE(desktop.waitIdleForTesting());
        driver_->tick(1.0 / 60);
        driver_->tick(1.0 / 60);
    }
    std::vector<std::string> sizes(app_->calls.begin() + 1, app_->calls.end());
    EXPECT_EQ(sizes, GetParam().app);
    engine::HostLifecycle::uninstallScreenTurning();
    engine::HostLifecycle::uninstall();
}

INSTANTIATE_TEST_SUITE_P(
    Choices, DesktopScreenTurnTest,
    ::testing::Values(TurnCase{"FixedPortrait", {"portrait", "portrait"}, {}},
                      TurnCase{"FixedLandscape", {"landscape", "portrait"}, {}},
                      TurnCase{"AutomaticUpright", {"automode", "portrait"}, {"size 640x960 frame 960x640"}},
                      TurnCase{"AutomaticUprightAndBack",
                               {"automode", "portrait", "portrait", "landscape"},
                               {"size 640x960 frame 960x640", "size 960x640 frame 640x960"}},
                      TurnCase{"AutomaticStays", {"automode", "automode", "landscape"}, {}}),
    [](const ::testing::TestParamInfo<TurnCase>& turn) { return std::string(turn.param.name); });

}  // namespace
