// Application: the engine's application object, the one the host's entry points
// call (launch, pause, resume, screen-size change) and the game derives from.
//
// Main thread. Exactly one may exist at a time: the constructor makes it the
// instance (`Application::getInstance`), the destructor forgets it. The host's
// lifecycle entry points (`engine::host` below) reach it from any thread and
// post the call to the main thread's queue, as a phone's engine does.
#pragma once

#include <string>

namespace engine {

// What the GL surface is asked for (the engine's view class keeps it).
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // The one instance, or null when none exists.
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
    // Called before the GL surface is made: set the context attributes here.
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
    // The frame changed size (rotation, window resize).
    virtual void applicationScreenSizeChanged(int width, int height) {}

    // The engine's start on a host that runs the loop itself: initGLContextAttrs,
    // then applicationDidFinishLaunching; returns its result. The caller runs
    // the Director's loop afterwards.
    bool start();
};

}  // namespace engine
