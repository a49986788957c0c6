#pragma once
// GameRulesLayer: the "Game Rules" popup of the points-table chooser. One
// scrolling list shows an example of a valid 13-card declaration (13-card
// mode only), the card values, the configured rules as bullet points and
// the configured three-column table; in "TwentyOneCards" mode a "Know More"
// link opens the 21-card rules page.
//
// Main thread. The chooser adds it (z-order 3); it builds when it enters the
// stage and swallows every touch; only its close button removes it (no
// back-key handling of its own). Texts come from the game configuration
// read at build time (see GameRulesLayerRules.h for the markup).
//
// Node tags: 2700 the shade, 2701 the panel, 2703 the header, 2704 the bases
// of the example and of the card row, 2705 the list. Names: "close",
// "knowMore", and every text label carries its text as its name.

#include <string>
#include <vector>

#include "engine/core/Layer.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

class GameRulesLayer : public engine::Layer {
 public:
  static constexpr int kShadeTag = 2700;
  static constexpr int kPanelTag = 2701;
  static constexpr int kHeaderTag = 2703;
  static constexpr int kBaseTag = 2704;
  static constexpr int kListTag = 2705;

  static GameRulesLayer* createRulesLayer(const std::string& mode);
  static std::vector<std::string> getruleinfo(const std::string& text, char delimiter);
  void onEnter() override;
  std::string getDescription() const override { return "GameRulesLayer"; }

  void backButtonPressed(engine::Ref* sender);
  void knowMoreBtnPressed(engine::Ref* sender);

  void addBackground();
  void addHeaderWithText();
  void addCloseBtn();
  void addScrollViewAlongWithContent();
  void addValidBlock();
  void addThirteenCards();
  void addRulesText();
  void addTable();
  void acceptTouchesOnPopUp();

 private:
  GameRulesLayer() = default;
  engine::Node* panel() const;
  void pushItem(engine::Node* content, float height);
  float usableFraction() const;

  engine::Size visibleSize_;
  std::string mode_;
  bool built_ = false;
};
