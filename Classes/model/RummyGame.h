#pragma once
// The client's picture of the one table that is open: seats and watchers, the
// user's hand (held by the user's player record), the face-up and wild cards,
// the game state, the turn clock, the table's money, tournament, ad and
// report-button facts, and the two queues that pace the table.
//
// Lives on the engine's main thread; no locks. The application object owns
// the current game (RummyApplication::getRummyGame). The game reaches the
// application only through the services it is built with (TableServices.h):
// its requests, the user's facts and the controller it reports to.
//
// Lockstep: at most one request of the user is in flight (the pending kind).
// While one is, the incoming queue applies nothing but the reply that answers
// it; pushes wait behind it in arrival order. Kinds 16, 17 and 21 release the
// pending kind as soon as they are sent. A request whose reply is lost (no
// reply within kReplyTimeoutSeconds, or a disconnect) is released by
// checkPendingRequestTimeout / clearOutgoingNetworkEventsOnNetworkDisconnect
// and the table is fetched again, so a lost reply never freezes the table.
//
// Ownership: the game owns its cards, seated players, watchers, queued events
// (with their payloads), chat lines, kept result, add-cash data and
// chips-per-point box. Raw pointers it hands out are borrowed and stay valid
// until the next change of the same kind (a player until it leaves or the game
// is destroyed).
//
// Definitions are split by area: RummyGame.cpp (construction, accessors),
// RummyGame_Seats.cpp, RummyGame_Incoming.cpp (queue and codes 1 to 21),
// RummyGame_IncomingDeclare.cpp (codes 22 to 51), RummyGame_Outgoing.cpp,
// RummyGame_Chat.cpp (chat, card groups, pictures).

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Card.h"
#include "CardGroups.h"
#include "IncomingNetworkEvent.h"
#include "OutgoingNetworkEvent.h"
#include "RummyAnimationEvent.h"
#include "RummyPlayerWithCards.h"
#include "TableEventItem.h"
#include "TableServices.h"
#include "TableType.h"

struct CPPAdminMessage;
struct CPPCreateTable;
struct CPPMessageReceived;
namespace Zuver_Ediriz {
struct AddCashStruct;
struct CardInfoStruct;
struct GameMessageStruct;
struct GroupingCardsStruct;
struct MttCppInfoStruct;
struct RummyHandCardsInfoStruct;
struct RummyResultStruct;
struct SeatInfoStruct;
struct TableInfoStruct;
struct TableUpdateStruct;
}  // namespace Zuver_Ediriz

class RummyGame {
 public:
  // Game states (states 1, 2, 3 and 8 are never set by the model).
  enum GameState : int {
    GAME_STATE_WAITING = 0,
    GAME_STATE_DEALING = 4,
    GAME_STATE_SENDING_INITIAL_CARDS = 5,
    GAME_STATE_RUNNING = 6,
    GAME_STATE_MY_PICK = 7,
    GAME_STATE_MY_THROW = 9,
    GAME_STATE_OTHER_TURN = 10,
    GAME_STATE_DECLARING = 11,
    GAME_STATE_MY_DECLARATION_SENT = 12,
    GAME_STATE_RESULT = 13,
    GAME_STATE_ROUND_OVER = 14,
  };

  // A request without its reply for this long counts as lost.
  static constexpr double kReplyTimeoutSeconds = 30.0;

  using Seats = std::map<int, std::unique_ptr<RummyPlayerWithCards>>;
  using Watchers = std::vector<std::unique_ptr<RummyPlayerWithCards>>;

  // Builds a game from the server's snapshot (which stays the caller's; its
  // seat records may be reordered) or from a table the user created. The
  // services are borrowed for the game's life (RummyApplication::tableServices).
  static std::unique_ptr<RummyGame> initWithTableInfoStruct(Zuver_Ediriz::TableInfoStruct* snapshot,
                                                            const TableServices& services);
  static std::unique_ptr<RummyGame> initWithTableInfo(const CPPCreateTable* created, const TableServices& services);
  RummyGame(Zuver_Ediriz::TableInfoStruct* snapshot, const TableServices& services);
  RummyGame(const CPPCreateTable* created, const TableServices& services);
  RummyGame(const RummyGame&) = delete;
  RummyGame& operator=(const RummyGame&) = delete;

