// The money push: balances, the validation data and level lists, the event
// its message names and the popups it schedules, the money state and the
// table levels; the KYC and date-of-birth pushes. Decisions in MoneyPushRules.h.

#include <algorithm>
#include <map>

#include "Classes/model/IncomingNetworkEvent.h"
#include "Classes/model/RummyGame.h"
#include "DeferredPopups.h"
#include "MoneyPushRules.h"
#include "RummyApplication_SocialArea_internal.h"
#include "RummyViewController.h"
#include "engine/core/Node.h"
#include "engine/core/UserDefault.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/RummyPlayerUpdateMoneyStruct.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CMainApp.h"

namespace {

// The flag under this key limits the first-purchase event to one report. With another key text the
// stored flag would no longer be found, and the event would be sent again.
constexpr const char* kPurchaseReportedKey = "PurchaseMadeAppsflyerStatusKey";
constexpr const char* kTournamentEnabledKey = "TournamentEnabledKey";
constexpr int kMessagePopupTag = 3211;
constexpr int kHideEventToLobby = 0;

std::string hostGrouping(int64_t amount) { return GameHelper::getChipsInFormattedForm(amount); }

// An empty list contains no level, so a level check against it answers false.
bool listed(const std::vector<int>& levels, int level) {
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}


}  // namespace

// Deletion is defined here, where SocialArea is a complete type. Code that sees only its
// declaration can then still hold the owning pointer.
void RummyApplication::SocialAreaDeleter::operator()(SocialArea* area) const { delete area; }

// Creates the area on first use. The setters go through here, while the const readers test
// m_social themselves and return an empty answer instead of creating it.
RummyApplication::SocialArea& RummyApplication::socialArea() {
  if (!m_social) m_social.reset(new SocialArea());
  return *m_social;
}

void RummyApplication::setSocialSeams(SocialSeams seams) { m_socialSeams = std::move(seams); }

// The cast gives null when the current layer is absent or does not implement AppSocialScreen, so
// callers must test the result.
AppSocialScreen* RummyApplication::socialScreen() const { return dynamic_cast<AppSocialScreen*>(getSceneLayer()); }

// Narrows the lookup to the lobby. Callers that update chips or the bonus through it do nothing
// while another layer is showing.
AppSocialScreen* RummyApplication::lobbySocialScreen() const {
  return getSceneLayerKind() == appcore::SceneLayerKind::kLobby ? socialScreen() : nullptr;
}

// ---- One money push ----

void RummyApplication::OnPlayerUpdateMoneyReceived(Zuver_Ediriz::RummyPlayerUpdateMoneyStruct* record) {
  // Takes ownership of the record at once, so it is released on every return path. Nothing called
  // from here may keep a pointer into it.
  std::unique_ptr<Zuver_Ediriz::RummyPlayerUpdateMoneyStruct> push(record);
  if (!push) return;
  SocialArea& area = socialArea();
  // A remaining time of 1.0 or less leaves the previously set timeout in place.
  if (push->time_left_deadline > 1.0) setNextBonuxTimeoutTime(push->time_left_deadline);
  setGameUpdateRelatedInfo(push->update_info);
  // A forced update ends the push here, whether or not the lobby is there to show the popup. The
  // bonus timeout and the update info are already stored, but balances, levels and events of this
  // push are not applied.
  if (push->update_info.update_force) {
    if (AppSocialScreen* lobby = lobbySocialScreen()) lobby->showForcedUpdatePopup();
    return;
  }
  // The totals are compared in whole paise. Without the own record or an
  // earlier total there is nothing to compare with: no amount is announced.
  const std::string newTotal = convertToRupees(push->money);
  // Has to be worked out before applyMoneyState overwrites m_myTotalMoney with the new total. For
  // example, an earlier total of 100.00 and a new one of 150.50 rupees give a difference of 5050
  // paise; a loss gives a negative number.
  const bool differenceKnown = m_mineInfo != nullptr && !m_myTotalMoney.empty();
  const long long difference =
      differenceKnown ? appcore::rupeesTextToPaise(newTotal) - appcore::rupeesTextToPaise(m_myTotalMoney) : 0;
  setShowAdOnTopOnWinLossWindow(push->position_top);
  setValidationData(*push);
  // Shares its field with setDobStatus, so whichever wrote last is what getDobStatus returns.
  area.dobStatus = push->dob_info_status;
  setKycLevels13cards(push->kyc_levels_13cards);
  setKycLevels21cards(push->kyc_levels_21cards);
  setGameCountLvlsList13cards(push->game_count_levels_13cards);
  setGameCountLvlsList21cards(push->game_count_levels_21cards);
  setMobileVerifyLvlsList13cards(push->mobile_verification_levels_13cards);
  setMobileVerifyLvlsList21cards(push->mobile_verification_levels_21cards);
  setDobInfoLvlsList13cards(push->dob_info_levels_13cards);
  setDobInfoLvlsList21cards(push->dob_info_levels_21cards);
  // The difference is passed in as a value, since the event handling must not depend on which
  // total is stored at that moment.
  applyMoneyPushEvent(*push, differenceKnown, difference);
  applyMoneyState(*push, newTotal);
  applyPushedLevels(*push);
  // Whether a split is waiting is asked now, but the display hook is looked up again when the
  // delay has run out, so a hook replaced or removed in the meantime is respected.
  if (m_socialSeams.autoSplitWaiting && m_socialSeams.autoSplitWaiting()) {
    const appcore::DeferredPopupRow& row = appcore::deferredPopup(appcore::DeferredPopup::kAutoSplit);
    scheduleOnceUnderKey(row.key, row.delaySeconds, [this] {
      if (m_socialSeams.showAutoSplit) m_socialSeams.showAutoSplit();
    });
  }
}

