#include "HelpHooks.h"

#include <utility>

namespace {
HelpHooks& stored() {
  static HelpHooks hooks;
  return hooks;
}
}  // namespace

const HelpHooks& HelpHooks::get() { return stored(); }

void HelpHooks::set(HelpHooks hooks) { stored() = std::move(hooks); }
