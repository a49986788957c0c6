// Showing, hiding and switching the table: a table snapshot opens the table,
// the table can be left for the lobby with a follow-up action, and the
// screen turns to landscape for play and back afterwards.

#include <string>
#include <vector>

#include "xmpp/records/TableInfoStruct.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "Classes/model/RummyGame.h"
#include "AppScreens.h"
#include "HideTableEventType.h"
#include "Orientation.h"
#include "RummyApplication.h"
#include "RummyApplication_TableArea_internal.h"
#include "RummyViewController.h"
#include "StartupDecisions.h"
#include "TableScreenHooks.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserDefault.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

// Turns a table snapshot into a shown table, and later takes the player back to the lobby or to
// the login screen. A snapshot replaces the current game model, turns the screen to landscape and
// then opens the table. Leaving registers a follow-up action, starts the main scene and lets the
// model go. The state around this sits in one TableArea made on first use; until then the getters
// report defaults such as false or 0. The area also remembers that the rotation lock was lifted
// for play, so that it can be put back.
void RummyApplication::TableAreaDeleter::operator()(TableArea* area) const { delete area; }

// Makes the area on the first call, so callers can use the result without a check. The const
// getters go through tableAreaIfMade instead, which may give null and creates nothing.
RummyApplication::TableArea& RummyApplication::tableArea() {
  if (!m_tableArea) m_tableArea.reset(new TableArea());
  return *m_tableArea;
}

void RummyApplication::setTableSeams(TableSeams seams) { tableArea().seams = std::move(seams); }

// With no area yet, the static kNone is returned: the caller still gets a valid reference, and
// reading the seams does not create an area.
const RummyApplication::TableSeams& RummyApplication::getTableSeams() const {
  static const TableSeams kNone;
  return tableAreaIfMade() ? tableAreaIfMade()->seams : kNone;
}

bool RummyApplication::isInteractive21TutorialFromLink() const {
  return tableAreaIfMade() && tableAreaIfMade()->interactive21FromLink;
}
void RummyApplication::setInteractive21TutorialFromLink(bool fromLink) { tableArea().interactive21FromLink = fromLink; }
bool RummyApplication::get_check_for_mtt() const { return tableAreaIfMade() && tableAreaIfMade()->checkForMtt; }
void RummyApplication::set_check_for_mtt(bool check) { tableArea().checkForMtt = check; }
int RummyApplication::getActiveTableRetryCount() const {
  return tableAreaIfMade() ? tableAreaIfMade()->activeTableRetries : 0;
}
void RummyApplication::setActiveTableRetryCount(int count) { tableArea().activeTableRetries = count; }
bool RummyApplication::isTableShufflingPopupShowing() const {
  return tableAreaIfMade() && tableAreaIfMade()->shufflePopupShowing;
}
void RummyApplication::setTableShufflingPopupStatus(bool showing) { tableArea().shufflePopupShowing = showing; }
bool RummyApplication::isTableShuffleNotification() const {
  return tableAreaIfMade() && tableAreaIfMade()->shuffleNotification;
}
void RummyApplication::setTableShuffleNotification(bool pending) { tableArea().shuffleNotification = pending; }
double RummyApplication::getTableShuffleNotificationShowTime() const {
  return tableAreaIfMade() ? tableAreaIfMade()->shuffleNotificationTime : 0;
}
void RummyApplication::setTableShuffleNotificationShowTime(float time) {
  tableArea().shuffleNotificationTime = static_cast<double>(time);
}
bool RummyApplication::isRotationUnlocked() const { return tableAreaIfMade() && tableAreaIfMade()->rotationUnlocked; }

namespace {

const std::map<std::string, std::string> kYes{{"value", "Yes"}};

bool storedBool(const char* key) { return engine::UserDefault::getInstance()->getBoolForKey(key, false); }

// Flushes at once, so that a once-only mark is written out before the application can be closed.
void storeBool(const char* key, bool value) {
  engine::UserDefault::getInstance()->setBoolForKey(key, value);
  engine::UserDefault::getInstance()->flush();
}

}  // namespace

// ---- The table snapshot ----

