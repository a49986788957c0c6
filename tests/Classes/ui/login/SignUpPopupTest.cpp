// The OTP panel's sign-up form: opened from the account list's new-account
// row; the name check and the submission handed over with the panel's
// identifier and code; the referral code's box, APPLY, the server's answer
// and REMOVE; closing; the store build's date of birth (portrait) and its
// check. Each state is pictured in landscape and portrait.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/login/LoginInfoPopup.h"
#include "Classes/ui/login/LoginScreenPort.h"
#include "Classes/ui/login/OtpLayer.h"
#include "Classes/ui/login/SignUpPopup.h"
#include "LoginPanelsHarness.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/extension/TableView.h"
#include "tests/Classes/ui/login/LoginTestApp.h"

namespace {

// Walks the sign-up form through the whole login path: login scene, OTP panel, account list,
// new-account row, form. The form's two outgoing actions are replaced by hooks that append one
// colon-separated line each to the harness's list, so a test reads what was sent, and in which
// order, as plain strings. The server's replies are played in through the login screen's port.
// Build type, orientation and stored values have to be settled before the form is opened, because
// they decide which fields it gets.
Zuver_Ediriz::EmailIDStruct entry(const std::string& id, const std::string& text) {
  Zuver_Ediriz::EmailIDStruct e;
  e.id = id;
  e.text = text;
  return e;
}

class StoreBuildApplication : public LoginTestApp {
 public:
  StoreBuildApplication() { hooks.isgooglePlayStoreBuild = [] { return true; }; }
};

class SignUpHarness : public LoginPanelsHarness {
 protected:
  // Call this before openForm(). The hooks are recorded after the swap, so that they belong to the
  // application that will run the login screen, and the login animation counts as already shown.
  void useStoreBuild() {
    useApplication<StoreBuildApplication>();
    recordHooks();
    app_->setLoginAnimationShown(true);
  }
  // A field left blank keeps its place between the colons: "signup:9876543210:123456:Ravi K::" has
  // neither a referral code nor a date of birth.
  void recordSignUp() {
    LoginScreenHooks& hooks = LoginScreenHooks::get();
    hooks.submitSignUp = [this](const LoginScreenHooks::SignUpForm& f) {
      sent.push_back("signup:" + f.identifier + ":" + f.code + ":" + f.displayName + ":" + f.referral + ":" +
                     f.dateOfBirth);
    };
    hooks.applyReferral = [this](const std::string& code) { sent.push_back("apply:" + code); };
  }
  OtpLayer* otp() const { return dynamic_cast<OtpLayer*>(screen()->getChildByTag(LoginScene::kOtpPanelTag)); }
  // Looked up afresh on each call, and null when either the OTP panel or the form is missing. A
  // test that expects the form to be closed therefore checks the panel separately.
  SignUpPopup* form() const {
    return otp() ? dynamic_cast<SignUpPopup*>(otp()->getChildByTag(SignUpPopup::kDimTag)) : nullptr;
  }
  // Null means the part was never made or the form is closed. A part that exists but is hidden is
  // still returned, which lets a test tell the two apart.
  engine::Node* formPart(int tag) const {
    engine::Node* bg = form() ? form()->getChildByTag(SignUpPopup::kBackgroundTag) : nullptr;
    return bg ? bg->getChildByTag(tag) : nullptr;
  }
  engine::ui::EditBox* box(int tag) const { return dynamic_cast<engine::ui::EditBox*>(formPart(tag)); }
  // False for a missing part as well as for a hidden one.
  bool shown(int tag) const { return formPart(tag) && formPart(tag)->isVisible(); }

