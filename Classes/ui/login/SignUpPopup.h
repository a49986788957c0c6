#pragma once
// SignUpPopup: the sign-up form of the OTP panel (its dim layer, tag 74),
// opened when the player chooses to create a new account: the display name,
// behind a check box an optional voucher or referral code that APPLY sends
// for checking (REMOVE takes it back), the age and terms notice, Continue and
// the close button. The store build's form also asks for the date of birth
// (label 761, box 762; in portrait, where the form has room for it).
//
// Main thread. Swallows every touch that begins while it shows. The form
// keeps nothing secret: the name, the code and the date are read from the
// boxes when Continue is pressed. The check box's state is kept under
// "DISPLAY_POPUP_CHECKBOX_ISSELECTED" until the form is closed.

#include <functional>
#include <string>

#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Widget.h"

namespace engine {
class Ref;
namespace ui {
class EditBox;
}  // namespace ui
}  // namespace engine

class SignUpPopup : public engine::LayerColor, public engine::ui::EditBoxDelegate {
 public:
  static constexpr int kDimTag = 74;
  static constexpr int kBackgroundTag = 83;
  static constexpr int kNameTag = 95;
  static constexpr int kCheckBoxTag = 75;
  static constexpr int kCheckLabelTag = 76;
  static constexpr int kContinueTag = 80;
  static constexpr int kNoticeTag = 77;
  static constexpr int kTermsMenuTag = 85;
  static constexpr int kTermsItemTag = 84;
  static constexpr int kCouponTag = 94;
  static constexpr int kApplyTag = 78;
  static constexpr int kRemoveTag = 79;
  static constexpr int kValidMarkTag = 81;
  static constexpr int kInvalidMarkTag = 82;
  static constexpr int kDateLabelTag = 761;
  static constexpr int kDateBoxTag = 762;
  static constexpr const char* kNameKey = "DISPLAY_POPUP_NAME";
  static constexpr const char* kCodeKey = "DISPLAY_POPUP_CODE";
  static constexpr const char* kCheckedKey = "DISPLAY_POPUP_CHECKBOX_ISSELECTED";

  struct Callbacks {
    std::function<void()> submit;                        // Continue pressed
    std::function<void(const std::string& code)> apply;  // APPLY with a code
    std::function<void()> close;                         // the form was closed
    std::function<void()> terms;                         // the "T&C" link
  };
  // The form for the orientation; the store build adds the date of birth.
  // Autoreleased.
  static SignUpPopup* create(bool portrait, bool storeBuild, Callbacks callbacks);

  // The boxes' texts ("" without the box).
  std::string nameText() const;
  std::string couponText() const;
  std::string dateText() const;
  bool hasDateBox() const;
  void clearDateBox();

  // The server's answer on the applied code: REMOVE and the mark of the answer.
  void showReferralResult(bool accepted);
  bool isReferralApplied() const { return referralApplied_; }
  bool isReferralChecked() const { return referralChecked_; }

  void showCheckBoxPressed(bool selected);
  void showCouponBtn();
  void applyBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void removeBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void crossBtnPRessed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

  void editBoxReturn(engine::ui::EditBox*) override {}

  std::string getDescription() const override { return "SignUpPopup"; }

 private:
  SignUpPopup() = default;
  void build();
  void addHeader(engine::Node* bg);
  void addNameAndCheckBox(engine::Node* bg);
  void addContinueAndTerms(engine::Node* bg);
  void addDateField(engine::Node* bg);
  void createCouponBox(engine::Node* bg);
  engine::ui::EditBox* makeBox(const engine::Size& size, const char* placeholder);
  // Continue, the notice and the terms link below the node's lower edge.
  void placeButtonBelow(float y);
  void placeLowerHalf();
  void showMarks();
  engine::Node* bgChild(int tag) const;

  bool portrait_ = false;
  bool storeBuild_ = false;
  bool referralApplied_ = false;
  bool referralChecked_ = false;
  bool referralValid_ = false;
  Callbacks callbacks_;
  engine::Size visible_;
};
