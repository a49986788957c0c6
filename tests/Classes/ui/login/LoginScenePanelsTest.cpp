// The login screen's panels as a player meets them: typing and CONTINUE,
// the store build's age box, the OTP panel's code box and countdown (also
// across a return from the background and a rebuild of the screen), the
// e-mail and password panel's masking and "Remember me", and the developer
// server switch; each state in landscape and portrait.

#include <gtest/gtest.h>

#include <string>

#include "Classes/app/LifeCycleHooks.h"
#include "Classes/app/PauseResume.h"
#include "Classes/ui/login/DevServerSwitch.h"
#include "Classes/ui/login/ForgotPasswordLayer.h"
#include "Classes/ui/login/LoginText.h"
#include "Classes/ui/login/OtpLayer.h"
#include "LoginPanelsHarness.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/MenuItemLabel.h"
#include "tests/Classes/ui/login/LoginTestApp.h"

namespace {

// Drives the login screen the way a player would and reads back what changed. Each screen fixture
// takes its orientation from the test parameter, and the tests set any earlier state, such as the
// intro flag, the section number or a stored password, before runLogin shows the screen. They then
// type or tap, let time pass through the driver, and check nodes by tag, the `sent` list, the
// application's section number and the two key-value stores. Nodes are looked up again after a
// rebuild or a second showing, as the old ones may be gone. The last tables call LoginText
// directly, with no screen.
class LoginPanelsTest : public LoginPanelsHarness, public ::testing::WithParamInterface<bool> {
 protected:
  // The orientation is set after the harness is up and before a test calls runLogin, so the screen
  // is laid out for the size under test. A true parameter means portrait.
  void SetUp() override {
    LoginPanelsHarness::SetUp();
    setOrientation(GetParam());
  }
  // The panel is looked up on every call, so the answer is null while it is closed and follows a
  // rebuild of the screen, where a kept pointer would not. The screen itself must exist: screen()
  // is used without a check.
  OtpLayer* otp() const { return dynamic_cast<OtpLayer*>(screen()->getChildByTag(LoginScene::kOtpPanelTag)); }
  ForgotPasswordLayer* passwordPanel() const {
    return dynamic_cast<ForgotPasswordLayer*>(screen()->getChildByTag(LoginScene::kPasswordPanelTag));
  }
  // A null parent, a missing child or a child of another type all give null, so a lookup by tag
  // can be passed straight in as the parent.
  engine::ui::EditBox* box(engine::Node* parent, int tag) const {
    return parent ? dynamic_cast<engine::ui::EditBox*>(parent->getChildByTag(tag)) : nullptr;
  }
  // A missing button reads as disabled, so a false answer alone does not prove that the button
  // exists. The tests pair it with a true answer for the same button.
  bool enabled(engine::Node* parent, int tag) const {
    auto* b = parent ? dynamic_cast<engine::ui::Button*>(parent->getChildByTag(tag)) : nullptr;
    return b && b->isEnabled();
  }
  // The seconds travel as text, and one frame runs before the test looks at the panel. The number
  // given here comes back later in the sent entry and from getPhoneNo().
  void openOtp(const std::string& seconds) {
    screen()->showOtpLayer("9876543210", "", "", "", seconds, "", true);
    driver_->tick();
  }
};

struct TypingCase {
  const char* name;
  const char* typed;
  bool continueEnabled;
  // Expected only for an entry that more typing cannot mend: "5876543210" shows the clear button,
  // while the merely short "987654321" does not.
  bool clearShown;
};

// One field serves the whole table, so the rows also check that the button changes back and forth
// between enabled and disabled on the same screen.
TEST_P(LoginPanelsTest, TypingEnablesContinueOnlyForAValidNumberOrAddress) {
  runLogin();
  auto* field = box(screen()->getChildByTag(LoginScene::kBackgroundTag), LoginScene::kFieldTag);
  ASSERT_NE(field, nullptr);
  // A number enables CONTINUE only when complete and valid; anything read
  // as an address enables it once typed (the submission judges it).
  const TypingCase cases[] = {
      {"ten_digits", "9876543210", true, false},
      {"nine_digits", "987654321", false, false},
      {"leading_five", "5876543210", false, true},
      {"plus_91", "+919876543210", true, false},
      {"address", "ravi@example.com", true, false},
      {"letters", "abc", true, false},
      {"spaces_dropped", "98 76 54 32 10", true, false},
      {"trailing_space_dropped", "9876543210 ", true, false},
  };
  for (const TypingCase& c : cases) {
    // Typing adds to what the field holds. Without this the nine digits of the second row would
    // follow the ten of the first.
    field->setText("");
    type(field, c.typed);
    EXPECT_EQ(enabled(screen()->getChildByTag(LoginScene::kBackgroundTag), LoginScene::kContinueButtonTag),
              c.continueEnabled)
        << c.name;
    EXPECT_EQ(part(LoginScene::kClearButtonTag)->isVisible(), c.clearShown) << c.name;
  }
  field->setText("");
  type(field, "58");
  shot("login_wrong_number");
  field->setText("");
  type(field, "9876543210");
  shot("login_typed");
}

// A refused entry and an accepted one go through the same screen in turn, so the error state left
// by the first must not block the second.
TEST_P(LoginPanelsTest, ContinueSendsTheEntryOrShowsWhyNot) {
  runLogin();
  auto* field = box(screen()->getChildByTag(LoginScene::kBackgroundTag), LoginScene::kFieldTag);
  type(field, "98765432101");  // eleven digits read as an address, and no valid one
  // The handler is called directly with the ENDED event, so this step checks the submission's own
  // judgement and does not depend on the button taking a touch.
  screen()->submitLoginSceneBtnPressed(part(LoginScene::kContinueButtonTag), engine::ui::Widget::TouchEventType::ENDED, "");
  EXPECT_TRUE(sent.empty());
  ASSERT_TRUE(part(LoginScene::kErrorStripTag)->isVisible());
  EXPECT_TRUE(part(LoginScene::kClearButtonTag)->isVisible());
  shot("login_invalid_entry");
  // This tap both checks the clear button and empties the field, so the address typed next does
  // not follow the eleven digits.
  driver_->tap(part(LoginScene::kClearButtonTag));
  EXPECT_STREQ(field->getText(), "");
  type(field, "ravi@example.com");
  driver_->tap(part(LoginScene::kContinueButtonTag));
  // The whole list is compared: the refused entry left nothing behind, and the address was sent
  // exactly once, marked "email:" where a number would be marked "number:".
  EXPECT_EQ(sent, std::vector<std::string>{"email:ravi@example.com"});
  EXPECT_EQ(screen()->submissionName(), "signUpRegisterBtnPressed");
}

// Three seconds are enough to see the countdown through to its end. The code is completed before
// that and submitted after it, so the end of the countdown must leave the typed code and SUBMIT
// usable.
TEST_P(LoginPanelsTest, TheOtpPanelChecksTheCodeAndCountsDown) {
  runLogin();
  openOtp("3");
  ASSERT_NE(otp(), nullptr);
  // The application's section number tells which view is open: 6 for this panel, 2 for the
  // password panel, 1 for the plain sign-up view.
  EXPECT_EQ(app_->getLoginSceneSection(), 6);
  EXPECT_FALSE(part(LoginScene::kFieldTag)->isVisible());
  EXPECT_EQ(screen()->getTimer(), "3 Sec");
  auto* code = box(otp(), OtpLayer::kCodeBoxTag);
  // A pasted code (the keypad gives digits only).
  code->setText("12a");
  // The text is set and the change callback called by hand, which brings in a letter that the
  // keypad could not. The panel has to judge the text it is given.
  otp()->editBoxTextChanged(code, "12a");
  EXPECT_TRUE(otp()->getChildByTag(OtpLayer::kErrorStripTag)->isVisible());
  EXPECT_FALSE(enabled(otp(), OtpLayer::kSubmitTag));
  shot("otp_invalid_code");
  // The refused "12a" has to go first, or the digits typed next would be added to it and the entry
  // would stay invalid.
  code->setText("");
  type(code, "12345");
  // Five digits are neither wrong nor complete: the error strip goes, but SUBMIT stays disabled
  // until the sixth digit.
  EXPECT_FALSE(otp()->getChildByTag(OtpLayer::kErrorStripTag)->isVisible());
  EXPECT_FALSE(enabled(otp(), OtpLayer::kSubmitTag));
  type(code, "6");
  EXPECT_TRUE(enabled(otp(), OtpLayer::kSubmitTag));
  // The code is a secret: the protected store keeps it, the plain one never.
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("OTP"), "123456");
  EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("OTP"));
  shot("otp_counting");

  // Each second takes one off: "3 Sec", "2 Sec", "1 Sec", then an empty text. A "0 Sec" is not
  // expected at the end.
  driver_->advance(1.0);
  EXPECT_EQ(screen()->getTimer(), "2 Sec");
  // The stored value is the bare number, while getTimer() adds " Sec". Code that reads one of the
  // two must not expect the form of the other.
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("Timer"), "2");
  driver_->advance(1.0);
  EXPECT_EQ(screen()->getTimer(), "1 Sec");
  driver_->advance(1.0);
  EXPECT_EQ(screen()->getTimer(), "");
  EXPECT_FALSE(otp()->isCounting());
  EXPECT_TRUE(otp()->getChildByTag(OtpLayer::kResendMenuTag)->isVisible());
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("Timer"), "");
  shot("otp_resend");
  driver_->tap(otp()->getChildByTag(OtpLayer::kSubmitTag));
  ASSERT_FALSE(sent.empty());
  // The entry joins the number the panel was opened with and the typed code. Only the last entry
  // is compared, so earlier ones would not fail the test.
  EXPECT_EQ(sent.back(), "otp:9876543210:123456");
}

