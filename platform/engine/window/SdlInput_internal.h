#pragma once
// Turns SDL events into Director input. Used by DesktopWindow; tests push SDL events.

#include <SDL.h>

namespace engine::internal {

// What an event meant for the window loop.
enum class WindowEventResult { kNone, kInput, kQuit };

// Queues touches and keys on the Director for `event`. `mouseDown` tracks the left button
// across calls (touch 0 is open while it is true).
WindowEventResult translateSdlEvent(const SDL_Event& event, bool& mouseDown);

}  // namespace engine::internal
