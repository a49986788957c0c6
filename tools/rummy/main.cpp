// The desktop app: runs the engine loop with an empty scene until asked to
// stop. The game's screens join here later.
#include <csignal>
#include <cstdio>

#include "RummyOptions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TestDriver.h"

namespace {

engine::Director* gDirector = nullptr;

// Only sets the director's lock-free end flag: safe in a signal handler.
void onStopSignal(int) {
    if (gDirector) gDirector->end();
}

int runVirtual(double seconds) {
    engine::TestDriver driver;
    gDirector->runWithScene(engine::Scene::create());
    driver.advance(seconds);
    std::fputs(driver.printTree().c_str(), stdout);
    return 0;
}

int runRealTime(double seconds) {
    engine::Scene* scene = engine::Scene::create();
    gDirector->runWithScene(scene);
    if (seconds >= 0) {
        gDirector->getScheduler()->scheduleOnce([](float) { gDirector->end(); }, gDirector, static_cast<float>(seconds),
                                                "rummy.stop");
    }
    gDirector->run();
    if (seconds >= 0) {
        engine::TestDriver printer;
        std::fputs(printer.printTree(scene).c_str(), stdout);
    }
    return 0;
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
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    if (options.headless && options.seconds >= 0) return runVirtual(options.seconds);
    return runRealTime(options.seconds);
}
