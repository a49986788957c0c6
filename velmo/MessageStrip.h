#pragma once
// Text strips: a picture with one system-font label on it, as GameHelper's
// strip builders make them (getSpriteWithText, getAutoHideSpriteWithText,
// updateErrorSpriteText forward here).
//
// Main thread. The strips are autoreleased engine nodes: the caller adds
// them to the scene graph, which owns them from then on.

#include <string>

#include "engine/core/Types.h"

class AutoHideSprite;

namespace engine {
class Node;
class Scale9Sprite;
}  // namespace engine

namespace velmo {

class MessageStrip {
 public:
  // Tag of the label inside a self-hiding strip.
  static constexpr int kLabelTag = 440;

  // A 9-slice strip that stays: from the sprite frame named like the picture
  // when the frame cache holds one, else from the picture file; sized to the
  // label + (15, 10), label centred. nullptr when neither picture loads.
  static engine::Scale9Sprite* getSpriteWithText(const std::string& text, const std::string& picture,
                                                 const std::string& fontName, int fontSize,
                                                 const engine::Color3B& color);

  // A self-hiding strip (AutoHideSprite of the picture file) with the label
  // tagged kLabelTag. Sized to the label + (25, 55) with an arrow head and
  // + (15, 10) without; the label sits at (0.5, 0.65) of the strip with an
  // arrow head and (0.5, 0.5) without. nullptr when the picture cannot load.
  static AutoHideSprite* getAutoHideSpriteWithText(const std::string& text, const std::string& picture,
                                                   const std::string& fontName, int fontSize,
                                                   const engine::Color3B& color, bool arrowHead);

  // New text in a self-hiding strip; the strip keeps its size. Text wider
  // than 0.95 of the strip wraps and shrinks inside a box of 0.975 of its
  // width; otherwise the label is centred again. Nothing happens without a
  // strip or without a label tagged kLabelTag.
  static void updateErrorSpriteText(engine::Node* strip, const std::string& text);
};

}  // namespace velmo