  // The OTP panel with the code typed, the account list, the new-account row chosen.
  void openForm() {
    // ASSERT macros need a void function and leave just this helper when they fail; the calling
    // test goes on.
    recordSignUp();
    runLogin();
    // This number comes back as the identifier, the first field of the recorded submission.
    screen()->showOtpLayer("9876543210", "", "", "", "0", "", true);
    driver_->tick();
    ASSERT_NE(otp(), nullptr);
    // The typed code becomes the second field of the submission.
    type(dynamic_cast<engine::ui::EditBox*>(otp()->getChildByTag(OtpLayer::kCodeBoxTag)), "123456");
    screen()->port()->showAccountList({{"fb", {entry("11", "Ravi K")}}, {"message", {entry("", "Accounts found")}}});
    auto* list = dynamic_cast<LoginInfoPopup*>(otp()->getChildByTag(LoginInfoPopup::kDimTag));
    ASSERT_NE(list, nullptr);
    engine::Node* listBox = list->getChildByTag(LoginInfoPopup::kBoxTag);
    engine::extension::TableViewCell* cell = nullptr;
    for (engine::Node* c : listBox->getChildren()) {
      // The table is found by its type among the box's children. With the list given above, index
      // 1 is the row whose choice makes the link open the form.
      if (auto* t = dynamic_cast<engine::extension::TableView*>(c)) cell = t->cellAtIndex(1);
    }
    ASSERT_NE(cell, nullptr);
    // The row is chosen by calling the table's callback directly; the link is then tapped like a
    // real button.
    list->tableCellTouched(nullptr, cell);
    driver_->tap(listBox->getChildByTag(LoginInfoPopup::kLinkTag));
    driver_->tick();
    ASSERT_NE(form(), nullptr);
  }
  void tick(bool on) {
    auto* check = dynamic_cast<engine::ui::CheckBox*>(formPart(SignUpPopup::kCheckBoxTag));
    ASSERT_NE(check, nullptr);
    // Setting the state in code is not a press, so the form's handler is called as well. Without
    // it the box would look ticked while the form stayed as it was.
    check->setSelected(on);
    form()->showCheckBoxPressed(on);
  }
  // The player closes the message popup.
  void closePopup() {
    // Removes the node directly, and does nothing when no popup is open.
    if (engine::Node* popup = child(3211)) popup->removeFromParent();
  }
  void pressContinue() { driver_->tap(formPart(SignUpPopup::kContinueTag)); }
};

class SignUpPopupTest : public SignUpHarness, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    SignUpHarness::SetUp();
    setOrientation(GetParam());
  }
};

TEST_P(SignUpPopupTest, TheNewAccountRowOpensTheFormAndContinueHandsOverTheName) {
  openForm();
  // Opening the form sends nothing by itself.
  EXPECT_TRUE(sent.empty());
  EXPECT_NE(formPart(SignUpPopup::kNameTag), nullptr);
  EXPECT_TRUE(shown(SignUpPopup::kCheckLabelTag));
  // The code box is absent here, not just hidden: it is made on the first tick. The date box is
  // missing because this is not the store build.
  EXPECT_EQ(formPart(SignUpPopup::kCouponTag), nullptr);
  EXPECT_EQ(formPart(SignUpPopup::kDateBoxTag), nullptr);
  shot("otp_sign_up");
  // An empty name is refused with a popup.
  pressContinue();
  EXPECT_TRUE(sent.empty());
  EXPECT_NE(child(3211), nullptr);
  closePopup();
  type(box(SignUpPopup::kNameTag), "Ravi K");
  EXPECT_EQ(child(3211), nullptr);
  EXPECT_EQ(form()->nameText(), "Ravi K");
  shot("otp_sign_up_name");
  pressContinue();
  // The refused attempt left no line, so the list holds this one submission.
  EXPECT_EQ(sent, std::vector<std::string>{"signup:9876543210:123456:Ravi K::"});
}