  // Virtual operations, in slot order.
  // Applies the incoming queue; true when at least one event was applied.
  virtual bool applyIncomingNetworkEvent();
  // Sends the front request unless one is pending; true when one left the queue.
  virtual bool applyOutgoingNetworkEvent();
  // Tutorial table hooks; nothing on a real table.
  virtual void tutorialBotFirstTurn() {}
  virtual void botPickedACard() {}
  virtual void botThrowACardOnTable(const std::string& card) {}
  virtual void sendMyTurn() {}
  virtual void sendTutorialGameResult() {}
  // Sends every request still queued (pending cleared before each), then frees everything.
  virtual ~RummyGame();

  // Server state word to game state; the waiting words give 7 or 9 only for the user's turn.
  int getTableStateFromString(const std::string& word, bool declared) const;
  static TableType tableTypeFromWord(const std::string& word);

  bool isPublicTable() const { return m_tableType == TABLE_TYPE_PUBLIC; }
  bool isPrivateTable() const { return m_tableType == TABLE_TYPE_PRIVATE; }
  bool isTournamentTable() const { return m_tableType == TABLE_TYPE_TOURNAMENT; }
  bool isPoolTable() const { return m_tableType == TABLE_TYPE_POOL; }
  bool isItMultiLineCardsRummy() const { return m_tableType == TABLE_TYPE_TWENTY_ONE; }
  int getTableType() const { return m_tableType; }

  // ---- Incoming queue (RummyGame_Incoming.cpp) ----
  void addOnIncomingNetworkEvent(std::unique_ptr<IncomingNetworkEvent> event);
  void insertOnIncomingNetworkEvent(std::unique_ptr<IncomingNetworkEvent> event);
  // True when the front event answers the pending kind.
  bool responseReceived() const;
  // Raises a UI event through the controller (CallBackHandler::updateUIOnNetworkEvent).
  void addRummyAnimationEvent(RummyAnimationEvent event, TableEventItem item = nullptr);
  // A system notification, only while the application runs in the background.
  void showActionBarNotification(const std::string& text, const std::string& tag, bool flag,
                                 const std::string& avatar);
  std::size_t getIncomingEventCount() const { return m_incoming.size(); }

  // ---- Outgoing queue (RummyGame_Outgoing.cpp) ----
  void leaveTable();
  void dropCards();
  void standUpFromTableNow(bool now, int nextRound);
  void selectDesiredSeatAtIndex(int seat, bool flag);
  void startGame();
  void sendCardPickWithCard(const std::string& card, bool faceUp);
  void sendCardThrowWithCard(const std::string& card, const std::string& groupIndex);
  void signalDeclaringWithCard(const std::string& card, const std::string& groupIndex);
  void sendDeclareCardsWithCards(std::unique_ptr<CardGroups> groups);
  void getPlayerInfo(const std::string& address);
  void purchaseGiftAtIndex(const std::string& giftIndex, const std::string& cost, const std::string& receiver,
                           bool toAll);
  void blockChatForPlayer(const RummyPlayer* player);
  void unblockChatForPlayer(const RummyPlayer* player);
  void purchaseThemeWithName(const std::string& name, const std::string& second, const std::string& third);
  void getPreviousHandInfo();
  void SendIAmBack();
  void sendGroupedCards();
  // Frees every queued request unsent. The request in flight will never be
  // answered, so the pending kind is released too and the waiting pushes apply.
  void clearOutgoingNetworkEventsOnNetworkDisconnect();
  // Releases a request that has waited kReplyTimeoutSeconds (the session's UtcClock)
  // for its reply and fetches the table again; true when one was released.
  bool checkPendingRequestTimeout();
  int getPendingKind() const { return m_pendingKind; }
  void setPendingKindForTesting(int kind) { m_pendingKind = kind; }
  std::size_t getOutgoingEventCount() const { return m_outgoing.size(); }
  std::vector<OutgoingNetworkEventForGame> getOutgoingEventKinds() const;

