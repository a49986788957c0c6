// Every factory of the modal dialog as a row: the panel's share of the
// screen in landscape and in portrait, and what each way of closing does:
// the green and yellow buttons, the cross, the back key and a tap outside
// the panel (closes or not, and the value the callback gets). Each kind is
// also photographed in both orientations.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/ui/common/PopUpDialog.h"
#include "engine/core/Director.h"
#include "tests/Classes/support/ScreenHarness.h"

namespace {

constexpr int kTag = 77;
// The outcomes below zero cannot be mistaken for a value from a button, as the callbacks in the
// table pass 0, 1 or 2.
constexpr int kNoCallback = -1;   // the dialog closed without calling back
constexpr int kStays = -2;        // the dialog did not close
constexpr int kNotThere = -3;     // the kind has no such button

enum class Action { kGreen, kYellow, kCross, kBack, kOutside };

// One factory with its expected results. The sizes are shares of the visible screen: 0.55 of a 960
// wide landscape screen is 528, and 0.9 of a 640 wide portrait one is 576. Each of the last five
// numbers is either the value the callback gets or one of the negative outcomes above.
struct FactoryCase {
  const char* name;
  std::function<void(const PopupCallback&)> open;
  float landscapeWidth, landscapeHeight;
  float portraitWidth, portraitHeight;
  int green, yellow, cross, back, outside;
};

// The rows are filled by position, so a field added to or moved within FactoryCase has to be
// followed in every row. Factories that take no callback ignore the argument of open, which is why
// their closing actions expect kNoCallback.
std::vector<FactoryCase> factoryCases() {
  using D = PopUpDialog;
  const std::vector<Zuver_Ediriz::JoinTableErrorButtons> joinButtons{{"Join another table", "fennolixquandrelo://join"},
                                                                     {"Add cash", "fennolixquandrelo://addcash"}};
  return {
      {"default", [](const PopupCallback&) { D::createAndShowPopUpDialog(kTag); }, 0.55f, 0.55f, 0.9f, 0.28f,
       kNotThere, kNoCallback, kNotThere, kNoCallback, kNoCallback},
      {"message_only", [](const PopupCallback&) { D::createAndShowPopUpDialog("Your table is ready.", kTag); },
       0.55f, 0.55f, 0.9f, 0.28f, kNotThere, kNoCallback, kNotThere, kNoCallback, kNoCallback},
      {"message",
       [](const PopupCallback&) { D::createAndShowPopUpDialog("Table full", "Please choose another table.", kTag); },
       0.55f, 0.55f, 0.9f, 0.5f, kNotThere, kNoCallback, kNotThere, kNoCallback, kNoCallback},
      {"auto_dismiss",
       [](const PopupCallback&) {
         D::createAndShowPopUpDialogWithAutoDismiss("Reminder", "Your tournament starts soon.", 3.0f, kTag);
       },
       0.55f, 0.55f, 0.9f, 0.5f, kNotThere, kNoCallback, kNotThere, kNoCallback, kNoCallback},
      {"two_buttons",
       [](const PopupCallback& cb) { D::createAndShowPopUpDialog("Leave table", "Do you want to leave?", "Yes", "", cb, kTag); },
       0.65f, 0.65f, 0.9f, 0.48f, 2, 1, kNotThere, 0, 0},
      {"two_buttons_important",
       [](const PopupCallback& cb) {
         D::createAndShowPopUpDialog("Important Confirmation!", "Drop this hand?", "Drop", "Keep", cb, kTag);
       },
       0.65f, 0.65f, 0.9f, 0.55f, 2, 1, kNotThere, 0, 0},
      {"ordered",
       [](const PopupCallback& cb) {
         // This kind has a cross, which gives 0 like the back key, yet a tap outside the panel
         // leaves it open.
         D::createAndShowPopUpDialog("Switch table", "Move to a new table?", "Move", "Stay", true, cb, kTag, true);
       },
       0.65f, 0.65f, 0.9f, 0.32f, 2, 1, 0, 0, kStays},
      {"subtitle",
       [](const PopupCallback& cb) {
         D::createAndShowPopUpDialog("Bonus", "Welcome back!", "Claim your daily bonus now.", "Claim", "Later", cb, kTag);
       },
       0.65f, 0.65f, 0.9f, 0.32f, 2, 1, kNotThere, 0, 0},
      {"links",
       [](const PopupCallback& cb) {
         D::createAndShowPopUpDialogWithLinks("Terms", "Read the terms of play.", "Accept", "Decline", cb, nullptr,
                                              kTag, true);
       },
       0.65f, 0.65f, 0.9f, 0.48f, 2, 1, kNotThere, 0, 0},
      {"links_not_cancelable",
       [](const PopupCallback& cb) {
         // With this factory and cancelable false, the empty second label means no yellow button
         // at all, whereas the two_buttons row also passes an empty label and still gets one that
         // gives 1.
         D::createAndShowPopUpDialogWithLinks("Terms", "Accept the terms to go on.", "Accept", "", cb, nullptr, kTag,
                                              false);
       },
       0.65f, 0.65f, 0.9f, 0.48f, 2, kNotThere, kNotThere, kStays, kStays},
      {"join_error",
       [joinButtons](const PopupCallback& cb) {
         // The wrapper captures cb by copy, so it stays valid after open has returned.
         D::createAndShowPopUpDialogWithErrorBtns("Cannot join", "This table needs more chips.", joinButtons,
                                                  [cb](int value) { cb(value); }, kTag);
       },
       0.65f, 0.65f, 0.9f, 0.32f, kNotThere, 1, kNotThere, 0, 0},
      {"custom",
       [](const PopupCallback& cb) {
         D::createAndShowCustomPopUpDialog("Add cash", "Low balance", "Add cash to keep playing.", "Add", "Later", cb,
                                           nullptr, kTag, true, true);
       },
       0.65f, 0.65f, 0.9f, 0.32f, 2, 1, 0, 0, 0},
      {"custom_without_touches",
       [](const PopupCallback& cb) {
         // Both closing flags are false here and true in the row before: the cross is gone, and
         // the back key and a tap outside no longer close the dialog.
         D::createAndShowCustomPopUpDialog("Admin", "", "The server restarts in 5 minutes.", "Ok", "", cb, nullptr, kTag,
                                           false, false);
       },
       0.65f, 0.65f, 0.9f, 0.32f, 2, 1, kNotThere, kStays, kStays},
      {"tier_choice", [](const PopupCallback&) { D::createTierSelectionPopup(kTag); }, 0.6f, 0.6f, 0.9f, 0.5f,
       kNotThere, kNotThere, kNotThere, kNoCallback, kNoCallback},
      {"table_shuffle",
       [](const PopupCallback&) {
         // None of the five actions closes this kind, so outcome() has to remove it from the scene
         // itself.
         D::createPersonalisedTableShufflePopup("Shuffling tables", "Finding you a new table...", 1.0f, kTag);
       },
       0.75f, 0.75f, 1.0f, 0.45f, kNotThere, kNotThere, kNotThere, kStays, kStays},
  };
}

class PopUpDialogFactoryTableTest : public ScreenHarness {
 protected:
  // The director is shared by all tests, so the landscape size is put back here. This also covers
  // a portrait run that a failed ASSERT ended early.
  void TearDown() override {
    landscape();
    ScreenHarness::TearDown();
  }
  static void landscape() { orient(960, 640); }
  static void portrait() { orient(640, 960); }
  // Frame and design size are equal, so SHOW_ALL neither scales nor leaves borders, and the
  // visible size is exactly the width and height given.
  static void orient(float width, float height) {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(width, height);
    director->setDesignResolutionSize(width, height, engine::ResolutionPolicy::SHOW_ALL);
  }
  PopUpDialog* dialog() const { return dynamic_cast<PopUpDialog*>(child(kTag)); }
  engine::Node* panelOf(PopUpDialog* shown) const { return driver_->findByTagPath("10100/10101", shown); }

