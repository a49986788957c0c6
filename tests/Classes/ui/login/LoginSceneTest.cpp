// The login screen: its scene, kind and "showotp" announcement, the
// one-time-password countdown the application reads, the first showing's
// layout and flags, the Facebook button's road to the Facebook sign-in, the
// field's filter and the back key; the layout decisions as tables.

#include <gtest/gtest.h>

#include "engine/plugin/FacebookAgent.h"

#include <string>

#include "Classes/app/LoginDecisions.h"
#include "Classes/app/Orientation.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/login/LoginLayout.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/login/LoginText.h"
#include "Classes/ui/login/OtpCountdown.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "tests/Classes/support/ScreenHarness.h"

namespace {

// Stands in for the one-time-password panel: a layer with a countdown.
class CountdownPanel : public engine::Layer, public OtpCountdown {
 public:
  // The panel is handed to the autorelease pool, so the caller has to add it to a parent, which
  // keeps it alive, before the pool is emptied.
  static CountdownPanel* create(const std::string& text) {
    auto* panel = new CountdownPanel();
    panel->init();
    panel->text_ = text;
    panel->autorelease();
    return panel;
  }
  // The text stays as given; nothing counts down here, so the tests can compare it exactly.
  std::string getTimer() const override { return text_; }

 private:
  std::string text_;
};

class LoginSceneTest : public ScreenHarness {
 protected:
  // Null when the scene's layer is no login screen, which lets a test check that the screen is
  // there.
  LoginScene* screen() const { return dynamic_cast<LoginScene*>(sceneLayer()); }
  // The parts are children of the background node, not of the screen itself. A missing screen or
  // background gives null.
  engine::Node* part(int tag) const {
    engine::Node* bg = screen() ? screen()->getChildByTag(LoginScene::kBackgroundTag) : nullptr;
    return bg ? bg->getChildByTag(tag) : nullptr;
  }
};

TEST_F(LoginSceneTest, TheScreenIsTheScenesSecondChildAndNamesItsKind) {
  int announcements = 0;
  void* announced = nullptr;
  // The listener has to be in place before runLogin, since the announcement is made while the
  // screen is being shown.
  engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      "showotp", [&](engine::EventCustom* event) {
        ++announcements;
        announced = event->getUserData();
      });
  runLogin();
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(screen()->getTag(), LoginScene::kScreenTag);
  EXPECT_EQ(app_->getSceneLayerKind(), appcore::SceneLayerKind::kLogin);
  // The application is compared through the ScreenLayer base, the type its accessor hands out.
  EXPECT_EQ(app_->getSignUp_SignIn_view(), static_cast<ScreenLayer*>(screen()));
  EXPECT_EQ(app_->getMainScene(), nullptr);
  EXPECT_EQ(announcements, 1);
  // Both sides are compared as void*, so the event has to carry the address of the LoginScene
  // object itself. The address of one of its bases could differ.
  EXPECT_EQ(announced, static_cast<void*>(screen()));
}

TEST_F(LoginSceneTest, TheCountdownIsTheOneTimePasswordPanels) {
  runLogin();
  EXPECT_EQ(screen()->getTimer(), "");
  EXPECT_EQ(app_->getSignUp_SignIn_view()->countdownText(), "");
  screen()->addChild(CountdownPanel::create("27"), 2, LoginScene::kOtpPanelTag);
  EXPECT_EQ(screen()->getTimer(), "27");
  EXPECT_EQ(app_->getSignUp_SignIn_view()->countdownText(), "27");
  // A child under the panel's tag that is no such panel gives no countdown.
  screen()->removeChildByTag(LoginScene::kOtpPanelTag);
  screen()->addChild(engine::Layer::create(), 2, LoginScene::kOtpPanelTag);
  EXPECT_EQ(screen()->getTimer(), "");
}

