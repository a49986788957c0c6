#pragma once
// Turns the desktop window's life into the host's engine-view entries
// (host::native::engineView), as a phone's Java side does with its surface
// and activity:
//   opened                                   -> onSurfaceCreated(w, h)
//   a new, positive size                     -> onSurfaceChanged(w, h)
//   minimised or hidden                      -> onPause
//   restored, maximised or shown after that  -> onResume
// An app that stops or pauses the loop when paused leaves its queue undrained
// by ticks, and the resume waits in that queue. So from the pause until the
// loop runs again after the return, beforeTick() gives the host's background
// tick (the native "HandlerCallback") each frame while the loop is halted, as
// the phone's activity does while the app is away. Main thread; used by
// DesktopWindow, and by tests with made-up window events.

#include <SDL.h>

namespace engine::internal {

class WindowLifecycle {
 public:
  // The window is open at width x height.
  void opened(int width, int height);
  // One SDL window event; true when it was a lifecycle change sent to the host.
  bool onWindowEvent(const SDL_WindowEvent& event);
  // Once per frame, before Director::tick().
  void beforeTick();
  // Between a pause and the following resume.
  bool isAway() const { return away_; }

 private:
  int width_ = 0;
  int height_ = 0;
  bool away_ = false;
  bool awaitingLoop_ = false;  // paused once; the loop has not run since the return
};

}  // namespace engine::internal