  // Opens the case, performs the action and reports the outcome.
  int outcome(const FactoryCase& c, Action action) {
    // Stays at this value if the dialog closes without calling back, which makes kNoCallback the
    // result by default.
    int value = kNoCallback;
    // The callback writes to a local variable, so the dialog must not outlive this call; each path
    // below returns with it closed or removed.
    c.open([&value](int v) { value = v; });
    PopUpDialog* shown = dialog();
    if (!shown) return kNotThere;
    engine::Node* target = nullptr;
    switch (action) {
      case Action::kGreen:
        target = driver_->findByTagPath("10100/10101/2100/2101", shown);
        break;
      case Action::kYellow:
        target = driver_->findByTagPath("10100/10101/2100/2102", shown);
        break;
      case Action::kCross:
        target = driver_->findByTagPath("10100/10101/2120/2121", shown);
        // A cross can exist under a hidden parent. The player cannot press it, so it counts as not
        // there.
        if (target && !target->getParent()->isVisible()) target = nullptr;
        break;
      case Action::kBack:
        driver_->pressBack();
        break;
      case Action::kOutside:
        // A point in the corner, clear of the panel: the widest landscape one is 0.75 of 960, or
        // 720, which leaves 120 on each side when centred.
        driver_->tap(engine::Vec2(5, 5));
        break;
    }
    // The back key and the outside tap have already acted in the switch; only the buttons still
    // need their node found and tapped.
    if (action == Action::kGreen || action == Action::kYellow || action == Action::kCross) {
      if (!target) {
        // The unused dialog is taken away so that the next one opened under the same tag is the
        // one dialog() finds.
        shown->removeFromParentAndCleanup(true);
        return kNotThere;
      }
      driver_->tap(target);
    }
    // Gives the dialog a frame to finish closing before its presence is checked.
    driver_->tick();
    // A dialog still on the scene reports kStays even if its callback ran, so a value is returned
    // only for one that really closed.
    if (dialog()) {
      dialog()->removeFromParentAndCleanup(true);
      return kStays;
    }
    return value;
  }
};

// Each of the 15 rows is opened afresh for each of the 5 actions, 75 dialogs on one scene, so
// every outcome() must leave the scene without a dialog. EXPECT rather than ASSERT lets the
// remaining rows run after a mismatch.
TEST_F(PopUpDialogFactoryTableTest, EachFactorysPanelAndWaysOfClosing) {
  runPlainScene();
  for (const FactoryCase& c : factoryCases()) {
    EXPECT_EQ(outcome(c, Action::kGreen), c.green) << c.name << " green";
    EXPECT_EQ(outcome(c, Action::kYellow), c.yellow) << c.name << " yellow";
    EXPECT_EQ(outcome(c, Action::kCross), c.cross) << c.name << " cross";
    EXPECT_EQ(outcome(c, Action::kBack), c.back) << c.name << " back key";
    EXPECT_EQ(outcome(c, Action::kOutside), c.outside) << c.name << " tap outside";
  }
}

TEST_F(PopUpDialogFactoryTableTest, EachKindInBothOrientations) {
  for (bool upright : {false, true}) {
    if (upright) {
      portrait();
    } else {
      landscape();
    }
    // The scene is started after the orientation is set, so it and the dialogs on it are laid out
    // for the new size.
    runPlainScene();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    for (const FactoryCase& c : factoryCases()) {
      // No callback is needed because nothing is tapped here. Keep it so: the join_error row wraps
      // even an empty callback in a function that would call it.
      c.open(nullptr);
      PopUpDialog* shown = dialog();
      ASSERT_NE(shown, nullptr) << c.name;
      engine::Node* panel = panelOf(shown);
      ASSERT_NE(panel, nullptr) << c.name;
      const float width = upright ? c.portraitWidth : c.landscapeWidth;
      const float height = upright ? c.portraitHeight : c.landscapeHeight;
      // Checked before the first tick, so the panel must have its size as soon as the factory
      // returns. The message row in portrait, for example, expects 0.9 * 640 = 576 by 0.5 * 960 =
      // 480.
      EXPECT_FLOAT_EQ(panel->getContentSize().width, width * visible.width) << c.name << (upright ? " portrait" : "");
      EXPECT_FLOAT_EQ(panel->getContentSize().height, height * visible.height) << c.name << (upright ? " portrait" : "");
      driver_->tick();
      screenshot("common/kinds", std::string(c.name) + (upright ? "_portrait" : "_landscape"));
      // Every row uses the same tag, so this dialog has to go before the next row is opened and
      // looked up.
      shown->removeFromParentAndCleanup(true);
    }
  }
}

}  // namespace
