#pragma once
// The tutorial's marks on other screens' widgets, shared by the tutorial
// table and the tutorial's arranging screens: the notification plate, the
// bobbing hint arrow and the pulsing glow. Each returns or touches only the
// nodes it is given; a missing picture gives no node. Main thread only.

#include <string>

#include "Classes/ui/tutorial/TutorialTableRules.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace tutorial_marks {

// Whether the sprite-frame cache holds the picture.
bool frameExists(const std::string& name);

// "table_notification.png" with the text in white ("helvetica.ttf", the
// small font, the smaller one for long texts) at half its width and at
// `labelHeight` of its height; null without the picture. Not attached.
engine::Sprite* notificationPlate(const std::string& text, float labelHeight);

// "pick_card_hint_arrow.png" anchored at the middle of its right edge, put
// and turned as `place` says and bobbing 10 units either way on its axis
// (0.5 s each way, forever); null when not shown or without the picture.
engine::Sprite* bobbingArrow(const tutorial_table::ArrowPlacement& place);

// Runs on the node, forever, a scale to `high` then back to `low`, each
// over `seconds`, after stopping its actions and callbacks.
void pulse(engine::Node* node, float high, float low, float seconds);

}  // namespace tutorial_marks
