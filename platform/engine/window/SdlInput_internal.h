#pragma once
// Turns SDL events into Director input. Used by DesktopWindow; tests push SDL events.

#include <SDL.h>

#include "engine/window/PictureFit_internal.h"

namespace engine::internal {

// What an event meant for the window loop.
enum class WindowEventResult { kNone, kInput, kQuit };

// Queues touches, keys and typed text on the Director for `event`. `mouseDown` tracks the
// left button across calls (touch 0 is open while it is true). Mouse positions are window
// pixels, taken to picture pixels through `fit` (the default: the picture fills the window
// one to one). Backspace and Return are queued as editing keys (Director::queueEditingKey):
// they delete and end editing in the field being edited, and are the back key and Enter
// when none is.
WindowEventResult translateSdlEvent(const SDL_Event& event, bool& mouseDown, const PictureFit& fit = PictureFit());

// Turns SDL's text input on while the Director has a text-input target (a field edits, as a
// phone's keyboard is open) and off otherwise. Call with SDL's video started, before taking
// events: text typed while it is off is not sent.
void followTextInputTarget();

}  // namespace engine::internal
