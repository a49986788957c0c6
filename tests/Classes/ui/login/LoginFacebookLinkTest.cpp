// The Facebook roads of the OTP panel: a Facebook row chosen in the account
// list signs in with Facebook, and the sign-in's success sends the link of
// that row's account with the typed code; a Facebook token kept with the
// number turns SUBMIT into the Facebook login with the code; without the OTP
// panel the sign-in's success sends the screen's own Facebook login.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/ui/login/LoginInfoPopup.h"
#include "Classes/ui/login/LoginScreenPort.h"
#include "Classes/ui/login/OtpLayer.h"
#include "LoginPanelsHarness.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Sprite.h"
#include "engine/plugin/FacebookAgent.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "tests/Classes/ui/login/LoginTestApp.h"

namespace {

Zuver_Ediriz::EmailIDStruct account(const std::string& id, const std::string& userId, const std::string& text) {
  Zuver_Ediriz::EmailIDStruct e;
  e.id = id;
  e.userId = userId;
  e.text = text;
  return e;
}

class LoginFacebookLinkTest : public LoginPanelsHarness {
 protected:
  OtpLayer* otp() const { return dynamic_cast<OtpLayer*>(screen()->getChildByTag(LoginScene::kOtpPanelTag)); }
  // The OTP panel for the number with the code typed.
  void showOtpWithCode(const std::string& code) {
    runLogin();
    screen()->showOtpLayer("9876543210", "", "", "", "0", "", true);
    driver_->tick();
    ASSERT_NE(otp(), nullptr);
    type(dynamic_cast<engine::ui::EditBox*>(otp()->getChildByTag(OtpLayer::kCodeBoxTag)), code);
  }
  void chooseRowAndConfirm(int row) {
    auto* popup = dynamic_cast<LoginInfoPopup*>(otp()->getChildByTag(LoginInfoPopup::kDimTag));
    ASSERT_NE(popup, nullptr);
    engine::Node* box = popup->getChildByTag(LoginInfoPopup::kBoxTag);
    engine::extension::TableView* table = nullptr;
    for (engine::Node* c : box->getChildren()) {
      if (auto* t = dynamic_cast<engine::extension::TableView*>(c)) table = t;
    }
    ASSERT_NE(table, nullptr);
    popup->tableCellTouched(table, table->cellAtIndex(row));
    driver_->tap(box->getChildByTag(LoginInfoPopup::kLinkTag));
  }
};

TEST_F(LoginFacebookLinkTest, TheSignInOfAChosenFacebookRowLinksThatAccountWithTheCode) {
  showOtpWithCode("482913");
  screen()->port()->showAccountList({{"fb", {account("fb-1", "u-101", "Ravi K"), account("fb-2", "u-102", "Asha")}},
                                     {"email", {account("ravi@example.com", "u-103", "ravi@example.com")}}});
  plugin::FacebookAgent::getInstance()->setAccount("fb-2", "EAAB+tok/en=");
  chooseRowAndConfirm(1);
  EXPECT_EQ(app_->facebookLogins, 1);
  EXPECT_TRUE(sent.empty());
  shot("otp_facebook_row_signing_in");
  // The Facebook sign-in answers: the link carries the chosen row's user id.
  driver_->advance(kFacebookSignInSeconds + 0.1f);
  EXPECT_EQ(sent, std::vector<std::string>{"fblink:9876543210:482913:u-102"});
  EXPECT_EQ(otp()->selectedAccount().userId, "u-102");
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("FB_AccountIdKey"), "fb-2");
}

TEST_F(LoginFacebookLinkTest, AResumedEmailLinkSendsTheRowChosenBefore) {
  showOtpWithCode("482913");
  screen()->port()->showAccountList({{"email", {account("ravi@example.com", "u-103", "ravi@example.com")}}});
  chooseRowAndConfirm(0);
  ASSERT_EQ(sent, std::vector<std::string>{"link:9876543210:ravi@example.com"});
  // The reply asked for a new session id; its arrival presses the link again with the same row.
  screen()->port()->continueRequestAfterCaptcha("otp", "emaildetails");
  EXPECT_EQ(sent, (std::vector<std::string>{"link:9876543210:ravi@example.com", "link:9876543210:ravi@example.com"}));
}

TEST_F(LoginFacebookLinkTest, AFailedSignInSendsNoLink) {
  showOtpWithCode("482913");
  screen()->port()->showAccountList({{"fb", {account("fb-1", "u-101", "Ravi K")}}});
  plugin::FacebookAgent::getInstance()->script().set("login", plugin::Outcome::cancel(kFacebookSignInSeconds));
  chooseRowAndConfirm(0);
  driver_->advance(kFacebookSignInSeconds + 0.1f);
  EXPECT_EQ(app_->facebookLogins, 1);
  EXPECT_TRUE(sent.empty());
}

TEST_F(LoginFacebookLinkTest, AFacebookTokenKeptWithTheNumberMakesSubmitTheFacebookLoginWithTheCode) {
  showOtpWithCode("123456");
  engine::SecureStore::getInstance()->setStringForKey("FB_AccessTokenKeyWithPhNo", "EAAB-kept");
  driver_->tap(otp()->getChildByTag(OtpLayer::kSubmitTag));
  EXPECT_EQ(sent, std::vector<std::string>{"fbotp:9876543210:123456"});
  // Without the kept token SUBMIT is the plain login with the code.
  engine::SecureStore::getInstance()->setStringForKey("FB_AccessTokenKeyWithPhNo", "");
  sent.clear();
  driver_->tap(otp()->getChildByTag(OtpLayer::kSubmitTag));
  EXPECT_EQ(sent, std::vector<std::string>{"otp:9876543210:123456"});
}

TEST_F(LoginFacebookLinkTest, WithoutTheOtpPanelTheSignInSendsTheScreensOwnFacebookLogin) {
  runLogin();
  screen()->facebookLoginBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED);
  driver_->advance(kFacebookSignInSeconds + 0.1f);
  EXPECT_EQ(sent, std::vector<std::string>{"fb:"});
}

class AccountPicturesTest : public LoginFacebookLinkTest {
 protected:
  void SetUp() override {
    LoginFacebookLinkTest::SetUp();
    // The application records which pictures the rows ask for.
    LoginTestApp::Hooks& app = useApplication<LoginTestApp>()->hooks;
    app.downloadImageAndChangeTextureOnComplete = [this](const std::string& address, engine::Sprite* sprite) {
      pictures.emplace_back(address, sprite);
    };
    recordHooks();
    app_->setLoginAnimationShown(true);
  }
  std::vector<std::pair<std::string, engine::Sprite*>> pictures;
};

TEST_F(AccountPicturesTest, AFacebookRowAsksForItsAccountsPictureInPlaceOfThePlaceholder) {
  showOtpWithCode("482913");
  Zuver_Ediriz::EmailIDStruct facebook = account("fb-1", "u-101", "Ravi K");
  facebook.image = "https://graph.example/fb-1/picture";
  screen()->port()->showAccountList({{"fb", {facebook}}, {"email", {account("r@example.com", "u-2", "r@example.com")}}});
  // Each building of the Facebook row asks for its picture; the e-mail row asks for none.
  ASSERT_FALSE(pictures.empty());
  for (const auto& [address, sprite] : pictures) {
    EXPECT_EQ(address, "https://graph.example/fb-1/picture");
    ASSERT_NE(sprite, nullptr);
  }
  EXPECT_TRUE(pictures.back().second->isVisible());  // the placeholder shows until the picture arrives
}

}  // namespace
