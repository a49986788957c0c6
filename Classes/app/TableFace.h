#pragma once
// TableFace: what the table screens (Classes/ui/table) ask of the application object, under the
// application's own names. RummyApplication implements it; those screens
// include this header and never RummyApplication.h, so a change to the rest
// of the application object rebuilds none of them.
//
// The screens reach the face through TableFace::current(): the application
// object while one exists, else null.
//
// Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BuiltInSettings.h"
#include "Classes/model/CardGroups.h"
#include "FontSizes.h"
#include "PickCardType.h"
#include "SubLayers.h"
#include "TableSeams.h"

class AppChatWindow;
class AppScreens;
class Card;
class CFriend;
class RummyGame;
class RummyPlayer;
class RummyPlayerWithCards;
class RummyAnimations;
class RummyViewController;
class TableScreens;
struct CPPAdminMessage;
struct CPPGiftStoreItemSuccess;
struct CPPInviteReceived;
struct TableServices;
struct VirtualGift;
namespace engine {
class Node;
class Sprite;
struct Size;
struct Vec2;
}  // namespace engine
namespace velmo {
class LuaHelper;
}
namespace Zuver_Ediriz {
struct AddFundDataStruct;
struct GameMessageStruct;
struct GameRulesStruct;
struct GameStuffStruct;
struct GroupingCardsStruct;
struct InvalidDeclareResult;
struct MttLeaderBoardInfoStruct;
struct ReplayTableAgainInfoStruct;
}  // namespace Zuver_Ediriz

class TableFace {
 public:
  virtual ~TableFace() = default;

  // The application object's face for these screens, or null before one is made.
  static TableFace* current();

  // ---- The table scene, the hand, the seats and their buttons ----

  // -- The screen --
  virtual float GET_FONT_SIZE_SMALLER() const = 0;
  virtual float GET_FONT_SIZE_SMALL() const = 0;
  virtual appcore::SafeAreaRecord getSafeArea() const = 0;
  // The position moved right (left) so the node keeps clear of the safe area's left (right) inset.
  virtual engine::Vec2 getUpdatedLeftPositionAsPerSafeArea(const engine::Vec2& position, const engine::Vec2& anchor,
                                                           const engine::Size& size) const = 0;
  virtual engine::Vec2 getUpdatedRightPositionAsPerSafeArea(const engine::Vec2& position, const engine::Vec2& anchor,
                                                            const engine::Size& size) const = 0;
  // The open secondary screen's code.
  virtual void setLayerState(SubLayer code) = 0;
  virtual bool IsApplicationRunningInBackground() const = 0;
  // The makers of the other areas' screens and of the table's own.
  virtual AppScreens* getScreens() const = 0;
  virtual TableScreens* getTableScreens() const = 0;

  // -- The player and the session --
  virtual const CFriend* getMineInfo() const = 0;
  virtual bool isMe(const std::string& id) const = 0;
  virtual std::string getMyJidString() const = 0;
  virtual bool isLoggedIn() const = 0;
  virtual int getJabberStateForLobby() const = 0;
  virtual double getMyMoneyInint() const = 0;
  virtual void GetPlayerInfo(const std::string& tableId, const std::string& address) = 0;
  virtual bool willShowOldProfile() const = 0;
  virtual bool getTierWatchedStatus() const = 0;

  // -- The table, its game and its seats --
  virtual RummyGame* getRummyGame() const = 0;
  virtual RummyViewController* getTableController() const = 0;
  virtual TableServices tableServices() = 0;
  virtual RummyPlayerWithCards* getGamePlayerAtIndex(int seat, bool createOwn) = 0;
  virtual bool isTutorialTable() const = 0;
  virtual std::string getPoolType() const = 0;
  virtual double getPoolTableResetTimeout() const = 0;
  virtual const Zuver_Ediriz::GameStuffStruct* getGameStuff() const = 0;
  virtual const std::map<std::string, std::string>& getGameUrlMap() const = 0;
  virtual const std::vector<Zuver_Ediriz::GameRulesStruct>* getRummyGameInfoRules() const = 0;
  virtual const Zuver_Ediriz::AddFundDataStruct* getAddFundsRelatedInfo() const = 0;
  // Asks the server for the table's state again (the message says why).
  virtual void syncRummyTable(const std::string& message) = 0;
  virtual void getActiveTabeldatafromServer(const std::string& message) = 0;
  virtual void switchRummyTable(const std::string& level) = 0;
  virtual void leaveTable(const std::string& tableId) = 0;
  virtual void selectDesiredSeat(const std::string& tableId, int seat, bool flag) = 0;
  virtual void sendIAmBack(const std::string& tableId) = 0;
  virtual void SendIAmBack() = 0;
  virtual void signalDeclaring(const std::string& tableId, const std::string& card, const std::string& groupIndex) = 0;
  virtual void hideRummyTableWithEventTypeAndPerformEventWithData(int type, const std::string& data) = 0;

