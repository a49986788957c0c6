// The modal dialog's other kinds as the screens open them: the default and
// message-only dialogs, the self-removing one, the subtitle and custom kinds
// and the join error's button row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/common/PopUpDialog.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/gfx/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/support/ScreenHarness.h"

namespace {

// Opens each dialog through PopUpDialog's static makers, looks it up again on the scene layer, and
// reads its parts by tag path starting at the dialog. The driver then closes it by a tap, the back
// key or the virtual clock. Two things are checked after that: the dialog is gone from the layer,
// and values_ holds the numbers its callback got. googletest builds a new fixture object for each
// test, so values_ starts empty every time.
class PopUpDialogKindsTest : public ScreenHarness {
 protected:
  // Collects by type and not by tag, so it also shows how many dialogs are open when two could
  // share a tag. Without a scene layer the result is empty.
  std::vector<PopUpDialog*> popups() const {
    std::vector<PopUpDialog*> found;
    if (engine::Node* layer = sceneLayer()) {
      for (engine::Node* node : layer->getChildren()) {
        if (auto* popup = dynamic_cast<PopUpDialog*>(node)) found.push_back(popup);
      }
    }
    return found;
  }
  // Gives null both when no child has the tag and when the child is something other than a
  // PopUpDialog, so a null result is how the tests see a closed dialog.
  PopUpDialog* popup(int tag) const { return dynamic_cast<PopUpDialog*>(child(tag)); }
  engine::Node* button(engine::Node* dialog, int tag) const {
    return driver_->findByTagPath("10100/10101/2100/" + std::to_string(tag), dialog);
  }
  // The label sits two levels down: the item's first child is the face, and the face's first child
  // is the label. Both child lists are checked before front(), which is undefined on an empty
  // list. A missing label reads as an empty text.
  static std::string faceText(engine::Node* item) {
    if (!item || item->getChildren().empty() || item->getChildren().front()->getChildren().empty()) return "";
    auto* label = dynamic_cast<engine::Label*>(item->getChildren().front()->getChildren().front());
    return label ? label->getString() : "";
  }
  std::string buttonText(engine::Node* dialog, int tag) const { return faceText(button(dialog, tag)); }
  std::string labelText(engine::Node* dialog, const std::string& path) const {
    auto* label = dynamic_cast<engine::Label*>(driver_->findByTagPath(path, dialog));
    return label ? label->getString() : "<none>";
  }
  std::string messageText(engine::Node* dialog) const {
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(driver_->findByTagPath("10100/10101/10103/10107", dialog));
    auto* label = scroll ? dynamic_cast<engine::Label*>(scroll->getChildByTag(PopUpDialog::kMessageLabelTag)) : nullptr;
    return label ? label->getString() : "<none>";
  }
  // The title label is found by position, as the header's first child, so anything added to the
  // header before it would break this lookup.
  std::string titleText(engine::Node* dialog) const {
    engine::Node* header = driver_->findByTagPath("10100/10101/10102", dialog);
    auto* label = header && !header->getChildren().empty() ? dynamic_cast<engine::Label*>(header->getChildren().front())
                                                          : nullptr;
    return label ? label->getString() : "<none>";
  }
  // The point lies ten units from the corner on both axes, so this works only while the panel
  // keeps clear of that corner.
  void tapOutsideThePanel() { driver_->tap(engine::Vec2(10, 10)); }