// The background is simulated by its arithmetic only: the test computes the seconds left and hands
// them to the application, as no real pause takes place. The countdown must then go on from the
// new value.
TEST_P(LoginPanelsTest, TheCountdownResumesLessTheTimeAwayAfterTheBackground) {
  runLogin();
  openOtp("30");
  driver_->advance(5.0);
  ASSERT_EQ(screen()->getTimer(), "25 Sec");
  // 12 s in the background: the loop stands still, the label keeps 25.
  const int away = appcore::otpRemainingAfterBackground(screen()->getTimer(), 1000, 1012);
  // The helper takes the label's text with its " Sec" and the moments of leaving and returning in
  // seconds: 25 - (1012 - 1000) = 13.
  EXPECT_EQ(away, 13);
  // The remaining seconds are passed as text, and the label is expected to show them at once,
  // before another frame runs. The next second then counts from 13 to 12, not from 25 to 24.
  app_->updateTimerInOtpLayer(std::to_string(away));
  EXPECT_EQ(screen()->getTimer(), "13 Sec");
  driver_->advance(1.0);
  EXPECT_EQ(screen()->getTimer(), "12 Sec");
  // Longer away than the countdown: it ends at once.
  app_->updateTimerInOtpLayer(std::to_string(appcore::otpRemainingAfterBackground(screen()->getTimer(), 0, 100)));
  // With 12 seconds left and 100 spent away nothing remains, so the text is empty and the resend
  // menu shows, just as when the countdown runs out by itself.
  EXPECT_EQ(screen()->getTimer(), "");
  EXPECT_TRUE(otp()->getChildByTag(OtpLayer::kResendMenuTag)->isVisible());
}