TEST_P(SignUpPopupTest, TheReferralCodeIsAppliedAnsweredAndRemoved) {
  openForm();
  // Kept to prove further down that an untick puts the button back exactly.
  const float unticked = formPart(SignUpPopup::kContinueTag)->getPositionY();
  tick(true);
  ASSERT_NE(box(SignUpPopup::kCouponTag), nullptr);
  EXPECT_TRUE(shown(SignUpPopup::kCouponTag));
  EXPECT_TRUE(shown(SignUpPopup::kApplyTag));
  EXPECT_FALSE(shown(SignUpPopup::kRemoveTag));
  // In landscape Continue moves below the box; in portrait it keeps its place.
  if (!GetParam()) {
    EXPECT_LT(formPart(SignUpPopup::kContinueTag)->getPositionY(), unticked);
  }
  // The tick is stored at once, which is what lets a later form open with the code box showing.
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(SignUpPopup::kCheckedKey, false));
  shot("otp_sign_up_code");
  // APPLY with an empty box asks for a code and sends nothing.
  driver_->tap(formPart(SignUpPopup::kApplyTag));
  EXPECT_TRUE(sent.empty());
  EXPECT_NE(child(3211), nullptr);
  closePopup();
  type(box(SignUpPopup::kCouponTag), "ABC");
  driver_->tap(formPart(SignUpPopup::kApplyTag));
  EXPECT_EQ(sent, std::vector<std::string>{"apply:ABC"});
  // The code counts as applied as soon as it is sent, before any answer has come.
  EXPECT_TRUE(form()->isReferralApplied());
  // A refused code also swaps APPLY for REMOVE; the mark alone tells the two answers apart.
  screen()->port()->showReferralResult(false);
  engine::Node* coupon = formPart(SignUpPopup::kCouponTag);
  EXPECT_TRUE(shown(SignUpPopup::kRemoveTag));
  EXPECT_FALSE(shown(SignUpPopup::kApplyTag));
  EXPECT_TRUE(coupon->getChildByTag(SignUpPopup::kInvalidMarkTag)->isVisible());
  EXPECT_FALSE(coupon->getChildByTag(SignUpPopup::kValidMarkTag)->isVisible());
  // A later answer replaces the mark of the earlier one, so the two marks are not shown together.
  screen()->port()->showReferralResult(true);
  EXPECT_TRUE(coupon->getChildByTag(SignUpPopup::kValidMarkTag)->isVisible());
  EXPECT_FALSE(coupon->getChildByTag(SignUpPopup::kInvalidMarkTag)->isVisible());
  // The reply's handler takes the loading dialog away.
  app_->removeMessageDialogForced();
  shot("otp_sign_up_code_accepted");
  // The code goes with the name, applied or not.
  type(box(SignUpPopup::kNameTag), "Ravi");
  pressContinue();
  // Only the last entry is compared, because "apply:ABC" is already in the list.
  EXPECT_EQ(sent.back(), "signup:9876543210:123456:Ravi:ABC:");
  // REMOVE empties the box, shows APPLY without a mark and sends nothing.
  const std::size_t before = sent.size();
  driver_->tap(formPart(SignUpPopup::kRemoveTag));
  EXPECT_EQ(sent.size(), before);
  EXPECT_EQ(form()->couponText(), "");
  EXPECT_TRUE(shown(SignUpPopup::kApplyTag));
  EXPECT_FALSE(shown(SignUpPopup::kRemoveTag));
  EXPECT_FALSE(coupon->getChildByTag(SignUpPopup::kValidMarkTag)->isVisible());
  EXPECT_FALSE(form()->isReferralChecked());
  // Untick hides the box and its buttons, the button goes back; a new tick shows the same box.
  tick(false);
  EXPECT_FALSE(shown(SignUpPopup::kCouponTag));
  EXPECT_FALSE(shown(SignUpPopup::kApplyTag));
  EXPECT_FLOAT_EQ(formPart(SignUpPopup::kContinueTag)->getPositionY(), unticked);
  tick(true);
  // The same node as before: unticking hides the box and does not destroy it.
  EXPECT_EQ(formPart(SignUpPopup::kCouponTag), coupon);
  EXPECT_TRUE(shown(SignUpPopup::kApplyTag));
}

TEST_P(SignUpPopupTest, AStoredTickOpensWithTheCodeBoxAndCloseForgetsTheForm) {
  // Both values must be stored before the form is made, since it takes them over while opening.
  engine::UserDefault::getInstance()->setBoolForKey(SignUpPopup::kCheckedKey, true);
  engine::UserDefault::getInstance()->setStringForKey(SignUpPopup::kNameKey, "Ravi");
  openForm();
  EXPECT_TRUE(shown(SignUpPopup::kCouponTag));
  EXPECT_EQ(form()->nameText(), "Ravi");
  engine::Node* close = driver_->findByName("close", form());
  ASSERT_NE(close, nullptr);
  driver_->tap(close);
  EXPECT_EQ(form(), nullptr);
  // Closing the form leaves the OTP panel and its account list open beneath it.
  ASSERT_NE(otp(), nullptr);
  auto* list = dynamic_cast<LoginInfoPopup*>(otp()->getChildByTag(LoginInfoPopup::kDimTag));
  ASSERT_NE(list, nullptr);
  // The list has no chosen row any more, so the player has to choose again.
  EXPECT_EQ(list->chosenRow(), -1);
  engine::UserDefault* store = engine::UserDefault::getInstance();
  // Each default differs from the expected value, so a key that was merely missing would fail.
  // Closing has to leave real entries: false for the tick and empty texts for the name and the
  // code.
  EXPECT_FALSE(store->getBoolForKey(SignUpPopup::kCheckedKey, true));
  EXPECT_EQ(store->getStringForKey(SignUpPopup::kNameKey, "x"), "");
  EXPECT_EQ(store->getStringForKey(SignUpPopup::kCodeKey, "x"), "");
  EXPECT_TRUE(sent.empty());
}