// Time adds up over the test: checks fall at 0, 0.4, 0.6, 1.2 and 1.7 seconds. Each pair of checks
// stands on either side of a moment in the intro, so a changed delay or duration there means new
// steps here.
TEST_F(LoginSceneTest, TheFirstShowingLaysTheFormOutAndEndsTheIntro) {
  // Stored before the screen is shown, so that the field starts with a complete number.
  engine::UserDefault::getInstance()->setStringForKey("VELMO_USER_CURRENT_BGFG_LOGIN_EMAIL_ID", "9876543210");
  ASSERT_FALSE(app_->isLoginAnimationShown());
  runLogin();
  // The intro plays on the clock: the field comes in from the right edge,
  // CONTINUE shows and rises after half a second, the flag is set at 1.1 s.
  EXPECT_FALSE(app_->isLoginAnimationShown());
  EXPECT_FLOAT_EQ(part(LoginScene::kFieldTag)->getPositionX(), 960);
  EXPECT_FALSE(part(LoginScene::kContinueButtonTag)->isVisible());
  screenshot("login", "login_intro_start");
  // Still before the half second: the field is already moving in, but CONTINUE has not appeared.
  driver_->advance(0.4);
  EXPECT_LT(part(LoginScene::kFieldTag)->getPositionX(), 960);
  EXPECT_FALSE(part(LoginScene::kContinueButtonTag)->isVisible());
  // 0.6 seconds in all, just past the half second at which CONTINUE appears and well before the
  // intro is marked as played.
  driver_->advance(0.2);
  EXPECT_TRUE(part(LoginScene::kContinueButtonTag)->isVisible());
  EXPECT_FALSE(app_->isLoginAnimationShown());
  // 1.2 seconds in all, just past the 1.1 at which the flag is set.
  driver_->advance(0.6);
  EXPECT_TRUE(app_->isLoginAnimationShown());
  // The flag is set before this wait; the further half second makes sure all movement has ended
  // before positions are compared exactly.
  driver_->advance(0.5);
  EXPECT_EQ(app_->getLoginSceneSection(), 1);
  for (int tag : {LoginScene::kFieldTag, LoginScene::kUnderlineTag, LoginScene::kContinueButtonTag,
                  LoginScene::kTermsLabelTag, LoginScene::kTermsMenuTag, LoginScene::kLogoTag}) {
    ASSERT_NE(part(tag), nullptr) << tag;
    EXPECT_TRUE(part(tag)->isVisible()) << tag;
  }
  // The Facebook option has not said yes; the store build's parts never show here.
  for (int tag : {LoginScene::kFacebookButtonTag, LoginScene::kOrLabelTag, LoginScene::kCheckBoxTag,
                  LoginScene::kAgeIconTag, LoginScene::kClearButtonTag, LoginScene::kErrorStripTag}) {
    ASSERT_NE(part(tag), nullptr) << tag;
    EXPECT_FALSE(part(tag)->isVisible()) << tag;
  }
  // The form column at 0.75 W; the field's left edge on the underline's.
  EXPECT_FLOAT_EQ(part(LoginScene::kUnderlineTag)->getPositionX(), 720);
  // The field is placed by its left edge and the underline by its centre: 720 less half of 384
  // gives 528.
  EXPECT_FLOAT_EQ(part(LoginScene::kFieldTag)->getPositionX(), 720 - 0.5f * 384);
  EXPECT_FLOAT_EQ(part(LoginScene::kFieldTag)->getPositionY(), 0.775f * 640);
  EXPECT_EQ(screen()->getNumberEmailEditBoxTxt(), "9876543210");
  // The prefilled number is complete and valid: CONTINUE starts enabled.
  auto* proceed = dynamic_cast<engine::ui::Button*>(part(LoginScene::kContinueButtonTag));
  ASSERT_NE(proceed, nullptr);
  EXPECT_TRUE(proceed->isEnabled());
  // The label is a child of the button and is dimmed separately: opacity 255 while enabled, 150
  // while disabled. A change to one has to go with a change to the other.
  EXPECT_EQ(part(LoginScene::kContinueButtonTag)->getChildByTag(LoginScene::kContinueLabelTag)->getOpacity(), 255);
  screenshot("login", "login");

  screen()->changeLoginBtnStatus(false);
  EXPECT_FALSE(proceed->isEnabled());
  EXPECT_EQ(part(LoginScene::kContinueButtonTag)->getChildByTag(LoginScene::kContinueLabelTag)->getOpacity(), 150);
}

