#pragma once
// One gift slot of the gift store's grid: the gift's picture, name and price.
// A tap (not a drag) opens the store's purchase confirmation for the gift.
// The gift is borrowed from the store data, which outlives the grid. Main
// thread only; the slot removes its listener when it leaves the scene.

#include "GiftStoreRules.h"
#include "engine/ui/LayerColor.h"

struct VirtualGift;

class GiftTableScrollViewTouchHandler : public engine::LayerColor {
 public:
  // The height of a slot in the grid; the picture hangs from its top.
  static constexpr float kHeight = 150;

  static GiftTableScrollViewTouchHandler* createGiftLayerHandler(const VirtualGift& gift, float width, float height);
  const VirtualGift& getGift() const { return *gift; }
  void onEnter() override;
  void onExit() override;

 private:
  explicit GiftTableScrollViewTouchHandler(const VirtualGift& giftArg) : gift(&giftArg) {}
  void build();

  const VirtualGift* gift;
  float width = 0, height = 0;
  table_widgets::GiftTouchTracker tracker;
};
