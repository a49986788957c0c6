/*
 * Declares a thin pass-through in which get() is the one member with a body; the rest are
 * signatures defined out of line. A test obtains a handle through make() or wraps an application
 * it already has, pushes state in through the set... members or plays a server reply through an
 * On... member, then reads the outcome back through the getters. The handle adds no state beyond
 * the two pointers at the end of the class, so two handles wrapped around one application see the
 * same data. Most record types are only declared, which keeps the include cost low but leaves it
 * to each test to include the full definition of a record it builds or reads.
 */
#pragma once
// AppUnderTest: the application object as a test reaches it, without
// including RummyApplication.h. It holds one application object (made here
// and owned, or handed in and only reached) and offers the members the tests
// read or call, under the application's own names, each forwarding to the
// object. Only AppUnderTest.cpp includes the application's header, so a
// change to the application rebuilds that one file, not every test.
//
// Tests that test the application object itself include RummyApplication.h;
// the others take what they need from here. A member a new test needs is
// added here with the application's exact signature.
//
// Main thread only, as the application object.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The headers the application's own header brings, so a test reaching the
// application here sees the same types as one that includes it.
#include "Classes/app/AppScreens.h"
#include "Classes/app/BuiltInSettings.h"
#include "Classes/app/FontSizes.h"
#include "Classes/app/JoinHooks.h"
#include "Classes/app/LifeCycleHooks.h"
#include "Classes/app/LoginHooks.h"
#include "Classes/app/LogoutDecision.h"
#include "Classes/app/PauseResume.h"
#include "Classes/app/PickCardType.h"
#include "Classes/app/PictureHooks.h"
#include "Classes/app/SceneLayerKind.h"
#include "Classes/app/ServerContent.h"
#include "Classes/app/SubLayers.h"
#include "Classes/app/TournamentHooks.h"
#include "Classes/app/WebViewData.h"
#include "Classes/model/CardGroups.h"
#include "Classes/model/IncomingNetworkEventForGame.h"
#include "Classes/model/RummyAnimations.h"
#include "Classes/model/TableServices.h"
#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "jingle/talk_base/SafetyFlag.h"
#include "xmpp/session/CMainAppListener.h"
#include "xmpp/session/CMainAppPushListener.h"

// These names are enough for pointers, references and function declarations. A test that looks
// inside one of the objects, creates it or deletes it must include the header that defines it, or
// the compiler stops at an incomplete type.
class AppFriendListLayer;
class CFriend;
class ChatSqliteHelper;
struct CPPFriendsList;
class CMainApp;
class RummyApplication;
class RummyGame;
class RummyViewController;
class ScreenLayer;
struct CPPGiftStoreItemSuccess;
struct CPPInviteReceived;
struct CPPTournamentLevelsStruct;
namespace engine {
class Node;
}
namespace Zuver_Ediriz {
// Returned inside a std::vector by value, which is legal to declare while the type is incomplete.
// The call itself is not: the caller creates and destroys the vector, so it needs the full
// definition.
struct ButtonOrderStruct;
struct GameMessageStruct;
struct GameStuffStruct;
struct GooglePlayConfirmationMsgStruct;
struct LeaderInfoStruct;
struct MTTNotificationStruct;
class ProductAndOfferInfoStruct;
struct ReplayPreviouslyPlayedTablesInfoStruct;
struct ReplayTableAgainInfoStruct;
struct RummyPlayerUpdateMoneyStruct;
struct TableMoneyInfoStruct;
struct TournamentLevelsListStruct;
struct TournamentLevelsStruct;
// getGameUpdateRelatedInfo() returns this one by value. Declaring such a function with an
// incomplete type is allowed, calling it is not, so the full definition must be visible in the
// test that calls it.
struct UpdateGameVersionStruct;
struct WelcomePopupDataStruct;
}  // namespace Zuver_Ediriz

