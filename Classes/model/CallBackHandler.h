#pragma once
// The interface through which the table model reports to its controller and
// to the screens around the table.

#include <memory>
#include <string>

#include "RummyAnimations.h"

namespace Zuver_Ediriz {
struct GameMessageStruct;
}  // namespace Zuver_Ediriz

// Main thread. Implemented by the table controller (the first three) and by
// the application object, which forwards the UI events to the controller
// and answers the rest itself. The others do nothing unless overridden.
class CallBackHandler {
 public:
  // Takes over one UI event record.
  virtual void updateUIOnNetworkEvent(std::unique_ptr<RummyAnimations> animation) = 0;
  // That player's picture changed.
  virtual void updateAvatarForID(const std::string& playerId) = 0;
  // The table must be synchronised again.
  virtual void reSyncGame() = 0;

  // The table is shown again from the model, with the message as a notice.
  virtual void syncRummyTable(const std::string& message) {}
  // A system notification (the model asks only while the app is in the background).
  virtual void ShowActionBarNotification(const std::string& text, bool flag, const std::string& tag,
                                         const std::string& avatar) {}
  virtual void removeMessageDialog() {}
  // A table chat line to show as a bubble (borrowed for the call).
  virtual void showChatBubble(const Zuver_Ediriz::GameMessageStruct* line) {}
  virtual void updateChatTable() {}
  virtual void stopSendCardsGroupingTimer() {}
  virtual void updateGroupingCardsStructInGame() {}
  virtual void updateStateOfActivePlayersInGamePlay(int playerState) {}
  // The table no longer holds the screen's orientation.
  virtual void resetTableOrientationState() {}

 protected:
  ~CallBackHandler() = default;
};