TEST_P(LoginPanelsTest, ARebuildRestoresTheOtpPanelThroughShowotp) {
  // The login scene fills these hooks and the application gets them before the first showing, so
  // they are in place when syncLoginScene rebuilds the screen.
  LifeCycleHooks hooks;
  LoginScene::fillLifeCycleHooks(hooks);
  app_->setLifeCycleHooks(hooks);
  runLogin();
  openOtp("20");
  // The code is left at four digits on purpose: an unfinished entry has to survive the rebuild
  // too, not only one that could be submitted.
  type(box(otp(), OtpLayer::kCodeBoxTag), "4321");
  driver_->advance(3.0);
  // Two frames pass between the rebuild and the checks. From here on screen() and otp() find the
  // new nodes; a pointer taken before this line must not be used.
  app_->syncLoginScene();
  driver_->tick();
  driver_->tick();
  ASSERT_NE(screen(), nullptr);
  ASSERT_NE(otp(), nullptr);
  EXPECT_EQ(app_->getLoginSceneSection(), 6);
  EXPECT_EQ(otp()->getPhoneNo(), "9876543210");
  // 20 - 3 = 17: the countdown neither starts again at 20 nor loses a second to the two frames of
  // the rebuild.
  EXPECT_EQ(screen()->getTimer(), "17 Sec");
  EXPECT_EQ(otp()->getOTPEditBoxTxt(), "4321");
  EXPECT_FALSE(part(LoginScene::kFieldTag)->isVisible());
  shot("otp_rebuilt");
  // "Change" goes back to the sign-up view and forgets the code.
  driver_->tap(otp()->getChildByTag(OtpLayer::kChangeTag));
  EXPECT_EQ(otp(), nullptr);
  EXPECT_EQ(app_->getLoginSceneSection(), 1);
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("OTP"), "");
}

