// Refused table joins, shown 0.5 s after the refusal: not enough money (with
// "Add Funds" unless the configuration hides adding funds) or the server's
// own text (refusals for the location or the identity check also reach
// analytics); and the add-funds popup on its own.

#include "RummyApplication.h"

#include <memory>
#include <string>

#include "DeferredPopups.h"
#include "DialogRules.h"
#include "JoinDecisions.h"
#include "xmpp/records/AddFundDataStruct.h"
#include "xmpp/records/JoinPublicTableStruct.h"
#include "xmpp/records/JoinTournamentStruct.h"

namespace {

// Turns a refused join into at most one popup. The two error handlers take ownership of the
// record, clear their scheduled key and hand text, buy flag and buttons to showJoinErrorPopup,
// where appcore::joinErrorPopup chooses between nothing, a plain message, adding funds and the
// server's text. The player's answer returns through a callback that checks the request guard
// before touching the application, then switches the table screen back from landscape.
constexpr int kAddFundsButton = 2;  // the first label's button

const char* keyOf(appcore::DeferredPopup popup) { return appcore::deferredPopup(popup).key; }

}  // namespace

void RummyApplication::switchBackFromTable() {
  if (m_sessionSeams.tableSwitchToLandscape) m_sessionSeams.tableSwitchToLandscape(false);
}

PopupCallback RummyApplication::fundsPopupCallback(bool journeyEvents) {
  std::shared_ptr<talk_base::SafetyFlag> alive = requestGuard();
  return [this, alive, journeyEvents](int value) {
    // The popup can outlive the requests it belongs to, so the captured flag is read before any
    // member is used.
    if (!alive->alive()) return;
    switchBackFromTable();
    // Any value other than 2, such as one from closing the popup, counts as a cancel and adds no
    // funds.
    if (value != kAddFundsButton) {
      if (journeyEvents) sendUserJourneyEvent(appcore::kFundsCancelEvent);
      return;
    }
    // Without a main scene there is no lobby to add funds on, so neither the event nor the action
    // follows.
    if (!getMainScene()) return;
    if (journeyEvents) sendUserJourneyEvent(appcore::kFundsEvent);
    if (m_joinHooks.addFundsOnLobby) m_joinHooks.addFundsOnLobby();
  };
}

void RummyApplication::showJoinErrorPopup(bool tournament, bool buyChips, const std::string& error,
                                           const std::vector<Zuver_Ediriz::JoinTableErrorButtons>& buttons) {
  const Zuver_Ediriz::AddFundDataStruct* funds = getAddFundsRelatedInfo();
  // Missing add-funds data is passed on as false with an empty status, so the rule can tell it
  // from data that is present.
  const appcore::JoinErrorPopup popup =
      appcore::joinErrorPopup(tournament, buyChips, error, funds != nullptr, funds ? funds->add_funds_status : "");
  // Sent before the early return, so analytics gets the refusal's events even when no popup is
  // shown.
  for (const std::string& event : popup.events) sendUserJourneyEvent(event);
  if (popup.kind == appcore::JoinErrorPopupKind::kNone || !m_screens) return;
  if (popup.kind == appcore::JoinErrorPopupKind::kMessage) {
    switchBackFromTable();
    m_screens->createAndShowPopUpDialog(appcore::kPopupTitle, popup.message, appcore::kMessagePopupTag);
    return;
  }
  TwoButtonPopup dialog;
  dialog.title = appcore::kPopupTitle;
  dialog.message = popup.message;
  dialog.cross = true;
  dialog.tag = appcore::kMessagePopupTag;
  if (popup.kind == appcore::JoinErrorPopupKind::kAddFunds) {
    dialog.firstButton = appcore::kAddFundsLabel;
    // Only the public join's popup reports the player's answer to analytics.
    dialog.callback = fundsPopupCallback(!tournament);
  } else {
    // The server's own buttons for its refusal, when it sent any, replace "Ok".
    dialog.firstButton = buttons.empty() ? appcore::kOkLabel : "";
    dialog.linkButtons = buttons;
    std::shared_ptr<talk_base::SafetyFlag> alive = requestGuard();
    dialog.callback = [this, alive](int) {
      if (alive->alive()) switchBackFromTable();
    };
  }
  m_screens->createAndShowPopUpDialog(dialog);
}

void RummyApplication::OnJoinPublicTableError(float, Zuver_Ediriz::JoinPublicTableStruct* record) {
  std::unique_ptr<Zuver_Ediriz::JoinPublicTableStruct> owned(record);
  const char* key = keyOf(appcore::DeferredPopup::kTableError);
  // Called ahead of its schedule, the handler cancels the waiting call, so the same refusal is not
  // shown twice.
  if (isKeyScheduled(key)) unscheduleKey(key);
  removeMessageDialog();
  endOwnJoin(false);
  // Without a record there is nothing to show, but the dialog and the own join have already been
  // ended above.
  if (owned) showJoinErrorPopup(false, owned->buy_chips, owned->error, owned->buttons);
}

void RummyApplication::OnJoinTournamentTableError(float, Zuver_Ediriz::JoinTournamentStruct* record) {
  std::unique_ptr<Zuver_Ediriz::JoinTournamentStruct> owned(record);
  const char* key = keyOf(appcore::DeferredPopup::kTournamentTableError);
  if (isKeyScheduled(key)) unscheduleKey(key);
  if (owned) showJoinErrorPopup(true, owned->buy_chip, owned->error, {});
  owned.reset();
  removeMessageDialog();
}

void RummyApplication::showAddFundsPopUp(float, const std::string& text) {
  const char* key = keyOf(appcore::DeferredPopup::kAddFunds);
  if (isKeyScheduled(key)) unscheduleKey(key);
  if (!m_screens) return;
  TwoButtonPopup dialog;
  dialog.title = appcore::kPopupTitle;
  dialog.message = text;
  dialog.firstButton = appcore::kAddFundsLabel;
  dialog.cross = true;
  dialog.tag = appcore::kMessagePopupTag;
  dialog.callback = fundsPopupCallback(true);
  m_screens->createAndShowPopUpDialog(dialog);
}
