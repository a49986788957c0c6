// The loading dialog as the application shows it: one at a time, its text,
// the Cancel button while not logged in, the self-removal after a time-out,
// and the touches and keys it keeps from the screen below.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/ui/common/LoadingDialog.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "xmpp/session/CJabber.h"

namespace {

// Shows the dialog mostly through the application's own calls and reads it back from the scene
// tree. dialog() finds it by its tag, box() goes one level down, and shownText() and cancelItem()
// look inside the box, so a test sees what is on the screen at that moment and not a remembered
// pointer. Time is moved by the driver, which lets the time-outs be checked just before and just
// after they are due. The later tests set the session's state directly and build the dialog by its
// constructors, without the application's calls.
class LoadingDialogTest : public ScreenHarness {
 protected:
  // Null both when nothing has the tag and when the node under it is of another type.
  LoadingDialog* dialog() const { return dynamic_cast<LoadingDialog*>(child(3001)); }
  engine::Node* box() const { return driver_->findByTagPath("3001/3002", dialog()); }
  std::string shownText() const {
    engine::Node* boxNode = box();
    if (!boxNode) return "<none>";
    // The first label among the box's direct children is the dialog's text; labels inside the
    // Cancel menu lie a level deeper and are not met here.
    for (engine::Node* node : boxNode->getChildren()) {
      if (auto* label = dynamic_cast<engine::Label*>(node)) return label->getString();
    }
    return "<none>";
  }
  // Null means that Cancel is not offered, whether the menu is missing, hidden or empty.
  engine::Node* cancelItem() const {
    engine::Node* menu = box() ? box()->getChildByTag(LoadingDialog::kCancelMenuTag) : nullptr;
    return menu && menu->isVisible() && !menu->getChildren().empty() ? menu->getChildren().front() : nullptr;
  }
};

TEST_F(LoadingDialogTest, ShownOnceOverTheScreenThenItsTextChanges) {
  runLobby();
  app_->showMessageDialog("Connecting...");
  LoadingDialog* shown = dialog();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(app_->getMessageDialog(), shown);
  EXPECT_EQ(shown->getLocalZOrder(), LoadingDialog::kDialogZOrder);
  ASSERT_NE(box(), nullptr);
  EXPECT_FLOAT_EQ(box()->getContentSize().width, 230);  // 960 x 640: half of 640, clamped
  EXPECT_FLOAT_EQ(box()->getContentSize().height, 230);
  EXPECT_EQ(shownText(), "Connecting...");
  EXPECT_EQ(cancelItem(), nullptr);
  engine::Node* spinner = box()->getChildByTag(LoadingDialog::kSpinnerTag);
  ASSERT_NE(spinner, nullptr);
  driver_->advance(0.7);
  EXPECT_NE(spinner->getRotation(), 0.0f);
  screenshot("common", "loading_dialog");

  // Again: the same dialog with the new text; not logged in, so Cancel shows.
  app_->showMessageDialog("Logging In...");
  // The pointer and the count are both checked: the old dialog is kept and no second one lies over
  // it under the same tag.
  EXPECT_EQ(dialog(), shown);
  EXPECT_EQ(countChildren(3001), 1);
  EXPECT_EQ(shownText(), "Logging In...");
  EXPECT_NE(cancelItem(), nullptr);
  screenshot("common", "loading_dialog_cancel");

  app_->removeMessageDialog();
  EXPECT_EQ(dialog(), nullptr);
}

TEST_F(LoadingDialogTest, TheCancelFormTwiceClosesTheFirstAndShowsNothing) {
  runLobby();
  app_->showMessageDialog("Processing...", true);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_NE(cancelItem(), nullptr);
  // With the Cancel argument a second call does not renew the text as the plain form does. It
  // takes the shown dialog away and puts none in its place.
  app_->showMessageDialog("Processing...", true);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(countChildren(3001), 0);
}

TEST_F(LoadingDialogTest, CancelLogsOut) {
  runLogin();
  // A key is stored first, so the check after the tap can tell a cleared login from one that was
  // never there.
  engine::UserDefault::getInstance()->setStringForKey("LoginKey", "GUEST");
  app_->showMessageDialog("Processing...", true);
  ASSERT_NE(cancelItem(), nullptr);
  driver_->tap(cancelItem());
  EXPECT_EQ(app_->logouts, 1);
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("LoginKey"), "");
}

TEST_F(LoadingDialogTest, TheOneTimePasswordTextLeavesCancelAsItIs) {
  runLogin();
  app_->showMessageDialogForOtp("Verifying...");
  ASSERT_NE(dialog(), nullptr);
  // The plain form would bring up Cancel at its second call without a session, as the first test
  // shows; this form changes the text alone.
  app_->showMessageDialogForOtp("Sending OTP...");
  EXPECT_EQ(shownText(), "Sending OTP...");
  EXPECT_EQ(cancelItem(), nullptr);
}

