#pragma once
// The table of deferred popups: under which scheduler key and after how many
// seconds each popup the application object puts off is shown.
//
// Read by the application object on the main thread when it schedules a
// one-shot callback on itself; the callback first unschedules its own key,
// so it runs once and a popup already waiting under that key is not stacked.
// Namespace appcore: the application core's plain decisions.

#include <cstddef>

namespace appcore {

enum class DeferredPopup {
  kTableError,             // public-table join errors
  kTournamentTableError,   // tournament- and pool-table join errors
  kPopupWithDelay,         // showErrorPopUp on the lobby
  kPopupAfterLogoutError,  // the logout handler's message, same key as kPopupWithDelay
  kErrorPopup,             // showErrMsg: location refusal, update download, web page bridge
  kPermissionPopup,        // showPermissionPopup after a refused permission
  kNotificationPopup,      // showNotificationPopUp, same key as kPermissionPopup
  kAttPopup,               // showAttPopUpWithDelay
  kAddFunds,               // showAddFundsPopUp
  kLocationDeniedError,    // showErrorMsg, a member selector without a key
  kWinChips,               // showWinChipsDialog after the money push
  kLoseChips,              // showLoseChipsDialog after the money push
  kTournamentWin,          // showTournamentWinView after the money push
  kAutoSplit,              // showAutoSplit after the money push
};

struct DeferredPopupRow {
  DeferredPopup popup;
  const char* key;  // the scheduler key, or the callback's name when it is scheduled as a selector
  bool keyed;       // scheduled under `key` (false: as a member selector)
  float delaySeconds;
};

extern const DeferredPopupRow kDeferredPopups[14];
inline constexpr std::size_t kDeferredPopupCount = sizeof(kDeferredPopups) / sizeof(kDeferredPopups[0]);

const DeferredPopupRow& deferredPopup(DeferredPopup popup);

// "PopupWithDelay": 3.0 s after a logout with an error message, else 0.5 s.
const DeferredPopupRow& popupWithDelay(bool afterLogoutWithError);

}  // namespace appcore
