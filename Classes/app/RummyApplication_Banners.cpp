// The notification banners: texts queued on NotificationHelper and shown one
// banner at a time on the scene layer; the host's notification-bar notices.

#include "RummyApplication.h"

#include "DialogRules.h"
#include "NotificationHelper.h"
#include "velmo/GameHelper.h"
#include "engine/core/Node.h"

namespace {

constexpr const char* kBannerCrashTag = "NotificationBanner";

void breadcrumb(const char* step) { GameHelper::logCrash(kBannerCrashTag, step); }

}  // namespace

void RummyApplication::showTopAnimatedNotificationWithMessage(const std::string& text) {
  breadcrumb("showTopAnimatedNotificationWithMessage");
  showMessageNotification(text);
}

// One banner at a time: a notice that arrives while a banner shows waits in
// the queue for a tick that finds the screen free. Showing every notice at
// once would stack banners over each other, the older one unreadable.
void RummyApplication::showMessageNotification(const std::string& text) {
  if (text.empty()) return;  // nothing to say: no banner, nothing queued
  breadcrumb("showMessageNotification start");
  NotificationHelper* queue = NotificationHelper::getInstance();
  queue->pushMessage(text);
  if (!isNotificationBannerShowing()) showNextMessage();
  queue->scheduleNewSelector();
  breadcrumb("showMessageNotification end");
}

void RummyApplication::showNextMessage() {
  NotificationHelper* queue = NotificationHelper::getInstance();
  const std::vector<std::string> queued = queue->getMessageList();
  if (queued.empty()) {
    queue->unscheduleShowingNotifications();
    return;
  }
  // The banner on screen keeps it; the next tick tries again. In the
  // background nothing is drawn, so the text simply leaves the queue.
  if (!IsApplicationRunningInBackground() && isNotificationBannerShowing()) return;
  breadcrumb("showNextMessage before");
  showMessage(queued.front());
  queue->eraseMessageAt(0);
  breadcrumb("showNextMessage after");
}

bool RummyApplication::isNotificationBannerShowing() const {
  engine::Node* layer = getSceneLayer();
  return layer && layer->getChildByTag(appcore::kNotificationBannerTag);
}

void RummyApplication::showMessage(const std::string& text) {
  breadcrumb("showMessage");
  if (text.empty() || IsApplicationRunningInBackground() || !m_screens) return;
  engine::Node* layer = getSceneLayer();
  if (!layer) return;
  engine::Node* banner = m_screens->createNotificationLayer(text, getRummyGameScene() != nullptr);
  if (!banner) return;
  layer->addChild(banner, appcore::kNotificationBannerTag, appcore::kNotificationBannerTag);
}

void RummyApplication::removeNotificationMessage() {
  engine::Node* layer = getSceneLayer();
  if (layer && layer->getChildByTag(appcore::kNotificationBannerTag)) {
    layer->removeChildByTag(appcore::kNotificationBannerTag, true);
  }
}

void RummyApplication::ShowActionBarNotification(const std::string& text, bool flag, const std::string& tag,
                                                 const std::string& avatar) {
  GameHelper::ShowActionBarNotification(text, flag, tag, avatar);
}

void RummyApplication::ShowActionBarRequestNotification(const std::string& a, const std::string& b,
                                                        const std::string& c, const std::string& d,
                                                        const std::string& e) {
  GameHelper::ShowActionBarRequestNotification(a, b, c, d, e);
}
