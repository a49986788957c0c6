#pragma once
// PoolRummySelectLayer: the pool variant chooser over the lobby (tag 107 on
// the lobby, where RummyApplication::updateButtonsOfPoolSelect finds it). A
// dark-green veil, a base picture and on it a horizontal scroll view (107)
// of one animated picture button per entry of the application's pool button
// order, by index as text. Until the application hands it the buttons
// (removeWaitingView, createButtonScrollView) it shows "Loading..." (1)
// above a turning spinner (2).
//
// A tap on a button whose kind contains "Pool" records that pool type,
// closes the chooser and, as it leaves, opens the pool-table picker for it
// (RummyApplication::createAndShowPoolSelectLayer); any other button opens
// its promotion page and closes. A press that moved six times or more is a
// drag and opens nothing. The back key or a touch that no button or the row
// takes closes it without opening the picker (sub-layer 0).
//
// Main thread. The pictures of a kind come from the application's folder
// for it (getPoolImagePathForKey + file name, plain files).

#include <string>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Ref;
class Sprite;
namespace ui {
class ScrollView;
}  // namespace ui
}  // namespace engine

class PoolRummySelectLayer : public engine::Layer {
 public:
  static constexpr int kTag = 107;
  static constexpr int kScrollViewTag = 107;
  static constexpr int kWaitingLabelTag = 1;
  static constexpr int kSpinnerTag = 2;

  static PoolRummySelectLayer* createPoolRummySelectLayer();
  static PoolRummySelectLayer* create() { return createPoolRummySelectLayer(); }

  void onEnter() override;
  void onExit() override;
  std::string getDescription() const override { return "PoolRummySelectLayer"; }

  void createWaitingView();
  void removeWaitingView();
  void createButtonScrollView();
  // One button group on its "btn_bg.png" background (returned), or null
  // without that picture.
  engine::Sprite* drawButton(const std::string& kind, const std::string& folderKey, const std::string& link,
                             const std::string& brightness, const std::string& title);
  static std::string getImagePath(const std::string& kind, const std::string& file);
  void playButtonCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type, const std::string& kind,
                    const std::string& link, const std::string& title);
  // The light running round the background's border (two streak pictures).
  static void runActionOnBaseSprite(engine::Node* base, const std::string& glow1, const std::string& glow2);
  void backButton(engine::Ref* sender);

  engine::ui::ScrollView* getScrollView() const { return scroll_; }
  bool isChosen() const { return chosen_; }

 private:
  PoolRummySelectLayer() = default;
  void acceptTouches();

  bool chosen_ = false;
  engine::Size visible_;
  engine::ui::ScrollView* scroll_ = nullptr;  // a child of the base picture
  int moves_ = 0;
  bool built_ = false;
};