TEST_F(LoginSceneTest, ThePortraitIntroBringsTheFieldFromTheLeft) {
  engine::Director* director = engine::Director::getInstance();
  // The sizes have to be set before runLogin, as the screen is laid out from them.
  director->setFrameSize(640, 960);
  director->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::SHOW_ALL);
  runLogin();
  // In portrait the field waits beyond the left edge, where in landscape it waits at the right
  // one.
  EXPECT_LT(part(LoginScene::kFieldTag)->getPositionX(), 0);
  driver_->advance(1.7);
  EXPECT_TRUE(app_->isLoginAnimationShown());
  EXPECT_EQ(app_->getLoginSceneSection(), 1);
  EXPECT_FLOAT_EQ(part(LoginScene::kUnderlineTag)->getPositionX(), 320);
  // 320 less half of 512 gives 64. A small tolerance is allowed because the part arrives there by
  // a movement.
  EXPECT_NEAR(part(LoginScene::kFieldTag)->getPositionX(), 320 - 0.5f * 512, 0.01);
  EXPECT_NEAR(part(LoginScene::kLogoTag)->getPositionY(), 0.85f * 960, 0.01);
  EXPECT_NEAR(part(LoginScene::kContinueButtonTag)->getPositionY(), 0.55f * 960, 0.01);
  // The director is shared by all tests in the process, so the landscape sizes are put back for
  // the ones that follow.
  director->setFrameSize(960, 640);
  director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::SHOW_ALL);
}

TEST_F(LoginSceneTest, ALaterShowingPlacesThePartsAtOnce) {
  app_->setLoginAnimationShown(true);
  runLogin();
  // No time has passed since runLogin, so the part must have been placed directly and not moved
  // there.
  EXPECT_FLOAT_EQ(part(LoginScene::kFieldTag)->getPositionX(), 720 - 0.5f * 384);
  EXPECT_FLOAT_EQ(part(LoginScene::kContinueButtonTag)->getPositionY(), 0.575f * 640);
  EXPECT_TRUE(part(LoginScene::kContinueButtonTag)->isVisible());
  // The screen itself runs no action, so nothing is left to play on a later showing.
  EXPECT_EQ(screen()->getNumberOfRunningActions(), 0u);
}

// The banners rise from below the bottom edge in the intro and stand at
// their place at once on later showings; the certificate row ends either
// side of the middle of the screen.
TEST_F(LoginSceneTest, TheBannersAndTheCertificateRowReachTheirPlaces) {
  // Each orientation is shown twice, with and without the intro, and both showings must end at the
  // same place.
  struct Case {
    bool portrait;
    bool introPlayed;
    float bannerX, bannerY;  // in parts of W and H
  };
  const Case cases[] = {{false, false, 0.75f, 0.25f}, {false, true, 0.75f, 0.25f},
                        {true, false, 0.5f, 0.2f},    {true, true, 0.5f, 0.2f}};
  engine::Director* director = engine::Director::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "portrait " << c.portrait << ", later " << c.introPlayed);
    const float w = c.portrait ? 640 : 960;
    const float h = c.portrait ? 960 : 640;
    director->setFrameSize(w, h);
    director->setDesignResolutionSize(w, h, engine::ResolutionPolicy::SHOW_ALL);
    // Both values are set for every round because the application lives on through the loop, and
    // an intro that has played leaves its flag and section behind.
    app_->setLoginAnimationShown(c.introPlayed);
    app_->setLoginSceneSection(0);
    runLogin();
    engine::Node* banners = part(LoginScene::kBannerViewTag);
    ASSERT_NE(banners, nullptr);
    if (!c.introPlayed) {
      EXPECT_LT(banners->getPositionY(), 0);  // waits below the bottom edge
      // 1.7 seconds carries the banners through the whole intro. On a later showing no time is
      // given at all.
      driver_->advance(1.7);
    }
    // The parts are turned into positions by the size of the round: in landscape 0.75 of 960 is
    // 720 and 0.25 of 640 is 160; in portrait they come to 320 and 192.
    EXPECT_NEAR(banners->getPositionX(), c.bannerX * w, 0.01);
    EXPECT_NEAR(banners->getPositionY(), c.bannerY * h, 0.01);
    engine::Node* separator = part(LoginScene::kSeparatorTag);
    EXPECT_NEAR(separator->getPositionX(), 0.5f * w, 0.01);
    // The row's two halves sit either side of the separator, on screen.
    EXPECT_LT(part(LoginScene::kCertifiedLabelTag)->getPositionX(), separator->getPositionX());
    EXPECT_GT(part(LoginScene::kRngButtonTag)->getPositionX(), 0);
    EXPECT_GT(part(LoginScene::kPoweredLabelTag)->getPositionX(), separator->getPositionX());
    EXPECT_LT(part(LoginScene::kMakerLogoTag)->getPositionX(), w);
    if (!c.introPlayed) screenshot("login", c.portrait ? "login_banners_portrait" : "login_banners");
  }
  // The shared director goes back to landscape after the last round, which is a portrait one.
  director->setFrameSize(960, 640);
  director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::SHOW_ALL);
}