// Records and objects the forwarded members name, declared only.
class Card;
struct CPPAdminMessage;
struct CPPPickCardReceived;
struct CPPPickCardSuccess;
struct CPPStandupSuccess;
struct CPPTournamentInfoStruct;
class RummyPlayerWithCards;
class TableScreens;
namespace engine {
class Sprite;
}  // namespace engine
namespace velmo {
class LuaHelper;
class VResponse;
}  // namespace velmo
namespace Zuver_Ediriz {
struct InvalidDeclareResult;
struct JoinPublicTableStruct;
struct MttLeaderBoardInfoStruct;
struct PlayerTableInfo;
struct PoolRummyPointsStruct;
struct RummyResultStruct;
struct TableInfoStruct;
struct WinnerPopupStruct;
}  // namespace Zuver_Ediriz
namespace appcore {
// The setters for SessionSeams and StoreSeams take them by value, so a test that passes one needs
// the complete type even if it only forwards an object it got elsewhere.
struct SessionSeams;
struct StoreSeams;
struct TableSeams;
struct WebViewHeaderInfo;
}  // namespace appcore
namespace Zuver_Ediriz {
struct SignUpInfoStruct;
}  // namespace Zuver_Ediriz

namespace rummy_test {

// A handle with two modes, owning and reaching, that behave alike for every forwarded call and
// differ only in what happens at destruction. Signatures must stay in step with the application's:
// a getter that returns a reference here has to forward to one that returns a reference too,
// because a reference to a temporary copy would dangle as soon as the call ended.
class AppUnderTest {
 public:
  // The application's own aliases of the lists it hands out.
  using InvitationList = std::vector<std::unique_ptr<CPPInviteReceived>>;
  using PoolLevelMap = std::map<std::string, std::unique_ptr<Zuver_Ediriz::TournamentLevelsListStruct>>;

  // A plain application object, made now and owned by the returned handle
  // (the process's delegate while it lives).
  static std::unique_ptr<AppUnderTest> make();
  // Reaches `app`, which the caller owns and keeps alive.
  explicit AppUnderTest(RummyApplication* app);
  // Takes `app` over.
  explicit AppUnderTest(std::unique_ptr<RummyApplication> app);
  // Only declared here because destroying owned_ deletes a RummyApplication, which needs the
  // complete type. An inline or defaulted destructor in this header would make each including test
  // instantiate that delete on an incomplete type and fail to compile.
  ~AppUnderTest();
  // A copy could not share owned_. Declaring the copy operations deleted also keeps the compiler
  // from generating move operations, so a handle stays where it was built; that is why make()
  // returns a unique_ptr, which can be passed on while the handle itself stays put.
  AppUnderTest(const AppUnderTest&) = delete;
  AppUnderTest& operator=(const AppUnderTest&) = delete;

  // The application object itself (for the start-up: Screens::install).
  RummyApplication* get() const { return app_; }

  // ---- Static members of the application ----
  static std::string getMoneyInFormat(float rupees);
  // A quoted literal selects this overload and a number selects the float one. The choice matters
  // for large sums: a float holds whole numbers exactly only up to 16777216, so 16777217 arrives
  // in the other overload as 16777216, while text reaches this one digit for digit.
  static std::string getMoneyInFormat(const std::string& text);

