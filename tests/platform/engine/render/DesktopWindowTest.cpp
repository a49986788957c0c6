// The desktop window (engine_window) runs here with SDL's "dummy" video driver, so no
// display is needed.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Touch.h"
#include "engine/window/DesktopWindow.h"
#include "engine/window/SdlInput_internal.h"
#include "host/NativeCallbacks.h"

namespace engine {
namespace {

class DesktopWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    Scene* scene = Scene::create();
    auto* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](Touch* t, Event*) { log("began", t); return true; };
    touches->onTouchMoved = [this](Touch* t, Event*) { log("moved", t); };
    touches->onTouchEnded = [this](Touch* t, Event*) { log("ended", t); };
    touches->onTouchCancelled = [this](Touch* t, Event*) { log("cancelled", t); };
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode k, Event*) { events_.push_back("key " + std::to_string(int(k))); };
    Director* director = Director::getInstance();
    director->getEventDispatcher()->addEventListenerWithFixedPriority(touches, 1);
    director->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
    director->runWithScene(scene);
    driver_.tick();
  }
  void log(const char* phase, Touch* t) {
    events_.push_back(std::string(phase) + " " + std::to_string(int(t->getLocation().x)) + "," +
                      std::to_string(int(t->getLocation().y)));
  }
  static SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
  static SDL_Event key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
  }

  TestDriver driver_;
  std::vector<std::string> events_;
};

TEST_F(DesktopWindowTest, MouseBecomesTouchesAndEscapeAndBackspaceAreBack) {
  bool down = false;
  // Frame pixels have a top-left origin; the world's is bottom-left (960 x 640 frame).
  for (const SDL_Event& e : {mouse(SDL_MOUSEMOTION, 5, 5), mouse(SDL_MOUSEBUTTONDOWN, 100, 40),
                             mouse(SDL_MOUSEMOTION, 110, 50), mouse(SDL_MOUSEBUTTONUP, 120, 60),
                             mouse(SDL_MOUSEMOTION, 130, 70), key(SDLK_ESCAPE), key(SDLK_BACKSPACE),
                             key(SDLK_F13)}) {
    internal::translateSdlEvent(e, down);
  }
  EXPECT_TRUE(events_.empty());  // queued for the next tick
  driver_.tick();
  const std::string back = "key " + std::to_string(int(KeyCode::KEY_BACK));
  EXPECT_EQ(events_, (std::vector<std::string>{"began 100,600", "moved 110,590", "ended 120,580", back, back}));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(internal::translateSdlEvent(quit, down), internal::WindowEventResult::kQuit);
}

// A window wider than the picture shows it between bars: the mouse is taken to the picture
// pixel under it, and a press over a bar lands outside the picture.
TEST_F(DesktopWindowTest, InAWiderWindowTheMouseLandsOnThePicturePixelUnderIt) {
  bool down = false;
  const internal::PictureFit fit = internal::fitPicture(960, 640, 1280, 640);
  for (const SDL_Event& e : {mouse(SDL_MOUSEBUTTONDOWN, 260, 40), mouse(SDL_MOUSEMOTION, 1119, 639),
                             mouse(SDL_MOUSEBUTTONUP, 1119, 639)}) {
    internal::translateSdlEvent(e, down, fit);
  }
  driver_.tick();
  EXPECT_EQ(events_, (std::vector<std::string>{"began 100,600", "moved 959,1", "ended 959,1"}));
}

TEST_F(DesktopWindowTest, RunShowsFramesAndPutsTheRendererBack) {
  ASSERT_TRUE(DesktopWindow::isDisplayAvailable());
  DesktopWindow::Options options;
  options.maxFrames = 3;
  Director::getInstance()->setAnimationInterval(0.001);  // no pacing wait worth the name
  DesktopWindow window(options);
  ASSERT_TRUE(window.run());
  EXPECT_EQ(window.getFrameCount(), 3u);
  EXPECT_EQ(Director::getInstance()->getRenderer(), nullptr);
}

// Asked by the desktop host for an orientation its frame does not have, the
// window turns: its sides swapped (fitted to the display), and the frame follows.
TEST_F(DesktopWindowTest, AskedToTurnTheWindowTurnsAndTheFrameFollows) {
  ASSERT_TRUE(DesktopWindow::isDisplayAvailable());
  Director* director = Director::getInstance();
  director->setFrameSize(960, 640);
  director->setAnimationInterval(0.001);
  static int owner = 0;
  director->getScheduler()->scheduleOnce([](float) { host::native::desktopScreen::orientationAsked("portrait"); },
                                         &owner, 0.0f, "turn");
  DesktopWindow::Options options;
  options.maxFrames = 20;
  DesktopWindow window(options);
  ASSERT_TRUE(window.run());
  const Size frame = director->getFrameSize();
  EXPECT_GT(frame.height, frame.width) << frame.width << " x " << frame.height;
  EXPECT_NEAR(frame.width / frame.height, 640.0 / 960.0, 0.01);
}

// Asking whether there is a display leaves SDL's video started for the window, which takes
// it over: the display is connected to once, and closing the window ends it all the same.
TEST_F(DesktopWindowTest, TheDisplayProbesStartIsTakenOverByTheWindowAndEndsWithIt) {
  ASSERT_TRUE(DesktopWindow::isDisplayAvailable());
  ASSERT_TRUE(DesktopWindow::isDisplayAvailable());
  EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  DesktopWindow::Options options;
  options.maxFrames = 1;
  Director::getInstance()->setAnimationInterval(0.001);
  DesktopWindow window(options);
  ASSERT_TRUE(window.run());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "nothing keeps SDL's video once the window is closed";
}

}  // namespace
}  // namespace engine
