#pragma once
// The blue-or-grey look of the login screens' main buttons (CONTINUE,
// SUBMIT): enabled is "QDLogin/BlueContinueBtn.png" with its label at
// opacity 255, disabled "QDLogin/GrayContinueBtn.png" at 150.
//
// Main thread; static members without state.

namespace engine {
class Node;
namespace ui {
class Button;
}
}  // namespace engine

class LoginButtonLook {
 public:
  // Nothing for a null button; a missing label is left alone.
  static void apply(engine::ui::Button* button, int labelTag, bool enabled);
  // The same for the button found under the tag on the parent.
  static void apply(engine::Node* parent, int buttonTag, int labelTag, bool enabled);
};
