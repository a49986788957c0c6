#pragma once
// DailyBonusLayer: the loyalty bonus calendar of an admin message: a titled
// panel with the message, a horizontally scrolling row of day cells (past
// days earned, today highlighted, tomorrow marked, later days greyed) with
// the chips each gives, an optional special-offer strip and a "Buy Chips"
// button that opens the chips store. A touch that ends outside the panel,
// or the back key, closes it.
//
// Main thread. It copies what it shows of the message when it is made (the
// application deletes the message right after adding it, tag 115).
// Node tags: dim 1, panel 2 holding the header 3 (its title 4), the message
// 5, the calendar 6 (its cells tagged 100 + index, each holding the day
// label 7, the amount 8, the overlay 9 and the day picture 10), the "Buy
// Chips" menu and item 11 and the offer strip 12.

#include <string>
#include <vector>

#include "SocialDialog.h"

struct CPPAdminMessage;
namespace engine {
class Scale9Sprite;
namespace extension {
class ScrollView;
}
}  // namespace engine

class DailyBonusLayer : public SocialDialog {
 public:
  static constexpr int kDimTag = 1;
  static constexpr int kPanelTag = 2;
  static constexpr int kHeaderTag = 3;
  static constexpr int kTitleTag = 4;
  static constexpr int kMessageTag = 5;
  static constexpr int kCalendarTag = 6;
  static constexpr int kDayTag = 7;
  static constexpr int kAmountTag = 8;
  static constexpr int kOverlayTag = 9;
  static constexpr int kPictureTag = 10;
  static constexpr int kBuyChipsTag = 11;
  static constexpr int kOfferTag = 12;
  static constexpr int kFirstCellTag = 100;

  static DailyBonusLayer* createDailyBonusDialog(const CPPAdminMessage& message);
  static engine::Scale9Sprite* getSpriteWithText(const std::string& text, const std::string& picture);
  void getMoreChipsButtonPressed();
  void xCrossCB() { closeDialog(); }
  void schedulerToRemoveDialogue(float) { closeDialog(); }
  engine::extension::ScrollView* calendar() const { return calendar_; }
  std::string getDescription() const override { return "DailyBonusLayer"; }

 private:
  DailyBonusLayer() = default;
  void build() override;
  engine::Node* buildOfferStrip(float width) const;
  engine::Node* buildCell(int index) const;
  float buildCalendar(engine::Node* panel, float top);
  std::string message_;
  std::string offer_;
  int today_ = 0;
  std::vector<int> amounts_;
  engine::extension::ScrollView* calendar_ = nullptr;
};
