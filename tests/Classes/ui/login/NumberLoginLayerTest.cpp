// The mobile-number panel as a player meets it: SUBMIT enabling while
// typing, the clear button and error strip, submission, the Facebook
// greeting and state, "Change Login", and the panel reopened by a rebuild
// with its number; in landscape and portrait.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/login/NumberLoginLayer.h"
#include "Classes/ui/login/OtpLayer.h"
#include "LoginPanelsHarness.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/Button.h"

namespace {

// Each test runs once per orientation, with true meaning portrait. The submission hooks only
// append to sent, so comparing the whole vector also proves that nothing else was submitted.
class NumberLoginLayerTest : public LoginPanelsHarness, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    LoginPanelsHarness::SetUp();
    setOrientation(GetParam());
    LoginScreenHooks::get().submitNumber = [this](const std::string& number, const std::string& email) {
      sent.push_back("number:" + number + ":" + email);
    };
    LoginScreenHooks::get().submitFacebookNumber = [this](const std::string& number) {
      sent.push_back("facebook:" + number);
    };
  }
  // Looked up on every call rather than kept, because a rebuild or "Change Login" can take the
  // panel away. field() and submitEnabled() use the result unchecked and need an open panel.
  NumberLoginLayer* panel() const {
    return dynamic_cast<NumberLoginLayer*>(screen()->getChildByTag(NumberLoginLayer::kPanelTag));
  }
  engine::ui::EditBox* field() const {
    return dynamic_cast<engine::ui::EditBox*>(panel()->getChildByTag(NumberLoginLayer::kFieldTag));
  }
  bool submitEnabled() const {
    auto* b = dynamic_cast<engine::ui::Button*>(panel()->getChildByTag(NumberLoginLayer::kSubmitTag));
    return b && b->isEnabled();
  }
  void open() {
    runLogin();
    screen()->showNumberLoginLayer();
    driver_->tick();
    ASSERT_NE(panel(), nullptr);
  }
};

// The two expectations are separate because an incomplete number is not yet a wrong one: nine good
// digits leave SUBMIT disabled but show no clear button.
struct NumberCase {
  const char* name;
  const char* typed;
  bool submit;
  bool clearShown;
};

TEST_P(NumberLoginLayerTest, SubmitIsEnabledOnlyForACompleteValidNumber) {
  open();
  EXPECT_EQ(app_->getLoginSceneSection(), 4);
  EXPECT_FALSE(part(LoginScene::kFieldTag)->isVisible());
  // A wrong entry is marked as soon as it cannot become valid: "98a" at its third character,
  // "5876543210" for its first digit. The +91 prefix does not count towards the ten digits, so
  // "+919876543210" is accepted with its thirteen characters.
  const NumberCase cases[] = {
      {"ten_digits", "9876543210", true, false},   {"nine_digits", "987654321", false, false},
      {"leading_five", "5876543210", false, true}, {"plus_91", "+919876543210", true, false},
      {"eleven_digits", "98765432101", false, true}, {"letter", "98a", false, true},
  };
  for (const NumberCase& c : cases) {
    // Emptied first so that each case is judged on its own text.
    field()->setText("");
    type(field(), c.typed);
    EXPECT_EQ(submitEnabled(), c.submit) << c.name;
    EXPECT_EQ(panel()->getChildByTag(NumberLoginLayer::kClearTag)->isVisible(), c.clearShown) << c.name;
  }
  // Relies on the last case being a wrong one: "98a" is still in the field, so the clear button is
  // there to be tapped. A valid case added at the end would break the steps below.
  shot("number_wrong");
  driver_->tap(panel()->getChildByTag(NumberLoginLayer::kClearTag));
  EXPECT_EQ(panel()->getNumberLayerEditBoxTxt(), "");
  EXPECT_FALSE(panel()->getChildByTag(NumberLoginLayer::kErrorStripTag)->isVisible());
}

TEST_P(NumberLoginLayerTest, SubmitSendsTheNumberWithTheScreensAddress) {
  engine::UserDefault::getInstance()->setStringForKey("VELMO_USER_CURRENT_BGFG_LOGIN_EMAIL_ID", "ravi@example.com");
  open();
  type(field(), "98765");
  // The handler is called directly because SUBMIT is disabled for five digits, and a tap would not
  // reach the handler's own length check.
  panel()->submitNumberLoginBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED, "");
  EXPECT_TRUE(sent.empty());  // fewer than ten characters: "Please enter the Mobile No."
  ASSERT_NE(child(3211), nullptr);
  driver_->pressBack();  // the message closes
  EXPECT_EQ(child(3211), nullptr);
  field()->setText("");
  type(field(), "9876543210");
  shot("number_typed");
  driver_->tap(panel()->getChildByTag(NumberLoginLayer::kSubmitTag));
  EXPECT_EQ(sent, std::vector<std::string>{"number:9876543210:ravi@example.com"});
}

