/*
 * Declares an abstract interface that separates the lobby screens from the object that does the
 * work. A screen takes the pointer from current(), tests it for null, and then reads state or
 * starts actions through virtual calls; the money texts are static and need no pointer. Start-up
 * code hands in records of hooks through the setters, and screens fetch them back through the
 * matching getters. Answers come as copies, as references or as pointers, and the form decides how
 * long a caller may keep one and whether a null test is needed.
 */
#pragma once
// LobbyFace: what the lobby screens (Classes/ui/lobby) ask of the application object, under the
// application's own names. RummyApplication implements it; those screens
// include this header and never RummyApplication.h, so a change to the rest
// of the application object rebuilds none of them.
//
// The screens reach the face through LobbyFace::current(): the application
// object while one exists, else null.
//
// Main thread only. Records are borrowed: a pointer returned here lives
// until the application replaces or frees the record.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FontSizes.h"
#include "JoinHooks.h"
#include "LifeCycleHooks.h"
#include "LobbyPanelMakers.h"
#include "LobbySeams.h"
#include "LoginHooks.h"
#include "PictureHooks.h"
#include "SceneLayerKind.h"
#include "ServerContent.h"
#include "SubLayers.h"
#include "TableSeams.h"
#include "TournamentHooks.h"

// Declarations are enough here because the interface merely names these types in pointers,
// references, smart pointers and return types. A source file that reads a member of one, or
// destroys one, must include the header that defines it.
class AppScreens;
class Card;
class ChatSqliteHelper;
class RummyGame;
class RummyViewController;
class ScreenLayer;
class TableScreens;
struct CPPInviteReceived;
struct CPPTournamentLevelsStruct;
namespace engine {
class Node;
class Sprite;
}  // namespace engine
namespace Zuver_Ediriz {
// ButtonOrderStruct and UpdateGameVersionStruct are also returned by value below. Declaring such a
// function works with an incomplete type, but calling it does not, so the caller needs their
// definitions first.
struct AddFundDataStruct;
struct ButtonOrderStruct;
struct GameMessageStruct;
struct GameStuffStruct;
struct GooglePlayConfirmationMsgStruct;
struct InviteFeatureInfoStruct;
struct KycInfoStruct;
struct LeaderInfoStruct;
struct MTTNotificationStruct;
struct PlayerInfoUpdateStruct;
struct ReplayPreviouslyPlayedTablesInfoStruct;
struct TableConfirmationStruct;
struct TableMoneyInfoStruct;
struct TournamentLevelsListStruct;
struct TournamentLevelsStruct;
struct UpdateGameVersionStruct;
struct ValidationDataStruct;
}  // namespace Zuver_Ediriz

// Apart from the destructor, the virtual members are pure. A question added here must therefore be
// overridden in the implementing class with exactly the same parameters and constness, or that
// class stays abstract and can't be created.
class LobbyFace {
 public:
  // Virtual so that deleting the application object through a LobbyFace pointer still runs the
  // derived destructor.
  virtual ~LobbyFace() = default;

  // The application object's face for these screens, or null before one is made.
  static LobbyFace* current();

  // ---- Money texts (RummyApplication's own forms) ----
  static std::string convertToRupees(const std::string& paise);
  // Edits the caller's string in place, so it needs a named, non-const std::string; a literal or a
  // temporary does not compile. Keep a copy first if the plain text is needed afterwards.
  static void insertCurrencySymbol(std::string& text);
  // Also rewrites its argument, unlike the getMoneyInFormat pair below, which leave theirs alone
  // and return a new text.
  static void moneyInFormat(std::string& text);
  // A number picks this overload and a string literal the one below. A float holds about seven
  // digits: from 131,072 rupees up its neighbours are 1/64 apart, wider than one paisa (0.01), so
  // larger amounts lose exact paise before formatting starts.
  static std::string getMoneyInFormat(float rupees);
  static std::string getMoneyInFormat(const std::string& text);

  using InvitationList = std::vector<std::unique_ptr<CPPInviteReceived>>;
  using PoolLevelMap = std::map<std::string, std::unique_ptr<Zuver_Ediriz::TournamentLevelsListStruct>>;

