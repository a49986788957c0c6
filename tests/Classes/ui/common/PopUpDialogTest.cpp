// The modal dialog as the application and the screens open it: the message
// popups, the two-button forms and their callback values, the back key and
// taps outside the panel, the popup clean-up's kept tags, the self-closing
// popup and the personalised kind.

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

class PopUpDialogTest : public ScreenHarness {
 protected:
  // Every PopUpDialog on the scene layer, in child order.
  std::vector<PopUpDialog*> popups() const {
    // Without a scene layer the list stays empty, so "no popup" and "no scene" look the same to
    // the caller.
    std::vector<PopUpDialog*> found;
    if (engine::Node* layer = sceneLayer()) {
      for (engine::Node* node : layer->getChildren()) {
        if (auto* popup = dynamic_cast<PopUpDialog*>(node)) found.push_back(popup);
      }
    }
    return found;
  }
  // A child that has the tag but is not a PopUpDialog also gives nullptr. Tests that open two
  // dialogs under one tag go through popups() instead.
  PopUpDialog* popup(int tag) const { return dynamic_cast<PopUpDialog*>(child(tag)); }

  // The path starts at the given dialog and not at the scene, so equal button tags in stacked
  // dialogs do not mix.
  engine::Node* button(engine::Node* dialog, int tag) const {
    return driver_->findByTagPath("10100/10101/2100/" + std::to_string(tag), dialog);
  }
  std::string buttonText(engine::Node* dialog, int tag) const {
    engine::Node* item = button(dialog, tag);
    // The label sits two levels below the menu item, as the first child of its first child. An
    // absent button and an empty text both give "", so a test for a missing button has to ask
    // button() itself.
    if (!item || item->getChildren().empty() || item->getChildren().front()->getChildren().empty()) return "";
    auto* label = dynamic_cast<engine::Label*>(item->getChildren().front()->getChildren().front());
    return label ? label->getString() : "";
  }
  std::string messageText(engine::Node* dialog) const {
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(driver_->findByTagPath("10100/10101/10103/10107", dialog));
    auto* label = scroll ? dynamic_cast<engine::Label*>(scroll->getChildByTag(PopUpDialog::kMessageLabelTag)) : nullptr;
    return label ? label->getString() : "<none>";
  }
  std::string titleText(engine::Node* dialog) const {
    engine::Node* header = driver_->findByTagPath("10100/10101/10102", dialog);
    auto* label = header && !header->getChildren().empty() ? dynamic_cast<engine::Label*>(header->getChildren().front())
                                                          : nullptr;
    return label ? label->getString() : "<none>";
  }
  // A touch on the dimmed area at the screen's lower left corner.
  void tapOutsideThePanel() { driver_->tap(engine::Vec2(10, 10)); }

  // Values in the order the callbacks ran. Comparing the whole vector catches a wrong value, a
  // missing call and a repeated one.
  std::vector<int> values_;
  // The callback captures the fixture, so it must not run after the test has ended.
  PopupCallback record() {
    return [this](int value) { values_.push_back(value); };
  }
};

TEST_F(PopUpDialogTest, ErrorPopupShowsOnTheLobbyHalfASecondLater) {
  runLobby();
  app_->showErrorPopUp("Some error occured. Please try again.");
  // The two steps bracket the delay: nothing is up at 0.45 s, and the popup is there at 0.55 s.
  driver_->advance(0.45);
  EXPECT_EQ(popup(3211), nullptr);
  driver_->advance(0.1);
  PopUpDialog* dialog = popup(3211);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getLocalZOrder(), PopUpDialog::kDialogZOrder);
  EXPECT_EQ(titleText(dialog), "Quandrelo");
  EXPECT_EQ(messageText(dialog), "Some error occured. Please try again.");
  EXPECT_EQ(buttonText(dialog, PopUpDialog::kNegativeButtonTag), "Close");
  // A plain message popup has just the yellow button; the green one is not built at all, as
  // opposed to being hidden.
  EXPECT_EQ(button(dialog, PopUpDialog::kPositiveButtonTag), nullptr);
  screenshot("common", "error_popup");

  driver_->tap(button(dialog, PopUpDialog::kNegativeButtonTag));
  // No frame is run between the tap and this check, so the dialog has to leave the layer during
  // the tap itself.
  EXPECT_EQ(popup(3211), nullptr);
}