  // ---- Members, forwarded ----
  bool IsApplicationRunningInBackground() const;
  // An empty pair of braces as second argument fits both this overload and the string one equally
  // well, and the call is ambiguous. A test with no parameters to log has to spell out the type,
  // as in std::map<std::string, std::string>().
  void LogEventToServer(const std::string& name, const std::map<std::string, std::string>& parameters);
  void LogEventToServer(const std::string& name, const std::string& value);
  std::string androidFocusChnaged();
  void applicationDidEnterBackground();
  void applicationScreenSizeChanged(int width, int height);
  void applicationWillEnterForeground();
  bool checkCurrntLvlGamesCountStatus13Cards(int level) const;
  bool checkCurrntLvlKycStaus13Cards(int level) const;
  bool checkCurrntLvlKycStaus21Cards(int level) const;
  std::vector<Zuver_Ediriz::ButtonOrderStruct> getButtonOrder();
  AppChatWindow* getChatLayer() const;
  engine::Node* getCouponCodeResponseLayer() const;
  std::map<std::string, std::string> getDeepLinkValues() const;
  std::string getDownloadedApkPath() const;
  engine::Node* getGamePlayLayer() const;
  // A pointer to const: the test can read the record through it but not alter it. To change what
  // the application holds, go through a member that accepts a record, such as
  // OnGetRummyGameStuffSuccess().
  const Zuver_Ediriz::GameStuffStruct* getGameStuff() const;
  Zuver_Ediriz::UpdateGameVersionStruct getGameUpdateRelatedInfo() const;
  std::size_t getGiftCellCount() const;
  const CPPGiftStoreItemSuccess* getGiftStoreItem() const;
  std::string getImagePathForKey(const std::string& type) const;
  // The const covers the list, not the messages: a test cannot add or remove entries through this
  // pointer, yet it can still modify the GameMessageStruct each entry points to.
  const std::vector<Zuver_Ediriz::GameMessageStruct*>* getIncomingMessageList() const;
  // The elements are unique_ptr, so the list cannot be copied. Read it in place through the
  // pointer, and iterate with a reference, since a loop variable taken by value does not compile.
  const InvitationList* getInvitationList() const;
  const std::string& getJoinExtra() const;
  std::vector<Zuver_Ediriz::ButtonOrderStruct> getLastButtonOrderReceived() const;
  SubLayer getLayerState() const;
  const std::vector<std::unique_ptr<Zuver_Ediriz::LeaderInfoStruct>>* getLeaderBoardList() const;
  const Zuver_Ediriz::MTTNotificationStruct* getMTTNotificationInfo() const;
  AppLoadingDialog* getMessageDialog() const;
  const CFriend* getMineInfo() const;
  std::string getMyMoney() const;
  std::string getMyName() const;
  std::string getMyTotatlMoney() const;
  std::vector<std::string> getPdmsArray() const;
  std::string getPendingDepositValue() const;
  // Owning entries again, so look at them in place. Use find() or at() for a lookup, because
  // operator[] does not exist on a const map.
  const PoolLevelMap* getPoolLevelMap() const;
  std::string getPoolType() const;
  const Zuver_Ediriz::ProductAndOfferInfoStruct* getProductsAndOffersInfo() const;
  int getPromotionImagesArrived() const;
  const std::vector<std::unique_ptr<Zuver_Ediriz::TournamentLevelsStruct>>& getPublic21CardTableLevelArray();
  const Zuver_Ediriz::TableMoneyInfoStruct* getRealMoneyRummyPointsTableInfoStruct() const;
  engine::Node* getRedeemCouponCodeLayer() const;
  const Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* getReplayPreviouslyPlayedTablesInfoStruct() const;
  // Unlike its neighbour above, this returns a pointer to a non-const record, so a test can edit
  // the application's data through it even though the member is const.
  Zuver_Ediriz::ReplayTableAgainInfoStruct* getReplayTableAgainInfoStruct() const;
  RummyGame* getRummyGame() const;
  engine::Node* getSceneLayer() const;
  appcore::SceneLayerKind getSceneLayerKind() const;
  AppScreens* getScreens() const;
  CMainApp* getSession() const;
  void getSessionIdFromServer(bool showProgress);
  int getSettingBannersArrived() const;
  ScreenLayer* getSignUp_SignIn_view() const;
  RummyViewController* getTableController() const;
  const std::string& getTierType() const;
  bool getTierWatchedStatus() const;
  const std::vector<std::unique_ptr<CPPTournamentLevelsStruct>>& getTournamentLevelArray();
  int getWelcomePopupAssetsArrived() const;
  int getWelcomePopupAssetsExpected() const;
  const Zuver_Ediriz::WelcomePopupDataStruct* getWelcomePopupDataStruct() const;
  std::vector<std::string> getrummyLevelsArray() const;
  void hideRummyTableWithEventTypeAndPerformEventWithData(int type, const std::string& data);
  bool isActivityNotificationEnabled() const;
  bool isApplicationScreenSizeChanged() const;
  bool isGroupingEnabledOnTable() const;
  bool isGuestUser() const;
  bool isInFriendStore(const std::string& jid) const;
  bool isInteractiveTutorialStarted() const;
  bool isLoginBoxEditing() const;
  bool isPortraitMode() const;
  bool isReconnectScheduled() const;
  bool isShowingVideo() const;
  bool isTablePausedByLostConnection() const;
  bool isTableShufflingPopupShowing() const;
  bool isUnZipCompleated() const;
  bool isgooglePlayStoreBuild() const;
  // The three strings after the flag have the same type, so swapping table id and level still
  // compiles. Check the order at each call: table id, level, source.
  void joinTable(bool twentyOneCards, const std::string& tableId, const std::string& level, const std::string& source);
  void leaveTable(const std::string& tableId);
  void registerWithSession(CMainApp* session);
  void sendUserJourneyEvent(const std::string& event);
  // Two flags side by side: the first is the setting, the second says whether the server is told.
  // setGroupingEnabledForUser(true, false) therefore means on, without telling the server.
  void setGroupingEnabledForUser(bool on, bool tellServer);
  // Takes ownership, so the test has to std::move its pointer in and that pointer is null
  // afterwards. Keep a raw pointer from get() beforehand, or ask getRummyGame(), to reach the game
  // later.
  void setRummyGame(std::unique_ptr<RummyGame> game);
  void showChatLayerFor(const std::string& peer, bool closeOnSend);
  void showFriendList();
  void showInteractiveTutorialGame();
  void show21InteractiveTutorialGame();
  bool willShowOldProfile() const;

