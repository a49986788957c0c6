#pragma once
// The single application object, reached through RummyApplication::getDelegate.
//
// Main thread. This header holds what the table game model needs of it: the
// current table (model and controller), the user's own facts, the table
// senders that hand requests to the XMPP thread, the handlers that turn table
// replies and pushes into the model's incoming events, and the thin forwards
// between model, controller and screens. Other areas of the application join
// this class in their own RummyApplication_<Area>.cpp files.
//
// Every operation is virtual, so later areas (and the test harness) can
// override and record them. As the session's push listener (and the tutorial
// relay's table listener) it receives the server's pushes through CMainApp;
// a handler this class does not override keeps the listener's default,
// which frees the record.
//
// Files: RummyApplication.cpp (core, user facts, forwards),
// RummyApplication_Tables.cpp (senders and the screens' table producers),
// RummyApplication_TableEvents.cpp (the table event handlers),
// RummyApplication_Scripts.cpp (the rules scripts),
// RummyApplication_LocalInfo.cpp (the local information file),
// RummyApplication_Maintenance.cpp (the maintenance check); the servers and
// screen seams of the last three are in ServerContent.h;
// RummyApplication_Chat.cpp (predefined chat messages and issue buttons),
// RummyApplication_Pictures.cpp (downloaded pictures, the splash ads package
// and the lobby buttons' picture packages; its screen seams are PictureHooks),
// RummyApplication_Fonts.cpp (font sizes, safe area, last entered text).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "jingle/talk_base/SafetyFlag.h"
#include "xmpp/session/CMainAppListener.h"
#include "xmpp/session/CMainAppPushListener.h"
#include "Classes/model/CardGroups.h"
#include "FontSizes.h"
#include "Classes/model/IncomingNetworkEventForGame.h"
#include "PickCardType.h"
#include "Classes/model/RummyAnimations.h"
#include "LobbySeams.h"
#include "LoginHooks.h"
#include "CommonFace.h"
#include "LobbyFace.h"
#include "LobbyPanelMakers.h"
#include "TableSeams.h"
#include "LoginFace.h"
#include "SettingsFace.h"
#include "SocialFace.h"
#include "TableFace.h"
#include "TutorialFace.h"
#include "WebFace.h"
#include "PictureHooks.h"
#include "ServerContent.h"
#include "WebViewData.h"
#include "WebViewHeaderInfo.h"
#include "SessionSeams.h"
#include "SocialSeams.h"
#include "StoreSeams.h"
#include "GroupingSwitchRefusedEvent.h"
#include "AppScreens.h"
#include "SceneLayerKind.h"
#include "BuiltInSettings.h"
#include "LifeCycleHooks.h"
#include "LogoutDecision.h"
#include "JoinHooks.h"
#include "PauseResume.h"
#include "TournamentHooks.h"
#include "engine/core/Application.h"
#include "engine/core/Ref.h"

class AppLobbyScreen;
class CFriend;
class ChatSqliteHelper;
class CMainApp;
class RummyGame;
class RummyPlayerWithCards;
class RummyViewController;
struct CPPAdminMessage;
struct CPPDeclareSuccess;
struct CPPDeclaringError;
struct CPPDeclaringSuccess;
struct CPPGameError;
struct CPPGiftReceived;
struct CPPLeaderReceived;
struct CPPMessageReceived;
struct CPPPickCardReceived;
struct CPPPickCardSuccess;
struct CPPSelectDesiredSeatError;
struct CPPSelectDesiredSeatSuccess;
struct CPPStandupSuccess;
struct CPPTableCardReceived;
struct CPPThrowCard;
struct CPPThrowCardError;
struct CPPTournamentInfoStruct;
struct CPPTournamentLevelsStruct;
struct CPPTurnReceived;
struct GameChatActionStruct;
struct GiftInfo;
namespace engine {
struct Color3B;
class Node;
class Scene;
class Sprite;
class Texture2D;
struct Size;
struct Vec2;
}  // namespace engine
namespace velmo {
class LuaHelper;
class VResponse;
}  // namespace velmo
namespace Zuver_Ediriz {
struct AddFundDataStruct;
struct BackOnTableStruct;
struct ButtonOrderStruct;
struct ForcePopupInfoStruct;
struct GamePdmsStruct;
struct GameMessageStruct;
struct GamePlayerInfoStruct;
struct GameRulesStruct;
struct GameStuffStruct;
struct GooglePlayConfirmationMsgStruct;
struct GroupingCardsStruct;
struct InviteFeatureInfoStruct;
struct InvalidDeclareResult;
struct LeaderInfoStructList;
struct PlayerDeclareStruct;
struct PoolRummyPointsStruct;
class ProductAndOfferInfoStruct;
struct PushPayload;
struct RummyHandCardsInfoStruct;
struct RummyPlayerUpdateMoneyStruct;
struct RummyResultStruct;
struct SignUpInfoStruct;
struct TableAddCashMsgStruct;
struct TableNotificationStruct;
struct TableUpdateStruct;
struct TournamentLevelsListStruct;
struct TournamentLevelsStruct;
struct UpdateGameVersionStruct;
struct ValidationDataStruct;
}  // namespace Zuver_Ediriz