TEST_F(LoadingDialogTest, TimeOutRemovesTheDialogOnceItsSecondsPassed) {
  runLobby();
  app_->showLoadingWithTimeout("Joining table...", 3);
  ASSERT_NE(dialog(), nullptr);
  // A dialog already shown: neither the text nor the time-out changes.
  app_->showLoadingWithTimeout("Other", 1);
  EXPECT_EQ(shownText(), "Joining table...");
  // 2.9 of the 3 seconds have passed, so the dialog must still be there, which also shows that the
  // second call's 1 second was ignored. The next step makes it 3.1, and it is gone.
  driver_->advance(2.9);
  EXPECT_NE(dialog(), nullptr);
  driver_->advance(0.2);
  EXPECT_EQ(dialog(), nullptr);

  // A time-out of 0 means none: the dialog is still there after 10 seconds.
  app_->showLoadingWithTimeout("Stays", 0);
  driver_->advance(10);
  EXPECT_NE(dialog(), nullptr);
}

TEST_F(LoadingDialogTest, TouchesAndKeysStopAtTheDialog) {
  runLobby();
  int touchesBelow = 0;
  int keysBelow = 0;
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->onTouchBegan = [&touchesBelow](engine::Touch*, engine::Event*) {
    ++touchesBelow;
    return true;
  };
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [&keysBelow](engine::KeyCode, engine::Event*) { ++keysBelow; };
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  dispatcher->addEventListenerWithSceneGraphPriority(touches, sceneLayer());
  dispatcher->addEventListenerWithSceneGraphPriority(keys, sceneLayer());
  app_->showMessageDialog("Connecting...");
  driver_->tap(engine::Vec2(10, 10));
  // The first tap falls near a corner and this one in the middle of the 960 x 640 screen, so
  // touches beside the box and on it are both covered.
  driver_->tap(engine::Vec2(480, 320));
  driver_->pressBack();
  EXPECT_EQ(touchesBelow, 0);
  EXPECT_EQ(keysBelow, 0);
  EXPECT_NE(dialog(), nullptr);  // the back key never closes it
  app_->removeMessageDialog();
  // The same tap gets through once the dialog is gone, which shows that the listener works and
  // that the zeros above were the dialog's doing.
  driver_->tap(engine::Vec2(10, 10));
  EXPECT_EQ(touchesBelow, 1);
}

TEST_F(LoadingDialogTest, NothingWhileTheAppIsInTheBackground) {
  runLobby();
  app_->setApplicationRunningInBackground(true);
  app_->showMessageDialog("Connecting...");
  EXPECT_EQ(dialog(), nullptr);
  app_->setApplicationRunningInBackground(false);
  // The request made in the background is not relied on later; the text is asked for again after
  // the return.
  app_->showMessageDialog("Connecting...");
  ASSERT_NE(dialog(), nullptr);
  app_->setApplicationRunningInBackground(true);
  // A removal is ignored in the background as well, so the dialog outlives this call.
  app_->removeMessageDialog();
  EXPECT_NE(dialog(), nullptr);
}

}  // namespace

namespace {

// Cancel follows the session at every text change: shown exactly while the
// session is not open, in every state but the open one.
TEST_F(LoadingDialogTest, CancelShowsExactlyWhileTheSessionIsNotOpen) {
  runLobby();
  CJabber* jabber = CJabber::createInstance();
  app_->showMessageDialog("Connecting...");
  // The open state comes three times, each time after one that is not open, so Cancel has to go
  // away and come back within the same dialog, not just appear once.
  for (int state : {CJabber::kStateConnecting, CJabber::kStateOpen, CJabber::kStateLoggingIn, CJabber::kStateOpen,
                    CJabber::kStateClosed, CJabber::kStateNone, CJabber::kStateOpen}) {
    jabber->SetStateForTesting(state);
    app_->showMessageDialog("state " + std::to_string(state));
    engine::Node* item = cancelItem();
    // cancelItem() looks at the menu's visibility only, so the item's own flag is checked here
    // too.
    const bool shown = item && item->isVisible() && item->getParent()->isVisible();
    EXPECT_EQ(shown, state != CJabber::kStateOpen) << state;
  }
  jabber->SetStateForTesting(CJabber::kStateNone);
  app_->removeMessageDialog();
  CJabber::destroyInstance();
}

// The three constructors: empty, the text with the Cancel choice asked
// for, and the text with a flag and a callback, which always asks for Cancel.
TEST_F(LoadingDialogTest, EachConstructorAttachesTheBoxWithItsCancelChoice) {
  runLobby();
  struct Row {
    const char* name;
    // A function and not a finished dialog, because the constructors attach to the running scene
    // at once: each dialog has to be made in its own round.
    std::function<LoadingDialog*()> make;
    const char* text;
    bool cancel;
  };
  const Row rows[] = {
      {"empty", [] { return new LoadingDialog(); }, "", false},
      {"text", [] { return new LoadingDialog("Joining...", false); }, "Joining...", false},
      {"text and Cancel", [] { return new LoadingDialog("Joining...", true); }, "Joining...", true},
      {"flag and callback", [] { return new LoadingDialog("Joining...", false, [] {}); }, "Joining...", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LoadingDialog* made = row.make();
    made->autorelease();  // the scene layer holds it
    // The helpers find the dialog by this tag, so it is set before any of them is called.
    made->setTag(3001);
    ASSERT_EQ(made->getParent(), sceneLayer());
    EXPECT_EQ(made->getLocalZOrder(), LoadingDialog::kDialogZOrder);
    // A dialog without a label counts as one with empty text, so the row for the empty constructor
    // accepts either.
    EXPECT_EQ(shownText() == "<none>" ? std::string() : shownText(), row.text);
    EXPECT_EQ(cancelItem() != nullptr, row.cancel);
    made->removeDialog();
  }
}

}  // namespace