TEST_F(LoginSceneTest, ALaterShowingKeepsTheStateItFinds) {
  app_->setLoginAnimationShown(true);
  app_->setLoginSceneSection(6);
  runLogin();
  // The section stays at 6, where a first showing would have ended at 1.
  EXPECT_EQ(app_->getLoginSceneSection(), 6);
  // The one-time-password panel is open: the sign-up section stays hidden.
  EXPECT_FALSE(part(LoginScene::kFieldTag)->isVisible());
  EXPECT_FALSE(part(LoginScene::kContinueButtonTag)->isVisible());
}

TEST_F(LoginSceneTest, TheFacebookButtonStartsTheFacebookSignIn) {
  runLogin();
  // The option is switched on first and the section shown again after it. Then the button and the
  // "or" label are both in view.
  screen()->showFacebookButton();
  screen()->showLoginSceneSection(true);
  engine::Node* facebook = part(LoginScene::kFacebookButtonTag);
  ASSERT_NE(facebook, nullptr);
  ASSERT_TRUE(facebook->isVisible());
  EXPECT_TRUE(part(LoginScene::kOrLabelTag)->isVisible());
  // The field moves under "or".
  EXPECT_LT(part(LoginScene::kFieldTag)->getPositionY(), part(LoginScene::kOrLabelTag)->getPositionY());
  screenshot("login", "login_facebook");

  // The sign-in answers a second later: the screen is seen before the answer.
  plugin::FacebookAgent::getInstance()->resetForTesting();
  // The scripted sign-in succeeds after one second, which leaves time to check the screen between
  // the tap and the answer.
  plugin::FacebookAgent::getInstance()->script().set("login", plugin::Outcome::success(1.0f));
  driver_->tap(facebook);
  // This and the next three checks run straight after the tap, so the login kind and the server
  // address must be stored before the sign-in answers.
  EXPECT_EQ(app_->facebookLogins, 1);
  EXPECT_EQ(app_->journeyEvents, std::vector<std::string>{"Continue_Facebook"});
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(appcore::kLoginKindKey), appcore::kLoginKindAccount);
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("SERVER_URL"), screen()->getDomain() + "/loginReceived.php");
  auto* dialog = dynamic_cast<LoadingDialog*>(child(3001));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getMessage(), "Processing");
  screenshot("login", "login_facebook_processing");
  // 0.9 seconds is still short of the scripted one second, so the first dialog must be up
  // unchanged.
  driver_->advance(0.9f);
  // The dialog is looked up again after time has passed, as the earlier pointer may belong to a
  // dialog that has been removed.
  dialog = dynamic_cast<LoadingDialog*>(child(3001));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getMessage(), "Processing") << "the sign-in answered early";
  // The sign-in's success sends the screen's Facebook login under
  // "Processing...". That post goes out for real (to no host here) and its
  // failure, answered on the network thread, removes the dialog a frame
  // later, so the frames stop at the answer.
  for (int frame = 0; frame < 30 && dialog && dialog->getMessage() == "Processing"; ++frame) {
    driver_->tick(1.0 / 60);
    dialog = dynamic_cast<LoadingDialog*>(child(3001));
  }
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getMessage(), "Processing...");
  // The agent is shared, so the script is taken out again and cannot answer a later test's
  // sign-in.
  plugin::FacebookAgent::getInstance()->resetForTesting();
  // The post's answer is dropped rather than left for a later frame.
  engine::network::HttpClient::destroyInstance();
}

