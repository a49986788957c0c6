// SignUpPopup: the check box, the referral code's box, APPLY, REMOVE and closing.
#include "SignUpPopup.h"

#include "Classes/app/LoginFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"

namespace {

// Runs the voucher part of the form and its closing. Ticking the check box creates the code box
// with its buttons once; later ticks reuse them and load the stored code again. APPLY checks the
// network and the text, sets the flags and hands the code to the owner, whose answer comes back
// through showReferralResult(). REMOVE undoes this, and the cross clears the flags and stored
// values before the form goes. referralApplied_ drives the choice between APPLY and REMOVE, while
// referralChecked_ and referralValid_ drive the marks.
constexpr const char* kPopupTitle = "Quandrelo";
constexpr int kPopupTag = 3211;

LoginFace* app() { return LoginFace::current(); }

void journey(const char* event) {
  // There may be no current LoginFace; the event is then dropped without further effect.
  if (app()) app()->sendUserJourneyEvent(event);
}

engine::ui::Button* labelledButton(const char* picture, const char* title, const engine::Size& size) {
  engine::ui::Button* button = engine::ui::Button::create(picture);
  // Nine-slice mode goes on before the size is set, so that the picture is stretched to the size
  // with its corners kept.
  button->setScale9Enabled(true);
  button->setContentSize(size);
  engine::Label* label = engine::Label::createWithSystemFont(title, "helvetica-bold.ttf", ScreenContext::small());
  label->setTextColor(engine::Color4B::BLACK);
  label->setPosition(size.width / 2, size.height / 2);
  button->addChild(label);
  return button;
}

void setShown(engine::Node* node, bool shown) {
  // Null is accepted because APPLY and REMOVE do not exist until the check box has been ticked
  // once.
  if (node) node->setVisible(shown);
}

}  // namespace

void SignUpPopup::showCheckBoxPressed(bool selected) {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  // Stored at once, so that a form built later without closing this one by the cross opens ticked
  // again.
  store->setBoolForKey(kCheckedKey, selected);
  if (selected) {
    journey("Referral_Code_Checkbox");
    showCouponBtn();
    return;
  }
  // The check flags are left alone, so the marks keep their state. They are children of the code
  // box and disappear with it when placeLowerHalf() hides it.
  referralApplied_ = false;
  setShown(bgChild(kApplyTag), false);
  setShown(bgChild(kRemoveTag), false);
  placeLowerHalf();
}

void SignUpPopup::showCouponBtn() {
  engine::Node* bg = getChildByTag(kBackgroundTag);
  if (!bg || !bgChild(kContinueTag) || !bgChild(kNoticeTag)) return;
  auto* coupon = dynamic_cast<engine::ui::EditBox*>(bgChild(kCouponTag));
  if (!coupon) {
    // createCouponBox() uses both nodes without checking them, so they have to be known to exist
    // here.
    if (!bgChild(kCheckBoxTag) || !bgChild(kNameTag)) return;
    createCouponBox(bg);
    placeLowerHalf();
    // Both buttons were just created visible on the same spot, so one has to be hidden: REMOVE
    // while no code is applied, APPLY otherwise.
    setShown(bgChild(referralApplied_ ? kApplyTag : kRemoveTag), false);
    showMarks();
    return;
  }
  const std::string stored = engine::UserDefault::getInstance()->getStringForKey(kCodeKey, "");
  // On a later tick the stored code replaces whatever the box held, and an empty one brings the
  // placeholder back.
  coupon->setText(stored);
  if (stored.empty()) coupon->setPlaceHolder(" Code");
  placeLowerHalf();
  engine::Node* apply = bgChild(kApplyTag);
  engine::Node* remove = bgChild(kRemoveTag);
  // A code in the reloaded box counts as applied: REMOVE is offered and the flag set again,
  // without calling the owner's apply callback.
  if (remove && !couponText().empty()) {
    setShown(apply, false);
    setShown(remove, true);
    referralApplied_ = true;
  } else if (remove) {
    setShown(remove, false);
    setShown(apply, true);
  }
}

