#pragma once
// The application object of the lobby's screen tests: the screen harness's
// application with a hook for each member a lobby test records or replaces
// (the server requests, joins, events and pages the lobby, its choosers and
// popups ask for). A hook that is set runs in place of the application's
// member; one left empty leaves the application's own. A test derives its
// recording from this class, sets the hooks in its constructor and puts it
// in place with ScreenHarness::useApplication. LobbyTestApp.cpp holds the
// application object itself.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/Classes/support/ScreenHarness.h"

class LobbyTestApplication;  // LobbyTestApp.cpp
namespace Zuver_Ediriz {
struct LeaderInfoStructList;
}  // namespace Zuver_Ediriz

class LobbyTestApp : public ScreenApp {
 public:
  struct Hooks {
    std::function<void(const std::string& tableType, const std::string& point, const std::string& level)>
        tableJoinConfirmation;
    std::function<void(bool twentyOneCards, const std::string& tableId, const std::string& level,
                       const std::string& source)>
        joinTable;
    std::function<void(const std::string& level, const std::string& poolType, const std::string& numberOfPlayers,
                       const std::string& source)>
        joinPoolRummyTable;
    std::function<void(int level)> JoinTournamentTable;
    std::function<void(const std::string& pointValue, bool flag)> CreatePrivareTable;
    std::function<void(const std::string& name, const std::string& value)> LogEventToServer;
    std::function<void()> sendGetButtonOrder;
    std::function<void(const std::string& text, int source)> showGetChipsAlertWithMessage;
    std::function<void(const std::string& name, const std::map<std::string, std::string>& parameters)>
        sendEventsToAppsFlyerAndSingular;
    std::function<void(const std::string& name, const std::map<std::string, std::string>& parameters)>
        logConfiguredEvent;
    std::function<bool()> isgooglePlayStoreBuild;
    std::function<void()> loginWithFbPressed;
    std::function<void(bool allowRotation, bool lockAfterwards, const std::string& target)> toOrientation;
    std::function<void()> sendPacketForVipCall;
    std::function<void(const std::string& friendId)> GetLeaderboardFriendInfo;
    std::function<void(const std::string& peer, bool closeOnSend)> showChatLayerFor;
    std::function<void(const std::string& tableId, const std::string& handId)> replayTable;
    std::function<void(const std::string& text, bool showCancel)> showMessageDialog;
    std::function<void(const std::string& tableId, const std::vector<std::string>& addresses)> InviteFriend;
    std::function<void()> FacebookInvitationSent;
  };

  // A plain application with no hook set.
  LobbyTestApp();

  // The application's hooks (its own), set by the test.
  Hooks& hooks;

  // Members of the application the lobby tests use, forwarded.
  void OnGetLeaderBoardSuccess(const Zuver_Ediriz::LeaderInfoStructList* list);

 private:
  explicit LobbyTestApp(LobbyTestApplication* app);  // takes it over
};
