// The table controller's queue, states, screen lookups, seats and the setters
// it forwards to the model.

#include "RummyViewController.h"

#include "xmpp/records/AddCashStruct.h"
#include "xmpp/records/InvalidDeclareResult.h"
#include "xmpp/records/MttCppInfoStruct.h"
#include "xmpp/records/MttLeaderBoardInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/XmppAddress.h"
#include "xmpp/session/CMainApp.h"
#include "velmo/GameHelper.h"
#include "Classes/model/RummyGame.h"
#include "TableFace.h"
#include "TableScreenHooks.h"
#include "TutorialAddresses.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

// The constructor and destructor are defined here because the header only forward declares the
// record structs. Destroying the unique_ptr members needs the full definitions, which this file's
// includes supply.
RummyViewController::RummyViewController() = default;

RummyViewController::~RummyViewController() = default;

void RummyViewController::updateUIOnNetworkEvent(std::unique_ptr<RummyAnimations> animation) {
  if (!m_animations || !animation) return;
  GameHelper::logCrash("UPDATE UI ON NETWORK EVENT", "networkEvent " + std::to_string(animation->getEvent()));
  // Both flags are set only for an event that really enters the queue, and before the push,
  // because the move leaves the pointer empty.
  if (animation->getEvent() == ANIMATE_HAND_CARDS) m_liveDealQueued = true;
  if (animation->getEvent() == ANIMATE_PLAYER_TURN_RECEIVED) m_liveTurnQueued = true;
  m_animations->push_back(std::move(animation));
  TableFace* app = TableFace::current();
  if (app && app->IsApplicationRunningInBackground()) return;  // the screen's own tick drains them later
  // Without an application object the foreground is assumed. Without a game layer the entry simply
  // stays queued until something takes it off.
  if (TablePlayLayer* layer = getGamePlayLayer()) layer->updateGame(0);
}

std::unique_ptr<RummyAnimations> RummyViewController::removeAnimationArrayFirstElem() {
  if (!m_animations || m_animations->empty()) return nullptr;
  // The entry is moved out before pop_front destroys its slot. The caller then owns it, and null
  // means there is nothing to play.
  std::unique_ptr<RummyAnimations> first = std::move(m_animations->front());
  m_animations->pop_front();
  return first;
}

// Wraps the payload in an event and sends it by exactly one route: through the application object
// when there is one, else straight into this controller's queue. The code is cast unchecked, so it
// must be a valid RummyAnimationEvent value.
void RummyViewController::raise(int event, std::shared_ptr<void> item, bool flag) {
  auto animation = std::make_unique<RummyAnimations>(static_cast<RummyAnimationEvent>(event), std::move(item));
  animation->setEanFlag(flag);
  if (TableFace* app = TableFace::current()) {
    app->updateUIOnNetworkEvent(std::move(animation));
  } else {
    updateUIOnNetworkEvent(std::move(animation));
  }
}

// ---- Table state ----

void RummyViewController::setSitting() {
  // Reads the old state, so it must run before the next line overwrites it. Sitting down from
  // TABLE_JUST_CREATED sets the flag; a second call finds SITTING_AND_WAITING and clears it, after
  // which shouldShowPrivateTable turns false.
  m_firstSit = m_tableState == TABLE_JUST_CREATED;
  m_tableState = SITTING_AND_WAITING;
}