TEST_F(PopUpDialogTest, ErrorPopupNeedsTheLobby) {
  runLogin();
  app_->showErrorPopUp("Some error occured. Please try again.");
  // One second is well past the half-second delay seen on the lobby, so an empty list means "not
  // shown" and not "not yet".
  driver_->advance(1.0);
  EXPECT_TRUE(popups().empty());
}

TEST_F(PopUpDialogTest, MessagePopupClosesOnTheBackKeyAndOnATapOutside) {
  runLobby();
  app_->getScreens()->createAndShowPopUpDialog("Quan Drelo", "first", 3211);
  // The second dialog has the same tag and does not replace the first; both stay on the layer.
  app_->getScreens()->createAndShowPopUpDialog("Quan Drelo", "second", 3211);
  ASSERT_EQ(popups().size(), 2u);
  EXPECT_EQ(messageText(popups().back()), "second");  // the later one on top
  // One key press closes one dialog, the topmost. The one below needs its own.
  driver_->pressBack();
  ASSERT_EQ(popups().size(), 1u);
  EXPECT_EQ(messageText(popups().front()), "first");
  // A tap on the panel does nothing; one on the dimmed area closes it.
  driver_->tap(driver_->findByTagPath("10100/10101/10103", popups().front()));
  EXPECT_EQ(popups().size(), 1u);
  tapOutsideThePanel();
  EXPECT_TRUE(popups().empty());
}

// One way of leaving the two-button form. The name becomes the suffix of the test's name, so it
// has to be unique and made of letters, digits and underscores.
struct ButtonCase {
  const char* name;
  int pressedTag;  // 0: the back key; -1: the cross
  int value;
};

// Adds the parameter to the dialog fixture, so the cases share its helpers and begin with an empty
// values_.
class TwoButtonFormTest : public PopUpDialogTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(TwoButtonFormTest, EachWayOutReportsItsValueOnce) {
  const ButtonCase& c = GetParam();
  runLobby();
  TwoButtonPopup content;
  content.title = "Quan Drelo";
  content.message = "Are you sure you want to exit?";
  content.firstButton = "Yes";
  content.secondButton = "No";
  content.cross = true;
  content.tag = 3211;
  content.callback = record();
  app_->getScreens()->createAndShowPopUpDialog(content);
  PopUpDialog* dialog = popup(3211);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(buttonText(dialog, PopUpDialog::kPositiveButtonTag), "Yes");
  EXPECT_EQ(buttonText(dialog, PopUpDialog::kNegativeButtonTag), "No");
  // Taps outside the panel do nothing in this form.
  tapOutsideThePanel();
  // Comparing pointers proves that the same dialog is still up, not another one opened under the
  // same tag.
  ASSERT_EQ(popup(3211), dialog);
  // Zero and negative tags are markers and not nodes, so they are sorted out before the tag is
  // used to look up a button.
  if (c.pressedTag == 0) {
    driver_->pressBack();
  } else if (c.pressedTag < 0) {
    driver_->tap(driver_->findByTagPath("10100/10101/2120/2121", dialog));
  } else {
    driver_->tap(button(dialog, c.pressedTag));
  }
  // Exactly one element is expected. For the green button {2} passes, while {} (never called) and
  // {2, 2} (called twice) both fail.
  EXPECT_EQ(values_, std::vector<int>{c.value});
  EXPECT_EQ(popup(3211), nullptr);
}

