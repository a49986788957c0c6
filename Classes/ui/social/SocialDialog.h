#pragma once
// SocialDialog: what the store and bonus dialogs share: a touch listener
// that claims every touch and closes the dialog when a touch ends outside
// its panel, and a key listener that stops every key release and closes on
// the back key. Each dialog builds itself when it first enters the stage.
//
// Main thread. Removing the dialog removes its listeners.

#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"

class SocialDialog : public engine::Layer {
 public:
  void onEnter() override;
  void onExit() override;
  // Removes the dialog from its parent (with clean-up).
  void closeDialog();
  // The panel whose box a touch must end in to keep the dialog open.
  engine::Node* panel() const { return panel_; }

 protected:
  virtual void build() = 0;
  void setPanel(engine::Node* panel) { panel_ = panel; }
  // Installs the listeners on `target` (the dialog itself when null).
  void listenForClosing(engine::Node* target = nullptr);

 private:
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  engine::Node* panel_ = nullptr;
  bool built_ = false;
};