// Follows one password through typing, erasing, showing, hiding and forgetting. At each step the
// visible text, the panel's own copy and the stored copy are separate things and are checked
// separately.
TEST_P(LoginPanelsTest, ThePasswordIsMaskedShownAndRemembered) {
  // Stored before the screen is shown, since the panel is expected to open with this address
  // already in it.
  engine::UserDefault::getInstance()->setStringForKey("VELMO_USER_CURRENT_BGFG_LOGIN_EMAIL_ID", "ravi@example.com");
  runLogin();
  screen()->createAndShowForgotPasswordLayer();
  driver_->tick();
  ForgotPasswordLayer* panel = passwordPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(app_->getLoginSceneSection(), 2);
  EXPECT_EQ(app_->getLayerState(), 29);
  EXPECT_EQ(panel->email(), "ravi@example.com");
  auto* field = box(panel, ForgotPasswordLayer::kPasswordTag);
  EXPECT_FALSE(enabled(panel, ForgotPasswordLayer::kSubmitTag));
  type(field, "abc");
  // The box itself holds only the stars. The real text has to be read from password(), as reading
  // the box would give "***".
  EXPECT_STREQ(field->getText(), "***");
  EXPECT_EQ(panel->password(), "abc");
  EXPECT_TRUE(enabled(panel, ForgotPasswordLayer::kSubmitTag));
  shot("password_masked");
  erase(field, 1);
  EXPECT_EQ(panel->password(), "ab");
  // The stored copy already follows the edit here, before SUBMIT is tapped, so the password is
  // kept while the player types and not at submission.
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("password"), "ab");
  // The eye is a child of the password box, not of the panel, so it is looked up under the field.
  driver_->tap(field->getChildByTag(ForgotPasswordLayer::kEyeTag));
  EXPECT_TRUE(panel->isPasswordShown());
  EXPECT_STREQ(field->getText(), "ab");
  // Editing must also work while the password is shown: the new letter joins the real text, and
  // hiding it again turns all three characters into stars.
  type(field, "c");
  EXPECT_STREQ(field->getText(), "abc");
  shot("password_shown");
  driver_->tap(field->getChildByTag(ForgotPasswordLayer::kEyeTag));
  EXPECT_STREQ(field->getText(), "***");

  // Unticking forgets the stored password; typing does not store it again.
  auto* remember = dynamic_cast<engine::ui::CheckBox*>(panel->getChildByTag(ForgotPasswordLayer::kRememberTag));
  // The box starts ticked, so this one tap unticks it.
  driver_->tap(remember);
  // An ASSERT, because the checks below mean nothing while the box is still ticked.
  ASSERT_FALSE(remember->isSelected());
  EXPECT_FALSE(engine::SecureStore::getInstance()->hasKey("password"));
  type(field, "d");
  EXPECT_FALSE(engine::SecureStore::getInstance()->hasKey("password"));
  EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("password"));
  driver_->tap(panel->getChildByTag(ForgotPasswordLayer::kSubmitTag));
  // The recorded entry names the address and leaves the password out. Unticking the box does not
  // stop the submission.
  EXPECT_EQ(sent, std::vector<std::string>{"password:ravi@example.com"});
}

