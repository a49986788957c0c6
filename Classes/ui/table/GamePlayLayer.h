#pragma once
// GamePlayLayer: the game layer of the table screen, child 789145 of the
// table scene (RummyGameScene). It holds the table picture, the seat ring
// (child 1003), the deck and the cards on the table, the player's hand, the
// table's buttons and every pop-up of a running table, and it plays the
// controller's UI events one at a time (the event queue).
//
// Main thread only. The layer never talks to the server: it reads the table
// controller and calls it for the player's actions. The controller is
// borrowed (the application owns it), fixed at construction; a new
// controller gets a new game layer.
//
// One header, one source file per area of behaviour:
//   GamePlayLayer.cpp              construction, hook-up, layout, reset, destruction
//   GamePlayLayer_Touches.cpp      the table's touches, the back key, the video overlay
//   GamePlayLayer_Queue*.cpp       the UI event queue: pacing, dispatch, card-flow cases
//   GamePlayLayer_DeclareEvents.cpp  declaration and result events
//   GamePlayLayer_TableEvents.cpp  seat and table-extra events
//   GamePlayLayer_SeatEvents.cpp   chat bubbles, gifts and player information on seats
//   GamePlayLayer_Buttons/Notices/Report/InfoLines/Tournament.cpp  the table's buttons and lines
//   GamePlayLayer_Deck/Picks/Declaration/RoundEnd.cpp  the cards on the table and the round's end
//
// Ownership: children belong to the node tree and are only referenced by the
// sprite members below; the records marked "owned" are the layer's and are
// freed with it. Payloads of UI events belong to their event record
// (freed through their own type with it): an operation given a payload
// borrows it for the call and copies what it keeps.
//
// Shared header: each area has three marked places, "// -- <area> --" in
// the public part (the operations other areas call), "// -- <area> --
// helpers" in the protected part and "// -- <area> -- state" for its
// members; an area adds its declarations only inside its own places.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "jingle/talk_base/SafetyFlag.h"
#include "Classes/app/AppScreens.h"
#include "Classes/app/TableScreenHooks.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/model/Card.h"
#include "Classes/model/CardSuit.h"
#include "Classes/model/CardValue.h"
#include "engine/core/Layer.h"
#include "engine/core/Types.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"

class CardSprite;
namespace table_cards {
struct WildCards;
enum class DeclareUndo;
}  // namespace table_cards
struct GiftInfo;
class PlayerSprite;
class RummyAnimations;
class RummyCard;
class RummyPlayer;
class RummyTableSprite;
class RummyViewController;
struct CPPDeclareSuccess;
struct CPPDeclaringSuccess;
struct CPPGiftReceived;
struct CPPPickCardReceived;
struct CPPSelectDesiredSeatSuccess;
struct CPPTableCardReceived;
struct CPPThrowCard;
struct CPPTournamentInfoStruct;
struct CPPTurnReceived;
struct GameChatActionStruct;
namespace engine {
class Event;
class EventListener;
class EventListenerTouchOneByOne;
class MenuItem;
class Ref;
class Touch;
namespace ui {
class EditBox;
}  // namespace ui
}  // namespace engine
namespace Zuver_Ediriz {
struct AddCashStruct;
struct BackOnTableStruct;
struct GameMessageStruct;
struct GamePlayerInfoStruct;
struct InvalidDeclareResult;
struct PlayerDeclareStruct;
struct PlayerTableInfo;
struct PoolRummyPointsStruct;
struct RummyHandCardsInfoStruct;
struct RummyResultStruct;
struct SeatInfoStruct;
struct TableAddCashMsgStruct;
struct TableNotificationStruct;
struct TableUpdateStruct;
}  // namespace Zuver_Ediriz

