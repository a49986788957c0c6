#pragma once
// The web view layers' plain decisions: the header's height and colours, the
// title's size, the journey-event names of back and close, and the touch
// listener of a header picture.
//
// Main thread (the listener and the application's font sizes); the rest are
// pure functions.

#include <cstddef>
#include <functional>
#include <string>

#include "Classes/app/WebViewHeaderInfo.h"
#include "engine/core/Types.h"

namespace engine {
class EventListenerTouchOneByOne;
class Node;
}  // namespace engine

// The application's safe-area top inset (0 without an application).
float safeTopInset();

namespace web {

struct HeaderLook {
  float height = 80;          // 160 upright, 80 lying; upright on a notch: inset + 140
  float titleFontScale = 1;   // 1.2 upright on a notch
  bool lowerTitle = false;    // upright on a notch: lowered by half its height
};
HeaderLook headerLook(bool portrait, bool notch, float safeTopInset);

// The header colour: each component's decimal text truncated to 8 bits.
engine::Color4B headerColour(const appcore::WebViewHeaderInfo& info);
// "BLACK" gives black titles, any other name white.
engine::Color4B titleColour(const appcore::WebViewHeaderInfo& info);

// The upright title's font size for a title of that many bytes; 0 keeps the font.
float portraitTitleFontSize(std::size_t bytes, bool notch);

// "QDL_Ruzar_" + page + "_Page_Back": page is the part of the address
// before its first ".php" (all of it without one), after its last "/".
std::string backEventName(const std::string& finishedUrl);
// The title with every blank turned to "_", then "_Cancel".
std::string closeEventName(const std::string& title);

// A swallowing listener on a header picture: a touch begins only inside the
// picture's scaled size in its own node space; release runs the action.
engine::EventListenerTouchOneByOne* pictureTouchListener(engine::Node* picture, std::function<void()> onRelease);

}  // namespace web