TEST_P(LoginPanelsTest, ARememberedPasswordReopensMaskedAndLeavesThePlainStore) {
  // An older build kept it in the plain settings: it moves to the protected store.
  engine::UserDefault::getInstance()->setStringForKey("password", "secret7");
  // With the intro marked as played and the section at 2, the screen opens the password panel by
  // itself; the test never asks for it. Both have to be set before runLogin.
  app_->setLoginAnimationShown(true);
  app_->setLoginSceneSection(2);
  runLogin();
  driver_->tick();
  ForgotPasswordLayer* panel = passwordPanel();
  ASSERT_NE(panel, nullptr);
  // One star for each character of "secret7", seven in all.
  EXPECT_STREQ(box(panel, ForgotPasswordLayer::kPasswordTag)->getText(), "*******");
  // The remembered password counts as an entry, so SUBMIT is enabled without any typing.
  EXPECT_TRUE(enabled(panel, ForgotPasswordLayer::kSubmitTag));
  EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("password"));
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("password"), "secret7");
  EXPECT_FALSE(part(LoginScene::kFieldTag)->isVisible());
  shot("password_remembered");
  panel->updateAndShowInfoMsgBox("A reset link was sent to your e-mail address.");
  engine::Node* info = panel->getChildByName("infoBox");
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->isVisible());
  shot("password_reset_message");
  // The message hides by itself, and a little over ten seconds is long enough for that.
  driver_->advance(10.1);
  EXPECT_FALSE(info->isVisible());
  // Leaving the panel brings back the sign-up view beneath it: the section returns to 1 and the
  // hidden field shows again.
  driver_->tap(panel->getChildByName("changeLogin"));
  EXPECT_EQ(passwordPanel(), nullptr);
  EXPECT_EQ(app_->getLoginSceneSection(), 1);
  EXPECT_TRUE(part(LoginScene::kFieldTag)->isVisible());
}

TEST_P(LoginPanelsTest, TheServerSwitchShowsOnlyInDeveloperBuilds) {
  runLogin();
  engine::Node* chooser = screen()->getChildByTag(LoginScene::kDevServerSwitchTag);
  // The expected answer follows the build the test was compiled in, so the test holds for both
  // kinds of build.
  EXPECT_EQ(chooser != nullptr, LoginScene::isDeveloperBuild());
  shot(LoginScene::isDeveloperBuild() ? "login_developer_build" : "login_release_build");
  // The switch itself, whatever the build.
  DevServerSwitch::Servers servers;
  servers.productionHost = "game.example";
  servers.productionWeb = "https://web.example";
  DevServerSwitch* own = DevServerSwitch::create(screen(), servers);
  screen()->addChild(own, 5);
  // Creating the switch already points the screen at the first development server, before anything
  // has been chosen.
  EXPECT_EQ(screen()->getDomain(), servers.developmentWeb[0]);
  // A call to choose() changes the host, port and domain in use but leaves the stored login domain
  // alone. Tapping an entry, as done with 10 below, stores the domain and the port as well.
  own->choose(9);
  EXPECT_EQ(own->host(), servers.presetP);
  EXPECT_EQ(own->port(), "6225");
  EXPECT_EQ(screen()->getDomain(), "https://web.example");
  // The choice made in code must not have reached the settings yet, or the check after the tap
  // would prove nothing.
  EXPECT_NE(engine::UserDefault::getInstance()->getStringForKey("logindomain"), "https://web.example");
  driver_->tap(own->getChildByTag(10));
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("logindomain"), "https://web.example");
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("loginport"), "6227");
  EXPECT_EQ(own->chosenTag(), 10);
}

// The suffix names the orientation, so a failing test reads for example
// Login/LoginPanelsTest.TheOtpPanelChecksTheCodeAndCountsDown/portrait.
INSTANTIATE_TEST_SUITE_P(Login, LoginPanelsTest, ::testing::Values(false, true),
                         [](const auto& p) { return std::string(p.param ? "portrait" : "landscape"); });

// The store build: the age box shows unticked and must be ticked first.
class StoreApplication : public LoginTestApp {
 public:
  // The answer is set in the constructor, so it is in place before the application is used to show
  // a screen.
  StoreApplication() { hooks.isgooglePlayStoreBuild = [] { return true; }; }
};

class StoreBuildTest : public LoginPanelsHarness, public ::testing::WithParamInterface<bool> {
 protected:
  // The store application is put in place first. The recording hooks, the intro flag and the
  // orientation follow, so that they apply to the application the test will use.
  void SetUp() override {
    LoginPanelsHarness::SetUp();
    useApplication<StoreApplication>();
    recordHooks();
    app_->setLoginAnimationShown(true);
    setOrientation(GetParam());
  }
};

