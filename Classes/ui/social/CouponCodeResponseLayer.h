#pragma once
// CouponCodeResponseLayer: the "Congrats" dialog after a coupon was redeemed:
// a dimmed screen, a panel with a header and the server's message, in which
// the first "%" is replaced by the reward written as money. A touch that ends
// outside the panel, or the back key, closes it.
//
// Main thread. The application sets the texts before adding it (tag 1316).
// Node tags: dim 1 holding the panel 2, which holds the header 3 (its title
// 4) and the message 5.

#include <string>

#include "Classes/app/AppScreens.h"
#include "SocialDialog.h"

class CouponCodeResponseLayer : public SocialDialog, public AppCouponResult {
 public:
  static constexpr int kDimTag = 1;
  static constexpr int kPanelTag = 2;
  static constexpr int kHeaderTag = 3;
  static constexpr int kTitleTag = 4;
  static constexpr int kMessageTag = 5;

  static CouponCodeResponseLayer* create();
  void setMessageAndIncentive(const std::string& message, const std::string& incentive) override;
  std::string getDescription() const override { return "CouponCodeResponseLayer"; }

 private:
  CouponCodeResponseLayer() = default;
  void build() override;
  std::string message_;
  std::string incentive_;
};