void RummyViewController::setTableState(const RummyGame* game) {
  if (!game) return;
  // The model numbers its states differently, so a plain cast would go wrong: model state 9 means
  // DECK_CARD_RECEIVED, which is 8 here, while 9 here is THROWING_CARD. PICK_GOING_ON,
  // THROWING_CARD and CARD_THROWN have no model state and come only from the controller's own
  // setters.
  switch (game->getGameState()) {
    case 0: m_tableState = TABLE_JUST_CREATED; break;
    case 1:
    // Goes through setSitting rather than assigning the state, so that the first-sit flag is kept
    // up to date too.
    case 2: setSitting(); break;
    case 3: m_tableState = WAITING_GAME_START; break;
    case 4: m_tableState = DEALING_HAND_CARDS; break;
    case 5:
    case 6: m_tableState = GAME_STARTED; break;
    case 7: m_tableState = MY_TURN; break;
    case 8: m_tableState = FACEUP_CARD_PICKED; break;
    case 9: m_tableState = DECK_CARD_RECEIVED; break;
    case 10: m_tableState = OTHER_PLAYER_TURN; break;
    case 11: m_tableState = DECLARING; break;
    case 12: m_tableState = DECLARED; break;
    case 13: m_tableState = RESULT_RECEIVED; break;
    case 14: m_tableState = GAME_RESET; break;
    default: break;
  }
}

bool RummyViewController::takeTurnSound(int seat, bool live) {
  const std::pair<int, int> turn{seat, gettimeoutStartTime()};
  // Example: a live turn on seat 2 starting at 100 stores {2, 100} and sounds. Showing it again
  // with live false matches the pair and stays silent, while a start of 130 differs and sounds.
  // The start is held in whole seconds, so the comparison is exact.
  if (!live && turn == m_soundedTurn) return false;
  m_soundedTurn = turn;
  return true;
}

bool RummyViewController::isTutorialTable() const { return m_tableId == appcore::kTutorialTableAddress; }

bool RummyViewController::isLadderTournament() const {
  return CMainApp::GetUTCTimeIntervalSinceCurrent(m_ladderTournamentEnd) > 0 || isMTTTournamentTable();
}

// ---- Screen lookups ----

TableGameScene* RummyViewController::getGameScene() const {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // The game scene is looked for as the running scene's second child, so the count must be checked
  // before index 1 is read. The cast gives null when another kind of node sits there, and the
  // lookups below then answer null or false.
  if (!scene || scene->getChildrenCount() < 2) return nullptr;
  return dynamic_cast<TableGameScene*>(scene->getChildren()[1]);
}

TablePlayLayer* RummyViewController::getGamePlayLayer() const {
  TableGameScene* scene = getGameScene();
  return scene ? scene->getGamePlayLayer() : nullptr;
}

engine::Node* RummyViewController::getTableSprite() const {
  TablePlayLayer* layer = getGamePlayLayer();
  return layer ? layer->getTableSprite() : nullptr;
}

engine::Node* RummyViewController::getMyPlayerObject() const {
  // The cast yields null both for a missing sprite and for one of another type, so the single test
  // below covers both.
  auto* seats = dynamic_cast<TableSeatsSprite*>(getTableSprite());
  return seats ? seats->getMyPlayerObject() : nullptr;
}

bool RummyViewController::isShowingDeclareLayer() const {
  TableGameScene* scene = getGameScene();
  return scene && scene->isShowingDeclareLayer();
}

bool RummyViewController::isWildCard(int value, int code) const {
  TablePlayLayer* layer = getGamePlayLayer();
  return layer && layer->isWildCard(value, code);
}

bool RummyViewController::isValueCard(int value, int code, int suit) const {
  TablePlayLayer* layer = getGamePlayLayer();
  return layer && layer->isValueCard(value, code, suit);
}

namespace {

RummyGame* currentGame() {
  TableFace* app = TableFace::current();
  return app ? app->getRummyGame() : nullptr;
}

}  // namespace

RummyPlayerWithCards* RummyViewController::getMyPlayer() const {
  const RummyGame* game = currentGame();
  // The stored pointer can outlive its record, so it is handed out only after the current model
  // confirms that it still holds it. Use this getter rather than reading m_myPlayer directly.
  return m_myPlayer && game && game->holdsPlayerRecord(m_myPlayer) ? m_myPlayer : nullptr;
}

const Card* RummyViewController::getOtherWildCard() const {
  RummyGame* game = currentGame();
  return game ? game->getOtherWildCard() : nullptr;
}

std::string RummyViewController::getZiveziInfo() const {
  RummyGame* game = currentGame();
  return game ? game->getZiveziInfo() : std::string();
}