class RummyApplication : private engine::Application,
                         private engine::Ref,
                         public CMainAppListener,
                         public CMainAppPushListener,
                         public LoginFace,
                         public TutorialFace,
                         public TableFace,
                         public LobbyFace,
                         public CommonFace,
                         public SettingsFace,
                         public WebFace,
                         public SocialFace {
 public:
  // The single application object, or none before one is made.
  static RummyApplication* getDelegate();

  // The constructor makes this object the delegate; the destructor forgets it.
  RummyApplication();
  RummyApplication(const RummyApplication&) = delete;
  RummyApplication& operator=(const RummyApplication&) = delete;
  ~RummyApplication() override;

  // Makes this object the session's listener, its push listener and the
  // relay's table listener; null detaches from the session attached before.
  // The session must outlive this object or be detached first.
  void registerWithSession(CMainApp* session);

  // ---- The current table ----
  RummyGame* getRummyGame() const override { return m_rummyGame.get(); }
  // Replaces the current game (the old one is destroyed, sending its queued requests).
  virtual void setRummyGame(std::unique_ptr<RummyGame> game);
  RummyViewController* getTableController() const override { return m_tableController.get(); }
  // Removes the loading dialog, makes the controller once and hands it the game.
  virtual void showRummyTable(RummyGame* game);
  // Clears the table's hold on the screen orientation (the landscape flags and the help topic).
  virtual void resetTableOrientationState() override;
  bool isTableLandscape() const override { return m_tableLandscape; }
  void setTableLandscape(bool landscape, bool byHelp, const std::string& helpTopic) override;

  // ---- The user ----
  // The user's own contact record, or none before login. The application owns it.
  virtual const CFriend* getMineInfo() const override { return m_mineInfo.get(); }
  virtual void setMineInfo(std::unique_ptr<CFriend> mine);
  // The name set with setMyName, else the stored "UserScreenName" the login
  // and the player updates keep, else "Guest" (RummyApplication_Money.cpp).
  virtual std::string getMyName() const override;
  virtual void setMyName(const std::string& name) { m_myName = name; }
  virtual std::string getMyMoney() const override { return m_myMoney; }
  virtual void setMyMoney(const std::string& money) { m_myMoney = money; }
  // The stored money text read as a decimal number (0 when it is not one).
  virtual double getMyMoneyInint() const override;
  virtual void setMoneyInint(unsigned long long money);
  virtual std::string getMyLevel() const { return m_myLevel; }
  virtual void setMyLevel(const std::string& level) { m_myLevel = level; }
  // The running table model's player at the seat, or null. With `createOwn`
  // and nobody there, the first call makes the provisional player for me from
  // my account (my level and money) and keeps it in the model; a call that
  // finds one already kept drops it and answers null (RummyApplication_Money.cpp).
  RummyPlayerWithCards* getGamePlayerAtIndex(int seat, bool createOwn) override;
  // The picture to show for a player: the table's stored picture path.
  virtual std::string getPlayerAvatar(const std::string& address) const;
  bool IsApplicationRunningInBackground() const override { return m_inBackground; }
  virtual void setApplicationRunningInBackground(bool background) { m_inBackground = background; }
  virtual void setPoolType(const std::string& type) override { m_poolType = type; }
  virtual std::string getPoolType() const override { return m_poolType; }
  // A current game that is not the tutorial table, and the kept configuration's grouping flag.
  virtual bool isGroupingEnabledOnTable() const override;
  // Forces grouping on at any table but the tutorial's (or lets the rule above
  // decide again): for tests and the gallery's sample tables, never the
  // player's switch (setGroupingEnabledForUser).
  virtual void setGroupingEnabledOnTable(bool enabled) { m_groupingEnabledOnTable = enabled; }

  // ---- Screens and notices the model reaches (the first two: RummyApplication_Banners.cpp; the others do
  // nothing until their screens exist) ----
  virtual void ShowActionBarNotification(const std::string& text, bool flag, const std::string& tag,
                                         const std::string& avatar);
  virtual void showTopAnimatedNotificationWithMessage(const std::string& text) override;
  virtual void updateStateOfActivePlayersInGamePlay(int playerState);
  virtual void stopSendCardsGroupingTimer();
  virtual void updateGroupingCardsStructInGame();
  virtual void updateChatTable();
  virtual void showChatBubble(const Zuver_Ediriz::GameMessageStruct* line);
  virtual void refreshFriendsList();
  // Whether the table screen's game layer exists; the throw request then
  // carries the hand strength of the thrown card and the script version.
  bool hasGamePlayLayer() const override;
  void showTableShufflePopUp(const std::string& header, const std::string& msg) override;
  // The current game's table id (the push callbacks compare it).
  bool getCurrentGameTableId(std::string* tableId) const override;
  // The hand strength of a card as the table screen's rules script rates it.
  virtual int getHandCardStrength(int cardCode) const;

  // ---- Forwards and re-synchronising ----
  // Hands a UI event to the controller; without a controller it is dropped.
  void updateUIOnNetworkEvent(std::unique_ptr<RummyAnimations> animation) override;
  // Shows the table again from the model and the message as a notice.
  virtual void syncRummyTable(const std::string& message) override;
  // Shows the message as a notice and asks the server for the user's table afresh.
  virtual void getActiveTabeldatafromServer(const std::string& message) override;
  // The table model released a request whose reply never came: the notice
  // now, the table asked for kLostReplyResyncSeconds later. The request's
  // own time-out in the session closes the session within that time; the
  // logout then drops this check and the reconnect's rejoin applies the one
  // snapshot of the table, which is not loaded twice.
  static constexpr float kLostReplyResyncSeconds = 6.0f;
  virtual void resyncAfterLostReply(const std::string& message);
  // The logged-out handling's table step: the table's queued requests are
  // dropped and its pending one released.
  virtual void dropTableRequestsAtLogout();
  // A table shown again from the model is pending (set by syncRummyTable).
  bool isTableReshowPending() const { return m_tableReshowPending; }
  void clearTableReshowPending() { m_tableReshowPending = false; }

  // ---- Senders: each hands one request to the XMPP thread (RummyApplication_Tables.cpp) ----
  virtual void leavegame(const std::string& tableId, int reason);
  virtual void DropCards(const std::string& tableId);
  virtual void StandUpFromTable(const std::string& tableId, bool now, int nextRound);
  virtual void SelectDesiredSeat(const std::string& tableId, const std::string& seat, bool flag);
  virtual void StartGame(const std::string& tableId);
  virtual void SendCardPick(const std::string& tableId, const std::string& card, bool faceUp,
                            const std::string& moveCount);
  virtual void SendCardThrow(const std::string& tableId, const std::string& card,
                             const std::vector<std::string>& handCards, const std::string& moveCount,
                             int handStrength, const std::string& scriptVersion, const std::string& groupIndex);
  virtual void SignalDeclaring(const std::string& tableId, const std::string& card, const std::string& moveCount,
                               const std::string& groupIndex);
  virtual void SendDeclareCards(const std::string& tableId, const std::string& platform,
                                const std::string& appVersion, CardGroups groups, const std::string& moveCount);
  virtual void GetPlayerInfo(const std::string& tableId, const std::string& address) override;
  virtual void BuyGiftItem(std::unique_ptr<GiftInfo> gift);
  virtual void performChatActionFor(const std::string& tableId, const std::string& address,
                                    const std::string& action) override;
  virtual void sendIAmBack(const std::string& tableId) override;
  virtual void sendGroupedCards();
  virtual void getActiveTableRequest();

  // ---- The screens' table producers ----
  void sendCardPick(const std::string& tableId, const std::string& card, PICK_CARD_TYPE type) override;
  void sendCardThrow(const std::string& tableId, const std::string& card, const std::string& groupIndex) override;
  virtual void sendDeclareCards(const std::string& tableId, std::unique_ptr<CardGroups> groups) override;
  void startGame(const std::string& tableId) override;

  // ---- Table event handlers: each owns the record it is given (RummyApplication_TableEvents.cpp) ----
  void OnSelectDesiredSeatSuccess(CPPSelectDesiredSeatSuccess* record) override;
  virtual void OnSelectDesiredSeatError(CPPSelectDesiredSeatError* record);
  virtual void vCardReceived(const std::string& text);
  void OnTableUpdateReceived(Zuver_Ediriz::TableUpdateStruct* record) override;
  void OnPlayerTurnReceived(CPPTurnReceived* record) override;
  void OnStartGameSuccess(std::string tableId) override;
  virtual void OnStartGameError(std::string tableId);
  void OnRummyHandCardsReceived(Zuver_Ediriz::RummyHandCardsInfoStruct* record) override;
  void OnTableLeaveReceived(Zuver_Ediriz::TableUpdateStruct* record) override;
  void OnPlayerLeaveTableSuccess(std::string* tableId) override;
  virtual void OnPlayerLeaveTableError(std::string* tableId);
  void OnPlayerStandUpFromTableSuccess(CPPStandupSuccess* record) override;
  virtual void OnPlayerStandUpFromTableError(std::string tableId);
  void OnPlayerDropCardsSuccess(std::string tableId) override;
  virtual void OnPlayerDropCardsError(std::string tableId);
  void OnPickCardReceived(CPPPickCardReceived* record) override;
  void OnPickCardSuccess(CPPPickCardSuccess* record) override;
  virtual void OnPickCardError(std::string tableId);
  void OnTableCardReceived(CPPTableCardReceived* record) override;
  void OnThrowCardSuccess(CPPThrowCard* record) override;
  virtual void OnThrowCardError(CPPThrowCardError* record);
  void OnPlayerDeclaringReceived(CPPDeclaringSuccess* record) override;
  void OnDeclaringSuccess(CPPDeclaringSuccess* record) override;
  virtual void OnDeclaringError(CPPDeclaringError* record);
  void OnPlayerDeclareReceived(Zuver_Ediriz::PlayerDeclareStruct* record) override;
  void OnLeaderPlayerReceived(CPPLeaderReceived* record) override;
  virtual void OnSendDeclareCardsSuccess(CPPDeclareSuccess* record);
  virtual void OnSendDeclareCardsError(CPPGameError* record);
  void OnPlayerInvalidDeclarationReceived(Zuver_Ediriz::InvalidDeclareResult* record) override;
  void OnRummyResultReceived(Zuver_Ediriz::RummyResultStruct* record) override;
  void OnGetPlayerInfoSuccess(Zuver_Ediriz::GamePlayerInfoStruct* record) override;
  virtual void OnGetPlayerInfoError(CPPGameError* record);
  virtual void OnBuyGiftItemError(const std::string& error);
  void OnBuyGiftItemSuccess(GiftInfo* record) override;
  void OnGiftItemReceived(CPPGiftReceived* record) override;
  void OnRummyTournamentInfoReceived(CPPTournamentInfoStruct* record) override;
  void OnPlayerUpdateMoneyReceived(Zuver_Ediriz::RummyPlayerUpdateMoneyStruct* record) override;
  virtual void onGameChatActionSetSuccess(GameChatActionStruct* record);
  virtual void onGameChatActionSetError(GameChatActionStruct* record);
  void onIAmBackRecieved(Zuver_Ediriz::BackOnTableStruct* record) override;
  virtual void onSendIAmBackSuccess(std::string tableId);
  virtual void onSendIAmBackError(std::string tableId);
  void OnPoolPointsReceived(Zuver_Ediriz::PoolRummyPointsStruct* record) override;
  virtual void sendGroupedCardsToServerError(Zuver_Ediriz::GroupingCardsStruct* record);
  virtual void sendGroupedCardsToServerSuccess(Zuver_Ediriz::GroupingCardsStruct* record);
  void OnAddCashIndicatorReceived(Zuver_Ediriz::TableAddCashMsgStruct* record) override;
  void OnAdminMessageReceived(CPPAdminMessage* record) override;
  void onTableNotificationReceived(Zuver_Ediriz::TableNotificationStruct* record) override;
  using CMainAppPushListener::OnMessageReceived;
  virtual void OnMessageReceived(CPPMessageReceived* record);

  bool getIstournamentStarted() const override { return m_tournamentStarted; }
  void setIstournamentStarted(bool started) override { m_tournamentStarted = started; }
  double getPoolTableResetTimeout() const override { return m_poolResetDeadline; }
  bool isGameKept() const { return m_gameKept; }
  void setGameKept(bool kept) { m_gameKept = kept; }

  // ---- Servers and screen seams of the three areas below (ServerContent.h) ----
  // Keeps the hosts and hands their script servers to velmo::LuaManager's white-list.
  void setServerContentHosts(const ServerContentHosts& hosts);
  const ServerContentHosts& getServerContentHosts() const override { return m_contentHosts; }
  void setServerContentHooks(ServerContentHooks hooks) override { m_contentHooks = std::move(hooks); }
  const ServerContentHooks& getServerContentHooks() const override { return m_contentHooks; }

  // ---- Rules scripts (RummyApplication_Scripts.cpp) ----
  // Each script has a shipped copy, run at once, and a downloaded copy that
  // replaces it when it has arrived over verified https from a white-listed
  // server and ran without error. Only the newest download of each script
  // counts: starting another one, or the logout for the rules script, drops
  // the one in flight, which then installs nothing. After a download that
  // failed or did not run, the shipped copy is run again, so that the shared
  // Lua state holds its functions and not part of the failed script.
  // Called by the configuration handler on every configuration reply with
  // the rules script's address and hash: an empty address changes nothing;
  // otherwise the shipped copy is loaded and <address>?<hash> (the address
  // alone when the hash is empty) is downloaded.
  virtual void initializeLuaWithUrlAndHash(const std::string& address, const std::string& hash);
  // The same for the hand-strength script; it never tells the table screen.
  virtual void initializeLuaWithUrlAndHashForHandStrength(const std::string& address, const std::string& hash);
  // Replaces the rules helper by one running the shipped
  // "rummy_brain_variation_new.lua" and, when it ran, tells the table screen.
  virtual void initializeDefaultRummyBrainLua();
  // Replaces the hand-strength helper by one running the shipped "hand_rating.lua".
  virtual void handCardStrengthCalcLua();
  // Completions of the downloads: the helper is installed only when it is
  // the download in flight and it loaded; then its address is stored under
  // "rummy_brain_lua" / "hand_strength_lua".
  virtual void initializeLuaMethod(velmo::LuaHelper* helper, const std::string& address, bool success);
  virtual void initializeHandStrengthLuaMethod(velmo::LuaHelper* helper, const std::string& address, bool success);
  // Removes the message dialog and tells the table screen (rulesScriptChanged).
  virtual void luaInitializationSuccess();
  // The table screen's late start: with a configuration kept and no loaded
  // rules helper, starts the rules script from the configuration's address.
  virtual void checkForLuaInitialization() override;
  // The logged-out handling calls this where it deletes the kept
  // configuration: the rules helper and its download in flight are dropped
  // and the configuration's address forgotten. The hand-strength script stays.
  virtual void releaseRulesScriptAtLogout();
  // The helpers (owned here), or null.
  velmo::LuaHelper* getLuaHelperObject() const override;
  velmo::LuaHelper* getLuaHelperForStrengthCalcObject() const override;
  // The loaded hand-strength script's "get_version", or "".
  virtual std::string getHandStrengthLuaVersion() const;

  // ---- Local information file (RummyApplication_LocalInfo.cpp) ----
  // Requests <static content>/tutorial/localinfo.json; `orientationOnly`
  // (the configuration handler's request) applies only its orientation
  // schedule. A reply in the background or with a code other than 200 is dropped.
  virtual void getSignUpInfoFromPhp(bool orientationOnly) override;
  // Applies the document (see LocalInfoDocument) and then, when a welcome
  // text is kept, rewrites "signUpInfo.json".
  virtual void parseJsonForSignUp(const std::string& text);
  // Days from the date "day/month/year" to today (the first text is not
  // looked at); a date that does not read as one gives -1, a future date.
  double diffInDate(const std::string& unused, const std::string& date) const;
  // Writes "signUpInfo.json" (welcome text and the first six sign-up lines)
  // into the writable folder; nothing without a sign-up list.
  virtual void storeDataInJson();
  // Creates the sign-up list with its six default lines and the default
  // welcome text; writes the file when there is none yet.
  virtual void setDummySignUpInfo() override;
  // The store-confirmation texts, or null.
  const Zuver_Ediriz::GooglePlayConfirmationMsgStruct* getGooglePlayConfirmationMsgStruct() const override;
  // The sign-up lines, or null before setDummySignUpInfo.
  const std::vector<Zuver_Ediriz::SignUpInfoStruct>* getSignUpInfo() const override;

  // ---- Maintenance (RummyApplication_Maintenance.cpp) ----
  using MaintenanceDone = std::function<void(bool inMaintenance, const std::string& message)>;
  // Asks the page whether the game is in maintenance (see MaintenanceReply;
  // a failed request is not maintenance, with an empty message). Without
  // network or without an address nothing happens and `done` is never
  // called. Shows the loading dialog unless a message dialog is showing;
  // removing it is left to `done`.
  virtual void checkMaintainanceDetails(const std::string& address, MaintenanceDone done);
  // The maintenance popup: its one button "Exit" closes the application.
  virtual void showMaintainancePopupDialog(const std::string& message) override;
  // <web server>/quandreloprod/scheduled_maintenance.php?client=1
  std::string getMaintenancePageUrl() const;

  // ---- Predefined chat messages and issue buttons (RummyApplication_Chat.cpp) ----
  // The chat screen's list: the player's own messages first, then the
  // server's. The player's messages are kept in the writable folder's
  // property-list file "PDM_PLIST_NAME" under "PDM_PLIST_KEY"; a missing or
  // unreadable file is an empty list, a failed write is not reported.
  // Messages compare as exact byte strings.
  // Reads the file and appends each of its messages to the player's list and
  // to the shown list, each unless it holds it already.
  virtual void readLocallySavedPdms() override;
  // Writes the player's list to the file, replacing it.
  virtual void writeLocallySavedPdms();
  // The server's list (the caller frees the record): the shown list becomes
  // the file's messages followed by the server's, not de-duplicated.
  virtual void OnGetPdmsSuccess(const Zuver_Ediriz::GamePdmsStruct* list);
  std::vector<std::string> getPdmsArray() const override { return m_pdmsArray; }
  std::vector<std::string> getLocalSavedPdms() const override { return m_localSavedPdms; }
  // True when the message is in either list.
  bool isPdmExist(const std::string& message) const override;
  // A message of the player's: first of the shown list, last of the file's;
  // no duplicate check (the chat screen asks isPdmExist first).
  virtual void pushDataIntoPdmArray(const std::string& message) override;
  // Removes the last occurrence from each list; the file is written either way.
  virtual void popDataIntoPdmArray(const std::string& message) override;
  // Records a missing or broken lobby button picture ("<type>::<file>") or a
  // package address whose download timed out, once.
  virtual void setButtonWhichHaveIssue(const std::string& entry) override;
  std::vector<std::string> getButtonWhichHaveIssue() const { return m_buttonsWithIssue; }
  // Reports the recorded entries to the game service (nothing when there are
  // none); a copy of the list travels to the XMPP thread. The list is
  // emptied when the server answers, success or error; a time-out keeps it.
  virtual void sendIssueButtonsToServer() override;
  // The server answered the report.
  virtual void onIssueButtonsReported(bool ok);
  // A new lobby button order arrived: the recorded entries are dropped.
  void clearButtonsWithIssue() { m_buttonsWithIssue.clear(); }

  // ---- Downloaded pictures and packages (RummyApplication_Pictures.cpp) ----
  // Screens and services built elsewhere are reached through these hooks.
  void setPictureHooks(PictureHooks hooks) override { m_pictureHooks = std::move(hooks); }
  // Pictures fetched through velmo::WebManager (cached 86400 s) and turned
  // into textures on arrival; a picture arriving in the background, without
  // bytes or that does not decode is dropped and the placeholder stays.
  // A promotion page: placeholder "transparentImage_1.png"; each arrival is
  // counted and, while the lobby runs, shown (showPromotionBtn, index in
  // order of arrival); the lobby is told once the set is complete.
  virtual void downloadImage(const std::string& address, const std::string& action) override;
  // Puts the picture into the sprite and shows it; nothing for a null sprite
  // or an empty address. The sprite is held until the picture has arrived.
  virtual void downloadImageAndChangeTextureOnComplete(const std::string& address, engine::Sprite* sprite) override;
  // Puts the picture into the lobby's avatar sprite when the lobby runs;
  // nothing for a null sprite or an empty address.
  virtual void downloadSpriteForRefreshPlayerAvtar(const std::string& address, engine::Sprite* sprite) override;
  // A settings banner: placeholder and size by appcore::bannerPlaceholder;
  // counted and shown like the promotion pages while the settings screen is open.
  virtual void downloadBanner(const std::string& address, const std::string& link) override;
  int getPromotionImagesArrived() const { return m_promotionImagesArrived; }
  int getSettingBannersArrived() const { return m_settingBannersArrived; }
  // The splash asks for the splash-zip text (<static content>/splashZip.txt
  // with "&os=<platform type>&appver=<version>" as request data); nothing
  // without network or a static content server.
  void readBannerDownloadModifiedDate() override;
  // The splash-zip text arrived (engine HTTP client, main thread).
  virtual void onAddsImageHttpRequestCompleted(const std::string& body);
  // Fetches the splash ads package the text names unless it is in place
  // (same text under "banner_ads_date_modified" and the folder under
  // "banner_ads_local_path" exists) or the text names none (no ".zip").
  // The package is unpacked into the writable folder on a worker thread
  // through velmo::ZipExtractor (absolute entries and ".." are refused);
  // a failed unpacking deletes the cached package. A package arriving after
  // logout or after a newer one installs nothing.
  virtual void downloadAddsZipImageFile(const std::string& text);
  // Unpacks a fetched lobby button package (cached file `archivePath`) for
  // the button type; records its folder or, on failure, its picture address
  // as failed; then showButtonsOnDownload. A package of an older button order
  // or one ending after logout records nothing.
  virtual void unpackButtonPackage(const Zuver_Ediriz::ButtonOrderStruct& button, const std::string& archivePath);
  // A newer button order: the pending order (copies are kept), and the
  // recorded folders, failures and issue entries are dropped.
  virtual void setPendingButtonOrder(const std::vector<Zuver_Ediriz::ButtonOrderStruct>& buttons);
  // A lobby package download failed: its full picture address is recorded.
  virtual void addFailedButtonImageUrl(const std::string& address);
  // True when the button's full picture address is recorded as failed.
  bool isCorruptedBtnUrl(const Zuver_Ediriz::ButtonOrderStruct& button) const;
  // When every pending package has ended: retries when due (retryButtonDownload
  // hook), the shown order becomes the pending buttons that did not fail, and
  // the lobby redraws (updateButtonsOfMainScene hook).
  virtual void showButtonsOnDownload();
  bool isUnZipCompleated() const;
  // The unpacked folder of a button type, or ""; the map is not changed.
  std::string getImagePathForKey(const std::string& type) const;
  // The pool chooser's folders: nothing fills them, every lookup gives "".
  std::string getPoolImagePathForKey(const std::string& type) const override;
  // The shown order; when it is empty, the built-in play-now button is put
  // into it first (and stays there until an order is shown).
  std::vector<Zuver_Ediriz::ButtonOrderStruct> getButtonOrder() override;
  void setRetryButtonDownloadNeeded(bool needed) { m_retryButtonDownloadNeeded = needed; }
  bool isRetryButtonDownloadNeeded() const { return m_retryButtonDownloadNeeded; }
  void setAppPath(const std::string& path) { m_appPath = path; }
  std::string getAppPath() const { return m_appPath; }
  // The logout: packages still on their way install nothing; the lobby
  // buttons' order, the pending order and the unpacked folders are forgotten.
  virtual void dropPictureDownloadsAtLogout();

  // ---- Font sizes, safe area and the last entered text (RummyApplication_Fonts.cpp) ----
  // Each getter is its base size x the host's font scale / the view's
  // vertical scale x the layout factor (appcore::fontSizeFor), read afresh
  // on every call: 5, 9, 10, 12, 14, 16, 17, 17, 19 and 25.
  virtual float GET_FONT_SIZE_VERY_SMALL() const override;
  virtual float GET_FONT_SIZE_VERY_SMALLEST() const override;
  virtual float GET_FONT_SIZE_SMALLEST() const override;
  virtual float GET_FONT_SIZE_SMALLER() const override;
  virtual float GET_FONT_SIZE_SMALL() const override;
  virtual float GET_FONT_SIZE_REGULAR() const override;
  virtual float GET_FONT_SIZE_HEADING() const override;
  virtual float GET_FONT_SIZE_LARGE() const override;
  virtual float GET_FONT_SIZE_LARGER() const override;
  virtual float GET_FONT_SIZE_VERY_VERY_LARGE() const override;
  // The host's four safe-area numbers: safeArea becomes (p1, 0, 0, 0),
  // androidSafeArea (p1, p2, p3, p4). Main thread: a host callback posts it here.
  virtual void setSafeArea(float p1, float p2, float p3, float p4);
  // A stretchable picture 1.2 times the size of the label (text, system
  // font, size, colour) it holds at its centre; null when the picture is
  // missing. Autoreleased: the caller adds it to the tree.
  virtual engine::Node* getSpriteWithLabel(const std::string& text, const std::string& picture,
                                           const std::string& font, const engine::Color3B& colour, float fontSize);
  // The host's keyboard notice goes to the first of these that shows: the
  // chat window, the coupon entry, the login screen, the table's game layer
  // (each as an AppKeyboardNotice; one that is not takes the notice and does
  // nothing with it). Nothing shows: nothing happens.
  virtual void keyboardNotificationOccurs(const std::string& text, float height, float duration);
  // Opens the address in the system's browser; only http and https
  // addresses with a host are opened.
  virtual void testWeb(const std::string& address);
  appcore::SafeAreaRecord getSafeArea() const override { return m_safeArea; }
  appcore::SafeAreaRecord getAndroidSafeArea() const { return m_androidSafeArea; }
  // The position moved right so that the node's left edge clears the safe
  // area's left inset by 10 units, or unchanged; y is kept.
  virtual engine::Vec2 getUpdatedLeftPositionAsPerSafeArea(const engine::Vec2& position, const engine::Vec2& anchor,
                                                           const engine::Size& size) const override;
  // The position moved left so that the node's right edge stays within the
  // visible width minus the safe area's right inset, or unchanged; y is kept.
  virtual engine::Vec2 getUpdatedRightPositionAsPerSafeArea(const engine::Vec2& position, const engine::Vec2& anchor,
                                                            const engine::Size& size) const override;
  // The chat screen keeps each typed message here.
  void setLastEnteredText(const std::string& text) override { m_lastEnteredText = text; }
  std::string getLastEnteredText() const { return m_lastEnteredText; }

  // ---- The stored login (RummyApplication_Login.cpp) ----
  // Each login records its result in the stored settings, from which
  // CMainApp::DoLoginMainApp chooses the XMPP login (see LoginDecisions.h).
  // Tokens go to the protected store (engine::SecureStore), ids and the login
  // kind to the plain one; neither reaches a log line. The screens and the
  // Google adapter are reached through LoginHooks, the Facebook adapter
  // directly (FacebookHandler).
  void setLoginHooks(LoginHooks hooks) override { m_loginHooks = std::move(hooks); }
  // Stores the account login, shows the lobby and starts the XMPP login.
  virtual void doVelmoLogin(const std::string& userId, const std::string& token, const std::string& expiry) override;
  // Stores the account login only (the caller goes on with its own flow).
  virtual void saveVelmoLoginDetails(const std::string& userId, const std::string& token, const std::string& expiry) override;
  // Logged out: once the lobby dispatches "ShowMainScene", "LoginKey" becomes
  // "GUEST" and the XMPP login starts (the listener removes itself). A
  // session still open or opening is logged out and the player told to retry.
  virtual void doGuestLogin();
  // Asks the Facebook adapter to log in; "LoginKey" becomes "VelmoLogin" and
  // "GuestLoginKey" empty at once.
  virtual void doFBLogin() override;
  // The Facebook adapter's completion: on success the token and the account id are stored.
  virtual void facebookLoginCompleted(bool success, const std::string& token, const std::string& userId);
  // Ignored while logged in; a failure shows the login screen, a success asks
  // the login screen to send the Facebook login to the login web server.
  virtual void fbLoginDone(bool success);
  // Switches to a Facebook login: at the table, leaves it and hides the table
  // (hide event 3 comes back here from the lobby); otherwise hides the
  // lobby's leaderboard, logs out and, on "DOLOGOUTNOTIFICATION", doFBLogin
  // (the listener removes itself).
  virtual void loginWithFbPressed() override;
  // Reuses the stored Facebook values when both are there, else doFBLogin.
  virtual void checkForDirectFBLogin();
  virtual void doGoogleLogin();
  // The Google adapter's completion: result 0 stores the Google login, any other changes nothing.
  virtual void googleSignInCompleted(int resultCode, const std::string& oauthId, const std::string& userId);
  // Removes the message dialog; success starts the XMPP login, failure a guest login.
  virtual void socialLoginDone(bool success);
  // Stores a new expiry under "0"; an empty one is ignored.
  virtual void setExpiryToken(const std::string& expiry);
  // The XMPP client is logged in (false without a session).
  bool isLoggedIn() const override;
  // False without the player's own record; otherwise by its JID node (appcore::isGuestNode).
  bool isGuestUser() const override;
  virtual void emptyFBSavedToken() override;
  bool getFbBtnPressedfromLoginScene() const { return m_fbBtnPressedfromLoginScene; }
  void setFbBtnPressedfromLoginScene(bool pressed) override { m_fbBtnPressedfromLoginScene = pressed; }
  // Tells the Facebook adapter that the app is active.
  virtual void testFb();
  bool isLoginInProgress() const override { return m_isLoginInProgress; }
  void setLoginInProgress(bool inProgress) { m_isLoginInProgress = inProgress; }
  int getLoginSceneSection() const override { return m_loginSceneSection; }
  void setLoginSceneSection(int section) override { m_loginSceneSection = section; }
  bool hasFbLoginSucceeded() const { return m_fbLoginSucceeded; }

  // ---- Login web protocol (RummyApplication_LoginWeb.cpp) ----
  // The pending login request (setLayerTypeForAutoRqst, processAutoRqst:
  // RummyApplication_Promotions.cpp) is resumed through the login screens'
  // resume (LoginScene::conitnueRqstAfterCaptcha) installed here; without
  // one, through a login scene that is an AppCaptchaScreen.
  void setLoginWebResume(std::function<void(const std::string& layer, const std::string& kind)> resume) override {
    m_loginWebResume = std::move(resume);
  }
  // The XMPP client's server becomes the deployment's built-in host and port.
  virtual void useDefaultXmppServer() override;

 private:
  std::function<void(const std::string&, const std::string&)> m_loginWebResume;

 public:

  // ---- Logout and leaving a table after login (RummyApplication_Logout.cpp) ----
  // The stored values each logout writes are appcore::logoutWrites. A logout
  // never re-enters itself: one started while another runs (as the session
  // reports a closed session at once) is ignored.
  // Forgets the stored login, logs out of Facebook, then dologout.
  virtual void doVelmoLogOut() override;
  // Forgets the Facebook and account tokens, empties the friend store and
  // ends the XMPP session as an actual logout; the login screen opens section 1.
  virtual void dologout() override;
  // doVelmoLogOut's own part without "UserScreenName", "retrycount" and dologout.
  virtual void doFBLogOut();
  // Empties and deletes "signUpInfo.json" in the writable folder; a failure is ignored.
  virtual void clearData();
  // Polls every 0.1 s (key "abc") until the session is open, then leaves the
  // table of that id when it is the one held; see appcore::leavePollStep.
  virtual void afterLogInLeaveTable(const std::string& tableId);
  // One tick of that poller.
  virtual void checkLoginState(float elapsed, const std::string& tableId);
  bool isLoginAnimationShown() const override { return m_loginAnimationShown; }
  void setLoginAnimationShown(bool shown) override { m_loginAnimationShown = shown; }
  // Set while the login screen's sign-in field is being edited; every
  // login panel's editing end clears it.
  bool isLoginBoxEditing() const { return m_loginBoxEditing; }
  void setLoginBoxEditing(bool editing) override { m_loginBoxEditing = editing; }

  // ---- Screens and the scene layer (RummyApplication_SceneLayer.cpp) ----
  // The screens' room installs the makers of its scenes and dialogs here
  // (not owned; null removes them). Without them no scene or dialog is made.
  void setScreens(AppScreens* screens) { m_screens = screens; }
  AppScreens* getScreens() const override { return m_screens; }
  // The running scene's own layer: its second child (the first is the
  // camera); null without a running scene or with fewer than two children.
  engine::Node* getSceneLayer() const override;
  // The kind of that layer (kNone without one, kOther for a layer that names none).
  appcore::SceneLayerKind getSceneLayerKind() const override;
  // The layer when it is the lobby (MainScene), the login screen (LoginScene)
  // or the table scene (RummyGameScene); else null. Screens cast to their class.
  ScreenLayer* getMainScene() const override;
  ScreenLayer* getSignUp_SignIn_view() const override;
  ScreenLayer* getRummyGameScene() const;
  // The table's game layer (GamePlayLayer) of a running table scene; null until the table screens exist.
  virtual engine::Node* getGamePlayLayer() const override;

  // ---- Loading dialog and popups (RummyApplication_Dialogs.cpp) ----
  // See appcore's DialogRules.h for each operation's decision. Nothing while
  // in the background, except the timed popup and the error popups.
  void showMessageDialog(const std::string& text) override;
  virtual void showMessageDialog(const std::string& text, bool showCancel) override;
  virtual void showMessageDialogForOtp(const std::string& text) override;
  virtual void showLoadingWithTimeout(const std::string& text, int seconds);
  // The shown loading dialog (the scene layer's child tagged 3001), or null.
  virtual AppLoadingDialog* getMessageDialog() const override;
  virtual void removeMessageDialog() override;
  virtual void removeMessageDialogForced() override;
  // The self-closing popup: made once, its text replaced and its countdown restarted.
  void showMessageDialogWithTimeout(const std::string& text, int seconds) override;
  virtual void removeMessageDialogWithTimeout() override;
  // The open PopUpDialogs of the lobby or the table scene, but the kept tags.
  virtual void removePopupDialogsIfAny() override;
  virtual void showSystemAlert(const std::string& title, const std::string& message) override;
  virtual void callfunctionOfSystemAlert(int button);
  // Deferred error popups (scheduler callbacks that unschedule their own key first).
  virtual void showErrMsg(float dt, const std::string& text);
  virtual void showErrorMsg(float dt) override;
  // On the lobby, a "Quandrelo" popup 0.5 s later (key "PopupWithDelay").
  virtual void showErrorPopUp(const std::string& text);
  virtual void showPopUpWithDelay(float dt, const std::string& text);
  // Schedules a one-shot callback on this object under the key; a callback
  // already waiting under it is replaced, not stacked.
  void scheduleOnceUnderKey(const std::string& key, float delay, std::function<void()> callback) override;
  void unscheduleKey(const std::string& key);
  bool isKeyScheduled(const std::string& key) const;
  virtual void showAutoHideInfoPopupDialogWithTitleAndMessage(const std::string& title, const std::string& message);
  virtual void showAutoHideAdInfoPopupDialogWithTitleAndMessage(const std::string& title,
                                                                const std::string& message) override {}
  virtual void showInfoDialog() {}
  std::vector<std::string> getUiUnblockingVector() const { return m_uiUnblockingTexts; }
  // Appends "Connecting to rummy tables..." and "Switching table...".
  virtual void setUiUnblockingVector();

  // ---- The request road (RequestRoad.h; onRequestDropped in RummyApplication_Dialogs.cpp) ----
  // Guards replies: one that arrives after this object is gone is dropped.
  std::shared_ptr<talk_base::SafetyFlag> requestGuard() const override { return m_contentAlive.flag(); }
  // A request was dropped because the session is not open: the loading
  // dialog shown for it is taken down and the player is told.
  virtual void onRequestDropped();

  // ==== Table requests and replies, grouping sender ====
  // -- table requests declarations --
  // (RummyApplication_Tables.cpp; the table of the table's requests is
  // Classes/model/TableRequests.h.)
  // What a table model is built with: this object's requests, facts and
  // table callbacks (Classes/model/TableServices.h), valid while it lives.
  // (The elaborated name declares the model's ::TableServices.)
  struct TableServices tableServices() override;
  // (RummyApplication_Tables.cpp; the table of the table's requests is
  // Classes/model/TableRequests.h.)
  // The model's hand as card groups for the server: one group per group key,
  // in the order the keys first appear, codes in hand order; none without a
  // table or a seat. getGroupedCardsVector falls back on it without a table screen.
  std::unique_ptr<Zuver_Ediriz::GroupingCardsStruct> getGroupedCardsOfModel() const;
  // Sends the groups (handed over) to the table, only with a table model and
  // grouping on; the reply becomes event 48 or 47 at the front.
  virtual void sendGroupedCardsToServer(std::unique_ptr<Zuver_Ediriz::GroupingCardsStruct> groups,
                                        const std::string& tableId) override;
  // Switches grouping at once and, with `tellServer`, tells the table (or the
  // game service without one). A refused or dropped switch is undone, unless
  // the player has switched again since, so that client and server agree.
  virtual void setGroupingEnabledForUser(bool on, bool tellServer) override;
  // The engine's custom event raised when a switch is undone after the
  // server refused it: open grouping switches show the setting again.
  static constexpr const char* kGroupingSwitchRefusedEvent = appcore::kGroupingSwitchRefusedEvent;
  // A refused switch: the server's text, or a fixed one, in a "Quandrelo" popup (tag 3211). Owns the record.
  virtual void OnGroupingFeatureUpdateError(Zuver_Ediriz::GroupingFeatureStruct* record);
  // The table scene marks its "I AM BACK" button pressed when the server accepts the return.
  void setIAmBackAcceptedHook(std::function<void()> hook) { m_iAmBackAccepted = std::move(hook); }
  // The seat sprite's "I AM BACK" button: does nothing (the scene's button sends sendIAmBack).
  virtual void SendIAmBack() override {}
  // The table screens' entry points beside sendCardPick and the others
  // below: each acts only when the id is the current table's (exact text)
  // and queues the move on the table model.
  virtual void leaveTable(const std::string& tableId) override;
  virtual void dropCards(const std::string& tableId) override;
  // (true, 0) stands up at once; (false, 1) after the round; (false, 0) withdraws that wish.
  virtual void standUpFromTable(const std::string& tableId, bool now, int nextRound) override;
  virtual void selectDesiredSeat(const std::string& tableId, int seat, bool flag) override;
  virtual void signalDeclaring(const std::string& tableId, const std::string& card, const std::string& groupIndex) override;
  // Test door: the seat request asks this for the location instead of the location plug-in.
  using LocationAnswer = std::function<void(bool ok, const std::string& latitude, const std::string& longitude)>;
  void setSeatLocationForTesting(std::function<void(LocationAnswer)> ask) { m_seatLocationForTesting = std::move(ask); }

  // ==== Joining tables, active table, replays and join errors ====
  // -- joins declarations --
  // Joining tables, the active table after login, switching tables, replays
  // and refused joins (RummyApplication_Joins.cpp, RummyApplication_ActiveTable.cpp,
  // RummyApplication_Replays.cpp, RummyApplication_JoinErrors.cpp). Every
  // request goes through request_road::sendFor; a sender that shows a loading
  // dialog shows it first, so a request the session drops takes it down.
  // Decisions: JoinDecisions.h; screens and other areas: JoinHooks.
  void setJoinHooks(JoinHooks hooks) override { m_joinHooks = std::move(hooks); }
  // A deep link's extra text: sent once, with the next public, tournament or
  // private-table request, and cleared when that request is handed over.
  void setJoinExtra(const std::string& extra) override { m_joinExtra = extra; }
  const std::string& getJoinExtra() const { return m_joinExtra; }
  bool isRequestedForJoinTable() const { return m_isRequestedForJoinTable; }
  bool isLocationPopUpEnabledPublicTable() const { return m_locationPopUpEnabledPublicTable; }
  bool isLocationPopUpEnabledTournament() const { return m_locationPopUpEnabledTournament; }
  bool isLocationPopUpEnabledPool() const { return m_locationPopUpEnabledPool; }

  // ---- Joins (RummyApplication_Joins.cpp) ----
  // The public points table (13 or 21 cards): the location check with the
  // public flag, then "Connecting to rummy tables..." and the join. An empty
  // table id lets the server pick one of the level; the source names the join for analytics.
  virtual void joinTable(bool twentyOneCards, const std::string& tableId, const std::string& level,
                         const std::string& source) override;
  // Asks for the confirmation text shown before a points or pool join.
  virtual void tableJoinConfirmation(const std::string& tableType, const std::string& point, const std::string& level) override;
  // "Joining Pool table...", then the location check with the pool flag and the join.
  virtual void joinPoolRummyTable(const std::string& level, const std::string& poolType,
                                  const std::string& numberOfPlayers, const std::string& source) override;
  // "Joining tournament table...", then the location check with the tournament flag and the join.
  virtual void JoinTournamentTable(int level) override;
  // Creates a private table of the point value; the flag is not sent.
  virtual void CreatePrivareTable(const std::string& pointValue, bool flag) override;
  // Asks to join a multi-table tournament (nothing without the own record).
  virtual void joinNewTournamentTable(const std::string& mttId);
  // Takes an empty seat at the showing table.
  virtual void joinNewTable();
  // Reply handlers; each owns the record it is given.
  virtual void OnJoinPublicTableSuccess(Zuver_Ediriz::JoinPublicTableStruct* record);
  // Builds and shows the created table. Without the own record yet the
  // created table is kept and shown as soon as the record is there (while
  // the session stays open); the current table is left as it is meanwhile.
  virtual void OnCreatePrivateRummyTableSuccess(CPPCreateTable* event);
  virtual void OnCreatePrivateRummyTableError(const std::string& text);
  // Keeps the confirmation's heading, message and level with the point.
  virtual void onTableConfirmationPopupActive(const Zuver_Ediriz::TableJoinConfirmStruct* record,
                                              const std::string& point);
  // The confirmation shown last, or null; the choosers clear it when answered.
  const Zuver_Ediriz::TableConfirmationStruct* getTableConfirmation() const override { return m_tableConfirmation.get(); }
  void clearTableConfirmation() override { m_tableConfirmation.reset(); }
  // A created private table waits for the own record.
  bool hasPendingPrivateTable() const { return m_pendingPrivateTable != nullptr; }

  // ---- Refused joins and the add-funds popup (RummyApplication_JoinErrors.cpp) ----
  // Scheduled 0.5 s after the refusal under "tableError" / "tournamentTableError";
  // each runs once and owns the record. The elapsed time is not read.
  virtual void OnJoinPublicTableError(float elapsed, Zuver_Ediriz::JoinPublicTableStruct* record);
  virtual void OnJoinTournamentTableError(float elapsed, Zuver_Ediriz::JoinTournamentStruct* record);
  // Scheduled under "AddFunds": the "Add Funds" popup with the text.
  virtual void showAddFundsPopUp(float elapsed, const std::string& text);

  // ---- The active table, switching and leaving (RummyApplication_ActiveTable.cpp) ----
  // After the configuration reply: asks whether a table is still running for
  // the player ("shuffling" shows the shuffle popup; no table runs the orientation check).
  virtual void getActiveTableData();
  // The same question after a hand mismatch: no shuffle test, no orientation check.
  virtual void askActiveTableAgain();
  // The rejoin decision (appcore::rejoinStep): at most two rejoins await their replies.
  virtual void OnAskForActiveTableSuccess(const std::string& tableAddress);
  virtual void OnAskForActiveTableError(const std::string& error);
  // Owns the event.
  virtual void OnJoinActiveTableSuccess(CPPJoinActiveTableInfo* info);
  virtual void OnJoinActiveTableError(const std::string& tableAddress, const std::string& error);
  int getActiveTableJoinAttempts() const { return m_activeTableJoinAttempts; }
  // A table was shown from the server's table information: the rejoin count starts again.
  void resetActiveTableJoinAttempts() { m_activeTableJoinAttempts = 0; }
  // Moves to another table of the level (empty: the same kind); nothing without
  // a table model and controller. The location is collected without a prompt
  // and never refuses the switch.
  virtual void switchRummyTable(const std::string& level) override;
  // The server's order to switch: the popups go, then switchRummyTable("").
  void onSwitchTableListenerResponseReceived(std::string* unused) override;
  // Each owns or clears what it is given.
  virtual void OnSwitchTableError(std::string* text);
  virtual void OnSwitchTableSuccess();
  // Leaves the current table, then joins the table of the id once the lobby shows.
  virtual void leaveCurrentTableAndJoinNewTableWithId(const std::string& tableId) override;
  // A player, seated or watching, has exactly this bare address (never a
  // part of it; the empty address matches nobody).
  virtual bool checkIfPlayerIsInGame(const std::string& address) const override;
  // Asks whether leaving now needs the player's confirmation.
  virtual void askTableLeaveConfirmationNotifier(const std::string& tableId) override;

  // ---- Replays of played tables (RummyApplication_Replays.cpp) ----
  // The argument is not sent.
  virtual void requestPreviouslyPlayedTablesInfo(const std::string& unused) override;
  // Each owns the list it is given.
  virtual void OnRequestPreviouslyPlayedTablesInfoSuccess(Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* list);
  virtual void OnRequestPreviouslyPlayedTablesInfoError(Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* list);
  // Keeps a deep copy (null keeps nothing new).
  void setReplayPreviouslyPlayedTablesInfoStruct(const Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* list);
  const Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* getReplayPreviouslyPlayedTablesInfoStruct() const override {
    return m_previouslyPlayedTablesInfo.get();
  }
  // Asks the server to replay the hand of the table.
  virtual void replayTable(const std::string& tableId, const std::string& handId) override;
  // Null: the kept hand goes. Otherwise the record (already the kept one) gets the two texts.
  void setReplayTableAgainInfoStruct(Zuver_Ediriz::ReplayTableAgainInfoStruct* record, const std::string& tableId,
                                     const std::string& handId) override;
  Zuver_Ediriz::ReplayTableAgainInfoStruct* getReplayTableAgainInfoStruct() const override {
    return m_replayTableAgainInfo.get();
  }
  virtual void OnReplayTableSucess() { m_showingVideo = true; }
  void setVariabletoShowPreviouslyPlayedTableLayer(bool show) override { m_showPreviouslyPlayedTableLayer = show; }
  bool getVariabletoShowPreviouslyPlayedTableLayer() const override { return m_showPreviouslyPlayedTableLayer; }

  // ==== Player information, previous hand, tournaments and reminders ====
  // -- tournaments declarations --
  // (RummyApplication_PlayerInfo.cpp, RummyApplication_Tournaments.cpp,
  // RummyApplication_Reminders.cpp; the seams are TournamentHooks.) Every
  // request goes through request_road; those outside a table go to the game
  // service. Handlers own the record they are given unless a line says
  // "borrowed".
  void setTournamentHooks(TournamentHooks hooks) override { m_tournamentHooks = std::move(hooks); }
  const TournamentHooks& getTournamentHooks() const override { return m_tournamentHooks; }

  // ---- Player information, previous hand, tournament leaderboard ----
  // The profile of a player at a table ("rummy:iq:playerinfo", to the table):
  // the reply reaches OnGetPlayerInfoSuccess, a refusal OnGetPlayerInfoError
  // as a CPPGameError of the reply's table and error text.
  virtual void sendPlayerInfoRequest(const std::string& tableId, const std::string& playerId);
  // The table screen calls it; nothing to do.
  virtual void showInformationForRummyPlayer(const RummyPlayer& player) override {}
  // The table controller fetches and shows the previous hand (see TournamentHooks).
  virtual void getAndShowPreviousHandInfo() override;
  // "rummy:iq:previoushandinfo" with the round number, to the table (to the
  // game service when the table id is empty).
  virtual void getPreviousHandInfo(const std::string& tableId, const std::string& roundNumber);
  // For the current table only (model and controller): the loading dialog
  // goes, amounts become rupees unless the table is a tournament's, and the
  // controller is handed the result. The previous-hand push comes here too.
  void OnGetPreviousHandInfoSuccess(Zuver_Ediriz::RummyResultStruct* result) override;
  virtual void OnGetPreviousHandInfoError(const std::string& error);
  // The table controller fetches and shows the tournament leaderboard.
  virtual void getAndShowLeaderBoardInfo() override;
  // "rummy:iq:mttleaderboard" with "eventId" and "tableId", to the game service.
  virtual void getLeaderBoardInfo(const std::string& eventId, const std::string& tableId);
  // While a table is shown (any table id): the loading dialog goes and the
  // controller is handed the board.
  virtual void OnGetLeaderBoardInfoSuccess(Zuver_Ediriz::MttLeaderBoardInfoStruct* board);
  virtual void OnGetLeaderBoardInfoError(const std::string& error);

  // ---- Tournament joins, registration, confirmation and pushes ----
  // "Joining tournament" / "Withdrawing from tournament", then
  // "rummy:iq:tournamentregister" with the tournament id.
  virtual void registerTournamentFromServer(const std::string& tournamentId) override;
  virtual void withdrawTournamentFromServer(const std::string& tournamentId) override;
  // The loading dialog goes; the reply's title and message show.
  virtual void onTournamentRegisterSuccess(Zuver_Ediriz::LadderTournamentJoinStruct* reply);
  virtual void onTournamentWithdrawSuccess(Zuver_Ediriz::LadderTournamentJoinStruct* reply);
  // The loading dialog goes; the error text shows under "Quandrelo".
  virtual void onTournamentRegisterError(Zuver_Ediriz::LadderTournamentJoinStruct* reply);
  virtual void onTournamentWithdrawError(Zuver_Ediriz::LadderTournamentJoinStruct* reply);
  // "Confirm" / "Cancel"; the player's answer ("yes" for Confirm, "no" for
  // anything else) goes back with the id. Nothing is sent before the player acts.
  void getUserMTTConfirmation(std::string msg, std::string heading, std::string id) override;
  // A seat question not yet answered, on a lobby built again for a new screen
  // size, is asked again there (once the lobby has entered).
  void reaskPendingMTTConfirmation();
  // "rummy:iq:mttconfirmdata"; the reply is not used.
  virtual void sendMTTConfirmationToServer(const std::string& answer, const std::string& id);
  // Borrowed. A "Quandrelo" popup with the notice.
  void onGameStartListenerReceived(Zuver_Ediriz::GameStartStruct* start) override;
  void onTourneyWinnerPopUpReceived(Zuver_Ediriz::WinnerPopupStruct* winner) override;
  // Borrowed. The kept widgets become copies of the pushed ones, in order.
  void onNewLadderEvent(Zuver_Ediriz::updatedInfoOfWidgetList* widgets) override;
  virtual void updateLadderEvent(const Zuver_Ediriz::updatedInfoOfWidget& widget);
  // Copies of the kept widgets (the list is the application's).
  std::vector<Zuver_Ediriz::updatedInfoOfWidget> getUpdatedWidgetInfo() const;

  // ---- Tournament reminders and the notification banner ----
  // The stored list is appcore's ReminderStore form ("all_reminders_values",
  // "number_of_reminders_in_db", "any_reminder_saved").
  // Shows the "set" notice when the id is stored; otherwise asks the host.
  virtual void createMTTReminder(const std::string& mttId, const std::string& name, const std::string& maxPrize,
                                 const std::string& startTime, const std::string& header, const std::string& link) override;
  // The host saved a reminder: the notice, the server told, the reminder stored.
  virtual void saveReminderDetails(const std::string& mttId, const std::string& hostText, const std::string& name,
                                   const std::string& startTime);
  // "rummy:iq:devicereminderset"; the reply is not used.
  virtual void sendMTTIdIfReminderSet(const std::string& mttId);
  // The host deletes the stored reminders of these ids; the rest are written back.
  virtual void deleteMTTReminder(const std::vector<std::string>& mttIds, const std::string& name) override;
  // The host deleted a reminder: the "removed" notice (with `asMessage`, the text itself).
  virtual void deletedReminderDetails(const std::string& text, bool asMessage);
  // Keeps a copy of the notice and, for "mtt_notification" on the lobby,
  // shows the banner (tag 1407).
  void showMTTNotification(Zuver_Ediriz::MTTNotificationStruct* notice, bool fromPush) override;
  // The last notice kept (null before the first).
  virtual const Zuver_Ediriz::MTTNotificationStruct* getMTTNotificationInfo() const override;
  // Routes the host's two reminder callbacks (velmo::AppHooks) to this
  // object, keeping the hooks others installed. Call after the launch installs them.
  void installReminderHooks();

  // ==== Table controller's side: table screen, table events, grouping timers, table popups ====
  // -- table screen declarations --
  // The table screens are reached through TableScreenHooks.h: the table
  // scene and its game layer are mixins of the screens, found afresh on each
  // call; the makers are installed by the screens' room (not owned; null
  // removes them). Files: RummyApplication_TableEvents.cpp (handlers and
  // forwards), RummyApplication_TableScreen.cpp (showing, hiding, switching),
  // RummyApplication_Grouping.cpp (grouping debounce, glow timers, joker
  // mark), RummyApplication_TablePopups.cpp (choosers and table pop-ups).
  void setTableScreens(class TableScreens* screens) override { m_tableScreens = screens; }
  class TableScreens* getTableScreens() const override { return m_tableScreens; }
  // Operations of areas built beside this one, reached through these seams
  // until they join. An empty seam does nothing.
  using TableSeams = appcore::TableSeams;
  void setTableSeams(TableSeams seams);
  const TableSeams& getTableSeams() const override;
  // The 21-card interactive tutorial was started from a link.
  bool isInteractive21TutorialFromLink() const override;
  void setInteractive21TutorialFromLink(bool fromLink);
  // The running table scene's game layer, or none (getGamePlayLayer as the mixin).
  class TablePlayLayer* getTablePlayLayer() const;
  // Forwards to the current game (nothing without one).
  virtual void sortHandCardsInGameState() override;
  void replaceHandCardFromIndex(int from, int to) override;
  virtual std::map<int, class RummyPlayerWithCards*> getActivePlayersVector() const;
  virtual void printRummyGameCondition(const std::string& text) {}
  // Handlers that queue nothing: the auto-split result is kept (owned) for
  // showAutoSplit; the points-table money info is kept with its amounts in rupees.
  void onAutoSplitResultReceived(Zuver_Ediriz::AutoSplitPlayerResultStruct* result) override;
  void OnRealMoneyRummyTablePointsInfoListenerTask(Zuver_Ediriz::TableMoneyInfoStruct* info) override;
  void setRealMoneyRummyPointsTableInfoStruct(Zuver_Ediriz::TableMoneyInfoStruct* info);
  const Zuver_Ediriz::TableMoneyInfoStruct* getRealMoneyRummyPointsTableInfoStruct() const override;
  const Zuver_Ediriz::AutoSplitPlayerResultStruct* getAutoSplitResult() const;

  // ---- Showing, hiding and switching the table (RummyApplication_TableScreen.cpp) ----
  // The table snapshot: every snapshot replaces the open table (owns the record).
  void OnTableInformationReceived(Zuver_Ediriz::TableInfoStruct* info) override;
  // Leaves the table for the lobby; once the lobby is up the follow-up of
  // the type (a HideTableEventType, HideTableEventType.h) runs with the data.
  virtual void hideRummyTableWithEventTypeAndPerformEventWithData(int type, const std::string& data) override;
  // True: landscape for a table; false: back to the stored orientation.
  virtual void tableSwitchToLandscape(bool toTable) override;
  // Releases (false) or restores (true) the rotation lock of a fixed orientation.
  virtual void resetVariableForGamePlay(bool restore) override;
  virtual void removeTableShufflePopupDialog();
  bool get_check_for_mtt() const override;
  void set_check_for_mtt(bool check);
  int getActiveTableRetryCount() const;
  void setActiveTableRetryCount(int count);
  bool isTableShufflingPopupShowing() const override;
  void setTableShufflingPopupStatus(bool showing) override;
  bool isTableShuffleNotification() const override;
  void setTableShuffleNotification(bool pending) override;
  double getTableShuffleNotificationShowTime() const override;
  void setTableShuffleNotificationShowTime(float time) override;
  bool isRotationUnlocked() const;

  // ---- Card grouping, glow timers and the joker mark (RummyApplication_Grouping.cpp) ----
  // Keeps a copy of the settings and frees the record.
  void OnGroupingFeatureInfoReceived(Zuver_Ediriz::GroupingFeatureStruct* grouping) override;
  const Zuver_Ediriz::GroupingFeatureStruct* getGroupingFeatureStruct() const;
  void setGroupingBtnPressedStatus(bool pressed) override;
  bool isGroupingBtnPressed() const override;
  // The groups of the table screen's hand for the current table (the caller
  // owns it); without a table scene, the model's hand (getGroupedCardsOfModel).
  virtual std::unique_ptr<Zuver_Ediriz::GroupingCardsStruct> getGroupedCardsVector() const;
  // Restarts the debounce: the groups are sent once the countdown of the
  // table's grouping delay (whole seconds, one tick a second) runs out
  // after the last change.
  virtual void startSendCardsGroupingTimer() override;
  virtual void updateCardGroupingTimer(float elapsed);
  // A countdown still running ends now: the groups go to the table model and
  // to the server (before the table is shown again in a new shape).
  void sendPendingGrouping();
  // Glow countdowns the table screen reads (10, 10 and 3 seconds); a running one is not restarted.
  virtual void startHandsValueCardBaseGlowTimer() override;
  virtual void startTableValueCardBaseGlowTimer() override;
  virtual void startGroupHolderGlowTimer() override;
  virtual void updateHandsValueCardBaseGlowTimer(float elapsed);
  virtual void updateTableValueCardBaseGlowTimer(float elapsed);
  virtual void updateGroupHolderGlowTimer(float elapsed);
  // The small joker mark on a card picture whose value is the wild value.
  virtual void addJocker(engine::Sprite* picture, int wildValue, const class Card* card) override;
  void setOldCardMap(const std::map<std::string, int>& map);
  std::map<std::string, int> getOldCardMap() const;
  bool isOldCardMapExist() const;
  // "<bare own address>_grouping_enabled_key", or "grouping_enabled_key" without an own record.
  std::string getGroupingEnabledKey() const;
  bool isGroupingEnabled() const;

  // ---- Table pop-ups and table choosers (RummyApplication_TablePopups.cpp) ----
  // The points-table chooser (tag 107, z-order 3) and its lobby sub-layer state.
  virtual void showPointsTable(const std::string& tableType, bool flag) override;
  virtual void removePointsTable();
  engine::Node* getMoneyRummyPointsTableInfoLayer() const override;
  engine::Node* getPoolTableInfoLayer() const override;
  // The open points-table chooser, if any, built again from the stakes held now.
  void refreshOpenPointsChooser();
  // The money update keeps the texts, then schedules showTournamentWinView 1 s later.
  void setTournamentWinTexts(const std::string& announcement, const std::string& chips);
  // One-shot scheduler callbacks (each unschedules itself).
  virtual void showTournamentWinView(float elapsed);
  virtual void showAutoSplit(float elapsed);
  // Keeps copies of the result and the card (the arguments stay the caller's);
  // no result clears the pair.
  virtual void storeInvalidDeclareData(const Zuver_Ediriz::InvalidDeclareResult* result, const class Card* card) override;
  // Shows the kept invalid declaration again on the given table scene (z-order 4999).
  virtual void showInvalidDeclareLayer(engine::Node* tableScene) override;
  virtual void clearInvalideDeclareData() override;
  bool hasInvalidDeclareData() const;
  bool isInteractiveTutorialStarted() const override;
  void setInteractiveTutorialStarted(bool started) override;

  // ==== Money push, welcome popup, friends and invitations ====
  // -- social declarations --
  // The session's friends store holds this bare address (RummyApplication_Friends.cpp).
  bool isInFriendStore(const std::string& jid) const override;
  // One friend of the session's friend store, as the screens list it.
  struct FriendSummary {
    std::string name;
    std::string id;       // the friend's social-network id
    std::string address;  // the bare address; "" for a friend who does not play
    std::string pictureLink;
    bool online = false;
  };
  // The store's friends but the player, in display order; with a search,
  // those whose name contains it (letters compared without case).
  std::vector<FriendSummary> getFriendsMatching(const std::string& search) const;
  // Operations of areas built beside this one, until they join (SocialSeams.h).
  using SocialSeams = appcore::SocialSeams;
  void setSocialSeams(SocialSeams seams);
  const SocialSeams& getSocialSeams() const { return m_socialSeams; }

  // ---- Money push and validation levels (RummyApplication_MoneyPush.cpp, MoneyPushRules.h) ----
  // OnPlayerUpdateMoneyReceived (declared with the table events) applies one
  // push: the update notice, the balances (kept in paise, converted to
  // rupees text), the validation data and level lists, the event its message
  // names (the table told of the initial money, the purchase dialog and
  // events, a tournament result, a bonus, the win or loss popup 1.0 s later),
  // the money state and the table levels. A push forcing an update applies
  // nothing else.
  // A new copy of the push's validation data replaces the kept one.
  void setValidationData(const Zuver_Ediriz::RummyPlayerUpdateMoneyStruct& push);
  // Null before the first push.
  const Zuver_Ediriz::ValidationDataStruct* getValidationData() const override;
  // The table levels that require a check; each setter replaces its list.
  void setKycLevels13cards(const std::vector<int>& levels);
  void setKycLevels21cards(const std::vector<int>& levels);
  void setGameCountLvlsList13cards(const std::vector<int>& levels);
  void setGameCountLvlsList21cards(const std::vector<int>& levels);
  void setMobileVerifyLvlsList13cards(const std::vector<int>& levels);
  void setMobileVerifyLvlsList21cards(const std::vector<int>& levels);
  void setDobInfoLvlsList13cards(const std::vector<int>& levels);
  void setDobInfoLvlsList21cards(const std::vector<int>& levels);
  // True when the level is in the list (a list that never arrived is empty).
  bool checkCurrntLvlKycStaus13Cards(int level) const override;
  bool checkCurrntLvlKycStaus21Cards(int level) const override;
  bool checkCurrntLvlGamesCountStatus13Cards(int level) const override;
  bool checkCurrntLvlGamesCountStatus21Cards(int level) const override;
  bool checkCurrntLvlMobileVerifyStatus13Cards(int level) const override;
  bool checkCurrntLvlMobileVerifyStatus21Cards(int level) const override;
  bool checkCurrntLvlDobInfoStatus13Cards(int level) const override;
  bool checkCurrntLvlDobInfoStatus21Cards(int level) const override;
  // Keeps the pushed record (the previous one is freed), then updateChips.
  void OnKycInformationReceived(Zuver_Ediriz::KycInfoStruct* kyc) override;
  // Null before the first KYC push.
  const Zuver_Ediriz::KycInfoStruct* getKycInfoStruct() const override;
  void setDobStatus(std::string status) override;
  std::string getDobStatus() const override;
  // On a running lobby: its balance, and the time-bonus button.
  void updateChips() override;
  virtual void showBonus(bool shown);
  bool getShowAdOnTopOnWinLossWindow() const;
  // The text and button action of the popup the last push scheduled; the
  // popup reads and clears them.
  const std::string& getWinLoseMessage() const;
  const std::string& getWinLoseActionKey() const;
  void clearWinLoseMessage();

  // ---- Welcome popup, settings banner, player-info update (RummyApplication_Welcome.cpp) ----
  // Keeps the pages (the record is taken); with `showNow` they are shown,
  // after a web view that is open closes.
  void welcomePopupDataInfoRecived(Zuver_Ediriz::WelcomePopupDataStruct* data, bool showNow) override;
  // Shows the popup when every picture arrived, else fetches them first.
  virtual void showWelcomePopup();
  // Fetches every picture of the kept pages (30 days' cache, front of the queue).
  virtual void downloadWelcomePopupAssests(bool showWhenDone);
  // The popup on the lobby or on a table scene with its table screen.
  virtual void showWelcomePopUpIfMainScene();
  // The web view closed with its back button.
  virtual void showWelcomePopupAfterWebview() override;
  // Null before the first pages.
  const Zuver_Ediriz::WelcomePopupDataStruct* getWelcomePopupDataStruct() const;
  int getWelcomePopupAssetsArrived() const;
  int getWelcomePopupAssetsExpected() const;
  bool isWelcomePopupPendingAfterWebview() const;
  // Keeps the record (the previous one is freed); refreshes a shown common settings screen.
  void onBannerDataReceived(Zuver_Ediriz::SettingBannerStruct* banners) override;
  const Zuver_Ediriz::SettingBannerStruct* getBannerData() const override;
  // The common settings screen on the running lobby, or null.
  AppCommonSettingLayer* getCommonSettingLayer() const;
  // The own record's and the stored name, the kept update, the lobby avatar
  // and the expiry; the record is freed.
  void updatePlayerInfoReceived(Zuver_Ediriz::PlayerInfoUpdateStruct* info) override;
  // The first update is copied; later ones overwrite its name and picture only.
  void setPlayerInfoUpdateStruct(const Zuver_Ediriz::PlayerInfoUpdateStruct& info);
  const Zuver_Ediriz::PlayerInfoUpdateStruct* getPlayerInfoUpdateStruct() const override;
  // Fetches the held banner picture (the address given is not used) and, once
  // it is in the cache, redraws the lobby's avatar with it; the text is freed.
  void OnBannerImageUrlReceived(std::string* url) override;

  // ---- Friends, avatars and vCards (RummyApplication_Friends.cpp, FriendsMerge.h) ----
  // Merges a friends push (borrowed) into the session's friend store: the
  // player's own entry replaces the own record; no other entry ever does.
  void UpdateFriendsList(CPPFriendsList* friends) override;
  virtual void OnFriendListSuccess() {}
  virtual void OnFriendListError(const std::string& error) {}
  // On a running lobby, its header avatar.
  virtual void refreshMineAvatar();
  // Publishes the player's vCard: the name and the picture file in Base64.
  virtual void setVcard(const std::string& name, const std::string& picturePath) override;
  // A vCard that came back (owned; freed): the friend's or the own record's
  // picture and name, then the table is told (vCardReceived).
  void OnVcardInfoSuccess(VCardInfoStrt* vcard) override;
  // The Facebook picture address of an id ("fb_" and a domain taken off).
  std::string getUrlForFbAvatar(const std::string& id) const;
  // The Facebook Graph service's address (appcore::kDefaultFacebookGraphAddress until set).
  void setFacebookGraphAddress(const std::string& address);
  // The cached Facebook picture file of an id, or "player_male.png".
  std::string getCachedPlayerAvatar(const std::string& id) const;
  // Sprites (autoreleased, like any made sprite) showing a placeholder at
  // once and the fetched picture when it arrives; the pending fetch holds a
  // reference of its own until it ends. Null when the placeholder is missing.
  virtual engine::Sprite* getSpriteForInvitableFriend(const std::string& address) override;
  virtual engine::Sprite* getSpriteForMedals(const std::string& address) override;
  virtual engine::Sprite* getSpriteForId(const std::string& playerId) override;
  // The friends-list popup: a guest is asked to log in with Facebook.
  virtual void showFriendList();
  AppFriendListLayer* getFriendListLayer() const;
  virtual void handleTransactions() {}
  virtual void retriveAvatarImageAsVCardForId(const std::string& id) {}

  // ---- Invitations and game requests (RummyApplication_Invitations.cpp) ----
  // One pushed invitation (owned; freed in every case): a friend's request is
  // listed oldest first and announced; a withdrawal removes the table's requests.
  void OnFriendInvitationReceived(CPPInviteReceived* invite) override;
  virtual void OnGetInvitationListError(const std::string& error) {}
  void OnReplyOfInvitationReceived(CPPNewGameRequest* reply) override;
  using InvitationList = std::vector<std::unique_ptr<CPPInviteReceived>>;
  // Null before the first request.
  const InvitationList* getInvitationList() const override;
  // Redraws the lobby's request list or the table scene's request button.
  virtual void refreshRequestList(bool withdrawn);
  // Answers the first request of that table, or the request at the index;
  // an acceptance at a table leaves it first. The request goes at once.
  virtual void replyInvitation(const std::string& tableAddress, bool accept);
  virtual void replyInvitation(int index, bool accept) override;
  virtual void deleteGameRequestAtIndex(int index);
  virtual void OnReplyInviteToPrivateTableSuccess(std::string* text);
  virtual void OnReplyInviteToPrivateTableError(std::string* text);
  // Invites the friends' addresses (copied now) to the private table.
  virtual void InviteFriend(const std::string& tableId, const std::vector<std::string>& addresses) override;
  virtual void OnInviteFriendsToPrivateTableSuccess(struct CPPGameRequestSuccess* record);
  virtual void OnInviteFriendsToPrivateTableError(CPPGameError* record);
  virtual void FacebookInvitationSent() override;
  const Zuver_Ediriz::InviteFeatureInfoStruct* getInviteFeatureInfoStruct() const override;
  bool isInviteFeatureEnabled() const;
  virtual void showInviteFeatureLayer() override;
  virtual void hideInviteFeatureLayer();

  // ==== Admin messages, chat, leaderboards, gifts, promotions, store and coupons ====
  // -- store declarations --
  // Admin messages (RummyApplication_Admin.cpp), chat (RummyApplication_Messages.cpp),
  // leaderboards (RummyApplication_Leaderboards.cpp), the gift store
  // (RummyApplication_Gifts.cpp), promotions, the VIP call, UPI apps, bonus
  // time and resumed login requests (RummyApplication_Promotions.cpp), the
  // store dialogs, purchases log and cohorts (RummyApplication_Store.cpp),
  // coupons and support messages (RummyApplication_Coupons.cpp). Decisions in
  // AdminMessages.h, ChatRouting.h, LeaderboardRows.h, GiftCells.h,
  // StoreDecisions.h and Cohorts.h; the screens through AppStoreScreens and the
  // mixins of AppScreens.h.
  //
  // Operations of areas built beside these (joins, table requests, web
  // actions), reached through these seams until they join. An empty seam does
  // nothing; a question answers null or "".
  using StoreSeams = appcore::StoreSeams;
  void setStoreSeams(StoreSeams seams) override { m_storeSeams = std::move(seams); }

  // ---- Admin messages ----
  // Shows the message's dialog (see appcore::adminKindOf) after closing the
  // open dialogs, then lets it go and clears the table model's hold. Null only closes.
  // Shared, not owned: the table screen passes the payload of event 50, which
  // the event still holds.
  virtual void processAdminMsgData(std::shared_ptr<CPPAdminMessage> message) override;

  // ---- Chat ----
  // Sends the text as an XMPP chat message to `fullAddress`, or to `address` when that is empty.
  virtual void sendGameMessage(const std::string& address, const std::string& text, const std::string& fullAddress) override;
  virtual void OnGameSendMessageSuccess(Zuver_Ediriz::GameMessageStruct* record);
  virtual void OnGameSendMessageError() {}
  // A table chat push (owned): see appcore::routeTableChat.
  void OnGameChatMessageReceived(Zuver_Ediriz::GameMessageStruct* message) override;
  // The session's private message: wrapped into a CPPMessageReceived and handled below.
  void OnMessageReceived(const buzz::Jid& from, const std::string& text, buzz::MessageReceivedType type,
                         bool delayed) override;
  // The chat window (child 2205 of the scene layer), or null.
  virtual AppChatWindow* getChatLayer() const override;
  virtual void showChatLayerFor(const std::string& peer, bool closeOnSend) override;
  virtual void removeChatLayer() override;
  // The open window took the message (false without a window).
  virtual bool updateNewMessageInChatTable(const Zuver_Ediriz::GameMessageStruct& message);
  virtual void updateIncomingMessageButton() override;
  virtual void refreshIncomingMessageListView();
  // The id is the player's own id or the bare form of the own XMPP address; false without mineInfo.
  virtual bool isMe(const std::string& id) const override;
  void modifyUnreadCountLabel(std::string count) override;
  // Overwrites the configuration's unread count and returns it; "0" without a configuration.
  virtual std::string setUnreadMsgCount(const std::string& count);
  // The configuration's unread count when its notification page address is set; else "".
  std::string getUnreadNotificationCount() const override;

  // ---- Leaderboards ----
  // The rows (null until the first reply); the application owns them.
  const std::vector<std::unique_ptr<Zuver_Ediriz::LeaderInfoStruct>>* getLeaderBoardList() const override;
  virtual void OnGetLeaderBoardError(const std::string& error) {}
  // The player's row gets the balance; the rows are sorted by chips and renumbered.
  virtual void updateLeaderboardListWithNewChips();
  virtual void refreshLeaderboard();
  // Asks the game service where that friend plays.
  virtual void GetLeaderboardFriendInfo(const std::string& friendId) override;
  virtual void OnGetLeaderboardFriendInfoSuccess(std::unique_ptr<Zuver_Ediriz::PlayerTableInfo> info);
  // The logout: the rows go.
  void releaseLeaderboardAtLogout();

  // ---- The gift store ----
  virtual void OnGetGiftStoreHashError(const std::string& error) {}
  virtual void OnGetGiftStoreItemsError(const std::string& error) {}
  // Keeps the store (owned; null or one without a catalogue is ignored) and
  // fetches its picture sheet "<url>?<hash>" (30 days in the cache).
  virtual void OnGetGiftStoreItemsSuccess(CPPGiftStoreItemSuccess* item);
  // The sheet arrived: the texture and the cells, once; a cell outside the
  // sheet fetches the sheet again, at most once per arrival.
  virtual void loadVirutalGiftItemImages(const velmo::VResponse* response, bool flag);
  const CPPGiftStoreItemSuccess* getGiftStoreItem() const override;
  // A new sprite of that gift's cell, or null (no sheet, or a position outside the cells).
  engine::Sprite* getVirutalItemImageForItemAtIndex(int position) const override;
  std::size_t getGiftCellCount() const { return m_giftItemRects.size(); }
  virtual void purchaseGiftAtIndex(const VirtualGift& gift, const std::string& playerId, bool forAll) override;
  // Takes the price off the balance text (appcore::balanceAfterGift).
  virtual void OnBuyGiftItemReceived(const std::string& price);

  // ---- Promotions, VIP call, UPI apps, bonus time ----
  void OnGamePromotionsSuccess(std::vector<PromotionalGame>* games) override;
  void OnGamePromotionsError(std::string text) override;
  // The kept promoted games (null before the first list); lent.
  const std::vector<std::unique_ptr<CPPPromotionalGame>>* getPromotionalGames() const;
  virtual void showPromotionalGamesView();
  virtual void hidePromotionalGamesView();
  // "Processing..." and the "game:iq:vipcall" request to the game service.
  virtual void sendPacketForVipCall() override;
  virtual void OnVipCallReply(const std::string& text);
  std::string getInstalledUpiList() override;
  void setInstalledUpiList() override;
  // Posts "upiAppsList=<list>" to <web server>/dynamicUpiApi.php? until one report was answered "Success...".
  virtual void sendInstalledUpiAppsList() override;
  virtual void onHttpRequestCompletedForUpiAppsList(const std::string& body);
  bool isUpiAppsListSent() const { return m_upiAppsListSent; }
  void setNextBonuxTimeoutTime(double time) { m_nextBonuxTimeoutTime = time; }
  // Seconds until the next bonus (negative once passed).
  double getNextBonuxTimeoutTime() const override;
  // The logout: the promoted games go, the bonus time is 0.
  void releasePromotionsAtLogout();

  // ---- Resumed login requests ----
  virtual void setLayerTypeForAutoRqst(const std::string& panel, const std::string& request) override;
  virtual void processAutoRqst() override;
  const std::string& getAutoRqstLayer() const { return m_autoRqstLayer; }
  const std::string& getAutoRqstType() const { return m_autoRqstType; }
  const std::string& getAutoRqstKind() const { return m_autoRqstType; }

  // ---- Buy chips, add cash, win/lose chips ----
  virtual void showGetChipsAlertWithMessage(const std::string& text, int source) override;
  virtual void showAddCashPopupOnTable(const std::string& b1, const std::string& switchTableId,
                                       const std::string& unused, const std::string& title, const std::string& b2,
                                       const std::string& b3) override;
  // The money push keeps the pending popup's texts and flags here.
  void setWinLoseChips(const std::string& message, const std::string& actionKey) {
    m_winLoseMessage = message;
    m_winLoseActionKey = actionKey;
  }
  void setShowAdOnTopOnWinLossWindow(bool onTop) { m_showAdOnTopOnWinLossWindow = onTop; }
  void setShowBonusFlag(bool show) { m_showBonusFlag = show; }
  // Scheduler callbacks (key "showWinChipsDialog" / "showLoseChipsDialog"); each runs once.
  virtual void showWinChipsDialog(float dt);
  virtual void showLoseChipsDialog(float dt);
  virtual void showWinLoseChipsPopupDialog(const std::string& message, const std::string& actionKey, bool win);
  bool isShowAdOnTopOnWinLossWindow() const { return m_showAdOnTopOnWinLossWindow; }
  bool isShowBonus() const override { return m_showBonusFlag; }
  int getBuyChipsDialogSectionsCount() const;
  virtual void OnPurchaseSuccess();
  void OnPurchaseError(std::string text) override;
  const Zuver_Ediriz::ProductAndOfferInfoStruct* getProductsAndOffersInfo() const override;
  virtual void showRummyInAppLayer() override;
  virtual void getChipsForFreePressed() {}
  virtual void getChipsForFreeWatchVideoPressed() {}
  virtual void userCancelledBuyChipsDialog() {}

  // ---- Purchases log and store cohorts ----
  void userPurchaseInfoRecived(Zuver_Ediriz::purchaseInfoStruct* info) override;
  virtual void logPurchases(double amount, const std::string& currency, const std::string& transactionId,
                            bool firstDeposit);
  std::vector<std::string> getServerSideCohortsVector() const;
  static std::vector<std::string> getCohortVectorFromList(const std::string& list);
  bool isUserCohortExistsInCohortsList(const std::string& list) const override;
  int changeProductStoreButtonAccordingToCohorts() const;
  bool changeProductStoreUiAccordingToCohorts() const;
  bool isShowAdOnTopOnBuyChipsWindow() const;

  // ---- Coupons, time bonus and support messages ----
  virtual void showRedeemCouponCodeLayer(const std::string& code) override;
  virtual engine::Node* getRedeemCouponCodeLayer() const;
  virtual void hideRedeemCouponCodeLayer();
  // "rummy:iq:redeemcoupon" to the game service.
  virtual void redeemCouponCode(const std::string& code) override;
  virtual void OnRedeemCouponCodeSuccess(std::unique_ptr<std::string> text);
  virtual void OnRedeemCouponCodeError(std::unique_ptr<std::string> text);
  void onRedeemCouponListenerResponseReceived(Zuver_Ediriz::RedeemedCouponInfoStruct* coupon) override;
  virtual void showCouponCodeResponseLayer(const std::string& message, const std::string& incentive);
  virtual engine::Node* getCouponCodeResponseLayer() const;
  virtual void hideCouponCodeResponseLayer();
  // "rummy:iq:timebonus" to the game service (the web action "claim_bonus").
  virtual void ClaimNotifire() override;
  // A typed support message to the current table ("android", the app's version).
  virtual void sendIssueMessage(const std::string& type, const std::string& message);
  // A report against a player, only while a table is current.
  virtual void sendReportIssueString(const std::string& issue, const std::string& playerId) override;
  // Replaces the chat store the launch makes (tests run without a launch).
  void setChatSqliteHelperForTesting(std::unique_ptr<ChatSqliteHelper> store);

  // ==== Life cycle: launch, splash and scenes, pause and resume, orientation ====
  // (RummyApplication_Launch.cpp, RummyApplication_Scenes.cpp,
  // RummyApplication_PauseResume.cpp, RummyApplication_Screen.cpp)
  // -- table play declarations --
  // The final knock-out table's leaderboard request (RummyApplication_PlayerInfo.cpp):
  // `arrived` runs on the main thread with the board when the server answers
  // with one; failures and missing replies call nothing.
  virtual void requestKnockOutRank(const std::string& eventId, const std::string& tableId,
                                   std::function<void(const Zuver_Ediriz::MttLeaderBoardInfoStruct& board)> arrived) override;

  // -- lobby screens declarations --
  // The session's state for the lobby's seams, read through the application
  // so that no screen reaches the XMPP client (RummyApplication_LobbyScreens.cpp):
  // the client's state (0 none, 1 connecting, 2 logging in, 3 open, 4 closed;
  // -1 without a client or before its first start: no login was started,
  // nothing to report), the install notice to the server (nothing without a
  // client) and the tournament text of the last money update ("" without a session).
  int getJabberStateForLobby() const override;
  void sendInstallNotify();
  std::string getTournamentInfoText() const;
  // Tells the game server about a Facebook game request the plug-in sent
  // (the recipients' ids and the request's id); nothing without a client.
  void sendFacebookInvitation(const std::vector<std::string>& recipientIds, const std::string& requestId) override;
  // What the lobby and its choosers use of areas built beside them.
  using LobbySeams = appcore::LobbySeams;
  void setLobbySeams(LobbySeams seams) { m_lobbySeams = std::move(seams); }
  const LobbySeams& getLobbySeams() const override { return m_lobbySeams; }
  // The join and picture hooks as filled so far (the lobby adds its own beside them).
  const JoinHooks& getJoinHooks() const override { return m_joinHooks; }
  const PictureHooks& getPictureHooks() const override { return m_pictureHooks; }

  // -- web declarations --
  // The web view layers' shared state (Classes/ui/web): the finished pages'
  // list that every layer shares, the "a layer is alive" flag (set when a
  // layer initialises, cleared when one leaves the scene), the page held for
  // portrait, the minimisable flag of the next table page, the header colours
  // (red, green, blue, alpha as decimal texts, then "BLACK" or another name
  // for white titles) and the table's pending deposit amount.
  using WebViewHeaderInfo = appcore::WebViewHeaderInfo;
  using WebViewData = appcore::WebViewData;
  std::vector<std::string>& getWebPageHistory() override { return m_webPageHistory; }
  bool isWebLayerAlive() const { return m_webLayerAlive; }
  void setWebLayerAlive(bool alive) override { m_webLayerAlive = alive; }
  const WebViewData* getPendingWebViewData() const override { return m_pendingWebViewData.get(); }
  void setPendingWebViewData(const std::string& address, const std::string& title) override {
    m_pendingWebViewData = std::make_unique<WebViewData>(WebViewData{address, title});
  }
  void clearPendingWebViewData() override { m_pendingWebViewData.reset(); }
  bool getWebviewMinimizable() const override { return m_webviewMinimizable; }
  void setWebviewMinimizable(bool minimizable) override { m_webviewMinimizable = minimizable; }
  const WebViewHeaderInfo& getWebviewHeaderInfo() const override { return m_webviewHeaderInfo; }
  void setWebviewHeaderInfo(const WebViewHeaderInfo& info) { m_webviewHeaderInfo = info; }
  void setTablePendingDepositValue(const std::string& value) { m_tablePendingDepositValue = value; }
  std::string& tablePendingDepositValue() override { return m_tablePendingDepositValue; }
  std::string& lobbyPendingDepositValue() override { return m_pendingDepositValue; }
  // The server's deep-link push and the dialogs' links reach the web actions
  // through this runner (set by the web side; without one nothing runs).
  void setWebDeepLinkRunner(std::function<void(const std::string& link)> run) override { m_webDeepLinkRunner = std::move(run); }
  void processDeepLink(std::string link) override {
    if (m_webDeepLinkRunner) m_webDeepLinkRunner(link);
  }
  // The server's push of a page to open (only while no table is shown):
  // the web side's location-first opener.
  void processWebViewOpenLink(std::string url) override {
    if (m_lifeCycleHooks.processWebViewOpenLink) m_lifeCycleHooks.processWebViewOpenLink(url);
  }
  // The page held for portrait, opened on the lobby that has just finished
  // entering: the loading dialog with "Processing..." and the page; false
  // (nothing done) while no page is held.
  bool openHeldWebPage() override;
  // The lobby button pictures asked for again from the held button order
  // (onButtonOrderSuccess with a copy), at most kMaxButtonRetries times;
  // nothing without a held order.
  static constexpr int kMaxButtonRetries = 3;
  void retryButtonDownload();
  int getButtonRetryCount() const { return m_buttonRetryCount; }
  // The server's in-app review push: a null one in the background is
  // ignored; the record is kept (the last one); the platform's review is
  // asked for, and when it declines, the lobby's rate action runs (set by
  // the screens; nothing without one or without the lobby).
  void onShowInAppReviewListenerReceived(Zuver_Ediriz::ShowInAppReviewStruct* review) override;
  const Zuver_Ediriz::ShowInAppReviewStruct* getInAppReview() const { return m_inAppReview.get(); }
  // Only asks the platform; its answer.
  bool openInAppReview();
  void setLobbyRateAction(std::function<void()> rate) { m_lobbyRateAction = std::move(rate); }
  // Copies of the seams and hooks, so that the web side fills only the empty ones.
  StoreSeams getStoreSeamsForWeb() const override { return m_storeSeams; }
  JoinHooks getJoinHooksForWeb() const override { return m_joinHooks; }

  // -- chat screens declarations --
  // The own account's user id (the logged-in player's friend record), or empty before login.
  std::string getMyUserId() const override;

  // -- tutorial declarations --
  // The offline tutorial tables (RummyApplication_Tutorial.cpp): a table
  // snapshot made in memory becomes a RummyTutorialGame, shown through the
  // same controller and screens as a live table; its answers come back
  // through the session's table relay.
  // Start the 13-card and the 21-card tutorial table.
  virtual void showInteractiveTutorialGame() override;
  virtual void show21InteractiveTutorialGame() override;
  // Makes the tutorial table from the snapshot (owned) and shows it.
  virtual void startTutorialGame(Zuver_Ediriz::TableInfoStruct* snapshot);
  // The controller (made once) gets the game; the loading dialog stays.
  virtual void showRummyTutorialTable(RummyGame* game);
  // A current game whose table id is the tutorial table's.
  virtual bool isTutorialTable() const override;
  // The tutorial screen's instructions closed: the bot's scripted turn.
  virtual void tutorialBotFirstTurn() override;
  // Back to the lobby, then the tutorial offer (ASK_FOR_TUTORIAL).
  virtual void hideInteractiveTutorialGame();
  // The cohort switches of the tutorials offered.
  virtual bool isInterativeTutorialEnabled() const;
  virtual bool isVideoTutorialEnabled() const;
  // The showtutorial push: the offer, whatever its payload (freed unread).
  void onShowTutorialViewListenerResponseReceived(std::string* unused) override;
  // The offer dialog on the content layer (tag 1317, z-order 50), made by the
  // screens' maker below; nothing without a content layer or a maker.
  virtual void showAskForInteractiveTutorialLayerWithEventTypeAndDialogType(const std::string& eventType,
                                                                            const std::string& dialogType);
  engine::Node* getAskForInteractiveTutorialLayer() const;
  virtual void hideAskForInteractiveTutorialLayer();
  // The card-layout choice was seen (kept in memory only).
  void setTutorialWatchedStatus(bool watched) override { m_tutorialWatchedStatus = watched; }
  // The offer dialog's maker, installed by the tutorial screens' room: a new
  // dialog (autoreleased, not attached) with its dialog type and then its
  // event type set, or null; and the test that a node is one (empty: the tag decides).
  struct TutorialOfferMaker {
    std::function<engine::Node*(const std::string& dialogType, const std::string& eventType)> create;
    std::function<bool(const engine::Node*)> isOffer;
  };
  void setTutorialOfferMaker(TutorialOfferMaker maker) { m_tutorialOfferMaker = std::move(maker); }
  static constexpr int kAskForTutorialTag = 1317;
  // The tutorial snapshot of either variant (the caller owns it).
  static std::unique_ptr<Zuver_Ediriz::TableInfoStruct> makeTutorialSnapshot(bool twentyOneCards);
  // Fills the empty lobby and table seams that name the tutorial with these operations.
  void fillTutorialSeamsWithOwnOperations();

  // -- help declarations --
  // The learn menu's hold on the orientation while a lesson runs: the chosen
  // lesson's title and the flag that keeps the screen in landscape (both are
  // cleared by resetTableOrientationState, with the table's landscape flag).
  const std::string& getSelectedLearnItem() const override { return m_helpTopic; }
  void setSelectedLearnItem(const std::string& title) override { m_helpTopic = title; }
  bool isKeepLandscape() const { return m_landscapeByHelp; }
  void setKeepLandscape(bool keep) override { m_landscapeByHelp = keep; }

  // -- settings screens declarations --
  // The card layout of 21-card tables ("single_tier" or "double_tier") and
  // its flags, in memory for the process (RummyApplication_Settings.cpp).
  void setTierType(const std::string& tier) override { m_tierType = tier; }
  void setTierWatchedStatus(bool watched) override { m_tierWatchedStatus = watched; }
  // setTutorialWatchedStatus: with the tutorial tables above.
  void setTierSelectionPopupShowing(bool showing) override { m_tierSelectionPopupShowing = showing; }
  bool isTierSelectionPopupShowing() const { return m_tierSelectionPopupShowing; }
  // Reports the layout for the current table ("rummy:iq:tierselection");
  // nothing without a table controller. The reply changes nothing.
  virtual void sendTierSelectionInfoToServer(const std::string& tier) override;
  // The bare address of the player's own contact record; empty without one.
  std::string getOwnAccountId() const;
  // The session's activity-notification flag (false without a session); the
  // setter also stores "player_notification_activity" and flushes the store.
  bool isActivityNotificationEnabled() const override;
  void setActivityNotificationEnabled(bool on) override;

  // -- results declarations --

  // -- login extras declarations --
  // The XMPP client's server address for the coming login (no session: nothing).
  virtual void setXmppServer(const std::string& host, int port) override;
  // The login seams as set, so that a screen may fill an empty one and set them back.
  const LoginHooks& getLoginHooks() const override { return m_loginHooks; }

  // -- lobby panels declarations --
  // The lobby's portrait switch (RummyApplication_Settings.cpp): with the
  // lobby shown, 0.3 s later on it the stored "userOrientation" turns to
  // "portrait" when the frame is wider than tall (event
  // "Lobby_Settings_Enable_Portrait_On"), else to "landscape" ("..._Off"),
  // "enablePortriatClicked" is set and the lobby is rebuilt, its entry
  // turning the screen and reopening the recorded drawer in place. A lobby
  // gone within the 0.3 s takes the switch with it; no lobby: nothing.
  virtual void removeSceneAndUpdateOrientation() override;
  // The lobby panels' makers, filled by the lobby's room.
  using LobbyPanelMakers = appcore::LobbyPanelMakers;
  void setLobbyPanelMakers(LobbyPanelMakers makers) override { m_lobbyPanelMakers = std::move(makers); }
  const LobbyPanelMakers& getLobbyPanelMakers() const override { return m_lobbyPanelMakers; }
  // With the lobby showing: the pool-table picker for getPoolType added to it
  // at the z-order with tag 108, or null (no lobby, no maker, or a picker
  // already there) (RummyApplication_LobbyScreens.cpp).
  engine::Node* addPoolTablePicker(int zOrder) override;
  // The picker at z-order 108, then sub-layer 4 (reopened after a rebuild).
  virtual void createAndShowPoolSelectLayer() override;
  // The pool chooser (the lobby's child 107) gets its buttons once every pool
  // button's pictures are in place; nothing when no chooser is showing.
  virtual void updateButtonsOfPoolSelect();

  // -- purchase offers declarations --
  // The store's products-and-offers record is the one the XMPP client holds
  // (its product list with the store's details merged in), or null before it
  // arrives or without a client. purchaseProduct asks the store to buy one
  // product through the client (RummyApplication_StoreOffers.cpp).
  void purchaseProduct(const std::string& productId) override;

  // -- hand extras declarations --
  // The how-to-declare help the declare screens open: the tutorial room
  // makes it, the screens' room sets the maker (Screens::install).
  void setDeclarationHelpMaker(std::function<engine::Node*()> maker) { declarationHelpMaker = std::move(maker); }
  // A new autoreleased help layer for the caller to add, or null without a maker.
  engine::Node* createDeclarationHelpLayer() const override { return declarationHelpMaker ? declarationHelpMaker() : nullptr; }

  // -- tutorial arranging declarations --

  // -- client journeys declarations --

  // -- client rounds declarations --

  // -- client faults declarations --

  // -- gallery declarations --

  // -- gift road declarations --

  // -- coupon road declarations --

  // -- first run declarations --

  // -- results fixes declarations --

  // -- lobby fixes declarations --
  // Makes the settings side menu the lobby's menu button opens (null before
  // the screens are installed).
  void setSettingMenuMaker(std::function<engine::Node*()> maker) { settingMenuMaker = std::move(maker); }
  engine::Node* createSettingMenu() const override { return settingMenuMaker ? settingMenuMaker() : nullptr; }

  // -- reconnect fixes declarations --
  // A lost connection pauses the table layer on screen; the rejoin that
  // follows replaces it with the rejoined table. Every other end of the
  // rejoin road (no table left, a refused rejoin, a failed active-table
  // check) ends the pause here: the layer takes touches and runs again, and
  // a table the server no longer follows gives way to the lobby.
  bool isTablePausedByLostConnection() const { return m_tablePausedByLostConnection; }
  // The login's active-table check found the table the player joined over
  // this very session (not one cut off by a lost connection, nor one built
  // over a session that ended since, shown again or not): the join's
  // snapshot stands, no rejoin.
  bool joinedInThisSession(const std::string& tableAddress) const;
  // The player's own join ended (the flag cleared); a failed one rejoins the
  // table the login's check found meanwhile, a successful one waits
  // kOwnJoinSnapshotSeconds for its snapshot first. forgetOwnJoin: a
  // snapshot came, or the session ended.
  void endOwnJoin(bool joined);
  void forgetOwnJoin();
  static constexpr float kOwnJoinSnapshotSeconds = 10.0f;
  void endTablePauseAfterLostConnection();
  // The table scene shows although the player has no table: back to the lobby,
  // where the table model and its controller go and the pending deep link runs.
  void leaveTableSceneWithoutTable();

  // -- e2e upkeep declarations --


  // -- life cycle declarations --
  // The chat message store, made at launch (null before).
  ChatSqliteHelper* getChatSqliteHelper() const override { return m_chatSqliteHelper.get(); }
  // The unread incoming messages (the store's list), or null before launch.
  const std::vector<Zuver_Ediriz::GameMessageStruct*>* getIncomingMessageList() const override;
  // The single object's life: the engine's entry points call it; it owns the
  // session object it makes at launch (CMainApp, never another one), the
  // splash and the first scene, the background and the screen's orientation.
  // Screens and services built elsewhere are reached through LifeCycleHooks.

  // ---- The engine's entry points ----
  // The launch: settles the stored orientation, resets the stored flags that
  // must not survive a restart, sets the 960 x 640 design resolution, loads
  // the sprite sheets, wires velmo and the host to this object, makes the
  // session object (logged out), sends the launch's analytics events and
  // shows the splash. Always true.
  bool applicationDidFinishLaunching() override;
  // Before the GL surface: 8 bits each of red, green, blue and alpha, a
  // 24-bit depth and an 8-bit stencil buffer (kept until the engine's view
  // class takes them).
  void initGLContextAttrs() override;
  engine::GLContextAttrs getGLContextAttrs() const { return m_glContextAttrs; }
  // The host paused the app: the popups go, a table scene pauses, the engine
  // loop stops and the background runner keeps the replies flowing.
  void applicationDidEnterBackground() override;
  // The host resumed it: see appcore::decideResume for the matrix.
  void applicationWillEnterForeground() override;
  // The frame's new size in pixels: the view follows and the showing screen is rebuilt.
  void applicationScreenSizeChanged(int width, int height) override;
  // Nothing on this platform.
  void setLocationParams(double latitude, double longitude, double accuracy, double altitude) override {}

  // ---- The launch's parts (RummyApplication_Launch.cpp) ----
  void setLifeCycleHooks(LifeCycleHooks hooks) override { m_lifeCycleHooks = std::move(hooks); }
  // Fills the hooks and seams this object answers itself where nothing has
  // filled them, and installs its answers to velmo (velmo::AppHooks) over the
  // set installed so far. The start-up (Screens::install) calls it once the
  // screens have filled theirs; the launch calls it again.
  void fillOwnHooks();
  const LifeCycleHooks& getLifeCycleHooks() const override { return m_lifeCycleHooks; }
  // "userOrientation" normalised (stored "portrait" when it is none of the
  // three words) and handed to the host; sets the automatic-orientation flag.
  virtual void crcCheckForOrientation();
  bool isAutomaticOrientation() const { return m_isAutomaticOrientation; }
  // The deployment's servers and keys, read by the launch from
  // config/builtin_settings.ini (secrets among them: never log them).
  const appcore::BuiltInSettings& getBuiltInSettings() const override { return m_builtInSettings; }
  // The session object this object registered with (made by the launch), or null.
  CMainApp* getSession() const { return m_session; }
  // Releases the object once when it is not null and its count is not 0.
  virtual void checkRefCountAndRelease(engine::Ref* object);
  // True for the store build only: the package name is exactly "com.fennolix.quandrelopro".
  virtual bool isgooglePlayStoreBuild() const override;
  virtual int getTableValueCardsGlowTimer() const override { return m_tableValueCardsGlowTimer; }
  virtual void setTableValueCardsGlowTimer(int value) { m_tableValueCardsGlowTimer = value; }
  virtual int getHandValueCardsGlowTimer() const override { return m_handValueCardsGlowTimer; }
  virtual void setHandValueCardsGlowTimer(int value) { m_handValueCardsGlowTimer = value; }
  virtual int getGroupHolderGlowTimer() const { return m_groupHolderGlowTimer; }
  virtual void setGroupHolderGlowTimer(int value) { m_groupHolderGlowTimer = value; }
  // A deep link's parameters from the host: they become the pending deep link
  // (a copy); nothing is run until the web actions run it.
  virtual void setDeepLinkValue(const std::map<std::string, std::string>& values) override;
  std::map<std::string, std::string> getDeepLinkValues() const override { return m_deepLinkValues; }
  void setVariableForShowVideo(bool showing) override { m_showingVideo = showing; }
  bool isShowingVideo() const override { return m_showingVideo; }

  // ---- Splash, first scene and scene switching (RummyApplication_Scenes.cpp) ----
  // After the splash: the lobby for a stored user id whose stored expiry
  // ("0") has not passed, with the XMPP login once the lobby is entered
  // ("ShowMainScene", one shot); the login screen otherwise.
  virtual void showStartingScene() override;
  // The held table model is dropped (unless a table is being built), the
  // loading dialog removed, and a new lobby replaces the running scene.
  virtual void StartMainScene() override;
  // The loading dialog and the popups go; a new login scene runs unless the
  // login screen is showing already; the held table model and controller are dropped.
  virtual void showLoginScene();
  bool isBuildingTable() const { return m_isBuildingTable; }
  void setBuildingTable(bool building) { m_isBuildingTable = building; }

  // ---- Pause, resume, network and VPN (RummyApplication_PauseResume.cpp) ----
  // Each new network state (the session's listener and the resume): true when
  // a login or logout started here replaces the rest of the resume. In the
  // background only remembered (appcore::onNetworkConnectivityChanged).
  bool onNetworkConnectivityChanged(bool available) override;
  // The host's VPN report (its hook posts it to the main thread): only a
  // change of state sends its journey event; nothing is shown.
  virtual void onVPNConnectionDetected(bool connected);
  bool isVpnConnected() const { return m_vpnConnected; }
  bool isNetworkChangedWhileAway() const { return m_networkChangedWhileAway; }
  void setApkDownloadPending(bool pending) override { m_apkDownloadPending = pending; }
  bool isApkDownloadPending() const { return m_apkDownloadPending; }
  void setApkDownloadStarted(bool started) { m_apkDownloadStarted = started; }
  bool isApkDownloadStarted() const override { return m_apkDownloadStarted; }
  // One-shot "deposit" value of the next signed web address; emptied on resume.
  void setPendingDepositValue(const std::string& value) override { m_pendingDepositValue = value; }
  std::string getPendingDepositValue() const { return m_pendingDepositValue; }
  bool isOtpTimerResyncPending() const { return m_otpTimerResyncPending; }
  void setOtpTimerResyncPending(bool pending) override { m_otpTimerResyncPending = pending; }
  bool getIsRequestedForJoinTable() const { return m_isRequestedForJoinTable; }
  void setIsRequestedForJoinTable(bool requested) { m_isRequestedForJoinTable = requested; }

  // ---- Orientation, screen size and sub-layer state (RummyApplication_Screen.cpp) ----
  // The frame is not wider than tall.
  bool isPortraitMode() const override;
  // The design world (window size) is wider than tall.
  bool isLandscape() const override;
  // appcore::getDeviceType of the frame and the visible size.
  int getDeviceType() const override;
  // The orientation to apply now (appcore::androidFocusChnaged). The host
  // asks it on its own thread too: there it gets the last answer given here.
  virtual std::string androidFocusChnaged() override;
  // Automatic mode only: the rotation, then the orientation, to the host.
  virtual void toOrientation(bool allowRotation, bool lockAfterwards, const std::string& target) override;
  // Rebuilds the running login screen, carrying its one-time-password panel
  // over; the new screen gets it back when it dispatches "showotp".
  virtual void syncLoginScene();
  void setLayerState(SubLayer code) override { m_layerState = code; }
  SubLayer getLayerState() const override { return m_layerState; }
  // Reopens the recorded secondary screen (appcore::subLayerStep).
  virtual void OnLayerStateChange() override;
  bool reopenApplicationSubLayer(SubLayer code);
  void reopenWelcomePopup();
  void setValueIfScreenSizeChanged(bool changed) override { m_screenSizeChanged = changed; }
  bool isApplicationScreenSizeChanged() const override { return m_screenSizeChanged; }
  // The last screen size reported was taller than wide.
  bool isScreenPortrait() const { return m_screenIsPortrait; }
  void setTutorialForcesLandscape(bool forces) { m_tutorialForcesLandscape = forces; }
  bool isTutorialForcesLandscape() const { return m_tutorialForcesLandscape; }
  void setWebPageOpen(bool open) override { m_webPageOpen = open; }
  bool isWebPageOpen() const { return m_webPageOpen; }
  void setPlaySettingsOpenSound(bool play) override { m_playSettingsOpenSound = play; }
  bool getPlaySettingsOpenSound() const override { return m_playSettingsOpenSound; }

  // ==== Session events, session id, banners, permissions, updates ====
  // (RummyApplication_Session.cpp, RummyApplication_SessionId.cpp,
  // RummyApplication_Banners.cpp, RummyApplication_Permissions.cpp,
  // RummyApplication_Updates.cpp)
  // -- session declarations --
  // ---- The update package download (RummyApplication_Updates.cpp) ----
  // The player pressed OK on the compulsory update page; the package arrived in full.
  void setUpdateAccepted(bool accepted) override;
  bool isUpdateAccepted() const override;
  void setUpdateDownloaded(bool downloaded) override;
  bool isUpdateDownloaded() const override;
  // Fetches the update package through the web manager (an earlier copy of the
  // address deleted first). Progress goes to `progress` as a percent below 100.
  // A complete, non-empty package is written under a free name in the writable
  // folder and remembered, 100 reported and `downloaded` given its path; a
  // failed or empty one gives `downloaded` "" and no 100. Nothing is installed
  // here: the caller installs only after the host's signature check.
  virtual void downloadApk(const std::string& address, std::function<void(int percent)> progress,
                           std::function<void(const std::string& path)> downloaded) override;
  std::string getDownloadedApkPath() const;
  // The logged-out handling is in RummyApplication_LoggedOut.cpp; the banner
  // queue is NotificationHelper, the Lua helper of the first login LuaBridge.

  // Operations of areas built beside this one, reached through these seams
  // until they join. An empty seam does nothing; a question answers false,
  // 0, "" or null.
  using SessionSeams = appcore::SessionSeams;
  void setSessionSeams(SessionSeams seams) override { m_sessionSeams = std::move(seams); }
  const SessionSeams& getSessionSeams() const override { return m_sessionSeams; }

  // ---- Session events (RummyApplication_Session.cpp, RummyApplication_LoggedOut.cpp) ----
  // The session is open: the own record made anew, push notifications on,
  // the requests every session makes (configuration, table levels, the
  // post-login job: gift store hash, predefined messages, leaderboard,
  // invitations; promotions), login analytics and the permission reports.
  void OnLoggedIn() override;
  // The client's state as a loading-dialog text ("Connecting...", ...).
  void OnStateChange() override;
  // Once per closed session, and when a logout found no session: the
  // session data dropped, then the message of the error code 3 s later over
  // the login screen, the login screen, a reconnect or a maintenance check
  // (`checkMaintenance`: no server address is left); every branch ends with
  // one "DOLOGOUTNOTIFICATION". A logout reported while this runs (as the
  // logout it starts reports a closed session at once) is ignored.
  void OnLoggedOut(int error, int subcode, bool actualLogout, bool checkMaintenance) override;
  void OnSetPushTokenSuccess() override;
  // Re-sends the push token over an open session, at most three times in the process.
  void OnSetPushTokenError() override;
  static void resetPushTokenRetriesForTesting();
  // The push launch's four texts to the game service ("game:iq:push_info").
  virtual void sendPushDetailsToServer(const std::string& payload, const std::string& messageId,
                                       const std::string& timer, const std::string& imageError);
  virtual void showReconnectingDialog(bool show);
  // A lost connection reconnects after a growing, jittered delay on the
  // engine's scheduler (appcore::ReconnectBackoff), until a session has
  // stayed up a minute; the maintenance page is asked at most once in that
  // cycle. The jitter
  // source gives a number in [0, 1) per delay (random unless set).
  void setReconnectJitterSource(std::function<double()> source) { m_reconnectJitter = std::move(source); }
  const appcore::ReconnectBackoff& reconnectBackoff() const { return m_reconnectBackoff; }
  bool isReconnectScheduled() const;
  // The node of the own JID, or "" when not logged in.
  std::string getMyJidString() const override;
  // The requests of a new session; their replies are handled by the
  // configuration and table-level areas (until then they are freed).
  virtual void getGameStuffData();
  virtual void getTableLevelData();
  // Asks the server for the orientation when the kept configuration's
  // orientation hash is not the stored "CurrentOrietationHashKey".
  virtual void checkAndUpdateOrientation();
  // The post-login job's successes (each area replaces its body).
  virtual void OnGetGiftStoreHashSuccess(const std::string& hash);
  // Borrowed: freed after the call.
  virtual void OnGetLeaderBoardSuccess(const Zuver_Ediriz::LeaderInfoStructList* list);
  virtual void OnGetInvitationListSuccess(std::vector<std::unique_ptr<CPPInviteReceived>> invitations);

  // ---- Session id and one-time password (RummyApplication_SessionId.cpp) ----
  // Asks the login web server for a session id: the location, then the
  // unique identifier, then the signed form post (appcore::buildSessionIdBody)
  // through the login controller. Nothing is posted without a salt.
  virtual void getSessionIdFromServer(bool showProgress) override;
  std::string getSessionId() const override { return m_sessionId; }
  void setSessionId(const std::string& id) override { m_sessionId = id; }
  void clearSessionId() override { m_sessionId.clear(); }
  // The one-time-password panel of the login screen; each does nothing
  // without a login screen (AppLoginScreen).
  virtual void showOtpLayer(const std::string& t1, const std::string& t2, const std::string& t3,
                            const std::string& t4, const std::string& t5, const std::string& t6, bool flag);
  virtual void removeOtpLayer(const std::string& message) override;
  virtual void otpRecieve(const std::string& otp);
  virtual void resendOtp(const std::string& phoneNumber, const std::string& timer) override;
  virtual void updateTimerInOtpLayer(const std::string& timer);
  // The countdown corrected by the time spent in the background (stored
  // "time_from_background", local time of day of the session clock).
  virtual void otpBackgroundTime();
  virtual void onHintTextReceivedFromAndroid(const std::string& number);
  virtual void updateEditboxFocusAfterHint(int code);

  // ---- Notification banners (RummyApplication_Banners.cpp) ----
  // Queued on NotificationHelper and shown one banner at a time, in the
  // order of the calls: a text is shown at once when no banner is on the
  // screen, else by the queue's 3.0 s tick once the banner has gone. An
  // empty text shows nothing and is not queued; in the background a text
  // leaves the queue without a banner.
  virtual void showMessageNotification(const std::string& text);
  void showNextMessage() override;
  // The banner (AppScreens::createNotificationLayer), tag and z-order 3000.
  virtual void showMessage(const std::string& text);
  virtual void removeNotificationMessage() override;
  virtual void ShowActionBarRequestNotification(const std::string& a, const std::string& b, const std::string& c,
                                                const std::string& d, const std::string& e);
  // A banner (tag 3000) is on the scene layer.
  bool isNotificationBannerShowing() const;
  // The table-shuffle hold (set by the table screen, RummyApplication_TableScreen.cpp):
  // the next banner holds the shuffle's show time instead of 1.0 s and clears it.

  // ---- Permission prompts and reports (RummyApplication_Permissions.cpp) ----
  // A refused permission: its popup 1.0 s later (key
  // "permission_error_popup") and the report to the game service.
  virtual void showLocationPermissionPopup(float dt);
  virtual void showStoragePermissionPopup(float dt);
  virtual void showTelephonePermissionPopup(float dt);
  virtual void showPermissionPopup(float dt, const std::string& text);
  // "rummy:iq:permissiondenied" with the JID node, the name and the platform.
  virtual void notifyPermissionDenied(const std::string& permission) override;
  virtual void showNotificationPopUp(float dt, const std::string& text);
  // Keeps a copy of the request and asks the host for the notification state.
  void onNotifRequestReceived(Zuver_Ediriz::NotifReqStruct* request) override;
  // The host's answer (appcore::sendNotificationStatusToServer decides).
  virtual void sendNotificationStatusToServer(bool enabled);
  bool hasNotificationRequest() const;
  virtual void showPermissionDisclosurePopup();
  virtual void showLocationPopUp(bool show);
  void setLocationPermission(bool denied) { m_locationPermissionDenied = denied; }
  bool isLocationPermissionDenied() const { return m_locationPermissionDenied; }
  // Nothing on this platform but its own unscheduling.
  virtual void showAttPopUpWithDelay(float dt, const std::string& header, const std::string& message,
                                     const std::string& button, bool flag);
  void onAttRequestReceived(Zuver_Ediriz::ATTReqStruct request) override;
  virtual void sendATTPermissionStatus(bool granted) {}

  // ---- Forced popup, app update and launch from push (RummyApplication_Updates.cpp) ----
  // A new list from the forced-popup document (appcore::forcePopupFromDocument).
  virtual void parseJsonforForceUpdate(const std::string& text);
  // The forced popup (tag 2101) on a running lobby; the sub-layer state 33.
  virtual void showForcePopupLayer();
  virtual void removeForcePopupLayer() override;
  const std::vector<Zuver_Ediriz::ForcePopupInfoStruct>& getForcePopupInfo() const override;
  Zuver_Ediriz::UpdateGameVersionStruct getGameUpdateRelatedInfo() const override;
  // The money push keeps the update record here.
  void setGameUpdateRelatedInfo(const Zuver_Ediriz::UpdateGameVersionStruct& info);
  // Storage granted: the download 1.0 s later; refused: the report and a popup.
  virtual void updateForGame() override;
  // Keeps the four texts; sends them now when logged in, else after the next login.
  virtual void onLaunchedFromPush(const std::string& payload, const std::string& messageId,
                                  const std::string& timer, const std::string& imageError);
  // The kept push launch, or null.
  const Zuver_Ediriz::PushPayload* getPushLaunchRecord() const;

  // ==== Game configuration and money state (RummyApplication_Config.cpp, RummyApplication_Money.cpp) ====
  // -- configuration declarations --
  // Shows "Loading..." and asks the game service for the configuration; the
  // reply is handled on the main thread by the two handlers below.
  // (getGameStuffData is declared with the session events.)
  // Applies a configuration reply (borrowed: the caller frees it); the kept
  // copy replaces the previous one, so pointers from getGameStuff go stale.
  virtual void OnGetRummyGameStuffSuccess(const Zuver_Ediriz::GameStuffStruct* record);
  // A failed reply keeps the previous configuration, removes the loading
  // dialog and asks for the active table.
  virtual void OnGetRummyGameStuffError(const std::string& error);
  // The kept configuration, or null before the first reply and after logout.
  const Zuver_Ediriz::GameStuffStruct* getGameStuff() const override { return m_gameStuff.get(); }
  bool willShowOldProfile() const override;
  bool getIsChatEnable() const override;
  const Zuver_Ediriz::AddFundDataStruct* getAddFundsRelatedInfo() const override { return m_addFundsRelatedInfo.get(); }
  std::string getAddFundBtnStatus() const override;
  void setAddFundsRelatedData(const Zuver_Ediriz::GameStuffStruct& record);
  // The lobby's widgets the configuration turns on; each does nothing unless the lobby runs.
  void showRewardsBtnMainScene();
  void showNotificationButtonMainscene(const std::string& count);
  void showRulesButtonMainscene();
  void showVipBtnMainScene(const std::string& pictureAddress, bool shown);
  // The rules paragraphs for the current table, or null without a configuration.
  const std::vector<Zuver_Ediriz::GameRulesStruct>* getRummyGameInfoRules() const override;
  static std::string convertRulesVectorToString(const std::vector<std::string>& lines);
  // The report reasons of the kept configuration ("report_issue"), or null
  // when it holds none; valid until the next configuration replaces it.
  const std::vector<std::string>* getReportIssueVector() const override;
  const std::map<std::string, std::string>& getGameUrlMap() const override { return m_gameUrlMap; }
  const std::string& getBannerImgUrl() const override { return m_bannerImgUrl; }
  const std::string& getVipCallBackString() const override { return m_vipCallBackString; }
  bool getShowingVideoBtn() const override { return m_showingVideoBtn; }
  bool getTutorialWatchedStatus() const override { return m_tutorialWatchedStatus; }
  bool getTierWatchedStatus() const override { return m_tierWatchedStatus; }
  const std::string& getTierType() const override { return m_tierType; }
  bool getLocationPopUpEnabledPublicTable() const { return m_locationPopUpEnabledPublicTable; }
  bool getLocationPopUpEnabledTournament() const { return m_locationPopUpEnabledTournament; }
  bool getLocationPopUpEnabledPool() const { return m_locationPopUpEnabledPool; }
  bool getWelcomePopUpRecieved() const override { return m_welcomePopUpRecieved; }
  void setWelcomePopUpRecieved(bool received) { m_welcomePopUpRecieved = received; }
  // The stored "cohortkey".
  std::string getServerSideCohorts() const;
  // Money texts (RummyApplication_Money.cpp): paise text to rupees text,
  // the display form with "\u20b9" and the host's digit grouping.
  static std::string convertToRupees(const std::string& paise);
  static void insertCurrencySymbol(std::string& text);
  static void moneyInFormat(std::string& text);
  static std::string getMoneyInFormat(float rupees);
  static std::string getMoneyInFormat(const std::string& text);
  static std::string getnumberFormatedString(const std::string& message);
  // The balance: "0" when the text's value is 0.
  virtual void setMoney(const std::string& money);
  std::string getMyMoneyInFormat() const override;
  std::string getMyTotatlMoney() const override { return m_myTotalMoney; }
  bool getIsMoneyDeposited() const override { return m_isMoneyDeposited; }

  // ==== Lobby button order and table levels (RummyApplication_ButtonOrder.cpp, RummyApplication_Levels.cpp) ====
  // -- levels declarations --
  // Table levels (RummyApplication_Levels.cpp). Amounts are kept as rupees
  // text (appcore::paiseToRupees); the decisions are in LevelDecisions.h.
  // The levels reply: the list replaces the private-table levels; an error keeps them.
  virtual void OnGetRummyLevelsListSuccess(const std::vector<std::string>& levels);
  virtual void OnGetRummyLevelsListError(const std::string& error) {}
  // The money push's level sets; each replaces its kept set.
  virtual void OnGetRummyTournamentLevelsListSuccess(const std::vector<Zuver_Ediriz::TournamentLevelsStruct>& levels);
  virtual void OnGetRummyPoolLevelsListSuccess(
      const std::map<std::string, Zuver_Ediriz::TournamentLevelsListStruct*>& levels);
  virtual void OnGetPublic21CardTableLevelsListSuccess(const std::vector<Zuver_Ediriz::TournamentLevelsStruct>& levels);
  std::vector<std::string> getrummyLevelsArray() const override;
  const std::vector<std::unique_ptr<CPPTournamentLevelsStruct>>& getTournamentLevelArray() override;
  // Null before the first push with pool levels.
  using PoolLevelMap = std::map<std::string, std::unique_ptr<Zuver_Ediriz::TournamentLevelsListStruct>>;
  const PoolLevelMap* getPoolLevelMap() const override;
  const std::vector<std::unique_ptr<Zuver_Ediriz::TournamentLevelsStruct>>& getPublic21CardTableLevelArray() override;
  // The money push's pool information texts replace the kept ones.
  void setPoolInfoMap(const std::map<std::string, std::string>& info);
  // The text under the key, or "".
  std::string getPoolInfo(const std::string& key) const override;
  // The configuration's allowed player counts of the pool type; {100} when
  // it lists none or no configuration has arrived. Ascending, no repeats.
  std::vector<int> getNoOfPlayersForPool(const std::string& poolType) const override;
  // The logout: every kept level set and the pool texts are released.
  void releaseLevelsAtLogout();

  // Lobby button order (RummyApplication_ButtonOrder.cpp), over the
  // package bookkeeping of RummyApplication_Pictures.cpp. Owns the list.
  // A new pending order (an empty push changes nothing shown); every
  // package is fetched at the front of the queue, cached 30 days.
  void onButtonOrderSuccess(std::vector<Zuver_Ediriz::ButtonOrderStruct>* buttons) override;
  // The pool chooser's buttons are replaced at once. Owns the list.
  void onPoolButtonOrderSuccess(std::vector<Zuver_Ediriz::ButtonOrderStruct>* buttons) override;
  std::vector<Zuver_Ediriz::ButtonOrderStruct> getPoolButtonOrder() const override;
  // Copies of the last lobby order received (empty before the first push).
  std::vector<Zuver_Ediriz::ButtonOrderStruct> getLastButtonOrderReceived() const;
  // A lobby package's fetch ended (main thread): a time-out also marks the
  // button for a retry; a failure is recorded; a package is unpacked.
  virtual void onButtonPackageArrived(const Zuver_Ediriz::ButtonOrderStruct& button,
                                      const velmo::VResponse* response);
  // Asks the game service for the button order; the reply is not used (the order arrives as the push).
  virtual void sendGetButtonOrder() override;
  // The logout: packages of the order on its way are no longer counted.
  void forgetButtonOrderStartsAtLogout();

  // ==== Analytics and attribution (RummyApplication_Analytics.cpp) ====
  // -- analytics declarations --
  // Configured events route through velmo::AnalyticsManager to the services
  // its configuration lists; attribution events go to velmo::SingularHandler;
  // user-journey events are form posts to <tracking host>/qndlo_events.php
  // (see appcore::journeyEventBody). Hosts, keys, secrets and prefixes are
  // the built-in settings (BuiltInSettings.h), read on first use; none of
  // them, no token and no session id reaches a log line.
  //
  // Posts a user-journey event at once (nothing without network or without
  // a tracking host); nothing is queued or retried.
  virtual void sendUserJourneyEvent(const std::string& event) override;
  // The reply of an event post: read and discarded (in the background, a debug line only).
  virtual void onHttpRequestCompletedForUserJourneyEvent(long responseCode, const std::string& body);
  // The name with the current table's kind and stake (appcore::decorateEventName).
  virtual std::string addTableTypeAndChipsToEventName(const std::string& name) const override;
  // The attribution SDK's event (velmo::SingularHandler::logEvent).
  virtual void sendEventsToAppsFlyerAndSingular(const std::string& name,
                                                const std::map<std::string, std::string>& parameters) override;
  // A configured event (velmo::AnalyticsManager::logEvent).
  virtual void logConfiguredEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;
  // Does nothing (Flurry is not bound).
  virtual void logEventToFlurry(const std::string& name, const std::map<std::string, std::string>& parameters) {}
  // The parameters as one JSON object (appcore::jsonForEvent).
  std::string createJsonForEvent(const std::map<std::string, std::string>& parameters) const;
  // A "game:iq:logevents" message to the game server, with the parameters'
  // JSON or the value as its "value" (none when empty); dropped while the
  // session is not open, and its reply is not used.
  virtual void LogEventToServer(const std::string& name, const std::map<std::string, std::string>& parameters);
  virtual void LogEventToServer(const std::string& name, const std::string& value) override;
  // The launch's steps on the SDKs: initSdks and the shipped configuration;
  // the install referral code, stored once; the attribution session with
  // the configured key and secret; the social SDK active with the stored user id.
  virtual void initAnalyticsAtLaunch();
  virtual void requestReferralCodeAtLaunch();
  virtual void startAttributionAtLaunch();
  virtual void activateSocialAtLaunch();
  // "New_UI_QD_App_Open" when logged out with an expired login, and the
  // "PUSHTOKEN" listener, which sends "New_UI_Push_Token" with the first token once.
  virtual void sendEventOnappOpenAtLogin();
  // The social SDK told that the app became active / inactive (FacebookHandler).
  virtual void activateSocialApp();
  virtual void deactivateSocialApp();
  // After a login: the social SDK's external id; the invitable Facebook
  // friends into the session's friend store (Facebook logins only).
  virtual void setSocialExternalId(const std::string& id);
  virtual void fetchInvitableFacebookFriends(const std::string& accessToken);
  // Install tracking is allowed: always off the store build, on it once the
  // data disclosure was accepted ("ProminentDisclouserAccepted").
  virtual bool doWeNeedInstallTrack() const;
  // A timer callback: cancels its own timer ("notifyInstall") when it is scheduled.
  virtual void notifyInstall(float elapsed);
  // Reads the settings from a built-in settings file (tests point the
  // hosts at a local server) and hands the install tracker and the analytics
  // front theirs.
  virtual void useAnalyticsSettingsFile(const std::string& path);
  // Adds the analytics routes and the XMPP client's facts to the installed
  // velmo::AppHooks (hooks set by others are kept). Call it after the
  // application's hooks are installed; initAnalyticsAtLaunch calls it.
  void installAnalyticsHooks();
  // The HTTP session id the events carry (empty until a session id is kept).
  virtual std::string journeySessionId() const;
  const std::string& getPushTokenCopy() const { return m_pushTokenCopy; }

 protected:
  // The host's font scale, the engine view's scale Y and the layout factor,
  // read now (tests override it).
  virtual appcore::FontMetrics readFontMetrics() const;
  // The engine's visible width.
  virtual float readVisibleWidth() const;

  // Queues a record as an incoming event of the current game when what the
  // handler needs exists and the table id matches; otherwise the record is freed.
  template <class T>
  bool queueTableEvent(T* record, const std::string& tableId, IncomingNetworkEventForGame code, bool front,
                       bool needsController);
  bool queueTableEventWithoutItem(const std::string& tableId, IncomingNetworkEventForGame code, bool front,
                                  bool needsController);
  bool tableMatches(const std::string& tableId, bool needsController) const;
  // Queues a job for the XMPP thread (dropped while the session is not open).

 private:
  static RummyApplication* s_delegate;

  CMainApp* m_session = nullptr;  // borrowed: set by registerWithSession

  std::unique_ptr<RummyGame> m_rummyGame;
  std::unique_ptr<RummyViewController> m_tableController;
  std::unique_ptr<CFriend> m_mineInfo;
  std::optional<std::string> m_myName;  // set only by setMyName
  std::string m_myMoney;
  std::string m_myLevel;
  std::string m_poolType;
  bool m_inBackground = false;
  bool m_groupingEnabledOnTable = false;
  bool m_tableReshowPending = false;
  bool m_tournamentStarted = false;
  double m_poolResetDeadline = 0;
  bool m_gameKept = false;
  bool m_tableLandscape = false;
  bool m_landscapeByHelp = false;
  std::string m_helpTopic;

  // ---- Rules scripts, local information file and maintenance: state ----
  // Each area's state is defined in its own file and made on first use.
  struct ScriptsArea;
  struct LocalInfoArea;
  struct PicturesArea;
  struct AreaDeleter {
    void operator()(ScriptsArea* area) const;
    void operator()(LocalInfoArea* area) const;
    void operator()(PicturesArea* area) const;
  };
  PicturesArea& picturesArea();
  // The texture of a fetched picture, or null when it is dropped (no bytes,
  // in the background, not a picture). Leaves crash breadcrumbs under
  // `crashTag` when one is given.
  std::shared_ptr<engine::Texture2D> textureFromPicture(const velmo::VResponse* response, const char* crashTag);
  const PicturesArea* picturesAreaIfMade() const { return m_pictures.get(); }
  std::unique_ptr<PicturesArea, AreaDeleter> m_pictures;
  ScriptsArea& scriptsArea();
  LocalInfoArea& localInfoArea();
  std::unique_ptr<ScriptsArea, AreaDeleter> m_scripts;
  std::unique_ptr<LocalInfoArea, AreaDeleter> m_localInfo;
  ServerContentHosts m_contentHosts;
  ServerContentHooks m_contentHooks;
  // ---- Predefined chat messages and issue buttons: state ----
  std::vector<std::string> m_pdmsArray;
  std::vector<std::string> m_localSavedPdms;
  std::vector<std::string> m_buttonsWithIssue;

  // ---- Downloaded pictures: state (the rest in PicturesArea) ----
  PictureHooks m_pictureHooks;
  bool m_retryButtonDownloadNeeded = false;
  int m_promotionImagesArrived = 0;
  int m_settingBannersArrived = 0;
  // Pictures of the current set that ended without a picture (failed, not a
  // picture, or dropped in the background): they end the set as well.
  int m_promotionImagesFailed = 0;
  int m_settingBannersFailed = 0;
  std::string m_appPath;

  // ---- Font sizes and safe area: state ----
  appcore::SafeAreaRecord m_safeArea;
  appcore::SafeAreaRecord m_androidSafeArea;
  std::string m_lastEnteredText;

  // Dies with the object; the replies of its HTTP requests check it first.
  talk_base::ScopedSafetyFlag m_contentAlive;

  // ---- Screens and dialogs: state ----
  AppScreens* m_screens = nullptr;  // not owned
  engine::Node* m_timedMessagePopup = nullptr;  // holds the creating reference
  std::vector<std::string> m_uiUnblockingTexts;

  // -- life cycle state --
  std::unique_ptr<ChatSqliteHelper> m_chatSqliteHelper;  // made at launch
  struct LifeCycleArea;  // RummyApplication_Launch.cpp: what other threads read, under a lock
  std::shared_ptr<LifeCycleArea> m_lifeCycle;
  std::unique_ptr<CMainApp> m_ownedSession;  // the session object the launch made
  LifeCycleHooks m_lifeCycleHooks;
  appcore::BuiltInSettings m_builtInSettings;
  engine::GLContextAttrs m_glContextAttrs;
  std::map<std::string, std::string> m_deepLinkValues;
  bool m_isBuildingTable = false;
  bool m_networkChangedWhileAway = false;
  bool m_vpnConnected = false;
  bool m_apkDownloadPending = false;
  bool m_apkDownloadStarted = false;
  std::string m_pendingDepositValue;
  SubLayer m_layerState = appcore::kNoSubLayer;
  bool m_playSettingsOpenSound = true;
  bool m_otpTimerResyncPending = false;
  bool m_isRequestedForJoinTable = false;
  // The table the login's check found while the player's own join was on its
  // way: dropped when a snapshot builds a table, rejoined when the join fails.
  std::string m_activeTableAfterOwnJoin;
  bool m_ownJoinSnapshotPending = false;  // the own join answered, its snapshot not in yet
  bool m_screenSizeChanged = false;
  bool m_screenIsPortrait = false;
  bool m_isAutomaticOrientation = false;
  bool m_tutorialForcesLandscape = false;
  bool m_webPageOpen = false;
  bool m_showingVideo = false;
  int m_tableValueCardsGlowTimer = 0;
  int m_handValueCardsGlowTimer = 0;
  int m_groupHolderGlowTimer = 0;
  // The launch's, the resume's and the screen's steps.
  LifeCycleArea& lifeCycle();
  void releaseLifeCycle();
  void wirePlatform();
  void installOwnAppHooks();
  void fillHooksWithOwnOperations();
  // The seams between the application's own areas (RummyApplication_Wiring.cpp).
  void fillServiceSeamsWithOwnOperations();
  void resetStoredFlagsAtLaunch();
  void makeSession();
  void sendLaunchEvents();
  void applyNotificationPreferences();
  void loadSpriteSheets(bool reload);
  void setDesignResolutionByRatio();
  // Registers the one-shot "ShowMainScene" listener (fixed priority 1); the
  // follow-up runs once, while this object lives, and every listener of the event goes.
  void listenOnceForShowMainScene(std::function<void()> followUp);
  // The message pop-up of a "ShowMainScene" follow-up, shown on the next frame:
  // the lobby raises the event before the rest of its entry, whose session
  // step clears open pop-ups, so a pop-up shown at once would be gone unseen.
  void showPopupOnceLobbyEntered(const std::string& title, const std::string& text, int tag);
  appcore::ResumeFacts gatherResumeFacts();
  bool resumeSession(const appcore::ResumeActions& actions, bool networkAvailable);
  bool resumeScreen(const appcore::ResumeActions& actions);
  void finishResume();
  void rebuildLobbyAfterResume();
  // Admin messages that came while the app was away: the lobby is built anew
  // on the way back, so a dialog shown then would be gone unseen. They are
  // shown once the player is back (on the new lobby when one is built).
  std::vector<std::shared_ptr<CPPAdminMessage>> m_adminMessagesWhileAway;
  void showAdminMessagesHeldWhileAway();
  bool webViewLayerShowing() const;
  bool xmppUserNameKnown() const;
  void rememberFocusAnswer(const std::string& answer);
  std::string lastFocusAnswer() const;

  // -- session state --
  SessionSeams m_sessionSeams;
  std::string m_sessionId;  // never stored, never logged
  bool m_locationPermissionDenied = false;
  bool m_loggedOutRunning = false;  // OnLoggedOut is under way
  // The records these areas keep (defined in RummyApplication_Updates.cpp).
  struct SessionArea;
  struct SessionAreaDeleter {
    void operator()(SessionArea* area) const;
  };
  std::unique_ptr<SessionArea, SessionAreaDeleter> m_sessionArea;
  SessionArea& sessionArea();
  const SessionArea* sessionAreaIfMade() const { return m_sessionArea.get(); }
  // OnLoggedOut's steps.
  void releaseSessionDataAtLogout(bool actualLogout);
  void forgetAccountStateAtLogout(bool actualLogout);
  void cleanScreenAfterLostConnection(bool lobby, bool tableScene);
  void checkMaintenanceThenContinue(const std::string& userName, double timeLeft);
  void continueWithoutMaintenance(const std::string& userName, double timeLeft);
  void scheduleReconnect(const std::string& userName);
  void cancelReconnect();
  // The back-off hears of each session's open and end (engine clock), and
  // the end of one that was up, or failed with an error, gets its log line.
  void noteSessionOpened();
  void noteSessionLost(int error, int subcode, bool actualLogout);
  static double engineSeconds();
  appcore::ReconnectBackoff m_reconnectBackoff;
  std::function<double()> m_reconnectJitter;
  void finishLogout();
  void showLoginSceneAfterLogout();
  void showMessageAfterLogout(const std::string& message);
  void onOrientationReply(bool ok, const std::string& orientation, bool toggleVisible, const std::string& hash);
  void startPostLoginJob();
  void postSessionIdRequest(const std::string& latitude, const std::string& longitude);
  void reportNotificationStatus(const char* status, bool serverReply);
  void scheduleOncePopup(const char* key, float delay, std::function<void()> show);

  // -- configuration steps (RummyApplication_Config.cpp) --
  AppLobbyScreen* configuredLobby() const;
  void refreshLobbyAfterConfiguration(const Zuver_Ediriz::GameStuffStruct& config);
  void offerWelcomePopupFromConfiguration(const Zuver_Ediriz::GameStuffStruct& config);

  // -- configuration state --
  std::shared_ptr<Zuver_Ediriz::GameStuffStruct> m_gameStuff;  // sole owner; shared_ptr for the incomplete type
  std::shared_ptr<Zuver_Ediriz::AddFundDataStruct> m_addFundsRelatedInfo;
  std::map<std::string, std::string> m_gameUrlMap;
  std::string m_bannerImgUrl;
  std::string m_vipCallBackString;
  bool m_showingVideoBtn = false;
  bool m_tutorialWatchedStatus = false;
  bool m_tierWatchedStatus = false;
  std::string m_tierType = "double_tier";
  bool m_locationPopUpEnabledPublicTable = false;
  bool m_locationPopUpEnabledTournament = false;
  bool m_locationPopUpEnabledPool = false;
  bool m_welcomePopUpRecieved = false;
  std::string m_myTotalMoney;
  bool m_isMoneyDeposited = false;
  void releaseGameStuffAtLogout() { m_gameStuff.reset(); }

  // -- levels state --
  struct LevelsArea;  // defined in RummyApplication_Levels.cpp
  struct LevelsAreaDeleter {
    void operator()(LevelsArea* area) const;
  };
  LevelsArea& levelsArea();
  std::unique_ptr<LevelsArea, LevelsAreaDeleter> m_levels;
  const LevelsArea* levelsAreaIfMade() const { return m_levels.get(); }

  // -- analytics state --
  struct AnalyticsArea;  // the settings, defined in RummyApplication_Analytics.cpp
  std::shared_ptr<AnalyticsArea> m_analytics;
  std::string m_pushTokenCopy;  // written only by the "PUSHTOKEN" listener
  const AnalyticsArea& analyticsArea();

  // -- table requests state --
  struct TableSide;  // the services of tableServices(), made on first use
  std::shared_ptr<TableSide> m_tableSide;
  // The job of one table request (RummyApplication_Tables.cpp): `kind` (an
  // OutgoingNetworkEventForGame) names its row in the table of requests;
  // `route` gets the owned reply on the main thread.
  template <typename Task, typename Build, typename Route>
  void sendTableRequest(int kind, const std::string& to, Build build, Route route);
  // A table request the session did not take: the model stops waiting for it.
  void onTableRequestDropped(int kind, const std::string& tableId);
  void sendSeatRequest(const std::string& tableId, const std::string& seat, bool flag, const std::string& latitude,
                       const std::string& longitude, const std::string& networkType);
  void applyGroupingSwitch(bool on);
  unsigned m_groupingSwitches = 0;  // counts the player's grouping switches
  std::function<void()> m_iAmBackAccepted;
  std::function<void(LocationAnswer)> m_seatLocationForTesting;
  // -- joins state --
  JoinHooks m_joinHooks;
  std::string m_joinExtra;
  // Sole owners; shared_ptr for the incomplete types.
  std::shared_ptr<Zuver_Ediriz::TableConfirmationStruct> m_tableConfirmation;
  std::shared_ptr<CPPCreateTable> m_pendingPrivateTable;  // waits for the own record
  int m_activeTableJoinAttempts = 0;
  // One per rejoin whose reply may still come: each dies with its request
  // (answered, timed out or gone with its session), on whichever thread.
  std::vector<std::weak_ptr<const void>> m_rejoinsInFlight;
  std::shared_ptr<Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct> m_previouslyPlayedTablesInfo;
  std::shared_ptr<Zuver_Ediriz::ReplayTableAgainInfoStruct> m_replayTableAgainInfo;
  bool m_showPreviouslyPlayedTableLayer = false;
  // The joins' steps.
  using LocationGo = std::function<void(bool granted, const std::string& latitude, const std::string& longitude)>;
  void checkLocationForJoin(appcore::JoinKind kind, LocationGo go);
  // Asks the location plug-in; without one no answer would ever come, so the
  // answer is at once "not given", without coordinates.
  static void askLocation(LocationGo answer, bool prompt);
  void sendActiveTableCheck(bool afterLogin);
  void sendRejoin(const std::string& tableAddress);
  void runPendingDeepLink();
  void showPendingPrivateTableWhenMineKnown();
  // For senders whose callers show their loading dialog right after the
  // call: a dropped request is reported again on the next frame.
  void reportDroppedRequestNextFrame();
  // The refused joins' popups (RummyApplication_JoinErrors.cpp).
  void switchBackFromTable();
  PopupCallback fundsPopupCallback(bool journeyEvents);
  void showJoinErrorPopup(bool tournament, bool buyChips, const std::string& error,
                          const std::vector<Zuver_Ediriz::JoinTableErrorButtons>& buttons);
  // -- tournaments state --
  TournamentHooks m_tournamentHooks;
  std::vector<Zuver_Ediriz::updatedInfoOfWidget> m_ladderWidgets;
  // The seat question shown and not yet answered: message, heading, id.
  struct PendingSeatQuestion {
    std::string msg, heading, id;
  };
  std::optional<PendingSeatQuestion> m_pendingSeatQuestion;
  bool m_reaskSeatQuestion = false;  // the lobby was built again while it was shown
  std::unique_ptr<Zuver_Ediriz::MTTNotificationStruct> m_mttNotificationInfo;
  // The notice popup of this area, the loading dialog taken down first when asked.
  void showTournamentPopup(const std::string& title, const std::string& message, bool removeLoading);
  void sendTournamentRegistration(const std::string& tournamentId, bool withdraw);
  void showReminderNotice(const std::string& message);
  // -- table screen state --
  class TableScreens* m_tableScreens = nullptr;  // not owned
  struct TableArea;  // defined in RummyApplication_TableArea_internal.h
  struct TableAreaDeleter {
    void operator()(TableArea* area) const;
  };
  std::unique_ptr<TableArea, TableAreaDeleter> m_tableArea;
  TableArea& tableArea();
  const TableArea* tableAreaIfMade() const { return m_tableArea.get(); }
  void tickGroupHolderGlow(float elapsed);
  void showTableRemovedNotice(const std::string& text);
  void performHideFollowUp(int type, const std::string& data);
  // True when the table being left is the offline tutorial and no login is
  // under way or stored (the first scene would be the login screen).
  bool leavesTutorialWithoutLogin() const;
  void sendTournamentSnapshotEvents();
  // -- social state --
  SocialSeams m_socialSeams;
  struct SocialArea;  // RummyApplication_SocialArea_internal.h
  struct SocialAreaDeleter {
    void operator()(SocialArea* area) const;
  };
  std::unique_ptr<SocialArea, SocialAreaDeleter> m_social;
  SocialArea& socialArea();
  const SocialArea* socialAreaIfMade() const { return m_social.get(); }
  // The money push's steps.
  void applyMoneyPushEvent(const Zuver_Ediriz::RummyPlayerUpdateMoneyStruct& push, bool differenceKnown,
                           long long differencePaise);
  void applyPurchase(bool amountKnown, long long amountPaise);
  void leaveTableForTournamentResult(const std::string& tableId);
  void applyMoneyState(const Zuver_Ediriz::RummyPlayerUpdateMoneyStruct& push, const std::string& newTotal);
  void applyPushedLevels(const Zuver_Ediriz::RummyPlayerUpdateMoneyStruct& push);
  AppSocialScreen* socialScreen() const;
  AppSocialScreen* lobbySocialScreen() const;
  // The friends merge's and the welcome popup's steps.
  void mergeOwnEntry(const struct FriendInfo& entry, bool ownByUserId);
  void mergeOtherEntry(const FriendInfo& entry);
  void welcomeAssetArrived(bool header, const std::string& address, bool ok, bool showWhenDone);
  engine::Sprite* placeholderSprite(const std::string& address, const char* placeholder, bool takeFrame);
  void sortInvitations();
  // -- store state --
  StoreSeams m_storeSeams;
  // The kept leaderboard rows, gift store and promoted games (RummyApplication_StoreArea_internal.h).
  struct StoreArea;
  struct StoreAreaDeleter {
    void operator()(StoreArea* area) const;
  };
  std::unique_ptr<StoreArea, StoreAreaDeleter> m_storeArea;
  StoreArea& storeArea();
  const StoreArea* storeAreaIfMade() const { return m_storeArea.get(); }
  std::shared_ptr<engine::Texture2D> m_giftItemTexture;
  struct GiftCellRect {
    float x, y, width, height;
  };
  std::vector<GiftCellRect> m_giftItemRects;
  bool m_giftSheetRefetched = false;  // the sheet was fetched again for the store kept
  std::string m_installedUpiList;
  bool m_upiAppsListSent = false;
  double m_nextBonuxTimeoutTime = 0;
  std::string m_autoRqstLayer;
  std::string m_autoRqstType;
  std::string m_winLoseMessage;
  std::string m_winLoseActionKey;
  bool m_showAdOnTopOnWinLossWindow = false;
  bool m_showBonusFlag = false;
  // Queues the gift sheet's download (front of the queue, 30 days in the cache).
  void fetchGiftSheet();
  AppStoreScreens* storeScreens() const;
  AppStoreSceneLayer* storeSceneLayer() const;
  void showAdminDialog(const CPPAdminMessage& message);
  void showTournamentInvitation(const CPPAdminMessage& message, const std::string& heading);
  void showMoneyAddedNotice(const CPPAdminMessage& message, const std::string& heading);
  void showPlainAnnouncement(const CPPAdminMessage& message, const std::string& heading);
  void handlePrivateMessage(const CPPMessageReceived& message);
  void storeFriendMessage(const CFriend& contact, const std::string& bare, const std::string& text);
  void addNodeToSceneLayer(engine::Node* node, int tag, int zOrder);

  // ---- The stored login and logout: state ----
  LoginHooks m_loginHooks;
  bool m_isLoginInProgress = false;
  int m_loginSceneSection = 0;
  bool m_fbBtnPressedfromLoginScene = false;
  bool m_fbLoginSucceeded = false;
  bool m_loginAnimationShown = false;
  bool m_loginBoxEditing = false;
  bool m_logoutRunning = false;  // a logout's handling is under way
  // The logout's steps; each runs only outside another logout.
  void runVelmoLogOut();
  void runDologout();

  // -- table play state --

  // -- lobby screens state --
  LobbySeams m_lobbySeams;

  // -- web state --
  int m_buttonRetryCount = 0;
  std::shared_ptr<const Zuver_Ediriz::ShowInAppReviewStruct> m_inAppReview;
  std::function<void()> m_lobbyRateAction;
  std::vector<std::string> m_webPageHistory;
  bool m_webLayerAlive = false;
  std::unique_ptr<WebViewData> m_pendingWebViewData;
  bool m_webviewMinimizable = false;
  WebViewHeaderInfo m_webviewHeaderInfo;
  std::string m_tablePendingDepositValue;
  std::function<void(const std::string&)> m_webDeepLinkRunner;

  // -- chat screens state --

  // -- tutorial state --
  TutorialOfferMaker m_tutorialOfferMaker;
  // The road of the tutorial table's answers (made with the first tutorial
  // table; shared, so its type stays private to RummyApplication_Tutorial.cpp).
  std::shared_ptr<class RummyTutorialGameRelay> m_tutorialRelay;
  // -- help state --
  // -- settings screens state --
  bool m_tierSelectionPopupShowing = false;
  // -- results state --
  // -- login extras state --
  // -- lobby panels state --
  LobbyPanelMakers m_lobbyPanelMakers;
  // -- purchase offers state --
  // -- hand extras state --
  std::function<engine::Node*()> declarationHelpMaker;
  // -- tutorial arranging state --
  // -- client journeys state --
  // -- client rounds state --
  // -- client faults state --
  // -- gallery state --
  // -- gift road state --
  // -- coupon road state --
  // -- first run state --
  // -- results fixes state --
  // -- lobby fixes state --
  std::function<engine::Node*()> settingMenuMaker;
  // -- reconnect fixes state --
  bool m_tablePausedByLostConnection = false;
  // The held table model was built over a session that has since ended (a
  // table shown again from it is the old session's, not the server's).
  bool m_tableFromEndedSession = false;
  // -- e2e upkeep state --
};