// Initial money, in-app initial money and purchases are dealt with completely in the switch and
// return. The tournament results first leave their table and then, like the remaining events, go
// on to the popup decision below.
void RummyApplication::applyMoneyPushEvent(const Zuver_Ediriz::RummyPlayerUpdateMoneyStruct& push,
                                           bool differenceKnown, long long differencePaise) {
  const appcore::MoneyPushEvent event = appcore::moneyPushEventOf(push.message, push.tournamentrank);
  switch (event) {
    case appcore::MoneyPushEvent::kInitialMoney:
      // The event is queued only when a game, a table controller and the own player all exist;
      // otherwise the balance reaches the application through applyMoneyState alone.
      if (m_rummyGame && m_tableController && m_rummyGame->myPlayer()) {
        // The event carries a null payload, so the amount has to be in the game before the event
        // is queued.
        m_rummyGame->setPlayerMoneyUpdatedData(push.playable_money);
        m_rummyGame->addOnIncomingNetworkEvent(std::make_unique<IncomingNetworkEvent>(UPDATE_MONEY_RECEIVED, nullptr));
      }
      return;
    case appcore::MoneyPushEvent::kInitialMoneyInApp:
      m_isMoneyDeposited = true;
      return;
    case appcore::MoneyPushEvent::kPurchase:
      applyPurchase(differenceKnown, differencePaise);
      return;
    case appcore::MoneyPushEvent::kTournamentWin:
    case appcore::MoneyPushEvent::kTournamentRank:
      leaveTableForTournamentResult(push.table_id);
      break;
    default:
      break;
  }
  appcore::MoneyPushFacts facts;
  facts.message = push.message;
  facts.tournamentRank = push.tournamentrank;
  facts.showSessionPopup = push.show_session_popup;
  facts.winMessage = push.win_msg;
  facts.loseMessage = push.lose_msg;
  facts.actionKey = push.action_key;
  facts.differenceKnown = differenceKnown;
  facts.differencePaise = differencePaise;
  const appcore::MoneyPushPopup popup = appcore::moneyPushPopup(facts, hostGrouping);
  // Without a popup the pending win or lose text stays as it was, because it is replaced only
  // below this line.
  if (!popup.scheduled) return;
  // The texts are stored before scheduling because the popup appears later, when the push record
  // no longer exists.
  setWinLoseChips(popup.message, popup.actionKey);
  // The tournament announcement reads its own pair of texts a second later.
  if (popup.popup == appcore::DeferredPopup::kTournamentWin) setTournamentWinTexts(popup.message, popup.actionKey);
  const appcore::DeferredPopupRow& row = appcore::deferredPopup(popup.popup);
  // The win and the lose popup read the one pending text, which this push
  // has just replaced: one still waiting for an earlier result is dropped,
  // so the latest result shows once, under its own title.
  if (popup.popup == appcore::DeferredPopup::kWinChips || popup.popup == appcore::DeferredPopup::kLoseChips) {
    unscheduleKey(appcore::deferredPopup(appcore::DeferredPopup::kWinChips).key);
    unscheduleKey(appcore::deferredPopup(appcore::DeferredPopup::kLoseChips).key);
  }
  // Points at the hook member instead of copying the function, so the timer calls whatever hook is
  // set when it fires. The lose dialog is the starting choice, and the two tests below replace it
  // for the other kinds.
  std::function<void()>* show = &m_socialSeams.showLoseChipsDialog;
  if (popup.popup == appcore::DeferredPopup::kWinChips) show = &m_socialSeams.showWinChipsDialog;
  if (popup.popup == appcore::DeferredPopup::kTournamentWin) show = &m_socialSeams.showTournamentWinView;
  const appcore::DeferredPopup kind = popup.popup;
  // The kind is captured by value because popup is a local that is gone when the timer fires. If
  // no hook is set, the win and lose kinds fall back to the application's own dialogs; the
  // tournament win then shows nothing.
  scheduleOnceUnderKey(row.key, row.delaySeconds, [this, show, kind] {
    if (*show) {
      (*show)();
    } else if (kind == appcore::DeferredPopup::kWinChips) {
      showWinChipsDialog(0);
    } else if (kind == appcore::DeferredPopup::kLoseChips) {
      showLoseChipsDialog(0);
    }
  });
}

