#pragma once
// RedeemCouponCodeLayer: the invite-code entry dialog: a dimmed screen with
// a panel titled "Enter Code", the line "Enter your friend's code below", a
// one-line entry box (placeholder "ENTER CODE", at most 20 characters), a
// "Submit" button, the reward line and an "Invite New Friends" button.
// Submitting hands the code, as typed, to the application's redemption and
// closes; an empty box, or the placeholder typed literally, shows "Please
// enter code to submit" and the dialog stays. The keyboard's return key
// submits (on the next frame); a touch that ends outside the panel, or the
// back key, closes it; every key release is stopped.
//
// Main thread. The application prefills the code (setCouponCode) and adds it
// with tag 1315. Node tags: panel 1 holding the title strip 2 (the title its
// child), the entry box 3, the Submit menu and item 4, the subtitle 5, the
// reward line 6 and the Invite New Friends menu and item 7.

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
  static constexpr int kSubtitleTag = 5;
  static constexpr int kRewardTag = 6;
  static constexpr int kInviteTag = 7;
  static constexpr int kCodeLimit = 20;
  static constexpr int kMissingCodeTag = 3211;
  static constexpr const char* kPlaceholder = "ENTER CODE";

  static RedeemCouponCodeLayer* create();
  void setCouponCode(const std::string& code) override;
  std::string couponCode() const;
  void submitButtonPressed();
  void inviteNewFriendsButtonPressed();
  // "You and your friend will get <reward> chips.": the configuration's
  // invite incentive, or "upto $100,000" without an invite record.
  static std::string rewardLine();
  // The keyboard's notices change nothing here.
  void keyboardNotificationOccurs(const std::string&, float, float) {}
  void editBoxReturn(engine::ui::EditBox* box) override;
  std::string getDescription() const override { return "RedeemCouponCodeLayer"; }

 private:
  RedeemCouponCodeLayer() = default;
  void build() override;
  std::string code_;
  engine::ui::EditBox* entry_ = nullptr;
};
