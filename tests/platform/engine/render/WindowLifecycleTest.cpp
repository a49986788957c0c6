// The desktop window's life as the host's lifecycle entries: open, resize,
// minimise and restore reach the application on the main thread, also when
// the application stops the loop while it is away.
#include "engine/window/WindowLifecycle_internal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TestDriver.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "host/NativeCallback.h"
#include "host/NativeCallbacks.h"

namespace engine {
namespace {

// Stops the loop when sent to the background and starts it again on return.
class LoopStoppingApp : public Application {
 public:
  bool applicationDidFinishLaunching() override {
    calls.push_back("launch");
    return true;
  }
  void applicationDidEnterBackground() override {
    calls.push_back("background");
    Director::getInstance()->stopAnimation();
  }
  void applicationWillEnterForeground() override {
    calls.push_back("foreground");
    Director::getInstance()->startAnimation();
  }
  void applicationScreenSizeChanged(int width, int height) override {
    calls.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
    Application::applicationScreenSizeChanged(width, height);
  }
  void setLocationParams(double, double, double, double) override {}

  std::vector<std::string> calls;
};

SDL_WindowEvent windowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
  SDL_WindowEvent e{};
  e.type = SDL_WINDOWEVENT;
  e.event = static_cast<Uint8>(id);
  e.data1 = data1;
  e.data2 = data2;
  return e;
}

class WindowLifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  // A fresh engine, host and application.
  void start() {
    app_.reset();
    driver_.reset();
    host::resetNativeCallbacksForTesting();
    app_ = std::make_unique<LoopStoppingApp>();
    lifecycle_ = internal::WindowLifecycle();
    backgroundTicks_ = 0;
    driver_ = std::make_unique<TestDriver>();
    HostLifecycle::install();
    // The host's background tick drains the main-thread queue, as its handler
    // above the engine does.
    host::native::activity::HandlerCallback.setHandler([this] {
      ++backgroundTicks_;
      for (auto& fn : Director::getInstance()->getScheduler()->takeAllFunctionsToPerform()) fn();
    });
  }
  void TearDown() override {
    app_.reset();
    driver_.reset();
    host::resetNativeCallbacksForTesting();
  }
  // One window frame: the lifecycle's turn, then a tick.
  void frame() {
    lifecycle_.beforeTick();
    driver_->tick(1.0 / 60);
  }
  // The window opens and shows its first picture, as DesktopWindow does: opened, a frame
  // presented, the next frame's events taken.
  void open() {
    lifecycle_.opened(960, 640);
    frame();
    lifecycle_.presented();
    lifecycle_.eventsTaken();
  }

  std::unique_ptr<TestDriver> driver_;
  std::unique_ptr<LoopStoppingApp> app_;
  internal::WindowLifecycle lifecycle_;
  int backgroundTicks_ = 0;
};

TEST_F(WindowLifecycleTest, WindowEventsBecomeTheApplicationsLife) {
  open();
  ASSERT_EQ(app_->calls, (std::vector<std::string>{"launch"}));

  struct Step {
    const char* what;
    SDL_WindowEvent event;
    bool sent;                      // a lifecycle change went to the host
    std::vector<std::string> heard;  // what the application heard after one frame
    bool away;
  };
  const std::vector<Step> steps = {
      {"resize", windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 720), true, {"size 1280x720"}, false},
      {"same size again", windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 720), false, {}, false},
      {"empty size", windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0), false, {}, false},
      {"restore from maximised", windowEvent(SDL_WINDOWEVENT_RESTORED), false, {}, false},
      {"minimise", windowEvent(SDL_WINDOWEVENT_MINIMIZED), true, {"background"}, true},
      {"hidden while minimised", windowEvent(SDL_WINDOWEVENT_HIDDEN), false, {}, true},
      // The loop is stopped now: only the host's background tick brings the resume.
      {"restore", windowEvent(SDL_WINDOWEVENT_RESTORED), true, {"foreground"}, false},
      {"hide", windowEvent(SDL_WINDOWEVENT_HIDDEN), true, {"background"}, true},
      {"show", windowEvent(SDL_WINDOWEVENT_SHOWN), true, {"foreground"}, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    app_->calls.clear();
    EXPECT_EQ(lifecycle_.onWindowEvent(step.event), step.sent);
    frame();
    EXPECT_EQ(app_->calls, step.heard);
    EXPECT_EQ(lifecycle_.isAway(), step.away);
  }
  EXPECT_TRUE(Director::getInstance()->isAnimating());
  EXPECT_EQ(Director::getInstance()->getFrameSize(), Size(1280, 720));
}

TEST_F(WindowLifecycleTest, TheBackgroundTickRunsOnlyWhileAwayWithTheLoopHalted) {
  open();
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(backgroundTicks_, 0) << "in front, the loop drains its own queue";

  lifecycle_.onWindowEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  frame();  // the pause runs in this tick and stops the loop
  EXPECT_EQ(backgroundTicks_, 0);
  bool ran = false;
  Director::getInstance()->getScheduler()->performFunctionInMainThread([&ran] { ran = true; });
  frame();
  EXPECT_EQ(backgroundTicks_, 1);
  EXPECT_TRUE(ran) << "work queued while away still runs, on the main thread";

  lifecycle_.onWindowEvent(windowEvent(SDL_WINDOWEVENT_RESTORED));
  frame();
  EXPECT_EQ(backgroundTicks_, 2) << "the tick that brings the resume";
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(backgroundTicks_, 2) << "the loop runs again";
}

// SDL may report a new window as shown, hidden and shown again while it opens: the
// application launches and hears no pause or resume. A window still hidden or minimised
// when its opening ends is away, and says so once.
TEST_F(WindowLifecycleTest, TheOpeningSequenceIsNoTripToTheBackground) {
  const struct {
    const char* what;
    std::vector<SDL_WindowEventID> opening;
    std::vector<std::string> heard;
    bool away;
  } cases[] = {
      {"shown, hidden, shown", {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
       {"launch"}, false},
      {"shown, hidden, shown, exposed twice",
       {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED,
        SDL_WINDOWEVENT_EXPOSED},
       {"launch"}, false},
      {"opened minimised", {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_MINIMIZED}, {"launch", "background"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    start();
    lifecycle_.opened(960, 640);
    for (SDL_WindowEventID id : c.opening) EXPECT_FALSE(lifecycle_.onWindowEvent(windowEvent(id)));
    lifecycle_.eventsTaken();  // no picture shown yet: still opening
    EXPECT_TRUE(lifecycle_.isOpening());
    frame();
    lifecycle_.presented();
    lifecycle_.eventsTaken();
    EXPECT_FALSE(lifecycle_.isOpening());
    frame();
    EXPECT_EQ(app_->calls, c.heard);
    EXPECT_EQ(lifecycle_.isAway(), c.away);
  }
  // Once open, hiding is a pause again.
  app_->calls.clear();
  EXPECT_TRUE(lifecycle_.onWindowEvent(windowEvent(SDL_WINDOWEVENT_RESTORED)));
  frame();
  EXPECT_TRUE(lifecycle_.onWindowEvent(windowEvent(SDL_WINDOWEVENT_HIDDEN)));
  frame();
  EXPECT_EQ(app_->calls, (std::vector<std::string>{"foreground", "background"}));
}

}  // namespace
}  // namespace engine
