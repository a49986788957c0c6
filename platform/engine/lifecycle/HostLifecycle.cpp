#include "engine/lifecycle/HostLifecycle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "host/NativeCallback.h"
#include "host/NativeCallbacks.h"

namespace engine {

namespace {

namespace view = host::native::engineView;

// The launched application, or null (none made, or not launched yet).
Application* launchedApplication() {
    Application* app = Application::getInstance();
    return app != nullptr && app->isLaunched() ? app : nullptr;
}

// True when width x height can be a frame; sizes that are not positive are logged and refused.
bool acceptableSize(const char* entry, int32_t width, int32_t height) {
    if (width > 0 && height > 0) return true;
    ENGINE_LOG_WARNING("HostLifecycle: %s with %d x %d ignored; the frame keeps its size", entry,
                       static_cast<int>(width), static_cast<int>(height));
    return false;
}

void setFrame(int32_t width, int32_t height) {
    Director::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

// A launched application hears a new size while the frame still has the old one, and
// resizes the view itself (the default does only that): its own rules compare the two,
// e.g. to leave a screen as it is when only the height changed for the keyboard.
void surfaceChanged(int32_t width, int32_t height) {
    if (!acceptableSize("onSurfaceChanged", width, height)) return;
    const Size frame = Director::getInstance()->getFrameSize();
    if (frame.width == static_cast<float>(width) && frame.height == static_cast<float>(height)) return;
    if (Application* app = launchedApplication()) {
        app->applicationScreenSizeChanged(width, height);
    } else {
        setFrame(width, height);
    }
}

void surfaceCreated(int32_t width, int32_t height) {
    Application* app = Application::getInstance();
    if (app != nullptr && app->isLaunched()) {
        // A new surface for a running application: only its size can be news.
        surfaceChanged(width, height);
        return;
    }
    if (acceptableSize("onSurfaceCreated", width, height)) setFrame(width, height);
    // Without an application object only the frame changes.
    if (app != nullptr && !app->start()) Director::getInstance()->end();
}

void paused() {
    if (Application* app = launchedApplication()) app->applicationDidEnterBackground();
}

void resumed() {
    if (Application* app = launchedApplication()) app->applicationWillEnterForeground();
}

HostLifecycle::SurfaceTurner& surfaceTurner() {
    static HostLifecycle::SurfaceTurner turner;
    return turner;
}

// The frame turned to `orientation` when it has the other one.
void turnTo(const std::string& orientation) {
    const Size frame = Director::getInstance()->getFrameSize();
    int width = 0;
    int height = 0;
    if (!HostLifecycle::turnedFrame(orientation, static_cast<int>(frame.width), static_cast<int>(frame.height), &width,
                                    &height)) {
        return;
    }
    if (surfaceTurner()) {
        surfaceTurner()(width, height);
    } else {
        view::onSurfaceChanged(width, height);
    }
}

}  // namespace

void HostLifecycle::install() {
    if (!host::hasMainThreadPoster()) {
        // Director::getInstance() was first called on this (the main) thread
        // by now, so the poster may be called from any thread.
        Scheduler* scheduler = Director::getInstance()->getScheduler();
        host::setMainThreadPoster(
            [scheduler](std::function<void()> fn) { scheduler->performFunctionInMainThread(std::move(fn)); });
    }
    // The surface first, so a kept launch is posted before kept sizes.
    view::onSurfaceCreated.setHandler(&surfaceCreated);
    view::onSurfaceChanged.setHandler(&surfaceChanged);
    view::onPause.setHandler(&paused);
    view::onResume.setHandler(&resumed);
}

void HostLifecycle::uninstall() {
    view::onSurfaceCreated.clearHandler();
    view::onSurfaceChanged.clearHandler();
    view::onPause.clearHandler();
    view::onResume.clearHandler();
}

bool HostLifecycle::isInstalled() {
    return view::onSurfaceCreated.hasHandler() && view::onSurfaceChanged.hasHandler() && view::onPause.hasHandler() &&
           view::onResume.hasHandler();
}

void HostLifecycle::installScreenTurning(SurfaceTurner turner) {
    surfaceTurner() = std::move(turner);
    host::native::desktopScreen::orientationAsked.setHandler(&turnTo);
}

void HostLifecycle::uninstallScreenTurning() {
    host::native::desktopScreen::orientationAsked.clearHandler();
    surfaceTurner() = nullptr;
}

bool HostLifecycle::turnedFrame(const std::string& orientation, int width, int height, int* turnedWidth,
                                int* turnedHeight) {
    const bool wide = width > height;
    const bool turn = (orientation == "portrait" && wide) || (orientation == "landscape" && height > width);
    if (!turn || width <= 0 || height <= 0) return false;
    *turnedWidth = height;
    *turnedHeight = width;
    return true;
}

}  // namespace engine
