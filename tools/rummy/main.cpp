// The desktop app: runs the engine loop until asked to stop, in a window when
// a display is there, headless otherwise. The game's screens join here later.
#include <csignal>
#include <cstdio>
#include <string>

#include "RummyOptions.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TestDriver.h"
#include "engine/render/Screenshot.h"
#include "engine/window/DesktopWindow.h"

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
int finish(const rummy_tool::RummyOptions& options, engine::Scene* scene) {
    int status = 0;
    if (!options.screenshot.empty() && !engine::takeScreenshot(options.screenshot)) {
        std::fprintf(stderr, "rummy: could not write the screenshot %s\n", options.screenshot.c_str());
        status = 1;
    }
    if (options.seconds >= 0) {
        engine::TestDriver printer;
        std::fputs(printer.printTree(scene).c_str(), stdout);
    }
    return status;
}

int runVirtual(const rummy_tool::RummyOptions& options, engine::Scene* scene) {
    engine::TestDriver driver;
    driver.advance(options.seconds);
    return finish(options, scene);
}

int runRealTime(const rummy_tool::RummyOptions& options, engine::Scene* scene) {
    scheduleStop(options.seconds);
    if (!options.headless && engine::DesktopWindow::isDisplayAvailable()) {
        engine::DesktopWindow::Options windowOptions;
        windowOptions.title = "Rummy";
        engine::DesktopWindow window(windowOptions);
        if (window.run()) return finish(options, scene);
        std::fputs("rummy: no window could be opened; running headless\n", stderr);
    }
    gDirector->run();
    return finish(options, scene);
}

}  // namespace

int main(int argc, char** argv) {
    rummy_tool::RummyOptions options = rummy_tool::parseRummyOptions(argc, argv);
    if (!options.error.empty() || options.help) {
        if (!options.error.empty()) std::fprintf(stderr, "rummy: %s\n", options.error.c_str());
        std::fputs(rummy_tool::rummyUsage(), options.help ? stdout : stderr);
        return options.help ? 0 : 2;
    }
    gDirector = engine::Director::getInstance();
    // The sprite sheets and pictures live in the resources' art folder.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string art = files->fullPathForFilename("art");
    if (!art.empty()) files->addSearchPath(art);
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);

    engine::Scene* scene = engine::Scene::create();
    gDirector->runWithScene(scene);
    if (options.headless && options.seconds >= 0) return runVirtual(options, scene);
    return runRealTime(options, scene);
}