// The green button reports 2 and the yellow one 1, while the back key and the cross both report 0,
// so a callback cannot tell those two apart.
INSTANTIATE_TEST_SUITE_P(Dialogs, TwoButtonFormTest,
                         ::testing::Values(ButtonCase{"green", PopUpDialog::kPositiveButtonTag, 2},
                                           ButtonCase{"yellow", PopUpDialog::kNegativeButtonTag, 1},
                                           ButtonCase{"back_key", 0, 0}, ButtonCase{"cross", -1, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PopUpDialogTest, OrderedFormPutsTheGreenButtonLeftOnlyWhenAskedTo) {
  runLobby();
  // Both rounds use tag 77, so the tap at the end of the loop has to close the first dialog before
  // the second is looked up.
  for (bool positiveFirst : {false, true}) {
    PopUpDialog::createAndShowPopUpDialog("Quan Drelo", "Leave?", "Yes", "No", false, record(), 77, positiveFirst);
    PopUpDialog* dialog = popup(77);
    ASSERT_NE(dialog, nullptr);
    const float green = button(dialog, PopUpDialog::kPositiveButtonTag)->getPositionX();
    const float yellow = button(dialog, PopUpDialog::kNegativeButtonTag)->getPositionX();
    // One line covers both rounds: with false the green button must not be left of the yellow one,
    // with true it must be.
    EXPECT_EQ(green < yellow, positiveFirst);
    if (!positiveFirst) screenshot("common", "two_button_popup");
    driver_->tap(button(dialog, PopUpDialog::kPositiveButtonTag));
  }
  // The green button reports 2 in both layouts, so the value follows the button and not its
  // position.
  EXPECT_EQ(values_, (std::vector<int>{2, 2}));
  EXPECT_TRUE(popups().empty());
}

TEST_F(PopUpDialogTest, TwoButtonFormDefaultsTheYellowTextAndClosesOnATapOutside) {
  runLobby();
  // The empty fourth argument is the yellow button's text, which this form replaces with "Close".
  PopUpDialog::createAndShowPopUpDialog("Quandrelo", "Join the table?", "Join", "", record(), 12);
  PopUpDialog* dialog = popup(12);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(buttonText(dialog, PopUpDialog::kNegativeButtonTag), "Close");
  EXPECT_EQ(buttonText(dialog, PopUpDialog::kPositiveButtonTag), "Join");
  EXPECT_TRUE(dialog->isShowingCloseButton());
  tapOutsideThePanel();
  // A tap outside counts as a cancel and reports 0, as the cross and the back key do in the form
  // with a cross.
  EXPECT_EQ(values_, std::vector<int>{0});
  EXPECT_EQ(popup(12), nullptr);
}

TEST_F(PopUpDialogTest, LinksFormKeepsAnEmptyYellowTextAndHonoursCancelable) {
  runLobby();
  PopUpDialog* dialog =
      PopUpDialog::createAndShowPopUpDialogWithLinks("", "Read the terms", "Ok", "", record(), nullptr, 13, false);
  ASSERT_EQ(popup(13), dialog);
  // Unlike the form in the previous test, an empty yellow text is not replaced here, and the
  // button is left out.
  EXPECT_EQ(button(dialog, PopUpDialog::kNegativeButtonTag), nullptr);
  EXPECT_NE(button(dialog, PopUpDialog::kPositiveButtonTag), nullptr);
  // Not cancelable: the back key and a tap outside do nothing, and the key stops here.
  int keysBelow = 0;
  auto* below = engine::EventListenerKeyboard::create();
  below->onKeyReleased = [&keysBelow](engine::KeyCode, engine::Event*) { ++keysBelow; };
  // The listener belongs to the scene layer, the dialog's parent, so it would count the key if the
  // dialog let it through.
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, sceneLayer());
  driver_->pressBack();
  tapOutsideThePanel();
  EXPECT_EQ(popup(13), dialog);
  EXPECT_EQ(keysBelow, 0);
  // A refused key or tap must not reach the callback either; otherwise the screen would act on an
  // answer nobody gave.
  EXPECT_TRUE(values_.empty());
  // The flag is changed on the open dialog and takes effect with the next key, without reopening
  // it.
  dialog->setIsCancelable(true);
  driver_->pressBack();
  EXPECT_EQ(values_, std::vector<int>{0});
  EXPECT_EQ(popup(13), nullptr);
}

// The exit question's callback removes every popup, itself included, while
// its own handler still runs.
TEST_F(PopUpDialogTest, CallbackMayRemoveEveryDialogItselfIncluded) {
  runLobby();
  // This second dialog gives the clean-up something to remove besides the one whose callback is
  // running.
  app_->getScreens()->createAndShowPopUpDialog("Quan Drelo", "under", 3211);
  PopUpDialog::createAndShowPopUpDialog(
      "Quan Drelo", "Are you sure you want to exit?", "Yes", "No", true,
      [this](int value) {
        // The value is stored before the clean-up, while the dialog is still on the layer.
        values_.push_back(value);
        app_->removePopupDialogsIfAny();
      },
      3211, false);
  ASSERT_EQ(popups().size(), 2u);
  // Both dialogs have tag 3211, so the asking one is picked as the last child and not by its tag.
  driver_->tap(button(popups().back(), PopUpDialog::kNegativeButtonTag));
  EXPECT_EQ(values_, std::vector<int>{1});
  EXPECT_TRUE(popups().empty());
  // One more frame after the removal, so that work still pending for the removed dialogs would run
  // inside this test.
  driver_->tick();
}

TEST_F(PopUpDialogTest, TheDialogSwallowsTouchesMeantForTheScreenBelow) {
  runLobby();
  int touchesBelow = 0;
  auto* below = engine::EventListenerTouchOneByOne::create();
  below->onTouchBegan = [&touchesBelow](engine::Touch*, engine::Event*) {
    ++touchesBelow;
    // Returning true claims the touch, so this listener would take it if it ever got there.
    return true;
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, sceneLayer());
  app_->getScreens()->createAndShowPopUpDialog("Quandrelo", "modal", 3211);
  // The tap lands on the message area, inside the panel, so it tests the swallowing and not the
  // closing by a tap outside.
  driver_->tap(driver_->findByTagPath("10100/10101/10103", popup(3211)));
  EXPECT_EQ(touchesBelow, 0);
}

TEST_F(PopUpDialogTest, CleanupOnTheLobbyKeepsItsFourTags) {
  runLobby();
  // Of the six popups, 3211 and 42 are to go and the other four are to stay.
  for (int tag : {3211, 2121, 6000, 6001, 6999, 42}) app_->getScreens()->createAndShowPopUpDialog("t", "m", tag);
  app_->removePopupDialogsIfAny();
  std::vector<int> left;
  for (PopUpDialog* dialog : popups()) left.push_back(dialog->getTag());
  // The remaining tags are compared in child order, which here is the order of creation.
  EXPECT_EQ(left, (std::vector<int>{2121, 6000, 6001, 6999}));
}

TEST_F(PopUpDialogTest, CleanupLeavesOtherScreensAlone) {
  runLogin();
  // Tag 3211 is one the clean-up does remove on the lobby, so its survival here comes from the
  // screen and not from the tag.
  app_->getScreens()->createAndShowPopUpDialog("t", "m", 3211);
  app_->removePopupDialogsIfAny();
  EXPECT_EQ(popups().size(), 1u);
}

TEST_F(PopUpDialogTest, SelfClosingPopupTakesTheNewTextAndStillCloses) {
  runLobby();
  app_->showMessageDialogWithTimeout("Table is full", 5);
  ASSERT_EQ(popups().size(), 1u);
  PopUpDialog* dialog = popups().front();
  EXPECT_EQ(titleText(dialog), "Quandrelo");
  EXPECT_EQ(messageText(dialog), "Table is full");
  screenshot("common", "timed_popup");
  // The times add up as follows: opened at 0, new text at 2.0, still up at 4.9, gone at 5.1. A
  // restarted timer would have kept it until 7.0.
  driver_->advance(2.0);
  app_->showMessageDialogWithTimeout("Joining another table", 5);
  ASSERT_EQ(popups().size(), 1u);
  // The open dialog is reused: same pointer, new text, no second popup.
  EXPECT_EQ(popups().front(), dialog);
  EXPECT_EQ(messageText(dialog), "Joining another table");
  // One timer: the second call changes its interval and does not restart it.
  driver_->advance(2.9);
  EXPECT_EQ(popups().size(), 1u);
  driver_->advance(0.2);
  EXPECT_TRUE(popups().empty());
}

// A popup-clean-up took the self-closing popup away (and stopped its timer):
// the next one is shown afresh instead of updating the detached one.
TEST_F(PopUpDialogTest, SelfClosingPopupShowsAgainAfterTheCleanupTookItAway) {
  runLobby();
  app_->showMessageDialogWithTimeout("first", 5);
  // This call runs the clean-up. The message dialog it shows is not counted by popups(), so the
  // list is empty although a dialog is up.
  app_->showMessageDialog("Connecting...");
  EXPECT_TRUE(popups().empty());
  app_->removeMessageDialog();
  app_->showMessageDialogWithTimeout("second", 5);
  ASSERT_EQ(popups().size(), 1u);
  EXPECT_EQ(messageText(popups().front()), "second");
  // Just past the second call's five seconds, which shows that the new popup has a running timer
  // of its own.
  driver_->advance(5.1);
  EXPECT_TRUE(popups().empty());
}

// No key handling of its own: the back key goes on to the screen below.
TEST_F(PopUpDialogTest, PersonalisedPopupClosesOnProceedOnly) {
  runLobby();
  app_->getScreens()->createPersonalisedExpPopup("Personalized Experience",
                                                 "Allow tracking so that the offers fit your play.", "Proceed", false,
                                                 6000);
  PopUpDialog* dialog = popup(6000);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getLocalZOrder(), 5);
  screenshot("common", "personalised_popup");
  tapOutsideThePanel();
  ASSERT_EQ(popup(6000), dialog);
  engine::Node* picture = dialog->getChildren().front()->getChildByTag(PopUpDialog::kPanelTag);
  ASSERT_NE(picture, nullptr);
  engine::Node* proceed = nullptr;
  int texts = 0;
  for (engine::Node* node : picture->getChildren()) {
    // The menu has no tag here and is recognised by its description; its first child is the
    // button.
    if (node->getDescription() == "Menu") proceed = node->getChildren().front();
    // The title (scaled up) and the body are written inside the panel.
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
      ++texts;
      const engine::Rect box = label->getBoundingBox();
      EXPECT_GE(box.getMinX(), 0) << label->getString();
      EXPECT_LE(box.getMaxX(), picture->getContentSize().width) << label->getString();
      EXPECT_LE(box.getMaxY(), picture->getContentSize().height) << label->getString();
    }
  }
  // Without this count a popup with no labels would pass, as the bounds checks in the loop would
  // never run.
  EXPECT_EQ(texts, 2);
  ASSERT_NE(proceed, nullptr);
  driver_->tap(proceed);
  EXPECT_EQ(popup(6000), nullptr);
}

TEST_F(PopUpDialogTest, WithoutASceneNothingIsShownAndNothingLeaks) {
  // No screen has been run yet, so there is no layer to put the dialog on.
  PopUpDialog::createAndShowPopUpDialog("Quandrelo", "nowhere", 3211);
  EXPECT_EQ(app_->getScreens()->createLoadingDialog("nowhere", false), nullptr);
  driver_->tick();
  runLobby();
  // The refused dialogs must not turn up later, once a screen exists.
  EXPECT_TRUE(popups().empty());
}

}  // namespace
