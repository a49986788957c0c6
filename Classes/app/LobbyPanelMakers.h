#pragma once
// The lobby panels' makers and answers (RummyApplication::setLobbyPanelMakers),
// filled by the lobby's room; an empty one makes nothing: the pool-table
// picker for a pool kind (autoreleased, not attached), and the pool chooser's
// buttons built on a chooser found on the lobby (its waiting view goes first).
//
// Main thread. Namespace appcore: the application core's records.

#include <functional>
#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace appcore {

struct LobbyPanelMakers {
  std::function<engine::Node*(const std::string& poolType)> createPoolTable;
  std::function<void(engine::Node* chooser)> fillPoolChooser;
};

}  // namespace appcore
