#pragma once
// The interface through which the table model reports to its controller.

#include <memory>
#include <string>

#include "Classes/model/RummyAnimations.h"

// Main thread. Implemented by the table controller.
class CallBackHandler {
 public:
  // Takes over one UI event record.
  virtual void updateUIOnNetworkEvent(std::unique_ptr<RummyAnimations> animation) = 0;
  // That player's picture changed.
  virtual void updateAvatarForID(const std::string& playerId) = 0;
  // The table must be synchronised again.
  virtual void reSyncGame() = 0;

 protected:
  ~CallBackHandler() = default;
};