// ---- Seats ----

std::vector<RummyPlayerWithCards*> RummyViewController::getPlayersArray() const {
  std::vector<RummyPlayerWithCards*> players;
  RummyGame* game = currentGame();
  if (!game) return players;
  const std::string declarer = XmppAddress::bare(m_declarer);
  // Seats count from 1 and include the maximum. With a maximum of 0 the list is empty.
  for (int seat = 1; seat <= m_maxPlayers; ++seat) {
    RummyPlayerWithCards* player = game->getPlayerAtIndex(seat);
    if (!player || !(player->isPlaying() || player->hasDeclared())) continue;
    // The empty check keeps a player with an empty id from passing as the declarer while nobody
    // has declared.
    const bool isDeclarer = !declarer.empty() && XmppAddress::bare(player->getPlayerId()) == declarer;
    if (isDeclarer) {
      // With seats 1, 2 and 3 playing and seat 3 declaring, the list runs 3, 1, 2. Gaps are
      // skipped as well, so a position in the list is not a seat number.
      players.insert(players.begin(), player);
    } else {
      players.push_back(player);
    }
  }
  return players;
}

RummyPlayerWithCards* RummyViewController::getPlayerForId(const std::string& address) const {
  // Exact bare-address equality: an empty address matches nobody, and one
  // address never matches another that merely contains it.
  const std::string wanted = XmppAddress::bare(address);
  if (wanted.empty()) return nullptr;
  // Searches the filtered list, so someone seated who neither plays nor has declared is not found.
  for (RummyPlayerWithCards* player : getPlayersArray()) {
    if (XmppAddress::bare(player->getPlayerId()) == wanted) return player;
  }
  return nullptr;
}

// ---- Setters passed on to the model ----

void RummyViewController::setWatcherMsg(const std::string& text) {
  // The controller's copy is written even when there is no model; a current model gets the same
  // value. The setters down to setCurrentUserRank follow this pattern.
  m_watcherMsg = text;
  if (RummyGame* game = currentGame()) game->setWatcherMsg(text);
}

void RummyViewController::setTableLevel(const std::string& text) {
  m_tableLevel = text;
  if (RummyGame* game = currentGame()) game->setTableLevel(text);
}

void RummyViewController::setNewZiveziRuleVal(bool on) {
  m_newZiveziRule = on;
  if (RummyGame* game = currentGame()) game->setNewZiveziRule(on);
}

void RummyViewController::setAddCashBtnStatus(bool on) {
  m_addCashButton = on;
  if (RummyGame* game = currentGame()) game->setAddCashBtnStatus(on);
}

void RummyViewController::setCPPHeading(const std::string& text) {
  m_cppHeading = text;
  if (RummyGame* game = currentGame()) game->setCPPHeading(text);
}

void RummyViewController::setTotalUsers(const std::string& text) {
  m_totalUsers = text;
  if (RummyGame* game = currentGame()) game->setTotalUsers(text);
}

void RummyViewController::setCurrentUserRank(const std::string& text) {
  m_userRank = text;
  if (RummyGame* game = currentGame()) game->setUserRank(text);
}

void RummyViewController::setCPPInfo(const Zuver_Ediriz::MttCppInfoStruct* info) {
  // Whether the record was handed over used to depend on whether a box was
  // kept, which no caller can know: it is never taken, only copied.
  if (!info) return;
  if (RummyGame* game = currentGame()) game->setCPPInfo(std::make_unique<Zuver_Ediriz::MttCppInfoStruct>(info));
  // The new copy is built before the old one is freed, so the argument may be the kept record
  // itself. With no box kept, only the model receives a copy.
  if (m_cppInfo) m_cppInfo = std::make_unique<Zuver_Ediriz::MttCppInfoStruct>(info);
}

void RummyViewController::setWildCard(const Card* card) {
  // Only the base value is carried over into the new card. Passing null clears the wild card.
  m_wildCard = card ? std::make_unique<Card>(card->getbaseVal()) : nullptr;
}