// The number is valid from the start, so the unticked age box is the only thing that holds the
// first tap on CONTINUE back.
TEST_P(StoreBuildTest, TheAgeBoxMustBeTickedBeforeContinuing) {
  runLogin();
  auto* age = dynamic_cast<engine::ui::CheckBox*>(part(LoginScene::kCheckBoxTag));
  ASSERT_NE(age, nullptr);
  EXPECT_TRUE(age->isVisible());
  EXPECT_FALSE(age->isSelected());
  EXPECT_TRUE(part(LoginScene::kAgeIconTag)->isVisible());
  auto* field = dynamic_cast<engine::ui::EditBox*>(part(LoginScene::kFieldTag));
  type(field, "9876543210");
  shot("login_store_build");
  driver_->tap(part(LoginScene::kContinueButtonTag));
  EXPECT_TRUE(sent.empty());
  // Instead of sending, the screen brings up a node under this tag.
  EXPECT_NE(child(3211), nullptr);
  shot("login_store_build_age_question");
  // The question is not answered by the test; time passes and then the age box is tapped directly.
  driver_->advance(5.5);
  driver_->tap(age);
  ASSERT_TRUE(age->isSelected());
  driver_->tap(part(LoginScene::kContinueButtonTag));
  // Exactly one entry: the tap before the box was ticked is not sent afterwards.
  EXPECT_EQ(sent, std::vector<std::string>{"number:9876543210"});
}

INSTANTIATE_TEST_SUITE_P(Login, StoreBuildTest, ::testing::Values(false, true),
                         [](const auto& p) { return std::string(p.param ? "portrait" : "landscape"); });

// The terms line under CONTINUE and its " T&C" link read as one line at one
// size: the link ends on CONTINUE's right edge, the line ends where the link
// begins, and together (with the store build's age box and icon on the left)
// they fill CONTINUE's width without passing its left edge.
struct TermsRowCase {
  bool portrait;
  bool store;
};

class TermsRowTest : public LoginPanelsHarness, public ::testing::WithParamInterface<TermsRowCase> {
 protected:
  // The store application is put in place only for the rows that ask for it. The orientation comes
  // last, for either application.
  void SetUp() override {
    LoginPanelsHarness::SetUp();
    if (GetParam().store) {
      useApplication<StoreApplication>();
      recordHooks();
      app_->setLoginAnimationShown(true);
    }
    setOrientation(GetParam().portrait);
  }
};

TEST_P(TermsRowTest, TheLinkReadsAtTheLinesSizeAndTheRowFillsContinuesWidth) {
  // The first showing moves the parts into place and a later one sets them there directly. Both
  // have to end in the same row, so the same checks run on each.
  for (bool introPlayed : {false, true}) {
    SCOPED_TRACE(introPlayed ? "a later showing" : "the first showing");
    app_->setLoginAnimationShown(introPlayed);
    runLogin();
    // The intro has to be over before positions are compared. After a later showing the wait
    // changes nothing.
    driver_->advance(2);
    engine::Node* proceed = part(LoginScene::kContinueButtonTag);
    auto* terms = dynamic_cast<engine::Label*>(part(LoginScene::kTermsLabelTag));
    engine::Node* menu = part(LoginScene::kTermsMenuTag);
    auto* item = menu ? dynamic_cast<engine::MenuItemLabel*>(menu->getChildByTag(LoginScene::kTermsItemTag)) : nullptr;
    // All three are checked together, as the lines below use them without further checks.
    ASSERT_TRUE(proceed && terms && item);
    auto* link = dynamic_cast<engine::Label*>(item->getLabel());
    ASSERT_NE(link, nullptr);
    EXPECT_FLOAT_EQ(link->getFontSize(), terms->getFontSize());
    // The menu item must be exactly as wide as its label, because the row's sums below use the
    // item's width for the link.
    EXPECT_FLOAT_EQ(item->getContentSize().width, link->getContentSize().width);
    // CONTINUE is placed by its centre, so half the width on each side gives its edges: a button
    // 384 wide centred at 720 spans 528 to 912.
    const float right = proceed->getPositionX() + 0.5f * proceed->getContentSize().width;
    float left = proceed->getPositionX() - 0.5f * proceed->getContentSize().width;
    // The link and the line are both placed by their right edges. The link stands at the right
    // edge of CONTINUE, and the line ends one link width before it.
    EXPECT_FLOAT_EQ(item->getPositionX(), right);
    EXPECT_FLOAT_EQ(terms->getPositionX(), right - item->getContentSize().width);
    EXPECT_FLOAT_EQ(terms->getPositionY(), item->getPositionY());
    // One line: the row is no taller than the link.
    EXPECT_LE(terms->getContentSize().height, 1.01f * link->getContentSize().height);
    if (GetParam().store) {
      engine::Node* icon = part(LoginScene::kAgeIconTag);
      // The icon is placed by its right edge as well, so its left edge is its position less its
      // width. Half a unit is allowed for rounding.
      EXPECT_GE(icon->getPositionX() - icon->getBoundingBox().size.width, left - 0.5f);
      // The age box and its icon each take their scaled width and a gap of 5 from the row. Widths
      // of 20 and 30 would move the left limit by 60.
      for (int tag : {LoginScene::kCheckBoxTag, LoginScene::kAgeIconTag}) left += part(tag)->getBoundingBox().size.width + 5;
    }
    const float used = terms->getContentSize().width + item->getContentSize().width;
    // The row may pass the free width by rounding only and must fill at least 95% of it. With 384
    // free, the two texts together take between 364.8 and 384.5.
    EXPECT_LE(used, right - left + 0.5f);
    EXPECT_GE(used, 0.95f * (right - left));
    shot(std::string("login_terms_row") + (GetParam().store ? "_store" : "") + (introPlayed ? "_later" : ""));
  }
}