void RummyApplication::leaveTableForTournamentResult(const std::string& tableId) {
  // Acts only when the result belongs to the table now held. A result for table "77" leaves a game
  // on table "78" running, and an empty id never matches.
  if (!m_rummyGame || tableId.empty() || tableId != m_rummyGame->getTableId()) return;
  // The game model leaves first, and only then is the table view hidden with the lobby event.
  m_rummyGame->leaveTable();
  if (m_loginHooks.hideRummyTable) m_loginHooks.hideRummyTable(kHideEventToLobby);
}

// Works in narrowing steps: the first-purchase report needs no amount, the amount reports need a
// known difference, and the dialog also needs m_screens.
void RummyApplication::applyPurchase(bool amountKnown, long long amountPaise) {
  engine::UserDefault* stored = engine::UserDefault::getInstance();
  const std::map<std::string, std::string> yes = {{"value", "Yes"}};
  if (!stored->getBoolForKey(kPurchaseReportedKey, false)) {
    sendEventsToAppsFlyerAndSingular("First Purchase Made", yes);
    // Set and flushed right after the report so that a restart does not count the next purchase as
    // the first. This happens even when the amount is unknown.
    stored->setBoolForKey(kPurchaseReportedKey, true);
    stored->flush();
    logConfiguredEvent("first_purchase", yes);
  }
  // The bought amount is the change of the total; without an earlier total
  // it is unknown, and no amount is reported or shown.
  if (!amountKnown) return;
  const std::string amount = appcore::amountText(amountPaise, hostGrouping);
  sendEventsToAppsFlyerAndSingular("Purchase made for", {{"value", amount}});
  logConfiguredEvent("purchase_made_for", {{"purchase_made_for_identifier", amount}});
  if (!m_screens) return;
  TwoButtonPopup dialog;
  dialog.title = "Congratulations!";
  dialog.message = appcore::purchaseMessage(amountPaise, hostGrouping);
  dialog.firstButton = "Ok";
  dialog.tag = kMessagePopupTag;
  // Pressing the button needs no further action, so the handler is empty.
  dialog.callback = [](int) {};
  m_screens->createAndShowPopUpDialog(dialog);
}

