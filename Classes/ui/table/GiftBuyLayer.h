#pragma once
// The gift store's purchase confirmation for one gift: its picture, name and
// price with "Purchase for all" and "Purchase". Either button answers the
// store (GiftLayer::getDatafromPurchaseLayer) and removes the confirmation;
// the back key or a tap outside the dialog (tag 30) removes it and leaves
// the store open. The gift is the store's own copy. Main thread only.

#include <string>

#include "engine/ui/LayerColor.h"

struct VirtualGift;

class GiftBuyLayer : public engine::LayerColor {
 public:
  static constexpr int kDialogTag = 30;
  static constexpr int kForAllTag = 31;
  static constexpr int kPurchaseTag = 32;

  static GiftBuyLayer* CreateGiftBuyLayer(const VirtualGift& gift);
  void onEnter() override;
  void onExit() override;
  // Answers the store with the flag and removes the confirmation.
  void answer(bool forAll);
  void removeLayer(float elapsed);

 private:
  explicit GiftBuyLayer(const VirtualGift& giftArg) : gift(giftArg) {}
  bool build();
  engine::Node* getSpriteWithText(const std::string& text, const std::string& picture, float width);

  const VirtualGift& gift;
  float W = 0, H = 0;
  float dialogWidth = 0, dialogHeight = 0;
};
