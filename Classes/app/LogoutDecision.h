#pragma once
// Decides what the application object does on the session's events: the
// player's message for a logout's error code, the branch after a logout
// (login screen, message, reconnect or maintenance check) with the clean-up
// of the screen that was showing, the state-change text, the maintenance
// reply and the push-token re-sends (at most three per process).
//
// Called by the application object on the main thread from OnLoggedOut,
// OnStateChange and OnSetPushTokenError; it gathers the session's and the
// screen's facts, asks here, then acts.
// Namespace appcore: the application core's plain decisions.

#include <string>

#include "SceneLayerKind.h"

namespace appcore {

// XMPP engine error numbers a logout carries.
inline constexpr int kLogoutErrorNone = 0;
inline constexpr int kLogoutErrorStream = 2;
inline constexpr int kLogoutErrorVersion = 3;
inline constexpr int kLogoutErrorUnauthorized = 4;
inline constexpr int kLogoutErrorTls = 5;
inline constexpr int kLogoutErrorConnectionClosed = 8;
inline constexpr int kLogoutErrorSocket = 10;
inline constexpr int kLogoutErrorNetworkTimeout = 11;
// The subcode of a connection closed by the TLS adapter (a refused
// certificate, a failed handshake); a socket's own close carries its errno.
inline constexpr int kClosedByTls = -1;

// The transport went (closed under the client, a socket failure, a network
// time-out): the session was lost, not refused, so it is handled as a lost
// connection (the screen kept, a reconnect while the login holds) and not
// as an error that sends the player to the login screen.
bool isLostTransport(int error);

// A stream error's subcode is the condition the server gave
// (buzz::StreamErrorCondition). Only "conflict" means another login took the
// account; every other condition ("system-shutdown" of a planned restart,
// "connection-timeout", "policy-violation", none at all...) ends this
// connection and not the login.
bool isStreamConflict(int error, int subcode);

// The session was lost, not refused: a lost transport, or a stream error
// other than a conflict.
bool isLostConnection(int error, int subcode);

// The message for an error code and subcode; empty for 0 and unknown codes.
// The TLS message carries the subcode in lower-case hexadecimal.
std::string logoutMessageFor(int error, int subcode);

// A short reason for a log line of a session's end ("stream error
// system-shutdown", "TLS refused", "connection closed"...). Never the
// server's own text.
std::string logoutReasonFor(int error, int subcode);

// The lobby's children removed, in this order, after a lost connection.
inline constexpr int kLobbyTagsRemovedOnConnectionLoss[16] = {1427, 1316, 1315, 2205, 1402, 111, 105, 112,
                                                              144,  1313, 1317, 1314, 116,  115, 113, 108};

inline constexpr const char* kLogoutNotification = "DOLOGOUTNOTIFICATION";
inline constexpr const char* kShowLoginSceneEvent = "ShowLoginScene";

// What OnLoggedOut reads.
struct LogoutFacts {
  int error = 0;
  int subcode = 0;
  bool actualLogout = false;  // asked for by the player or the system, not a lost connection
  bool checkMaintenance = false;
  SceneLayerKind layer = SceneLayerKind::kNone;  // the scene layer when the logout is handled
  bool tableSceneHasTableLayer = false;          // the table scene holds a GamePlayLayer
  std::string storedOrientation;                 // "userOrientation"
  bool xmppUserNameKnown = false;                // the client settings' user name is not empty
  std::string storedExpiry;                      // stored "0"
  double nowSeconds = 0.0;
  bool tableLayerShownAtEnd = false;      // getGamePlayLayer at the end of the handler
  bool tableSwitchedToLandscape = false;  // the table turned the screen to landscape
};

// What comes after the session data is cleared.
enum class LogoutNext {
  kLoginScreen,
  kLoginScreenWithMessage,  // popup after 3.0 s under "PopupWithDelay", a "ShowLoginScene" listener, login screen
  kReconnect,               // CMainApp::DoLoginMainApp
  kMaintenanceCheck,        // checkMaintainanceDetails, then decideAfterMaintenanceCheck
};

struct LogoutPlan {
  bool resetBonus = false;         // actual logout: next-bonus time 0 and the bonus flag false
  bool clearXmppUserName = false;  // an error code: empty the client settings' user name
  std::string message;             // for kLoginScreenWithMessage
  bool velmoLogOut = false;        // stream conflict: the player is logged out
  bool switchToPortrait = false;   // ... and toOrientation(true, false, "portrait") when stored "portrait"
  // A lost connection cleans the screen that was showing.
  bool cleanLobby = false;       // popups, points table, kLobbyTagsRemovedOnConnectionLoss, tutorial layer
  bool cleanTableScene = false;  // RummyGameScene::removedialoges
  bool pauseTableLayer = false;  // and its GamePlayLayer's actions and scheduling
  double timeLeft = 0.0;         // of the stored login, for the reconnect and maintenance decisions
  LogoutNext next = LogoutNext::kLoginScreen;
  // Every branch ends with "DOLOGOUTNOTIFICATION" and the sub-layer state 0;
  // then, when no table layer shows and the table had turned the screen:
  bool switchBackFromLandscape = false;  // clear the flag, tableSwitchToLandscape(false)
};

// The branch of OnLoggedOut. A lost connection reconnects only while a user
// name is known and the stored login has not expired (time left >= 0).
LogoutPlan decideOnLoggedOut(const LogoutFacts& facts);

// The delays between reconnects of one cycle (from a lost connection to a
// session that stays up). Attempt n waits min(cap, first * 2^n) scaled by a
// jitter factor in [1 - jitter, 1], so clients that lost the same server
// come back spread over time instead of all at once: the first retry of a
// loss spreads over 1 to 2 s. The cap is kOutageMaxDelaySeconds after an
// attempt that never opened a session (the server is away: a failed connect
// costs little, and a server that returns has every client back within that
// cap), kMaxDelaySeconds after a session that opened and dropped again. A
// cycle ends only when a session has stayed up kStableSessionSeconds: a
// connection that drops soon after each login (a flapping server) keeps
// backing off instead of logging in again every second. The maintenance
// page is asked at most once per cycle, so once per outage however often the
// server lets the client in and drops it again.
class ReconnectBackoff {
 public:
  static constexpr double kFirstDelaySeconds = 2.0;
  static constexpr double kMaxDelaySeconds = 30.0;
  static constexpr double kOutageMaxDelaySeconds = 15.0;
  static constexpr double kJitter = 0.5;
  static constexpr double kStableSessionSeconds = 60.0;