  // ---- Seats and players (RummyGame_Seats.cpp) ----
  void createAndAddPlayerInGameWithInfo(Zuver_Ediriz::SeatInfoStruct* seat);
  // Puts the player at the seat (seat 0 or none: nothing) and sets my index.
  void addMe(std::unique_ptr<RummyPlayerWithCards> player, int seat);
  void addPlayer(std::unique_ptr<RummyPlayerWithCards> player, int seat);
  RummyPlayerWithCards* myPlayer() const;
  RummyPlayerWithCards* getPlayerAtIndex(int seat) const;
  int getPlayerCount() const { return static_cast<int>(m_seats.size()); }
  std::map<int, RummyPlayerWithCards*> getActivePlayersVector() const;
  std::vector<RummyPlayerWithCards*> getWatchingPlayersVector() const;
  bool iStandUpFromTable();
  bool playerStandUpAtIndex(int seat);
  bool iLeaveTheTable();
  bool playerLeaveTableAtIndex(int seat);
  // Removes the player from the watchers (freeing it) and answers true; a
  // seated player stays seated. False for none.
  bool playerLeaveTableWithPlayer(RummyPlayerWithCards* player);
  // Players are found by exact text, never by a part of it; an empty text finds nobody.
  // Seats only: the player's bare address equals the bare form of `jid`.
  RummyPlayerWithCards* getPlayerForJabberIdFromActive(const std::string& jid) const;
  // Seats, then watchers: the bare address as above, or the address's node equals `jid`.
  RummyPlayerWithCards* getPlayerForJabberIdFromAll(const std::string& jid) const;
  // Whether the record is one the game still owns: seated, watching, or the
  // user's record waiting for a seat. Others keep borrowed records only while this holds.
  bool holdsPlayerRecord(const RummyPlayerWithCards* player) const;
  // Seats only: the account id of the player's address (getFBidFromJabberId),
  // its node or its bare address equals `id`.
  RummyPlayerWithCards* getPlayerForFbIdFromActive(const std::string& id) const;
  // Seats, then watchers, with the same test.
  RummyPlayerWithCards* getPlayerForFbId(const std::string& id) const;
  static std::string getFBidFromJabberId(const std::string& jid);
  void handCardsInfoReceived(const Zuver_Ediriz::RummyHandCardsInfoStruct* hand);
  void sortHandCardsInState();
  void replaceHandCardFromIndex(int from, int to);
  // The user's bare address; empty when there is no user record.
  std::string myBareJid() const;
  bool hasUserRecord() const;

  // ---- Chat, card groups, pictures (RummyGame_Chat.cpp) ----
  void handleMessageReceived(const CPPMessageReceived* message);
  void addMessageToTableChatVector(std::unique_ptr<Zuver_Ediriz::GameMessageStruct> line);
  const std::vector<std::unique_ptr<Zuver_Ediriz::GameMessageStruct>>& getTableChatVector() const {
    return m_tableChat;
  }
  void setGroupsOfCards(const std::vector<Zuver_Ediriz::CardInfoStruct>& cards);
  void setGroupingCardsStruct(std::unique_ptr<Zuver_Ediriz::GroupingCardsStruct> groups);
  Zuver_Ediriz::GroupingCardsStruct* getGroupingCardsStruct() const { return nullptr; }
  int getLastGroupKey() const;
  int getGroupKeyForNewPickedCard() const;
  bool resetGroupingCardCounter();
  void setGroupingCardCounter(int counter) { m_groupingCounter = counter; }
  int getGroupingCardCounter() const { return m_groupingCounter; }
  int getGroupingDelay() const { return m_groupingDelay; }
  void stopSendingGroupsToServer();
  bool isGroupingStatusEnabled() const { return m_groupingStatus; }
  void setGroupingStatusToGame(bool on) { m_groupingStatus = on; }
  void initialisePlayerImageMapVector();
  std::string getPlayerImagePathForId(const std::string& jid) const;

