// The deferred popups' keys and delays, and the dialog rules.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Classes/app/DeferredPopups.h"
#include "Classes/app/DialogRules.h"

namespace {

using appcore::DeferredPopup;
using appcore::LoadingDialogAction;
using appcore::SceneLayerKind;

// Checks the popup and dialog rules as plain decisions: inputs go in, a row or step comes out, and
// no application object or screen is made. Most cases are table rows that INSTANTIATE_TEST_SUITE_P
// turns into one test each, named by the row's name field, so names must be unique within a table
// and hold only letters, digits and underscores. The deferred popup and cleanup rows hold inputs
// that the test body passes on. The loading dialog rows hold a step already computed by the rule
// under test, and the body just compares its fields.
struct PopupCase {
  const char* name;
  DeferredPopup popup;
  const char* key;
  bool keyed;
  float delay;
};

// Needs no state of its own; it only carries the row. The plain TESTs further down use the same
// suite name without a parameter, and the rows run under the prefix "Popups/".
class DeferredPopupTableTest : public ::testing::TestWithParam<PopupCase> {};

TEST_P(DeferredPopupTableTest, EachPopupHasItsKeyAndDelay) {
  const PopupCase& c = GetParam();
  const appcore::DeferredPopupRow& row = appcore::deferredPopup(c.popup);
  // Shows that the lookup found the row of the popup asked for, which the key alone could not
  // prove because some popups share one.
  EXPECT_EQ(row.popup, c.popup);
  EXPECT_STREQ(row.key, c.key);
  EXPECT_EQ(row.keyed, c.keyed);
  EXPECT_FLOAT_EQ(row.delaySeconds, c.delay);
}

// Keys are not unique: the plain delayed popup and the one after a logout error both use
// "PopupWithDelay" (0.5 and 3 seconds), and the permission and notification popups both use
// "permission_error_popup". The enum value identifies a row, not the key. The five rows with keyed
// false still have a key text.
INSTANTIATE_TEST_SUITE_P(
    Popups, DeferredPopupTableTest,
    ::testing::Values(
        PopupCase{"table_error", DeferredPopup::kTableError, "tableError", true, 0.5f},
        PopupCase{"tournament_table_error", DeferredPopup::kTournamentTableError, "tournamentTableError", true, 0.5f},
        PopupCase{"popup_with_delay", DeferredPopup::kPopupWithDelay, "PopupWithDelay", true, 0.5f},
        PopupCase{"popup_after_logout_error", DeferredPopup::kPopupAfterLogoutError, "PopupWithDelay", true, 3.0f},
        PopupCase{"error_popup", DeferredPopup::kErrorPopup, "error_popup", true, 2.0f},
        PopupCase{"permission_popup", DeferredPopup::kPermissionPopup, "permission_error_popup", true, 1.0f},
        PopupCase{"notification_popup", DeferredPopup::kNotificationPopup, "permission_error_popup", true, 1.0f},
        PopupCase{"att_popup", DeferredPopup::kAttPopup, "att_popup", true, 1.0f},
        PopupCase{"add_funds", DeferredPopup::kAddFunds, "AddFunds", true, 0.5f},
        PopupCase{"location_denied", DeferredPopup::kLocationDeniedError, "showErrorMsg", false, 1.0f},
        PopupCase{"win_chips", DeferredPopup::kWinChips, "showWinChipsDialog", false, 1.0f},
        PopupCase{"lose_chips", DeferredPopup::kLoseChips, "showLoseChipsDialog", false, 1.0f},
        PopupCase{"tournament_win", DeferredPopup::kTournamentWin, "showTournamentWinView", false, 1.0f},
        PopupCase{"auto_split", DeferredPopup::kAutoSplit, "showAutoSplit", false, 1.0f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DeferredPopupTableTest, EveryPopupHasExactlyOneRow) {
  std::set<DeferredPopup> seen;
  for (const appcore::DeferredPopupRow& row : appcore::kDeferredPopups) {
    // insert() reports false for a popup already in the set, so a second row for the same popup
    // fails here with its key.
    EXPECT_TRUE(seen.insert(row.popup).second) << row.key;
    // Compares addresses: the lookup must return the table's own entry, not a copy or an earlier
    // row for the same popup.
    EXPECT_EQ(&appcore::deferredPopup(row.popup), &row) << row.key;
    EXPECT_GT(row.delaySeconds, 0.0f) << row.key;
  }
  // The set holds distinct popups, so duplicate rows cannot make up the expected number.
  EXPECT_EQ(seen.size(), appcore::kDeferredPopupCount);
}

// The flag changes the delay and leaves the key alone, so both variants go by the same name.
TEST(DeferredPopupTableTest, ThePopupWithDelayWaitsLongerAfterALogoutError) {
  EXPECT_FLOAT_EQ(appcore::popupWithDelay(false).delaySeconds, 0.5f);
  EXPECT_FLOAT_EQ(appcore::popupWithDelay(true).delaySeconds, 3.0f);
  EXPECT_STREQ(appcore::popupWithDelay(true).key, appcore::popupWithDelay(false).key);
}

// removed is true when the cleanup takes away a child with this tag on this layer.
struct CleanupCase {
  const char* name;
  SceneLayerKind layer;
  int tag;
  bool removed;
};

class PopupCleanupTest : public ::testing::TestWithParam<CleanupCase> {};

TEST_P(PopupCleanupTest, KeptTagsSurvive) {
  const CleanupCase& c = GetParam();
  EXPECT_EQ(appcore::removedOnPopupCleanup(c.layer, c.tag), c.removed);
}

// Tag 2121 is the one that depends on the screen: kept in the lobby, removed at a table. Tags
// 6000, 6001 and 6999 are kept on both. On the login screen and with no scene nothing is removed,
// not even 3211, which the lobby and the table do remove.
INSTANTIATE_TEST_SUITE_P(Dialogs, PopupCleanupTest,
                         ::testing::Values(CleanupCase{"lobby_message_popup", SceneLayerKind::kLobby, 3211, true},
                                           CleanupCase{"lobby_keeps_2121", SceneLayerKind::kLobby, 2121, false},
                                           CleanupCase{"lobby_keeps_6000", SceneLayerKind::kLobby, 6000, false},
                                           CleanupCase{"lobby_keeps_6001", SceneLayerKind::kLobby, 6001, false},
                                           CleanupCase{"lobby_keeps_6999", SceneLayerKind::kLobby, 6999, false},
                                           CleanupCase{"table_message_popup", SceneLayerKind::kTableScene, 3211, true},
                                           CleanupCase{"table_removes_2121", SceneLayerKind::kTableScene, 2121, true},
                                           CleanupCase{"table_keeps_6000", SceneLayerKind::kTableScene, 6000, false},
                                           CleanupCase{"table_keeps_6001", SceneLayerKind::kTableScene, 6001, false},
                                           CleanupCase{"table_keeps_6999", SceneLayerKind::kTableScene, 6999, false},
                                           CleanupCase{"login_screen_untouched", SceneLayerKind::kLogin, 3211, false},
                                           CleanupCase{"no_scene", SceneLayerKind::kNone, 3211, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// step is the answer of the rule under test, worked out when the table is built; the other fields
// are what it should contain.
struct LoadingCase {
  const char* name;
  appcore::LoadingDialogStep step;
  bool removePopups;
  LoadingDialogAction action;
  bool showCancel;
  int dismissAfter;
};

class LoadingDialogTest : public ::testing::TestWithParam<LoadingCase> {};

TEST_P(LoadingDialogTest, OneDialogAtATime) {
  const LoadingCase& c = GetParam();
  // All four fields are compared in each row, so a step that does nothing must also leave the
  // cancel button off and the timeout at 0.
  EXPECT_EQ(c.step.removePopups, c.removePopups);
  EXPECT_EQ(c.step.action, c.action);
  EXPECT_EQ(c.step.showCancel, c.showCancel);
  EXPECT_EQ(c.step.dismissAfterSeconds, c.dismissAfter);
}

using appcore::removeMessageDialogStep;
using appcore::showLoadingWithTimeoutStep;
using appcore::showMessageDialogForOtpStep;
using appcore::showMessageDialogStep;
using appcore::showMessageDialogWithCancelStep;
// Short names that keep the table rows below readable.
constexpr auto kNone = LoadingDialogAction::kNone;
constexpr auto kSet = LoadingDialogAction::kSetText;
constexpr auto kCreate = LoadingDialogAction::kCreate;
constexpr auto kRemove = LoadingDialogAction::kRemove;

// In the show rules the first flag means background, the second empty text, the third a dialog
// already shown. Background beats the rest: no action, and popups stay. Empty text stops the
// dialog, yet the plain form still removes popups. With a dialog shown, the plain and OTP forms
// change its text, the cancel form removes it, and the timeout form leaves it alone with
// dismissAfter 0, so the 5 seconds passed in are not applied to a dialog it did not create.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, LoadingDialogTest,
    ::testing::Values(
        LoadingCase{"show_in_background", showMessageDialogStep(true, false, false), false, kNone, false, 0},
        LoadingCase{"show_empty_text_still_removes_popups", showMessageDialogStep(false, true, false), true, kNone,
                    false, 0},
        LoadingCase{"show_creates", showMessageDialogStep(false, false, false), true, kCreate, false, 0},
        LoadingCase{"show_again_changes_text", showMessageDialogStep(false, false, true), true, kSet, false, 0},
        LoadingCase{"cancel_form_creates", showMessageDialogWithCancelStep(false, false, false, true), true, kCreate,
                    true, 0},
        LoadingCase{"cancel_form_twice_removes", showMessageDialogWithCancelStep(false, false, true, true), true,
                    kRemove, false, 0},
        LoadingCase{"cancel_form_in_background", showMessageDialogWithCancelStep(true, false, false, true), false,
                    kNone, false, 0},
        LoadingCase{"otp_keeps_popups", showMessageDialogForOtpStep(false, false, false), false, kCreate, false, 0},
        LoadingCase{"otp_changes_text", showMessageDialogForOtpStep(false, false, true), false, kSet, false, 0},
        LoadingCase{"otp_empty_text", showMessageDialogForOtpStep(false, true, true), false, kNone, false, 0},
        LoadingCase{"otp_in_background", showMessageDialogForOtpStep(true, false, false), false, kNone, false, 0},
        LoadingCase{"timeout_closes_itself", showLoadingWithTimeoutStep(false, false, false, 5), false, kCreate, false,
                    5},
        LoadingCase{"timeout_zero_stays", showLoadingWithTimeoutStep(false, false, false, 0), false, kCreate, false, 0},
        LoadingCase{"timeout_dialog_already_shown", showLoadingWithTimeoutStep(false, false, true, 5), false, kNone,
                    false, 0},
        LoadingCase{"timeout_in_background", showLoadingWithTimeoutStep(true, false, false, 5), false, kNone, false, 0},
        LoadingCase{"remove_shown", removeMessageDialogStep(false, true), false, kRemove, false, 0},
        LoadingCase{"remove_in_background", removeMessageDialogStep(true, true), false, kNone, false, 0},
        LoadingCase{"remove_none_shown", removeMessageDialogStep(false, false), false, kNone, false, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// The third argument tells whether the popup exists already: act stays true either way, but create
// is true only the first time. A false first argument or a true second one stops the step
// altogether.
TEST(TimedPopupTest, MadeOnceThenRefreshedNeverOnATableLayer) {
  EXPECT_FALSE(appcore::showMessageDialogWithTimeoutStep(false, false, false).act);
  EXPECT_FALSE(appcore::showMessageDialogWithTimeoutStep(true, true, false).act);
  const appcore::TimedPopupStep first = appcore::showMessageDialogWithTimeoutStep(true, false, false);
  EXPECT_TRUE(first.act);
  EXPECT_TRUE(first.create);
  const appcore::TimedPopupStep again = appcore::showMessageDialogWithTimeoutStep(true, false, true);
  EXPECT_TRUE(again.act);
  EXPECT_FALSE(again.create);
}

TEST(SystemAlertButtonTest, OnlyButtonsOneAndMinusOneAct) {
  for (int button : {0, 2, -2}) {
    const appcore::SystemAlertButtonStep step = appcore::callfunctionOfSystemAlert(button, true, true);
    // The three flags are joined, so a single one being set is enough to fail for this button.
    EXPECT_FALSE(step.dismissRetry || step.reloadWebView || step.showSettingsRedirect) << button;
  }
  // Both values must behave alike, so the same checks run for 1 and -1.
  for (int button : {1, -1}) {
    const appcore::SystemAlertButtonStep online = appcore::callfunctionOfSystemAlert(button, true, true);
    EXPECT_TRUE(online.dismissRetry);
    EXPECT_TRUE(online.reloadWebView);
    EXPECT_FALSE(online.showSettingsRedirect);
    // The third argument controls the reload: with it false the web view is left alone even when
    // online.
    EXPECT_FALSE(appcore::callfunctionOfSystemAlert(button, true, false).reloadWebView);
    // Offline the retry dialog is not dismissed, and the settings redirect is asked for instead.
    const appcore::SystemAlertButtonStep offline = appcore::callfunctionOfSystemAlert(button, false, true);
    EXPECT_FALSE(offline.dismissRetry);
    EXPECT_TRUE(offline.showSettingsRedirect);
  }
}

}  // namespace
