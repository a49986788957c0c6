#pragma once
// The queue of banner texts still to be shown, oldest first, and its tick:
// every 3.0 s, while it runs, RummyApplication::showNextMessage. The
// application object drives it (showMessageNotification pushes a text and
// shows the oldest at once); it draws nothing itself.
//
// Main thread. One instance for the process, made on first use; the node is
// never added to a scene, it only owns the timer (on the engine scheduler,
// key kTickKey, target this node). Whether the tick runs is asked of the
// scheduler, so a scheduler reset by the engine leaves no stale "running".

#include <string>
#include <vector>

#include "engine/core/Node.h"

class NotificationHelper : public engine::Node {
 public:
  static constexpr float kTickSeconds = 3.0f;
  static constexpr const char* kTickKey = "NotificationHelper::showNextMessage";

  static NotificationHelper* getInstance();

  void pushMessage(const std::string& text);
  std::vector<std::string> getMessageList() const { return m_messageList; }
  // Removes the entry at `index`, keeping the order of the rest; an index at
  // or beyond the end does nothing.
  void eraseMessageAt(int index);
  // Starts the repeating tick unless it already runs.
  void scheduleNewSelector();
  bool isTickRunning() const;
  // The tick: RummyApplication::showNextMessage (nothing without one).
  void showNextMessage(float dt);
  // Stops the tick and empties the queue.
  void unscheduleShowingNotifications();

  ~NotificationHelper() override;

 private:
  NotificationHelper() = default;

  static NotificationHelper* s_instance;
  std::vector<std::string> m_messageList;
};
