#pragma once
// Turns the desktop window's life into the host's engine-view entries
// (host::native::engineView), as a phone's Java side does with its surface
// and activity:
//   opened                                   -> onSurfaceCreated(w, h)
//   a new, positive size                     -> onSurfaceChanged(w, h)
//   minimised or hidden                      -> onPause
//   restored, maximised or shown after that  -> onResume
// While the window opens (from opened() until the events taken after its first picture was
// shown), shown, hidden and minimised only say how the window stands: SDL may report a new
// window as shown, hidden and shown again (it remakes the window for its renderer), and
// that is no trip to the background. A window that stands hidden or minimised when the
// opening ends sends onPause then.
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
  // The window showed its first picture.
  void presented() { presented_ = true; }
  // The events of one frame were all given to onWindowEvent; ends the opening once the
  // first picture was shown.
  void eventsTaken();
  bool isOpening() const { return opening_; }
  // Once per frame, before Director::tick().
  void beforeTick();
  // Between a pause and the following resume.
  bool isAway() const { return away_; }

 private:
  int width_ = 0;
  int height_ = 0;
  bool away_ = false;
  bool awaitingLoop_ = false;  // paused once; the loop has not run since the return
  bool opening_ = false;
  bool presented_ = false;
  bool hiddenWhileOpening_ = false;  // how the window stands, seen while opening
  void goAway();
};

}  // namespace engine::internal
