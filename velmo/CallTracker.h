#pragma once
// A registry of listeners for the phone's call state. Nothing in the game
// feeds it yet; it is offered for the host side to report through.
//
// Main thread. Listeners are borrowed: remove one before it is destroyed.

#include <vector>

namespace velmo {

enum class VCallState { IDLE = 0, RINGING = 1, OFFHOOK = 2 };

class CallTrackerListener {
 public:
  virtual ~CallTrackerListener() = default;
  virtual void onCallStateChanged(VCallState state) = 0;
};

class CallTracker {
 public:
  CallTracker() = default;

  // Ignores a null listener and one already added.
  void addListener(CallTrackerListener* listener);
  // Removes it once, searching from the end; a null or absent one changes nothing.
  void removeListener(CallTrackerListener* listener);
  // Tells every listener, in the order added.
  void onCallStateChange(VCallState state);
  std::size_t listenerCount() const { return m_listeners.size(); }

 private:
  static constexpr const char* kTag = "CallTracker";
  std::vector<CallTrackerListener*> m_listeners;
};

}  // namespace velmo