void RummyApplication::applyMoneyState(const Zuver_Ediriz::RummyPlayerUpdateMoneyStruct& push,
                                       const std::string& newTotal) {
  // Two balances are kept apart: the playable money goes through setMoney, while the total is kept
  // in m_myTotalMoney. Both are set before updateChips so the lobby is refreshed after the new
  // values are in place.
  setMoney(convertToRupees(push.playable_money));
  // This total is the base against which the next push is compared.
  m_myTotalMoney = newTotal;
  setMyLevel(push.level);
  updateChips();
  // The first call changes the lobby only if it is showing; the second records the flag whatever
  // the layer.
  showBonus(push.time_bonus);
  setShowBonusFlag(push.time_bonus);
  if (m_socialSeams.updateLeaderboardListWithNewChips) m_socialSeams.updateLeaderboardListWithNewChips();
  engine::UserDefault* stored = engine::UserDefault::getInstance();
  stored->setBoolForKey(kTournamentEnabledKey, push.tournament_enabled);
  stored->flush();
  // A push without tournament info keeps the info the session already has.
  if (!push.tournamentinfo.empty() && m_session) m_session->m_tournamentInfo = push.tournamentinfo;
}

// Each part is applied only when the push brings something for it, so an absent or empty list does
// not wipe the levels received earlier.
void RummyApplication::applyPushedLevels(const Zuver_Ediriz::RummyPlayerUpdateMoneyStruct& push) {
  if (!push.tournament_levels.levels.empty()) OnGetRummyTournamentLevelsListSuccess(push.tournament_levels.levels);
  if (!push.pool_info.empty()) setPoolInfoMap(push.pool_info);
  if (push.pool_levels && !push.pool_levels->empty()) {
    // The map holds addresses of entries inside the push, not copies. They are valid only until
    // OnPlayerUpdateMoneyReceived returns and releases the record.
    std::map<std::string, Zuver_Ediriz::TournamentLevelsListStruct*> borrowed;
    for (auto& entry : *push.pool_levels) borrowed[entry.first] = &entry.second;
    OnGetRummyPoolLevelsListSuccess(borrowed);
  }
  if (!push.public_21_levels.levels.empty()) OnGetPublic21CardTableLevelsListSuccess(push.public_21_levels.levels);
}

// ---- Validation data and level lists ----

void RummyApplication::setValidationData(const Zuver_Ediriz::RummyPlayerUpdateMoneyStruct& push) {
  // A fresh struct is filled completely and swapped in at the end, so values from an earlier push
  // do not linger.
  auto data = std::make_unique<Zuver_Ediriz::ValidationDataStruct>();
  data->game_count_status_21cards = push.game_count_status_21cards;
  data->max_point_21card = push.max_point_21card;
  data->game_count_msg = push.game_count_msg;
  data->addfund_msg = push.addfund_msg;
  data->mobile_verification_status = push.mobile_verification_status;
  data->mobile_verification_url = push.mobile_verification_url;
  data->mobile_verification_msg = push.mobile_verification_msg;
  data->mobile_verification_header = push.mobile_verification_header;
  data->max_point_13card = push.max_point_13card;
  data->depositor_multiplier = push.depositor_multiplier;
  data->non_depositor_multiplier = push.non_depositor_multiplier;
  data->game_count_status_13cards = push.game_count_status_13cards;
  data->dob_info_error_msg = push.dob_info_error_msg;
  data->dob_url = push.dob_url;
  data->depositor = push.depositor;
  // The entries are rebuilt field by field, with min_money first and money_per_point second; the
  // order must match the target's members.
  for (const auto& entry : push.table_level_money_info_13card) {
    data->table_level_money_info_13card[entry.first] = {entry.second.min_money, entry.second.money_per_point};
  }
  // Destroys the previous struct, so a pointer obtained earlier from getValidationData must not be
  // used after another push.
  socialArea().validationData = std::move(data);
}

// Null until a push has filled the data, even if the area already exists for another reason. The
// application keeps ownership.
const Zuver_Ediriz::ValidationDataStruct* RummyApplication::getValidationData() const {
  return m_social ? m_social->validationData.get() : nullptr;
}

