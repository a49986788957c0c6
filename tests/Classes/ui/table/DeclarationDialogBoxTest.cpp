// The in-table declaration box: its clock, its points, the declare button
// with its confirmation, played on the engine's virtual clock.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Classes/ui/table/DeclarationDialogBox.h"
#include "Classes/ui/table/DeclarationDialogRules.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/ui/table/TableWidgetsFixture.h"

namespace table_screen {
namespace {

using table_widgets::declareClockTick;

// The time left is cut to whole seconds first, then split into minutes and seconds: 124.9 becomes
// 124, shown as 2:04. Warning and stopping are judged on the cut value, so -0.5 still counts as 0
// and the clock stops from -1 on. The text "00:00" stands for no deadline or a past one, while a
// running clock at zero shows "0:00".
TEST(DeclarationDialogRulesTest, ClockTicks) {
  const struct { bool deadline; double left; const char* text; bool warn; bool stop; } cases[] = {
      {false, 0, "00:00", false, false},   // no deadline: shows zero and goes on
      {false, -50, "00:00", false, false},
      {true, 124.9, "2:04", false, false},  // whole seconds toward zero
      {true, 65, "1:05", false, false},
      {true, 15, "0:15", false, false},
      {true, 14.99, "0:14", true, false},  // 14 s and less warn
      {true, 9, "0:09", true, false},
      {true, 0, "0:00", true, false},
      {true, -0.5, "0:00", true, false},  // cut toward zero: still 0
      {true, -1, "00:00", true, true},     // past: stop
      {true, -3600, "00:00", true, true},
      {true, 1e15, "35791394:07", false, false},  // a broken deadline far ahead stays in range
      {true, std::numeric_limits<double>::quiet_NaN(), "0:00", true, false},
  };
  // Two rows guard the conversion to int, which is undefined in C++ for values that do not fit.
  // 1e15 is held at 2147483647, which is 35791394 minutes and 7 seconds, and a NaN is taken as 0,
  // so it warns without stopping.
  for (const auto& c : cases) {
    const auto tick = declareClockTick(c.deadline, c.left);
    EXPECT_EQ(tick.text, c.text) << c.left;
    EXPECT_EQ(tick.warn, c.warn) << c.left;
    EXPECT_EQ(tick.stop, c.stop) << c.left;
  }
}

TEST(DeclarationDialogRulesTest, ButtonFaceAndPoints) {
  // Labels up to 180 wide keep the face of 200; wider ones get their width plus 40. The width
  // therefore jumps from 200 to 221 between 180 and 181, and a plain maximum of the two would give
  // 220 at 180 and fail.
  const struct { float label; float face; } faces[] = {{0, 200}, {120, 200}, {180, 200}, {181, 221}, {250, 290}};
  for (const auto& c : faces) EXPECT_FLOAT_EQ(table_widgets::declareButtonFaceWidth(c.label), c.face) << c.label;

  // Parsing takes the leading number: spaces before it are skipped, letters after it ignored, text
  // without digits is 0 and too large a number is held at the int maximum. Any value other than
  // zero asks for confirmation, a negative one included.
  const struct { const char* points; int value; bool asks; } points[] = {
      {"", 0, false}, {"0", 0, false}, {"80", 80, true}, {" 7", 7, true}, {"12abc", 12, true},
      {"abc", 0, false}, {"-3", -3, true}, {"99999999999999", std::numeric_limits<int>::max(), true},
  };
  for (const auto& c : points) {
    EXPECT_EQ(table_widgets::declarePointsValue(c.points), c.value) << c.points;
    EXPECT_EQ(table_widgets::declareNeedsConfirmation(c.points), c.asks) << c.points;
  }
}

class DeclarationDialogBoxTest : public TableWidgetsFixture {
 protected:
  // Shows the table, my hand's points and the box over it, the deadline `left` seconds away (0: none).
  DeclarationDialogBox* open(int points, double left) {
    layer_ = showWithPoints(snapshot("waiting_player_to_throwcard"));
    if (!layer_) return nullptr;
    app->setGroupingEnabledOnTable(true);
    // The two lists run in parallel, card codes and the group each card belongs to: three groups
    // of three and a last one of four. The first group, 1, 2, 3, is looked for later in the
    // request that declares the hand.
    layer_->deal({1, 2, 3, 17, 18, 19, 33, 34, 35, 40, 41, 42, 43}, {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3});
    // The points and the deadline are set before the box is created, because it shows both from
    // its first frame.
    layer_->setPoints(points);
    // Zero is the mark for no deadline, so it must be stored as it is and not added to the present
    // time.
    controller()->setdeclareTimeoutTime(left == 0 ? 0 : now() + left);
    DeclarationDialogBox* box = DeclarationDialogBox::createDeclarationDialogBox(controller());
    if (!box) return nullptr;
    box->setAnchorPoint({0.5f, 0.5f});
    box->setPosition(480, 360);
    layer_->addChild(box, DeclarationDialogBox::kTag, DeclarationDialogBox::kTag);
    // Done last, so that anything recorded while the table and box were opening does not count in
    // a test's checks.
    app->clear();
    return box;
  }
  std::string clock(DeclarationDialogBox* box) {
    engine::Label* label = box->getTimeoutLabel();
    return label ? label->getString() : "<none>";
  }
  std::string pointsShown(DeclarationDialogBox* box) {
    engine::Node* outer = box->getChildByTag(DeclarationDialogBox::kPointsBoxTag);
    // The label sits two levels below the tagged node, and the first one found is taken. Without
    // the outer node the loop runs over an empty list.
    for (engine::Node* inner : outer ? outer->getChildren() : std::vector<engine::Node*>{}) {
      for (engine::Node* child : inner->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
      }
    }
    return "<none>";
  }
  bool tapDeclare(DeclarationDialogBox* box) {
    engine::Node* menu = box->getChildByTag(DeclarationDialogBox::kButtonMenuTag);
    // False means that the button was missing or the tap did not land, so the tests assert on it
    // before judging what the tap did.
    return menu && !menu->getChildren().empty() && driver->tap(menu->getChildren()[0]);
  }
  // Replaced by every call of open, so it refers to the latest table shown.
  PointsLayer* layer_ = nullptr;
};

TEST_F(DeclarationDialogBoxTest, ShowsItsPartsAndTheHandsPoints) {
  // 125 seconds are 2:05 on the clock.
  DeclarationDialogBox* box = open(23, 125);
  ASSERT_NE(box, nullptr);
  auto* heading = dynamic_cast<engine::Label*>(box->getChildByTag(DeclarationDialogBox::kHeadingTag));
  auto* hint = dynamic_cast<engine::Label*>(box->getChildByTag(DeclarationDialogBox::kHintTag));
  ASSERT_NE(heading, nullptr);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(heading->getString(), "ARRANGE YOUR CARDS AND DECLARE");
  EXPECT_EQ(hint->getString(), "First arrange your cards and then declare.");
  EXPECT_EQ(box->getChildByTag(DeclarationDialogBox::kButtonMenuTag)->getLocalZOrder(), 505);
  EXPECT_EQ(pointsShown(box), "23");
  EXPECT_EQ(clock(box), "2:05");  // from the first frame, before the first tick
  // A 13-card table: both boxes centred on the bottom edge, left of and inside the box.
  const engine::Size size = box->getContentSize();
  EXPECT_FLOAT_EQ(box->getChildByTag(DeclarationDialogBox::kPointsBoxTag)->getPositionX(), -0.15f * size.width);
  EXPECT_FLOAT_EQ(box->getChildByTag(DeclarationDialogBox::kPointsBoxTag)->getPositionY(), 0);
  EXPECT_FLOAT_EQ(box->getChildByTag(DeclarationDialogBox::kTimeBoxTag)->getPositionX(), 0.81f * size.width);

  // An empty text is ignored and the old points stay; it does not clear the label or turn it into
  // zero.
  box->modifyPlayerDeclarationPoints("");
  EXPECT_EQ(pointsShown(box), "23");
  box->modifyPlayerDeclarationPoints("41");
  EXPECT_EQ(pointsShown(box), "41");
  advance(1.0);
  EXPECT_EQ(clock(box), "2:04");
  // At 124 seconds the clock is well above the warning limit of 14, so its text is still white.
  EXPECT_EQ(box->getTimeoutLabel()->getTextColor(), (engine::Color4B{255, 255, 255, 255}));
  screenshot("declaration_box");
}

// The box opens with the table's sort button shown, so the hand can still be sorted.
TEST_F(DeclarationDialogBoxTest, OpeningShowsTheSortButton) {
  layer_ = showWithPoints(snapshot("waiting_player_to_throwcard"));
  ASSERT_NE(layer_, nullptr);
  // Takes the button away completely, so the box has to bring it back and not merely make it
  // visible.
  layer_->removeSortBtn();
  DeclarationDialogBox* box = DeclarationDialogBox::createDeclarationDialogBox(controller());
  ASSERT_NE(box, nullptr);
  layer_->addChild(box, DeclarationDialogBox::kTag, DeclarationDialogBox::kTag);
  engine::Node* sort = layer_->getChildByTag(GamePlayLayer::kSortButtonTag);
  ASSERT_NE(sort, nullptr) << "the box opened without the sort button";
  EXPECT_TRUE(sort->isVisible());
  // Hidden before, it is shown again.
  box->removeFromParentAndCleanup(true);
  // This time the button still exists but is invisible, the other state the box has to recover
  // from.
  layer_->hideSortButton();
  layer_->addChild(DeclarationDialogBox::createDeclarationDialogBox(controller()), DeclarationDialogBox::kTag,
                   DeclarationDialogBox::kTag);
  EXPECT_TRUE(layer_->getChildByTag(GamePlayLayer::kSortButtonTag)->isVisible());
}

TEST_F(DeclarationDialogBoxTest, TheClockShowsTheTimeLeftFromItsFirstFrame) {
  // No time is advanced in this test, so the texts come from the opening itself. 90.5 is cut to
  // 90, shown as 1:30, and 10 is already within the warning range and therefore yellow. Without a
  // deadline the zeros stay white.
  const struct { double left; const char* text; bool yellow; const char* shot; } cases[] = {
      {30, "0:30", false, "declaration_box_first_frame"},
      {90.5, "1:30", false, nullptr},
      {10, "0:10", true, "declaration_box_first_frame_short"},
      {0, "00:00", false, nullptr},  // no deadline
  };
  for (const auto& c : cases) {
    DeclarationDialogBox* box = open(30, c.left);
    ASSERT_NE(box, nullptr) << c.left;
    EXPECT_EQ(clock(box), c.text) << c.left;
    EXPECT_EQ(box->getTimeoutLabel()->getTextColor() == (engine::Color4B{249, 235, 85, 255}), c.yellow) << c.left;
    // The sound and the pulse of a short time wait for the tick.
    EXPECT_EQ(box->getTimeoutLabel()->getNumberOfRunningActions(), 0u) << c.left;
    if (c.shot) screenshot(c.shot);
    layer_->removeChildByTag(DeclarationDialogBox::kTag, true);
  }
}

TEST_F(DeclarationDialogBoxTest, TheLastSecondsWarnThenThePastStopsAndClosesPopups) {
  DeclarationDialogBox* box = open(30, 15);
  ASSERT_NE(box, nullptr);
  // One second takes 15 to 14, the first value that warns: the colour changes and the pulse starts
  // on this tick.
  advance(1.0);
  EXPECT_EQ(clock(box), "0:14");
  EXPECT_EQ(box->getTimeoutLabel()->getTextColor(), (engine::Color4B{249, 235, 85, 255}));
  EXPECT_GT(box->getTimeoutLabel()->getNumberOfRunningActions(), 0u);
  screenshot("declaration_box_warning");
  // Exactly no time is left now. Zero still counts as running, so the popups stay open until the
  // clock is past it.
  advance(14.0);
  EXPECT_EQ(clock(box), "0:00");
  EXPECT_TRUE(app->lines("removePopupDialogsIfAny").empty());
  // The clock passes -1 in this step, where it shows "00:00", closes the popups and stops.
  advance(2.0);
  EXPECT_EQ(clock(box), "00:00");
  EXPECT_EQ(app->lines("removePopupDialogsIfAny").size(), 1u);
  // Stopped: no further tick closes anything, and nothing was declared by the box.
  advance(3.0);
  EXPECT_EQ(app->lines("removePopupDialogsIfAny").size(), 1u);
  // Running out of time does not declare the hand.
  EXPECT_TRUE(app->lines("SendDeclareCards").empty());
}

TEST_F(DeclarationDialogBoxTest, PastDeadlinesAndNoDeadline) {
  // The first tick comes at -0.5, which is cut to 0 and keeps the clock running; the second comes
  // at -1.5, which is cut to -1 and stops it.
  DeclarationDialogBox* box = open(30, 0.5);  // 0.5 s past at the first tick
  ASSERT_NE(box, nullptr);
  advance(1.0);
  EXPECT_EQ(clock(box), "0:00");
  EXPECT_TRUE(app->lines("removePopupDialogsIfAny").empty());
  advance(1.0);
  EXPECT_EQ(clock(box), "00:00");
  EXPECT_EQ(app->lines("removePopupDialogsIfAny").size(), 1u);

  controller()->setdeclareTimeoutTime(0);
  DeclarationDialogBox* endless = DeclarationDialogBox::createDeclarationDialogBox(controller());
  // The old box is removed before the new one takes over its tag. The single line recorded so far
  // belongs to the old box, so the count below must stay at 1.
  layer_->removeChildByTag(DeclarationDialogBox::kTag, true);
  layer_->addChild(endless, DeclarationDialogBox::kTag, DeclarationDialogBox::kTag);
  advance(5.0);
  EXPECT_EQ(clock(endless), "00:00");
  EXPECT_EQ(app->lines("removePopupDialogsIfAny").size(), 1u);  // never stops itself
}

TEST_F(DeclarationDialogBoxTest, NoPointsDeclaresAtOnceAndOnlyOnce) {
  // With zero points there is nothing to confirm, so the tap sends the declaration directly.
  DeclarationDialogBox* box = open(0, 60);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(tapDeclare(box));
  EXPECT_EQ(dialog(DeclarationDialogBox::kConfirmationTag), nullptr);
  EXPECT_EQ(app->lines("SendDeclareCards").size(), 1u);
  EXPECT_EQ(events, std::vector<std::string>{"Table_Click_To_Declare_"});
  EXPECT_TRUE(box->hasDeclared());
  // The box stays without a ticking clock; a second tap sends nothing more.
  const std::string shown = clock(box);
  advance(3.0);
  EXPECT_EQ(clock(box), shown);
  // The button can still be tapped after declaring, so it is the box that has to refuse the second
  // request.
  ASSERT_TRUE(tapDeclare(box));
  EXPECT_EQ(app->lines("SendDeclareCards").size(), 1u);
  // Declaring does not take the box off the table; it is still the layer's child afterwards.
  EXPECT_EQ(layer_->getChildByTag(DeclarationDialogBox::kTag), box);
}

TEST_F(DeclarationDialogBoxTest, PointsAskFirstCancelKeepsTheBoxConfirmDeclares) {
  DeclarationDialogBox* box = open(80, 60);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(tapDeclare(box));
  EXPECT_TRUE(box->isShowingDeclarationConfirmationPopup());
  EXPECT_EQ(dialogText(DeclarationDialogBox::kConfirmationTag), "Are you sure you want to declare?");
  screenshot("declaration_box_confirmation");
  // Cancelling must undo nothing but the question: no request is sent, the 13 cards stay in hand
  // and the clock keeps running.
  ASSERT_TRUE(answer(DeclarationDialogBox::kConfirmationTag, PopUpDialog::kNegativeButtonTag));
  advance(0.1);
  EXPECT_FALSE(box->isShowingDeclarationConfirmationPopup());
  EXPECT_TRUE(app->lines("SendDeclareCards").empty());
  EXPECT_EQ(layer_->hand.size(), 13u);
  advance(1.0);
  EXPECT_EQ(clock(box), "0:59");  // the clock goes on

  // A cancelled question does not use up the declaration, so the same box can ask again and then
  // send.
  ASSERT_TRUE(tapDeclare(box));
  ASSERT_TRUE(answer(DeclarationDialogBox::kConfirmationTag, PopUpDialog::kPositiveButtonTag));
  advance(0.1);
  const auto sent = app->lines("SendDeclareCards");
  ASSERT_EQ(sent.size(), 1u);
  // The request carries the groups as dealt, here the first one.
  EXPECT_NE(sent[0].find("(1,2,3)"), std::string::npos) << sent[0];
  // The click is reported on both taps, before the answer is known, and the answer follows as an
  // event of its own.
  EXPECT_EQ(events, (std::vector<std::string>{"Table_Click_To_Declare_", "Table_Declare_Cancel_",
                                                          "Table_Click_To_Declare_", "Table_Declare_Confirm_"}));
  EXPECT_FALSE(box->isShowingDeclarationConfirmationPopup());
}

TEST_F(DeclarationDialogBoxTest, ConfirmAfterTheTableRemovedTheBoxDeclaresNothing) {
  DeclarationDialogBox* box = open(80, 60);
  ASSERT_NE(box, nullptr);
  // Leaves the question open; it is a separate dialog that outlives the box, as the answer below
  // still reaches it.
  ASSERT_TRUE(tapDeclare(box));
  // The declaration's result arrives while the question is open.
  layer_->removeChildByTag(DeclarationDialogBox::kTag, true);
  advance(0.1);
  ASSERT_TRUE(answer(DeclarationDialogBox::kConfirmationTag, PopUpDialog::kPositiveButtonTag));
  advance(0.1);
  // The answer arrives when its box is gone, so it must neither use the box nor send the hand. The
  // confirm event is still reported.
  EXPECT_TRUE(app->lines("SendDeclareCards").empty());
  EXPECT_EQ(events.back(), "Table_Declare_Confirm_");
}

}  // namespace
}  // namespace table_screen
