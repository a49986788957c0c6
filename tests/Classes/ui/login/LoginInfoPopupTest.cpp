// The OTP panel's account-choice popup: the rows it lists (Facebook, then
// e-mail accounts, then the new-account row), its title by orientation, the
// chosen row handed to "Link my account", and the close button that closes
// the OTP panel with it.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/login/LoginInfoPopup.h"
#include "Classes/ui/login/LoginScreenPort.h"
#include "Classes/ui/login/OtpLayer.h"
#include "LoginPanelsHarness.h"
#include "engine/gfx/Label.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"

namespace {

// Checks the account-choice popup at two levels: the row list and the confirm caption as plain
// functions of an account list, and the popup itself on a running login screen. The screen tests
// open the OTP panel, hand a list to the screen's port, touch table rows and tap the confirm
// button. Submitted links arrive in `sent` through the linkAccount hook, while Facebook sign-ins
// are counted by the test application.
Zuver_Ediriz::EmailIDStruct entry(const std::string& id, const std::string& text) {
  Zuver_Ediriz::EmailIDStruct e;
  e.id = id;
  e.text = text;
  return e;
}

// The row numbers used in the tests come from this list: 0 and 1 are the Facebook accounts, 2 is
// the e-mail account and 3 the added new-account row. Changing it shifts them all.
LoginAccountList twoFacebookOneEmail() {
  return {{"fb", {entry("11", "Ravi K"), entry("12", "Ravi Kumar")}},
          {"email", {entry("ravi@example.com", "ravi@example.com")}},
          {"message", {entry("", "Accounts found for this number")}}};
}

TEST(LoginInfoPopupRowsTest, FacebookThenEmailThenTheNewAccountRow) {
  const LoginInfoPopup::Rows rows = LoginInfoPopup::rowsFor(twoFacebookOneEmail());
  // Two Facebook entries, one e-mail entry and the new-account row make 4; the message entry takes
  // no row.
  ASSERT_EQ(rows.accounts.size(), 4u);
  EXPECT_EQ(rows.accounts[0].text, "Ravi K");
  EXPECT_EQ(rows.accounts[1].text, "Ravi Kumar");
  EXPECT_EQ(rows.accounts[2].text, "ravi@example.com");
  EXPECT_EQ(rows.accounts[3].text, LoginInfoPopup::kNewAccountRow);
  // The Facebook accounts are also kept on their own, besides their places 0 and 1 in the full
  // list.
  EXPECT_EQ(rows.fbAccounts.size(), 2u);
  EXPECT_EQ(rows.message, "Accounts found for this number");
  // Without accounts the list stays empty (only the message is kept).
  const LoginInfoPopup::Rows none = LoginInfoPopup::rowsFor({{"message", {entry("", "Nothing")}}});
  EXPECT_TRUE(none.accounts.empty());
  EXPECT_TRUE(LoginInfoPopup::rowsFor({}).accounts.empty());
}

// The parameter is the orientation, true for portrait. WithParamInterface is used because the
// harness already brings the test base class, which TestWithParam would add a second time.
class LoginInfoPopupTest : public LoginPanelsHarness, public ::testing::WithParamInterface<bool> {
 protected:
  // The orientation is set before any runLogin, so the screen is built in the right design size;
  // the harness's TearDown goes back to landscape.
  void SetUp() override {
    LoginPanelsHarness::SetUp();
    setOrientation(GetParam());
    LoginScreenHooks::get().linkAccount = [this](const std::string& id, const Zuver_Ediriz::EmailIDStruct& chosen) {
      sent.push_back("link:" + id + ":" + chosen.id);
    };
  }
  OtpLayer* otp() const { return dynamic_cast<OtpLayer*>(screen()->getChildByTag(LoginScene::kOtpPanelTag)); }
  // Looked up anew on each call, because closing the OTP panel takes the popup with it. Null when
  // either one is absent.
  LoginInfoPopup* popup() const {
    return otp() ? dynamic_cast<LoginInfoPopup*>(otp()->getChildByTag(LoginInfoPopup::kDimTag)) : nullptr;
  }
};

TEST_P(LoginInfoPopupTest, TheChosenAccountIsLinkedAndCloseEndsTheOtpStep) {
  runLogin();
  screen()->showOtpLayer("9876543210", "", "", "", "0", "", true);
  driver_->tick();
  screen()->port()->showAccountList(twoFacebookOneEmail());
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->rows().accounts.size(), 4u);
  shot("otp_account_list");
  engine::Node* box = popup()->getChildByTag(LoginInfoPopup::kBoxTag);
  // Nothing chosen: "Link my account" asks for a choice and sends nothing.
  driver_->tap(box->getChildByTag(LoginInfoPopup::kLinkTag));
  EXPECT_TRUE(sent.empty());
  // The node tagged 3211 must exist after the tap; it is removed by hand so that it does not stay
  // on the screen for the next steps.
  ASSERT_NE(child(3211), nullptr);
  child(3211)->removeFromParent();
  // Touching the e-mail row (third) chooses it.
  engine::extension::TableViewCell* cell = nullptr;
  for (engine::Node* child : box->getChildren()) {
    if (auto* t = dynamic_cast<engine::extension::TableView*>(child)) cell = t->cellAtIndex(2);
  }
  ASSERT_NE(cell, nullptr);
  // No table is passed here: the row is read from the cell alone.
  popup()->tableCellTouched(nullptr, cell);
  EXPECT_EQ(popup()->chosenRow(), 2);
  driver_->tap(box->getChildByTag(LoginInfoPopup::kLinkTag));
  EXPECT_EQ(sent, std::vector<std::string>{"link:9876543210:ravi@example.com"});
  // The close button closes the OTP panel with the popup.
  engine::Node* close = driver_->findByName("close", popup());
  ASSERT_NE(close, nullptr);
  // After this tap the panel has left the screen, so box, cell and close must not be used again.
  driver_->tap(close);
  EXPECT_EQ(otp(), nullptr);
}

