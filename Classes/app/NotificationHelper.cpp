/*
 * Keeps the queue of banner texts and a repeating scheduler timer that asks the current CommonFace
 * to show the next one. A tick does not touch the queue itself; entries leave through
 * eraseMessageAt or when the tick is stopped.
 */
#include "NotificationHelper.h"

#include "CommonFace.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

NotificationHelper* NotificationHelper::s_instance = nullptr;

NotificationHelper* NotificationHelper::getInstance() {
  // Held by this pointer for the process (never handed to the release pool).
  if (!s_instance) s_instance = new NotificationHelper();
  return s_instance;
}

NotificationHelper::~NotificationHelper() {
  // The scheduled callback captures this object, so it must be gone before the object is.
  engine::Director::getInstance()->getScheduler()->unschedule(kTickKey, this);
  if (s_instance == this) s_instance = nullptr;
}

void NotificationHelper::pushMessage(const std::string& text) { m_messageList.push_back(text); }

void NotificationHelper::eraseMessageAt(int index) {
  // The negative test comes first, since -1 cast to size_t would become a huge number.
  if (index < 0 || static_cast<std::size_t>(index) >= m_messageList.size()) return;
  m_messageList.erase(m_messageList.begin() + index);
}

bool NotificationHelper::isTickRunning() const {
  return engine::Director::getInstance()->getScheduler()->isScheduled(kTickKey, const_cast<NotificationHelper*>(this));
}

void NotificationHelper::scheduleNewSelector() {
  if (isTickRunning()) return;
  engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { showNextMessage(dt); }, this,
                                                            kTickSeconds, false, kTickKey);
}

void NotificationHelper::showNextMessage(float) {
  // Looked up on each tick, so no pointer is kept between ticks.
  if (CommonFace* app = CommonFace::current()) app->showNextMessage();
}

void NotificationHelper::unscheduleShowingNotifications() {
  engine::Director::getInstance()->getScheduler()->unschedule(kTickKey, this);
  m_messageList.clear();
}
