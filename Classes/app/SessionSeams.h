#pragma once
// The seams of the session areas (RummyApplication::setSessionSeams):
// operations of areas built beside them, reached through these seams until
// they join. An empty seam does nothing; a question answers false, 0, "" or
// null.
//
// Main thread. Namespace appcore: the application core's plain records.

#include <functional>
#include <string>

namespace Zuver_Ediriz {
struct GameStuffStruct;
}  // namespace Zuver_Ediriz

namespace appcore {

struct SessionSeams {
  // ---- Life cycle and orientation ----
  std::function<void(bool toTable)> tableSwitchToLandscape;
  std::function<void(bool)> resetVariableForGamePlay;
  // ---- Configuration and lobby state ----
  // The kept game configuration, or null; empty: getGameStuff.
  std::function<const Zuver_Ediriz::GameStuffStruct*()> gameConfiguration;
  // Clears at login the guided-tutorial flag that the tutorial links set;
  // empty: setInteractiveTutorialStarted(false).
  std::function<void()> clearDeepLinkTableFlag;
  std::function<void()> updateIncomingMessageButton;
  // ForceUpdateLayer::startDownloadApk.
  std::function<void()> startDownloadApk;
  // ---- The login controller and the install tracker ----
  // LoginController::getUserLoginInfo ("&deviceid=..." ...).
  std::function<std::string()> loginDeviceFields;
  // LoginController::sessionIdAPI(address, body); the body carries a
  // signature: never log it.
  std::function<void(const std::string& address, const std::string& body)> postSessionIdRequest;
  // velmo::InstallTracker::getResponseString.
  std::function<std::string()> installTrackerReply;
};

}  // namespace appcore
