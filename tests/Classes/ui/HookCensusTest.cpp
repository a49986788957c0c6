// The census of the start-up's wiring: after the one start-up
// (Screens::install), as tools/rummy runs it, every hook of every hooks
// struct (the Lua bridge's and the application's seams among them) is
// filled, and the scenes the application looks its screen
// interfaces up on implement them. A hook is empty only when it stands in
// one of the two lists below: the hooks the game leaves unopened on purpose
// (kLeftUnopened, each with its reason), and the hooks whose fillers are
// still to come (kStillUnfilled; each entry goes once its filler lands).
//
// Each struct's members are listed here by name; a static_assert on the
// struct's size catches a member added or removed without its entry, so a
// hook added later without a filler fails the census.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/app/AppLoginScreen.h"
#include "Classes/app/AppScreens.h"
#include "Classes/app/JoinHooks.h"
#include "Classes/app/LifeCycleHooks.h"
#include "Classes/app/LoginHooks.h"
#include "Classes/app/PictureHooks.h"
#include "Classes/app/ServerContent.h"
#include "Classes/app/SocialSeams.h"
#include "Classes/app/TableScreenHooks.h"
#include "Classes/app/TournamentHooks.h"
#include "Classes/ui/common/CommonViewLayer.h"
#include "Classes/ui/common/DialogHooks.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/login/LoginScreenHooks.h"
#include "Classes/ui/settings/CommonSettingLayer.h"
#include "Classes/ui/settings/SettingLayer.h"
#include "Classes/ui/settings/TableSettingLayer.h"
#include "Classes/ui/social/BuyChipsDialog.h"
#include "Classes/ui/social/CreatePrivateChatDialog.h"
#include "Classes/ui/social/FloatingButton.h"
#include "Classes/ui/tutorial/HelpHooks.h"
#include "Classes/ui/web/ApplicationWebActions.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/Classes/support/ScreenRecordingApplication.h"
#include "velmo/AppHooks.h"
#include "velmo/LuaHelper.h"