  // ---- The user ----
  virtual std::string getMyName() const = 0;
  // Text, for showing. Strings compare character by character, which puts "90" above "100", so a
  // comparison or a sum should start from the double that getMyMoneyInint returns.
  virtual std::string getMyMoney() const = 0;
  virtual double getMyMoneyInint() const = 0;
  virtual std::string getMyMoneyInFormat() const = 0;
  virtual std::string getMyTotatlMoney() const = 0;
  virtual bool getIsMoneyDeposited() const = 0;
  virtual bool isLoggedIn() const = 0;
  virtual bool isGuestUser() const = 0;
  virtual bool isMe(const std::string& id) const = 0;
  // A borrowed pointer, like the other record getters that return one: test it for null, read what
  // is needed and ask again later instead of storing it across a server update.
  virtual const Zuver_Ediriz::PlayerInfoUpdateStruct* getPlayerInfoUpdateStruct() const = 0;
  virtual const Zuver_Ediriz::KycInfoStruct* getKycInfoStruct() const = 0;
  virtual std::string getDobStatus() const = 0;
  virtual void loginWithFbPressed() = 0;

  // ---- Font sizes, orientation and the open secondary screen ----
  virtual float GET_FONT_SIZE_VERY_SMALL() const = 0;
  virtual float GET_FONT_SIZE_SMALL() const = 0;
  virtual float GET_FONT_SIZE_HEADING() const = 0;
  virtual float GET_FONT_SIZE_LARGE() const = 0;
  virtual float GET_FONT_SIZE_VERY_VERY_LARGE() const = 0;
  // Returns a copy that does not follow later changes, so a screen that lays itself out again
  // after a turn should ask again.
  virtual appcore::SafeAreaRecord getSafeArea() const = 0;
  virtual bool isPortraitMode() const = 0;
  virtual bool isLandscape() const = 0;
  virtual int getDeviceType() const = 0;
  virtual std::string androidFocusChnaged() = 0;
  virtual void toOrientation(bool allowRotation, bool lockAfterwards, const std::string& target) = 0;
  // The open secondary screen's code, reopened after a rebuild (OnLayerStateChange).
  virtual void setLayerState(SubLayer code) = 0;
  // Gives back a code of the same SubLayer type that setLayerState takes, so a caller can save the
  // code, change it for a while and restore it.
  virtual SubLayer getLayerState() const = 0;
  virtual void OnLayerStateChange() = 0;
  virtual void setPlaySettingsOpenSound(bool play) = 0;
  virtual bool getPlaySettingsOpenSound() const = 0;

  // ---- Screens, the scene layer and application popups ----
  virtual AppScreens* getScreens() const = 0;
  virtual engine::Node* getSceneLayer() const = 0;
  // Tells which kind of layer getSceneLayer gives. That getter returns a plain engine::Node*, so
  // check the kind before casting the node to a concrete screen class.
  virtual appcore::SceneLayerKind getSceneLayerKind() const = 0;
  // The lobby while it is the running scene's layer, else null.
  virtual ScreenLayer* getMainScene() const = 0;
  virtual engine::Node* getGamePlayLayer() const = 0;
  virtual void showStartingScene() = 0;
  virtual void showMessageDialog(const std::string& text) = 0;
  // The second parameter is a bool, and a pointer converts to bool silently: passing a second text
  // compiles and means showCancel = true.
  virtual void showMessageDialog(const std::string& text, bool showCancel) = 0;
  virtual void removeMessageDialog() = 0;
  virtual void removePopupDialogsIfAny() = 0;
  // The settings side menu from the screens' maker, or null without one.
  virtual engine::Node* createSettingMenu() const = 0;
  // Takes no address or title, unlike the hook of the same name in LifeCycleHooks, which is given
  // both. The bool result is the caller's one sign of the outcome.
  virtual bool openHeldWebPage() = 0;

