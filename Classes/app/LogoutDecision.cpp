/*
 * Turns the end of a session and its later events into plain values that the caller acts on. The
 * error classifiers split a logout into refused or lost; decideOnLoggedOut builds its plan on that
 * split and leaves lost connections to planLostConnection, which picks the maintenance check, a
 * reconnect or the login screen. The plan's time left is what decideAfterMaintenanceCheck needs
 * later. ReconnectBackoff and PushTokenRetries keep counters between calls, so their answers
 * depend on earlier ones.
 */
#include "LogoutDecision.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "Orientation.h"
#include "StartupDecisions.h"
#include "jingle/buzz/StreamError.h"

namespace appcore {

std::string logoutMessageFor(int error, int subcode) {
  switch (error) {
    case kLogoutErrorStream:
      return isStreamConflict(error, subcode) ? "This user has signed in from some other location."
                          : "Unable to connect or disconnect from the server. Check your connection settings.";
    case kLogoutErrorVersion:
      return "This version of Jabber running on the remote sever is not supported.";
    case kLogoutErrorUnauthorized:
      return "User is not authorised (Check your user name and password)";
    case kLogoutErrorTls: {
      // A 32-bit subcode takes at most eight hex digits, so the buffer has room to spare: 255
      // prints as ff, -1 as ffffffff.
      char hex[16];
      std::snprintf(hex, sizeof(hex), "%x", static_cast<unsigned>(subcode));
      return std::string("TLS could not be negotiated. Error code (0x") + hex +
             "). To continue select \"Ignore bad certificate\" in the advanced tab of the login settings dialog.";
    }
    // The empty text matters to decideOnLoggedOut: a refused session without a message, such as
    // error 1, goes to the login screen with no popup.
    default:
      return std::string();
  }
}

std::string logoutReasonFor(int error, int subcode) {
  switch (error) {
    case kLogoutErrorNone:
      return "closed by the client (a request or ping timed out)";
    case kLogoutErrorStream: {
      const std::string_view name =
          buzz::StreamErrorConditionName(static_cast<buzz::StreamErrorCondition>(subcode));
      return "stream error " + std::string(name.empty() ? "without condition" : name);
    }
    case kLogoutErrorVersion:
      return "stream version refused";
    case kLogoutErrorUnauthorized:
      return "login refused";
    case kLogoutErrorTls:
      return "TLS refused";
    case kLogoutErrorConnectionClosed:
      // The subcode is the socket's errno, or the TLS adapter's -1 (the
      // server's certificate refused, or the handshake failed: it logged why).
      return subcode == kClosedByTls ? "connection closed by TLS (certificate refused or handshake failed)"
                                        : "connection closed";
    case kLogoutErrorSocket:
      return "socket error";
    case kLogoutErrorNetworkTimeout:
      return "network time-out";
    default:
      return "error " + std::to_string(error);
  }
}

bool isLostTransport(int error) {
  return error == kLogoutErrorConnectionClosed || error == kLogoutErrorSocket || error == kLogoutErrorNetworkTimeout;
}

bool isStreamConflict(int error, int subcode) {
  return error == kLogoutErrorStream && subcode == static_cast<int>(buzz::StreamErrorCondition::kConflict);
}

bool isLostConnection(int error, int subcode) {
  // Errors 3, 4 and 5 never count as lost. Error 2 does for every subcode but the conflict one, so
  // an unknown condition still allows a reconnect.
  return isLostTransport(error) || (error == kLogoutErrorStream && !isStreamConflict(error, subcode));
}

namespace {

void planLostConnection(const LogoutFacts& facts, LogoutPlan* plan) {
  if (facts.layer == SceneLayerKind::kLobby) plan->cleanLobby = true;
  if (facts.layer == SceneLayerKind::kTableScene) {
    plan->cleanTableScene = true;
    plan->pauseTableLayer = facts.tableSceneHasTableLayer;
  }
  plan->timeLeft = storedLoginTimeLeft(facts.storedExpiry, facts.nowSeconds);
  // The maintenance check comes before the reconnect test, so a due check is made even when the
  // login has expired. The time left is already in the plan by then, for the decision that follows
  // the check.
  if (facts.checkMaintenance) {
    plan->next = LogoutNext::kMaintenanceCheck;
  } else if (facts.xmppUserNameKnown && plan->timeLeft >= 0.0) {
    plan->next = LogoutNext::kReconnect;
  } else {
    plan->next = LogoutNext::kLoginScreen;
  }
}

}  // namespace

LogoutPlan decideOnLoggedOut(const LogoutFacts& facts) {
  LogoutPlan plan;
  plan.resetBonus = facts.actualLogout;
  // Only refusals enter here. Error 8 is lost and skips this branch, keeping the user name that a
  // reconnect needs; error 4 clears it.
  if (facts.error != kLogoutErrorNone && !isLostConnection(facts.error, facts.subcode)) {
    plan.clearXmppUserName = true;
    plan.message = logoutMessageFor(facts.error, facts.subcode);
    if (isStreamConflict(facts.error, facts.subcode)) {
      plan.velmoLogOut = true;
      plan.switchToPortrait = facts.storedOrientation == kPortrait;
    }
    plan.next = plan.message.empty() ? LogoutNext::kLoginScreen : LogoutNext::kLoginScreenWithMessage;
  } else if (facts.actualLogout) {
    // A logout that was asked for ends here even if the transport failed as well, so no screen
    // clean-up is planned and no reconnect follows.
    plan.next = LogoutNext::kLoginScreen;
  } else {
    // Error 0 also arrives here when nobody asked for the logout, as when the client closes after
    // a timed-out ping.
    planLostConnection(facts, &plan);
  }
  plan.switchBackFromLandscape = !facts.tableLayerShownAtEnd && facts.tableSwitchedToLandscape;
  return plan;
}

AfterMaintenance decideAfterMaintenanceCheck(bool inMaintenance, bool xmppUserNameKnown, double timeLeft) {
  if (inMaintenance) return AfterMaintenance::kShowMaintenancePopup;
  if (xmppUserNameKnown && timeLeft >= 0.0) return AfterMaintenance::kReconnect;
  return AfterMaintenance::kLoginScreen;
}

double ReconnectBackoff::baseDelay(int attempt, double cap) {
  // The clamp bounds the exponent, and a negative attempt counts as 0. With a cap of 30, attempts
  // 0 to 4 give 2, 4, 8, 16 and 30 s; with a cap of 15, attempt 3 already gives 15.
  const int doublings = std::clamp(attempt, 0, 30);
  return std::min(cap, kFirstDelaySeconds * std::ldexp(1.0, doublings));
}

double ReconnectBackoff::nextDelay(double unit) {
  // The clamp keeps the unit inside [0, 1], so the delay inside its window.
  const double jitter = std::clamp(unit, 0.0, 1.0) * kJitter;
  const double cap = lostSession_ ? kMaxDelaySeconds : kOutageMaxDelaySeconds;
  // Uses the count before it is raised, so the first delay of a cycle is attempt 0: unit 0.5 gives
  // 2 * (1 - 0.25) = 1.5 s.
  const double delay = baseDelay(attempts_, cap) * (1.0 - jitter);
  // Stopping at 1000 keeps the counter from overflowing; the delay has long reached its cap.
  if (attempts_ < 1000) ++attempts_;
  return delay;
}

bool ReconnectBackoff::takeMaintenanceCheck() {
  if (maintenanceAsked_) return false;
  maintenanceAsked_ = true;
  return true;
}

StateChangeStep stateChangeFor(int clientState) {
  StateChangeStep step;
  // State 0 leaves act false, while an unlisted state such as 7 sets act with an empty text.
  if (clientState == 0) return step;
  step.act = true;
  switch (clientState) {
    case 1:
      step.text = "Connecting...";
      break;
    case 2:
      step.text = "Logging In...";
      break;
    case 3:
      step.text = "Logged In";
      step.hideReconnecting = true;
      break;
    case 4:
      step.text = "Logged Out";
      break;
    default:
      break;
  }
  return step;
}

bool PushTokenRetries::onSetPushTokenError(int clientState, const std::string& pushToken) {
  // A refused call leaves the count alone, so errors met while the session is closed use up none
  // of the three re-sends.
  if (resends_ >= kMaxResends || clientState != kOpenState || pushToken.empty()) return false;
  ++resends_;
  return true;
}

}  // namespace appcore
