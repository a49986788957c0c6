#pragma once
// One category tab of the gift store's column: the category's name on a
// highlight layer (tag 20). A tap (not a drag) highlights it and shows its
// gifts in the store (GiftLayer::showScrollView with the tab's tag). Main
// thread only; the tab removes its touch listener when destroyed.

#include <string>

#include "GiftStoreRules.h"
#include "engine/gfx/Sprite.h"

class GiftCatagories : public engine::Sprite {
 public:
  static constexpr int kHighlightTag = 20;

  static GiftCatagories* create(const engine::Size& size, const std::string& name);
  ~GiftCatagories() override;
  void revertBackground();
  void atEnter();
  const std::string& getName() const { return categoryName; }

 private:
  GiftCatagories() = default;
  void initOptions();
  void addEvents();

  engine::Size tabSize;
  std::string categoryName;
  table_widgets::GiftTouchTracker tracker;
};
