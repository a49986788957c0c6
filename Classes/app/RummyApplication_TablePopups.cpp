// Table moments shown later than the message that causes them (the
// tournament announcement and the pool auto split one second after the money
// update, an invalid declaration again on re-entering the table scene), and
// the lobby's points-table chooser with the sub-layer state that re-opens it.

#include <string>

#include "AppLobbyScreen.h"
#include "DeferredPopups.h"
#include "RummyApplication.h"
#include "RummyApplication_TableArea_internal.h"
#include "TableScreenHooks.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

namespace {

void unscheduleOwn(const char* key, void* target) {
  engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  if (scheduler->isScheduled(key, target)) scheduler->unschedule(key, target);
}

// The lobby sub-layer state the chooser is re-opened with.
int pointsTableSubLayer(const std::string& tableType, bool tutorialStarted, bool flag) {
  if (tableType == "TwentyOneCards") return tutorialStarted ? 25 : (flag ? 31 : 20);
  return tutorialStarted ? 26 : (flag ? 30 : 2);
}

}  // namespace

bool RummyApplication::isInteractiveTutorialStarted() const {
  return tableAreaIfMade() && tableAreaIfMade()->interactiveTutorialStarted;
}

void RummyApplication::setInteractiveTutorialStarted(bool started) { tableArea().interactiveTutorialStarted = started; }

// ---- The points-table chooser ----

void RummyApplication::showPointsTable(const std::string& tableType, bool flag) {
  engine::Node* layer = getSceneLayer();
  if (!layer || layer->getChildByTag(table_area::kPointsTableTag) || !m_tableScreens) return;
  engine::Node* chooser = m_tableScreens->createTableSelectionLayer(tableType, flag);
  if (!chooser) return;
  setLayerState(pointsTableSubLayer(tableType, isInteractiveTutorialStarted(), flag));
  chooser->setTag(table_area::kPointsTableTag);
  layer->addChild(chooser, table_area::kPointsTableZ);
}

void RummyApplication::removePointsTable() {
  engine::Node* layer = getSceneLayer();
  engine::Node* chooser = layer ? layer->getChildByTag(table_area::kPointsTableTag) : nullptr;
  if (chooser) chooser->removeFromParentAndCleanup(true);
}

engine::Node* RummyApplication::getMoneyRummyPointsTableInfoLayer() const {
  engine::Node* layer = getSceneLayer();
  return layer ? layer->getChildByTag(table_area::kPointsTableTag) : nullptr;
}

// A chooser opened before the stakes came (a link handled with the
// configuration, whose pushes follow it) shows them once the first ones come;
// later pushes leave an open chooser as it is.
void RummyApplication::refreshOpenPointsChooser() {
  if (auto* chooser = dynamic_cast<AppPointsChooser*>(getMoneyRummyPointsTableInfoLayer())) {
    chooser->UpdateValuesAfterDeposit();
  }
}

engine::Node* RummyApplication::getPoolTableInfoLayer() const {
  engine::Node* layer = getSceneLayer();
  return layer ? layer->getChildByTag(table_area::kPoolTableTag) : nullptr;
}

// ---- Tournament announcement and auto split ----

void RummyApplication::setTournamentWinTexts(const std::string& announcement, const std::string& chips) {
  tableArea().tournamentText = announcement;
  tableArea().tournamentChips = chips;
}

void RummyApplication::showTournamentWinView(float) {
  unscheduleOwn(appcore::deferredPopup(appcore::DeferredPopup::kTournamentWin).key, this);
  TableArea& area = tableArea();
  if (!m_inBackground) {
    engine::Node* layer = getSceneLayer();
    if (!area.tournamentChips.empty()) {
      if (area.seams.showWinLoseChipsPopupDialog) {
        area.seams.showWinLoseChipsPopupDialog(area.tournamentText, area.tournamentChips, 1);
      }
    } else if (layer && m_tableScreens) {
      if (engine::Node* board = m_tableScreens->createTournamentWinLoseLayer(area.tournamentText)) {
        layer->addChild(board, table_area::kTournamentWinZ);
      }
    }
  }
  area.tournamentText.clear();
  area.tournamentChips.clear();
  clearWinLoseMessage();
}

void RummyApplication::showAutoSplit(float) {
  unscheduleOwn(appcore::deferredPopup(appcore::DeferredPopup::kAutoSplit).key, this);
  TableArea& area = tableArea();
  engine::Node* layer = getSceneLayer();
  if (layer && area.autoSplit && m_tableScreens) {
    if (engine::Node* board = m_tableScreens->createAutoSplitWinnerLayer(*area.autoSplit)) {
      layer->addChild(board, table_area::kAutoSplitZ);
    }
  }
  area.autoSplit.reset();
}

// ---- The invalid declaration shown again ----

void RummyApplication::storeInvalidDeclareData(const Zuver_Ediriz::InvalidDeclareResult* result, const Card* card) {
  clearInvalideDeclareData();
  if (!result) return;
  TableArea& area = tableArea();
  area.invalidDeclare = std::make_unique<Zuver_Ediriz::InvalidDeclareResult>(result);
  if (card) area.invalidDeclareCard = std::make_unique<Card>(*card);
}

void RummyApplication::showInvalidDeclareLayer(engine::Node* tableScene) {
  const TableArea* area = tableAreaIfMade();
  if (!tableScene || !area || !area->invalidDeclare || !area->invalidDeclareCard || !m_tableScreens) return;
  if (!dynamic_cast<TableGameScene*>(getSceneLayer())) return;
  // The board keeps copies of its own; the kept pair stays until it is cleared.
  engine::Node* board =
      m_tableScreens->createInvalidDeclarationLayer(*area->invalidDeclare, *area->invalidDeclareCard, nullptr);
  if (board) tableScene->addChild(board, table_area::kInvalidDeclareZ);
}

void RummyApplication::clearInvalideDeclareData() {
  if (!m_tableArea) return;
  m_tableArea->invalidDeclare.reset();
  m_tableArea->invalidDeclareCard.reset();
}

bool RummyApplication::hasInvalidDeclareData() const {
  return tableAreaIfMade() && tableAreaIfMade()->invalidDeclare && tableAreaIfMade()->invalidDeclareCard;
}