INSTANTIATE_TEST_SUITE_P(Login, SignUpPopupTest, ::testing::Values(false, true),
                         [](const auto& p) { return std::string(p.param ? "portrait" : "landscape"); });

// The store build: the portrait form asks for the date of birth.
struct DateCase {
  const char* name;
  const char* typed;
  // Whether the form is expected to submit; not to be confused with the harness's list of the same
  // name.
  bool sent;
  const char* dob;
};

class StoreSignUpTest : public SignUpHarness, public ::testing::WithParamInterface<DateCase> {};

TEST_P(StoreSignUpTest, TheDateOfBirthIsCheckedAndSent) {
  // The order matters: the application is swapped first, then turned to portrait, and the form is
  // opened last, because it makes the date box for this combination while being built.
  useStoreBuild();
  setOrientation(true);
  openForm();
  ASSERT_NE(box(SignUpPopup::kDateBoxTag), nullptr);
  EXPECT_TRUE(shown(SignUpPopup::kDateLabelTag));
  type(box(SignUpPopup::kNameTag), "Ravi");
  type(box(SignUpPopup::kDateBoxTag), GetParam().typed);
  pressContinue();
  if (GetParam().sent) {
    // The referral code is blank, so two colons precede the date:
    // "signup:9876543210:123456:Ravi::12-05-1990". An empty date is accepted and leaves the line
    // ending in "::".
    EXPECT_EQ(sent, std::vector<std::string>{std::string("signup:9876543210:123456:Ravi::") + GetParam().dob});
  } else {
    EXPECT_TRUE(sent.empty());
    EXPECT_NE(child(3211), nullptr);
    // A refused date is wiped from its box, so the player starts it again.
    EXPECT_EQ(form()->dateText(), "");
  }
}

// Dashes and a four-digit year are required: "12/05/1990" and "12-05-90" are both refused.
INSTANTIATE_TEST_SUITE_P(Login, StoreSignUpTest,
                         ::testing::Values(DateCase{"valid", "12-05-1990", true, "12-05-1990"},
                                           DateCase{"empty", "", true, ""},
                                           DateCase{"slashes", "12/05/1990", false, ""},
                                           DateCase{"shortYear", "12-05-90", false, ""}),
                         [](const auto& p) { return std::string(p.param.name); });

class StoreSignUpLayoutTest : public SignUpHarness, public ::testing::WithParamInterface<bool> {};

TEST_P(StoreSignUpLayoutTest, TheDateFieldFollowsTheCodeBox) {
  useStoreBuild();
  setOrientation(GetParam());
  openForm();
  // The landscape height checked below is 0.8 * 640 = 512.
  engine::Node* bg = form()->getChildByTag(SignUpPopup::kBackgroundTag);
  if (!GetParam()) {
    // Landscape: a taller form and no date field.
    EXPECT_FLOAT_EQ(bg->getContentSize().height, 0.8f * 640);
    EXPECT_EQ(formPart(SignUpPopup::kDateBoxTag), nullptr);
    shot("otp_sign_up_store");
    return;
  }
  const float before = formPart(SignUpPopup::kDateBoxTag)->getPositionY();
  shot("otp_sign_up_store");
  tick(true);
  // Positions grow upwards, so a smaller value is lower on the screen. The tick makes room for the
  // code box by pushing the date down, and Continue must still stay below the date.
  EXPECT_LT(formPart(SignUpPopup::kDateBoxTag)->getPositionY(), before);
  EXPECT_LT(formPart(SignUpPopup::kContinueTag)->getPositionY(), formPart(SignUpPopup::kDateBoxTag)->getPositionY());
  shot("otp_sign_up_store_code");
  tick(false);
  // Unticking gives the room back, and the date returns to its first position.
  EXPECT_FLOAT_EQ(formPart(SignUpPopup::kDateBoxTag)->getPositionY(), before);
}

INSTANTIATE_TEST_SUITE_P(Login, StoreSignUpLayoutTest, ::testing::Values(false, true),
                         [](const auto& p) { return std::string(p.param ? "portrait" : "landscape"); });

}  // namespace
