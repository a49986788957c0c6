#include "HelpHooks.h"

#include <utility>

namespace {
// Never destroyed: the helps read it from their destructors, which may run
// while the engine's tree is torn down at exit.
HelpHooks& stored() {
  static HelpHooks* hooks = new HelpHooks();
  return *hooks;
}
}  // namespace

const HelpHooks& HelpHooks::get() { return stored(); }

void HelpHooks::set(HelpHooks hooks) { stored() = std::move(hooks); }
