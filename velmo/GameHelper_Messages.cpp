// GameHelper's top-of-screen messages: a queue shown one at a time, each for
// kMessageSeconds, through the host activity. Main thread.

#include "AppHooks.h"
#include "GameHelper.h"
#include "HostCalls.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

void GameHelper::showMessageNotification(const std::string& text) {
  if (text.empty()) return;
  m_messages.push_back(text);
  if (velmo::AppHooks::call(&velmo::AppHooks::isApplicationRunningInBackground)) {
    // Stale messages are not shown on return; the running tick finds the
    // queue empty and stops.
    m_messages.clear();
    return;
  }
  scheduleUpdateMessage();
}

void GameHelper::scheduleUpdateMessage() {
  if (m_messages.empty() || scheduler()->isScheduled(kMessageTickKey, this)) return;
  velmo::showTopAnimatedNotificationWithMessageJNI(m_messages.front());
  // The helper is never in a scene: it schedules on the scheduler directly,
  // not paused.
  scheduler()->schedule([this](float dt) { scheduleUpdateMessage(dt); }, this, kMessageSeconds,
                        engine::kRepeatForever, 0.0f, false, kMessageTickKey);
}

void GameHelper::scheduleUpdateMessage(float) {
  if (!m_messages.empty()) m_messages.pop_front();
  scheduler()->unschedule(kMessageTickKey, this);
  scheduleUpdateMessage();
}

void GameHelper::clearMessagesForTesting() {
  m_messages.clear();
  scheduler()->unschedule(kMessageTickKey, this);
}