  // The delay before the next attempt; `unit` in [0, 1) picks the jitter
  // (0 gives the full delay). Counts the attempt.
  double nextDelay(double unit);
  // The delay without jitter of attempt `attempt` (0-based) under `cap`.
  static double baseDelay(int attempt, double cap = kMaxDelaySeconds);
  int attempts() const { return attempts_; }

  // True once per cycle: the first call asks the maintenance page.
  bool takeMaintenanceCheck();

  // A session opened at `now` (seconds of the engine's clock).
  void sessionOpened(double now) {
    openedAt_ = now;
    sessionUp_ = true;
  }
  // The session opened last was lost at `now`: when it had stayed up
  // kStableSessionSeconds, the cycle ends and the next delay is the first
  // again. True when it did.
  bool sessionLost(double now) {
    const bool stable = sessionUp_ && now - openedAt_ >= kStableSessionSeconds;
    lostSession_ = sessionUp_;
    sessionUp_ = false;
    if (stable) reset();
    return stable;
  }
  bool sessionUp() const { return sessionUp_; }

  // The cycle ends (the player logged out, the login screen shows).
  void reset() {
    attempts_ = 0;
    maintenanceAsked_ = false;
  }

 private:
  int attempts_ = 0;
  bool maintenanceAsked_ = false;
  bool sessionUp_ = false;
  bool lostSession_ = false;  // the last loss ended a session that had opened
  double openedAt_ = 0.0;
};

enum class AfterMaintenance { kShowMaintenancePopup, kReconnect, kLoginScreen };

// The maintenance check's completion after a lost connection.
AfterMaintenance decideAfterMaintenanceCheck(bool inMaintenance, bool xmppUserNameKnown, double timeLeft);

// OnStateChange: the loading dialog's text for the client's state (1
// "Connecting...", 2 "Logging In...", 3 "Logged In", 4 "Logged Out", any
// other state ""). State 0 changes nothing.
struct StateChangeStep {
  bool act = false;
  bool hideReconnecting = false;  // state 3: GameHelper::showReconnectingDialog(false) first
  std::string text;
};
StateChangeStep stateChangeFor(int clientState);

// The push-token re-sends after refused pushes, counted for the process.
class PushTokenRetries {
 public:
  static constexpr int kMaxResends = 3;
  static constexpr int kOpenState = 3;

  // OnSetPushTokenError: true (and counted) when fewer than three re-sends
  // happened, the session is open and the token is known.
  bool onSetPushTokenError(int clientState, const std::string& pushToken);
  int resends() const { return resends_; }

 private:
  int resends_ = 0;
};

}  // namespace appcore