void SignUpPopup::createCouponBox(engine::Node* bg) {
  engine::Node* name = bgChild(kNameTag);
  engine::Node* check = bgChild(kCheckBoxTag);
  const float W = visible_.width;
  const float H = visible_.height;
  engine::ui::EditBox* coupon =
      makeBox(portrait_ ? engine::Size(0.5f * W, 0.045f * H) : engine::Size(0.25f * W, 0.1f * H), " Code");
  coupon->setInputMode(engine::ui::EditBox::InputMode::EMAIL_ADDRESS);
  const std::string stored = engine::UserDefault::getInstance()->getStringForKey(kCodeKey, "");
  if (!stored.empty()) coupon->setText(stored);
  const engine::Size c = coupon->getContentSize();
  const float n = name->getBoundingBox().size.width;
  coupon->setPosition(engine::Vec2(name->getPositionX() - (portrait_ ? 0.17f : 0.22f) * n,
                                   check->getPositionY() - (portrait_ ? 0.7f : 0.48f) * c.height));
  // Anchored at the top edge, so the position's y is the box's top. placeLowerHalf() and the
  // buttons' centre below are computed from that.
  coupon->setAnchorPoint(engine::Vec2(0.5f, 1));
  bg->addChild(coupon, 1, kCouponTag);

  engine::Size size(160, 56);
  if (engine::Sprite* picture = engine::Sprite::create("remove.png")) size = picture->getContentSize();
  // Portrait fits the buttons to the box: with the fallback of 160 x 56 and a box 86.4 high, they
  // become 208 x 82.08.
  if (portrait_) size = engine::Size(1.3f * size.width, 0.95f * c.height);
  // Both buttons share this point, their left edge's middle. It lies 0.05 box widths past the
  // right edge: for a box 540 wide, 297 from the centre against 270 for the edge.
  const engine::Vec2 at(coupon->getPositionX() + 0.55f * c.width, coupon->getPositionY() - 0.5f * c.height);
  engine::ui::Button* remove = labelledButton("qd_login_redButton.png", "REMOVE", size);
  remove->setAnchorPoint(engine::Vec2(0, 0.5f));
  remove->setPosition(at);
  remove->addTouchEventListener([this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { removeBtnPressed(s, t); });
  bg->addChild(remove, 1, kRemoveTag);
  engine::ui::Button* apply = labelledButton("qd_login_greenButton.png", "APPLY", size);
  apply->setAnchorPoint(engine::Vec2(0, 0.5f));
  apply->setPosition(at);
  apply->addTouchEventListener([this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { applyBtnPressed(s, t); });
  bg->addChild(apply, 1, kApplyTag);
  engine::Sprite* valid = engine::Sprite::create("qd_login_check.png");
  valid->setPosition(0.9f * c.width, 0.5f * c.height);
  // As children of the code box the marks move and hide with it, and they must be looked up
  // through it, not through bgChild().
  coupon->addChild(valid, 1, kValidMarkTag);
  engine::Sprite* invalid = engine::Sprite::create("qd_login_cross.png");
  invalid->setPosition(0.9f * c.width, 0.5f * c.height);
  coupon->addChild(invalid, 1, kInvalidMarkTag);
}

void SignUpPopup::showMarks() {
  engine::Node* coupon = bgChild(kCouponTag);
  if (!coupon) return;
  // Three states: before a check neither mark shows; after it exactly one does. referralValid_ has
  // no effect while referralChecked_ is false, so a leftover value does no harm.
  setShown(coupon->getChildByTag(kValidMarkTag), referralChecked_ && referralValid_);
  setShown(coupon->getChildByTag(kInvalidMarkTag), referralChecked_ && !referralValid_);
}

void SignUpPopup::showReferralResult(bool accepted) {
  referralValid_ = accepted;
  // REMOVE is shown for a refused code too, so the player can clear it and enter another. The mark
  // appears only if APPLY has set referralChecked_.
  setShown(bgChild(kRemoveTag), true);
  setShown(bgChild(kApplyTag), false);
  showMarks();
  if (accepted) journey("Apply_Valid_ Referral_Code");
}

void SignUpPopup::applyBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  // Dialogs from an earlier press go first, so that messages do not pile up.
  if (app()) app()->removePopupDialogsIfAny();
  if (!velmo::DeviceHelper::getInstance()->IsNetworkAvailable()) {
    PopUpDialog::createAndShowPopUpDialog(kPopupTitle, "Check Your Network Connectivity", kPopupTag);
    return;
  }
  const bool hasBox = bgChild(kCouponTag) != nullptr;
  const std::string code = couponText();
  if (hasBox && code.empty()) {
    GameHelper::LogGoogleAnalyticsEvents("AppInstall_OTP_Error", "1");
    PopUpDialog::createAndShowPopUpDialog(kPopupTitle, "Error : \nPlease enter a code.", kPopupTag);
    return;
  }
  // Applied means that a code was handed over, not that it was accepted. Both flags are set before
  // the callback, so an answer given from inside it already finds them and draws its mark.
  referralApplied_ = true;
  referralChecked_ = true;
  if (callbacks_.apply) callbacks_.apply(code);
}

void SignUpPopup::removeBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  auto* coupon = dynamic_cast<engine::ui::EditBox*>(bgChild(kCouponTag));
  if (coupon) coupon->setText("");
  setShown(bgChild(kRemoveTag), false);
  setShown(bgChild(kApplyTag), true);
  referralApplied_ = false;
  referralChecked_ = false;
  if (coupon) {
    // The stored code has to go too, or the next tick would load it back into the box and count it
    // as applied.
    engine::UserDefault::getInstance()->setStringForKey(kCodeKey, "");
    showMarks();
  }
  journey("Remove_Referral_Code");
}

// Acts on the press itself, not on the release.
void SignUpPopup::crossBtnPRessed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::BEGAN) return;
  journey("Cancel_Display_Name");
  if (app()) app()->setLayerState(0);
  engine::UserDefault* store = engine::UserDefault::getInstance();
  // Emptied so that the next form starts blank and unticked; build() and the boxes read these
  // keys. flush() writes them out right away.
  store->setStringForKey(kNameKey, "");
  store->setStringForKey(kCodeKey, "");
  store->setBoolForKey(kCheckedKey, false);
  store->flush();
  referralApplied_ = false;
  referralChecked_ = false;
  // The owner is told first; the form goes last (this may be its last reference).
  std::function<void()> close = callbacks_.close;
  // The extra reference keeps the form alive if the callback removes it, and release() gives it
  // back as the last step. The callback is copied to a local, so it does not depend on the member
  // while it runs.
  retain();
  if (close) close();
  removeFromParentAndCleanup(true);
  release();
}