  // ---- Members the screen tests use ----
  void OnAskForActiveTableSuccess(const std::string& tableAddress);
  void OnFriendInvitationReceived(CPPInviteReceived* invite);
  void OnGetRummyGameStuffSuccess(const Zuver_Ediriz::GameStuffStruct* record);
  void UpdateFriendsList(CPPFriendsList* friends);
  std::string addTableTypeAndChipsToEventName(const std::string& name) const;
  void clearSessionId();
  void crcCheckForOrientation();
  const std::string& getAutoRqstKind() const;
  const std::string& getAutoRqstLayer() const;
  ChatSqliteHelper* getChatSqliteHelper() const;
  AppFriendListLayer* getFriendListLayer() const;
  const Zuver_Ediriz::GooglePlayConfirmationMsgStruct* getGooglePlayConfirmationMsgStruct() const;
  int getLoginSceneSection() const;
  ScreenLayer* getMainScene() const;
  double getTableShuffleNotificationShowTime() const;
  // Returns a reference the caller can modify. Bind it with auto&; plain auto makes a copy, and
  // edits to the copy never reach the application.
  std::vector<std::string>& getWebPageHistory();
  bool getWebviewMinimizable() const;
  void hideInviteFeatureLayer();
  bool isLoginAnimationShown() const;
  bool isTableShuffleNotification() const;
  bool isWebPageOpen() const;
  void parseJsonForSignUp(const std::string& text);
  void processAutoRqst();
  void refreshFriendsList();
  void removeMessageDialog();
  void removePopupDialogsIfAny();
  void setApplicationRunningInBackground(bool background);
  // The unique_ptr is given up here. A test that wants to inspect the store afterwards should go
  // through getChatSqliteHelper() and not its own, now empty, pointer.
  void setChatSqliteHelperForTesting(std::unique_ptr<ChatSqliteHelper> store);
  void setGameUpdateRelatedInfo(const Zuver_Ediriz::UpdateGameVersionStruct& info);
  void setLayerState(SubLayer code);
  // The panel comes first and the request second. Both are strings, so the compiler does not
  // notice a swap.
  void setLayerTypeForAutoRqst(const std::string& panel, const std::string& request);
  void setLoginAnimationShown(bool shown);
  void setLoginSceneSection(int section);
  void setMineInfo(std::unique_ptr<CFriend> mine);
  void setTablePendingDepositValue(const std::string& value);
  void setTableShuffleNotification(bool pending);
  // Takes a float while getTableShuffleNotificationShowTime() returns a double. A value such as
  // 0.1 is rounded on the way in and widens to about 0.1000000015, which differs from the double
  // 0.1; 2.5 is exact in both types and suits an equality check.
  void setTableShuffleNotificationShowTime(float time);
  void setTournamentHooks(TournamentHooks hooks);
  void setWebviewMinimizable(bool minimizable);
  void showErrorPopUp(const std::string& text);
  void showInviteFeatureLayer();
  // Whole seconds only: an argument of 1.5 is converted to 1 and one of 0.5 to 0, so pass an
  // integer to get the time intended.
  void showLoadingWithTimeout(const std::string& text, int seconds);
  void showMessageDialog(const std::string& text);
  void showMessageDialog(const std::string& text, bool showCancel);
  void showMessageDialogForOtp(const std::string& text);
  void showMessageDialogWithTimeout(const std::string& text, int seconds);
  // Takes a plain pointer where setRummyGame() takes a unique_ptr, so nothing in this call's types
  // transfers ownership of the game.
  void showRummyTable(RummyGame* game);
  void showTopAnimatedNotificationWithMessage(const std::string& text);
  // Gives write access to the string itself, next to the setter setTablePendingDepositValue(). As
  // with the page history, only a reference variable keeps that access.
  std::string& tablePendingDepositValue();
  TableServices tableServices();
  void updateIncomingMessageButton();

