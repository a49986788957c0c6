#pragma once
// RedeemCouponCodeLayer: the coupon entry screen: a dimmed screen, a panel
// titled "Redeem Coupon" with an entry box for the code and a "Submit"
// button that hands the code (spaces trimmed) to the application's
// redemption; an empty code sends nothing. A touch that ends outside the
// panel, or the back key, closes it.
//
// Main thread. The application prefills the code (setCouponCode) and adds it
// with tag 1315. Node tags: panel 1 holding the title 2, the entry box 3 and
// the submit menu and item 4.

#include <string>

#include "Classes/app/AppScreens.h"
#include "SocialDialog.h"
#include "engine/ui/EditBoxDelegate.h"

namespace engine {
namespace ui {
class EditBox;
}
}

class RedeemCouponCodeLayer : public SocialDialog, public AppCouponEntry, public engine::ui::EditBoxDelegate {
 public:
  static constexpr int kPanelTag = 1;
  static constexpr int kTitleTag = 2;
  static constexpr int kEntryTag = 3;
  static constexpr int kSubmitTag = 4;
  static constexpr int kCodeLimit = 32;

  static RedeemCouponCodeLayer* create();
  void setCouponCode(const std::string& code) override;
  std::string couponCode() const;
  void submitButtonPressed();
  // The keyboard's notices change nothing here.
  void keyboardNotificationOccurs(const std::string&, float, float) {}
  void editBoxReturn(engine::ui::EditBox*) override {}
  std::string getDescription() const override { return "RedeemCouponCodeLayer"; }

 private:
  RedeemCouponCodeLayer() = default;
  void build() override;
  std::string code_;
  engine::ui::EditBox* entry_ = nullptr;
};