// The level setters replace the whole list and do not merge; passing an empty list makes the
// matching check false for every level.
void RummyApplication::setKycLevels13cards(const std::vector<int>& l) { socialArea().kycLevels13cards = l; }
void RummyApplication::setKycLevels21cards(const std::vector<int>& l) { socialArea().kycLevels21cards = l; }
void RummyApplication::setGameCountLvlsList13cards(const std::vector<int>& l) {
  socialArea().gameCountLvlsList13cards = l;
}
void RummyApplication::setGameCountLvlsList21cards(const std::vector<int>& l) {
  socialArea().gameCountLvlsList21cards = l;
}
void RummyApplication::setMobileVerifyLvlsList13cards(const std::vector<int>& l) {
  socialArea().mobileVerifyLvlsList13cards = l;
}
void RummyApplication::setMobileVerifyLvlsList21cards(const std::vector<int>& l) {
  socialArea().mobileVerifyLvlsList21cards = l;
}
void RummyApplication::setDobInfoLvlsList13cards(const std::vector<int>& l) { socialArea().dobInfoLvlsList13cards = l; }
void RummyApplication::setDobInfoLvlsList21cards(const std::vector<int>& l) { socialArea().dobInfoLvlsList21cards = l; }

// This and the following checks answer false before any list has arrived, since a missing area
// counts as an empty list.
bool RummyApplication::checkCurrntLvlKycStaus13Cards(int level) const {
  return m_social && listed(m_social->kycLevels13cards, level);
}
bool RummyApplication::checkCurrntLvlKycStaus21Cards(int level) const {
  return m_social && listed(m_social->kycLevels21cards, level);
}
bool RummyApplication::checkCurrntLvlGamesCountStatus13Cards(int level) const {
  return m_social && listed(m_social->gameCountLvlsList13cards, level);
}
bool RummyApplication::checkCurrntLvlGamesCountStatus21Cards(int level) const {
  return m_social && listed(m_social->gameCountLvlsList21cards, level);
}
bool RummyApplication::checkCurrntLvlMobileVerifyStatus13Cards(int level) const {
  return m_social && listed(m_social->mobileVerifyLvlsList13cards, level);
}
bool RummyApplication::checkCurrntLvlMobileVerifyStatus21Cards(int level) const {
  return m_social && listed(m_social->mobileVerifyLvlsList21cards, level);
}
bool RummyApplication::checkCurrntLvlDobInfoStatus13Cards(int level) const {
  return m_social && listed(m_social->dobInfoLvlsList13cards, level);
}
bool RummyApplication::checkCurrntLvlDobInfoStatus21Cards(int level) const {
  return m_social && listed(m_social->dobInfoLvlsList21cards, level);
}

// ---- KYC and date of birth ----

void RummyApplication::OnKycInformationReceived(Zuver_Ediriz::KycInfoStruct* kyc) {
  // Ownership passes to the application. A null record is ignored and keeps the earlier
  // information; a new one frees the old, along with pointers handed out by getKycInfoStruct.
  std::unique_ptr<Zuver_Ediriz::KycInfoStruct> owned(kyc);
  if (!owned) return;
  socialArea().kycInfo = std::move(owned);
  updateChips();
}

const Zuver_Ediriz::KycInfoStruct* RummyApplication::getKycInfoStruct() const {
  return m_social ? m_social->kycInfo.get() : nullptr;
}

void RummyApplication::setDobStatus(std::string status) { socialArea().dobStatus = std::move(status); }

// An empty text can mean that no status has arrived or that the status itself is empty.
std::string RummyApplication::getDobStatus() const { return m_social ? m_social->dobStatus : std::string(); }

// ---- Money state on the lobby ----

void RummyApplication::updateChips() {
  // Off the lobby the refresh is dropped, not queued; the stored money is unaffected.
  if (AppSocialScreen* lobby = lobbySocialScreen()) lobby->updateChips();
}

void RummyApplication::showBonus(bool shown) {
  if (AppSocialScreen* lobby = lobbySocialScreen()) lobby->showBonus(shown);
}

bool RummyApplication::getShowAdOnTopOnWinLossWindow() const { return m_showAdOnTopOnWinLossWindow; }

const std::string& RummyApplication::getWinLoseMessage() const { return m_winLoseMessage; }

const std::string& RummyApplication::getWinLoseActionKey() const { return m_winLoseActionKey; }

// Empties the message and its action key together, so an old key cannot remain beside a missing
// message.
void RummyApplication::clearWinLoseMessage() { setWinLoseChips(std::string(), std::string()); }