  // ---- Accessors ----
  const std::string& getTableId() const { return m_tableId; }
  int getGameState() const { return m_gameState; }
  int getAnimatingPlayerKey() const { return m_turnSeat; }
  int getMyIndex() const { return m_myIndex; }
  int getMaxPlayers() const { return m_maxPlayers; }
  int getMoveCount() const { return m_moveCount; }
  double getPointValue() const { return m_pointValue; }
  int getRoundCount() const { return m_roundCount; }
  int getDeckCount() const { return m_deckCount; }
  Card* getFaceupCard() const { return m_faceUpCard.get(); }
  std::unique_ptr<Card> getFaceupCardCopy() const;
  Card* getWildCard() const { return m_wildCard.get(); }
  Card* getOtherWildCard() const { return m_otherWildCard.get(); }
  Card* getUpperWildCard() const { return m_upperWildCard.get(); }
  Card* getLowerWildCard() const { return m_lowerWildCard.get(); }
  // Replaces the face-up card by a new one of that value and suit.
  void setFaceUpcardWithValue(CardValue value, CardSuit suit);
  const std::string& getDeclarePlayer() const { return m_declarePlayer; }
  const std::string& getIsJokerPickable() const { return m_jokerPickable; }
  double getDeclareTimeoutTime() const { return m_declareTimeoutTime; }
  double getTimeoutStartTime() const { return static_cast<double>(static_cast<long long>(m_turnStartTime)); }
  double getTimeoutEndTime() const { return static_cast<double>(static_cast<long long>(m_turnEndTime)); }
  double getCumulativeTime() const { return static_cast<double>(static_cast<long long>(m_cumulativeTime)); }
  double getExtraTimeDuration() const { return static_cast<double>(static_cast<long long>(m_extraTimeDuration)); }
  const std::map<std::string, std::string>& getDfpMap() const { return m_dfpMap; }
  const std::string& getAdProvider() const { return m_adProvider; }
  const std::string& getAdLink() const { return m_adLink; }
  const std::string& getTopAdProvider() const { return m_topAdProvider; }
  const std::string& getTopAdLink() const { return m_topAdLink; }
  void enableAdsOnTable() { m_adsOnTable = true; }
  void disableAdsOnTable() { m_adsOnTable = false; }
  bool areAdsEnabledOnTable() const { return m_adsOnTable; }
  const std::string& getReportButtonUrl() const { return m_reportButtonUrl; }
  const std::string& getReportButtonHeader() const { return m_reportButtonHeader; }
  bool getReportButtonStatus() const { return m_reportButtonStatus; }
  const std::string& getZiveziInfo() const { return m_ziveziInfo; }
  bool getNewZiveziRule() const { return m_newZiveziRule; }
  void setNewZiveziRule(bool on) { m_newZiveziRule = on; }
  const std::string& getWatcherMsg() const { return m_watcherMsg; }
  void setWatcherMsg(const std::string& text) { m_watcherMsg = text; }
  const std::string& getCPPHeading() const { return m_cppHeading; }
  void setCPPHeading(const std::string& text) { m_cppHeading = text; }
  const std::string& getUserRank() const { return m_userRank; }
  void setUserRank(const std::string& text) { m_userRank = text; }
  const std::string& getTotalUsers() const { return m_totalUsers; }
  void setTotalUsers(const std::string& text) { m_totalUsers = text; }
  bool getAddCashBtnStatus() const { return m_addCashButton; }
  void setAddCashBtnStatus(bool on) { m_addCashButton = on; }
  const std::string& getTableLevel() const { return m_tableLevel; }
  void setTableLevel(const std::string& text) { m_tableLevel = text; }
  bool getFinalTableStatus() const { return m_finalTable; }
  void setFinalTableStatus(bool on) { m_finalTable = on; }
  const std::string& getMaxPoint() const { return m_maxPoint; }
  Zuver_Ediriz::MttCppInfoStruct* getCPPInfo() const { return m_cppInfo.get(); }
  // With a box held, replaces it by a deep copy of the given one; the given
  // record is freed in every case.
  void setCPPInfo(std::unique_ptr<Zuver_Ediriz::MttCppInfoStruct> info);
  const std::string& getEventId() const { return m_eventId; }
  const std::string& getMTTType() const { return m_mttType; }
  const std::string& getTournamentBuyInAmt() const { return m_tournamentBuyIn; }
  void setTournamentBuyInAmt(const std::string& text) { m_tournamentBuyIn = text; }
  const std::string& getTournamentWinAmt() const { return m_tournamentWin; }
  void setTournamentWinAmt(const std::string& text) { m_tournamentWin = text; }
  bool getShowSwitchTable() const { return m_showSwitchTable; }
  void setShowSwitchTable(bool on) { m_showSwitchTable = on; }
  const std::string& getDeclarationMsg() const { return m_declarationMsg; }
  double getLadderTournamentTimeLeft() const { return m_ladderTimeLeft; }
  // The last admin message for the table; shared with the UI event that shows it.
  const std::shared_ptr<CPPAdminMessage>& getAdminMsgDataToGame() const { return m_adminMessage; }
  void setAdminMsgDataToGame(std::shared_ptr<CPPAdminMessage> message) { m_adminMessage = std::move(message); }
  const std::string& getPlayerMoneyUpdatedData() const { return m_moneyUpdatedText; }
  void setPlayerMoneyUpdatedData(const std::string& text) { m_moneyUpdatedText = text; }
  Zuver_Ediriz::AddCashStruct* getUpdateSeatChipsData() const { return m_addCashData.get(); }
  // Frees the add-cash data; with a record given keeps its six prompt texts.
  void setUpdateSeatGetChipsData(const Zuver_Ediriz::TableUpdateStruct* update);
  bool getMiniJokerShowStatus() const { return m_miniJokerShow; }
  bool getTierData() const { return m_tierData; }
  void updateTierData(bool doubleTier) { m_tierData = doubleTier; }
  bool isStandupNextRound() const { return m_standUpNextRound; }
  void setStandupNextRound(bool on) { m_standUpNextRound = on; }
  // The user's record while a seat request is on its way; the game owns it
  // until the seat reply seats it, and frees it when it is forgotten.
  RummyPlayerWithCards* getmyTempPlayer() const { return m_tempPlayer.get(); }
  void setmyTemplayer(std::unique_ptr<RummyPlayerWithCards> player) { m_tempPlayer = std::move(player); }
  Zuver_Ediriz::RummyResultStruct* getRummyResultStruct() const { return m_keptResult.get(); }
  // Frees the kept result and keeps a deep copy of the given one (none stays none).
  void setRummyResultStruct(const Zuver_Ediriz::RummyResultStruct* result);
  // The chips a result line's win/loss text adds to a seat (paise, as the
  // seats' chips): the decimal number, 0 for a text that is not a finite number.
  static double winLossAmount(const std::string& text);