  // -- The hand: grouping, sorting, glows and the invalid declaration --
  virtual bool isGroupingEnabledOnTable() const = 0;
  virtual void setGroupingEnabledForUser(bool on, bool tellServer) = 0;
  virtual bool isGroupingBtnPressed() const = 0;
  virtual void setGroupingBtnPressedStatus(bool pressed) = 0;
  virtual void startSendCardsGroupingTimer() = 0;
  virtual void sortHandCardsInGameState() = 0;
  virtual void startGroupHolderGlowTimer() = 0;
  virtual void startHandsValueCardBaseGlowTimer() = 0;
  virtual int getHandValueCardsGlowTimer() const = 0;
  virtual int getTableValueCardsGlowTimer() const = 0;
  virtual void storeInvalidDeclareData(const Zuver_Ediriz::InvalidDeclareResult* result, const Card* card) = 0;
  virtual void showInvalidDeclareLayer(engine::Node* tableScene) = 0;

  // -- The scripts --
  virtual velmo::LuaHelper* getLuaHelperObject() const = 0;
  virtual velmo::LuaHelper* getLuaHelperForStrengthCalcObject() const = 0;
  virtual void checkForLuaInitialization() = 0;

  // -- Tournaments --
  virtual bool getIstournamentStarted() const = 0;
  virtual void setIstournamentStarted(bool started) = 0;
  virtual void requestKnockOutRank(const std::string& eventId, const std::string& tableId,
                                   std::function<void(const Zuver_Ediriz::MttLeaderBoardInfoStruct& board)> arrived) = 0;

  // -- Replays --
  virtual void replayTable(const std::string& tableId, const std::string& handId) = 0;
  virtual void setReplayTableAgainInfoStruct(Zuver_Ediriz::ReplayTableAgainInfoStruct* record, const std::string& tableId,
                                             const std::string& handId) = 0;
  virtual Zuver_Ediriz::ReplayTableAgainInfoStruct* getReplayTableAgainInfoStruct() const = 0;
  virtual bool isShowingVideo() const = 0;
  virtual void setVariableForShowVideo(bool showing) = 0;
  virtual void setVariabletoShowPreviouslyPlayedTableLayer(bool show) = 0;

  // -- The shuffle notice --
  virtual bool isTableShufflingPopupShowing() const = 0;
  virtual void setTableShufflingPopupStatus(bool showing) = 0;
  virtual void setTableShuffleNotification(bool pending) = 0;
  virtual void setTableShuffleNotificationShowTime(float time) = 0;

  // -- Dialogs, notices and messages --
  virtual void showMessageDialog(const std::string& text) = 0;
  virtual void removePopupDialogsIfAny() = 0;
  virtual void showTopAnimatedNotificationWithMessage(const std::string& text) = 0;
  virtual void removeNotificationMessage() = 0;
  virtual void showAutoHideAdInfoPopupDialogWithTitleAndMessage(const std::string& title,
                                                                const std::string& message) = 0;
  virtual void showGetChipsAlertWithMessage(const std::string& text, int source) = 0;
  virtual void showAddCashPopupOnTable(const std::string& b1, const std::string& switchTableId,
                                       const std::string& unused, const std::string& title, const std::string& b2,
                                       const std::string& b3) = 0;
  virtual void showRummyInAppLayer() = 0;
  virtual void processAdminMsgData(std::shared_ptr<CPPAdminMessage> message) = 0;
  virtual bool getWebviewMinimizable() const = 0;
  virtual const std::vector<Zuver_Ediriz::GameMessageStruct*>* getIncomingMessageList() const = 0;
  using InvitationList = std::vector<std::unique_ptr<CPPInviteReceived>>;
  virtual const InvitationList* getInvitationList() const = 0;

  // -- Chat, gifts and the players' pictures --
  virtual bool getIsChatEnable() const = 0;
  virtual AppChatWindow* getChatLayer() const = 0;
  virtual void showChatLayerFor(const std::string& peer, bool closeOnSend) = 0;
  virtual void removeChatLayer() = 0;
  virtual engine::Sprite* getSpriteForId(const std::string& playerId) = 0;
  virtual engine::Sprite* getSpriteForMedals(const std::string& address) = 0;
  virtual engine::Sprite* getVirutalItemImageForItemAtIndex(int position) const = 0;
  virtual void purchaseGiftAtIndex(const VirtualGift& gift, const std::string& playerId, bool forAll) = 0;
  virtual void showInformationForRummyPlayer(const RummyPlayer& player) = 0;