  // ---- Hooks the lobby's start-up fills beside the others ----
  virtual const appcore::LobbySeams& getLobbySeams() const = 0;
  // Takes a whole record by value, as the other hook setters here do. A record built from scratch
  // has its unfilled members empty, so to change one maker, copy what getLobbyPanelMakers returns,
  // set that member and pass the copy back.
  virtual void setLobbyPanelMakers(appcore::LobbyPanelMakers makers) = 0;
  // Members of the returned record may be empty, and calling an empty std::function throws
  // std::bad_function_call. Test the member before calling it; the same holds for the
  // std::function members of the other hook records.
  virtual const appcore::LobbyPanelMakers& getLobbyPanelMakers() const = 0;
  virtual const appcore::TableSeams& getTableSeams() const = 0;
  virtual void setJoinHooks(JoinHooks hooks) = 0;
  virtual const JoinHooks& getJoinHooks() const = 0;
  virtual void setPictureHooks(PictureHooks hooks) = 0;
  virtual const PictureHooks& getPictureHooks() const = 0;
  virtual void setLoginHooks(LoginHooks hooks) = 0;
  virtual const LoginHooks& getLoginHooks() const = 0;
  virtual void setServerContentHooks(ServerContentHooks hooks) = 0;
  virtual const ServerContentHooks& getServerContentHooks() const = 0;
  virtual void setTournamentHooks(TournamentHooks hooks) = 0;
  virtual const TournamentHooks& getTournamentHooks() const = 0;
  virtual void setLifeCycleHooks(LifeCycleHooks hooks) = 0;
  virtual const LifeCycleHooks& getLifeCycleHooks() const = 0;
  // The table screens' makers (not owned; null removes them).
  virtual void setTableScreens(TableScreens* screens) = 0;
  // Can be null, since null is a valid argument to setTableScreens; test it before asking for a
  // table screen.
  virtual TableScreens* getTableScreens() const = 0;

  // ---- Configuration ----
  virtual const Zuver_Ediriz::GameStuffStruct* getGameStuff() const = 0;
  virtual const Zuver_Ediriz::AddFundDataStruct* getAddFundsRelatedInfo() const = 0;
  virtual std::string getAddFundBtnStatus() const = 0;
  // The map is const, so operator[] does not compile on it. Use find for a key that may be absent,
  // because at throws std::out_of_range when the key is missing.
  virtual const std::map<std::string, std::string>& getGameUrlMap() const = 0;
  // A reference to a string held elsewhere. Copy it before keeping it in a screen or in a callback
  // that runs later.
  virtual const std::string& getBannerImgUrl() const = 0;
  virtual const std::string& getVipCallBackString() const = 0;
  virtual bool getShowingVideoBtn() const = 0;
  virtual bool getTutorialWatchedStatus() const = 0;
  virtual bool getWelcomePopUpRecieved() const = 0;
  virtual const Zuver_Ediriz::GooglePlayConfirmationMsgStruct* getGooglePlayConfirmationMsgStruct() const = 0;
  // Returned by value, unlike most of the configuration records above: there is no null to test,
  // and the copy stays valid after the application's own record changes.
  virtual Zuver_Ediriz::UpdateGameVersionStruct getGameUpdateRelatedInfo() const = 0;
  virtual void getSignUpInfoFromPhp(bool orientationOnly) = 0;
  virtual bool isgooglePlayStoreBuild() const = 0;
  virtual bool isApkDownloadStarted() const = 0;
  virtual void setVariableForShowVideo(bool showing) = 0;
  virtual void setPendingDepositValue(const std::string& value) = 0;
  virtual bool isShowBonus() const = 0;
  virtual double getNextBonuxTimeoutTime() const = 0;

