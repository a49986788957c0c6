// HostLifecycle: the engine's side of the host's lifecycle entry points.
//
// The Java side tells the engine's view when the surface is made or changes
// size and when the app is paused or resumed (host::native::engineView in
// host/NativeCallbacks.h). install() connects those entries to the engine:
// each call, made on any thread, is posted to the Director's main-thread
// queue (Scheduler::performFunctionInMainThread) and runs there, in the order
// the host made it, when the loop drains the queue:
//   onSurfaceCreated(w, h)  the frame becomes w x h; the first one launches
//                           the application (Application::start; a false
//                           launch ends the loop with Director::end); later
//                           ones are size changes.
//   onSurfaceChanged(w, h)  when the size really changed: a launched
//                           application hears applicationScreenSizeChanged(w, h)
//                           while the frame still has the old size, and sets
//                           the new one when it takes the change; without one
//                           the frame becomes w x h.
//   onPause / onResume      a launched application hears
//                           applicationDidEnterBackground /
//                           applicationWillEnterForeground.
// A size that is not positive is logged and ignored (a minimised window may
// report one). With no application object the calls change only the frame.
// The Director's queue waits while the loop is paused or stopped: a resume
// posted then runs when the host's background tick drains the queue (the
// native "HandlerCallback"), as on a phone.
//
// The desktop's screen (installScreenTurning): asked by the desktop host for
// an orientation (host::native::desktopScreen::orientationAsked), "portrait"
// meeting a frame wider than tall, or "landscape" one taller than wide, swaps
// the frame's sides: the new size goes to the turner (the window resizes
// itself and reports the size it got through onSurfaceChanged), or, without
// one (a headless run), is reported at once through onSurfaceChanged. Any
// other word, or a frame that has the orientation already, changes nothing.
#pragma once

#include <functional>
#include <string>

namespace engine {

class HostLifecycle {
public:
    HostLifecycle() = delete;

    // Makes the surface (width, height) pixels; may report a size of its own.
    using SurfaceTurner = std::function<void(int width, int height)>;

    // Installs the four handlers (replacing any) and, when the host has no
    // main-thread poster yet, the Director's queue as its poster; calls the
    // host kept meanwhile are posted now. Main thread.
    static void install();
    // Clears the four handlers; the poster stays.
    static void uninstall();
    // True while the four handlers are installed.
    static bool isInstalled();

    // Installs (replaces) the desktop screen's turning, with `turner` (may be
    // empty) as the surface's owner. Main thread.
    static void installScreenTurning(SurfaceTurner turner);
    static void uninstallScreenTurning();
    // The frame (width x height) turned for `orientation`: true with the
    // swapped sides when "portrait" meets a frame wider than tall or
    // "landscape" one taller than wide; false otherwise.
    static bool turnedFrame(const std::string& orientation, int width, int height, int* turnedWidth,
                            int* turnedHeight);
};

}  // namespace engine