namespace {

// ---- The hooks the game leaves unopened on purpose, and why ----
const std::map<std::string, std::string> kLeftUnopened = {
    {"PictureHooks.splashAdsInstalled",
     "Unpacking done: on success, store the picture folder (rule above) under \"banner_ads_local_path\" ... "
     "the ads pages read them from the folder stored under \"banner_ads_local_path\": no screen is told"},
};

// ---- The hooks still unfilled: their fillers belong to work still to be
// merged (the links and web pages side fills those marked so). Empty this
// list as they land; a listed hook that is filled fails the census. ----
const std::set<std::string> kStillUnfilled = {};

// Pairs a member's name with a test for whether it is filled. The test is a plain function pointer
// taking the struct, so the tables below hold no hook objects and can be constexpr, and one table
// can be run against whichever instance of S the census passes in.
template <typename S>
struct Member {
  const char* name;
  bool (*filled)(const S&);
};
// Makes one table entry from a member's identifier: HOOK(JoinHooks, leaveTable) gives the name
// "leaveTable" and a function that reads s.leaveTable as a bool. The name in the census therefore
// cannot drift from the member, and a renamed member stops the build at its entry. The lambda
// captures nothing, which is what lets it convert to a function pointer. The cast is explicit
// because std::function converts to bool only explicitly.
#define HOOK(S, m) Member<S>{#m, [](const S& s) { return static_cast<bool>(s.m); }}

// The unit of the size checks below. One signature serves for every hook, since the checks count
// on std::function having the same size whatever its signature is.
constexpr std::size_t kHookSize = sizeof(std::function<void()>);

// The element type and the length are deduced from the entries, so adding a HOOK line is enough to
// lengthen the table. Here 13 entries give std::array<Member<JoinHooks>, 13>.
constexpr std::array kJoinHooks{
    HOOK(JoinHooks, isPointsChooserShowing),
    HOOK(JoinHooks, pointsChooserConfirmation),
    HOOK(JoinHooks, isPoolChooserShowing),
    HOOK(JoinHooks, poolChooserConfirmation),
    HOOK(JoinHooks, addFundsOnLobby),
    HOOK(JoinHooks, showPreviouslyPlayedTables),
    HOOK(JoinHooks, showTableShufflePopup),
    HOOK(JoinHooks, sitOnTableAtEmptyIndex),
    HOOK(JoinHooks, showLeaveConfirmation),
    HOOK(JoinHooks, restoreFloatingButton),
    HOOK(JoinHooks, hideRummyTable),
    HOOK(JoinHooks, leaveTable),
    HOOK(JoinHooks, processDeepLinkReferralCode)};
// The factor is written by hand and is not taken from the table, so a change to the struct means
// changing both the entries and this number. With a fourteenth hook the struct measures 14 units,
// the comparison with 13 fails and the build stops here.
static_assert(sizeof(JoinHooks) == 13 * kHookSize, "JoinHooks gained or lost a member: list it here");

// startDownloadApk is also a member of SessionSeams. They are two separate hooks, and each needs
// its own filler.
constexpr std::array kLifeCycleHooks{
    HOOK(LifeCycleHooks, processDeepLinkURL),
    HOOK(LifeCycleHooks, startDownloadApk),
    HOOK(LifeCycleHooks, processWebViewOpenLink),
    HOOK(LifeCycleHooks, openHeldWebPage),
    HOOK(LifeCycleHooks, refreshInstalledUpiApps),
    HOOK(LifeCycleHooks, dropLoginController),
    HOOK(LifeCycleHooks, rebuildOtpPanel),
    HOOK(LifeCycleHooks, recomputeOtpCountdown),
    HOOK(LifeCycleHooks, showDisplayNameLayer),
    HOOK(LifeCycleHooks, countLaunchForRating),
    HOOK(LifeCycleHooks, reopenSubLayer)};
static_assert(sizeof(LifeCycleHooks) == 11 * kHookSize, "LifeCycleHooks gained or lost a member: list it here");

// hideRummyTable stands in JoinHooks too. Filling one of the two does not count for the other, as
// the census keys carry the struct's name.
constexpr std::array kLoginHooks{
    HOOK(LoginHooks, startMainScene),
    HOOK(LoginHooks, showLoginScene),
    HOOK(LoginHooks, isLoginSceneShown),
    HOOK(LoginHooks, sendLoginDetailsForFacebookAccount),
    HOOK(LoginHooks, messageBox),
    HOOK(LoginHooks, isTableSceneShown),
    HOOK(LoginHooks, isLobbyShown),
    HOOK(LoginHooks, hideLeaderboardLayer),
    HOOK(LoginHooks, removeMessageDialog),
    HOOK(LoginHooks, hideRummyTable)};
static_assert(sizeof(LoginHooks) == 10 * kHookSize, "LoginHooks gained or lost a member: list it here");

// splashAdsInstalled keeps its entry although kLeftUnopened excuses it: the census must still
// report the name, or the check that the lists name real hooks would fail.
constexpr std::array kPictureHooks{
    HOOK(PictureHooks, updateButtonsOfMainScene),
    HOOK(PictureHooks, retryButtonDownload),
    HOOK(PictureHooks, removeMessageDialogForced),
    HOOK(PictureHooks, splashAdsInstalled),
    HOOK(PictureHooks, isLobbyRunning),
    HOOK(PictureHooks, promotionPictureCount),
    HOOK(PictureHooks, showPromotionBtn),
    HOOK(PictureHooks, allPromotionalSpriteDownloaded),
    HOOK(PictureHooks, lobbyAvatarSprite),
    HOOK(PictureHooks, isSettingsOpen),
    HOOK(PictureHooks, settingsBannerCount),
    HOOK(PictureHooks, showSettingsBanner),
    HOOK(PictureHooks, allSettingsBannersDownloaded)};
static_assert(sizeof(PictureHooks) == 13 * kHookSize, "PictureHooks gained or lost a member: list it here");

// Hooks that answer a question, such as isInstallNotified, are listed just like those that act,
// because the census looks at whether a hook is set and never calls it.
constexpr std::array kServerContentHooks{
    HOOK(ServerContentHooks, rulesScriptChanged),
    HOOK(ServerContentHooks, switchOrientation),
    HOOK(ServerContentHooks, reportOrientation),
    HOOK(ServerContentHooks, isInstallNotified),
    HOOK(ServerContentHooks, scheduleAttPopup),
    HOOK(ServerContentHooks, showPermissionDisclosure),
    HOOK(ServerContentHooks, showStoreConfirmation),
    HOOK(ServerContentHooks, setWebviewHeaderInfo),
    HOOK(ServerContentHooks, isMessageDialogShown),
    HOOK(ServerContentHooks, showLoadingDialog),
    HOOK(ServerContentHooks, showPopup)};
static_assert(sizeof(ServerContentHooks) == 11 * kHookSize, "ServerContentHooks gained or lost a member: list it here");

constexpr std::array kTournamentHooks{
    HOOK(TournamentHooks, getAndShowPreviousHandInfo),
    HOOK(TournamentHooks, getAndShowLeaderBoardInfo),
    HOOK(TournamentHooks, previousHandArrived),
    HOOK(TournamentHooks, previousHandFailed),
    HOOK(TournamentHooks, leaderBoardArrived),
    HOOK(TournamentHooks, leaderBoardFailed),
    HOOK(TournamentHooks, showTourneyWinnerPopup),
    HOOK(TournamentHooks, createNotificationInfoBanner),
    HOOK(TournamentHooks, updateMttNotificationInfo)};
static_assert(sizeof(TournamentHooks) == 9 * kHookSize, "TournamentHooks gained or lost a member: list it here");

// The entries name velmo::AppHooks in full for the compiler, but the census files them under plain
// "AppHooks", so an entry in either exception list would read "AppHooks.openUrl".
constexpr std::array kVelmoAppHooks{
    HOOK(velmo::AppHooks, isApplicationRunningInBackground),
    HOOK(velmo::AppHooks, isGooglePlayStoreBuild),
    HOOK(velmo::AppHooks, sendNotificationStatusToServer),
    HOOK(velmo::AppHooks, showStoragePermissionPopup),
    HOOK(velmo::AppHooks, showLocationPermissionPopup),
    HOOK(velmo::AppHooks, showTelephonePermissionPopup),
    HOOK(velmo::AppHooks, showErrMsg),
    HOOK(velmo::AppHooks, notifyPermissionDenied),
    HOOK(velmo::AppHooks, openUrl),
    HOOK(velmo::AppHooks, afterLogInLeaveTable),
    HOOK(velmo::AppHooks, otpRecieve),
    HOOK(velmo::AppHooks, onLaunchedFromPush),
    HOOK(velmo::AppHooks, onHintTextReceivedFromAndroid),
    HOOK(velmo::AppHooks, saveReminderDetails),
    HOOK(velmo::AppHooks, deletedReminderDetails),
    HOOK(velmo::AppHooks, updateEditboxFocusAfterHint),
    HOOK(velmo::AppHooks, callfunctionOfSystemAlert),
    HOOK(velmo::AppHooks, saveDeepLinkReferralCodeString),
    HOOK(velmo::AppHooks, onVPNConnectionDetected),
    HOOK(velmo::AppHooks, replyInvitation),
    HOOK(velmo::AppHooks, setSafeArea),
    HOOK(velmo::AppHooks, sendUserJourneyEvent),
    HOOK(velmo::AppHooks, androidFocusChnaged),
    HOOK(velmo::AppHooks, logEventToServer),
    HOOK(velmo::AppHooks, sendEventsToAppsFlyerAndSingular),
    HOOK(velmo::AppHooks, doWeNeedInstallTrack),
    HOOK(velmo::AppHooks, isJabberInitialised),
    HOOK(velmo::AppHooks, isJabberLoggedIn),
    HOOK(velmo::AppHooks, getLoginType),
    HOOK(velmo::AppHooks, getLoginTypeValue),
    HOOK(velmo::AppHooks, setPushToken),
    HOOK(velmo::AppHooks, getMyJidNode),
    HOOK(velmo::AppHooks, getSettingsPassword)};
// The struct is one pointer larger than its 33 hooks, hence the added term. That space is no entry
// of the table, and the census does not report on it. A thirty-fourth hook would raise the factor
// and leave the term as it is.
static_assert(sizeof(velmo::AppHooks) == 33 * kHookSize + sizeof(void*), "velmo::AppHooks gained or lost a member: list it here");

constexpr std::array kDialogHooks{
    HOOK(DialogHooks, tierType),
    HOOK(DialogHooks, setTierType),
    HOOK(DialogHooks, sendTierSelectionInfoToServer),
    HOOK(DialogHooks, setTutorialWatchedStatus),
    HOOK(DialogHooks, setTierWatchedStatus),
    HOOK(DialogHooks, checkAndCallAddCashPopUp),
    HOOK(DialogHooks, startTableSettingIndicator),
    HOOK(DialogHooks, lobbyWebPageBackKey),
    HOOK(DialogHooks, setTableShufflingPopupStatus),
    HOOK(DialogHooks, tutorialRunning),
    HOOK(DialogHooks, processDeepLink),
    HOOK(DialogHooks, openInGame),
    HOOK(DialogHooks, localFileFor),
    HOOK(DialogHooks, welcomePages)};
static_assert(sizeof(DialogHooks) == 14 * kHookSize, "DialogHooks gained or lost a member: list it here");

// This struct is nested in its class, like several below that are also called Hooks. The qualified
// name is what tells them apart, both in the macro and in the census keys.
constexpr std::array kCommonViewLayerHooks{
    HOOK(CommonViewLayer::Hooks, openRngCertificateWebView),
    HOOK(CommonViewLayer::Hooks, openHelpBtnWebView)};
static_assert(sizeof(CommonViewLayer::Hooks) == 2 * kHookSize, "CommonViewLayer::Hooks gained or lost a member: list it here");

// pageAddress is also found in HelpHooks, and openPage and signAddress in LobbySeams. The settings
// layers need their own fillers for them even when those others are set.
constexpr std::array kCommonSettingLayerHooks{
    HOOK(CommonSettingLayer::Hooks, pageAddress),
    HOOK(CommonSettingLayer::Hooks, openPage),
    HOOK(CommonSettingLayer::Hooks, openWebOutside),
    HOOK(CommonSettingLayer::Hooks, signAddress),
    HOOK(CommonSettingLayer::Hooks, isSendingEmailAllowed),
    HOOK(CommonSettingLayer::Hooks, helpHeading),
    HOOK(CommonSettingLayer::Hooks, supportMailBody),
    HOOK(CommonSettingLayer::Hooks, switchOrientation)};
static_assert(sizeof(CommonSettingLayer::Hooks) == 8 * kHookSize, "CommonSettingLayer::Hooks gained or lost a member: list it here");

constexpr std::array kSettingLayerHooks{
    HOOK(SettingLayer::Hooks, createDrawer),
    HOOK(SettingLayer::Hooks, openTelegram)};
static_assert(sizeof(SettingLayer::Hooks) == 2 * kHookSize, "SettingLayer::Hooks gained or lost a member: list it here");

// A single entry still deduces an array, of length 1, so count() takes this table through the same
// template as the longer ones.
constexpr std::array kTableSettingLayerHooks{
    HOOK(TableSettingLayer::Hooks, tableButtons)};
static_assert(sizeof(TableSettingLayer::Hooks) == 1 * kHookSize, "TableSettingLayer::Hooks gained or lost a member: list it here");

constexpr std::array kBuyChipsDialogHooks{
    HOOK(BuyChipsDialog::Hooks, fetch),
    HOOK(BuyChipsDialog::Hooks, cancel),
    HOOK(BuyChipsDialog::Hooks, advertisementTapped)};
static_assert(sizeof(BuyChipsDialog::Hooks) == 3 * kHookSize, "BuyChipsDialog::Hooks gained or lost a member: list it here");

constexpr std::array kCreatePrivateChatDialogHooks{
    HOOK(CreatePrivateChatDialog::Hooks, showChatBubble)};
static_assert(sizeof(CreatePrivateChatDialog::Hooks) == 1 * kHookSize, "CreatePrivateChatDialog::Hooks gained or lost a member: list it here");

// The openPage here is one of three in the census, next to those of CommonSettingLayer::Hooks and
// LobbySeams.
constexpr std::array kFloatingButtonHooks{
    HOOK(FloatingButton::Hooks, restorePage),
    HOOK(FloatingButton::Hooks, openPage),
    HOOK(FloatingButton::Hooks, tableHidesButton)};
static_assert(sizeof(FloatingButton::Hooks) == 3 * kHookSize, "FloatingButton::Hooks gained or lost a member: list it here");

constexpr std::array kHelpHooks{
    HOOK(HelpHooks, pageAddress),
    HOOK(HelpHooks, lobbyShown),
    HOOK(HelpHooks, playNow),
    HOOK(HelpHooks, createPrivateTable),
    HOOK(HelpHooks, joinTournamentTable),
    HOOK(HelpHooks, start21CardTutorial),
    HOOK(HelpHooks, updateOrientation),
    HOOK(HelpHooks, setLobbyNotLandscape)};
static_assert(sizeof(HelpHooks) == 8 * kHookSize, "HelpHooks gained or lost a member: list it here");

constexpr std::array kLoginScreenHooks{
    HOOK(LoginScreenHooks, submitEntry),
    HOOK(LoginScreenHooks, submitOtp),
    HOOK(LoginScreenHooks, resendOtp),
    HOOK(LoginScreenHooks, submitPassword),
    HOOK(LoginScreenHooks, forgotPassword),
    HOOK(LoginScreenHooks, submitNumber),
    HOOK(LoginScreenHooks, submitFacebookNumber),
    HOOK(LoginScreenHooks, submitDisplayName),
    HOOK(LoginScreenHooks, submitSignUp),
    HOOK(LoginScreenHooks, applyReferral),
    HOOK(LoginScreenHooks, linkAccount),
    HOOK(LoginScreenHooks, linkFacebook),
    HOOK(LoginScreenHooks, submitFacebookOtp)};
static_assert(sizeof(LoginScreenHooks) == 13 * kHookSize, "LoginScreenHooks gained or lost a member: list it here");

// playNow and openTelegram have namesakes in HelpHooks and SettingLayer::Hooks. The namespace is
// needed for the macro, while the census key is just "WebActionHooks.playNow".
constexpr std::array kWebActionHooks{
    HOOK(web::WebActionHooks, createAPrivateTable),
    HOOK(web::WebActionHooks, joinTableWithId),
    HOOK(web::WebActionHooks, playNow),
    HOOK(web::WebActionHooks, joinTournamentWithLevel),
    HOOK(web::WebActionHooks, joinTournament),
    HOOK(web::WebActionHooks, showLeaderboard),
    HOOK(web::WebActionHooks, rate),
    HOOK(web::WebActionHooks, openSettings),
    HOOK(web::WebActionHooks, startTutorial),
    HOOK(web::WebActionHooks, showSoundOptions),
    HOOK(web::WebActionHooks, promotionalUrl),
    HOOK(web::WebActionHooks, promotionalHeader),
    HOOK(web::WebActionHooks, continueLoginRequest),
    HOOK(web::WebActionHooks, showResetPassword),
    HOOK(web::WebActionHooks, openTelegram)};
static_assert(sizeof(web::WebActionHooks) == 15 * kHookSize, "web::WebActionHooks gained or lost a member: list it here");

constexpr std::array kWebViewHooks{
    HOOK(web::WebViewHooks, tableScene),
    HOOK(web::WebViewHooks, createAddCashButton),
    HOOK(web::WebViewHooks, floatingButtonMinimized),
    HOOK(web::WebViewHooks, floatingButtonClosed),
    HOOK(web::WebViewHooks, gamePlayLayer),
    HOOK(web::WebViewHooks, openScreenWebView),
    HOOK(web::WebViewHooks, screenShowsWebView),
    HOOK(web::WebViewHooks, setWebPageOrientation)};
static_assert(sizeof(web::WebViewHooks) == 8 * kHookSize, "web::WebViewHooks gained or lost a member: list it here");

// These are held by velmo::LuaHelper and not by the application, so the fixture has to empty them
// itself before the start-up runs.
constexpr std::array kLuaBridgeHooks{
    HOOK(velmo::LuaBridgeHooks, getWebPage),
    HOOK(velmo::LuaBridgeHooks, cancelRequest),
    HOOK(velmo::LuaBridgeHooks, isFileExist),
    HOOK(velmo::LuaBridgeHooks, getCompleteFileName),
    HOOK(velmo::LuaBridgeHooks, uploadData),
    HOOK(velmo::LuaBridgeHooks, sendLuaInfo)};
static_assert(sizeof(velmo::LuaBridgeHooks) == 6 * kHookSize, "velmo::LuaBridgeHooks gained or lost a member: list it here");

using TableSeams = RummyApplication::TableSeams;
// This and the other seam tables go through short aliases, which give the macro and the size check
// the same plain name that the census uses as its prefix.
constexpr std::array kTableSeams{
    HOOK(TableSeams, getPreviousHandInfo),
    HOOK(TableSeams, getLeaderBoardInfo),
    HOOK(TableSeams, showFriendList),
    HOOK(TableSeams, joinTable),
    HOOK(TableSeams, showPromotionalGamesView),
    HOOK(TableSeams, showWinLoseChipsPopupDialog),
    HOOK(TableSeams, showAskForTutorial)};
static_assert(sizeof(TableSeams) == 7 * kHookSize, "TableSeams gained or lost a member: list it here");

using SocialSeams = appcore::SocialSeams;
constexpr std::array kSocialSeams{
    HOOK(SocialSeams, showWinChipsDialog),
    HOOK(SocialSeams, showLoseChipsDialog),
    HOOK(SocialSeams, showTournamentWinView),
    HOOK(SocialSeams, showAutoSplit),
    HOOK(SocialSeams, autoSplitWaiting),
    HOOK(SocialSeams, updateLeaderboardListWithNewChips)};
static_assert(sizeof(SocialSeams) == 6 * kHookSize, "SocialSeams gained or lost a member: list it here");

using StoreSeams = RummyApplication::StoreSeams;
// leaveTable repeats a name from JoinHooks. Their keys are "StoreSeams.leaveTable" and
// "JoinHooks.leaveTable", so both results survive in the one map.
constexpr std::array kStoreSeams{
    HOOK(StoreSeams, joinNewTournamentTable),
    HOOK(StoreSeams, joinNewTable),
    HOOK(StoreSeams, leaveTable),
    HOOK(StoreSeams, set_check_for_mtt),
    HOOK(StoreSeams, switchRummyTable),
    HOOK(StoreSeams, openWeb),
    HOOK(StoreSeams, openWebOutside),
    HOOK(StoreSeams, getPromotionalSalt),
    HOOK(StoreSeams, getRunninWebView),
    HOOK(StoreSeams, closeWebView),
    HOOK(StoreSeams, reloadWebView)};
static_assert(sizeof(StoreSeams) == 11 * kHookSize, "StoreSeams gained or lost a member: list it here");

using LobbySeams = RummyApplication::LobbySeams;
// Of the two page hooks, openPage and openSignedPage, each is judged alone: a start-up that fills
// one and forgets the other is reported by the exact name.
constexpr std::array kLobbySeams{
    HOOK(LobbySeams, openPage),
    HOOK(LobbySeams, openSignedPage),
    HOOK(LobbySeams, signAddress),
    HOOK(LobbySeams, openKycWebPage),
    HOOK(LobbySeams, showInteractiveTutorialGame),
    HOOK(LobbySeams, show21InteractiveTutorialGame),
    HOOK(LobbySeams, jabberState),
    HOOK(LobbySeams, installNotify),
    HOOK(LobbySeams, tournamentInfoText),
    HOOK(LobbySeams, createTwentyOneTutorialChooser),
    HOOK(LobbySeams, createGameRulesLayer),
    HOOK(LobbySeams, createInformationView),
    HOOK(LobbySeams, twentyOneRulesPage),
    HOOK(LobbySeams, twentyOneInfoPage)};
static_assert(sizeof(LobbySeams) == 14 * kHookSize, "LobbySeams gained or lost a member: list it here");

using SessionSeams = RummyApplication::SessionSeams;
constexpr std::array kSessionSeams{
    HOOK(SessionSeams, tableSwitchToLandscape),
    HOOK(SessionSeams, resetVariableForGamePlay),
    HOOK(SessionSeams, gameConfiguration),
    HOOK(SessionSeams, clearDeepLinkTableFlag),
    HOOK(SessionSeams, updateIncomingMessageButton),
    HOOK(SessionSeams, startDownloadApk),
    HOOK(SessionSeams, loginDeviceFields),
    HOOK(SessionSeams, postSessionIdRequest),
    HOOK(SessionSeams, installTrackerReply)};
static_assert(sizeof(SessionSeams) == 9 * kHookSize, "SessionSeams gained or lost a member: list it here");

#undef HOOK

// Every member of one struct: its full name and whether it is filled.
template <typename S, std::size_t N>
void count(const char* structName, const S& hooks, const std::array<Member<S>, N>& members,
           std::map<std::string, bool>& census) {
  // Writes keys such as "JoinHooks.leaveTable" with true or false. Assignment overwrites, so two
  // structs passed under the same name would hide each other's equally named members; each call
  // needs its own structName. S and N are deduced from the arguments, so a table paired with the
  // wrong struct does not compile.
  for (const Member<S>& member : members) census[std::string(structName) + "." + member.name] = member.filled(hooks);
}

// Empties the hook sets that outlive a single test, lets the harness start the application, and
// then reads the result back as a map. The tests compare such maps or look at the scene itself.
class HookCensusTest : public ScreenHarness {
 protected:
  // Clearing has to come before ScreenHarness::SetUp(). Done afterwards, it would wipe what the
  // start-up had just filled, and without it a hook left over from an earlier test in the same
  // process could pass for a filled one. The sets read through app_->recording() are not cleared
  // here.
  void SetUp() override {
    // The process's hook sets start empty, so what is filled below is what the start-up filled.
    velmo::AppHooks::resetForTesting();
    PopUpDialog::setHooks(DialogHooks());
    CommonViewLayer::setHooks({});
    CommonSettingLayer::setHooks({});
    SettingLayer::setHooks({});
    TableSettingLayer::setHooks({});
    BuyChipsDialog::setHooks({});
    CreatePrivateChatDialog::setHooks({});
    FloatingButton::setHooks({});
    HelpHooks::set({});
    // This set has no setter in use here: get() returns the live object, and assigning a
    // default-constructed one over it empties every hook at once.
    LoginScreenHooks::get() = LoginScreenHooks();
    web::setWebActionHooks({});
    web::setWebViewHooks({});
    velmo::LuaHelper::setBridgeHooks({});
    ScreenHarness::SetUp();
  }

