/*
 * Lets a lobby test replace single actions of the application while the rest keep running as
 * usual. An override looks at its own hook first: when set, the hook receives the arguments and
 * the application's method is skipped; when empty, the call goes on to RummyApplication.
 * LobbyTestApp creates that application, hands it to ScreenApp and takes its hooks from it, so a
 * test works through the wrapper alone. Hooks are looked up at the moment of the call, so what
 * matters is what is set then, not at construction.
 */
#include "tests/Classes/ui/lobby/LobbyTestApp.h"

#include <memory>

#include "tests/Classes/support/ScreenRecordingApplication.h"

// The screen harness's application whose members run the lobby tests' hooks
// when set, and the application's own otherwise.
class LobbyTestApplication : public ScreenRecordingApplication {
 public:
  using RummyApplication::LogEventToServer;
  using RummyApplication::showMessageDialog;

  void tableJoinConfirmation(const std::string& tableType, const std::string& point,
                             const std::string& level) override {
    // Returning the hook's call ends the method, so hook and application never both handle one
    // request. The same pattern holds in the methods below.
    if (hooks.tableJoinConfirmation) return hooks.tableJoinConfirmation(tableType, point, level);
    RummyApplication::tableJoinConfirmation(tableType, point, level);
  }
  void joinTable(bool twentyOneCards, const std::string& tableId, const std::string& level,
                 const std::string& source) override {
    if (hooks.joinTable) return hooks.joinTable(twentyOneCards, tableId, level, source);
    // Naming RummyApplication calls its version directly, so any override of the class in between
    // is passed over.
    RummyApplication::joinTable(twentyOneCards, tableId, level, source);
  }
  // Level and player count are both text and easy to swap: the pool picker's join arrives as "2",
  // "pool201", "2", "lobby", where the first "2" is the level and the second the players.
  void joinPoolRummyTable(const std::string& level, const std::string& poolType, const std::string& numberOfPlayers,
                          const std::string& source) override {
    if (hooks.joinPoolRummyTable) return hooks.joinPoolRummyTable(level, poolType, numberOfPlayers, source);
    RummyApplication::joinPoolRummyTable(level, poolType, numberOfPlayers, source);
  }
  void JoinTournamentTable(int level) override {
    // The tournament dialog sends its join as it leaves, so a test must let a frame pass before it
    // looks for this call.
    if (hooks.JoinTournamentTable) return hooks.JoinTournamentTable(level);
    RummyApplication::JoinTournamentTable(level);
  }
  void CreatePrivareTable(const std::string& pointValue, bool flag) override {
    if (hooks.CreatePrivareTable) return hooks.CreatePrivareTable(pointValue, flag);
    RummyApplication::CreatePrivareTable(pointValue, flag);
  }
  // An override hides any other overloads of its name in the base classes; the using line at the
  // top keeps them callable. This signature is the one that reaches the hook.
  void LogEventToServer(const std::string& name, const std::string& value) override {
    if (hooks.LogEventToServer) return hooks.LogEventToServer(name, value);
    RummyApplication::LogEventToServer(name, value);
  }
  void sendGetButtonOrder() override {
    if (hooks.sendGetButtonOrder) return hooks.sendGetButtonOrder();
    RummyApplication::sendGetButtonOrder();
  }
  void showGetChipsAlertWithMessage(const std::string& text, int source) override {
    if (hooks.showGetChipsAlertWithMessage) return hooks.showGetChipsAlertWithMessage(text, source);
    RummyApplication::showGetChipsAlertWithMessage(text, source);
  }
  void sendEventsToAppsFlyerAndSingular(const std::string& name,
                                        const std::map<std::string, std::string>& parameters) override {
    if (hooks.sendEventsToAppsFlyerAndSingular) return hooks.sendEventsToAppsFlyerAndSingular(name, parameters);
    RummyApplication::sendEventsToAppsFlyerAndSingular(name, parameters);
  }
  void logConfiguredEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
    if (hooks.logConfiguredEvent) return hooks.logConfiguredEvent(name, parameters);
    RummyApplication::logConfiguredEvent(name, parameters);
  }
  bool isgooglePlayStoreBuild() const override {
    // This hook has to answer: its result is returned to the caller in place of the application's.
    // The other hooks return nothing.
    if (hooks.isgooglePlayStoreBuild) return hooks.isgooglePlayStoreBuild();
    return RummyApplication::isgooglePlayStoreBuild();
  }
  void loginWithFbPressed() override {
    if (hooks.loginWithFbPressed) return hooks.loginWithFbPressed();
    RummyApplication::loginWithFbPressed();
  }
  void toOrientation(bool allowRotation, bool lockAfterwards, const std::string& target) override {
    // With the hook set, the application's own change of orientation does not run, so a test that
    // needs the turn must do it in the hook.
    if (hooks.toOrientation) return hooks.toOrientation(allowRotation, lockAfterwards, target);
    RummyApplication::toOrientation(allowRotation, lockAfterwards, target);
  }
  void sendPacketForVipCall() override {
    if (hooks.sendPacketForVipCall) return hooks.sendPacketForVipCall();
    RummyApplication::sendPacketForVipCall();
  }
  void GetLeaderboardFriendInfo(const std::string& friendId) override {
    if (hooks.GetLeaderboardFriendInfo) return hooks.GetLeaderboardFriendInfo(friendId);
    RummyApplication::GetLeaderboardFriendInfo(friendId);
  }
  void showChatLayerFor(const std::string& peer, bool closeOnSend) override {
    if (hooks.showChatLayerFor) return hooks.showChatLayerFor(peer, closeOnSend);
    RummyApplication::showChatLayerFor(peer, closeOnSend);
  }
  void replayTable(const std::string& tableId, const std::string& handId) override {
    if (hooks.replayTable) return hooks.replayTable(tableId, handId);
    RummyApplication::replayTable(tableId, handId);
  }
  void showMessageDialog(const std::string& text, bool showCancel) override {
    // Setting this hook keeps the application's dialog from being made, so a test that looks for
    // the dialog itself has to leave it empty.
    if (hooks.showMessageDialog) return hooks.showMessageDialog(text, showCancel);
    RummyApplication::showMessageDialog(text, showCancel);
  }
  void InviteFriend(const std::string& tableId, const std::vector<std::string>& addresses) override {
    if (hooks.InviteFriend) return hooks.InviteFriend(tableId, addresses);
    RummyApplication::InviteFriend(tableId, addresses);
  }
  void FacebookInvitationSent() override {
    if (hooks.FacebookInvitationSent) return hooks.FacebookInvitationSent();
    RummyApplication::FacebookInvitationSent();
  }

  // The hooks live in the application, where the overrides can reach them, and are public so that
  // LobbyTestApp can pick them up.
  LobbyTestApp::Hooks hooks;
};

// The application is created first and passed on as a plain pointer, because the second
// constructor needs it twice: to give it away and to reach its hooks.
LobbyTestApp::LobbyTestApp() : LobbyTestApp(new LobbyTestApplication()) {}

// The base is initialised before the members, so ScreenApp already owns the application when its
// hooks are read. The plain pointer stays usable there as long as ScreenApp keeps the object
// alive; it must not be deleted here.
LobbyTestApp::LobbyTestApp(LobbyTestApplication* app)
    : ScreenApp(std::unique_ptr<ScreenRecordingApplication>(app)), hooks(app->hooks) {}

// Defined here and not hooked: the list goes straight to the application, as a server's answer
// would.
void LobbyTestApp::OnGetLeaderBoardSuccess(const Zuver_Ediriz::LeaderInfoStructList* list) {
  get()->OnGetLeaderBoardSuccess(list);
}