// It is also the game layer the application's add-funds road looks up (AppStoreGameLayer).
class GamePlayLayer : public engine::Layer,
                      public TablePlayLayer,
                      public AppStoreGameLayer,
                      public engine::ui::EditBoxDelegate {
 public:
  // Tags of the layer's children that more than one area looks up.
  static constexpr int kTag = 789145;
  static constexpr int kInvitationsButtonTag = 11;
  static constexpr int kVideoOverlayTag = 71;
  static constexpr int kVideoOverlayZOrder = 2000;
  static constexpr int kTableIdLabelTag = 79;
  static constexpr int kBackgroundTag = 1002;
  static constexpr int kTableSpriteTag = 1003;
  static constexpr int kGetChipsButtonTag = 1004;
  static constexpr int kHandBackgroundTag = 1006;
  static constexpr int kStartGameButtonTag = 1010;
  static constexpr int kWildCardTag = 1012;
  static constexpr int kWildCardStripTag = 1013;
  static constexpr int kDeckCardTag = 1014;
  static constexpr int kDeclareDeckTag = 1015;
  static constexpr int kTapToPlayTag = 1020;
  static constexpr int kRearrangeButtonTag = 1022;
  static constexpr int kGroupingButtonTag = 1023;
  static constexpr int kFaceupCardTag = 1150;
  static constexpr int kTimeDelayLabelTag = 1200;
  static constexpr int kInfoLinesTag = 1240;
  static constexpr int kDeclareMessageTag = 1256;
  static constexpr int kTournamentStatsButtonTag = 1300;
  static constexpr int kSettingsButtonTag = 1301;
  static constexpr int kSortButtonTag = 1302;
  static constexpr int kChatButtonTag = 1303;
  static constexpr int kInfoButtonTag = 1304;
  static constexpr int kBackButtonTag = 1305;
  static constexpr int kMessagesButtonTag = 1308;
  static constexpr int kLadderTimeLeftTag = 1362;
  static constexpr int kTemporaryItemTag = 1383;
  static constexpr int kTemporaryTag = 1384;
  static constexpr int kPickHintArrowTag = 1385;
  static constexpr int kPickHintPictureTag = 1386;
  static constexpr int kSlidingLeaderBoardTag = 1392;
  static constexpr int kTableSettingsTag = 1393;
  static constexpr int kPlayerInfoDialogTag = 1400;
  static constexpr int kTournamentRankingTag = 1403;
  static constexpr int kReportButtonTag = 1404;
  static constexpr int kReportItemTag = 1405;
  static constexpr int kFriendsListTag = 1415;
  static constexpr int kGiftLayerTag = 1417;
  static constexpr int kSoundOptionsTag = 1427;
  static constexpr int kInvitationsListTag = 1428;
  static constexpr int kBackMenuTag = 1950;
  static constexpr int kInformationPageTag = 2006;
  static constexpr int kMessagesListTag = 2300;
  static constexpr int kApplicationDialogTag = 3211;
  static constexpr int kTableAlertTag = 3212;
  static constexpr int kDeclarationDialogTag = 3214;
  static constexpr int kChipsPerPointBoxTag = 10091;
  static constexpr int kWebPageTag = 9999999;

  // -- shell --
  // A layer for the controller (borrowed), autoreleased; null when it cannot
  // be initialised. Builds no child: the hook-up does when the layer enters.
  static GamePlayLayer* createLayer(RummyViewController* controller);
  ~GamePlayLayer() override;
  bool init() override;
  // Hook-up, then the back-key listener (the back key does nothing here).
  void onEnter() override;
  // Tells the application that no tournament runs.
  void onExit() override;

  // Builds the whole table for the layer's controller; the argument goes
  // only to setRummyTable. Safe to call again: it starts with a reset and
  // leaves one event-queue timer.
  virtual void setRummyViewController(RummyViewController* controller);
  void initializeGamePlayObjects();
  void setRummyTable(RummyViewController* controller);
  // Child 1003, or null.
  RummyTableSprite* getTableSprite() override;
  RummyViewController* getParentViewController() const { return controller; }
  void setBackground();
  void removeBackground();
  void showTableId();
  void hideTableidLabel();
  void addEvent();
  void resetGameLayer();
  void showTransparentLayerForVideo();
  void handlingTouchesForVideo();
  engine::Vec2 convertLocationToLocalPoint(const engine::Vec2& point) const;
  virtual void createMenuLayer();
  void removeBackMenuLayer();
  void hideMenuLayer();
  bool isShowingBackMenu() const;
  void hideValue(engine::Node* node);
  void showValue(engine::Node* node);
  bool isShowingChatController() const { return false; }
  void stopShowingOffers() {}
  void playerGivenUpDeclaring() {}
  void hideSoundSettings() {}
  virtual void requestButtonPressed(engine::Ref* sender) {}
  void showInformationForRummyPlayer(RummyPlayer* player);
  void removeChatLayer();
  // The tutorial layer's hooks; nothing here.
  void processTutorialGame() override {}
  // Whether the cards on the layer refuse every touch now (a guided step).
  virtual bool refusesCardTouches() const { return false; }
  // The tutorial table's round result has come (TutorialGamePlayLayer); never on a real table.
  virtual bool getResultComes() const { return false; }
  virtual void indicateWildCard() {}
  virtual void indicateJoker() {}
  virtual void openWildCardAndJokerDialog() {}
  virtual void indicateSortButton() {}
  virtual void sortDialog() {}
  virtual void manualSortDialog() {}
  virtual void manualSortTest() {}
  virtual void basicIndicationEndDialog() {}
  virtual void tutDoneButtonPressed() {}
  // The table-id label's text: the id cut before its first "@", " - ", the round.
  static std::string tableIdText(const std::string& tableId, int round);
  // Names of the layer's timers.
  static constexpr const char* kUpdateGameKey = "updateGame";

  // -- queue --
  // The pacing gate: plays at most one event, when the controller's next
  // event time has passed and the seat ring exists. The argument is ignored.
  void updateGame(float elapsed) override;
  // Plays the front event of the controller's queue, then removes and frees
  // it; true when an event was taken (also one without a case).
  virtual bool applyAnimatedMoves();

  // -- declare events --

  // -- table events --

  // -- seat events --
  // A chat message over its sender's seat; false when no seat could take it.
  bool showChatBubble(Zuver_Ediriz::GameMessageStruct* message);
  void removeChatBubble(engine::Ref* sender);
  void showGiftLayer(RummyPlayer* player);
  void openPlayerInfoDialog(RummyPlayer* player);
  // The gift store's purchase callback: the item for the player, or for every
  // player at the table; refused while I only watch or lack the chips.
  void onGiftItemChosen(RummyPlayer* player, bool forEveryone, const struct VirtualGift& item);

  // -- buttons --
  void addSettingButton();
  void showBackButton();
  void showInfoButton(bool show);
  void showMessageButton(bool show);
  void showChatButton(bool show);
  void updateStartGameButtonState();
  void showStartGameButton();
  void startGameCB(engine::Ref* sender);
  void updateTableSettingStatus(bool enabled);
  bool getSettingLayerStatus() const { return settingLayerStatus; }
  void setSettingLayerStatus(bool open) { settingLayerStatus = open; }
  virtual void chatButtonPressed();
  virtual void backButtonPressed(engine::Ref* sender);
  virtual void slideTableSettings(engine::Ref* sender);
  virtual void getChipsBtnPressed(engine::Ref* sender);
  virtual void openMessageLayer(engine::Ref* sender);
  void showSlidingTableSettings();
  void removeTableSettingLayer();
  void removeAllGamePlayMenuItemLayer();
  void updateAddCashButton(bool enabled, int opacity);
  void showTableStateInfo() override;
  virtual void showStateInfoWithString(const std::string& text);
  void showTableCentreMsg(const std::string& text);
  void hideTableCentreMsg();
  void showSettingIndication();
  void hideSettingIndication();
  void startTableSettingIndicator();
  void showAddCashIndication(const std::string& text);
  void hideAddCashIndication();
  void checkAndCallAddCashPopUp();
  void showAlert(const std::string& title, const std::string& text) override;
  void showokpopup(const std::string& title, const std::string& text, float unused);
  void showTableShufflePopUp(const std::string& title, const std::string& text) override;
  void addFundsBtnPressed() override;
  void openWebView(const std::string& address, const std::string& title, const std::string& suffix);
  void sendUserEvent(const std::string& name);
  void hideButtonsOnGamePlayScene();
  void showHideButtons();
  void DisplayHideItems();
  void showRummyTable();
  void onGameChatSetAction(GameChatActionStruct* action);
  engine::Node* getTournamentRanking();
  void showIAmBackLayer();
  void hideIAmBackLayer();
  void removeVisibleNotifications();
  void updateGamePlayIncomingMessageButton();
  void refreshIncomingMessageListView();
  // Operations the table flow does not call: the get-chips button (1004),
  // the I-am-back request, the message button's sound, and hiding the cards
  // on the table.
  void showGetChipsButton();
  void iAmBackButtonPressed();
  void msgNotificationButtonPressed(engine::Ref* sender);
  void hideObjectsOnGamePlayLayer();

  // -- notices --
  void showJoinNotficationForPlayer(RummyPlayer* player);
  void showWatchingNotficationForPlayer(RummyPlayer* player);
  void showDroppedNotficationForPlayer(RummyPlayer* player);
  void showLeaveNotficationForPlayer(RummyPlayer* player);
  void showAwayNotficationForPlayer(RummyPlayer* player);
  void stopAnimatingPlayers() override;
  void updateStateOfPlayersTo(int playerState) override;
  void updateWithDownloadedAvatar(const std::string& playerId);
  void updatePlayerInfo(Zuver_Ediriz::GamePlayerInfoStruct* info);
  void sitOnTableAtEmptyIndex();
  bool areCardsDistributedSuccesFully() const { return cardsDistributedSuccessfully; }

  // -- report --
  void showReportAProblemButton();
  virtual void showReportAProblemButtonPressed();
  virtual void reportIssueBtnPressed();
  std::vector<std::string> getPlayersIdsOnTable() const;
  engine::Node* getReportIssueWebLayer();
  void pushInreportIssueVector(const std::string& playerId);
  void reportIssueSubmitBtnEnable(bool enabled);
  void closeSubmitViewBtnPressed();
  std::vector<std::string>* getReportIssuePlayerVector() { return reportIssuePlayers.get(); }
  // The in-table report flow's overlay (75) with the reason kept for sending.
  void showReportIssueView(const std::string& reason);
  bool isSubmitIssueViewShowing() const;
  // Sends the typed report (or `text` when not empty) with the kept reason,
  // then closes the flow; nothing without a current table or an overlay.
  void sendIssueBtnPressed(const std::string& text);
  void sendEmail(const std::string& text, const std::string& reason);
  void closeReportIssueOverLayLayer();
  // The in-table flow's steps: the submit button (view 72 holding button 73,
  // disabled until a seat is ticked), a seat's tick box, the text panel (74)
  // and its text box (76), the overlay's touches, the list of reasons whose
  // rows send the report, and taking the seats' marks away.
  void showReportIssueSubmitBtn();
  void reportIssueSubmitBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType event);
  void checkBoxPressed(engine::Ref* sender, engine::ui::CheckBox::EventType event);
  void showEditBoxForReportIssue();
  void handleTouchOnReportIssueLayer();
  void makeDropDownMenu(const std::vector<std::string>& reasons);
  void issueStringButtonCB(engine::Ref* sender, engine::ui::Widget::TouchEventType event);
  void deleteSpritesAddedForReportToIssue();
  void moveViewUp(float keyboardHeight, float duration);
  void moveViewDown(float unusedHeight, float unusedDuration);
  void keyboardNotificationOccurs(const std::string& text, float height, float duration) {}
  void editBoxEditingDidBegin(engine::ui::EditBox* editBox) override {}
  void editBoxEditingDidEnd(engine::ui::EditBox* editBox) override {}
  void editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) override {}
  void editBoxReturn(engine::ui::EditBox* editBox) override {}

  // -- info lines --
  void showGameInfoLines();
  void hideGameInfoLines();
  void doCPPLogicCalculation();
  void showChipsPerPointLabel();
  void updateCppBoxValues();
  void createTimeLeftForLadderTournamentTable();
  void showMsgToWatcherUserInMTT();
  void updatePoolTimeDelay();

  // -- tournament --
  void showTournamentStatsButton(bool show);
  void showTournamentRankingWithMessageForTime(const std::string& message, double seconds);
  void hideTournamentRanking();
  void updateTournamentStatisticsView(const std::string& text);
  void updateRoundInfoInTournamentStatisticsView(const std::string& text);
  void updateTimeoutStringInTournamentRanking(const std::string& text);
  virtual void showSlidingLeaderBoard(bool show);
  virtual void showTournamentSlidingLeaderBoard();
  void showSlidingLeaderBoardLayer();
  void removeSlidingLeaderBoardLayer();
  void setSlideLeaderBoadVisiblity(bool visible) { slidingLeaderBoardVisible = visible; }
  bool isSlideLeaderBoadVisible() const { return slidingLeaderBoardVisible; }
  void OnGetLeaderboardFriendInfoSuccess(Zuver_Ediriz::PlayerTableInfo* info);
  void refreshLeaderboard();
  void showPreviousHandInfoBtnPressed() override;
  void OnGetPreviousHandInfoError(const std::string& text) override;
  void showLeaderBoardInfoBtnPressed() override;
  void OnGetLeaderBoardInfoError(const std::string& text) override;
  virtual void infoButtonPressed(engine::Ref* sender);
  void tournamentStatsBtnPressed(engine::Ref* sender);
  void hideSlidingLeaderBoardLayer();
  void showPreviousHandInfoBtn() {}

  // -- deck --
  // The deck card (child 1014) for the card, or none for null; the card stays the caller's.
  void setDeckCard(const Card* card);
  void hideDeckCard();
  void addTemporaryDeckCard();
  void showTemporaryCardOnCardDeckToPick();
  // Child 1384 (scaled back to 1.0), or null.
  engine::Node* getTemporaryCard();
  // Takes the card (null clears it).
  void settempDeckCard(std::unique_ptr<Card> card);
  const Card* gettempDeckCard() const override { return tempDeckCard.get(); }
  // The face-up card (child 1150), or none for null; the card stays the caller's.
  void setFaceupCard(const Card* card);
  void setFaceupCard(const Card& card) override { setFaceupCard(&card); }
  const Card* getfaceupCard() const override;
  void hideFaceupCard();
  // The cut wild card (child 1012); the card stays the caller's.
  void setWildCard(const Card* card);
  // Opens the wild-card strip (the 21-card strip on 21-card tables).
  void ShowWildCards();
  void ShowWildCards_MultiLineCardsRummy();
  void removeWcardScrollView();
  void hideWildCard();
  void removeWildCard();
  // The card of the wild-card sprite, or null.
  const Card* getWildCard() const;
  // Keep their own copies; the argument stays the caller's.
  void setUpperWildCard(const Card* card);
  void setLowerWildCard(const Card* card);
  void setOtherWildCards(const Card* card);
  const Card* getUpperWildCard() const { return upperWildCard.get(); }
  const Card* getLowerWildCard() const { return lowerWildCard.get(); }
  bool isWildCard(int value, int code) const override;
  bool isValueCard(int value, int code, int suit) const override;
  bool isJokerPickable() const { return jokerPickableText == "true"; }
  void showCanNotPickJokerAlert();
  void showPickWildCardConfirmationAlert();
  void showClickHereToPickAnimationNote();
  void hideClickHereToPickAnimationNote();
  void removeItemsWithTemporaryTag();
  void removeItemsWithTemporaryItemTag();
  void removeTemporaryObjectsFromGameLayer();
  void removeTempObjectsFromTable() override;
  engine::Node* getDeclarationDialogBox() override { return getChildByTag(kDeclarationDialogTag); }
  engine::Node* getSortButton() { return getChildByTag(kSortButtonTag); }

  // -- picks --
  // Each animation returns its length in seconds (the queue waits that long).
  float animatePickCardFromTable() override;
  void animatePickCardFromDeck() override;
  float movePickedCardFromDeckToHand() override;
  float animatePlayerThrowCard(const std::string& playerId, CardValue value, CardSuit suit, bool showFaceup);
  float animateOtherPlayerPickCard(const std::string& playerId, bool fromFaceup);
  float animatePlayerDroppedCards(RummyPlayer* player);
  float animateMySelectedCardToTable();
  void showTapToPlayWithSelectedCard();
  void hideTapToPlay();
  engine::Vec2 positionForPlayer(RummyPlayer* player);
  void redrawHandCards() override;
  void showSeatGifts() override;
  // Compares my hand on screen with the server's list of it.
  void checkMyHandCards(const std::vector<Card>& cards);
  // Sum of value x code over my hand's cards.
  int getHandCardHash();

  // -- declaration --
  void declaringWithCardThrowFromIndex(int index, bool confirm, const std::string& groupKey) override;
  // The tap on the declare deck (the number plays no part).
  void showDeclareAlert(float unused, int index, const std::string& groupKey);
  // The confirmation step.
  void showDeclareAlert(int index, const std::string& groupKey) override;
  void showDeclareCardDeck();
  void hideDeclareCardDeck();
  std::map<int, std::vector<Card>> getCardsGroupsForDeclaration() const override;
  void showDeclareYourCardsDialogBox();
  void hideDeclareYourCardsDialogBox();
  void showTimerBox(bool visible);
  void hideItemsForDeclare();
  void showDeclareMsg(const std::string& text) override;
  std::string getDeclarationPointsOfPlayer() const;
  void modifyDeclarationPointsOfPlayerOnDeclarationBox(const std::string& points);
  // Two plain buttons no table flow shows: "Declare" at the centre, whose
  // touch end shows "Reset", whose touch end redraws the group holders empty.
  void showDeclareBtn();
  void showResetBtn();
  void DeclareBtnCB(engine::Ref* sender, int touchEvent);
  void resetBtnCB(engine::Ref* sender, int touchEvent);

  // -- round end --
  // Borrows the result for the call.
  void handleResultsReceived(Zuver_Ediriz::RummyResultStruct* result);
  void updateUserRank(Zuver_Ediriz::RummyResultStruct* result);
  void showTimeDelayLabelAndStartUpdate() override;
  void setDelayInStartingNewRound() override;
  void updateTimeDelayLabel();
  void hideTimeDelayLabel();
  void showReplayBtn();
  // The replay button's handler: acts on the touch's end (a Widget::TouchEventType).
  void showReplayBtnPressed(engine::Ref* sender, int touchEvent);
  void showCloseButton();
  void closeButtonPressed(engine::Ref* sender);

  // -- hand --
  // ---- My hand's cards (RummyCard children tagged 1100 + index) ----
  TableHandCard* getCardSpriteAtIndex(int index) override;
  // The hand card at that index, or null out of range.
  RummyCard* getRummyCardAtIndex(int index) const;
  int getRummyCardCount() const override;
  std::vector<Card> getCardsArray() const;
  // The first hand card with the card's value and suit, or null.
  RummyCard* getRummyCardSpriteForCard(const Card* card) const;
  void removeCardSpriteAtIndex(int index) override;
  // Removes the rightmost hand card with the card's value and suit.
  void removeCardSpriteForCard(const Card* card);
  // A picked card joins the hand (its last group), or lands at the index
  // where it was dropped (the group under the drop point). Copies the card.
  void addCardSpriteForCard(const Card* card);
  void addCardSpriteForCard(const Card* card, int index, const engine::Vec2& drop);
  // Moves one card to another slot; it takes the group of its new neighbours.
  void replaceHandCardFromIndex(int from, int to) override;
  int getHandCardStrength(int cardCode) const override;
  // Lays the hand out: the card tagged excludedTag stays where the finger
  // holds it, and an empty slot is kept before gapIndex (-1: none).
  virtual void redrawHandCards(int excludedTag, int gapIndex);
  // Snaps every card to its slot.
  void rearrangeHandCards();
  float handAreaWidth() const;
  void setHandAreaSize(const engine::Size& size) { handAreaSize = size; }
  engine::Vec2 getCardPosForIndex_MultiLineCardsRummy(int index) const;
  // The z-order of the upper lane's last holder (the span ending at the lane's end), or 0.
  int getLastGroupZOrderInUpperRow() const;

  // ---- The selection ----
  // -1 empties it; with grouping a tap toggles a card, without it one card is chosen.
  void setSelectedCardIndex(int index) override;
  const std::vector<int>& getSelectedCardIndex() const { return selectedCardIndices; }
  bool isCardSelected(int index) const;
  void removeindexfromSelectdVector(int index);
  void removeAllSelectedCard() { selectedCardIndices.clear(); }
  void clearSelectedCardVector() { selectedCardIndices.clear(); }
  bool isContainsSelectedCard(int key) const;

  // ---- Groups ----
  void updateGroupKeys();
  int getNumberOfGroups();
  std::vector<RummyCard*> getVectorOfCardsByGroupKey(int key);
  std::map<int, std::vector<RummyCard*>> getCardsInHolderMap();
  bool doesCardsHaveNotGroupingSet() const;
  // The key a new group would take, or -1 (no room, or grouping off).
  int getVacantNode();
  int getNumberOfCardsByGameMode() const;
  int getGroupIdIfUserCanMoveCardsToGroup();
  void moveCardsTo(int key, bool fromHolderButton);
  // The glow's sweep along a holder after cards joined its group (child kHolderGlowTag while it runs).
  static constexpr int kHolderGlowTag = 1390;
  static void sweepGlowOver(engine::Node* holder);
  void groupCards(int key);
  void changeCreateNewGroupButtonPos(const engine::Vec2& position);
  void showRearrangeButton();
  void hideRearrangeButton();
  void removeGroupCardsButton();
  void moveGroupToLeft(int holderIndex);
  void moveGroupToRight(int holderIndex);
  void moveGroupFromGroupIndexToGroupIndex(int first, int second);
  void setCardsInCardsInHolder(int key, const std::vector<RummyCard*>& cards);
  bool areCardHoldersPlacedSuccessfully() const { return cardHoldersPlacedSuccessfully; }
  void setDeclarationPointsOfPlayer(int points) { declarationPoints = points; }

  // ---- Holders and rating ----
  void resizeCardHolders();
  // The holder pass: rates every group through the rules script when `rate`.
  void showHolders(bool rate, const std::vector<Card>& cards, int first, int second) override;
  engine::Vec2 getCardHolderValueForKey(int key) const;
  void setCardHolderValueForKey(int key, const engine::Vec2& span);
  std::string evaluateCardsBlockVector(const std::vector<RummyCard*>& cards) const;
  std::string countPointsForCardsBlockVector(const std::vector<RummyCard*>& cards) const;
  void findRummyLifesinGroupsFunction(int* first, int* second);
  void luaInitializationSuccess();
  // Drop targets while a card is carried over the hand: the holder under it glows.
  void changeHolderAtPositionWithOldCardHolder(RummyCard* card);
  void createAndShowfourteenCardHolderWithPos(RummyCard* card);
  void highlightTemporaryCardHolderForSingleLine(int target, RummyCard* card);
  // The glow of a group that just received a card.
  void highlightCardHolderforSingleLineRummy(int key);
  // 21-card tables: the holder passes of the two lanes and of one row
  // (groups numbered, 21-card types and points; the card list is unused);
  // while a card is carried, the groups it leaves and would join.
  void showHolders_MultiLineCardsRummy(bool rate, const std::vector<RummyCard*>& cards, int leaving, int joining);
  void showHolders_MultiLineCardsRummy_SingleTier(bool rate, const std::vector<RummyCard*>& cards, int leaving,
                                                  int joining);
  // Whether a group runs from the upper lane into the lower one: that group
  // (or the upper lane's last one) and the group with the larger part.
  bool isGroupBreakage_MultiLineCardsRummy(int* brokenGroup, int* biggerPart);
  void changeHolderAtPositionWithOldCardHolder_MultiLineCardsRummy(RummyCard* card);
  void createAndShowfourteenCardHolderWithPos_MultiLineCardsRummy(RummyCard* card);
  void highlightTemporaryCardHolderForMultiLine(bool rate, const std::vector<RummyCard*>& cards, int leaving,
                                                int target, RummyCard* card);
  void highlightCardHolderforMultilineRummy(int key);
  // The zivezi information bubble over a holder's information button (child 11001).
  void infoBtnClickedOnGroupHolder(int holderIndex, engine::Ref* button);
  // Group swaps: holders and cards slide for 0.2 s, the keys swap 0.3 s after the start.
  void animateAndMoveCardsFromGroupToGroup(int from, int to, int fromHolder, int toHolder);
  void animateAndMoveCardsFromGroupToGroup_MultiLineCardsRummy(int from, int to, int fromHolder, int toHolder);
  // ---- The grouping switch (button 1023) ----
  void updateGroupingStatus(bool on);
  void groupingStatusButtonPressed(engine::Ref* sender);
  void showGroupingStatusButton();
  void showGroupingStatusBtnIfNot();
  void hideGroupingStatusButton();
  void removeGroupingStatusBtn();
  // The rules script failed to load: grouping goes off.
  void luaInitializationFailed();

  // ---- Dealing and clearing ----
  // Deals the round; the queue waits the returned seconds (0.2 when any card was dealt).
  float distributeHandCards(const Zuver_Ediriz::RummyHandCardsInfoStruct* hand, bool animate);
  float distributeCard(const Card* card, PlayerSprite* seat, bool animate);
  float distributeCardToMyPlayer(const Card* card, int index, int count, bool animate);
  void createNewHoldersAfterCardDistribute();
  void hideStartGameButton();
  void createCardsHolderBG();
  void removeCardsBG();
  engine::Node* getCardsBG() { return getChildByTag(kHandBackgroundTag); }
  void clearMyHandCards();
  void clearCardHolder();
  void clearMyStuffFromGame();
  void dropMyHandCards();
  void stopAllActionsOnHandCards();

  // ---- Sorting (the button: GamePlayLayer_SortButton.cpp) ----
  // true: makes the button when it is missing (a table controller is set);
  // false: removes it.
  void showSortButton(bool show);
  // Makes the button when it is missing, else shows it again.
  void showSortButton();
  void hideSortButton();
  void enableSortButton();
  void disableSortButton();
  void removeSortBtn();
  // The plain sort: hearts last, one group per suit (the layout follows on the next redraw).
  void sortHandCardsInUIState();
  // The grouped sort: groups by their types, invalid groups' cards regrouped by suit at the end.
  void sortHandCardsInUIStateWithGrouping();
  // The sort button's action.
  virtual void sortButtonPressed(engine::Ref* sender);
  // The sort button's action 0.5 s from now (after a deal).
  void sortHandCardsAfterDistribution();

 protected:
  explicit GamePlayLayer(RummyViewController* controllerArg);

  // -- shell -- helpers
  // The steps the hook-up runs 0.5 s after it.
  void runDelayedHookUpSteps();
  // The knock-out and tournament steps of the hook-up (a controller is set).
  void hookUpTournamentParts();
  // A key listener that swallows the back key.
  void registerBackKey();
  bool onTableTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTableTouchEnded(engine::Touch* touch, engine::Event* event);

  // -- queue -- helpers
  // The card-flow cases; each frees nothing (the event record owns its payload).
  void playTurn(const RummyAnimations& event, bool live);
  void playDealStarting();
  void playDeal(const RummyAnimations& event, bool live);
  void playPick(const RummyAnimations& event);
  void playThrowEcho(const RummyAnimations& event);
  void playThrowAccepted(const RummyAnimations& event);
  // Plays one event of a code this layer has a case for.
  virtual void dispatchEvent(const RummyAnimations& event);
  // The hand hash compared with the server's; a mismatch resyncs the table.
  void checkHandHash(int hash, const std::string& serverHash);
  // Whether the player id is mine (bare address equality).
  bool isMine(const std::string& playerId) const;
  // now + seconds as the controller's next event time.
  void holdQueueFor(double seconds);
  // Sum of value x code over my hand's card sprites that hold a card.
  int handCardHash();
  void startMyTurn(bool live);
  void prepareTableForDeal();
  void layDealtTableCards(const Zuver_Ediriz::RummyHandCardsInfoStruct& hand);
  void deliverMyPick(const CPPPickCardReceived& pick);
  // My deck card arrived after a stand-in took its place in my hand: the
  // stand-in gives way to it there; false when no stand-in waits.
  bool replacePickStandIn(const Card& picked);
  void showPickedFaceOnTemporaryCard(engine::Node* temporary, const Card& picked);
  bool isMovingCard(engine::Node* card) const;
  void removeHandCardSprite(const Card& card);

  // -- declare events -- helpers
  void playDeclaringStarted(const RummyAnimations& event);
  void playDeclaringAccepted(const RummyAnimations& event);
  void playDeclared(const RummyAnimations& event);
  void playDeclareAccepted(const RummyAnimations& event);
  void playInvalidDeclaration(const RummyAnimations& event);
  void playResults(const RummyAnimations& event);
  void playCatchUpDeclaration();
  // The hash and count checks of my hand when a declaration starts.
  void checkHandAtDeclaration(const std::string& serverHash);
  std::string fittedDeclarerName(const std::string& name) const;
  void restoreTableAfterInvalidDeclaration();

  // -- table events -- helpers
  void playTableUpdate(const RummyAnimations& event);
  void playTableEvent(const RummyAnimations& event);
  // The update's last steps: holds, showHolders, statistics, start button.
  void finishTableUpdate(float wait);
  void playSeatJoin(Zuver_Ediriz::SeatInfoStruct& seat);
  void playSeatWatch(const Zuver_Ediriz::SeatInfoStruct& seat, int myIndexBefore);
  // Returns the drop animation's seconds (0 without a player at the seat).
  float playSeatDrop(const Zuver_Ediriz::SeatInfoStruct& seat);
  void playGetChips(const Zuver_Ediriz::AddCashStruct& texts);
  void playSeatAway(const Zuver_Ediriz::SeatInfoStruct& seat);
  void playAdvertisement(const RummyAnimations& event);
  void playGiftBought(const RummyAnimations& event);
  void playGiftReceived(const RummyAnimations& event);
  void playSeatSelected(const RummyAnimations& event);
  void playTournamentInfo(const RummyAnimations& event);
  void showChipsPerPointValue(const std::string& value);
  // The final knock-out table's rank: asks the leaderboard, then shows
  // "rank/total" in the chips-per-point box while this screen still exists.
  void requestKnockOutRank();
  void playMoneyUpdate();
  void playPlayerBack(const RummyAnimations& event);
  void playAddCashMessage(const RummyAnimations& event);
  void playTableNotification(const RummyAnimations& event);

  // -- buttons -- helpers
  // -- notices -- helpers
  // -- report -- helpers
  // -- info lines -- helpers
  // The chips-per-point countdown's 1.0 s tick; the argument is not used.
  void updateMTTTimer(float elapsed);
  void startMttTimer();
  // -- tournament -- helpers
  // -- deck -- helpers
  // The card sprite of the table card tagged `tag` (deck, face-up, wild, flying), or null.
  CardSprite* tableCardSprite(int tag) const;
  // True while table cards may be made: a controller whose game is not being reset.
  bool tableCardsAllowed() const;
  // A table card sprite (scale 0.8, joker mark allowed) added at z, tag and position; null without its frame.
  CardSprite* addTableCard(const Card& card, int z, int tag, const engine::Vec2& position,
                           bool valueHighlight = true);
  void removeAllChildrenTagged(int tag);
  // The table's wild cards, borrowed for as long as they stay unchanged.
  table_cards::WildCards tableWildCards() const;
  // The strip with its closing button; `closingPictures`: each picture closes it too.
  void openWildCardStrip(const std::string& closePicture, bool closingPictures);
  // -- picks -- helpers
  // My hand's cards on screen, in hand order; the index of a card (value and suit) in it, or -1.
  std::vector<Card> handCardsOnScreen();
  int handIndexOfCard(const Card& card);
  // Where a card picked into my hand lands (`raised`: half a face-up card higher on 21-card tables).
  engine::Vec2 handLandingPoint(bool raised);
  // My hand takes a card that landed in it (the hand widget's part; nothing while my hand has no widgets).
  virtual void handTakesCard(const Card& card);
  // The end step of the deck card's move into my hand.
  void landDeckCardInHand();
  // Shows the next waiting picture on the flying deck card while my pick is in flight.
  void cycleDeckPickPicture(size_t frame);
  // The moving node of my throw or of another player's, or null when nothing moves.
  engine::Node* startMyThrow(const Card& thrown);
  engine::Node* startOtherThrow(const Card& thrown, RummyPlayer* player, bool showFaceup);
  // -- declaration -- helpers
  // Puts back a drag onto the declare deck that declares nothing.
  void undoDeclareDrag(table_cards::DeclareUndo undo);
  // Removes the card thrown to declare from the table; its wire text, or "" when there is none.
  std::string takeDeclaredCardOffTable(int index);
  // The answer "Yes": the declaration with the card at that position.
  void declareWithCard(int index, const std::string& groupKey);
  // A "group_btn.png" button 1.5 x 1.3 the size of its label, at that place.
  void addPlainButton(const std::string& text, const engine::Vec2& position,
                      const std::function<void(engine::Ref*, int)>& handler);
  // -- round end -- helpers
  // Adds each result line's win/loss to its seated player's chips.
  void creditResultChips(const Zuver_Ediriz::RummyResultStruct& result, RummyTableSprite& ring);
  // The countdown's whole seconds now, and its text.
  int countdownNow(std::string& text) const;
  // -- hand -- helpers
  bool handGroupingOn() const;
  bool handTwoLane() const;
  float handLaneMargin() const;
  void placeHandCard(RummyCard* card, int i, const engine::Vec2& position, int zOrder);
  // The keys of the hand in order, and the sizes of its groups in key order.
  std::vector<int> handGroupSizes();
  void drawHolder(int holderIndex, float start, float end, int key, const std::vector<RummyCard*>& cards,
                  const std::string& word, const std::string& type);
  void showLifeNotice(const std::string& message);
  void restartGroupingCountdown();
  void refreshAfterGroupChange();
  void showHandPoints(int points);
  void rebuildGroupTypes(bool twentyOne);
  // The holders' spans (x: left edge, y: right edge) in key order from 0.
  void storeSpans(const std::vector<engine::Vec2>& spans);
  void paintHolder(int key, const std::string& strip, const std::string& left, const std::string& right);
  std::vector<RummyCard*> withoutLaneWildCards(const std::vector<RummyCard*>& cards) const;
  void checkHandSizeAfterPick();
  // Deals my cards of the record; true when any was dealt.
  bool dealMyCards(const Zuver_Ediriz::RummyHandCardsInfoStruct& hand, bool animate);
  void regroupMovedCard(RummyCard* moved, int from, int to, int keyAtTarget);
  // A holder's move buttons (left, right) and add-here button, made when missing, bound to its index.
  std::pair<engine::Node*, engine::Node*> holderMoveButtons(engine::Node* strip, int index);
  void holderAddHere(engine::Node* strip, int index);
  // One holder of a 21-card pass as the plan says.
  struct TwentyOneHolder {
    float start = 0;
    float end = 0;
    float y = 0;
    int number = 0;
    int cards = 0;
    bool lowerPart = false;
    bool left = false;
    bool right = false;
  };
  void twentyOneHolderPass(bool rate, bool twoLane, int leaving, int joining);
  void drawTwentyOneHolder(int index, const TwentyOneHolder& holder, const std::string& type, bool rated,
                           bool twoLane);
  void showTwentyOnePoints(int points, bool redGroup, bool twoLane);
  int twoLaneTargetGroup(const RummyCard& card);
  void storeTwoLaneSpans(const std::vector<int>& sizes);
  void startGroupMove(bool left, int holderIndex);
  // The sort button's menu and item, placed for the layout in use.
  void createSortButton();
  void slideGroupsThenSwap(bool twoLane, int from, int to, int fromHolder, int toHolder);

  // ---- Members, in declared order (unique_ptr: owned by the layer) ----
  std::unique_ptr<Zuver_Ediriz::TableAddCashMsgStruct> addCashMessage;
  bool slidingLeaderBoardVisible = false;
  bool settingLayerStatus = false;
  engine::Size layoutSize;
  engine::MenuItem* messageButtonItem = nullptr;
  engine::Vec2 tableCentre;
  engine::Vec2 deckPosition;
  std::unique_ptr<Card> tempDeckCard;
  std::unique_ptr<Card> upperWildCard;
  std::unique_ptr<Card> lowerWildCard;
  RummyCard* deckCardSprite = nullptr;
  CardSprite* wildCardSprite = nullptr;
  engine::Vec2 faceupPosition;
  RummyCard* faceupCardSprite = nullptr;
  engine::Vec2 declareDeckPosition;
  engine::Node* declareDeckSprite = nullptr;
  bool startGameButtonShown = false;
  std::vector<std::string> pickAnimationPictures;
  std::vector<RummyCard*> handCardSprites;
  engine::EventListenerTouchOneByOne* reportIssueTouchListener = nullptr;
  engine::Size settingButtonSize;
  engine::MenuItem* sortButtonItem = nullptr;
  std::vector<int> selectedCardIndices;
  RummyViewController* controller = nullptr;  // borrowed, fixed at construction
  std::string declaringPlayerName;
  std::string jokerPickableText;
  std::unique_ptr<Card> otherWildCard;
  std::map<int, std::string> reportCheckBoxPlayers;
  std::unique_ptr<std::vector<std::string>> reportIssuePlayers;
  engine::EventListenerTouchOneByOne* videoTouchListener = nullptr;  // retained while held
  std::string reportIssueText;
  std::vector<std::string> groupTypeNames;
  std::map<int, engine::Vec2> holderPositions;
  bool cardsDistributedSuccessfully = false;
  bool cardHoldersPlacedSuccessfully = true;
  bool holderDrawingFlag = false;
  int moveTestCounter = 0;
  int declarationPoints = -1;

  // -- shell -- state
  engine::EventListenerTouchOneByOne* tableTouchListener = nullptr;  // the dispatcher holds it
  engine::EventListener* backKeyListener = nullptr;                   // the dispatcher holds it
  // -- queue -- state
  // -- declare events -- state
  // -- table events -- state
  // Expires with the screen: a late reply touches nothing that is gone.
  talk_base::ScopedSafetyFlag liveness;
  // -- seat events -- state
  // -- buttons -- state
  // -- notices -- state
  // -- report -- state
  std::string reportIssueReason;  // the reason given to showReportIssueView
  // -- info lines -- state
  // Seconds left on the chips-per-point countdown (kept here, not read back
  // from the label, so that 100 minutes and more count down too).
  long long cppSecondsLeft = 0;
  // -- tournament -- state
  // -- deck -- state
  // -- picks -- state
  std::unique_ptr<Card> pickStandIn;  // the card my hand holds until my deck card arrives
  // -- declaration -- state
  // -- round end -- state
  // -- hand -- state
  engine::Size handAreaSize;          // the strip the hand lies on (the layer's width when unset)
  bool holdersRatedByScript = false;  // the last holder pass rated a group through the script
};