 protected:
  // Applies one event's code (the dispatch of RummyGame_Incoming.cpp).
  void applyIncomingEvent(IncomingNetworkEvent& event);
  bool applyIncomingCodeUpTo21(IncomingNetworkEvent& event);
  bool applyIncomingCodeFrom22(IncomingNetworkEvent& event);
  // Senders of the outgoing kinds; pending is already the event's kind.
  void sendOutgoingEvent(const OutgoingNetworkEvent& event);
  void sendMoveEvent(const OutgoingNetworkEvent& event);
  void queueOutgoing(std::unique_ptr<OutgoingNetworkEvent> event);
  void clearPending() { m_pendingKind = 0; }
  // Refetches with "Card Mismatch Error" when a positive local hash differs from a non-empty server hash.
  void checkHandHash(int localHash, const std::string& serverHash);
  void notify(const std::string& text, bool flag, const RummyPlayer* avatarOf);
  void resync(const std::string& message);
  void refetch(const std::string& message);
  bool isUser(const RummyPlayer* player) const;
  // A new card for a code text, or none for a code outside 0..52.
  static std::unique_ptr<Card> cardFromCodeText(const std::string& text);
  // Adds a card picked by the user (group key for a new card; 21-card tables put it first).
  void addPickedCardToMyHand(std::unique_ptr<Card> card);
  // For a table model that answers its own requests (the offline tutorial
  // table): its queues, services and the facts its answers set.
  std::deque<std::unique_ptr<IncomingNetworkEvent>>& incomingQueue() { return m_incoming; }
  std::deque<std::unique_ptr<OutgoingNetworkEvent>>& outgoingQueue() { return m_outgoing; }
  const TableServices& services() const { return m_services; }
  void setPendingKind(int kind) { m_pendingKind = kind; }
  void setGameState(int state) { m_gameState = state; }
  void setTurnFacts(int moveCount, int seat, double start, double end) {
    m_moveCount = moveCount;
    m_turnSeat = seat;
    m_turnStartTime = start;
    m_turnEndTime = end;
  }
  void setDealFacts(std::unique_ptr<Card> wild, std::unique_ptr<Card> upper, std::unique_ptr<Card> lower,
                    std::unique_ptr<Card> other, int deckCount, double pointValue, int roundCount) {
    m_wildCard = std::move(wild);
    m_upperWildCard = std::move(upper);
    m_lowerWildCard = std::move(lower);
    m_otherWildCard = std::move(other);
    m_deckCount = deckCount;
    m_pointValue = pointValue;
    m_roundCount = roundCount;
  }
  void clearFaceUpCard() { m_faceUpCard.reset(); }
  std::unique_ptr<RummyPlayerWithCards> takeTempPlayer() { return std::move(m_tempPlayer); }

