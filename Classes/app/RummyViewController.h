#pragma once
// The table controller: the one object through which the table screens and
// the table model meet.
//
// Main thread. It receives the model's UI events (CallBackHandler) and keeps
// them, oldest first, for the table screen to play one at a time; it keeps
// the table state machine that tells the screens what the user may do now;
// and it keeps a copy of the table facts the screens read, refilled from the
// model by setRummyGame (the snapshot replay). The application object owns it
// and keeps it across tables. The table screens are looked up on each call
// (TableScreenHooks.h), never stored.
//
// Files: RummyViewController.cpp (queue, states, lookups, seats, setters),
// RummyViewController_Replay.cpp (setRummyGame and the replay),
// RummyViewController_Actions.cpp (the user's actions),
// RummyViewController_Results.cpp (results, declaration screens, previous
// hand, leaderboard, notices).
//
// Ownership: every kept record (result, previous hand, leaderboard, add-cash
// record, tournament box, wild card) is the controller's own copy, freed when
// replaced and with the controller. The model and its players stay the
// application's; getMyPlayer borrows the model's record until the next
// setRummyGame.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CallBackHandler.h"
#include "PickCardType.h"
#include "Classes/model/Card.h"
#include "Classes/model/RummyAnimations.h"
#include "RummyTableState.h"

class RummyGame;
class RummyPlayerWithCards;
class TableGameScene;
class TablePlayLayer;
namespace engine {
class Node;
}  // namespace engine
namespace Zuver_Ediriz {
struct AddCashStruct;
struct InvalidDeclareResult;
struct MttCppInfoStruct;
struct MttLeaderBoardInfoStruct;
struct RummyResultStruct;
}  // namespace Zuver_Ediriz

class RummyViewController : public CallBackHandler {
 public:
  using AnimationQueue = std::deque<std::unique_ptr<RummyAnimations>>;

  RummyViewController();
  RummyViewController(const RummyViewController&) = delete;
  RummyViewController& operator=(const RummyViewController&) = delete;

  // Queues the UI event (dropped before the first table was set) and, in the
  // foreground with a game layer, lets the table screen start on it at once.
  void updateUIOnNetworkEvent(std::unique_ptr<RummyAnimations> animation) override;
  void updateAvatarForID(const std::string& playerId) override {}
  void reSyncGame() override {}
  virtual ~RummyViewController();

  // ---- The snapshot replay (RummyViewController_Replay.cpp) ----
  // Copies the model's facts, starts a new empty UI event queue, binds or
  // makes the table scene and replays the running situation as UI events.
  // Nothing without a model or in the background. The model stays the application's.
  virtual void setRummyGame(RummyGame* game);
  // The replay proper: 6, then 3 or 20, then 19, 44, 30, 1, each when it applies.
  virtual void processGamePlayEvent(RummyGame* game);
  // Raises UI event 20 (no payload) through the application object.
  virtual void animateForDeclaringOrWaitingForResults();
  // Brings back the declare screen or the status page after the user returns.
  virtual void checkIfDeclaringOrWaitingForResults();
  virtual void checkIfTutorialNotStarted();

  // ---- The UI event queue ----
  // The queue itself, for the table screen; null before the first table.
  AnimationQueue* getanimationArray() { return m_animations.get(); }
  // Takes the oldest entry off the queue and hands it to the caller.
  std::unique_ptr<RummyAnimations> removeAnimationArrayFirstElem();
  double getnextItemProcessTime() const { return m_nextItemProcessTime; }
  void setnextItemProcessTime(double time) { m_nextItemProcessTime = time; }

  // ---- Table state ----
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

  // ---- Table kind ----
  int getTableType() const { return m_tableType; }
  bool isPublicTable() const { return m_tableType == 0; }
  bool isPrivateTable() const { return m_tableType == 1; }
  bool isTournamentTable() const { return m_tableType == 2; }
  bool isPoolTable() const { return m_tableType == 3; }
  bool isMTTTournamentTable() const { return m_tableType == 4; }
  bool isMTTKnockoutTable() const { return m_mttType == "Knockout_public"; }
  // The table id is the offline tutorial table's address.
  bool isTutorialTable() const;
  // The ladder tournament's end lies ahead by the session clock, or an MTT table.
  bool isLadderTournament() const;
  bool isItMultiLineCardsRummy() const { return m_multiLineCards; }

  // ---- Screen lookups (none or false without the screen) ----
  TableGameScene* getGameScene() const;
  TablePlayLayer* getGamePlayLayer() const;
  engine::Node* getTableSprite() const;
  engine::Node* getMyPlayerObject() const;
  bool isShowingDeclareLayer() const;
  bool isWildCard(int value, int code) const;
  bool isValueCard(int value, int code, int suit) const;
  // The current model's other wild card, or none; its zivezi text, or "".
  const Card* getOtherWildCard() const;
  std::string getZiveziInfo() const;

