#pragma once
// SettingsPopup: what the settings popups share: they build themselves when
// they first enter the stage; a swallowing touch listener closes the popup
// when a touch ends outside its panel; every key release is stopped and the
// back key closes it. Closing removes the popup (and its listeners) at once.
//
// Main thread. The popup's listeners go when it leaves the stage.

#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"

class SettingsPopup : public engine::Layer {
 public:
  void onEnter() override;
  void onExit() override;
  // Removes the popup from its parent with clean-up.
  void closeDialog();
  engine::Node* panel() const { return panel_; }

 protected:
  virtual void build() = 0;
  // A touch ended outside the panel; closes by default.
  virtual void tappedOutside() { closeDialog(); }
  // The back key; closes by default.
  virtual void backPressed() { closeDialog(); }
  // Installs the touch listener on `touchTarget` and the key listener on the popup.
  void listenForClosing(engine::Node* panel, engine::Node* touchTarget);

 private:
  engine::Node* panel_ = nullptr;
  bool built_ = false;
};
