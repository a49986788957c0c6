#pragma once
// MultilineCardsRummyTutorial: the full-screen chooser the lobby shows before
// the first 21-card game: the interactive 21-card tutorial, the 21-card rules
// page, or straight on to the 21-card tables. Each choice sends its journey
// event and hands over to the lobby, the application or the in-app web view;
// the chooser stores nothing and removes itself.
//
// Main thread. The lobby adds it to its own layer (tag 144, z-order 50).
// It builds each time it enters the stage, swallows every touch, marks every
// key release handled and closes on the back key.
//
// Node tags and names: the title bar 544 holding the close menu 1 (item
// "close"); the buttons "interactive", "learn" and "skip".

#include <string>

#include "engine/core/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
class Ref;
}  // namespace engine

class MultilineCardsRummyTutorial : public engine::Layer {
 public:
  static constexpr int kTag = 144;
  static constexpr int kTitleBarTag = 544;
  static constexpr int kCloseMenuTag = 1;

  static MultilineCardsRummyTutorial* createLayer();
  bool init() override;
  void onEnter() override;
  std::string getDescription() const override { return "MultilineCardsRummyTutorial"; }

  void interactiveBtnPressed(engine::Ref* sender);
  void learnBtnPressed(engine::Ref* sender);
  void playBtnAction(engine::Ref* sender);
  void backButton(engine::Ref* sender);
  void showCloseButton();
  void acceptTouchesOnPopUp();
  void removeDialog();

 private:
  MultilineCardsRummyTutorial() = default;
  void addChoiceButton(const char* art, const char* name, float x, float y, float scale,
                       void (MultilineCardsRummyTutorial::*action)(engine::Ref*));

  engine::Size visibleSize_;
  engine::EventListenerTouchOneByOne* touchListener_ = nullptr;  // owned by the dispatcher
};