  // ---- Game buttons, levels and pools ----
  virtual std::vector<Zuver_Ediriz::ButtonOrderStruct> getButtonOrder() = 0;
  // Each call builds a new vector. Store the result before iterating by hand, because begin() and
  // end() taken from two separate calls belong to different vectors.
  virtual std::vector<Zuver_Ediriz::ButtonOrderStruct> getPoolButtonOrder() const = 0;
  virtual void sendGetButtonOrder() = 0;
  virtual std::string getPoolImagePathForKey(const std::string& type) const = 0;
  virtual void downloadImage(const std::string& address, const std::string& action) = 0;
  virtual void downloadSpriteForRefreshPlayerAvtar(const std::string& address, engine::Sprite* sprite) = 0;
  virtual std::vector<std::string> getrummyLevelsArray() const = 0;
  // Not const, so it can't be called through a const LobbyFace. The elements are unique_ptr and
  // can't be copied: loop by const reference, and don't keep element pointers beyond the next
  // change of the list.
  virtual const std::vector<std::unique_ptr<CPPTournamentLevelsStruct>>& getTournamentLevelArray() = 0;
  virtual const std::vector<std::unique_ptr<Zuver_Ediriz::TournamentLevelsStruct>>&
  getPublic21CardTableLevelArray() = 0;
  // Null before the first push with pool levels.
  virtual const PoolLevelMap* getPoolLevelMap() const = 0;
  virtual std::string getPoolInfo(const std::string& key) const = 0;
  virtual std::vector<int> getNoOfPlayersForPool(const std::string& poolType) const = 0;
  virtual void setPoolType(const std::string& type) = 0;
  virtual std::string getPoolType() const = 0;
  virtual void createAndShowPoolSelectLayer() = 0;

  // ---- Points levels and their checks ----
  virtual const Zuver_Ediriz::TableMoneyInfoStruct* getRealMoneyRummyPointsTableInfoStruct() const = 0;
  virtual const Zuver_Ediriz::ValidationDataStruct* getValidationData() const = 0;
  // This check and the seven after it form four pairs: KYC, games count, mobile verification and
  // date of birth, each for 13 and for 21 cards. Both forms take the same int level, so the
  // compiler won't notice when the wrong card count is asked.
  virtual bool checkCurrntLvlKycStaus13Cards(int level) const = 0;
  virtual bool checkCurrntLvlKycStaus21Cards(int level) const = 0;
  virtual bool checkCurrntLvlGamesCountStatus13Cards(int level) const = 0;
  virtual bool checkCurrntLvlGamesCountStatus21Cards(int level) const = 0;
  virtual bool checkCurrntLvlMobileVerifyStatus13Cards(int level) const = 0;
  virtual bool checkCurrntLvlMobileVerifyStatus21Cards(int level) const = 0;
  virtual bool checkCurrntLvlDobInfoStatus13Cards(int level) const = 0;
  virtual bool checkCurrntLvlDobInfoStatus21Cards(int level) const = 0;
  virtual void showGetChipsAlertWithMessage(const std::string& text, int source) = 0;

  // ---- Joins and the choosers ----
  virtual void joinTable(bool twentyOneCards, const std::string& tableId, const std::string& level,
                         const std::string& source) = 0;
  virtual void tableJoinConfirmation(const std::string& tableType, const std::string& point,
                                     const std::string& level) = 0;
  // Four strings in a row, so swapped arguments still compile. The level comes first here, third
  // in joinTable and last in tableJoinConfirmation.
  virtual void joinPoolRummyTable(const std::string& level, const std::string& poolType,
                                  const std::string& numberOfPlayers, const std::string& source) = 0;
  virtual void JoinTournamentTable(int level) = 0;
  virtual void CreatePrivareTable(const std::string& pointValue, bool flag) = 0;
  virtual const Zuver_Ediriz::TableConfirmationStruct* getTableConfirmation() const = 0;
  // Ends the use of the record from getTableConfirmation: copy the fields still needed, such as
  // those for a join that follows, before calling this.
  virtual void clearTableConfirmation() = 0;
  virtual void showPointsTable(const std::string& tableType, bool flag) = 0;
  // The open points chooser (tag 107) and pool-table picker (tag 108), or null.
  virtual engine::Node* getMoneyRummyPointsTableInfoLayer() const = 0;
  virtual engine::Node* getPoolTableInfoLayer() const = 0;
  virtual void leaveCurrentTableAndJoinNewTableWithId(const std::string& tableId) = 0;
  virtual bool checkIfPlayerIsInGame(const std::string& address) const = 0;