  // ---- Seats ----
  // The model's seated players that play (or declared), seats 1 to the
  // maximum in order, the declarer first. Borrowed from the current model.
  std::vector<RummyPlayerWithCards*> getPlayersArray() const;
  // The player of that list whose bare address equals the text's; none for
  // an empty text or an address no playing seat holds.
  RummyPlayerWithCards* getPlayerForId(const std::string& address) const;

  // ---- The user's actions (RummyViewController_Actions.cpp) ----
  virtual void cardPicked(PICK_CARD_TYPE type);
  virtual void cardThrownFromIndex(int index);
  virtual void cardThrownFromDeckDirectly();
  virtual void cardThrownFromTableDirectly();
  virtual void declaringWithCardThrowFromIndex(int index, const std::string& text);
  virtual void declaringAfterThrowingDeckCard();
  virtual void declaringAfterThrowingFaceUpCard();
  virtual void declareWithCardGroupsFromGameLayer(bool showStatusPage);
  virtual void startGame();
  virtual void replaceHandCardFromIndex(int from, int to);
  virtual void animatePickCardFromTable();
  virtual void animateAndAddTemporaryDeckCardToHand();
  virtual void showFriendsList();

  // ---- Results and boards (RummyViewController_Results.cpp) ----
  void setRummyResultStruct(const Zuver_Ediriz::RummyResultStruct* result);
  const Zuver_Ediriz::RummyResultStruct* getRummyResultStruct() const { return m_result.get(); }
  double getRummyResultTimeoutTime() const;
  void setRummyResultTimeoutTime(double time);
  double getdialogTimeoutTime() const { return m_dialogTimeoutTime; }
  void setdialogTimeoutTime(double time) { m_dialogTimeoutTime = time; }
  virtual void showRummyResults(const Zuver_Ediriz::RummyResultStruct* result);
  virtual void setTimeDelayInStartingNewRound();
  virtual void showTimeDelayLabelAndStartUpdate();
  virtual void updateStandupButtonOnResultScrolling();
  virtual void showDeclareLayer();
  virtual void showDeclarationStatusLayer();
  virtual void dismissDeclarationStatusLayer();
  virtual void refreshDeclarationStatusPage();
  virtual void hideDeclarationStatusWebviews();
  virtual void showGamePlayLayer();
  virtual void hideDeclarationAndResultLayerAndShowGameLayer();
  virtual void getAndShowPreviousHandInfo();
  virtual void OnGetPreviousHandInfoSuccess(const Zuver_Ediriz::RummyResultStruct* result);
  virtual void OnGetPreviousHandInfoError(const std::string& text);
  virtual void showPreviousHandResults();
  virtual void getAndShowLeaderBoardInfo();
  virtual void OnGetLeaderBoardInfoSuccess(const Zuver_Ediriz::MttLeaderBoardInfoStruct* board);
  virtual void OnGetLeaderBoardInfoError(const std::string& text);
  virtual void showLeaderBoardInfo();
  virtual void refreshLeaderboard();
  void setPreviousHandInfo(const Zuver_Ediriz::RummyResultStruct* result);
  const Zuver_Ediriz::RummyResultStruct* getPreviousHandInfo() const { return m_previousHand.get(); }
  void setLeaderBoardInfo(const Zuver_Ediriz::MttLeaderBoardInfoStruct* board);
  const Zuver_Ediriz::MttLeaderBoardInfoStruct* getLeaderBoardInfo() const { return m_leaderBoard.get(); }
  void setAddCashStruct(const Zuver_Ediriz::AddCashStruct* record);
  const Zuver_Ediriz::AddCashStruct* getAddCashStruct() const { return m_addCash.get(); }
  // Another player's invalid declaration (the record is handed over).
  virtual void showInvalidDeclareNotification(std::unique_ptr<Zuver_Ediriz::InvalidDeclareResult> record,
                                              const Card* wildCard);
  virtual void showIAmBackLayer();
  virtual void hideIAmBackLayer();
  virtual void showTableStateInfo();
  virtual void showInterstitialAd(const std::string& text) {}

