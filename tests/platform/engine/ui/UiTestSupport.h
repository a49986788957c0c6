#pragma once

// Shared set-up of the widget tests: a running scene on the virtual clock and
// a finger that sends touch phases one at a time, straight to the dispatcher.

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Touch.h"

namespace engine {
namespace testing_support {

class Finger {
 public:
  explicit Finger(int id = 1) : id_(id) {}
  void down(const Vec2& at) {
    touch_ = RefPtr<Touch>(Touch::create(id_, at));
    send(EventTouch::EventCode::BEGAN);
  }
  void move(const Vec2& to) {
    touch_->moveTo(to);
    send(EventTouch::EventCode::MOVED);
  }
  // Moves in `steps` equal steps.
  void moveSteps(const Vec2& to, int steps) {
    const Vec2 from = touch_->getLocation();
    for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / steps));
  }
  void up() { send(EventTouch::EventCode::ENDED); }
  void cancel() { send(EventTouch::EventCode::CANCELLED); }
  void tap(const Vec2& at) {
    down(at);
    up();
  }

 private:
  void send(EventTouch::EventCode code) {
    Director::getInstance()->getEventDispatcher()->dispatchTouch(code, touch_.get());
  }
  int id_;
  RefPtr<Touch> touch_;
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = Scene::create();
    Director::getInstance()->runWithScene(scene_.get());
    driver_.tick();
  }
  void TearDown() override { scene_ = nullptr; }
  Scene* scene() { return scene_.get(); }

  TestDriver driver_;
  RefPtr<Scene> scene_;
  Finger finger_;
};

}  // namespace testing_support
}  // namespace engine