  // ---- The current table ----
  virtual RummyGame* getRummyGame() const = 0;
  virtual RummyViewController* getTableController() const = 0;
  virtual bool isTableLandscape() const = 0;
  virtual void setTableLandscape(bool landscape, bool byHelp, const std::string& helpTopic) = 0;
  virtual void tableSwitchToLandscape(bool toTable) = 0;
  virtual void resetVariableForGamePlay(bool restore) = 0;
  virtual bool get_check_for_mtt() const = 0;
  virtual void addJocker(engine::Sprite* picture, int wildValue, const Card* card) = 0;
  virtual void setButtonWhichHaveIssue(const std::string& entry) = 0;
  virtual void sendIssueButtonsToServer() = 0;

  // ---- Played hands, previous hand and leaderboards ----
  virtual void requestPreviouslyPlayedTablesInfo(const std::string& unused) = 0;
  virtual const Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* getReplayPreviouslyPlayedTablesInfoStruct()
      const = 0;
  virtual void replayTable(const std::string& tableId, const std::string& handId) = 0;
  virtual void setVariabletoShowPreviouslyPlayedTableLayer(bool show) = 0;
  virtual bool getVariabletoShowPreviouslyPlayedTableLayer() const = 0;
  virtual void getAndShowPreviousHandInfo() = 0;
  virtual void getAndShowLeaderBoardInfo() = 0;
  // Returns a pointer to the list, not a reference as getTournamentLevelArray does, so test for
  // null before testing for empty.
  virtual const std::vector<std::unique_ptr<Zuver_Ediriz::LeaderInfoStruct>>* getLeaderBoardList() const = 0;
  virtual void GetLeaderboardFriendInfo(const std::string& friendId) = 0;
  virtual const Zuver_Ediriz::MTTNotificationStruct* getMTTNotificationInfo() const = 0;

  // ---- Friends, invitations, messages and chat ----
  virtual engine::Sprite* getSpriteForInvitableFriend(const std::string& address) = 0;
  virtual engine::Sprite* getSpriteForMedals(const std::string& address) = 0;
  virtual engine::Sprite* getSpriteForId(const std::string& playerId) = 0;
  // Null before the first request.
  virtual const InvitationList* getInvitationList() const = 0;
  virtual void InviteFriend(const std::string& tableId, const std::vector<std::string>& addresses) = 0;
  virtual void FacebookInvitationSent() = 0;
  virtual void sendFacebookInvitation(const std::vector<std::string>& recipientIds,
                                      const std::string& requestId) = 0;
  virtual const Zuver_Ediriz::InviteFeatureInfoStruct* getInviteFeatureInfoStruct() const = 0;
  virtual void showInviteFeatureLayer() = 0;
  virtual void showChatLayerFor(const std::string& peer, bool closeOnSend) = 0;
  virtual std::string getUnreadNotificationCount() const = 0;
  virtual ChatSqliteHelper* getChatSqliteHelper() const = 0;
  // The vector is const but the records it points to are not, so a write through an element
  // changes the shared message. The pointers are borrowed; a caller must not delete them.
  virtual const std::vector<Zuver_Ediriz::GameMessageStruct*>* getIncomingMessageList() const = 0;
  virtual void sendPacketForVipCall() = 0;

  // ---- The tutorial ----
  virtual bool isInteractiveTutorialStarted() const = 0;
  virtual void setInteractiveTutorialStarted(bool started) = 0;
  virtual void showInteractiveTutorialGame() = 0;
  virtual void show21InteractiveTutorialGame() = 0;

  // ---- Events (never carry a secret) ----
  virtual void sendUserJourneyEvent(const std::string& event) = 0;
  // Returns the extended name and sends nothing, so pass the result on to one of the event calls
  // around it.
  virtual std::string addTableTypeAndChipsToEventName(const std::string& name) const = 0;
  virtual void sendEventsToAppsFlyerAndSingular(const std::string& name,
                                                const std::map<std::string, std::string>& parameters) = 0;
  virtual void logConfiguredEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
  virtual void LogEventToServer(const std::string& name, const std::string& value) = 0;
};