// The caption is a child of the button, which is a child of the box. No step checks for null, so
// the popup must be open.
engine::Node* linkLabel(LoginInfoPopup* popup) {
  return popup->getChildByTag(LoginInfoPopup::kBoxTag)
      ->getChildByTag(LoginInfoPopup::kLinkTag)
      ->getChildByTag(LoginInfoPopup::kLinkLabelTag);
}

TEST_P(LoginInfoPopupTest, TouchingARowTwiceClearsTheChoiceAndAFacebookRowSignsInWithFacebook) {
  runLogin();
  screen()->showOtpLayer("9876543210", "", "", "", "0", "", true);
  driver_->tick();
  screen()->port()->showAccountList(twoFacebookOneEmail());
  ASSERT_NE(popup(), nullptr);
  engine::Node* box = popup()->getChildByTag(LoginInfoPopup::kBoxTag);
  engine::extension::TableView* table = nullptr;
  for (engine::Node* c : box->getChildren()) {
    if (auto* t = dynamic_cast<engine::extension::TableView*>(c)) table = t;
  }
  ASSERT_NE(table, nullptr);
  // The mark sits two levels below the cell. The cell is fetched again on each call, so the check
  // does not depend on a cell pointer kept from before a touch.
  auto mark = [table](int row) {
    return table->cellAtIndex(row)->getChildByTag(LoginInfoPopup::kRowBackgroundTag)->getChildByTag(
        LoginInfoPopup::kRowMarkTag);
  };
  auto* label = dynamic_cast<engine::Label*>(linkLabel(popup()));
  ASSERT_NE(label, nullptr);
  popup()->tableCellTouched(table, table->cellAtIndex(0));
  EXPECT_EQ(label->getString(), "LOGIN");
  EXPECT_TRUE(mark(0)->isVisible());
  shot("otp_account_list_facebook_chosen");
  // Another row moves the choice and its mark.
  popup()->tableCellTouched(table, table->cellAtIndex(2));
  EXPECT_FALSE(mark(0)->isVisible());
  EXPECT_TRUE(mark(2)->isVisible());
  EXPECT_EQ(label->getString(), "Link my account");
  // The same row again clears it.
  popup()->tableCellTouched(table, table->cellAtIndex(2));
  EXPECT_EQ(popup()->chosenRow(), -1);
  EXPECT_FALSE(mark(2)->isVisible());
  // A Facebook row signs in with Facebook; nothing is linked yet.
  popup()->tableCellTouched(table, table->cellAtIndex(1));
  driver_->tap(box->getChildByTag(LoginInfoPopup::kLinkTag));
  // The harness makes the sign-in answer a second later and this test does not advance to it, so
  // just the start of the login is seen.
  EXPECT_EQ(app_->facebookLogins, 1);
  EXPECT_TRUE(sent.empty());
}

// `touched` is the text of the touched row and `chosen` tells whether the touch chose or cleared
// it. `name` becomes part of the test name, so it must be unique and free of spaces.
struct LabelCase {
  const char* name;
  const char* touched;
  bool chosen;
  const char* label;
};

class ConfirmLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ConfirmLabelTest, TheConfirmButtonSaysWhatItWillDo) {
  const LoginInfoPopup::Rows rows = LoginInfoPopup::rowsFor(twoFacebookOneEmail());
  EXPECT_EQ(LoginInfoPopup::confirmLabel(rows, GetParam().touched, GetParam().chosen), GetParam().label);
}

// Clearing changes the caption of a Facebook row ("Ravi K" goes from LOGIN back to "Link my
// account"), while the new-account row says "Create account" either way.
INSTANTIATE_TEST_SUITE_P(
    Login, ConfirmLabelTest,
    ::testing::Values(LabelCase{"facebookChosen", "Ravi K", true, "LOGIN"},
                      // Part of a Facebook name counts as that account.
                      LabelCase{"partOfAFacebookName", "Kumar", true, "LOGIN"},
                      LabelCase{"facebookCleared", "Ravi K", false, "Link my account"},
                      LabelCase{"email", "ravi@example.com", true, "Link my account"},
                      LabelCase{"newAccount", LoginInfoPopup::kNewAccountRow, true, "Create account"},
                      LabelCase{"newAccountCleared", LoginInfoPopup::kNewAccountRow, false, "Create account"}),
    [](const auto& p) { return std::string(p.param.name); });

INSTANTIATE_TEST_SUITE_P(Login, LoginInfoPopupTest, ::testing::Values(false, true),
                         [](const auto& p) { return std::string(p.param ? "portrait" : "landscape"); });

}  // namespace