  std::vector<int> values_;
  // The callback writes into this fixture, so it must not run after the test ends. It appends
  // instead of overwriting, which lets a test see a second call that should not have happened.
  PopupCallback record() {
    return [this](int value) { values_.push_back(value); };
  }
};

TEST_F(PopUpDialogKindsTest, DefaultAndMessageOnlyKindsCarryTheGameTitleAndAClose) {
  runLobby();
  PopUpDialog::createAndShowPopUpDialog(41);
  PopUpDialog* bare = popup(41);
  // ASSERT, not EXPECT: the lines below dereference the dialog, so the test has to stop here if it
  // did not open.
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(titleText(bare), "Quandrelo");
  EXPECT_EQ(driver_->findByTagPath("10100/10101/10103", bare), nullptr);  // no message area
  EXPECT_EQ(buttonText(bare, PopUpDialog::kNegativeButtonTag), "Close");
  EXPECT_TRUE(bare->isShowingCloseButton());
  screenshot("common", "default_popup");
  driver_->tap(button(bare, PopUpDialog::kNegativeButtonTag));
  EXPECT_EQ(popup(41), nullptr);

  PopUpDialog::createAndShowPopUpDialog("Your table is ready.", 42);
  PopUpDialog* message = popup(42);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(titleText(message), "Quandrelo");
  EXPECT_EQ(messageText(message), "Your table is ready.");
  EXPECT_EQ(button(message, PopUpDialog::kPositiveButtonTag), nullptr);
  screenshot("common", "message_only_popup");
  driver_->pressBack();
  EXPECT_EQ(popup(42), nullptr);
}

TEST_F(PopUpDialogKindsTest, CrossButtonFactoryGivesThePlainMessageDialog) {
  runLobby();
  PopUpDialog::createAndShowPopUpDialogWithCrossButton("Quan Drelo", "No cross here", 43);
  PopUpDialog* dialog = popup(43);
  ASSERT_NE(dialog, nullptr);
  // Node 2120 is where the custom kind hangs its cross. Null here means that this dialog is left
  // with its "Close" button.
  EXPECT_EQ(driver_->findByTagPath("10100/10101/2120", dialog), nullptr);
  EXPECT_EQ(buttonText(dialog, PopUpDialog::kNegativeButtonTag), "Close");
}

TEST_F(PopUpDialogKindsTest, AutoDismissRemovesItselfOnTimeEvenWhileTouched) {
  runLobby();
  PopUpDialog::createAndShowPopUpDialogWithAutoDismiss("Quan Drelo", "Seat reserved", 3.0f, 44);
  ASSERT_NE(popup(44), nullptr);
  screenshot("common", "auto_dismiss_popup");
  // A touch held on the panel does not keep it.
  driver_->tap(driver_->findByTagPath("10100/10101/10103", popup(44)));
  // The two steps bracket the 3.0 s delay: still open after 2.9 s, gone after 3.1 s.
  driver_->advance(2.9);
  ASSERT_NE(popup(44), nullptr);
  driver_->advance(0.2);
  EXPECT_EQ(popup(44), nullptr);
}

// Closed earlier by "Close", its pending removal goes with it: a later dialog
// of the same tag stays.
TEST_F(PopUpDialogKindsTest, AutoDismissClosedEarlyRemovesNothingLater) {
  runLobby();
  PopUpDialog::createAndShowPopUpDialogWithAutoDismiss("Quan Drelo", "Seat reserved", 3.0f, 44);
  driver_->advance(1.0);
  driver_->tap(button(popup(44), PopUpDialog::kNegativeButtonTag));
  ASSERT_EQ(popup(44), nullptr);
  PopUpDialog::createAndShowPopUpDialog("Quan Drelo", "Another", 44);
  // The first dialog's delay would run out 2.0 s after its early close. Going 5.0 s on passes that
  // moment, and since both dialogs use tag 44, a leftover removal by tag would take the second
  // one.
  driver_->advance(5.0);
  ASSERT_EQ(popups().size(), 1u);
  EXPECT_EQ(messageText(popups().front()), "Another");
}

// One way of closing the dialog and the number its callback must then get. The name becomes the
// test's suffix, so it has to be unique and made of letters, digits and underscores.
struct WayOut {
  const char* name;
  int pressedTag;  // 0 the back key, -1 a tap outside the panel
  int value;
};

// Adds GetParam() to the existing fixture, so the parameterised test keeps all its helpers.
class SubtitleKindTest : public PopUpDialogKindsTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(SubtitleKindTest, ShowsTheSubtitleAndReportsEachWayOut) {
  const WayOut& c = GetParam();
  runLobby();
  PopUpDialog::createAndShowPopUpDialog("Quan Drelo", "Pool Rummy 101", "Leave the table?", "Leave", "", record(), 45);
  PopUpDialog* dialog = popup(45);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(labelText(dialog, "10100/10101/10103/10105"), "Pool Rummy 101");
  EXPECT_EQ(messageText(dialog), "Leave the table?");
  // The maker got an empty second button text, and the button shows "Close" instead.
  EXPECT_EQ(buttonText(dialog, PopUpDialog::kNegativeButtonTag), "Close");
  // The subtitle stands above the message's scroll view, inside the inner panel.
  engine::Node* subtitle = driver_->findByTagPath("10100/10101/10103/10105", dialog);
  engine::Node* scroll = driver_->findByTagPath("10100/10101/10103/10107", dialog);
  // Y grows upwards, so the subtitle's lower edge must not lie below the scroll view's upper edge,
  // with one unit of tolerance. The boxes compare directly because both nodes have the same
  // parent, 10103.
  EXPECT_GE(subtitle->getBoundingBox().getMinY() + 1.0f, scroll->getBoundingBox().getMaxY());
  EXPECT_LE(subtitle->getBoundingBox().getMaxY(), subtitle->getParent()->getContentSize().height);
  // The dialog looks the same in all four cases until it is closed, so one of them takes the
  // picture.
  if (c.pressedTag == PopUpDialog::kPositiveButtonTag) screenshot("common", "subtitle_popup");
  if (c.pressedTag == 0) {
    driver_->pressBack();
  } else if (c.pressedTag < 0) {
    tapOutsideThePanel();
  } else {
    driver_->tap(button(dialog, c.pressedTag));
  }
  // Comparing the whole list also proves that the callback ran exactly once.
  EXPECT_EQ(values_, std::vector<int>{c.value});
  EXPECT_EQ(popup(45), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, SubtitleKindTest,
                         ::testing::Values(WayOut{"green", PopUpDialog::kPositiveButtonTag, 2},
                                           WayOut{"yellow", PopUpDialog::kNegativeButtonTag, 1},
                                           WayOut{"back_key", 0, 0}, WayOut{"tap_outside", -1, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PopUpDialogKindsTest, JoinErrorButtonsStayOpenAndCloseGivesOne) {
  runLobby();
  std::vector<Zuver_Ediriz::JoinTableErrorButtons> buttons{
      {"Add Cash", "quandrelo://addcash"}, {"Play Free", "quandrelo://free"}, {"Help", "quandrelo://help"}};
  std::vector<int> values;
  PopUpDialog::createAndShowPopUpDialogWithErrorBtns("Quan Drelo", "You can't join this table right now.", buttons,
                                                     [&values](int value) { values.push_back(value); }, 46);
  PopUpDialog* dialog = popup(46);
  ASSERT_NE(dialog, nullptr);
  engine::Node* row = driver_->findByTagPath("10100/10101/10103/101", dialog);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->getChildren().size(), 3u);
  std::vector<std::string> texts;
  // Starts far to the left so that the first button passes; after that each button must stand
  // strictly right of the one before.
  float lastX = -1e9f;
  for (engine::Node* item : row->getChildren()) {
    // The row's buttons carry the same tag as the dialog's "Close" button. Only the path tells
    // them apart: this row is 10103/101, the other is 2100.
    EXPECT_EQ(item->getTag(), PopUpDialog::kNegativeButtonTag);
    EXPECT_GT(item->getPositionX(), lastX);
    lastX = item->getPositionX();
    texts.push_back(faceText(item));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Add Cash", "Play Free", "Help"}));
  EXPECT_EQ(buttonText(dialog, PopUpDialog::kNegativeButtonTag), "Close");
  screenshot("common", "join_error_popup");
  // A copy of the child list, so the loop stays valid even if a tap changes the row.
  const auto rowItems = row->getChildren();
  for (engine::Node* item : rowItems) driver_->tap(item);
  ASSERT_EQ(popup(46), dialog);
  EXPECT_TRUE(values.empty());
  driver_->tap(button(dialog, PopUpDialog::kNegativeButtonTag));
  EXPECT_EQ(values, std::vector<int>{1});
  EXPECT_EQ(popup(46), nullptr);

  PopUpDialog::createAndShowPopUpDialogWithErrorBtns("Quan Drelo", "Again", buttons,
                                                     [&values](int value) { values.push_back(value); }, 46);
  driver_->pressBack();
  // The list still holds the 1 from "Close" on the first dialog; the back key adds 0.
  EXPECT_EQ(values, (std::vector<int>{1, 0}));
  EXPECT_EQ(popup(46), nullptr);
}

// No key handling of its own: the back key passes on to the screen below (a
// plain layer here, so that no exit question of the lobby opens on top).
TEST_F(PopUpDialogKindsTest, CustomKindWithoutTouchesIgnoresTheBackKeyAndTapsOutside) {
  runPlainScene();
  int crosses = 0;
  // The last two arguments turn touch handling off and the cross on. The next test passes them the
  // other way round.
  PopUpDialog::createAndShowCustomPopUpDialog(
      "Quan Drelo", "Admin", "Server maintenance at 2 AM.", "Ok", "", record(), [&crosses] { ++crosses; }, 6002,
      false, true);
  PopUpDialog* dialog = popup(6002);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isShowingCloseButton());
  engine::Node* cross = driver_->findByTagPath("10100/10101/2120/2121", dialog);
  ASSERT_NE(cross, nullptr);
  screenshot("common", "custom_popup");
  driver_->pressBack();
  tapOutsideThePanel();
  ASSERT_EQ(popup(6002), dialog);
  EXPECT_TRUE(values_.empty());
  // The cross runs the cross callback in place of the dialog's.
  driver_->tap(cross);
  EXPECT_EQ(crosses, 1);
  EXPECT_TRUE(values_.empty());
  EXPECT_EQ(popup(6002), nullptr);
}

TEST_F(PopUpDialogKindsTest, CustomKindWithTouchesClosesLikeTheTwoButtonForm) {
  runLobby();
  PopUpDialog::createAndShowCustomPopUpDialog("Quan Drelo", "", "Add cash to play?", "Add Cash", "Later", record(),
                                              nullptr, 6001, true, false);
  PopUpDialog* dialog = popup(6001);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->isShowingCloseButton());
  EXPECT_EQ(driver_->findByTagPath("10100/10101/2120", dialog), nullptr);
  tapOutsideThePanel();
  // With touches on, a tap outside closes the dialog and reports 0, as in the subtitle kind.
  EXPECT_EQ(values_, std::vector<int>{0});
  EXPECT_EQ(popup(6001), nullptr);
  PopUpDialog::createAndShowCustomPopUpDialog("Quan Drelo", "", "Add cash to play?", "Add Cash", "Later", record(),
                                              nullptr, 6001, true, false);
  driver_->tap(button(popup(6001), PopUpDialog::kPositiveButtonTag));
  // The 0 comes from the first dialog and the 2 from the green button of the second, which reuses
  // the tag once it is free.
  EXPECT_EQ(values_, (std::vector<int>{0, 2}));
}

}  // namespace
