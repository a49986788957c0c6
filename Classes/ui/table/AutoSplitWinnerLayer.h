#pragma once
// The pool auto-split scorecard "AUTO SPLIT SCORECARD" over the lobby: one
// card per player with the picture, the name and the amount received, and
// the play-again and exit buttons. Made by the table screens' maker for
// RummyApplication::showAutoSplit; keeps its own copy of the result. Every
// touch stops at it; the back key, exit and play again close it; play again
// first opens the pool-table picker for the pool type on the lobby. Main thread
// only.

#include <memory>
#include <string>

#include "engine/core/Layer.h"

namespace Zuver_Ediriz {
struct AutoSplitPlayerResultStruct;
}
namespace engine {
class Ref;
}

class AutoSplitWinnerLayer : public engine::Layer {
 public:
  static constexpr int kBackgroundTag = 1;
  static constexpr int kTitleTag = 2;
  static constexpr int kSubtitleTag = 3;
  static constexpr int kPlayAgainTag = 4;
  static constexpr int kExitTag = 5;
  static constexpr int kSplitTextTag = 6;
  static constexpr int kFirstCardTag = 100;  // then 101, 102 ... in the result's order
  static constexpr int kPoolPickerZ = 143;  // play again's pool-table picker on the lobby

  static AutoSplitWinnerLayer* createAutoSplitWinnerLayer(const Zuver_Ediriz::AutoSplitPlayerResultStruct* result);
  ~AutoSplitWinnerLayer() override;
  void onEnter() override;
  void onExit() override;

  void playAgainPressed(engine::Ref* sender);
  void exitPressed(engine::Ref* sender);
  void backButton(engine::Ref* sender);

 private:
  AutoSplitWinnerLayer() = default;
  bool build(const Zuver_Ediriz::AutoSplitPlayerResultStruct* result);
  void createButtons();
  engine::Node* drawButton(const std::string& playerId, const std::string& playerName, const std::string& splitMoney,
                           const std::string& imagePath);
  void runActionOnBaseSprite(engine::Node* base, const std::string& pictureA, const std::string& pictureB);

  engine::Size visibleSize;
  std::unique_ptr<Zuver_Ediriz::AutoSplitPlayerResultStruct> splitResult;
  bool portrait = false;
};
