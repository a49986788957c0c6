// Results, declaration screens, the previous hand, the tournament
// leaderboard and the table notices of the controller. Every operation looks
// the table scene up first and does nothing without it, unless stated.

#include "RummyViewController.h"

#include "xmpp/records/AddCashStruct.h"
#include "xmpp/records/InvalidDeclareResult.h"
#include "xmpp/records/MttLeaderBoardInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/XmppAddress.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CMainApp.h"
#include "velmo/GameHelper.h"
#include "AppScreens.h"
#include "TableFace.h"
#include "TableScreenHooks.h"
#include "engine/core/Node.h"

namespace {

TableFace* app() { return TableFace::current(); }

const char* const kOtherInvalidDeclare =
    "Other player has done an invalid declare, that player will be dropped. You can continue the game.";

}  // namespace

// ---- Kept records ----

void RummyViewController::setRummyResultStruct(const Zuver_Ediriz::RummyResultStruct* result) {
  // The crumb is written only when a kept result is about to be replaced or dropped.
  if (m_result) GameHelper::logCrash("RummyViewController", "setRummyResultStruct 1");
  m_result.reset();
  // Null drops the kept result but leaves m_dialogTimeoutTime alone, so getRummyResultTimeoutTime
  // goes on answering the last stored deadline. The argument must not be the kept record itself,
  // which was released just above.
  if (!result) return;
  m_result = std::make_unique<Zuver_Ediriz::RummyResultStruct>(result);
  m_dialogTimeoutTime = m_result->result_deadline;
}

double RummyViewController::getRummyResultTimeoutTime() const {
  return m_result ? m_result->result_deadline : m_dialogTimeoutTime;
}

void RummyViewController::setRummyResultTimeoutTime(double time) {
  // Moves the deadline of the kept result only: without one the call changes nothing, and
  // m_dialogTimeoutTime keeps its value in both cases.
  if (m_result) m_result->result_deadline = time;
}

void RummyViewController::setPreviousHandInfo(const Zuver_Ediriz::RummyResultStruct* result) {
  // The controller owns a record of its own, built from the caller's; null clears it. The
  // leaderboard and add-cash setters below work the same way.
  m_previousHand = result ? std::make_unique<Zuver_Ediriz::RummyResultStruct>(result) : nullptr;
}

void RummyViewController::setLeaderBoardInfo(const Zuver_Ediriz::MttLeaderBoardInfoStruct* board) {
  m_leaderBoard = board ? std::make_unique<Zuver_Ediriz::MttLeaderBoardInfoStruct>(board) : nullptr;
}

void RummyViewController::setAddCashStruct(const Zuver_Ediriz::AddCashStruct* record) {
  m_addCash = record ? std::make_unique<Zuver_Ediriz::AddCashStruct>(record) : nullptr;
}

// ---- The round result ----

void RummyViewController::showRummyResults(const Zuver_Ediriz::RummyResultStruct* result) {
  // Shows the board only to a player listed in the result. The first matching line ends the
  // search, so the board is requested once, with the whole result and not just that line.
  TableGameScene* scene = getGameScene();
  if (!result || !scene) return;
  const CFriend* mine = app() ? app()->getMineInfo() : nullptr;
  const std::string me = mine ? XmppAddress::bare(mine->GetJid().Str()) : std::string();
  if (me.empty()) return;  // no own account: a watcher's view, no board
  // The user's own line is found by exact bare-address equality.
  for (const auto& line : result->players) {
    if (XmppAddress::bare(line.playerid) == me) {
      scene->createAndShowResult(*result);
      return;
    }
  }
}

void RummyViewController::setTimeDelayInStartingNewRound() {
  const long long left = static_cast<long long>(CMainApp::GetUTCTimeIntervalSinceCurrent(getRummyResultTimeoutTime()));
  // The cast cuts the fraction: 0.9 left becomes 0 and stops here, 1.2 becomes 1 and goes on to
  // the layer. A negative remainder stops here too.
  if (left < 1) return;
  if (TablePlayLayer* layer = getGamePlayLayer()) layer->setDelayInStartingNewRound();
}

void RummyViewController::showTimeDelayLabelAndStartUpdate() {
  if (TablePlayLayer* layer = getGamePlayLayer()) layer->showTimeDelayLabelAndStartUpdate();
}

void RummyViewController::updateStandupButtonOnResultScrolling() {
  if (TableGameScene* scene = getGameScene()) scene->updateStandupButtonOnResultScrollingLayer();
}

// ---- Declaration screens ----

void RummyViewController::showDeclareLayer() {
  TableGameScene* scene = getGameScene();
  TablePlayLayer* layer = getGamePlayLayer();
  // Both are needed: the declare screen is not opened unless the players' animation can be stopped
  // along with it.
  if (!scene || !layer) return;
  scene->showDeclareLayer();
  layer->stopAnimatingPlayers();
}

void RummyViewController::showDeclarationStatusLayer() {
  TableGameScene* scene = getGameScene();
  if (!scene) return;
  scene->createRummyDeclarationStatusLayer(m_declarationAdLink);
  // Unlike in showDeclareLayer the game layer is optional here: the status screen has been
  // requested already, and what is left is to stop the animations and take child 89 off the seats.
  if (TablePlayLayer* layer = getGamePlayLayer()) layer->stopAnimatingPlayers();
  if (engine::Node* seats = getTableSprite()) {
    if (engine::Node* ring = seats->getChildByTag(89)) ring->removeFromParentAndCleanup(true);
  }
}