  // ---- Copied table facts and their accessors ----
  const std::map<std::string, std::string>& getDfpAdd() const { return m_dfpMap; }
  int getDfpAddsize() const { return static_cast<int>(m_dfpMap.size()); }
  const std::string& getWatcherMsg() const { return m_watcherMsg; }
  void setWatcherMsg(const std::string& text);
  const std::string& getTableLevel() const { return m_tableLevel; }
  void setTableLevel(const std::string& text);
  bool getNewZiveziRuleVal() const { return m_newZiveziRule; }
  void setNewZiveziRuleVal(bool on);
  bool getAddCashBtnStatus() const { return m_addCashButton; }
  void setAddCashBtnStatus(bool on);
  const std::string& getCPPHeading() const { return m_cppHeading; }
  void setCPPHeading(const std::string& text);
  const std::string& getTotalUsers() const { return m_totalUsers; }
  void setTotalUsers(const std::string& text);
  const std::string& getCurrentUserRank() const { return m_userRank; }
  void setCurrentUserRank(const std::string& text);
  const std::string& getTableId() const { return m_tableId; }
  int getmyIndex() const { return m_myIndex; }
  void setmyIndex(int index) { m_myIndex = index; }
  int getmaxPlayers() const { return m_maxPlayers; }
  void setmaxPlayers(int count) { m_maxPlayers = count; }
  const std::string& getDeclarerPlayer() const { return m_declarer; }
  void setDeclarerPlayer(const std::string& address) { m_declarer = address; }
  int getanimatingPlayerKey() const { return m_animatingSeat; }
  void setanimatingPlayerKey(int seat) { m_animatingSeat = seat; }
  double getdeclareTimeoutTime() const { return m_declareTimeoutTime; }
  void setdeclareTimeoutTime(double time) { m_declareTimeoutTime = time; }
  bool getstandupNextRound() const { return m_standupNextRound; }
  void setstandupNextRound(bool on) { m_standupNextRound = on; }
  int getmoveCount() const { return m_moveCount; }
  void setmoveCount(int count) { m_moveCount = count; }
  double getPointValue() const { return m_pointValue; }
  void setPointValue(double value) { m_pointValue = value; }
  int getRoundCount() const { return m_roundCount; }
  void setRoundCount(int count) { m_roundCount = count; }
  int getdeckCount() const { return m_deckCount; }
  void setdeckCount(int count) { m_deckCount = count; }
  int getcurrentTurnKey() const { return m_currentTurnSeat; }
  void setcurrentTurnKey(int seat) { m_currentTurnSeat = seat; }
  // Whole seconds: a write truncates toward zero.
  int gettimeoutStartTime() const { return static_cast<int>(m_turnStartTime); }
  void settimeoutStartTime(double time) { m_turnStartTime = static_cast<int>(time); }
  int gettimeoutEndTime() const { return static_cast<int>(m_turnEndTime); }
  void settimeoutEndTime(double time) { m_turnEndTime = static_cast<int>(time); }
  int getCumulativeTime() const { return static_cast<int>(m_cumulativeTime); }
  void setCumulativeTime(double time) { m_cumulativeTime = static_cast<int>(time); }
  int getExtraTimeDuration() const { return static_cast<int>(m_extraTimeDuration); }
  void setExtraTimeDuration(double time) { m_extraTimeDuration = static_cast<int>(time); }
  // Whether my turn on the seat, starting at the turn start time held now,
  // is to sound: a live turn always; one shown again only when no sound has
  // played for that seat and start yet (the controller outlives the screens
  // that show the turn again after a return from the background).
  bool takeTurnSound(int seat, bool live);
  const std::string& getAdProvider() const { return m_declarationAdLink; }
  void setDeclarationAdlink(const std::string& link) { m_declarationAdLink = link; }
  // The user's record, borrowed from the table model; none once the model no
  // longer holds it (a refused seat or a departure frees the record there).
  RummyPlayerWithCards* getMyPlayer() const;
  void setMyPlayer(RummyPlayerWithCards* player) { m_myPlayer = player; }
  const Zuver_Ediriz::MttCppInfoStruct* m_getCPPInfo() const { return m_cppInfo.get(); }
  // Gives the model a new copy and, with a box kept, replaces the kept copy by
  // another. The record stays the caller's in every case.
  void setCPPInfo(const Zuver_Ediriz::MttCppInfoStruct* info);
  const std::string& m_getEventId() const { return m_eventId; }
  const std::string& m_getMTTType() const { return m_mttType; }
  const std::string& getNextCppValue() const { return m_nextCppValue; }
  void setNextCppValue(const std::string& text) { m_nextCppValue = text; }
  const std::string& getTimerValue() const { return m_timerValue; }
  void setTimerValue(const std::string& text) { m_timerValue = text; }
  bool getFinalTableStatus() const { return m_finalTable; }
  void setFinalTableStatus(bool on) { m_finalTable = on; }
  const std::string& getMaxPoint() const { return m_maxPoint; }
  const std::string& getReportHeader() const { return m_reportHeader; }
  bool getReportStatus() const { return m_reportStatus; }
  const std::string& getReportUrl() const { return m_reportUrl; }
  bool areAdsEnabledOnTable() const { return m_adsOnTable; }
  void enableAdsOnTable() { m_adsOnTable = true; }
  void disableAdsOnTable() { m_adsOnTable = false; }
  const std::string& getTournamentBuyInAmt() const { return m_tournamentBuyIn; }
  void setTournamentBuyInAmt(const std::string& text) { m_tournamentBuyIn = text; }
  const std::string& getTournamentWinAmt() const { return m_tournamentWin; }
  void setTournamentWinAmt(const std::string& text) { m_tournamentWin = text; }
  bool getShowSwitchTable() const { return m_showSwitchTable; }
  void setShowSwitchTable(bool on) { m_showSwitchTable = on; }
  double getBonusTimeForTutorial() const { return m_tutorialBonusTime; }
  void setBonusTimeForTutorial(double time) { m_tutorialBonusTime = time; }
  // A new card of the given card's code; the argument stays the caller's.
  void setWildCard(const Card* card);
  const Card* getWildCard() const { return m_wildCard.get(); }
  bool isJokerPickable() const { return m_jokerPickable; }
  void setisJokerPickable(bool on) { m_jokerPickable = on; }
  const std::string& getDeclaringMsg() const { return m_declaringMsg; }
  double getLadderTournamentTimeLeft() const { return m_ladderTournamentEnd; }
  bool getMiniJokerShowStatus() const { return m_miniJokerShow; }

