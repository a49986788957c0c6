#pragma once
// A desktop window (SDL2) that shows the running scene and feeds mouse and keys to the
// Director. Lives on the main thread: made, run and destroyed there.
//
// Input: the left mouse button is touch 0 (down = began, move while down = moved, up =
// ended; losing the window while down = cancelled); Escape is the back key; Space, Tab,
// Delete, Home, End, the arrows, letters, digits and F1..F12 are passed as themselves.
// While a text field edits (the Director's text-input target, as a phone's keyboard is
// open) SDL's text input is on and typed text goes to the field, Backspace deletes in it
// and Return ends its editing; otherwise Backspace is the back key and Return is Enter.
// Everything is queued on the Director and delivered at the start of the next tick.
//
// Life: the window is the engine's surface on the desktop and tells the host's lifecycle
// entries (host::native::engineView, connected by engine::HostLifecycle) what a phone's
// Java side would: opened -> onSurfaceCreated (which launches an application not launched
// yet), resized -> onSurfaceChanged, minimised -> onPause, restored -> onResume. While the
// app is away and has halted the loop, each frame gives the host's background tick (the
// native "HandlerCallback"), so work queued meanwhile, the resume included, still runs.
// The mouse cursor stays shown: it stands for the player's finger.

#include <memory>
#include <string>

namespace engine {

class SoftwareRenderer;

class DesktopWindow {
 public:
  struct Options {
    std::string title = "My Game";
    // Stop after this many frames (0: until the window closes or Director::end()).
    unsigned long maxFrames = 0;
  };

  DesktopWindow();
  explicit DesktopWindow(const Options& options);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // True when SDL can start its video system here (a display, or SDL_VIDEODRIVER=dummy).
  // Started, it stays so for the next run(), which then need not connect to the display
  // again; when no window follows it is ended at exit.
  static bool isDisplayAvailable();

  // Opens the window at the Director's frame size, attaches a software renderer to the
  // Director, connects the host's lifecycle entries when nothing has (HostLifecycle::install)
  // and sends onSurfaceCreated, then loops: take window events, Director::tick(), show the
  // picture (not while minimised), wait for the animation interval. Returns true after the
  // window is closed, Director::end() is asked (also by a launch that answers false), or
  // maxFrames ran; false (logged) when no window can be opened. The Director's previous
  // renderer is put back on return.
  bool run();

  // Frames shown by run() so far.
  unsigned long getFrameCount() const { return frames_; }

 private:
  struct Impl;
  Options options_;
  std::unique_ptr<Impl> impl_;
  unsigned long frames_ = 0;
};

}  // namespace engine