 private:
  void initFromSnapshot(Zuver_Ediriz::TableInfoStruct* snapshot);
  TableRequestSink* requests() const { return m_services.requests; }
  TablePlayerFacts* facts() const { return m_services.facts; }
  CallBackHandler* controller() const { return m_services.controller; }
  // The user's money as the facts give it (0 without them).
  double myMoney() const { return facts() ? facts()->getMyMoneyInint() : 0.0; }
  void seatSnapshotPlayers(Zuver_Ediriz::TableInfoStruct* snapshot);
  void applyTableUpdate(IncomingNetworkEvent& event);
  void applyTableUpdateWord(const Zuver_Ediriz::TableUpdateStruct& update);
  void applyPlayerTurn(IncomingNetworkEvent& event);
  void applyHandCards(IncomingNetworkEvent& event);
  void applySeatSelectionSuccess(IncomingNetworkEvent& event);
  void applyTableCard(IncomingNetworkEvent& event);
  void applyThrowSuccess(IncomingNetworkEvent& event);
  void applyDeclaringReceived(IncomingNetworkEvent& event);
  void applyDeclaringSuccess(IncomingNetworkEvent& event);
  void applyRoundResult(IncomingNetworkEvent& event);
  void applyGiftPurchase(IncomingNetworkEvent& event);
  void applyThemePurchase(IncomingNetworkEvent& event);
  void applyPoolPoints(IncomingNetworkEvent& event);
  void applyInvalidDeclaration(IncomingNetworkEvent& event);
  // Fill a (found or new) player from a seat record; the caller seats it.
  std::unique_ptr<RummyPlayerWithCards> prepareUserRecord(const Zuver_Ediriz::SeatInfoStruct& seat,
                                                          std::unique_ptr<RummyPlayerWithCards> player);
  std::unique_ptr<RummyPlayerWithCards> prepareOtherRecord(const Zuver_Ediriz::SeatInfoStruct& seat,
                                                           std::unique_ptr<RummyPlayerWithCards> player);
  // Takes a known player out of its seat or the watchers, telling where it was.
  std::unique_ptr<RummyPlayerWithCards> takePlayerForSeatRecord(const std::string& address, int& fromSeat,
                                                                bool& fromWatchers);
  void putAtSeat(std::unique_ptr<RummyPlayerWithCards> player, int seat);
  void moveToWatchers(int seat);

