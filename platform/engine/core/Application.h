// Application: the engine's application object, the one the host's entry points
// call (launch, pause, resume, screen-size change) and the game derives from.
//
// Main thread. Exactly one may exist at a time: the constructor makes it the
// instance (`Application::getInstance`), the destructor forgets it; making a
// second while one exists is logged and the newer one becomes the instance.
// The host's lifecycle entry points (host::native::engineView, connected by
// engine::HostLifecycle in engine/lifecycle/HostLifecycle.h) reach it from any
// thread by posting the call to the main thread's queue, as a phone's engine
// does; the calls below then run on the main thread, in the order the host
// made them.
#pragma once

#include <string>

#include "engine/core/GLView.h"

namespace engine {

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // The one instance, or null when none exists. Any thread may ask; use it
    // on the main thread.
    static Application* getInstance();

    // ---- Entry points the engine calls ----
    // Launch: called once before the first frame; false ends the run.
    virtual bool applicationDidFinishLaunching() = 0;
    // The host paused the app (it left the foreground).
    virtual void applicationDidEnterBackground() = 0;
    // The host resumed the app.
    virtual void applicationWillEnterForeground() = 0;
    // The frame interval in seconds (the Director's animation interval).
    virtual void setAnimationInterval(float interval);
    // Called before the GL surface is made: set the context attributes here
    // (GLView::setGLContextAttrs).
    virtual void initGLContextAttrs() {}
    // The host's language as an English word ("English") and as its ISO code ("en").
    virtual std::string getCurrentLanguage() const;
    virtual std::string getCurrentLanguageCode() const;
    // "Android" on a phone; this desktop build answers "Linux".
    virtual std::string getTargetPlatform() const;
    // The app's version text as the host reports it.
    virtual std::string getVersion() const;
    // Asks the host to open the address; false when it cannot.
    virtual bool openURL(const std::string& url);
    // Declared by the engine without a body; applications give their own.
    virtual void setLocationParams(double latitude, double longitude, double accuracy, double altitude) = 0;
    // The surface changed size (rotation, window resize). The Director's frame
    // still has the old size: the application sets the new one when it takes the
    // change (this default sets it at once).
    virtual void applicationScreenSizeChanged(int width, int height);

    // The engine's start: initGLContextAttrs, then applicationDidFinishLaunching;
    // returns its result. Runs once: a later call is logged and answers the
    // first result without calling anything. The caller runs the Director's
    // loop afterwards (and ends it on false).
    bool start();
    // True once start() has begun the launch.
    bool isLaunched() const { return _launched; }

private:
    bool _launched = false;
    bool _launchResult = false;
};

}  // namespace engine