void RummyApplication::OnTableInformationReceived(Zuver_Ediriz::TableInfoStruct* info) {
  // Takes over the raw pointer, so the snapshot is freed on every way out. A null snapshot still
  // closes the message dialog, runs the first-play events and resets the retry counts before the
  // return further down.
  std::unique_ptr<Zuver_Ediriz::TableInfoStruct> owned(info);
  set_check_for_mtt(false);
  GameHelper::logCrash("TableInfoReceived", "TableInfoReceived 1");
  removeMessageDialog();
  // The stored mark makes these events go out once: a missing key reads as false, and the mark is
  // set right after sending.
  if (!storedBool("FirstTimePlay")) {
    sendEventsToAppsFlyerAndSingular("First Game Played", kYes);
    logConfiguredEvent("first_game_played", kYes);
    storeBool("FirstTimePlay", true);
  }
  setActiveTableRetryCount(0);
  resetActiveTableJoinAttempts();  // a table shows: the rejoin bound starts again
  if (!owned) return;
  // The player's own join built the table the login's check found waiting.
  forgetOwnJoin();
  setRummyGame(nullptr);
  // Kept while the snapshot is being turned into a table, so that a lobby
  // started meanwhile does not discard it.
  m_gameKept = true;
  // Set after the null check, so the early return cannot leave this flag or m_gameKept switched
  // on.
  m_isBuildingTable = true;
  setRummyGame(RummyGame::initWithTableInfoStruct(owned.get(), tableServices()));
  setTableShufflingPopupStatus(false);
  removeTableShufflePopupDialog();
  tableSwitchToLandscape(true);
  // The game may be missing here, because the first build gave none or because it was cleared
  // during the turn to landscape. The snapshot is still owned, so the model can be built from it
  // once more.
  if (!m_rummyGame) setRummyGame(RummyGame::initWithTableInfoStruct(owned.get(), tableServices()));
  // The model asks whether grouping is on while it is built, when it is not
  // the current game yet (and the answer is no): the user's groups that the
  // server kept are restored now that it is.
  if (m_rummyGame && isGroupingEnabledOnTable()) m_rummyGame->setGroupsOfCards(owned->grouped_cards);
  GameHelper::logCrash("TableInfoReceived", "showRummyTable 2");
  showRummyTable(m_rummyGame.get());
  GameHelper::logCrash("TableInfoReceived", "TableInfoReceived 2");
  setLayerState(appcore::kNoSubLayer);
  // Both marks are dropped once the table has been shown; until then a lobby starting up must
  // leave the new game alone.
  m_gameKept = false;
  m_isBuildingTable = false;
  if (m_rummyGame && m_rummyGame->isTournamentTable()) sendTournamentSnapshotEvents();
}

void RummyApplication::sendTournamentSnapshotEvents() {
  for (int twice = 0; twice < 2; ++twice) {
    sendEventsToAppsFlyerAndSingular("Game Launched", kYes);
    logConfiguredEvent("gamelaunch", kYes);
  }
  engine::UserDefault* store = engine::UserDefault::getInstance();
  // Counts tournament snapshots up to 100 and then stops writing. The launch events above are
  // outside this limit and still go out.
  const int played = store->getIntegerForKey("HowManyTournamentsPlayedAppsflyerCountKey", 0);
  if (played >= 100) return;
  store->setIntegerForKey("HowManyTournamentsPlayedAppsflyerCountKey", played + 1);
  store->flush();
  // The stored count is the one before this snapshot, so these values are the 1st, 5th, 10th, 50th
  // and 100th. With 4 stored, 5 is written and the event carries "5".
  if (played == 0 || played == 4 || played == 9 || played == 49 || played == 99) {
    const std::map<std::string, std::string> count{{"value", std::to_string(played + 1)}};
    sendEventsToAppsFlyerAndSingular("Total number of Tournaments Played", count);
    logConfiguredEvent("total_tournaments_played", count);
  }
}

// ---- Leaving the table ----

void RummyApplication::hideRummyTableWithEventTypeAndPerformEventWithData(int type, const std::string& data) {
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, "hideRummyTableWithEventTypeAndPerformEventWithData 1",
                                      "\t");
  if (leavesTutorialWithoutLogin()) {
    // The offline tutorial played before any login: the lobby would wait
    // under "Logged Out" for a login that nothing starts. The player goes
    // where a logged-out player starts, the login screen; the scene is
    // replaced after the tutorial's own handler has returned.
    setRummyGame(nullptr);
    // The task runs after this method has returned, so it checks the flag before touching the
    // application.
    std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([this, alive] {
      if (alive->alive()) showLoginScene();
    });
    return;
  }
  // Registered before StartMainScene, so the notice that the main scene is shown cannot be missed.
  // The lambda copies type and data because it runs after the caller's arguments may be gone.
  listenOnceForShowMainScene([this, type, data] {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG,
                                        "hideRummyTableWithEventTypeAndPerformEventWithData 2", "\t");
    if (!m_inBackground) m_tableController.reset();
    performHideFollowUp(type, data);
  });
  StartMainScene();
  setRummyGame(nullptr);
}