void RummyViewController::dismissDeclarationStatusLayer() {
  TableGameScene* scene = getGameScene();
  if (!scene) return;
  GameHelper::logCrash("-RummyViewController-", "dismiss DeclarationStatusLayer 1");
  // All three screens are hidden, whichever is up, so that chooseSceneAndReplay can reuse a shown
  // table scene without remains of the previous state.
  scene->hideDeclareLayer();
  scene->hideDeclarationStatusLayer();
  scene->hideResultLayer();
  GameHelper::logCrash("-RummyViewController-", "dismiss DeclarationStatusLayer 2");
}

void RummyViewController::refreshDeclarationStatusPage() {
  TableGameScene* scene = getGameScene();
  // A refresh does not create the status screen; it only updates one that exists.
  if (scene && scene->getRummyDeclarationStatusLayer()) scene->refreshPlayerInformations();
}

void RummyViewController::hideDeclarationStatusWebviews() {
  if (TableGameScene* scene = getGameScene()) scene->hideDeclarationStatusWebview();
}

void RummyViewController::showGamePlayLayer() {
  TableGameScene* scene = getGameScene();
  if (!scene) return;
  scene->hideDeclareLayer();
  scene->hideResultLayer();
  scene->showGameLayer();
  // With the link cleared, a status screen opened later gets no ad link until it is set again, as
  // copyTableFacts does from the model.
  m_declarationAdLink.clear();
}

void RummyViewController::hideDeclarationAndResultLayerAndShowGameLayer() {
  TableGameScene* scene = getGameScene();
  if (!scene) return;
  // In contrast to showGamePlayLayer this path redraws the hand and keeps the ad link.
  scene->hideDeclareLayer();
  scene->hideResultLayer();
  scene->redrawHandCardsOnGameLayer();
}

// ---- Previous hand and leaderboard ----

void RummyViewController::getAndShowPreviousHandInfo() {
  if (!app()) return;
  const auto& seam = app()->getTableSeams().getPreviousHandInfo;
  // Only asks, with the round number as text (3 becomes "3"); an empty hook means no request.
  // Storing and showing a record is left to OnGetPreviousHandInfoSuccess.
  if (seam) seam(m_tableId, std::to_string(m_roundCount));
}

void RummyViewController::OnGetPreviousHandInfoSuccess(const Zuver_Ediriz::RummyResultStruct* result) {
  // Storing comes first because the show call carries no record. Null clears the kept hand, and
  // the show step still runs.
  setPreviousHandInfo(result);
  showPreviousHandResults();
}

void RummyViewController::OnGetPreviousHandInfoError(const std::string& text) {
  if (TablePlayLayer* layer = getGamePlayLayer()) layer->OnGetPreviousHandInfoError(text);
}

void RummyViewController::showPreviousHandResults() {
  if (TablePlayLayer* layer = getGamePlayLayer()) layer->showPreviousHandInfoBtnPressed();
}

void RummyViewController::getAndShowLeaderBoardInfo() {
  if (!app()) return;
  const auto& seam = app()->getTableSeams().getLeaderBoardInfo;
  if (seam) seam(m_eventId, m_tableId);
}

void RummyViewController::OnGetLeaderBoardInfoSuccess(const Zuver_Ediriz::MttLeaderBoardInfoStruct* board) {
  setLeaderBoardInfo(board);
  showLeaderBoardInfo();
}

void RummyViewController::OnGetLeaderBoardInfoError(const std::string& text) {
  if (TablePlayLayer* layer = getGamePlayLayer()) layer->OnGetLeaderBoardInfoError(text);
}

void RummyViewController::showLeaderBoardInfo() {
  if (TablePlayLayer* layer = getGamePlayLayer()) layer->showLeaderBoardInfoBtnPressed();
}

void RummyViewController::refreshLeaderboard() {
  if (TableGameScene* scene = getGameScene()) scene->refreshLeaderboard();
}

// ---- Notices ----

void RummyViewController::showInvalidDeclareNotification(std::unique_ptr<Zuver_Ediriz::InvalidDeclareResult> record,
                                                         const Card* wildCard) {
  TableGameScene* scene = getGameScene();
  if (!record || !scene) return;  // freed
  // Listed players lead to a board built from the record; an empty list leads to the fixed text
  // about another player.
  if (!record->players.empty()) {
    dismissDeclarationStatusLayer();
    TableScreens* screens = app() ? app()->getTableScreens() : nullptr;
    auto* sceneNode = dynamic_cast<engine::Node*>(scene);
    if (screens && sceneNode) {
      // Card(0) stands in when there is no wild card. The record belongs to this call and is freed
      // when it ends, so the board must not hold on to the reference it gets.
      const Card card = wildCard ? *wildCard : Card(0);
      if (engine::Node* board = screens->createInvalidDeclarationLayer(*record, card, nullptr)) {
        sceneNode->addChild(board, 4999);
      }
    }
    return;
  }
  scene->hideDeclarationStatusLayer();
  scene->hideDeclareLayer();
  if (!app()) return;
  // During a video the message goes into a dialog with a timeout, and the return leaves open
  // popups in place. Otherwise they are removed before the new one is shown.
  if (app()->isShowingVideo()) {
    app()->showMessageDialogWithTimeout(kOtherInvalidDeclare, 4);
    return;
  }
  app()->removePopupDialogsIfAny();
  if (AppScreens* screens = app()->getScreens()) screens->createAndShowPopUpDialog("Quan Drelo", kOtherInvalidDeclare, 3211);
}

void RummyViewController::showIAmBackLayer() {
  if (TableGameScene* scene = getGameScene()) scene->showIAmBackLayer();
}

void RummyViewController::hideIAmBackLayer() {
  if (TableGameScene* scene = getGameScene()) scene->hideIAmBackLayer();
}

void RummyViewController::showTableStateInfo() {
  if (TablePlayLayer* layer = getGamePlayLayer()) layer->showTableStateInfo();
}
