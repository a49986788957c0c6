#pragma once
// Turns SDL events into Director input. Used by DesktopWindow; tests push SDL events.

#include <SDL.h>

#include "engine/window/PictureFit_internal.h"

namespace engine::internal {

// What an event meant for the window loop.
enum class WindowEventResult { kNone, kInput, kQuit };

// Queues touches and keys on the Director for `event`. `mouseDown` tracks the left button
// across calls (touch 0 is open while it is true). Mouse positions are window pixels, taken
// to picture pixels through `fit` (the default: the picture fills the window one to one).
WindowEventResult translateSdlEvent(const SDL_Event& event, bool& mouseDown, const PictureFit& fit = PictureFit());

}  // namespace engine::internal
