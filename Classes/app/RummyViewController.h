#pragma once
// The table controller: the one object through which the table screens and
// the table model meet.
//
// Main thread. It receives the model's UI events (CallBackHandler) and keeps
// them, oldest first, for the table screen to play one at a time; and it keeps
// the table state machine that tells the screens what the user may do now.
// The application object owns it and keeps it across tables. The copy of the
// table facts for the screens and the user's actions are later areas of this
// class.

#include <deque>
#include <memory>
#include <string>

#include "CallBackHandler.h"
#include "PickCardType.h"
#include "Classes/model/RummyAnimations.h"
#include "RummyTableState.h"

class RummyGame;

class RummyViewController : public CallBackHandler {
 public:
  using AnimationQueue = std::deque<std::unique_ptr<RummyAnimations>>;

  RummyViewController() = default;
  virtual ~RummyViewController() = default;

  // Queues the UI event (dropped before the first table was set). The table
  // screen plays the queue on its own tick.
  void updateUIOnNetworkEvent(std::unique_ptr<RummyAnimations> animation) override;
  void updateAvatarForID(const std::string& playerId) override {}
  void reSyncGame() override {}

  // Takes the table facts of a new model and starts a new, empty UI event
  // queue (events still queued are dropped). The model stays the application's.
  virtual void setRummyGame(const RummyGame* game);

  // The queue itself, for the table screen; null before the first table.
  AnimationQueue* getanimationArray() { return m_animations.get(); }
  // Takes the oldest entry off the queue and hands it to the caller.
  std::unique_ptr<RummyAnimations> removeAnimationArrayFirstElem();

  const std::string& getTableId() const { return m_tableId; }
  int getmyIndex() const { return m_myIndex; }
  void setmyIndex(int index) { m_myIndex = index; }
  int getTableType() const { return m_tableType; }

  RummyTableState gettableState() const { return m_tableState; }
  void settableState(RummyTableState state) { m_tableState = state; }
  // Maps the model's game state to the table state (unknown states change nothing).
  void setTableState(const RummyGame* game);
  void setSitting();
  void setDealingHandCards() { m_tableState = DEALING_HAND_CARDS; }
  void setGameStarted() { m_tableState = GAME_STARTED; }
  void setMyTurn() { m_tableState = MY_TURN; }
  void setCardPicked(PICK_CARD_TYPE type) { m_tableState = type == PICK_FACEUP_CARD ? FACEUP_CARD_PICKED : PICK_GOING_ON; }
  void setDeckCardReceived() { m_tableState = DECK_CARD_RECEIVED; }
  void setThrowingState() { m_tableState = THROWING_CARD; }
  void setCardThrown() { m_tableState = CARD_THROWN; }
  void setOtherPlayerTurn() { m_tableState = OTHER_PLAYER_TURN; }
  void setDeclaring() { m_tableState = DECLARING; }
  void setDeclared() { m_tableState = DECLARED; }
  void setResultsReceived() { m_tableState = RESULT_RECEIVED; }

  bool isTableJustCreated() const { return m_tableState == TABLE_JUST_CREATED; }
  bool isSittingAndWaiting() const { return m_tableState == SITTING_AND_WAITING; }
  bool isWaitingGameStart() const { return m_tableState == WAITING_GAME_START; }
  bool isPickState() const { return m_tableState == MY_TURN; }
  bool isPickGoingOnState() const { return m_tableState == PICK_GOING_ON; }
  bool isDeckCardReceviedState() const { return m_tableState == DECK_CARD_RECEIVED; }
  bool isThrowingState() const { return m_tableState == THROWING_CARD; }
  bool isThrownCardState() const { return m_tableState == CARD_THROWN; }
  bool isOtherPlayerTurnState() const { return m_tableState == OTHER_PLAYER_TURN; }
  bool isDeclaring() const { return m_tableState == DECLARING; }
  bool hasDeclared() const { return m_tableState == DECLARED; }
  bool isResultReceived() const { return m_tableState == RESULT_RECEIVED; }
  bool isGameReset() const { return m_tableState == GAME_RESET; }
  bool isThrowState() const { return m_tableState == FACEUP_CARD_PICKED || m_tableState == DECK_CARD_RECEIVED; }
  bool isCardPicked() const { return isThrowState(); }
  bool isGameRunning() const { return m_tableState > DEALING_HAND_CARDS; }
  bool shouldShowDeclareLayer() const { return m_tableState > OTHER_PLAYER_TURN; }
  bool shouldShowPrivateTable() const {
    return m_tableState == TABLE_JUST_CREATED || (m_tableState == SITTING_AND_WAITING && m_firstSit);
  }
  bool isTournamentTable() const { return m_tableType == 2; }
  bool isMTTTournamentTable() const { return m_tableType == 4; }

 private:
  std::string m_tableId;
  int m_myIndex = 0;
  int m_tableType = 0;
  bool m_firstSit = false;
  RummyTableState m_tableState = TABLE_JUST_CREATED;
  std::unique_ptr<AnimationQueue> m_animations;
};