TEST_P(NumberLoginLayerTest, AfterFacebookTheNumberGoesToTheFacebookAccount) {
  app_->setLoginAnimationShown(true);
  // Section and layer state are set before the login runs, and the panel then opens without a call
  // to showNumberLoginLayer(). That is why this test does not use open().
  app_->setLoginSceneSection(5);
  app_->setLayerState(NumberLoginLayer::kFacebookSubLayer);
  runLogin();
  driver_->tick();
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(app_->getLoginSceneSection(), 5);
  ASSERT_NE(panel()->getChildByTag(NumberLoginLayer::kGreetingTag), nullptr);
  type(field(), "9876543210");
  shot("number_after_facebook");
  driver_->tap(panel()->getChildByTag(NumberLoginLayer::kSubmitTag));
  EXPECT_EQ(sent, std::vector<std::string>{"facebook:9876543210"});
  // Submitting clears the Facebook state, so a later login screen does not start from it.
  EXPECT_EQ(app_->getLayerState(), 0);
}

TEST_P(NumberLoginLayerTest, ARebuildReopensThePanelWithItsNumberAndChangeLoginLeavesIt) {
  open();
  type(field(), "9876543210");
  app_->syncLoginScene();
  driver_->tick();
  driver_->tick();
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(panel()->getNumberLayerEditBoxTxt(), "9876543210");
  // Nothing was typed after the rebuild, so this shows that the restored number was validated
  // again and not just displayed.
  EXPECT_TRUE(submitEnabled());
  // The OTP panel hides it; "Change" on the OTP panel brings it back.
  screen()->showOtpLayer("9876543210", "", "", "", "0", "", true);
  driver_->tick();
  EXPECT_FALSE(panel()->isVisible());
  driver_->tap(screen()->getChildByTag(LoginScene::kOtpPanelTag)->getChildByTag(OtpLayer::kChangeTag));
  ASSERT_NE(panel(), nullptr);
  EXPECT_TRUE(panel()->isVisible());
  EXPECT_EQ(app_->getLoginSceneSection(), 4);
  driver_->tap(panel()->getChildByTag(NumberLoginLayer::kChangeLoginTag));
  EXPECT_EQ(panel(), nullptr);
  // The section follows the panel: 4 while the number panel is in use, 1 once the player is back
  // at the login field.
  EXPECT_EQ(app_->getLoginSceneSection(), 1);
  EXPECT_TRUE(part(LoginScene::kFieldTag)->isVisible());
}

TEST_P(NumberLoginLayerTest, ChangeLoginAfterFacebookSignsOutOfFacebook) {
  // Both traces of the sign-in, the agent's user and the stored account id, are put in place first
  // so that the checks at the end can see each one removed.
  plugin::FacebookAgent::getInstance()->setLoggedInUser("fb-7", "EAAB-signed-in");
  engine::UserDefault::getInstance()->setStringForKey("FB_AccountIdKey", "fb-7");
  app_->setLoginSceneSection(5);
  app_->setLayerState(NumberLoginLayer::kFacebookSubLayer);
  runLogin();
  driver_->tick();
  ASSERT_NE(panel(), nullptr);
  ASSERT_TRUE(plugin::FacebookAgent::getInstance()->isLoggedIn());
  driver_->tap(panel()->getChildByTag(NumberLoginLayer::kChangeLoginTag));
  EXPECT_EQ(panel(), nullptr);
  EXPECT_FALSE(plugin::FacebookAgent::getInstance()->isLoggedIn());
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("FB_AccountIdKey"), "");
  EXPECT_EQ(app_->getLoginSceneSection(), 1);
}

TEST_P(NumberLoginLayerTest, ANewAccountRequestResumesOnThePanel) {
  open();
  type(field(), "9876543210");
  screen()->conitnueRqstAfterCaptcha("login", "newaccount");
  // No address is given in this test, so the expected text ends with the colon.
  EXPECT_EQ(sent, std::vector<std::string>{"number:9876543210:"});
}

// The generator turns the bool into the last part of the test name, so a failure reads as
// landscape or portrait instead of an index.
INSTANTIATE_TEST_SUITE_P(Login, NumberLoginLayerTest, ::testing::Values(false, true),
                         [](const auto& p) { return std::string(p.param ? "portrait" : "landscape"); });

}  // namespace