  void OnPlayerUpdateMoneyReceived(Zuver_Ediriz::RummyPlayerUpdateMoneyStruct* record);
  void doGuestLogin();
  const LifeCycleHooks& getLifeCycleHooks() const;
  std::string getOwnAccountId() const;
  std::string getSessionId() const;
  void removeMessageDialogForced();
  // Takes a complete set of hooks by value. To change a single hook, copy the set from
  // getLifeCycleHooks(), alter that entry and pass the copy back, so the other entries keep their
  // current values.
  void setLifeCycleHooks(LifeCycleHooks hooks);
  void setLoginHooks(LoginHooks hooks);
  void setMyMoney(const std::string& money);
  void setMyName(const std::string& name);
  void setNextBonuxTimeoutTime(double time);
  void setServerContentHosts(const ServerContentHosts& hosts);
  void setSessionId(const std::string& id);
  void showBonus(bool shown);
  void syncLoginScene();

  // ---- Members the table and model tests use ----
  void OnGetLeaderBoardInfoSuccess(Zuver_Ediriz::MttLeaderBoardInfoStruct* board);
  void OnGetPreviousHandInfoSuccess(Zuver_Ediriz::RummyResultStruct* result);
  // The elapsed time comes before the record, unlike the callbacks around it that take the record
  // alone.
  void OnJoinPublicTableError(float elapsed, Zuver_Ediriz::JoinPublicTableStruct* record);
  void OnPickCardReceived(CPPPickCardReceived* record);
  void OnPickCardSuccess(CPPPickCardSuccess* record);
  void OnPlayerStandUpFromTableSuccess(CPPStandupSuccess* record);
  void OnPoolPointsReceived(Zuver_Ediriz::PoolRummyPointsStruct* record);
  void OnRummyResultReceived(Zuver_Ediriz::RummyResultStruct* record);
  void OnRummyTournamentInfoReceived(CPPTournamentInfoStruct* record);
  void OnTableInformationReceived(Zuver_Ediriz::TableInfoStruct* info);
  RummyPlayerWithCards* getGamePlayerAtIndex(int seat, bool createOwn);
  velmo::LuaHelper* getLuaHelperForStrengthCalcObject() const;
  TableScreens* getTableScreens() const;
  engine::Sprite* getVirutalItemImageForItemAtIndex(int position) const;
  void loadVirutalGiftItemImages(const velmo::VResponse* response, bool flag);
  void setTableScreens(TableScreens* screens);
  void storeInvalidDeclareData(const Zuver_Ediriz::InvalidDeclareResult* result, const Card* card);
  void OnAskForActiveTableError(const std::string& error);
  void OnGameChatMessageReceived(Zuver_Ediriz::GameMessageStruct* message);
  void OnGetGiftStoreItemsSuccess(CPPGiftStoreItemSuccess* item);
  void OnGetPreviousHandInfoError(const std::string& error);
  void OnJoinActiveTableError(const std::string& tableAddress, const std::string& error);
  // Two ints followed by two bools, all of which convert into one another without an error. In
  // OnLoggedOut(0, 1, true, false) the error is 0, the subcode 1, the logout is an actual one and
  // maintenance is not checked.
  void OnLoggedOut(int error, int subcode, bool actualLogout, bool checkMaintenance);
  // Takes the address of a string, while the stand-up error below takes the string by value. A
  // literal does not compile here: store the id in a named std::string and pass its address.
  void OnPlayerLeaveTableError(std::string* tableId);
  void OnPlayerStandUpFromTableError(std::string tableId);
  void dropTableRequestsAtLogout();
  bool getIsChatEnable() const;
  const JoinHooks& getJoinHooks() const;
  const LoginHooks& getLoginHooks() const;
  std::string getMyJidString() const;
  std::string getPlayerAvatar(const std::string& address) const;
  bool getTutorialWatchedStatus() const;
  void handCardStrengthCalcLua();
  bool hasInvalidDeclareData() const;
  void initializeDefaultRummyBrainLua();
  bool isTableReshowPending() const;
  void joinNewTable();
  // The last argument is a PICK_CARD_TYPE and not a string, unlike the otherwise similar
  // sendCardThrow(), where a group index stands in that position.
  void sendCardPick(const std::string& tableId, const std::string& card, PICK_CARD_TYPE type);
  void sendCardThrow(const std::string& tableId, const std::string& card, const std::string& groupIndex);
  void setGroupingEnabledOnTable(bool enabled);
  void setHandValueCardsGlowTimer(int value);
  void setInteractive21TutorialFromLink(bool fromLink);
  void setMyLevel(const std::string& level);
  void setPoolType(const std::string& type);
  void setVariableForShowVideo(bool showing);
  // Six strings in a row, so the compiler cannot catch one that is out of place. The third is
  // named unused but has no default, so it still needs an argument to keep the title in fourth
  // position.
  void showAddCashPopupOnTable(const std::string& b1, const std::string& switchTableId, const std::string& unused,
                               const std::string& title, const std::string& b2, const std::string& b3);
  void showGetChipsAlertWithMessage(const std::string& text, int source);
  void vCardReceived(const std::string& text);

