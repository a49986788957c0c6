#pragma once
// TournamentWinLoseLayer: the full-screen announcement that a tournament was
// won or lost: a green gradient, a slowly turning flair (tag 5) behind the
// central picture, the announcement text and the tournament-win sound. A tap
// anywhere or the back key closes it at once; every other key is swallowed.
// Made with its text by the application or the lobby, which add it to the
// running screen at z-order 50. Main thread.

#include <string>

#include "engine/core/EventKeyboard.h"
#include "engine/ui/LayerColor.h"

namespace engine {
class Event;
class Label;
}  // namespace engine

class TournamentWinLoseLayer : public engine::LayerColor {
 public:
  static constexpr int kFlairTag = 5;
  static constexpr int kZOrder = 50;

  static TournamentWinLoseLayer* createLayer(const std::string& text);
  TournamentWinLoseLayer();

  void startAnimation();
  void xcrossCB();
  // The text label, or null for an empty text.
  engine::Label* getTextLabel() const { return text_label_; }

  void onEnter() override;
  void onExit() override;
  std::string getDescription() const override { return "TournamentWinLoseLayer"; }

 private:
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  std::string text_;
  engine::Label* text_label_ = nullptr;  // child, rebuilt on every showing
};

// Where the announcement text stands, as a share of the layer height.
float winLoseTextHeightShare(bool portrait);
