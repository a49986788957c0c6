#pragma once
// The seams of the store areas (RummyApplication::setStoreSeams): operations
// of areas built beside them (joins, table requests, web actions), reached
// through these seams until they join. An empty seam does nothing; a
// question answers null or "".
//
// Main thread. Namespace appcore: the application core's plain records.

#include <functional>
#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace appcore {

struct StoreSeams {
  std::function<void(const std::string& tournamentId)> joinNewTournamentTable;
  std::function<void()> joinNewTable;
  std::function<void(const std::string& tableId)> leaveTable;
  std::function<void(bool)> set_check_for_mtt;
  std::function<void(const std::string& tableId)> switchRummyTable;
  std::function<void(const std::string& address, const std::string& title, const std::string& a,
                     const std::string& b)>
      openWeb;
  std::function<void(const std::string& address)> openWebOutside;
  // The address with the user id and its signature appended (a secret: never log it).
  std::function<std::string(const std::string& address)> getPromotionalSalt;
  // The running in-app web view layer, or null; and its close (WebViewLayer::closeItemPressed(nullptr)).
  std::function<engine::Node*()> getRunninWebView;
  std::function<void(engine::Node*)> closeWebView;
  // Loads that web view layer's page again (WebViewLayer::webviewReloadNeed).
  std::function<void(engine::Node*)> reloadWebView;
};

}  // namespace appcore
