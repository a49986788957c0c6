// The display-name panel: the name check as a table, CONTINUE while typing,
// the referral code's error and clear button, the submission, and the panel
// reopened when the login screen is rebuilt; in landscape and portrait.

#include <gtest/gtest.h>

#include <string>

#include "Classes/app/LifeCycleHooks.h"
#include "Classes/ui/login/DisplayNameLayer.h"
#include "Classes/ui/login/LoginScreenPort.h"
#include "Classes/ui/login/OtpLayer.h"
#include "LoginPanelsHarness.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/TextLayout.h"
#include "engine/ui/Button.h"

namespace {

// One row of the name check; name becomes the test's suffix, so it may hold only letters, digits
// and underscores and must be unique in the table.
struct NameCase {
  const char* name;
  const char* text;
  bool valid;
};

class DisplayNameCheckTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(DisplayNameCheckTest, WordsOfLettersAndDigitsWithSingleSpaces) {
  EXPECT_EQ(DisplayNameLayer::isValidDisplayName(GetParam().text), GetParam().valid);
}

// Letters means ASCII letters: the last row spells a two-byte UTF-8 letter, and those bytes make
// the name invalid. A space is accepted only between two words, so one at either end or two in a
// row fail.
INSTANTIATE_TEST_SUITE_P(Login, DisplayNameCheckTest,
                         ::testing::Values(NameCase{"one_word", "Ravi", true}, NameCase{"two_words", "Ravi K 2", true},
                                           NameCase{"empty", "", false}, NameCase{"leading_space", " Ravi", false},
                                           NameCase{"trailing_space", "Ravi ", false},
                                           NameCase{"double_space", "Ravi  K", false},
                                           NameCase{"underscore", "ravi_k", false},
                                           NameCase{"non_ascii", "r\xc3\xa4vi", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The bool parameter is the orientation, true for portrait, so each test below runs once in each
// layout.
class DisplayNameLayerTest : public LoginPanelsHarness, public ::testing::WithParamInterface<bool> {
 protected:
  // The orientation is set before any test runs its login screen, so the screen is built in that
  // layout from the start.
  void SetUp() override {
    LoginPanelsHarness::SetUp();
    setOrientation(GetParam());
    // Replaces the real submission with a line in sent, the parts joined by colons and ":signup"
    // added only for a sign-up. The lambda holds the fixture's pointer and so is valid only while
    // the fixture lives.
    LoginScreenHooks::get().submitDisplayName = [this](const LoginScreenHooks::SignUpForm& form) {
      sent.push_back("name:" + form.identifier + ":" + form.displayName + ":" + form.referral +
                     (form.signUp ? ":signup" : ""));
    };
  }
  // Looked up anew on each call, so it gives null once the panel is closed and the new panel after
  // a rebuild. A pointer kept across either would be stale.
  DisplayNameLayer* panel() const {
    return dynamic_cast<DisplayNameLayer*>(screen()->getChildByTag(DisplayNameLayer::kPanelTag));
  }
  engine::ui::EditBox* box(int tag) const { return dynamic_cast<engine::ui::EditBox*>(panel()->getChildByTag(tag)); }
  // A missing button also counts as disabled, so a false result does not prove that the button
  // exists; the later true result does.
  bool continueEnabled() const {
    auto* b = dynamic_cast<engine::ui::Button*>(panel()->getChildByTag(DisplayNameLayer::kContinueTag));
    return b && b->isEnabled();
  }
};

TEST_P(DisplayNameLayerTest, ContinueFollowsTheNameAndSendsItWithTheReferral) {
  runLogin();
  // The OTP panel is opened first because the display-name panel takes its mobile number from
  // there, and then replaces it.
  screen()->showOtpLayer("9876543210", "", "", "", "0", "", true);
  driver_->tick();
  screen()->port()->showDisplayNamePanel();
  driver_->tick();
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(screen()->getChildByTag(LoginScene::kOtpPanelTag), nullptr);
  EXPECT_EQ(panel()->mobileNumber(), "9876543210");
  EXPECT_EQ(app_->getLoginSceneSection(), 7);
  shot("display_name");
  // The underscore makes "Ravi_" invalid, which shows the name strip and disables CONTINUE.
  // Erasing that one character leaves "Ravi" and undoes both.
  type(box(DisplayNameLayer::kNameTag), "Ravi_");
  EXPECT_FALSE(continueEnabled());
  EXPECT_TRUE(panel()->getChildByTag(DisplayNameLayer::kNameStripTag)->isVisible());
  shot("display_name_invalid");
  erase(box(DisplayNameLayer::kNameTag), 1);
  EXPECT_TRUE(continueEnabled());
  EXPECT_FALSE(panel()->getChildByTag(DisplayNameLayer::kNameStripTag)->isVisible());
  type(box(DisplayNameLayer::kReferralTag), "FRIEND1");
  // The referral error and the optional hint exclude each other: the strip hides the hint here,
  // and the clear button below brings it back.
  screen()->port()->showDisplayNameErrorStrip("Error: Referral code is not valid");
  EXPECT_TRUE(panel()->getChildByTag(DisplayNameLayer::kReferralStripTag)->isVisible());
  EXPECT_FALSE(panel()->getChildByTag(DisplayNameLayer::kOptionalTag)->isVisible());
  shot("display_name_referral_error");
  driver_->tap(panel()->getChildByTag(DisplayNameLayer::kContinueTag));
  // Number, name, referral and the sign-up mark, in the order the hook joins them. Comparing the
  // whole vector also proves that one tap sent exactly one form, and that the referral error did
  // not block CONTINUE.
  EXPECT_EQ(sent, std::vector<std::string>{"name:9876543210:Ravi:FRIEND1:signup"});
  app_->removeMessageDialogForced();  // the reply handler's part
  driver_->tap(panel()->getChildByTag(DisplayNameLayer::kReferralClearTag));
  EXPECT_STREQ(box(DisplayNameLayer::kReferralTag)->getText(), "");
  EXPECT_TRUE(panel()->getChildByTag(DisplayNameLayer::kOptionalTag)->isVisible());
}

// The explanation keeps inside the prompt picture and sits in the middle of
// its box rather than on the picture's top edge.
TEST_P(DisplayNameLayerTest, TheInfoPromptTextFitsItsBoxAndIsCentredInIt) {
  runLogin();
  screen()->createAndShowDisplayNameLayer();
  driver_->tick();
  ASSERT_NE(panel(), nullptr);
  engine::Node* prompt = panel()->getChildByTag(DisplayNameLayer::kInfoPromptTag);
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->isVisible());
  auto* text = dynamic_cast<engine::Label*>(prompt->getChildByTag(DisplayNameLayer::kInfoTextTag));
  ASSERT_NE(text, nullptr);
  const engine::TextLayoutResult& layout = text->getLayoutForTesting();
  // front() on an empty vector is undefined, so the test must stop here if no line was laid out.
  ASSERT_FALSE(layout.lines.empty());
  EXPECT_LE(layout.textHeight, layout.boxHeight);
  EXPECT_LE(layout.textWidth, layout.boxWidth);
  // Centred: the first line starts below half of the box's spare height.
  EXPECT_GT(layout.lines.front().baseline, (layout.boxHeight - layout.textHeight) / 2);
  // The bounding box is in the coordinates of the parent, the prompt, so its sides compare
  // directly with 0 and the prompt's width.
  const engine::Rect box = text->getBoundingBox();
  EXPECT_GE(box.getMinX(), 0.0f);
  EXPECT_LE(box.getMaxX(), prompt->getContentSize().width);
  shot("display_name_info_prompt");
}

// The section number the application keeps outlives the screen, and it goes back to 1 when the
// back key closes the panel. The entry field is hidden for as long as the panel is open.
TEST_P(DisplayNameLayerTest, ARebuildReopensThePanelAndTheBackKeyLeavesIt) {
  // The hooks must be in the application before syncLoginScene, which rebuilds the login screen
  // through them.
  LifeCycleHooks hooks;
  LoginScene::fillLifeCycleHooks(hooks);
  app_->setLifeCycleHooks(hooks);
  runLogin();
  screen()->createAndShowDisplayNameLayer();
  driver_->tick();
  app_->syncLoginScene();
  driver_->tick();
  driver_->tick();
  ASSERT_NE(panel(), nullptr);
  EXPECT_FALSE(part(LoginScene::kFieldTag)->isVisible());
  driver_->pressBack();
  EXPECT_EQ(panel(), nullptr);
  EXPECT_EQ(app_->getLoginSceneSection(), 1);
  EXPECT_TRUE(part(LoginScene::kFieldTag)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Login, DisplayNameLayerTest, ::testing::Values(false, true),
                         [](const auto& p) { return std::string(p.param ? "portrait" : "landscape"); });

}  // namespace
