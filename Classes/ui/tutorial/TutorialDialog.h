#pragma once
// TutorialDialog: a framed text on a full-screen layer; a tap outside the
// frame closes it (unless it is kept open), the back key always does. The
// caller adds it where it should show.
//
// Main thread only. The frame and its children belong to the node tree.

#include <string>

#include "engine/core/Layer.h"

class TutorialDialog : public engine::Layer {
 public:
  static constexpr int kCrossMenuTag = 47;

  // A new, initialised dialog, autoreleased; null on failure.
  static TutorialDialog* createTutorialDialog(const std::string& text, bool keepOpen);
  // Builds the frame, the text and the hidden cross; then the listeners and
  // the custom event "player_profile" with the dialog as its data.
  void onEnter() override;
  void onExit() override;
  void xCrossCB();
  void schedulerToRemoveDialogue(float dt);
  engine::Node* getTextBox() const { return textBox; }

 private:
  TutorialDialog(const std::string& textArg, bool keepOpenArg) : text(textArg), keepOpen(keepOpenArg) {}
  void removeDialog();

  engine::Size size;  // not used
  std::string text;
  bool keepOpen = false;
  engine::Node* textBox = nullptr;  // a child of the dialog
};