  TableServices m_services;
  int m_pendingKind = 0;
  double m_pendingSince = 0;
  std::string m_tableId;
  std::vector<std::unique_ptr<Zuver_Ediriz::GameMessageStruct>> m_tableChat;
  Seats m_seats;
  Watchers m_watchers;
  std::map<std::string, std::string> m_pictureMap;
  std::unique_ptr<Card> m_faceUpCard;
  std::unique_ptr<Card> m_wildCard;
  int m_gameState = GAME_STATE_WAITING;
  std::string m_declarePlayer;
  std::string m_jokerPickable;
  std::unique_ptr<Card> m_otherWildCard;
  std::unique_ptr<Card> m_upperWildCard;
  std::unique_ptr<Card> m_lowerWildCard;
  int m_groupingDelay = 5;
  int m_groupingCounter = 0;
  int m_maxPlayers = 0;
  std::map<std::string, std::string> m_dfpMap;
  std::string m_adProvider;
  double m_turnStartTime = 0;
  double m_turnEndTime = 0;
  double m_cumulativeTime = 0;
  double m_extraTimeDuration = 0;
  int m_turnSeat = -1;
  int m_myIndex = 0;
  double m_declareTimeoutTime = 0;
  bool m_standUpNextRound = false;
  int m_moveCount = 0;
  double m_pointValue = 0;
  int m_roundCount = 0;
  int m_deckCount = 0;
  std::string m_ziveziInfo;
  std::string m_reportButtonHeader;
  bool m_reportButtonStatus = false;
  std::string m_reportButtonUrl;
  bool m_newZiveziRule = false;
  std::string m_watcherMsg;
  std::string m_cppHeading;
  std::string m_userRank;
  std::string m_totalUsers;
  bool m_addCashButton = false;
  std::string m_tableLevel;
  bool m_finalTable = false;
  std::string m_maxPoint;
  std::unique_ptr<Zuver_Ediriz::MttCppInfoStruct> m_cppInfo;
  std::string m_eventId;
  std::string m_mttType;
  std::deque<std::unique_ptr<IncomingNetworkEvent>> m_incoming;
  std::deque<std::unique_ptr<OutgoingNetworkEvent>> m_outgoing;
  std::unique_ptr<RummyPlayerWithCards> m_tempPlayer;
  std::string m_adLink;
  std::string m_topAdLink;
  std::string m_topAdProvider;
  TableType m_tableType = TABLE_TYPE_PRIVATE;
  bool m_adsOnTable = true;
  std::string m_tournamentBuyIn;
  std::string m_tournamentWin;
  bool m_showSwitchTable = false;
  std::unique_ptr<Zuver_Ediriz::RummyResultStruct> m_keptResult;
  std::string m_declarationMsg;
  double m_ladderTimeLeft = 0;
  std::shared_ptr<CPPAdminMessage> m_adminMessage;
  std::string m_moneyUpdatedText;
  bool m_groupingStatus = false;
  std::unique_ptr<Zuver_Ediriz::AddCashStruct> m_addCashData;
  bool m_miniJokerShow = false;
  bool m_tierData = false;
};
