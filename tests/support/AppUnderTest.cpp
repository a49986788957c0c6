/*
 * Lets tests drive a RummyApplication through one wrapper, which either owns the application or
 * merely borrows it. The constructors settle that choice, and app_ points at the application in
 * both cases. The remaining methods are single calls to the RummyApplication member of the same
 * name, adding no state, check or default on the way. Call order and argument rules are therefore
 * the application's own. What the signatures here do settle is how objects change hands:
 * unique_ptr arguments are given away, while raw pointers and references leave lifetime to be
 * managed elsewhere.
 */
#include "tests/support/AppUnderTest.h"

#include <utility>

#include "Classes/app/ChatSqliteHelper.h"
#include "Classes/app/RummyApplication.h"
#include "Classes/model/RummyGame.h"
#include "xmpp/records/ButtonOrderStruct.h"
#include "xmpp/records/PlayerTableInfo.h"
#include "xmpp/records/UpdateGameVersionStruct.h"
#include "xmpp/session/CFriend.h"

namespace rummy_test {

// The argument is a unique_ptr, so the owning constructor is chosen. Each call creates a separate
// RummyApplication that dies with the returned wrapper, and pointers or references into it that a
// test fetched earlier must not be used after that.
std::unique_ptr<AppUnderTest> AppUnderTest::make() {
  return std::make_unique<AppUnderTest>(std::make_unique<RummyApplication>());
}
// owned_ stays empty here, so destroying the wrapper leaves app alone, and the caller has to keep
// it alive for as long as the wrapper is used. The pointer must not be null, because the
// forwarders go through app_ without testing it.
AppUnderTest::AppUnderTest(RummyApplication* app) : app_(app) {}
// Members are initialised in the order the class declares them, whatever order is written here, so
// owned_ has to be declared before app_. With the two swapped, owned_.get() would read a
// unique_ptr that is not constructed yet. The parameter is empty after the move, which is why app_
// is taken from owned_ and not from app.
AppUnderTest::AppUnderTest(std::unique_ptr<RummyApplication> app) : owned_(std::move(app)), app_(owned_.get()) {}
// Deleting through owned_ needs the complete RummyApplication type, which this file includes.
// Moving the definition to a place that only has a forward declaration would stop it compiling.
AppUnderTest::~AppUnderTest() = default;

// Both formatters are called on the class, so app_ plays no part in the result. A number selects
// this overload and a string the next one. A float holds 24 significant bits, so large whole
// amounts are rounded before they are formatted: 16777216 passes exactly, while 16777217 arrives
// as 16777216.
std::string AppUnderTest::getMoneyInFormat(float rupees) { return RummyApplication::getMoneyInFormat(rupees); }
std::string AppUnderTest::getMoneyInFormat(const std::string& text) { return RummyApplication::getMoneyInFormat(text); }

bool AppUnderTest::IsApplicationRunningInBackground() const { return app_->IsApplicationRunningInBackground(); }
// The type of the second argument alone chooses between a map of parameters and a single value. A
// bare {} fits both overloads and is ambiguous, so write out the map type to log an event without
// parameters.
void AppUnderTest::LogEventToServer(const std::string& name, const std::map<std::string, std::string>& parameters) {
  app_->LogEventToServer(name, parameters);
}
void AppUnderTest::LogEventToServer(const std::string& name, const std::string& value) {
  app_->LogEventToServer(name, value);
}
std::string AppUnderTest::androidFocusChnaged() { return app_->androidFocusChnaged(); }
void AppUnderTest::applicationDidEnterBackground() { app_->applicationDidEnterBackground(); }
void AppUnderTest::applicationScreenSizeChanged(int width, int height) {
  app_->applicationScreenSizeChanged(width, height);
}
void AppUnderTest::applicationWillEnterForeground() { app_->applicationWillEnterForeground(); }
bool AppUnderTest::checkCurrntLvlGamesCountStatus13Cards(int level) const {
  return app_->checkCurrntLvlGamesCountStatus13Cards(level);
}
bool AppUnderTest::checkCurrntLvlKycStaus13Cards(int level) const { return app_->checkCurrntLvlKycStaus13Cards(level); }
bool AppUnderTest::checkCurrntLvlKycStaus21Cards(int level) const { return app_->checkCurrntLvlKycStaus21Cards(level); }
// Returned by value, so a test gets its own vector and may sort or edit it without touching what
// the application holds. The type must be complete for that, hence the include of
// ButtonOrderStruct.h.
std::vector<Zuver_Ediriz::ButtonOrderStruct> AppUnderTest::getButtonOrder() { return app_->getButtonOrder(); }
// The const here covers the wrapper only. app_ is a pointer to a non-const application, so a const
// wrapper can still hand out a window that the test may change.
AppChatWindow* AppUnderTest::getChatLayer() const { return app_->getChatLayer(); }
engine::Node* AppUnderTest::getCouponCodeResponseLayer() const { return app_->getCouponCodeResponseLayer(); }
// Each call builds a new map. Store the result before searching it: an iterator from one call must
// not be compared with end() from another call, since the two belong to different maps.
std::map<std::string, std::string> AppUnderTest::getDeepLinkValues() const { return app_->getDeepLinkValues(); }
std::string AppUnderTest::getDownloadedApkPath() const { return app_->getDownloadedApkPath(); }
engine::Node* AppUnderTest::getGamePlayLayer() const { return app_->getGamePlayLayer(); }
// The pointer is passed on untouched, so a null from the application arrives as null, and a test
// should assert on it before reading fields. The const allows reading the record but not editing
// it through this pointer.
const Zuver_Ediriz::GameStuffStruct* AppUnderTest::getGameStuff() const { return app_->getGameStuff(); }
Zuver_Ediriz::UpdateGameVersionStruct AppUnderTest::getGameUpdateRelatedInfo() const {
  return app_->getGameUpdateRelatedInfo();
}
// The count is unsigned, so compare it with an unsigned literal such as 3u, and do not subtract
// past zero: 0 - 1 wraps to the largest std::size_t.
std::size_t AppUnderTest::getGiftCellCount() const { return app_->getGiftCellCount(); }
const CPPGiftStoreItemSuccess* AppUnderTest::getGiftStoreItem() const { return app_->getGiftStoreItem(); }
std::string AppUnderTest::getImagePathForKey(const std::string& type) const { return app_->getImagePathForKey(type); }
// The const applies to the vector and not to what its elements point at. A test cannot add or
// remove messages through this pointer, but it can still alter a message in the list, and such a
// change is seen by the application as well.
const std::vector<Zuver_Ediriz::GameMessageStruct*>* AppUnderTest::getIncomingMessageList() const {
  return app_->getIncomingMessageList();
}
// InvitationList is a name nested in AppUnderTest. A return type written before the method name is
// looked up outside the class, so the qualification is required here; inside the parameter list or
// the body it would not be.
const AppUnderTest::InvitationList* AppUnderTest::getInvitationList() const { return app_->getInvitationList(); }
// A reference and not a copy. To compare the value before and after a call such as setJoinExtra,
// copy it into a std::string first, or both sides of the comparison may read the same, already
// changed string.
const std::string& AppUnderTest::getJoinExtra() const { return app_->getJoinExtra(); }
std::vector<Zuver_Ediriz::ButtonOrderStruct> AppUnderTest::getLastButtonOrderReceived() const {
  return app_->getLastButtonOrderReceived();
}
SubLayer AppUnderTest::getLayerState() const { return app_->getLayerState(); }
// The elements are unique_ptrs, so the list cannot be copied and the records remain the property
// of the vector. Read them in place, and do not keep an element's raw pointer across calls that
// may rebuild the list.
const std::vector<std::unique_ptr<Zuver_Ediriz::LeaderInfoStruct>>* AppUnderTest::getLeaderBoardList() const {
  return app_->getLeaderBoardList();
}
const Zuver_Ediriz::MTTNotificationStruct* AppUnderTest::getMTTNotificationInfo() const {
  return app_->getMTTNotificationInfo();
}
AppLoadingDialog* AppUnderTest::getMessageDialog() const { return app_->getMessageDialog(); }
const CFriend* AppUnderTest::getMineInfo() const { return app_->getMineInfo(); }
std::string AppUnderTest::getMyMoney() const { return app_->getMyMoney(); }
std::string AppUnderTest::getMyName() const { return app_->getMyName(); }
std::string AppUnderTest::getMyTotatlMoney() const { return app_->getMyTotatlMoney(); }
std::vector<std::string> AppUnderTest::getPdmsArray() const { return app_->getPdmsArray(); }
std::string AppUnderTest::getPendingDepositValue() const { return app_->getPendingDepositValue(); }
const AppUnderTest::PoolLevelMap* AppUnderTest::getPoolLevelMap() const { return app_->getPoolLevelMap(); }
std::string AppUnderTest::getPoolType() const { return app_->getPoolType(); }
const Zuver_Ediriz::ProductAndOfferInfoStruct* AppUnderTest::getProductsAndOffersInfo() const {
  return app_->getProductsAndOffersInfo();
}
int AppUnderTest::getPromotionImagesArrived() const { return app_->getPromotionImagesArrived(); }
// Not const, unlike most getters around it, so it cannot be called through a const AppUnderTest.
// The same goes for getTournamentLevelArray. Bind the result to a const reference: the elements
// are unique_ptrs, and a plain auto variable would try to copy them.
const std::vector<std::unique_ptr<Zuver_Ediriz::TournamentLevelsStruct>>&
AppUnderTest::getPublic21CardTableLevelArray() {
  return app_->getPublic21CardTableLevelArray();
}
const Zuver_Ediriz::TableMoneyInfoStruct* AppUnderTest::getRealMoneyRummyPointsTableInfoStruct() const {
  return app_->getRealMoneyRummyPointsTableInfoStruct();
}
engine::Node* AppUnderTest::getRedeemCouponCodeLayer() const { return app_->getRedeemCouponCodeLayer(); }
const Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* AppUnderTest::getReplayPreviouslyPlayedTablesInfoStruct()
    const {
  return app_->getReplayPreviouslyPlayedTablesInfoStruct();
}
// Unlike the const record of the getter above, this one may be written to through the returned
// pointer, so a test can adjust the replay data in place. It is still not the test's to delete.
Zuver_Ediriz::ReplayTableAgainInfoStruct* AppUnderTest::getReplayTableAgainInfoStruct() const {
  return app_->getReplayTableAgainInfoStruct();
}
// A plain view of the game. The application receives games as unique_ptr through setRummyGame, so
// never delete this pointer or wrap it in a second unique_ptr, and fetch it again after another
// game has been set.
RummyGame* AppUnderTest::getRummyGame() const { return app_->getRummyGame(); }
engine::Node* AppUnderTest::getSceneLayer() const { return app_->getSceneLayer(); }
appcore::SceneLayerKind AppUnderTest::getSceneLayerKind() const { return app_->getSceneLayerKind(); }
AppScreens* AppUnderTest::getScreens() const { return app_->getScreens(); }
CMainApp* AppUnderTest::getSession() const { return app_->getSession(); }
void AppUnderTest::getSessionIdFromServer(bool showProgress) { app_->getSessionIdFromServer(showProgress); }
int AppUnderTest::getSettingBannersArrived() const { return app_->getSettingBannersArrived(); }
ScreenLayer* AppUnderTest::getSignUp_SignIn_view() const { return app_->getSignUp_SignIn_view(); }
RummyViewController* AppUnderTest::getTableController() const { return app_->getTableController(); }
const std::string& AppUnderTest::getTierType() const { return app_->getTierType(); }
bool AppUnderTest::getTierWatchedStatus() const { return app_->getTierWatchedStatus(); }
const std::vector<std::unique_ptr<CPPTournamentLevelsStruct>>& AppUnderTest::getTournamentLevelArray() {
  return app_->getTournamentLevelArray();
}
int AppUnderTest::getWelcomePopupAssetsArrived() const { return app_->getWelcomePopupAssetsArrived(); }
int AppUnderTest::getWelcomePopupAssetsExpected() const { return app_->getWelcomePopupAssetsExpected(); }
const Zuver_Ediriz::WelcomePopupDataStruct* AppUnderTest::getWelcomePopupDataStruct() const {
  return app_->getWelcomePopupDataStruct();
}
std::vector<std::string> AppUnderTest::getrummyLevelsArray() const { return app_->getrummyLevelsArray(); }
void AppUnderTest::hideRummyTableWithEventTypeAndPerformEventWithData(int type, const std::string& data) {
  app_->hideRummyTableWithEventTypeAndPerformEventWithData(type, data);
}
bool AppUnderTest::isActivityNotificationEnabled() const { return app_->isActivityNotificationEnabled(); }
bool AppUnderTest::isApplicationScreenSizeChanged() const { return app_->isApplicationScreenSizeChanged(); }
bool AppUnderTest::isGroupingEnabledOnTable() const { return app_->isGroupingEnabledOnTable(); }
bool AppUnderTest::isGuestUser() const { return app_->isGuestUser(); }
bool AppUnderTest::isInFriendStore(const std::string& jid) const { return app_->isInFriendStore(jid); }
bool AppUnderTest::isInteractiveTutorialStarted() const { return app_->isInteractiveTutorialStarted(); }
bool AppUnderTest::isLoginBoxEditing() const { return app_->isLoginBoxEditing(); }
bool AppUnderTest::isPortraitMode() const { return app_->isPortraitMode(); }
bool AppUnderTest::isReconnectScheduled() const { return app_->isReconnectScheduled(); }
bool AppUnderTest::isShowingVideo() const { return app_->isShowingVideo(); }
bool AppUnderTest::isTablePausedByLostConnection() const { return app_->isTablePausedByLostConnection(); }
bool AppUnderTest::isTableShufflingPopupShowing() const { return app_->isTableShufflingPopupShowing(); }
bool AppUnderTest::isUnZipCompleated() const { return app_->isUnZipCompleated(); }
bool AppUnderTest::isgooglePlayStoreBuild() const { return app_->isgooglePlayStoreBuild(); }
// Three neighbouring strings mean that swapped arguments still compile, so keep to table id,
// level, source. The leading bool is no protection either: a string literal put there by mistake
// converts to true without an error.
void AppUnderTest::joinTable(bool twentyOneCards, const std::string& tableId, const std::string& level,
                             const std::string& source) {
  app_->joinTable(twentyOneCards, tableId, level, source);
}
void AppUnderTest::leaveTable(const std::string& tableId) { app_->leaveTable(tableId); }
// The session is passed as a raw pointer, so calling this does not hand over ownership as a
// unique_ptr would. A test that creates the session must keep it alive for as long as the
// application may still use it.
void AppUnderTest::registerWithSession(CMainApp* session) { app_->registerWithSession(session); }
void AppUnderTest::sendUserJourneyEvent(const std::string& event) { app_->sendUserJourneyEvent(event); }
// The two flags are separate decisions, and swapping them compiles. setGroupingEnabledOnTable
// further down is a different application call with a single flag and no choice about the server,
// so the two are not interchangeable in a test.
void AppUnderTest::setGroupingEnabledForUser(bool on, bool tellServer) {
  app_->setGroupingEnabledForUser(on, tellServer);
}
// The game is given away: the caller has to write std::move, and its own pointer is null
// afterwards. Take a raw pointer beforehand, or ask getRummyGame, if the test still needs the
// object. Destroying the parameter requires the complete type, hence the include of RummyGame.h.
void AppUnderTest::setRummyGame(std::unique_ptr<RummyGame> game) { app_->setRummyGame(std::move(game)); }
void AppUnderTest::showChatLayerFor(const std::string& peer, bool closeOnSend) {
  app_->showChatLayerFor(peer, closeOnSend);
}
void AppUnderTest::showFriendList() { app_->showFriendList(); }
void AppUnderTest::showInteractiveTutorialGame() { app_->showInteractiveTutorialGame(); }
void AppUnderTest::show21InteractiveTutorialGame() { app_->show21InteractiveTutorialGame(); }
bool AppUnderTest::willShowOldProfile() const { return app_->willShowOldProfile(); }

void AppUnderTest::OnAskForActiveTableSuccess(const std::string& tableAddress) {
  app_->OnAskForActiveTableSuccess(tableAddress);
}
// A non-const raw pointer does not say whether the receiver reads, keeps or deletes the record.
// Look at the handler in RummyApplication before passing the address of a local or freeing the
// record afterwards. This holds for the other On... methods here that take such a pointer.
void AppUnderTest::OnFriendInvitationReceived(CPPInviteReceived* invite) { app_->OnFriendInvitationReceived(invite); }
void AppUnderTest::OnGetRummyGameStuffSuccess(const Zuver_Ediriz::GameStuffStruct* record) {
  app_->OnGetRummyGameStuffSuccess(record);
}
void AppUnderTest::UpdateFriendsList(CPPFriendsList* friends) { app_->UpdateFriendsList(friends); }
std::string AppUnderTest::addTableTypeAndChipsToEventName(const std::string& name) const {
  return app_->addTableTypeAndChipsToEventName(name);
}
void AppUnderTest::clearSessionId() { app_->clearSessionId(); }
void AppUnderTest::crcCheckForOrientation() { app_->crcCheckForOrientation(); }
const std::string& AppUnderTest::getAutoRqstKind() const { return app_->getAutoRqstKind(); }
const std::string& AppUnderTest::getAutoRqstLayer() const { return app_->getAutoRqstLayer(); }
ChatSqliteHelper* AppUnderTest::getChatSqliteHelper() const { return app_->getChatSqliteHelper(); }
AppFriendListLayer* AppUnderTest::getFriendListLayer() const { return app_->getFriendListLayer(); }
const Zuver_Ediriz::GooglePlayConfirmationMsgStruct* AppUnderTest::getGooglePlayConfirmationMsgStruct() const {
  return app_->getGooglePlayConfirmationMsgStruct();
}
int AppUnderTest::getLoginSceneSection() const { return app_->getLoginSceneSection(); }
ScreenLayer* AppUnderTest::getMainScene() const { return app_->getMainScene(); }
double AppUnderTest::getTableShuffleNotificationShowTime() const { return app_->getTableShuffleNotificationShowTime(); }
// A mutable reference to the application's own list. With auto& a test can seed or clear the
// history directly, while plain auto makes a copy whose edits go nowhere.
std::vector<std::string>& AppUnderTest::getWebPageHistory() { return app_->getWebPageHistory(); }
bool AppUnderTest::getWebviewMinimizable() const { return app_->getWebviewMinimizable(); }
void AppUnderTest::hideInviteFeatureLayer() { app_->hideInviteFeatureLayer(); }
bool AppUnderTest::isLoginAnimationShown() const { return app_->isLoginAnimationShown(); }
bool AppUnderTest::isTableShuffleNotification() const { return app_->isTableShuffleNotification(); }
bool AppUnderTest::isWebPageOpen() const { return app_->isWebPageOpen(); }
void AppUnderTest::parseJsonForSignUp(const std::string& text) { app_->parseJsonForSignUp(text); }
void AppUnderTest::processAutoRqst() { app_->processAutoRqst(); }
void AppUnderTest::refreshFriendsList() { app_->refreshFriendsList(); }
void AppUnderTest::removeMessageDialog() { app_->removeMessageDialog(); }
void AppUnderTest::removePopupDialogsIfAny() { app_->removePopupDialogsIfAny(); }
void AppUnderTest::setApplicationRunningInBackground(bool background) {
  app_->setApplicationRunningInBackground(background);
}
void AppUnderTest::setChatSqliteHelperForTesting(std::unique_ptr<ChatSqliteHelper> store) {
  app_->setChatSqliteHelperForTesting(std::move(store));
}
void AppUnderTest::setGameUpdateRelatedInfo(const Zuver_Ediriz::UpdateGameVersionStruct& info) {
  app_->setGameUpdateRelatedInfo(info);
}
void AppUnderTest::setLayerState(SubLayer code) { app_->setLayerState(code); }
// Both arguments are strings, so a swapped pair compiles: the panel comes first and the request
// second. The call only passes the two on; processAutoRqst is a separate step that the test has to
// make itself.
void AppUnderTest::setLayerTypeForAutoRqst(const std::string& panel, const std::string& request) {
  app_->setLayerTypeForAutoRqst(panel, request);
}
void AppUnderTest::setLoginAnimationShown(bool shown) { app_->setLoginAnimationShown(shown); }
void AppUnderTest::setLoginSceneSection(int section) { app_->setLoginSceneSection(section); }
// As with setRummyGame, the caller's pointer is empty after the call. getMineInfo afterwards gives
// only a const view, so fill in the CFriend before handing it over.
void AppUnderTest::setMineInfo(std::unique_ptr<CFriend> mine) { app_->setMineInfo(std::move(mine)); }
void AppUnderTest::setTablePendingDepositValue(const std::string& value) { app_->setTablePendingDepositValue(value); }
void AppUnderTest::setTableShuffleNotification(bool pending) { app_->setTableShuffleNotification(pending); }
// The time is narrowed to float on its way in, while the getter returns double. A value such as
// 0.1 is then already about 0.1000000015, so compare with a tolerance and not for exact equality.
void AppUnderTest::setTableShuffleNotificationShowTime(float time) { app_->setTableShuffleNotificationShowTime(time); }
// Taken by value and moved on, so a caller that passes a named object keeps its own copy, and one
// that passes a temporary pays for no copy. Whatever a hook captures by reference has to outlive
// the last time the application calls it.
void AppUnderTest::setTournamentHooks(TournamentHooks hooks) { app_->setTournamentHooks(std::move(hooks)); }
void AppUnderTest::setWebviewMinimizable(bool minimizable) { app_->setWebviewMinimizable(minimizable); }
void AppUnderTest::showErrorPopUp(const std::string& text) { app_->showErrorPopUp(text); }
void AppUnderTest::showInviteFeatureLayer() { app_->showInviteFeatureLayer(); }
void AppUnderTest::showLoadingWithTimeout(const std::string& text, int seconds) {
  app_->showLoadingWithTimeout(text, seconds);
}
void AppUnderTest::showMessageDialog(const std::string& text) { app_->showMessageDialog(text); }
// A separate application overload, not the one-argument call with a default filled in. Tests of
// the two should not assume the same cancel behaviour.
void AppUnderTest::showMessageDialog(const std::string& text, bool showCancel) {
  app_->showMessageDialog(text, showCancel);
}
void AppUnderTest::showMessageDialogForOtp(const std::string& text) { app_->showMessageDialogForOtp(text); }
void AppUnderTest::showMessageDialogWithTimeout(const std::string& text, int seconds) {
  app_->showMessageDialogWithTimeout(text, seconds);
}
// Takes a raw pointer, in contrast to setRummyGame, which takes the game over. Calling this alone
// does not give the application ownership through its signature, so the test has to know who holds
// the game.
void AppUnderTest::showRummyTable(RummyGame* game) { app_->showRummyTable(game); }
void AppUnderTest::showTopAnimatedNotificationWithMessage(const std::string& text) {
  app_->showTopAnimatedNotificationWithMessage(text);
}
// The returned reference is writable, so an assignment to it changes the application's string
// without going through setTablePendingDepositValue. getPendingDepositValue returns a copy and
// suits plain assertions better.
std::string& AppUnderTest::tablePendingDepositValue() { return app_->tablePendingDepositValue(); }
TableServices AppUnderTest::tableServices() { return app_->tableServices(); }
void AppUnderTest::updateIncomingMessageButton() { app_->updateIncomingMessageButton(); }

void AppUnderTest::OnPlayerUpdateMoneyReceived(Zuver_Ediriz::RummyPlayerUpdateMoneyStruct* record) {
  app_->OnPlayerUpdateMoneyReceived(record);
}
void AppUnderTest::doGuestLogin() { app_->doGuestLogin(); }
const LifeCycleHooks& AppUnderTest::getLifeCycleHooks() const { return app_->getLifeCycleHooks(); }
std::string AppUnderTest::getOwnAccountId() const { return app_->getOwnAccountId(); }
std::string AppUnderTest::getSessionId() const { return app_->getSessionId(); }
void AppUnderTest::removeMessageDialogForced() { app_->removeMessageDialogForced(); }
// The whole set is passed on in one piece, and no forwarder here changes a single hook. Fill in
// every hook the test relies on before the call, since the argument is moved from afterwards.
void AppUnderTest::setLifeCycleHooks(LifeCycleHooks hooks) { app_->setLifeCycleHooks(std::move(hooks)); }
void AppUnderTest::setLoginHooks(LoginHooks hooks) { app_->setLoginHooks(std::move(hooks)); }
void AppUnderTest::setMyMoney(const std::string& money) { app_->setMyMoney(money); }
void AppUnderTest::setMyName(const std::string& name) { app_->setMyName(name); }
void AppUnderTest::setNextBonuxTimeoutTime(double time) { app_->setNextBonuxTimeoutTime(time); }
void AppUnderTest::setServerContentHosts(const ServerContentHosts& hosts) { app_->setServerContentHosts(hosts); }
void AppUnderTest::setSessionId(const std::string& id) { app_->setSessionId(id); }
void AppUnderTest::showBonus(bool shown) { app_->showBonus(shown); }
void AppUnderTest::syncLoginScene() { app_->syncLoginScene(); }

// ---- Members the table and model tests use ----
void AppUnderTest::OnGetLeaderBoardInfoSuccess(Zuver_Ediriz::MttLeaderBoardInfoStruct* board) {
  app_->OnGetLeaderBoardInfoSuccess(board);
}
void AppUnderTest::OnGetPreviousHandInfoSuccess(Zuver_Ediriz::RummyResultStruct* result) {
  app_->OnGetPreviousHandInfoSuccess(result);
}
// The elapsed time comes before the record, unlike handlers that take the record alone. An int is
// accepted and converted to float.
void AppUnderTest::OnJoinPublicTableError(float elapsed, Zuver_Ediriz::JoinPublicTableStruct* record) {
  app_->OnJoinPublicTableError(elapsed, record);
}
void AppUnderTest::OnPickCardReceived(CPPPickCardReceived* record) { app_->OnPickCardReceived(record); }
void AppUnderTest::OnPickCardSuccess(CPPPickCardSuccess* record) { app_->OnPickCardSuccess(record); }
void AppUnderTest::OnPlayerStandUpFromTableSuccess(CPPStandupSuccess* record) {
  app_->OnPlayerStandUpFromTableSuccess(record);
}
void AppUnderTest::OnPoolPointsReceived(Zuver_Ediriz::PoolRummyPointsStruct* record) {
  app_->OnPoolPointsReceived(record);
}
void AppUnderTest::OnRummyResultReceived(Zuver_Ediriz::RummyResultStruct* record) { app_->OnRummyResultReceived(record); }
void AppUnderTest::OnRummyTournamentInfoReceived(CPPTournamentInfoStruct* record) {
  app_->OnRummyTournamentInfoReceived(record);
}
void AppUnderTest::OnTableInformationReceived(Zuver_Ediriz::TableInfoStruct* info) {
  app_->OnTableInformationReceived(info);
}
// This getter is not const and takes a flag named createOwn, so do not treat it as a pure lookup:
// pass the flag deliberately, and expect that asking for a seat may change the application.
RummyPlayerWithCards* AppUnderTest::getGamePlayerAtIndex(int seat, bool createOwn) {
  return app_->getGamePlayerAtIndex(seat, createOwn);
}
velmo::LuaHelper* AppUnderTest::getLuaHelperForStrengthCalcObject() const {
  return app_->getLuaHelperForStrengthCalcObject();
}
TableScreens* AppUnderTest::getTableScreens() const { return app_->getTableScreens(); }
engine::Sprite* AppUnderTest::getVirutalItemImageForItemAtIndex(int position) const {
  return app_->getVirutalItemImageForItemAtIndex(position);
}
void AppUnderTest::loadVirutalGiftItemImages(const velmo::VResponse* response, bool flag) {
  app_->loadVirutalGiftItemImages(response, flag);
}
// The screens object stays with the caller as far as this signature goes. If the test owns it,
// destroy it only after the application has stopped using it, and remember that getTableScreens
// hands the application's pointer to other code as well.
void AppUnderTest::setTableScreens(TableScreens* screens) { app_->setTableScreens(screens); }
void AppUnderTest::storeInvalidDeclareData(const Zuver_Ediriz::InvalidDeclareResult* result, const Card* card) {
  app_->storeInvalidDeclareData(result, card);
}
void AppUnderTest::OnAskForActiveTableError(const std::string& error) { app_->OnAskForActiveTableError(error); }
void AppUnderTest::OnGameChatMessageReceived(Zuver_Ediriz::GameMessageStruct* message) {
  app_->OnGameChatMessageReceived(message);
}
void AppUnderTest::OnGetGiftStoreItemsSuccess(CPPGiftStoreItemSuccess* item) { app_->OnGetGiftStoreItemsSuccess(item); }
void AppUnderTest::OnGetPreviousHandInfoError(const std::string& error) { app_->OnGetPreviousHandInfoError(error); }
void AppUnderTest::OnJoinActiveTableError(const std::string& tableAddress, const std::string& error) {
  app_->OnJoinActiveTableError(tableAddress, error);
}
// Integers and bools convert to each other silently, so a wrong order compiles. OnLoggedOut(true,
// false, 0, 0) means error 1, subcode 0 and both flags false, whereas OnLoggedOut(1, 0, true,
// false) reports the same error as an actual logout without the maintenance check.
void AppUnderTest::OnLoggedOut(int error, int subcode, bool actualLogout, bool checkMaintenance) {
  app_->OnLoggedOut(error, subcode, actualLogout, checkMaintenance);
}
// Takes the address of a string, so the callee may write to the caller's variable, and the string
// has to exist for the whole call. The stand-up variant below takes its id by value and moves it
// on, which leaves a named string of the caller unchanged.
void AppUnderTest::OnPlayerLeaveTableError(std::string* tableId) { app_->OnPlayerLeaveTableError(tableId); }
void AppUnderTest::OnPlayerStandUpFromTableError(std::string tableId) {
  app_->OnPlayerStandUpFromTableError(std::move(tableId));
}
void AppUnderTest::dropTableRequestsAtLogout() { app_->dropTableRequestsAtLogout(); }
bool AppUnderTest::getIsChatEnable() const { return app_->getIsChatEnable(); }
const JoinHooks& AppUnderTest::getJoinHooks() const { return app_->getJoinHooks(); }
const LoginHooks& AppUnderTest::getLoginHooks() const { return app_->getLoginHooks(); }
std::string AppUnderTest::getMyJidString() const { return app_->getMyJidString(); }
std::string AppUnderTest::getPlayerAvatar(const std::string& address) const { return app_->getPlayerAvatar(address); }
bool AppUnderTest::getTutorialWatchedStatus() const { return app_->getTutorialWatchedStatus(); }
void AppUnderTest::handCardStrengthCalcLua() { app_->handCardStrengthCalcLua(); }
bool AppUnderTest::hasInvalidDeclareData() const { return app_->hasInvalidDeclareData(); }
void AppUnderTest::initializeDefaultRummyBrainLua() { app_->initializeDefaultRummyBrainLua(); }
bool AppUnderTest::isTableReshowPending() const { return app_->isTableReshowPending(); }
void AppUnderTest::joinNewTable() { app_->joinNewTable(); }
void AppUnderTest::sendCardPick(const std::string& tableId, const std::string& card, PICK_CARD_TYPE type) {
  app_->sendCardPick(tableId, card, type);
}
// The group index travels as text, for example "2" and not 2. signalDeclaring has the same three
// string parameters in the same order, so calling one in place of the other compiles and only the
// application's reaction shows the mistake.
void AppUnderTest::sendCardThrow(const std::string& tableId, const std::string& card, const std::string& groupIndex) {
  app_->sendCardThrow(tableId, card, groupIndex);
}
void AppUnderTest::setGroupingEnabledOnTable(bool enabled) { app_->setGroupingEnabledOnTable(enabled); }
void AppUnderTest::setHandValueCardsGlowTimer(int value) { app_->setHandValueCardsGlowTimer(value); }
void AppUnderTest::setInteractive21TutorialFromLink(bool fromLink) { app_->setInteractive21TutorialFromLink(fromLink); }
void AppUnderTest::setMyLevel(const std::string& level) { app_->setMyLevel(level); }
void AppUnderTest::setPoolType(const std::string& type) { app_->setPoolType(type); }
void AppUnderTest::setVariableForShowVideo(bool showing) { app_->setVariableForShowVideo(showing); }
// Six strings in an order that is easy to get wrong: the texts b2 and b3 follow the title, while
// b1 comes first. In ("A", "T1", "", "Low", "B", "C") the switch table is "T1" and the title is
// "Low". The third argument is passed along like the rest, so its place must be kept.
void AppUnderTest::showAddCashPopupOnTable(const std::string& b1, const std::string& switchTableId,
                                           const std::string& unused, const std::string& title,
                                           const std::string& b2, const std::string& b3) {
  app_->showAddCashPopupOnTable(b1, switchTableId, unused, title, b2, b3);
}
void AppUnderTest::showGetChipsAlertWithMessage(const std::string& text, int source) {
  app_->showGetChipsAlertWithMessage(text, source);
}
void AppUnderTest::vCardReceived(const std::string& text) { app_->vCardReceived(text); }

// ---- Members the lobby and social tests use ----
void AppUnderTest::moneyInFormat(std::string& text) { RummyApplication::moneyInFormat(text); }
void AppUnderTest::OnGetRummyLevelsListSuccess(const std::vector<std::string>& levels) {
  app_->OnGetRummyLevelsListSuccess(levels);
}
// The const map keeps keys and pointers fixed, but the structs behind the pointers are not const
// and are not copied by this call. Keep them alive at least until it returns.
void AppUnderTest::OnGetRummyPoolLevelsListSuccess(
    const std::map<std::string, Zuver_Ediriz::TournamentLevelsListStruct*>& levels) {
  app_->OnGetRummyPoolLevelsListSuccess(levels);
}
void AppUnderTest::OnGetRummyTournamentLevelsListSuccess(const std::vector<Zuver_Ediriz::TournamentLevelsStruct>& levels) {
  app_->OnGetRummyTournamentLevelsListSuccess(levels);
}
void AppUnderTest::OnRealMoneyRummyTablePointsInfoListenerTask(Zuver_Ediriz::TableMoneyInfoStruct* info) {
  app_->OnRealMoneyRummyTablePointsInfoListenerTask(info);
}
void AppUnderTest::OnVipCallReply(const std::string& text) { app_->OnVipCallReply(text); }
std::vector<std::string> AppUnderTest::getLocalSavedPdms() const { return app_->getLocalSavedPdms(); }
const Zuver_Ediriz::TableConfirmationStruct* AppUnderTest::getTableConfirmation() const {
  return app_->getTableConfirmation();
}
void AppUnderTest::hidePromotionalGamesView() { app_->hidePromotionalGamesView(); }
void AppUnderTest::hideRedeemCouponCodeLayer() { app_->hideRedeemCouponCodeLayer(); }
void AppUnderTest::onPoolButtonOrderSuccess(std::vector<Zuver_Ediriz::ButtonOrderStruct>* buttons) {
  app_->onPoolButtonOrderSuccess(buttons);
}
void AppUnderTest::onTableConfirmationPopupActive(const Zuver_Ediriz::TableJoinConfirmStruct* record,
                                                  const std::string& point) {
  app_->onTableConfirmationPopupActive(record, point);
}
// The shared_ptr is moved on, so this layer adds no lasting owner. A test that wants to look at
// the message afterwards should keep its own copy of the shared_ptr. OnAdminMessageReceived takes
// the same record type as a raw pointer and shares no ownership.
void AppUnderTest::processAdminMsgData(std::shared_ptr<CPPAdminMessage> message) {
  app_->processAdminMsgData(std::move(message));
}
void AppUnderTest::removeChatLayer() { app_->removeChatLayer(); }
void AppUnderTest::removePointsTable() { app_->removePointsTable(); }
void AppUnderTest::setAddFundsRelatedData(const Zuver_Ediriz::GameStuffStruct& record) {
  app_->setAddFundsRelatedData(record);
}
void AppUnderTest::setInteractiveTutorialStarted(bool started) { app_->setInteractiveTutorialStarted(started); }
void AppUnderTest::setRealMoneyRummyPointsTableInfoStruct(Zuver_Ediriz::TableMoneyInfoStruct* info) {
  app_->setRealMoneyRummyPointsTableInfoStruct(info);
}
void AppUnderTest::setShowAdOnTopOnWinLossWindow(bool onTop) { app_->setShowAdOnTopOnWinLossWindow(onTop); }
void AppUnderTest::set_check_for_mtt(bool check) { app_->set_check_for_mtt(check); }
void AppUnderTest::showCouponCodeResponseLayer(const std::string& message, const std::string& incentive) {
  app_->showCouponCodeResponseLayer(message, incentive);
}
void AppUnderTest::showPointsTable(const std::string& tableType, bool flag) { app_->showPointsTable(tableType, flag); }
void AppUnderTest::showRedeemCouponCodeLayer(const std::string& code) { app_->showRedeemCouponCodeLayer(code); }
void AppUnderTest::showWinLoseChipsPopupDialog(const std::string& message, const std::string& actionKey, bool win) {
  app_->showWinLoseChipsPopupDialog(message, actionKey, win);
}
void AppUnderTest::updateButtonsOfPoolSelect() { app_->updateButtonsOfPoolSelect(); }
bool AppUnderTest::updateNewMessageInChatTable(const Zuver_Ediriz::GameMessageStruct& message) {
  return app_->updateNewMessageInChatTable(message);
}

// ---- Members the login, settings, web, common and tutorial tests use ----
void AppUnderTest::OnAdminMessageReceived(CPPAdminMessage* record) { app_->OnAdminMessageReceived(record); }
// The record is handed over for good, and the caller's unique_ptr is empty afterwards.
// PlayerTableInfo.h is included because the parameter is destroyed here and needs the complete
// type.
void AppUnderTest::OnGetLeaderboardFriendInfoSuccess(std::unique_ptr<Zuver_Ediriz::PlayerTableInfo> info) {
  app_->OnGetLeaderboardFriendInfoSuccess(std::move(info));
}
void AppUnderTest::OnLayerStateChange() { app_->OnLayerStateChange(); }
void AppUnderTest::OnLoggedIn() { app_->OnLoggedIn(); }
void AppUnderTest::OnRequestPreviouslyPlayedTablesInfoSuccess(
    Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* list) {
  app_->OnRequestPreviouslyPlayedTablesInfoSuccess(list);
}
void AppUnderTest::callfunctionOfSystemAlert(int button) { app_->callfunctionOfSystemAlert(button); }
void AppUnderTest::clearPendingWebViewData() { app_->clearPendingWebViewData(); }
void AppUnderTest::fbLoginDone(bool success) { app_->fbLoginDone(success); }
// Returns its own JoinHooks object, while getJoinHooks gives a reference to the application's set.
// Changing this result therefore leaves the reference returned by getJoinHooks unaffected.
JoinHooks AppUnderTest::getJoinHooksForWeb() const { return app_->getJoinHooksForWeb(); }
std::vector<int> AppUnderTest::getNoOfPlayersForPool(const std::string& poolType) const {
  return app_->getNoOfPlayersForPool(poolType);
}
// A view into the application, so fetch it again after setPendingWebViewData or
// clearPendingWebViewData instead of reusing an earlier pointer.
const appcore::WebViewData* AppUnderTest::getPendingWebViewData() const { return app_->getPendingWebViewData(); }
const PictureHooks& AppUnderTest::getPictureHooks() const { return app_->getPictureHooks(); }
const std::string& AppUnderTest::getSelectedLearnItem() const { return app_->getSelectedLearnItem(); }
const appcore::SessionSeams& AppUnderTest::getSessionSeams() const { return app_->getSessionSeams(); }
const std::vector<Zuver_Ediriz::SignUpInfoStruct>* AppUnderTest::getSignUpInfo() const { return app_->getSignUpInfo(); }
engine::Node* AppUnderTest::getSpriteWithLabel(const std::string& text, const std::string& picture,
                                               const std::string& font, const engine::Color3B& colour,
                                               float fontSize) {
  return app_->getSpriteWithLabel(text, picture, font, colour, fontSize);
}
const appcore::TableSeams& AppUnderTest::getTableSeams() const { return app_->getTableSeams(); }
const appcore::WebViewHeaderInfo& AppUnderTest::getWebviewHeaderInfo() const { return app_->getWebviewHeaderInfo(); }
bool AppUnderTest::isApkDownloadPending() const { return app_->isApkDownloadPending(); }
bool AppUnderTest::isKeepLandscape() const { return app_->isKeepLandscape(); }
bool AppUnderTest::isOtpTimerResyncPending() const { return app_->isOtpTimerResyncPending(); }
bool AppUnderTest::isTableLandscape() const { return app_->isTableLandscape(); }
bool AppUnderTest::isUpdateAccepted() const { return app_->isUpdateAccepted(); }
bool AppUnderTest::isUpdateDownloaded() const { return app_->isUpdateDownloaded(); }
bool AppUnderTest::isWebLayerAlive() const { return app_->isWebLayerAlive(); }
void AppUnderTest::onBannerDataReceived(Zuver_Ediriz::SettingBannerStruct* banners) {
  app_->onBannerDataReceived(banners);
}
void AppUnderTest::onTourneyWinnerPopUpReceived(Zuver_Ediriz::WinnerPopupStruct* winner) {
  app_->onTourneyWinnerPopUpReceived(winner);
}
void AppUnderTest::parseJsonforForceUpdate(const std::string& text) { app_->parseJsonforForceUpdate(text); }
// The link is taken by value and moved on, so a caller's named string stays as it was.
void AppUnderTest::processWebViewOpenLink(std::string url) { app_->processWebViewOpenLink(std::move(url)); }
void AppUnderTest::refreshLeaderboard() { app_->refreshLeaderboard(); }
void AppUnderTest::removeForcePopupLayer() { app_->removeForcePopupLayer(); }
void AppUnderTest::removeSceneAndUpdateOrientation() { app_->removeSceneAndUpdateOrientation(); }
void AppUnderTest::setDeepLinkValue(const std::map<std::string, std::string>& values) {
  app_->setDeepLinkValue(values);
}
void AppUnderTest::setKeepLandscape(bool keep) { app_->setKeepLandscape(keep); }
void AppUnderTest::setLoginInProgress(bool inProgress) { app_->setLoginInProgress(inProgress); }
void AppUnderTest::setPendingWebViewData(const std::string& address, const std::string& title) {
  app_->setPendingWebViewData(address, title);
}
// The four floats are passed in the order received, and nothing here names the side each belongs
// to. Use four different values in a test, so that a mixed-up order shows.
void AppUnderTest::setSafeArea(float p1, float p2, float p3, float p4) { app_->setSafeArea(p1, p2, p3, p4); }
void AppUnderTest::setSelectedLearnItem(const std::string& title) { app_->setSelectedLearnItem(title); }
void AppUnderTest::setSessionSeams(appcore::SessionSeams seams) { app_->setSessionSeams(std::move(seams)); }
void AppUnderTest::setStoreSeams(appcore::StoreSeams seams) { app_->setStoreSeams(std::move(seams)); }
// Two neighbouring bools: the orientation first, then whether help asked for it. With (true,
// false, "") the table is set to landscape without help being the cause.
void AppUnderTest::setTableLandscape(bool landscape, bool byHelp, const std::string& helpTopic) {
  app_->setTableLandscape(landscape, byHelp, helpTopic);
}
void AppUnderTest::setUpdateDownloaded(bool downloaded) { app_->setUpdateDownloaded(downloaded); }
// The function may be called long after this returns. Capture by value, or make sure that locals
// captured by reference outlive the application's last use of the runner.
void AppUnderTest::setWebDeepLinkRunner(std::function<void(const std::string& link)> run) {
  app_->setWebDeepLinkRunner(std::move(run));
}
void AppUnderTest::setWebviewHeaderInfo(const appcore::WebViewHeaderInfo& info) { app_->setWebviewHeaderInfo(info); }
void AppUnderTest::showForcePopupLayer() { app_->showForcePopupLayer(); }
void AppUnderTest::showLoginScene() { app_->showLoginScene(); }
void AppUnderTest::showMTTNotification(Zuver_Ediriz::MTTNotificationStruct* notice, bool fromPush) {
  app_->showMTTNotification(notice, fromPush);
}
void AppUnderTest::testWeb(const std::string& address) { app_->testWeb(address); }
void AppUnderTest::updateChips() { app_->updateChips(); }
void AppUnderTest::updatePlayerInfoReceived(Zuver_Ediriz::PlayerInfoUpdateStruct* info) {
  app_->updatePlayerInfoReceived(info);
}
void AppUnderTest::updateTimerInOtpLayer(const std::string& timer) { app_->updateTimerInOtpLayer(timer); }
void AppUnderTest::welcomePopupDataInfoRecived(Zuver_Ediriz::WelcomePopupDataStruct* data, bool showNow) {
  app_->welcomePopupDataInfoRecived(data, showNow);
}

// ---- Members the gallery and XMPP end-to-end tests use ----
void AppUnderTest::askActiveTableAgain() { app_->askActiveTableAgain(); }
void AppUnderTest::doVelmoLogOut() { app_->doVelmoLogOut(); }
bool AppUnderTest::getIsMoneyDeposited() const { return app_->getIsMoneyDeposited(); }
void AppUnderTest::initializeLuaWithUrlAndHash(const std::string& address, const std::string& hash) {
  app_->initializeLuaWithUrlAndHash(address, hash);
}
// Has the same parameters as the call above and differs only in the application method it reaches.
// A copy that still names the other method would compile, so check the pair when editing either.
void AppUnderTest::initializeLuaWithUrlAndHashForHandStrength(const std::string& address, const std::string& hash) {
  app_->initializeLuaWithUrlAndHashForHandStrength(address, hash);
}
bool AppUnderTest::isRequestedForJoinTable() const { return app_->isRequestedForJoinTable(); }
bool AppUnderTest::isShowBonus() const { return app_->isShowBonus(); }
// The groups are consumed by the call. Build a new CardGroups for a second declare, because the
// moved-from pointer is null.
void AppUnderTest::sendDeclareCards(const std::string& tableId, std::unique_ptr<CardGroups> groups) {
  app_->sendDeclareCards(tableId, std::move(groups));
}
void AppUnderTest::setJoinExtra(const std::string& extra) { app_->setJoinExtra(extra); }
// A raw pointer, like setTableScreens: the wrapper neither keeps nor frees the screens, so a test
// that creates them remains responsible for their lifetime.
void AppUnderTest::setScreens(AppScreens* screens) { app_->setScreens(screens); }
void AppUnderTest::signalDeclaring(const std::string& tableId, const std::string& card, const std::string& groupIndex) {
  app_->signalDeclaring(tableId, card, groupIndex);
}
void AppUnderTest::startSendCardsGroupingTimer() { app_->startSendCardsGroupingTimer(); }

}  // namespace rummy_test
