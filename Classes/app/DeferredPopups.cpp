#include "DeferredPopups.h"

namespace appcore {

// Nothing in the game schedules the add-funds popup yet; it takes the join
// errors' half second, as it follows a join.
const DeferredPopupRow kDeferredPopups[14] = {
    {DeferredPopup::kTableError, "tableError", true, 0.5f},
    {DeferredPopup::kTournamentTableError, "tournamentTableError", true, 0.5f},
    {DeferredPopup::kPopupWithDelay, "PopupWithDelay", true, 0.5f},
    {DeferredPopup::kPopupAfterLogoutError, "PopupWithDelay", true, 3.0f},
    {DeferredPopup::kErrorPopup, "error_popup", true, 2.0f},
    {DeferredPopup::kPermissionPopup, "permission_error_popup", true, 1.0f},
    {DeferredPopup::kNotificationPopup, "permission_error_popup", true, 1.0f},
    {DeferredPopup::kAttPopup, "att_popup", true, 1.0f},
    {DeferredPopup::kAddFunds, "AddFunds", true, 0.5f},
    {DeferredPopup::kLocationDeniedError, "showErrorMsg", false, 1.0f},
    {DeferredPopup::kWinChips, "showWinChipsDialog", false, 1.0f},
    {DeferredPopup::kLoseChips, "showLoseChipsDialog", false, 1.0f},
    {DeferredPopup::kTournamentWin, "showTournamentWinView", false, 1.0f},
    {DeferredPopup::kAutoSplit, "showAutoSplit", false, 1.0f},
};

const DeferredPopupRow& deferredPopup(DeferredPopup popup) {
  for (const DeferredPopupRow& row : kDeferredPopups) {
    if (row.popup == popup) return row;
  }
  return kDeferredPopups[0];  // every popup has a row; see the table test
}

const DeferredPopupRow& popupWithDelay(bool afterLogoutWithError) {
  return deferredPopup(afterLogoutWithError ? DeferredPopup::kPopupAfterLogoutError : DeferredPopup::kPopupWithDelay);
}

}  // namespace appcore