  // ---- Members the lobby and social tests use ----
  static void moneyInFormat(std::string& text);
  void OnGetRummyLevelsListSuccess(const std::vector<std::string>& levels);
  // The incoming map holds plain pointers, while getPoolLevelMap() exposes one of unique_ptr. The
  // two are different types and cannot be assigned or compared directly; a test compares them
  // entry by entry.
  void OnGetRummyPoolLevelsListSuccess(const std::map<std::string, Zuver_Ediriz::TournamentLevelsListStruct*>& levels);
  void OnGetRummyTournamentLevelsListSuccess(const std::vector<Zuver_Ediriz::TournamentLevelsStruct>& levels);
  void OnRealMoneyRummyTablePointsInfoListenerTask(Zuver_Ediriz::TableMoneyInfoStruct* info);
  void OnVipCallReply(const std::string& text);
  std::vector<std::string> getLocalSavedPdms() const;
  // This record type is not among the declarations above, so its name arrives through one of the
  // included headers. Removing an include that looks idle can break this line.
  const Zuver_Ediriz::TableConfirmationStruct* getTableConfirmation() const;
  void hidePromotionalGamesView();
  void hideRedeemCouponCodeLayer();
  void onPoolButtonOrderSuccess(std::vector<Zuver_Ediriz::ButtonOrderStruct>* buttons);
  void onTableConfirmationPopupActive(const Zuver_Ediriz::TableJoinConfirmStruct* record, const std::string& point);
  // Shared ownership: the caller may keep its own shared_ptr, and the message lives until the last
  // holder lets go.
  void processAdminMsgData(std::shared_ptr<CPPAdminMessage> message);
  void removeChatLayer();
  void removePointsTable();
  void setAddFundsRelatedData(const Zuver_Ediriz::GameStuffStruct& record);
  void setInteractiveTutorialStarted(bool started);
  void setRealMoneyRummyPointsTableInfoStruct(Zuver_Ediriz::TableMoneyInfoStruct* info);
  void setShowAdOnTopOnWinLossWindow(bool onTop);
  void set_check_for_mtt(bool check);
  void showCouponCodeResponseLayer(const std::string& message, const std::string& incentive);
  void showPointsTable(const std::string& tableType, bool flag);
  void showRedeemCouponCodeLayer(const std::string& code);
  void showWinLoseChipsPopupDialog(const std::string& message, const std::string& actionKey, bool win);
  void updateButtonsOfPoolSelect();
  bool updateNewMessageInChatTable(const Zuver_Ediriz::GameMessageStruct& message);

