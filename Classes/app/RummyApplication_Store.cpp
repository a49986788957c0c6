// The store's dialogs (not enough money, add cash on the table, chips won or
// lost), the store plug-in's results, the purchases log of a completed
// deposit and the store cohorts; and how these areas reach their screens
// (AppStoreScreens and the mixins of AppScreens.h).

#include "RummyApplication.h"
#include "RummyApplication_StoreArea_internal.h"

#include <memory>
#include <utility>

#include "Cohorts.h"
#include "CPPPromotionalGame.h"
#include "Classes/model/RummyGame.h"
#include "DialogRules.h"
#include "RummyViewController.h"
#include "StoreDecisions.h"
#include "velmo/FacebookHandler.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/purchaseInfoStruct.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace {

// Dialogs are built as popup records with a callback, handed to the screen factory, and acted on
// by the button value that comes back. Callbacks outlive the method that made them, so they hold
// the alive flag and look up the table, lobby and web view again when they run. The win and loss
// dialogs go through scheduled methods that take their text from shared members and clear it after
// one use. A completed deposit is spread over several analytics sinks, and the cohort questions
// are answered by appcore helpers.
constexpr const char* kWinChipsKey = "showWinChipsDialog";
constexpr const char* kLoseChipsKey = "showLoseChipsDialog";
constexpr const char* kCurrency = "INR";

}  // namespace

// ---- The records these areas keep ----

void RummyApplication::StoreAreaDeleter::operator()(StoreArea* area) const { delete area; }

RummyApplication::StoreArea& RummyApplication::storeArea() {
  // Made on first use, so callers always get a usable reference. The deleter is defined in this
  // file, where StoreArea is a complete type; elsewhere the header only names it.
  if (!m_storeArea) m_storeArea.reset(new StoreArea());
  return *m_storeArea;
}

// ---- The screens of these areas ----

AppStoreScreens* RummyApplication::storeScreens() const { return dynamic_cast<AppStoreScreens*>(m_screens); }

// Null has two meanings here: there is no scene layer, or the layer does not offer the store
// interface. Callers treat both alike.
AppStoreSceneLayer* RummyApplication::storeSceneLayer() const {
  return dynamic_cast<AppStoreSceneLayer*>(getSceneLayer());
}

void RummyApplication::addNodeToSceneLayer(engine::Node* node, int tag, int zOrder) {
  engine::Node* layer = getSceneLayer();
  if (!node || !layer) return;
  GameHelper::logCrash("RummyApplication", "addNodeToSceneLayer 1");
  // The tag is set before the node is attached, so the node can be found by tag as soon as it is a
  // child.
  node->setTag(tag);
  layer->addChild(node, zOrder);
  GameHelper::logCrash("RummyApplication", "addNodeToSceneLayer 2");
}

// ---- Not enough money ----

void RummyApplication::showGetChipsAlertWithMessage(const std::string& /*text*/, int /*source*/) {
  if (!m_screens) return;
  // A hidden add-funds button must not come back through this dialog, so the player gets the plain
  // message. While no funds record is held the status is not asked for, and the two-button form is
  // shown.
  if (m_addFundsRelatedInfo && getAddFundBtnStatus() == appcore::kHiddenStatus) {
    m_screens->createAndShowPopUpDialog(appcore::kPopupTitle, appcore::kNotEnoughMoneyText, appcore::kMessagePopupTag);
    return;
  }
  TwoButtonPopup popup;
  popup.title = appcore::kPopupTitle;
  popup.message = appcore::kNotEnoughMoneyText;
  popup.firstButton = appcore::kAddFundsButton;
  popup.tag = appcore::kMessagePopupTag;
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  popup.callback = [this, alive](int value) {
    if (!alive->alive()) return;
    // Only value 2 goes on to adding funds; any other value is logged as a cancel.
    if (value != 2) {
      sendUserJourneyEvent(appcore::kInsufficientFundsCancelEvent);
      return;
    }
    // The lookups below need a running scene; without one the press ends here and no event is
    // sent.
    if (!engine::Director::getInstance()->getRunningScene()) return;
    if (auto* table = dynamic_cast<AppStoreGameLayer*>(getGamePlayLayer())) table->addFundsBtnPressed();
    // The table and the lobby are tried independently. The event depends on the main scene alone,
    // so a press at a table without one is not logged here.
    if (getMainScene()) {
      if (AppStoreSceneLayer* lobby = storeSceneLayer()) lobby->addFundsBtnPressed();
      sendUserJourneyEvent(appcore::kInsufficientFundsEvent);
    }
  };
  m_screens->createAndShowPopUpDialog(popup);
}