// The back key is pressed three times: it opens the question, closes it without leaving, and opens
// it again so that the answer can be tapped.
TEST_F(LoginSceneTest, TheBackKeyAsksBeforeExiting) {
  runLogin();
  driver_->pressBack();
  auto* question = dynamic_cast<PopUpDialog*>(child(LoginScene::kExitDialogTag));
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->getMessage(), "Are you sure you want to exit?");
  screenshot("login", "login_exit_question");
  driver_->pressBack();  // the question closes; the screen stays
  EXPECT_EQ(child(LoginScene::kExitDialogTag), nullptr);
  EXPECT_NE(screen(), nullptr);
  driver_->pressBack();
  question = dynamic_cast<PopUpDialog*>(child(LoginScene::kExitDialogTag));
  ASSERT_NE(question, nullptr);
  // The path lists the tags from the question down to the button, so a change in the dialog's tree
  // of nodes has to be followed here.
  driver_->tap(driver_->findByTagPath("10100/10101/2100/2101", question));
  // Only the request to end is checked; the director still runs, so the test can finish normally.
  EXPECT_TRUE(engine::Director::getInstance()->isEndRequested());
}

TEST_F(LoginSceneTest, TheFieldDropsWhatNoNumberOrAddressHoldsAndKeepsTheRest) {
  runLogin();
  auto* field = dynamic_cast<engine::ui::EditBox*>(part(LoginScene::kFieldTag));
  ASSERT_NE(field, nullptr);
  field->setText("98 76-54");
  // The callback is called by hand with the unfiltered text and has to write the filtered text
  // back into the field.
  screen()->editBoxTextChanged(field, "98 76-54");
  EXPECT_STREQ(field->getText(), "987654");
  // The stored entry is checked after a call with text that needs no more filtering, so it must
  // match what the field shows.
  screen()->editBoxTextChanged(field, "987654");
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("VELMO_USER_CURRENT_BGFG_LOGIN_EMAIL_ID"), "987654");
}

struct FilterCase {
  const char* name;
  const char* text;
  const char* kept;
};

class FieldFilterTest : public ::testing::TestWithParam<FilterCase> {};

// Only characters are judged here, not their order or number. Whether the rest makes a valid entry
// is decided by classifyEntry.
TEST_P(FieldFilterTest, KeepsLettersDigitsPlusDotAndAt) {
  EXPECT_EQ(LoginText::filterFieldText(GetParam().text), GetParam().kept);
}

// In the non-ASCII row both bytes of the letter are dropped, so no half character is left. Its
// last escape ends at the "v" only because that is no hex digit; a letter from a to f there would
// be read as part of it.
INSTANTIATE_TEST_SUITE_P(Login, FieldFilterTest,
                         ::testing::Values(FilterCase{"number", "+919876543210", "+919876543210"},
                                           FilterCase{"spaces_and_dashes", " 98-76 54 ", "987654"},
                                           FilterCase{"address", "ravi.k@example.com", "ravi.k@example.com"},
                                           FilterCase{"underscore_and_quote", "a_b'c", "abc"},
                                           FilterCase{"non_ascii", "r\xc3\xa4vi", "rvi"},
                                           FilterCase{"empty", "", ""}),
                         [](const auto& p) { return std::string(p.param.name); });

