#pragma once
// What every screen reads of the application and the engine to build
// itself: the application's font sizes, the visible size, whether the screen
// stands upright, and the running scene's own layer that dialogs attach to.
//
// Main thread. The font sizes are the application's getters (CommonFace), read afresh on
// each call; without an application object (a screen built on its own) they
// are the getters' base sizes (Classes/app/FontSizes.h).

#include "engine/core/Types.h"

namespace engine {
class Node;
}

class ScreenContext {
 public:
  static float smallest();       // GET_FONT_SIZE_SMALLEST
  static float smaller();        // GET_FONT_SIZE_SMALLER
  static float small();          // GET_FONT_SIZE_SMALL
  static float regular();        // GET_FONT_SIZE_REGULAR
  static float large();          // GET_FONT_SIZE_LARGE
  static float larger();         // GET_FONT_SIZE_LARGER
  static float veryVeryLarge();  // GET_FONT_SIZE_VERY_VERY_LARGE

  // The engine's visible size.
  static engine::Size visibleSize();
  // The screens' portrait layouts apply when the visible area is taller than
  // wide: the application switches the design resolution with the
  // orientation, so its shape tells which layout the screens are built for.
  static bool isPortrait();
  static bool isPortrait(const engine::Size& visible) { return visible.height > visible.width; }

  // The running scene's own layer: its second child (the first is the
  // scene's camera); null without a running scene or such a child.
  static engine::Node* sceneLayer();
};