  // -- Reports and the user's journey --
  virtual void sendReportIssueString(const std::string& issue, const std::string& playerId) = 0;
  virtual void sendUserJourneyEvent(const std::string& event) = 0;
  // The event's name with the table's type and chips appended.
  virtual std::string addTableTypeAndChipsToEventName(const std::string& name) const = 0;

  // ---- The result boards, the declaration screens, the player information and the table's gift screens ----
  // Money texts (RummyApplication's own static helpers).
  static std::string convertToRupees(const std::string& paise);
  static void insertCurrencySymbol(std::string& text);
  static std::string getMoneyInFormat(float rupees);
  static std::string getMoneyInFormat(const std::string& text);
  static std::string getnumberFormatedString(const std::string& message);

  // ---- Font sizes, the screen and the scene ----
  virtual float GET_FONT_SIZE_VERY_SMALLEST() const = 0;
  virtual float GET_FONT_SIZE_SMALLEST() const = 0;
  virtual float GET_FONT_SIZE_REGULAR() const = 0;
  virtual float GET_FONT_SIZE_HEADING() const = 0;
  virtual float GET_FONT_SIZE_LARGE() const = 0;
  virtual float GET_FONT_SIZE_LARGER() const = 0;
  virtual bool isPortraitMode() const = 0;
  virtual const appcore::BuiltInSettings& getBuiltInSettings() const = 0;
  // The running scene's layer, and the table scene's game layer, or null.
  virtual engine::Node* getSceneLayer() const = 0;
  virtual engine::Node* getGamePlayLayer() const = 0;
  // The how-to-declare help, or null when no maker is set.
  virtual engine::Node* createDeclarationHelpLayer() const = 0;

  virtual bool isInteractiveTutorialStarted() const = 0;
  virtual std::string getMyMoneyInFormat() const = 0;
  virtual bool isUserCohortExistsInCohortsList(const std::string& list) const = 0;
  // The configuration's report reasons, or null.
  virtual const std::vector<std::string>* getReportIssueVector() const = 0;

  virtual void standUpFromTable(const std::string& tableId, bool now, int nextRound) = 0;
  virtual void dropCards(const std::string& tableId) = 0;
  virtual void askTableLeaveConfirmationNotifier(const std::string& tableId) = 0;
  virtual void sendDeclareCards(const std::string& tableId, std::unique_ptr<CardGroups> groups) = 0;
  virtual void sendGroupedCardsToServer(std::unique_ptr<Zuver_Ediriz::GroupingCardsStruct> groups,
                                        const std::string& tableId) = 0;
  virtual void performChatActionFor(const std::string& tableId, const std::string& address,
                                    const std::string& action) = 0;
  // Forgets the stored invalid declaration.
  virtual void clearInvalideDeclareData() = 0;
  virtual void processDeepLink(std::string link) = 0;
  // The pool-table picker on the lobby at the z-order.
  virtual engine::Node* addPoolTablePicker(int zOrder) = 0;

  // ---- Cards: the wild card's mark and the value cards' glow ----
  virtual void addJocker(engine::Sprite* picture, int wildValue, const Card* card) = 0;
  virtual void startTableValueCardBaseGlowTimer() = 0;

  virtual engine::Sprite* getSpriteForInvitableFriend(const std::string& address) = 0;
  virtual bool isInFriendStore(const std::string& jid) const = 0;

  // ---- The gift store ----
  virtual const CPPGiftStoreItemSuccess* getGiftStoreItem() const = 0;

  virtual void showMessageDialog(const std::string& text, bool showCancel) = 0;

  // ---- The table controller (RummyViewController): its requests and replays ----
  // Hands one table event to the running table screens.
  virtual void updateUIOnNetworkEvent(std::unique_ptr<RummyAnimations> animation) = 0;
  virtual void sendCardPick(const std::string& tableId, const std::string& card, PICK_CARD_TYPE type) = 0;
  virtual void sendCardThrow(const std::string& tableId, const std::string& card, const std::string& groupIndex) = 0;
  virtual void startGame(const std::string& tableId) = 0;
  virtual void replaceHandCardFromIndex(int from, int to) = 0;
  virtual const appcore::TableSeams& getTableSeams() const = 0;
  virtual void showMessageDialogWithTimeout(const std::string& text, int seconds) = 0;
  virtual void removeMessageDialog() = 0;
  virtual const std::string& getTierType() const = 0;
  virtual bool isInteractive21TutorialFromLink() const = 0;
  // The frame's size changed since the table was last shown, and its reset.
  virtual bool isApplicationScreenSizeChanged() const = 0;
  virtual void setValueIfScreenSizeChanged(bool changed) = 0;
};