INSTANTIATE_TEST_SUITE_P(Login, TermsRowTest,
                         ::testing::Values(TermsRowCase{false, false}, TermsRowCase{true, false},
                                           TermsRowCase{false, true}, TermsRowCase{true, true}),
                         [](const auto& p) {
                           return std::string(p.param.portrait ? "portrait" : "landscape") +
                                  (p.param.store ? "_store" : "");
                         });

// The kind and the validity are separate answers: an entry can be read as an address and still be
// no valid one.
struct ClassifyCase {
  const char* name;
  const char* text;
  LoginText::EntryKind kind;
  bool valid;
};

class ClassifyTest : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(ClassifyTest, NumberOrAddress) {
  const LoginText::Classification c = LoginText::classifyEntry(GetParam().text);
  EXPECT_EQ(c.kind, GetParam().kind);
  EXPECT_EQ(c.valid, GetParam().valid);
}

using K = LoginText::EntryKind;
// Length decides how plain digits are read: five or ten make a number, eleven are read as an
// address and fail as one, while a leading plus keeps a longer run a number. A number can be valid
// here and still too short for CONTINUE, which stays disabled at nine digits.
INSTANTIATE_TEST_SUITE_P(Login, ClassifyTest,
                         ::testing::Values(ClassifyCase{"ten_digits", "9876543210", K::kNumber, true},
                                           ClassifyCase{"five_digits", "98765", K::kNumber, true},
                                           ClassifyCase{"plus_any_length", "+9198765432101", K::kNumber, true},
                                           ClassifyCase{"eleven_digits", "98765432101", K::kEmail, false},
                                           ClassifyCase{"three_letters", "abc", K::kEmail, false},
                                           ClassifyCase{"digits_letters", "9876543210abc", K::kEmail, false},
                                           ClassifyCase{"address", "a.b@c.com", K::kEmail, true},
                                           ClassifyCase{"empty", "", K::kNone, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// For a number the message is ignored. For an address a piece of the message is used, and the
// piece brings its own leading space, hence the two spaces after "to" in the expected texts.
TEST(OtpNoticeTest, NumberOrTheMessagesPartForAnAddress) {
  EXPECT_EQ(LoginText::otpNotice("9876543210", "anything"), "OTP has been sent to 9876543210");
  EXPECT_EQ(LoginText::otpNotice("a@b.com", "OTP sent to a@b.com. Check."), "OTP has been sent to  a@b");
  EXPECT_EQ(LoginText::otpNotice("a@b.com", "no dot here"), "OTP has been sent to  dot here");
  // One letter makes the code invalid whatever its length; digits alone are partial at five and
  // complete at six. The panel shows its error only for the first kind and enables SUBMIT only for
  // the complete one.
  EXPECT_EQ(LoginText::otpEntry("12a"), LoginText::OtpEntry::kInvalid);
  EXPECT_EQ(LoginText::otpEntry("123456"), LoginText::OtpEntry::kComplete);
  EXPECT_EQ(LoginText::otpEntry("12345"), LoginText::OtpEntry::kPartial);
}

}  // namespace
