// The shared dialogs' layout decisions as tables.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/common/DialogLayout.h"

namespace {

using Variant = DialogLayout::PopupVariant;

// One row: the four arguments of popupPanelFractions, then the expected width and height as
// fractions of the screen, not as pixels.
struct PanelCase {
  // Becomes the suffix of the test's name, so it must be unique within its table and hold letters,
  // digits and underscores only.
  const char* name;
  Variant variant;
  bool portrait;
  bool hasButtons;
  const char* title;
  float width;
  float height;
};

class PopupPanelTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PopupPanelTest, PanelIsItsVariantsShareOfTheScreen) {
  const PanelCase& c = GetParam();
  const DialogLayout::Fractions f = DialogLayout::popupPanelFractions(c.variant, c.portrait, c.hasButtons, c.title);
  EXPECT_FLOAT_EQ(f.width, c.width);
  EXPECT_FLOAT_EQ(f.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, PopupPanelTest,
    ::testing::Values(
        PanelCase{"message", Variant::kMessage, false, true, "Quandrelo", 0.55f, 0.55f},
        PanelCase{"message_portrait", Variant::kMessage, true, true, "Quandrelo", 0.9f, 0.5f},
        PanelCase{"two_buttons", Variant::kTwoButtons, false, true, "Quandrelo", 0.65f, 0.65f},
        PanelCase{"two_buttons_portrait", Variant::kTwoButtons, true, true, "Quandrelo", 0.9f, 0.48f},
        PanelCase{"two_buttons_important_portrait", Variant::kTwoButtons, true, true, "Important Confirmation!", 0.9f,
                  0.55f},
        PanelCase{"two_buttons_important_landscape", Variant::kTwoButtons, false, true, "Important Confirmation!",
                  0.65f, 0.65f},
        PanelCase{"ordered", Variant::kOrderedButtons, false, true, "Quan Drelo", 0.65f, 0.65f},
        PanelCase{"ordered_portrait", Variant::kOrderedButtons, true, true, "Important Confirmation!", 0.9f, 0.32f},
        PanelCase{"links_without_buttons", Variant::kLinks, false, false, "", 0.55f, 0.55f},
        PanelCase{"links_without_buttons_portrait", Variant::kLinks, true, false, "", 0.9f, 0.48f},
        PanelCase{"links_with_buttons", Variant::kLinks, false, true, "", 0.65f, 0.65f},
        PanelCase{"links_important_portrait", Variant::kLinks, true, true, "Important Confirmation!", 0.9f, 0.55f},
        PanelCase{"default", Variant::kDefault, false, true, "Quandrelo", 0.55f, 0.55f},
        PanelCase{"default_portrait", Variant::kDefault, true, true, "Quandrelo", 0.9f, 0.28f},
        PanelCase{"message_only_portrait", Variant::kMessageOnly, true, true, "Quandrelo", 0.9f, 0.28f},
        PanelCase{"subtitle", Variant::kSubtitle, false, true, "Quan Drelo", 0.65f, 0.65f},
        PanelCase{"subtitle_important_portrait", Variant::kSubtitle, true, true, "Important Confirmation!", 0.9f,
                  0.32f},
        PanelCase{"custom_portrait", Variant::kCustom, true, true, "Quan Drelo", 0.9f, 0.32f},
        PanelCase{"join_error", Variant::kJoinError, false, true, "Quan Drelo", 0.65f, 0.65f},
        PanelCase{"join_error_portrait", Variant::kJoinError, true, true, "Quan Drelo", 0.9f, 0.32f},
        PanelCase{"tier_choice", Variant::kTierChoice, false, false, "Choose your preferred card layout", 0.6f, 0.6f},
        PanelCase{"tier_choice_portrait", Variant::kTierChoice, true, false, "Choose your preferred card layout", 0.9f,
                  0.5f},
        PanelCase{"table_shuffle", Variant::kTableShuffle, false, false, "Shuffling", 0.75f, 0.75f},
        PanelCase{"table_shuffle_portrait", Variant::kTableShuffle, true, false, "Shuffling", 1.0f, 0.45f}),
    [](const auto& p) { return std::string(p.param.name); });

// The second argument is the caller's own text. It wins where the kind has such a button, and when
// it is empty the kind's default applies.
TEST(PopupButtonTextTest, TheYellowButtonSaysCloseExceptInTheLinksKind) {
  EXPECT_EQ(DialogLayout::negativeButtonText(Variant::kTwoButtons, ""), "Close");
  EXPECT_EQ(DialogLayout::negativeButtonText(Variant::kOrderedButtons, ""), "Close");
  EXPECT_EQ(DialogLayout::negativeButtonText(Variant::kMessage, ""), "Close");
  EXPECT_EQ(DialogLayout::negativeButtonText(Variant::kLinks, ""), "");
  for (Variant v : {Variant::kDefault, Variant::kMessageOnly, Variant::kSubtitle, Variant::kCustom,
                    Variant::kJoinError}) {
    // The kind's number is printed on failure, as the loop checks five kinds with one line.
    EXPECT_EQ(DialogLayout::negativeButtonText(v, ""), "Close") << static_cast<int>(v);
  }
  // The card-layout choice and the table shuffle have no button at all.
  EXPECT_EQ(DialogLayout::negativeButtonText(Variant::kTierChoice, ""), "");
  // A text passed in does not bring the button back: "Close" goes in and an empty string comes
  // out.
  EXPECT_EQ(DialogLayout::negativeButtonText(Variant::kTableShuffle, "Close"), "");
  EXPECT_EQ(DialogLayout::negativeButtonText(Variant::kTwoButtons, "No"), "No");
  EXPECT_EQ(DialogLayout::negativeButtonText(Variant::kLinks, "Yes"), "Yes");
}

// The band is 0.08 of the value passed, so 352 gives 28.16. The kinds expected at 0 start building
// without one, and the message-only kind keeps the band like the plain message.
TEST(PopupBandTest, OnlyTheMessageAndJoinErrorKindsKeepABandWhileBuilding) {
  EXPECT_FLOAT_EQ(DialogLayout::initialButtonBand(Variant::kMessage, 352), 0.08f * 352);
  EXPECT_FLOAT_EQ(DialogLayout::initialButtonBand(Variant::kTwoButtons, 352), 0);
  EXPECT_FLOAT_EQ(DialogLayout::initialButtonBand(Variant::kOrderedButtons, 352), 0);
  EXPECT_FLOAT_EQ(DialogLayout::initialButtonBand(Variant::kLinks, 352), 0);
  EXPECT_FLOAT_EQ(DialogLayout::initialButtonBand(Variant::kMessageOnly, 352), 0.08f * 352);
  EXPECT_FLOAT_EQ(DialogLayout::initialButtonBand(Variant::kJoinError, 352), 0.08f * 352);
  EXPECT_FLOAT_EQ(DialogLayout::initialButtonBand(Variant::kDefault, 352), 0);
  EXPECT_FLOAT_EQ(DialogLayout::initialButtonBand(Variant::kSubtitle, 352), 0);
  EXPECT_FLOAT_EQ(DialogLayout::initialButtonBand(Variant::kCustom, 352), 0);
}

// label is the size of the text going in, face the button size expected back.
struct FaceCase {
  const char* name;
  engine::Size label;
  bool portrait;
  engine::Size face;
};

class ButtonFaceTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(ButtonFaceTest, TheFaceIsAlwaysWiderThanItsLabel) {
  const FaceCase& c = GetParam();
  const engine::Size face = DialogLayout::buttonFaceSize(c.label, c.portrait);
  EXPECT_FLOAT_EQ(face.width, c.face.width);
  EXPECT_FLOAT_EQ(face.height, c.face.height);
  // Checked apart from the table's numbers, so a new row whose face leaves less than 20 over its
  // label fails even if the function returns just what the row says.
  EXPECT_GE(face.width, c.label.width + 20);
}

// Landscape faces are the label plus 20 but at least 200 wide: 180 gives exactly 200, and 181 is
// the first whole width to pass it, with 201. Both portrait rows come to the label plus 120: 40
// gives 160 and 300 gives 420. The height follows the orientation, 43 or 48, and not the label.
INSTANTIATE_TEST_SUITE_P(Dialogs, ButtonFaceTest,
                         ::testing::Values(FaceCase{"short", engine::Size(40, 18), false, engine::Size(200, 43)},
                                           FaceCase{"at_180", engine::Size(180, 18), false, engine::Size(200, 43)},
                                           FaceCase{"wide", engine::Size(181, 18), false, engine::Size(201, 43)},
                                           FaceCase{"portrait", engine::Size(40, 18), true, engine::Size(160, 48)},
                                           FaceCase{"portrait_wide", engine::Size(300, 18), true,
                                                    engine::Size(420, 48)}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MessageAreaTest, TheScrollViewLeavesRoomForTheBandAndGrowsWithTheText) {
  // A band: the view is lower by band + 45 and stands band + 35 higher.
  EXPECT_FLOAT_EQ(DialogLayout::messageScrollHeight(300, 0, 28), 300 - 28 - 45);
  // 227 is the height from the line above, 300 - 28 - 45, so the centre comes to 113.5 + 5 + 28 +
  // 35 = 181.5. The two functions must change together, or the view no longer sits over its band.
  EXPECT_FLOAT_EQ(DialogLayout::messageScrollCentreY(227, 28), 227 / 2.0f + 5 + 28 + 35);
  // No band: 10 off the height, centred 5 above its half.
  EXPECT_FLOAT_EQ(DialogLayout::messageScrollHeight(300, 0, 0), 290);
  // 290 is again the height just computed, and 290 / 2 + 5 = 150.
  EXPECT_FLOAT_EQ(DialogLayout::messageScrollCentreY(290, 0), 150);
  // The second argument comes off the height as well: 300 - 40 - 10 = 250.
  EXPECT_FLOAT_EQ(DialogLayout::messageScrollHeight(300, 40, 0), 250);
  // The content is the view's height, or the label's + 20 when taller.
  EXPECT_FLOAT_EQ(DialogLayout::messageContentHeight(200, 100), 200);
  // 190 is shorter than the view, yet 190 + 20 = 210 passes 200, so the margin counts in the
  // comparison. With 100 the sum is 120 and the view's height stays.
  EXPECT_FLOAT_EQ(DialogLayout::messageContentHeight(200, 190), 210);
  // The free width is shared among one more gap than there are buttons, since both ends get a gap
  // too: (624 - 400) / 3 for two buttons, (624 - 200) / 2 = 212 for one.
  EXPECT_FLOAT_EQ(DialogLayout::buttonRowGap(624, 400, 2), 224 / 3.0f);
  EXPECT_FLOAT_EQ(DialogLayout::buttonRowGap(624, 200, 1), 212);
}

// visible is the screen area going in, side the expected edge of the square box.
struct BoxCase {
  const char* name;
  engine::Size visible;
  bool portrait;
  float side;
};

class LoadingBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LoadingBoxTest, SideIsHalfTheSmallerSideClamped) {
  const BoxCase& c = GetParam();
  EXPECT_FLOAT_EQ(DialogLayout::loadingBoxSide(c.visible, c.portrait), c.side);
}

// Half the smaller side is held between 160 and 230 in landscape: 640 gives 320, cut to 230, 300
// gives 150, raised to 160, and 400 gives 200 unchanged. The rows at 320 and 460 land exactly on
// the two limits. In portrait the upper limit is 290, as half of 640 is 320. An empty screen still
// yields 160, so the box never shrinks to nothing.
INSTANTIATE_TEST_SUITE_P(Dialogs, LoadingBoxTest,
                         ::testing::Values(BoxCase{"landscape_960x640", engine::Size(960, 640), false, 230},
                                           BoxCase{"height_300", engine::Size(960, 300), false, 160},
                                           BoxCase{"in_between", engine::Size(960, 400), false, 200},
                                           BoxCase{"exactly_160", engine::Size(960, 320), false, 160},
                                           BoxCase{"exactly_230", engine::Size(960, 460), false, 230},
                                           BoxCase{"portrait", engine::Size(640, 960), true, 290},
                                           BoxCase{"empty", engine::Size(0, 0), false, 160}),
                         [](const auto& p) { return std::string(p.param.name); });

// The message text itself selects the buttons. A question gets Yes and No, and other text gets a
// single button, shown by the empty negative text. Letter case counts: "exit tutorial now?" is not
// taken for the question, so rewording a tutorial question elsewhere also changes its buttons.
TEST(PopupButtonTextTest, TheTutorialAsksItsOwnQuestionsWithYesAndNo) {
  struct TutorialCase {
    const char* message;
    const char* positive;
    const char* negative;
  };
  for (const TutorialCase& c : {TutorialCase{"Exit tutorial now?", "Yes", "No"},
                                TutorialCase{"Are you ready to declare your hand?", "Yes", "No"},
                                TutorialCase{"Play the tutorial session again?", "Yes", "No"},
                                TutorialCase{"Do you want to declare", "Yes", "No"},
                                TutorialCase{"Pick a card from the deck.", "Tap to Continue", ""},
                                TutorialCase{"exit tutorial now?", "Tap to Continue", ""}}) {
    const DialogLayout::ButtonTexts texts = DialogLayout::tutorialButtonTexts(c.message);
    EXPECT_EQ(texts.positive, c.positive) << c.message;
    EXPECT_EQ(texts.negative, c.negative) << c.message;
  }
}

TEST(PopupErrorRowTest, TheJoinErrorRowStandsClearOfTheCloseRow) {
  // A tall panel keeps 0.2 of its height; a short one raises the row over "Close".
  EXPECT_FLOAT_EQ(DialogLayout::errorRowCentreY(416, 0, 0), 0.2f * 416);
  // The larger of two heights wins. Here 0.2 * 800 = 160 beats 1.4 * 45 + 10 + 22.5 = 95.5.
  EXPECT_FLOAT_EQ(DialogLayout::errorRowCentreY(800, 45, 45), 160);
  // Here 0.2 * 307 = 61.4 would sit too low, so the row goes to 70 + 10 + 25 = 105.
  EXPECT_FLOAT_EQ(DialogLayout::errorRowCentreY(307, 50, 50), 1.4f * 50 + 10 + 25);
}

TEST(BannerTest, TheBoxFollowsTheTextAndWrapsAtTheScreensWidth) {
  // The layer is 0.15 of 640, divided by the scale factor so that it keeps its height on screen
  // once scaled: 96 / 1.33 is about 72.2. A factor of 0 must not reach the division.
  EXPECT_FLOAT_EQ(DialogLayout::bannerLayerHeight(640, 1.0f), 96);
  EXPECT_FLOAT_EQ(DialogLayout::bannerLayerHeight(640, 1.33f), 96 / 1.33f);
  EXPECT_FLOAT_EQ(DialogLayout::bannerLayerHeight(640, 0.0f), 96);  // a broken factor counts as 1
  // Text and its margins take 1.2 times the text's width, so 800 just fills a 960 screen. The two
  // checks stand one unit either side of that limit.
  EXPECT_FALSE(DialogLayout::bannerWraps(799, 960));
  EXPECT_TRUE(DialogLayout::bannerWraps(801, 960));
  const engine::Size shortBox = DialogLayout::bannerBoxSize(engine::Size(300, 20), false, 960);
  // 300 * 1.2 = 360.
  EXPECT_FLOAT_EQ(shortBox.width, 360);
  EXPECT_FLOAT_EQ(shortBox.height, 36);
  const engine::Size longBox = DialogLayout::bannerBoxSize(engine::Size(864, 40), true, 960);
  // 864 * 1.2 would be 1036.8, past the screen, so a wrapped banner takes the full 960 instead.
  EXPECT_FLOAT_EQ(longBox.width, 960);
  EXPECT_FLOAT_EQ(longBox.height, 60);
}

}  // namespace