// ---- Add cash on the table ----

void RummyApplication::showAddCashPopupOnTable(const std::string& b1, const std::string& switchTableId,
                                               const std::string& /*unused*/, const std::string& title,
                                               const std::string& b2, const std::string& b3) {
  AppStoreScreens* screens = storeScreens();
  if (!screens) return;
  CustomPopup popup;
  popup.heading = title;
  popup.message = b1;
  popup.positive = b2;
  popup.negative = b3;
  popup.tag = appcore::kAddCashPopupTag;
  popup.acceptTouches = true;
  popup.showCross = true;
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  // The table id and button text are captured by value, because the reference parameters may be
  // gone when the button is pressed.
  popup.callback = [this, alive, switchTableId, b3](int value) {
    if (!alive->alive()) return;
    // May be null when the button text and value have no event, hence the test before each use.
    const char* event = appcore::addCashEventFor(b3, value);
    if (value == 1) {
      if (event) sendUserJourneyEvent(event);
      if (m_tableController) {
        // A switch id moves the player to that table; an empty one means leaving the present
        // table.
        if (!switchTableId.empty()) {
          if (m_storeSeams.switchRummyTable) m_storeSeams.switchRummyTable(switchTableId);
        } else if (m_storeSeams.leaveTable) {
          m_storeSeams.leaveTable(m_tableController->getTableId());
        }
      }
    } else if (value == 2 && m_tableController && getRummyGameScene()) {
      if (event) sendUserJourneyEvent(event);
      engine::Node* web = m_storeSeams.getRunninWebView ? m_storeSeams.getRunninWebView() : nullptr;
      // Only the add-cash web view is closed; a web view with another tag stays open.
      if (web && web->getTag() == appcore::kAddCashWebViewTag && m_storeSeams.closeWebView) {
        m_storeSeams.closeWebView(web);
      }
      engine::Node* game = getGamePlayLayer();
      auto* scene = dynamic_cast<engine::Node*>(getRummyGameScene());
      engine::Node* floating = scene ? scene->getChildByTag(appcore::kFloatingAddCashTag) : nullptr;
      // The floating button is preferred, and the table layer is the fallback when it is not
      // there. The button goes home first, because its position is read afterwards and passed on
      // with the press.
      if (auto* button = dynamic_cast<AppFloatingButton*>(floating)) {
        button->moveToOriginalPosition();
        button->buttonPressed(floating->getPositionX(), floating->getPositionY());
      } else if (auto* table = dynamic_cast<AppStoreGameLayer*>(game)) {
        table->addFundsBtnPressed();
      }
    }
    // Runs for every button value, so seat data waiting for chips is dropped even when the player
    // cancels.
    if (m_rummyGame && m_rummyGame->getUpdateSeatChipsData()) m_rummyGame->setUpdateSeatGetChipsData(nullptr);
  };
  screens->createAndShowCustomPopUpDialog(popup);
}

// ---- Chips won or lost ----

void RummyApplication::showWinChipsDialog(float /*dt*/) {
  // Unscheduling first makes the timer fire once; a scheduled key would otherwise come round
  // again.
  unscheduleKey(kWinChipsKey);
  if (!IsApplicationRunningInBackground()) showWinLoseChipsPopupDialog(m_winLoseMessage, m_winLoseActionKey, true);
  // Cleared also when the application was in the background, so a missed dialog is dropped and its
  // text cannot turn up in a later one.
  m_winLoseMessage.clear();
  m_winLoseActionKey.clear();
}

void RummyApplication::showLoseChipsDialog(float /*dt*/) {
  unscheduleKey(kLoseChipsKey);
  // Works on the same two members as the win dialog; only the timer key and the last argument
  // differ.
  if (!IsApplicationRunningInBackground()) showWinLoseChipsPopupDialog(m_winLoseMessage, m_winLoseActionKey, false);
  m_winLoseMessage.clear();
  m_winLoseActionKey.clear();
}

