#pragma once
// Puts a screen test's own application (made by `make`, a ScreenApp) in
// place of the running one, through the start-up, as
// ScreenHarness::useApplication does for a recording application: the
// running one goes first, one application object at a time. Returns the new
// one.

#include <memory>
#include <utility>

#include "Classes/ui/Screens.h"
#include "tests/Classes/support/ScreenHarness.h"

template <class Make>
ScreenApp* useScreenApp(std::unique_ptr<ScreenApp>& running, Make make) {
  Screens::uninstall(running ? running->get() : nullptr);
  running.reset();
  running = make();
  Screens::install(running->get());
  return running.get();
}
