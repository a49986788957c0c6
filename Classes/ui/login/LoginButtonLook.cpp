/*
 * Switches a button between its blue enabled and grey disabled look, dimming the label to match;
 * the tag-based overload finds the button and passes it on, and missing nodes are skipped.
 */
#include "LoginButtonLook.h"

#include "engine/ui/Button.h"

void LoginButtonLook::apply(engine::ui::Button* button, int labelTag, bool enabled) {
  if (!button) return;
  button->setEnabled(enabled);
  button->loadTextureNormal(enabled ? "QDLogin/BlueContinueBtn.png" : "QDLogin/GrayContinueBtn.png");
  if (engine::Node* label = button->getChildByTag(labelTag)) label->setOpacity(enabled ? 255 : 150);
}

void LoginButtonLook::apply(engine::Node* parent, int buttonTag, int labelTag, bool enabled) {
  if (!parent) return;
  apply(dynamic_cast<engine::ui::Button*>(parent->getChildByTag(buttonTag)), labelTag, enabled);
}