  // ---- Members the login, settings, web, common and tutorial tests use ----
  void OnAdminMessageReceived(CPPAdminMessage* record);
  // Has to be moved in, so note any field the test wants to compare before making the call.
  void OnGetLeaderboardFriendInfoSuccess(std::unique_ptr<Zuver_Ediriz::PlayerTableInfo> info);
  void OnLayerStateChange();
  void OnLoggedIn();
  void OnRequestPreviouslyPlayedTablesInfoSuccess(Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* list);
  void callfunctionOfSystemAlert(int button);
  void clearPendingWebViewData();
  void fbLoginDone(bool success);
  // Returns the hooks by value, in contrast to getJoinHooks(), which returns a const reference.
  // Changing the result affects the caller's copy only.
  JoinHooks getJoinHooksForWeb() const;
  std::vector<int> getNoOfPlayersForPool(const std::string& poolType) const;
  const appcore::WebViewData* getPendingWebViewData() const;
  const PictureHooks& getPictureHooks() const;
  const std::string& getSelectedLearnItem() const;
  const appcore::SessionSeams& getSessionSeams() const;
  const std::vector<Zuver_Ediriz::SignUpInfoStruct>* getSignUpInfo() const;
  engine::Node* getSpriteWithLabel(const std::string& text, const std::string& picture, const std::string& font,
                                   const engine::Color3B& colour, float fontSize);
  const appcore::TableSeams& getTableSeams() const;
  const appcore::WebViewHeaderInfo& getWebviewHeaderInfo() const;
  bool isApkDownloadPending() const;
  bool isKeepLandscape() const;
  bool isOtpTimerResyncPending() const;
  bool isTableLandscape() const;
  bool isUpdateAccepted() const;
  bool isUpdateDownloaded() const;
  bool isWebLayerAlive() const;
  void onBannerDataReceived(Zuver_Ediriz::SettingBannerStruct* banners);
  void onTourneyWinnerPopUpReceived(Zuver_Ediriz::WinnerPopupStruct* winner);
  void parseJsonforForceUpdate(const std::string& text);
  void processWebViewOpenLink(std::string url);
  void refreshLeaderboard();
  void removeForcePopupLayer();
  void removeSceneAndUpdateOrientation();
  void setDeepLinkValue(const std::map<std::string, std::string>& values);
  void setKeepLandscape(bool keep);
  void setLoginInProgress(bool inProgress);
  // Address first, then title, both strings. The counterpart for reading is
  // getPendingWebViewData(), and clearPendingWebViewData() is there for resetting between steps.
  void setPendingWebViewData(const std::string& address, const std::string& title);
  void setSafeArea(float p1, float p2, float p3, float p4);
  void setSelectedLearnItem(const std::string& title);
  void setSessionSeams(appcore::SessionSeams seams);
  void setStoreSeams(appcore::StoreSeams seams);
  void setTableLandscape(bool landscape, bool byHelp, const std::string& helpTopic);
  void setUpdateDownloaded(bool downloaded);
  // Assume the function can run after this call has returned. Whatever a lambda captures by
  // reference has to stay alive as long as the application might call it, so locals of a helper
  // function should be captured by value.
  void setWebDeepLinkRunner(std::function<void(const std::string& link)> run);
  void setWebviewHeaderInfo(const appcore::WebViewHeaderInfo& info);
  void showForcePopupLayer();
  void showLoginScene();
  void showMTTNotification(Zuver_Ediriz::MTTNotificationStruct* notice, bool fromPush);
  void testWeb(const std::string& address);
  void updateChips();
  void updatePlayerInfoReceived(Zuver_Ediriz::PlayerInfoUpdateStruct* info);
  void updateTimerInOtpLayer(const std::string& timer);
  void welcomePopupDataInfoRecived(Zuver_Ediriz::WelcomePopupDataStruct* data, bool showNow);

  // ---- Members the gallery and XMPP end-to-end tests use ----
  void askActiveTableAgain();
  void doVelmoLogOut();
  bool getIsMoneyDeposited() const;
  void initializeLuaWithUrlAndHash(const std::string& address, const std::string& hash);
  void initializeLuaWithUrlAndHashForHandStrength(const std::string& address, const std::string& hash);
  bool isRequestedForJoinTable() const;
  bool isShowBonus() const;
  // The groups move into the call and the test's pointer is null afterwards, so record the
  // expected cards first.
  void sendDeclareCards(const std::string& tableId, std::unique_ptr<CardGroups> groups);
  void setJoinExtra(const std::string& extra);
  void setScreens(AppScreens* screens);
  // Same three strings in the same order as sendCardThrow(): table id, card, group index.
  void signalDeclaring(const std::string& tableId, const std::string& card, const std::string& groupIndex);
  void startSendCardsGroupingTimer();

 private:
  // Null when the handle only reaches an application, so destroying the handle then leaves that
  // object alone. Being declared before app_, it is also initialised first, whatever order a
  // constructor lists: once the pointer has been moved in here, app_ has to be taken from
  // owned_.get(), as the moved-from parameter is already null.
  std::unique_ptr<RummyApplication> owned_;
  // The object that get() returns in either mode. When owned_ is set, both must point to the same
  // application. In a const member only the pointer is const, not the application behind it, which
  // is why const members can return non-const objects.
  RummyApplication* app_;
};

}  // namespace rummy_test