// True when three things hold: the table is a tutorial, no session is connected or connecting, and
// the stored user id and expiry would lead to the login screen at this moment.
bool RummyApplication::leavesTutorialWithoutLogin() const {
  if (!isTutorialTable()) return false;
  if (m_session && m_session->GetJabber() && !m_session->GetJabber()->IsLoggedOut()) return false;
  engine::UserDefault* store = engine::UserDefault::getInstance();
  return appcore::showStartingScene(store->getStringForKey(appcore::kStoredUserIdKey),
                                    store->getStringForKey(appcore::kStoredExpiryKey),
                                    CMainApp::GetUTCTimeIntervalSince1970()) == appcore::FirstScene::kLogin;
}

void RummyApplication::performHideFollowUp(int type, const std::string& data) {
  const TableSeams& seams = tableArea().seams;
  engine::Node* layer = getSceneLayer();
  // Stays null unless the main scene is showing and its layer offers the lobby actions; the cases
  // that need it then do nothing.
  auto* lobby = getMainScene() ? dynamic_cast<LobbyTableActions*>(layer) : nullptr;
  switch (type) {
    case SHOW_PROMOTIONS:
      if (seams.showPromotionalGamesView) seams.showPromotionalGamesView();
      break;
    // Both types join the table named by data and differ just in the text of the waiting dialog.
    case SWITCH_TABLE:
    case JOIN_TABLE:
      showMessageDialog(type == SWITCH_TABLE ? "Switching table..." : "Connecting to rummy tables...");
      if (seams.joinTable) seams.joinTable(false, data, "", "");
      break;
    case FACEBOOK_LOGIN:
      loginWithFbPressed();
      break;
    case CREATE_PRIVATE_TABLE:
      if (lobby) lobby->createAPrivateTableCB();
      break;
    case PLAY_NOW:
      if (lobby) lobby->quandreloNowCB();
      break;
    case JOIN_TOURNAMENT_TABLE:
      if (lobby) lobby->joinTournamentTableCB();
      break;
    case OPEN_WEB_VIEW:
      if (getMainScene() && m_tableScreens) {
        if (engine::Node* web = m_tableScreens->createWebViewLayer(data, "Quandrelo")) layer->addChild(web, 50);
      }
      break;
    case ASK_FOR_TUTORIAL:
      if (getMainScene() && storedBool("interactive_tutorial_complete") && seams.showAskForTutorial) {
        seams.showAskForTutorial("", "interactive_tutorial_complete");
      }
      break;
    case PLAY_21_CARD_NOW:
      // The same state pointsTableSubLayer gives for "TwentyOneCards" with neither tutorial nor
      // flag set. Just the state is set here; no chooser is created.
      setLayerState(20);
      break;
    default:
      break;
  }
}

// ---- Orientation for the table ----

void RummyApplication::tableSwitchToLandscape(bool toTable) {
  if (toTable) {
    m_tableLandscape = true;
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    // The lock is lifted before the turn, and just when the window is not already wide. A 1080 by
    // 1920 frame lifts it, 1920 by 1080 does not, and a square frame counts as not wide.
    if (!(frame.width > frame.height)) resetVariableForGamePlay(false);
    toOrientation(false, true, "landscape");
    return;
  }
  // On the way back the user's stored choice decides. With "landscape" or nothing stored, the
  // screen stays as it is.
  m_tableLandscape = false;
  const std::string stored = engine::UserDefault::getInstance()->getStringForKey(appcore::kUserOrientationKey);
  if (stored == "portrait") {
    resetVariableForGamePlay(false);
    toOrientation(true, false, "portrait");
  } else if (stored == "automode") {
    resetVariableForGamePlay(false);
    toOrientation(true, false, androidFocusChnaged());
  }
}

// False lifts the rotation lock for play; true puts it back if it was lifted here before. Stored
// values other than "portrait" and "landscape", "automode" among them, leave the lock alone.
void RummyApplication::resetVariableForGamePlay(bool restore) {
  const std::string stored = engine::UserDefault::getInstance()->getStringForKey(appcore::kUserOrientationKey);
  if (stored != "portrait" && stored != "landscape") return;
  TableArea& area = tableArea();
  if (!restore) {
    GameHelper::setGameRotationLockvalue(false);
    area.rotationUnlocked = true;
  } else if (area.rotationUnlocked) {
    area.rotationUnlocked = false;
    GameHelper::setGameRotationLockvalue(true);
    // rotationUnlocked was cleared two lines up, so this passes false.
    GameHelper::setGameRotationvalue(area.rotationUnlocked);
  }
}

void RummyApplication::removeTableShufflePopupDialog() {
  engine::Node* layer = getSceneLayer();
  if (!layer || !(getMainScene() || getRummyGameScene())) return;
  // A copy: removing a dialog changes the children.
  const auto children = layer->getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if ((*it)->getTag() != table_area::kTableShufflePopupTag) continue;
    // The tag alone is not enough: a node with the same tag that is not an AppPopUpDialog is left
    // in place.
    if (auto* popup = dynamic_cast<AppPopUpDialog*>(*it)) popup->removeDialog();
  }
}