 private:
  void copyTableFacts(const RummyGame& game);
  void chooseSceneAndReplay(RummyGame* game);
  void replayHandAndTurn(RummyGame& game);
  void replayResultAndNotices(RummyGame& game);
  // The flag marks a snapshot's code-1 event that carries the stored get-chips
  // record (Zuver_Ediriz::AddCashStruct) rather than a seat update.
  void raise(int event, std::shared_ptr<void> item, bool flag = false);

  std::map<std::string, std::string> m_dfpMap;
  std::string m_watcherMsg;
  std::string m_tableLevel;
  bool m_newZiveziRule = false;
  bool m_addCashButton = false;
  std::string m_cppHeading;
  std::string m_totalUsers;
  std::string m_userRank;
  std::string m_tableId;
  int m_myIndex = 0;
  int m_maxPlayers = 0;
  bool m_firstSit = false;
  RummyTableState m_tableState = TABLE_JUST_CREATED;
  std::string m_declarer;
  double m_nextItemProcessTime = 0;
  int m_animatingSeat = 0;
  double m_declareTimeoutTime = 0;
  bool m_standupNextRound = false;
  int m_moveCount = 0;
  double m_pointValue = 0;
  int m_roundCount = 0;
  int m_deckCount = 0;
  int m_currentTurnSeat = 0;
  double m_turnStartTime = 0;
  double m_turnEndTime = 0;
  double m_cumulativeTime = 0;
  double m_extraTimeDuration = 0;
  std::pair<int, int> m_soundedTurn{-1, -1};  // the seat and start of the last turn sounded
  std::string m_adProvider;  // copied, read by nothing here
  std::string m_declarationAdLink;
  std::string m_topAdProvider;  // copied, read by nothing here
  std::string m_topAdLink;      // copied, read by nothing here
  RummyPlayerWithCards* m_myPlayer = nullptr;  // borrowed from the model
  bool m_multiLineCards = false;
  std::unique_ptr<Zuver_Ediriz::MttCppInfoStruct> m_cppInfo;
  std::string m_eventId;
  std::string m_mttType;
  std::string m_nextCppValue;
  std::string m_timerValue;
  bool m_finalTable = false;
  std::string m_maxPoint;
  std::string m_reportHeader;
  bool m_reportStatus = false;
  std::string m_reportUrl;
  std::unique_ptr<AnimationQueue> m_animations;
  // A live deal (5) and a live turn (2) queued since the last setRummyGame:
  // a deferred replay then leaves out its own copy of them (see replayHandAndTurn).
  bool m_liveDealQueued = false;
  bool m_liveTurnQueued = false;
  int m_tableType = 0;
  std::unique_ptr<Zuver_Ediriz::AddCashStruct> m_addCash;
  std::unique_ptr<Zuver_Ediriz::RummyResultStruct> m_result;
  std::unique_ptr<Zuver_Ediriz::RummyResultStruct> m_previousHand;
  std::unique_ptr<Zuver_Ediriz::MttLeaderBoardInfoStruct> m_leaderBoard;
  double m_dialogTimeoutTime = 0;
  bool m_adsOnTable = false;
  std::string m_tournamentBuyIn = "0";
  std::string m_tournamentWin;
  bool m_showSwitchTable = false;
  double m_tutorialBonusTime = 0;
  std::unique_ptr<Card> m_wildCard;
  bool m_jokerPickable = false;
  std::string m_declaringMsg;
  double m_ladderTournamentEnd = 0;
  bool m_miniJokerShow = false;
};