void RummyApplication::showWinLoseChipsPopupDialog(const std::string& message, const std::string& actionKey,
                                                   bool win) {
  AppStoreScreens* screens = storeScreens();
  // Everything the popup needs is checked before it is created, so none is made that could not be
  // attached.
  if (IsApplicationRunningInBackground() || !screens || !getSceneLayer()) return;
  // These pointers are borrowed from the kept list, which goes on owning the games. The vector is
  // empty until a list has arrived.
  std::vector<CPPPromotionalGame*> games;
  if (const auto* kept = getPromotionalGames()) {
    for (const auto& game : *kept) games.push_back(game.get());
  }
  engine::Node* popup = screens->createChipsWinLosePopUp(message, actionKey, win, games);
  if (!popup) return;
  // The ad position is set before the popup joins the layer, so it is in place when the popup
  // first shows.
  if (auto* ad = dynamic_cast<AppWinLosePopup*>(popup)) ad->setShowAdOnTop(m_showAdOnTopOnWinLossWindow);
  addNodeToSceneLayer(popup, appcore::kWinLosePopupTag, appcore::kStoreLayerZOrder);
}

int RummyApplication::getBuyChipsDialogSectionsCount() const {
  // Zero until the game data record has arrived.
  return m_gameStuff ? appcore::buyChipsSectionsCount(m_gameStuff->buy_chips_dialog_sections) : 0;
}

// ---- The store plug-in's results ----

void RummyApplication::OnPurchaseSuccess() { removeMessageDialog(); }

void RummyApplication::OnPurchaseError(std::string text) {
  // The waiting dialog goes first, before the error popup is created; it is removed even when
  // there is no screen factory to show the error.
  removeMessageDialog();
  if (m_screens) m_screens->createAndShowPopUpDialog(appcore::kPurchaseFailedTitle, text, appcore::kMessagePopupTag);
}

void RummyApplication::showRummyInAppLayer() {
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, "InApp", "%s", "showRummyInAppLayer called");
}

// ---- Purchases log ----

void RummyApplication::userPurchaseInfoRecived(Zuver_Ediriz::purchaseInfoStruct* info) {
  // Ownership is taken at once, so the record is freed on every way out.
  std::unique_ptr<Zuver_Ediriz::purchaseInfoStruct> owned(info);
  if (!owned) return;
  activateSocialApp();
  logPurchases(owned->deposit_amount, kCurrency, owned->transaction_id, owned->is_first_deposit);
}

void RummyApplication::logPurchases(double amount, const std::string& /*currency*/, const std::string& transactionId,
                                    bool firstDeposit) {
  for (const appcore::PurchaseEvent& event : appcore::purchaseEvents(amount, transactionId, firstDeposit)) {
    // There is no default case: an event with a new sink is skipped silently until a case is added
    // here.
    switch (event.sink) {
      case appcore::PurchaseSink::kAttribution:
        sendEventsToAppsFlyerAndSingular(event.name, event.parameters);
        break;
      case appcore::PurchaseSink::kFirebase:
        GameHelper::logFirebaseEvent(event.name, event.value, event.firstDeposit);
        break;
      case appcore::PurchaseSink::kFacebook:
        // This sink gets the deposit amount itself, not the event's value, narrowed to float;
        // whole amounts are exact up to 16777216.
        FacebookHandler::getInstance()->logEvent(event.name, static_cast<float>(amount));
        break;
      case appcore::PurchaseSink::kConfigured:
        logConfiguredEvent(event.name, event.parameters);
        break;
    }
  }
}

// ---- Store cohorts ----

std::vector<std::string> RummyApplication::getServerSideCohortsVector() const {
  return appcore::cohortNames(appcore::cohortsOrNone(getServerSideCohorts()));
}

std::vector<std::string> RummyApplication::getCohortVectorFromList(const std::string& list) {
  // Splits the list it is given; the player's own cohorts are not consulted.
  return appcore::cohortNames(list);
}

bool RummyApplication::isUserCohortExistsInCohortsList(const std::string& list) const {
  return appcore::cohortInList(getServerSideCohorts(), list);
}

int RummyApplication::changeProductStoreButtonAccordingToCohorts() const {
  return appcore::storeButtonVariant(getServerSideCohorts());
}

bool RummyApplication::changeProductStoreUiAccordingToCohorts() const {
  return appcore::storeUiForCohort(getServerSideCohorts());
}

bool RummyApplication::isShowAdOnTopOnBuyChipsWindow() const {
  // The same rule as the store layout, so the ad position and the layout always change together.
  return appcore::storeUiForCohort(getServerSideCohorts());
}
