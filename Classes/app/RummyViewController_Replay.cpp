// The snapshot replay: a table shown in the middle of its game is copied from
// the model and redrawn from a short, fixed series of UI events.

#include <cstdio>

#include "RummyViewController.h"

#include "xmpp/records/AddCashStruct.h"
#include "xmpp/records/CPPAdminMessage.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/CardInfoStruct.h"
#include "xmpp/records/MttCppInfoStruct.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/session/CMainApp.h"
#include "velmo/GameHelper.h"
#include "Classes/model/RummyGame.h"
#include "TableFace.h"
#include "SceneManager.h"
#include "TableScreenHooks.h"
#include "engine/core/ActionComposite.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/UserDefault.h"

namespace {

constexpr const char* kTag = "-RummyViewController-";

void crumb(const char* step) { GameHelper::logCrash(kTag, step); }

std::string codeText(const Card* card) { return card ? std::to_string(card->getbaseVal()) : std::string(); }

// The default text form of a floating-point number: at most six significant
// digits, no trailing zeros (10 -> "10", 0.5 -> "0.5").
std::string numberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

void RummyViewController::setRummyGame(RummyGame* game) {
  crumb("setRummyGame 1");
  m_firstSit = false;
  TableFace* app = TableFace::current();
  if (app && app->IsApplicationRunningInBackground()) return;
  if (!game) {
    // Nothing is copied; a controller made without a table still starts
    // its (empty) queue once, so the events of the table that follows are kept.
    if (!m_animations) m_animations = std::make_unique<AnimationQueue>();
    return;
  }
  m_animations.reset();
  m_newZiveziRule = game->getNewZiveziRule();
  m_tableLevel = game->getTableLevel();
  m_addCashButton = game->getAddCashBtnStatus();
  m_watcherMsg = game->getWatcherMsg();
  m_cppHeading = game->getCPPHeading();
  m_userRank = game->getUserRank();
  m_totalUsers = game->getTotalUsers();
  m_animations = std::make_unique<AnimationQueue>();
  m_liveDealQueued = m_liveTurnQueued = false;
  copyTableFacts(*game);
  if (game->getIsJokerPickable() == "true") m_jokerPickable = true;
  m_declaringMsg = game->getDeclarationMsg();
  if (app) app->removeMessageDialog();
  chooseSceneAndReplay(game);
  m_adsOnTable = game->areAdsEnabledOnTable();
}

void RummyViewController::copyTableFacts(const RummyGame& game) {
  m_tableId = game.getTableId();
  m_myIndex = game.getMyIndex();
  m_maxPlayers = game.getMaxPlayers();
  setTableState(&game);
  m_animatingSeat = game.getAnimatingPlayerKey();
  m_tableType = game.getTableType();
  m_declareTimeoutTime = game.getDeclareTimeoutTime();
  m_standupNextRound = game.isStandupNextRound();
  m_moveCount = game.getMoveCount();
  m_pointValue = game.getPointValue();
  m_roundCount = game.getRoundCount();
  m_deckCount = game.getDeckCount();
  settimeoutStartTime(game.getTimeoutStartTime());
  settimeoutEndTime(game.getTimeoutEndTime());
  setCumulativeTime(game.getCumulativeTime());
  setExtraTimeDuration(game.getExtraTimeDuration());
  m_adProvider = game.getAdProvider();
  m_declarationAdLink = game.getAdLink();
  m_topAdProvider = game.getTopAdProvider();
  m_topAdLink = game.getTopAdLink();
  m_myPlayer = game.myPlayer();
  m_showSwitchTable = game.getShowSwitchTable();
  m_declarer = game.getDeclarePlayer();
  m_ladderTournamentEnd = game.getLadderTournamentTimeLeft();
  m_miniJokerShow = game.getMiniJokerShowStatus();
  const Zuver_Ediriz::MttCppInfoStruct* box = game.getCPPInfo();
  m_cppInfo = box ? std::make_unique<Zuver_Ediriz::MttCppInfoStruct>(box) : nullptr;
  m_maxPoint = game.getMaxPoint();
  m_finalTable = game.getFinalTableStatus();
  m_nextCppValue.clear();
  m_timerValue.clear();
  m_eventId = game.getEventId();
  m_mttType = game.getMTTType();
  m_reportHeader = game.getReportButtonHeader();
  m_reportUrl = game.getReportButtonUrl();
  m_reportStatus = game.getReportButtonStatus();
  TableFace* app = TableFace::current();
  const bool doubleTier = app && (app->getTierType() == "double_tier" || app->isInteractive21TutorialFromLink());
  m_multiLineCards = m_tableType == 5 && doubleTier;
  m_tournamentBuyIn = game.getTournamentBuyInAmt();
  m_tournamentWin = game.getTournamentWinAmt();
  m_dfpMap = game.getDfpMap();
}

void RummyViewController::chooseSceneAndReplay(RummyGame* game) {
  TableFace* app = TableFace::current();
  TableScreens* screens = app ? app->getTableScreens() : nullptr;
  TableGameScene* shown = getGameScene();
  engine::Scene* made = nullptr;
  if (isTutorialTable()) {
    if (shown && shown->isTutorialScene()) {
      crumb("setRummyGame 2");
      shown->setRummyViewController(this);
      crumb("setRummyGame 3");
      processGamePlayEvent(game);
      return;
    }
    crumb("setRummyGame 4");
    made = screens ? screens->createTutorialTableScene(this) : nullptr;
    if (app) app->removeMessageDialog();
    if (made) SceneManager::getInstance()->addScene(made);
    crumb("setRummyGame 5");
  } else if (shown && !shown->isTutorialScene() && !(app && app->isApplicationScreenSizeChanged())) {
    // (The tutorial's scene plays its own bot: a live table gets a table scene of its own.)
    crumb("setRummyGame 6");
    dismissDeclarationStatusLayer();
    if (app) app->removePopupDialogsIfAny();
    crumb("setRummyGame 6-1");
    if (app && app->getGamePlayLayer()) shown->deleteGamePlayLayer();
    shown->setRummyViewController(this);
    crumb("setRummyGame 7");
    if (m_tableState >= RESULT_RECEIVED) {
      if (TablePlayLayer* layer = shown->getGamePlayLayer()) layer->removeTempObjectsFromTable();
    }
    processGamePlayEvent(game);
    return;
  } else {
    crumb("setRummyGame 8");
    made = screens ? screens->createTableScene(this) : nullptr;
    if (app) app->removeMessageDialog();
    if (made) SceneManager::getInstance()->addScene(made);
    if (app && app->isApplicationScreenSizeChanged()) app->setValueIfScreenSizeChanged(false);
    crumb("setRummyGame 9");
    if (shown && m_tableState >= RESULT_RECEIVED) {
      if (TablePlayLayer* layer = shown->getGamePlayLayer()) layer->removeTempObjectsFromTable();
    }
  }
  if (!made) return;
  // Deferred until the new scene runs, so that its game layer exists. The
  // table may have been replaced (or this controller dropped) by then: the
  // replay runs only for the game and controller the application still holds.
  // The model may have moved on meanwhile (my declaring accepted while the
  // old scene still showed the declare screen): the replay follows the
  // model's state now, or it would draw a declaring table as still playing.
  made->runAction(engine::Sequence::create(engine::CallFunc::create([this, game] {
    TableFace* current = TableFace::current();
    if (current && current->getTableController() == this && current->getRummyGame() == game) {
      setTableState(game);
      processGamePlayEvent(game);
    }
  })));
}

void RummyViewController::processGamePlayEvent(RummyGame* game) {
  if (!game) return;
  if (isGameRunning()) replayHandAndTurn(*game);
  replayResultAndNotices(*game);
}

void RummyViewController::replayHandAndTurn(RummyGame& game) {
  auto hand = std::make_unique<Zuver_Ediriz::RummyHandCardsInfoStruct>();
  hand->table_jid = m_tableId;
  if (RummyPlayerWithCards* mine = game.myPlayer()) {
    for (const auto& card : mine->gethandCards()) {
      hand->hand_cards.emplace_back(std::to_string(card->getbaseVal()), card->getGroupKey());
    }
  }
  if (const Card* wild = game.getWildCard()) {
    setWildCard(wild);
    hand->wildcard = codeText(wild);
  }
  hand->newwildcard = codeText(game.getOtherWildCard());
  hand->upperwildcard = codeText(game.getUpperWildCard());
  hand->lowerwildcard = codeText(game.getLowerWildCard());
  hand->floorcard = codeText(game.getFaceupCard());
  hand->deckcount = std::to_string(m_deckCount);
  hand->pointvalue = numberText(m_pointValue);
  hand->roundno = std::to_string(m_roundCount);
  crumb("setRummyGame 10");
  hand->isRebuilt = true;
  // A deferred replay runs once the new scene does; a deal pushed meanwhile
  // is already queued (and may be on the screen, rearranged by the player).
  // Its copy from the model would deal the same hand again and undo the
  // player's groups, so it is left out; likewise the turn below.
  if (!m_liveDealQueued) raise(ANIMATE_HAND_CARDS_RESTORED, makeTableEventItem(std::move(hand)));
  crumb("setRummyGame 11");

  RummyPlayerWithCards* turnPlayer = game.getPlayerAtIndex(m_animatingSeat);
  if (m_tableState == DECLARING || m_tableState == DECLARED) {
    animateForDeclaringOrWaitingForResults();
  } else if (turnPlayer && !m_liveTurnQueued) {
    auto turn = std::make_unique<CPPTurnReceived>();
    turn->table_jid = m_tableId;
    turn->player = turnPlayer->getPlayerId();
    turn->turn_start_time = gettimeoutStartTime();
    turn->turn_deadline = gettimeoutEndTime();
    turn->extra_time_deadline = getCumulativeTime();
    turn->extra_time = getExtraTimeDuration();
    turn->jokerpickable = game.getIsJokerPickable();
    turn->movecount = std::to_string(m_moveCount);
    crumb("setRummyGame 12");
    raise(ANIMATE_PLAYER_TURN_RESTORED, makeTableEventItem(std::move(turn)));
    crumb("setRummyGame 13");
  }
}

void RummyViewController::replayResultAndNotices(RummyGame& game) {
  m_dialogTimeoutTime = 0;
  const Zuver_Ediriz::RummyResultStruct* result = game.getRummyResultStruct();
  if (result && !result->players.empty() &&
      static_cast<long long>(CMainApp::GetUTCTimeIntervalSinceCurrent(result->result_deadline)) >= 3) {
    m_result = std::make_unique<Zuver_Ediriz::RummyResultStruct>(result);
    m_result->fresh = false;  // the seats' chips stay as they are
    m_dialogTimeoutTime = m_result->result_deadline;
    crumb("setRummyGame 14");
    raise(ANIMATE_RESULTS_RECEIVED, makeTableEventItem(new Zuver_Ediriz::RummyResultStruct(m_result.get())));
    crumb("setRummyGame 15");
  }
  if (game.getAdminMsgDataToGame()) {
    crumb("setRummyGame 16");
    raise(ANIMATE_ADMIN_MESSAGE, game.getAdminMsgDataToGame());  // the model's own record, shared
    crumb("setRummyGame 17");
  }
  if (!game.getPlayerMoneyUpdatedData().empty()) {
    crumb("setRummyGame 18");
    raise(ANIMATE_TABLE_UPDATE_MONEY_RECEIVED, nullptr);
    crumb("setRummyGame 19");
  }
  if (const Zuver_Ediriz::AddCashStruct* chips = game.getUpdateSeatChipsData()) {
    crumb("setRummyGame 20");
    // The event holds a copy of the model's record, flagged as the stored
    // get-chips record (a live code 1 carries a seat update): the model frees
    // its record at the next seat update, which may come before the queue
    // plays this event.
    raise(ANIMATE_TABLE_UPDATE_RECEIVED, std::make_shared<Zuver_Ediriz::AddCashStruct>(chips), true);
    crumb("setRummyGame 21");
  }
}

void RummyViewController::animateForDeclaringOrWaitingForResults() {
  raise(ANIMATE_CHECK_FOR_DECLARING_OR_DECLARED, nullptr);
}

void RummyViewController::checkIfDeclaringOrWaitingForResults() {
  if (m_tableState == DECLARING) {
    TableGameScene* scene = getGameScene();
    TablePlayLayer* layer = getGamePlayLayer();
    if (scene && (!scene->isShowingDeclareLayer() || !(layer && layer->getDeclarationDialogBox())) && layer &&
        layer->getRummyCardCount() > 0) {
      showDeclareLayer();
      return;
    }
  } else if (m_tableState == DECLARED) {
    showDeclarationStatusLayer();
  }
  if (!m_declaringMsg.empty()) {
    if (TablePlayLayer* layer = getGamePlayLayer()) layer->showDeclareMsg(m_declaringMsg);
  }
}

void RummyViewController::checkIfTutorialNotStarted() {
  if (engine::UserDefault::getInstance()->getBoolForKey("is_tutorial_game_card_distributed", true)) return;
  if (TablePlayLayer* layer = getGamePlayLayer()) layer->processTutorialGame();
}
