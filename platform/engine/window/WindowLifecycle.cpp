#include "engine/window/WindowLifecycle_internal.h"

#include <cstdint>

#include "engine/core/Director.h"
#include "host/NativeCallbacks.h"

namespace engine::internal {

namespace {

namespace view = host::native::engineView;

bool loopHalted() {
  const Director* director = Director::getInstance();
  return !director->isAnimating() || director->isPaused();
}

}  // namespace

void WindowLifecycle::opened(int width, int height) {
  width_ = width;
  height_ = height;
  opening_ = true;
  presented_ = false;
  hiddenWhileOpening_ = false;
  view::onSurfaceCreated(static_cast<int32_t>(width), static_cast<int32_t>(height));
}

void WindowLifecycle::eventsTaken() {
  if (!opening_ || !presented_) return;
  opening_ = false;
  if (hiddenWhileOpening_) goAway();
}

void WindowLifecycle::goAway() {
  away_ = true;
  awaitingLoop_ = true;
  view::onPause();
}

bool WindowLifecycle::onWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (event.data1 <= 0 || event.data2 <= 0 || (event.data1 == width_ && event.data2 == height_)) return false;
      width_ = event.data1;
      height_ = event.data2;
      view::onSurfaceChanged(static_cast<int32_t>(width_), static_cast<int32_t>(height_));
      return true;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      if (opening_) {
        hiddenWhileOpening_ = true;
        return false;
      }
      if (away_) return false;
      goAway();
      return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      if (opening_) {
        hiddenWhileOpening_ = false;
        return false;
      }
      if (!away_) return false;
      away_ = false;
      view::onResume();
      return true;
    default:
      return false;
  }
}

void WindowLifecycle::beforeTick() {
  if (!awaitingLoop_) return;
  if (!loopHalted()) {
    if (!away_) awaitingLoop_ = false;
    return;
  }
  host::native::activity::HandlerCallback();
}

}  // namespace engine::internal