// In landscape the column stands at three quarters of the width, in portrait in the middle. The
// phone's element is 0.4 of 960 wide and 0.1 of 640 high; the tablet's is lower in both
// orientations and narrower in portrait.
TEST(LoginLayoutTest, ColumnAndElementSizeByOrientationAndDeviceClass) {
  const engine::Size landscape(960, 640);
  const engine::Size portrait(640, 960);
  EXPECT_FLOAT_EQ(LoginLayout::columnX(960, false), 720);
  EXPECT_FLOAT_EQ(LoginLayout::columnX(640, true), 320);
  const engine::Size phone = LoginLayout::elementSize(landscape, false, appcore::kDeviceTypePhone);
  EXPECT_FLOAT_EQ(phone.width, 384);
  EXPECT_FLOAT_EQ(phone.height, 64);
  EXPECT_FLOAT_EQ(LoginLayout::elementSize(landscape, false, appcore::kDeviceTypeTablet).height, 0.07f * 640);
  EXPECT_FLOAT_EQ(LoginLayout::elementSize(portrait, true, appcore::kDeviceTypeLongPhone).width, 0.8f * 640);
  EXPECT_FLOAT_EQ(LoginLayout::elementSize(portrait, true, appcore::kDeviceTypeTablet).width, 0.725f * 640);
  EXPECT_FLOAT_EQ(LoginLayout::elementSize(portrait, true, appcore::kDeviceTypeTablet).height, 0.05f * 960);
}

struct TermsCase {
  const char* name;
  bool portrait;
  int deviceClass;
  // The size expected when the function is given 12 and 10, the same two values for every row.
  float size;
};

class TermsFontTest : public ::testing::TestWithParam<TermsCase> {};

TEST_P(TermsFontTest, TheTermsLineShrinksOnTheCrowdedScreens) {
  const TermsCase& c = GetParam();
  EXPECT_FLOAT_EQ(LoginLayout::termsFontSize(c.portrait, c.deviceClass, 12, 10), c.size);
}

// Portrait and the long landscape screen keep the first value, 12. The squarest landscape screen
// gets the second, 10, and the landscape phone gets 9, less than either.
INSTANTIATE_TEST_SUITE_P(Login, TermsFontTest,
                         ::testing::Values(TermsCase{"landscape_phone", false, 0, 9},
                                           TermsCase{"landscape_long", false, 1, 12},
                                           TermsCase{"landscape_squarest", false, 2, 10},
                                           TermsCase{"portrait_phone", true, 0, 12},
                                           TermsCase{"portrait_long", true, 1, 12},
                                           TermsCase{"portrait_squarest", true, 2, 12}),
                         [](const auto& p) { return std::string(p.param.name); });

// The expected numbers are fixed parts of the height. In landscape the Facebook button stands at
// 0.9 of 640, which is 576, and the field at 0.775, which is 496; in portrait CONTINUE ends at
// 0.55 of 960, which is 528.
TEST(LoginLayoutTest, ButtonHeightsAndTheIntrosEnd) {
  EXPECT_FLOAT_EQ(LoginLayout::facebookButtonY(640, false), 576);
  EXPECT_FLOAT_EQ(LoginLayout::facebookButtonY(960, true), 696);
  // Where CONTINUE starts depends on the device class, and the difference turns round with the
  // orientation: class 2 starts higher than class 0 in landscape (240 against 192) but lower in
  // portrait (336 against 360).
  EXPECT_FLOAT_EQ(LoginLayout::continueFirstY(640, false, 0), 192);
  EXPECT_FLOAT_EQ(LoginLayout::continueFirstY(640, false, 2), 240);
  EXPECT_FLOAT_EQ(LoginLayout::continueFirstY(960, true, 0), 360);
  EXPECT_FLOAT_EQ(LoginLayout::continueFirstY(960, true, 2), 336);
  EXPECT_FLOAT_EQ(LoginLayout::fieldY(640, false), 496);
  EXPECT_FLOAT_EQ(LoginLayout::continueFinalY(960, true), 528);
  // In landscape the logo stands in the middle of the left half, a quarter of the width across and
  // half the height up, opposite the form's column at 720.
  EXPECT_EQ(LoginLayout::logoPosition(engine::Size(960, 640), false), engine::Vec2(240, 320));
  EXPECT_FLOAT_EQ(LoginLayout::logoScale(true), 0.65f);
}

}  // namespace
