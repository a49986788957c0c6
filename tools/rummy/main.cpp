// The desktop app: the game's application with its screens, on the engine
// loop until asked to stop, in a window when a display is there, headless
// otherwise. The host's surface entry launches the application: the splash,
// then, given a server, the login screen or the lobby; without one, the
// offline tutorial table.
#include <csignal>
#include <cstdio>
#include <string>

#include "Classes/ui/Screens.h"
#include "DesktopApplication.h"
#include "Gallery.h"
#include "RummyOptions.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TestDriver.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Screenshot.h"
#include "engine/window/DesktopWindow.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "host/NativeCallbacks.h"
#include "xmpp/login/OpenSSLAdapter.h"

namespace {

engine::Director* gDirector = nullptr;

// Only sets the director's lock-free end flag: safe in a signal handler.
void onStopSignal(int) {
    if (gDirector) gDirector->end();
}

// Ends the run after `seconds` of loop time; a negative value never ends it.
void scheduleStop(double seconds) {
    if (seconds < 0) return;
    gDirector->getScheduler()->scheduleOnce([](float) { gDirector->end(); }, gDirector,
                                            static_cast<float>(seconds), "rummy.stop");
}

// What every run does once the loop has stopped: the screenshot, then the tree.
int finish(const rummy_tool::RummyOptions& options) {
    engine::Scene* scene = gDirector->getRunningScene();
    int status = 0;
    if (!options.screenshot.empty() && !engine::takeScreenshot(options.screenshot)) {
        std::fprintf(stderr, "rummy: could not write the screenshot %s\n", options.screenshot.c_str());
        status = 1;
    }
    if (options.seconds >= 0) {
        engine::TestDriver printer;
        if (scene) std::fputs(printer.printTree(scene).c_str(), stdout);
    }
    return status;
}

// Headless, the surface is the Director's frame; a window reports its own.
void createHeadlessSurface() {
    const engine::Size frame = gDirector->getFrameSize();
    host::native::engineView::onSurfaceCreated(static_cast<int32_t>(frame.width), static_cast<int32_t>(frame.height));
}

int runVirtual(const rummy_tool::RummyOptions& options) {
    createHeadlessSurface();
    engine::TestDriver driver;
    driver.advance(options.seconds);
    return finish(options);
}

int runRealTime(const rummy_tool::RummyOptions& options) {
    scheduleStop(options.seconds);
    if (!options.headless && engine::DesktopWindow::isDisplayAvailable()) {
        engine::DesktopWindow::Options windowOptions;
        windowOptions.title = "Rummy";
        engine::DesktopWindow window(windowOptions);
        if (window.run()) return finish(options);
        std::fputs("rummy: no window could be opened; running headless\n", stderr);
    }
    createHeadlessSurface();
    gDirector->run();
    return finish(options);
}

}  // namespace

int main(int argc, char** argv) {
    rummy_tool::RummyOptions options = rummy_tool::parseRummyOptions(argc, argv);
    if (!options.error.empty() || options.help) {
        if (!options.error.empty()) std::fprintf(stderr, "rummy: %s\n", options.error.c_str());
        std::fputs(rummy_tool::rummyUsage(), options.help ? stdout : stderr);
        return options.help ? 0 : 2;
    }
    // Added to the built-in roots for this process only; nothing is stored.
    if (!options.trustCa.empty()) {
        talk_base::OpenSSLAdapter::SetRootCertificates({options.trustCa});
        engine::network::HttpClient::getInstance()->setSSLVerification(options.trustCa);
    }
    gDirector = engine::Director::getInstance();
    // The sprite sheets and pictures live in the resources' art folder, the
    // shipped rules scripts in its scripts folder.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string art = files->fullPathForFilename("art");
    if (!art.empty()) files->addSearchPath(art);
    const std::string scripts = files->fullPathForFilename("scripts");
    if (!scripts.empty()) files->addSearchPath(scripts);
    if (!options.settings.empty()) files->addSearchPath(options.settings, true);
    if (!options.gallery.empty()) {
        rummy_tool::Gallery gallery(options.gallery, art);
        return gallery.write(rummy_tool::Gallery::allScreens()) == 0 ? 0 : 1;
    }
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);

    // The phone's side of the bridge (device facts, network state, number
    // formats, the app version), as a phone always has it; it outlives the app.
    host::DesktopHost phone(host::HostBridge::getInstance(), files->getWritablePath());
    host::HostBridge::getInstance().setCallLogging(false);  // the tests' record of calls: nobody reads it here
    // The one application object, with the screens it makes its scenes and dialogs through.
    rummy_tool::DesktopApplication app(options.serverHost, options.serverPort);
    Screens::install(&app);
    engine::HostLifecycle::install();
    const int status =
        options.headless && options.seconds >= 0 ? runVirtual(options) : runRealTime(options);
    Screens::uninstall(&app);
    return status;
}
