// Admin messages: the server's push reaches the table's event stream when a
// table is shown, and is shown at once otherwise; each kind gets its dialog
// and its buttons' follow-ups (see appcore::adminKindOf).

#include "RummyApplication.h"

#include <memory>
#include <utility>

#include "AdminMessages.h"
#include "Classes/model/RummyGame.h"
#include "RummyViewController.h"
#include "velmo/GameHelper.h"
#include "velmo/UrlPlaceholders.h"
#include "xmpp/records/CPPAdminMessage.h"
#include "engine/core/Node.h"

namespace {

constexpr const char* kCrashTag = "ADMIN MESSAGE";
constexpr const char* kResumeTableEvent = "AddCash_Transaction_ResumeTable";
constexpr const char* kCloseEvent = "AddCash_Transaction_Close";

}  // namespace

// Takes ownership of the raw record on entry, so every return path either frees it or passes it
// on. A table is checked before the background state, so with a table open a message that arrives
// in the background still joins the table's events and not the held list.
void RummyApplication::OnAdminMessageReceived(CPPAdminMessage* record) {
  std::shared_ptr<CPPAdminMessage> owned(record);
  if (!owned) return;
  if (m_rummyGame && m_tableController) {
    // Shown between the table's animations: the table screen plays event 50.
    m_rummyGame->setAdminMsgDataToGame(owned);
    // The event and the game's slot share one record. The slot is filled first, so it is already
    // set by the time the event is played.
    m_rummyGame->addOnIncomingNetworkEvent(std::make_unique<IncomingNetworkEvent>(ADMIN_MESSAGE_RECEIVED, owned));
    return;
  }
  if (m_inBackground) {
    m_adminMessagesWhileAway.push_back(std::move(owned));
    return;
  }
  processAdminMsgData(std::move(owned));
}

void RummyApplication::showAdminMessagesHeldWhileAway() {
  std::vector<std::shared_ptr<CPPAdminMessage>> held;
  // Swapping empties the member before any dialog is shown. A message pushed while the loop runs
  // lands in the member and cannot disturb the vector being walked. Messages are shown in the
  // order they arrived.
  held.swap(m_adminMessagesWhileAway);
  for (std::shared_ptr<CPPAdminMessage>& message : held) processAdminMsgData(std::move(message));
}

void RummyApplication::processAdminMsgData(std::shared_ptr<CPPAdminMessage> message) {
  removePopupDialogsIfAny();
  // Tested only after the popups are removed, so a null message still clears the screen.
  if (!message) return;
  showAdminDialog(*message);
  message.reset();
  // Empties the slot that OnAdminMessageReceived filled, so that a message already handled is not
  // found there again.
  if (m_rummyGame && m_tableController && m_rummyGame->getAdminMsgDataToGame()) {
    m_rummyGame->setAdminMsgDataToGame(nullptr);
  }
}

// The kind is decided once, and each case checks the screens itself because storeScreens() can
// return null.
void RummyApplication::showAdminDialog(const CPPAdminMessage& message) {
  const appcore::AdminKind kind = appcore::adminKindOf(message);
  const std::string heading = appcore::adminHeading(kind, message.heading);
  AppStoreScreens* screens = storeScreens();
  switch (kind) {
    case appcore::AdminKind::kDailyBonus: {
      // The calendar shows on the lobby only; elsewhere it is dropped.
      engine::Node* lobby = getMainScene() ? getSceneLayer() : nullptr;
      // Without a main scene the lobby is null, so no dialog is created and the message ends here.
      engine::Node* dialog = lobby && screens ? screens->createDailyBonusDialog(message) : nullptr;
      if (!dialog) return;
      GameHelper::logCrash(kCrashTag, "daily bonus 1");
      dialog->setTag(appcore::kDailyBonusTag);
      lobby->addChild(dialog, appcore::kDailyBonusZOrder);
      GameHelper::logCrash(kCrashTag, "daily bonus 2");
      return;
    }
    case appcore::AdminKind::kDailyReward: {
      if (!screens) return;
      SubtitledPopup popup;  // its buttons only close it
      popup.title = heading;
      popup.subtitle = message.subheading;
      popup.message = message.message;
      popup.positive = message.positivebtn;
      popup.negative = message.negativebtn;
      popup.tag = appcore::kAdminDailyRewardTag;
      screens->createAndShowPopUpDialog(popup);
      return;
    }
    case appcore::AdminKind::kTournament:
      showTournamentInvitation(message, heading);
      return;
    case appcore::AdminKind::kMoneyAdded:
      showMoneyAddedNotice(message, heading);
      return;
    case appcore::AdminKind::kPlain:
      showPlainAnnouncement(message, heading);
      return;
  }
}