  // Reads each set and calls none of the hooks, so taking a census changes nothing and can be
  // repeated within a test. A new hooks struct needs its table above and a count() line here; with
  // the table alone, its hooks would not be checked.
  std::map<std::string, bool> takeCensus() const {
    std::map<std::string, bool> census;
    count("JoinHooks", app_->recording()->getJoinHooks(), kJoinHooks, census);
    count("LifeCycleHooks", app_->recording()->getLifeCycleHooks(), kLifeCycleHooks, census);
    count("LoginHooks", app_->recording()->getLoginHooks(), kLoginHooks, census);
    count("PictureHooks", app_->recording()->getPictureHooks(), kPictureHooks, census);
    count("ServerContentHooks", app_->recording()->getServerContentHooks(), kServerContentHooks, census);
    count("TournamentHooks", app_->recording()->getTournamentHooks(), kTournamentHooks, census);
    // AppHooks is reached through a pointer that is dereferenced at once, so the set must exist by
    // now; the start-up has already run when a test calls this.
    count("AppHooks", *velmo::AppHooks::get(), kVelmoAppHooks, census);
    count("DialogHooks", PopUpDialog::hooks(), kDialogHooks, census);
    // The "::Hooks" part stays in the key, and an entry in the exception lists must be spelled the
    // same way, for example "CommonViewLayer::Hooks.openHelpBtnWebView".
    count("CommonViewLayer::Hooks", CommonViewLayer::installedHooks(), kCommonViewLayerHooks, census);
    count("CommonSettingLayer::Hooks", CommonSettingLayer::hooks(), kCommonSettingLayerHooks, census);
    count("SettingLayer::Hooks", SettingLayer::installedHooks(), kSettingLayerHooks, census);
    count("TableSettingLayer::Hooks", TableSettingLayer::installedHooks(), kTableSettingLayerHooks, census);
    count("BuyChipsDialog::Hooks", BuyChipsDialog::installedHooks(), kBuyChipsDialogHooks, census);
    count("CreatePrivateChatDialog::Hooks", CreatePrivateChatDialog::installedHooks(), kCreatePrivateChatDialogHooks,
          census);
    count("FloatingButton::Hooks", FloatingButton::hooks(), kFloatingButtonHooks, census);
    count("HelpHooks", HelpHooks::get(), kHelpHooks, census);
    count("LoginScreenHooks", LoginScreenHooks::get(), kLoginScreenHooks, census);
    count("WebActionHooks", web::webActionHooks(), kWebActionHooks, census);
    count("WebViewHooks", web::webViewHooks(), kWebViewHooks, census);
    count("LuaBridgeHooks", velmo::LuaHelper::bridgeHooks(), kLuaBridgeHooks, census);
    count("TableSeams", app_->recording()->getTableSeams(), kTableSeams, census);
    count("SocialSeams", app_->recording()->getSocialSeams(), kSocialSeams, census);
    // The accessor's name differs from the pattern of its neighbours, but it yields the same
    // StoreSeams type that kStoreSeams was built for.
    count("StoreSeams", app_->recording()->getStoreSeamsForWeb(), kStoreSeams, census);
    count("LobbySeams", app_->recording()->getLobbySeams(), kLobbySeams, census);
    count("SessionSeams", app_->recording()->getSessionSeams(), kSessionSeams, census);
    return census;
  }
};

// Sorts every hook into filled, excused or forgotten. An excuse holds only while the hook is
// empty, so the lists cannot keep entries that are out of date.
TEST_F(HookCensusTest, EveryHookIsFilledByTheStartUpOrListedWithItsReason) {
  const std::map<std::string, bool> census = takeCensus();
  std::vector<std::string> unfilled;
  for (const auto& [name, filled] : census) {
    // For "PictureHooks.splashAdsInstalled" left empty, unopened is true and pending false, so
    // neither branch below complains. Were the start-up to fill it, the first check under filled
    // would fail and ask for the entry to go.
    const bool unopened = kLeftUnopened.count(name) > 0;
    const bool pending = kStillUnfilled.count(name) > 0;
    EXPECT_FALSE(unopened && pending) << name << " stands in both lists";
    if (filled) {
      EXPECT_FALSE(unopened) << name << " is filled: take it out of kLeftUnopened";
      EXPECT_FALSE(pending) << name << " is filled: take it out of kStillUnfilled";
    } else if (!unopened && !pending) {
      // Names are gathered instead of failing on the spot, so one run reports all the forgotten
      // hooks together. They come out in alphabetical order because the census is a std::map.
      unfilled.push_back(name);
    }
  }
  std::string list;
  for (const std::string& name : unfilled) list += "\n  " + name;
  EXPECT_TRUE(unfilled.empty()) << "hooks nothing fills after the start-up:" << list;
  // Both lists name real hooks.
  for (const auto& [name, reason] : kLeftUnopened) {
    // A misspelt entry would never match a hook in the loop above and would go unnoticed there.
    // Looking it up in the census catches it, as well as one whose hook has since been removed.
    EXPECT_EQ(census.count(name), 1u) << name;
    // The reason is part of the rule: leaving a hook unopened without saying why fails too.
    EXPECT_FALSE(reason.empty()) << name;
  }
  // While the set is empty this loop has nothing to check.
  for (const std::string& name : kStillUnfilled) EXPECT_EQ(census.count(name), 1u) << name;
}

// The start-up is idempotent: a second install (the launch fills the
// application's own hooks again) leaves nothing unfilled that was filled.
TEST_F(HookCensusTest, ASecondStartUpKeepsEveryHook) {
  // Taken after the fixture's start-up and before the second one, so the two maps differ only by
  // what the second run does.
  const std::map<std::string, bool> before = takeCensus();
  // Repeats the start-up on the same running application, with no clearing in between; the
  // application's own hooks are filled after the screens are installed.
  Screens::install(app_->recording());
  app_->recording()->fillOwnHooks();
  // Compares names and flags for the whole map. This is stricter than looking for lost hooks: one
  // that was empty before and filled by the second run would also fail.
  EXPECT_EQ(takeCensus(), before);
}

// The scene layers the application looks its screen interfaces up on.
TEST_F(HookCensusTest, TheLobbyAndTheLoginScreenImplementTheInterfacesLookedUpOnThem) {
  // The lobby has to be running first, as sceneLayer() is then asked for its layer.
  runLobby();
  engine::Node* lobby = sceneLayer();
  // The casts start from a plain Node and test the object's real type, so they succeed only if the
  // layer's class truly inherits the interface. A null layer gives null from each cast, which
  // fails the expectation without a crash.
  EXPECT_NE(dynamic_cast<ScreenLayer*>(lobby), nullptr);
  EXPECT_NE(dynamic_cast<AppSocialScreen*>(lobby), nullptr);
  EXPECT_NE(dynamic_cast<AppStoreSceneLayer*>(lobby), nullptr);
  EXPECT_NE(dynamic_cast<LobbyTableActions*>(lobby), nullptr);
  // The lobby pointer is not used past this point. The layer is fetched again for the login
  // screen, since the check must be made on the scene now showing.
  runLogin();
  engine::Node* login = sceneLayer();
  EXPECT_NE(dynamic_cast<ScreenLayer*>(login), nullptr);
  EXPECT_NE(dynamic_cast<AppLoginScreen*>(login), nullptr);
  // The captcha interface is expected on the login layer only; the lobby is not asked for it
  // above.
  EXPECT_NE(dynamic_cast<AppCaptchaScreen*>(login), nullptr);
}

}  // namespace