// Asks once away from a table and twice at one. With no table, answering 2 joins straight away. At
// a table, the first 2 only opens the second popup, and a 2 there leaves the table and joins. Any
// other answer does nothing further.
void RummyApplication::showTournamentInvitation(const CPPAdminMessage& message, const std::string& heading) {
  AppStoreScreens* screens = storeScreens();
  if (!screens) return;
  CustomPopup popup;
  popup.heading = heading;
  popup.subheading = message.subheading;
  popup.message = message.message;
  popup.positive = message.positivebtn;
  popup.negative = message.negativebtn;
  popup.tag = appcore::kAdminCustomTag;
  // At a table the player is asked again, with the offer, before the table is left.
  CustomPopup second = popup;
  // The copy was taken after the labels and tag were set but before any callback, so the second
  // popup differs from the first only in its message and callback.
  second.message = message.offer;
  const std::string tournament = message.action_url;
  // The flag is held by shared pointer, so a callback that outlives the application can still read
  // it. It must be tested before anything is reached through this.
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  second.callback = [this, alive, tournament](int value) {
    if (!alive->alive() || value != 2) return;
    // The table is looked up when the button is pressed, since it may have closed while the popup
    // was open. In that case the join goes ahead without a leave.
    if (m_tableController && m_storeSeams.leaveTable) m_storeSeams.leaveTable(m_tableController->getTableId());
    if (m_storeSeams.set_check_for_mtt) m_storeSeams.set_check_for_mtt(true);
    if (m_storeSeams.joinNewTournamentTable) m_storeSeams.joinNewTournamentTable(tournament);
  };
  // The second popup is captured by value because the local one is gone when the button is
  // pressed.
  popup.callback = [this, alive, tournament, second](int value) {
    if (!alive->alive() || value != 2) return;
    if (!m_rummyGame || !m_tableController) {
      if (m_storeSeams.joinNewTournamentTable) m_storeSeams.joinNewTournamentTable(tournament);
      return;
    }
    // The screens are fetched again at the press instead of keeping the earlier pointer, which may
    // no longer be current.
    if (AppStoreScreens* now = storeScreens()) now->createAndShowCustomPopUpDialog(second);
  };
  screens->createAndShowCustomPopUpDialog(popup);
}

void RummyApplication::showMoneyAddedNotice(const CPPAdminMessage& message, const std::string& heading) {
  AppStoreScreens* screens = storeScreens();
  if (!screens || !m_rummyGame || !m_tableController) return;  // only at a table
  CustomPopup popup;
  popup.heading = heading;
  popup.message = message.message;
  popup.positive = message.positivebtn;
  popup.negative = appcore::asciiLower(message.negativebtn);
  popup.tag = appcore::kAdminMoneyAddedTag;
  // Decided from the label as the server sent it, not from the lowered copy shown on the button.
  popup.showCross = appcore::moneyAddedShowsCross(message.negativebtn);
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  // Each answer is reported: 2 sends the resume event and then joins a table, and any other value
  // sends the close event.
  popup.callback = [this, alive](int value) {
    if (!alive->alive()) return;
    if (value == 2) {
      sendUserJourneyEvent(kResumeTableEvent);
      if (m_storeSeams.joinNewTable) m_storeSeams.joinNewTable();
    } else {
      sendUserJourneyEvent(kCloseEvent);
    }
  };
  screens->createAndShowCustomPopUpDialog(popup);
}

void RummyApplication::showPlainAnnouncement(const CPPAdminMessage& message, const std::string& heading) {
  AppStoreScreens* screens = storeScreens();
  if (!screens) return;
  CustomPopup popup;
  popup.heading = heading;
  popup.subheading = message.subheading;
  popup.message = message.message;
  popup.positive = message.positivebtn;
  popup.negative = message.negativebtn;
  popup.tag = appcore::kAdminCustomTag;
  popup.acceptTouches = true;
  // Copied out of the record, because processAdminMsgData drops its share of it as soon as the
  // dialog has been built.
  const std::string action = message.action_url;
  const bool outside = message.open_outside;
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  popup.callback = [this, alive, action, outside](int value) {
    if (!alive->alive()) return;
    // Read once, before the orientation reset, so both tests below rely on the same answer. The
    // reset runs for either button, while the switch call is made only when the answer is not 2.
    const bool noTableScreen = getGamePlayLayer() == nullptr;
    if (noTableScreen) resetTableOrientationState();
    if (value != 2) {
      if (noTableScreen && m_sessionSeams.tableSwitchToLandscape) m_sessionSeams.tableSwitchToLandscape(false);
      return;
    }
    // With no address, answering 2 does no more than the orientation reset above.
    if (action.empty()) return;
    // This branch comes before the signing step, so an address opened outside is passed on exactly
    // as the server sent it.
    if (outside) {
      if (m_storeSeams.openWebOutside) m_storeSeams.openWebOutside(action);
      return;
    }
    // The player's identity is signed into the address only for the game's own hosts.
    const bool own = velmo::UrlPlaceholders::isVelmoUrl(action);
    // If the signing seam is not set, one of the game's own addresses opens unsigned instead of
    // not at all.
    const std::string address = own && m_storeSeams.getPromotionalSalt ? m_storeSeams.getPromotionalSalt(action) : action;
    if (m_storeSeams.openWeb) m_storeSeams.openWeb(address, "", "0", "0");
  };
  screens->createAndShowCustomPopUpDialog(popup);
}
