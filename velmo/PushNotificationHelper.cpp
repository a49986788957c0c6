/*
 * Keeps the push token and passes it on: the host is asked for it, and its answer is stored,
 * announced as an engine event and given to the XMPP client. Enabling again reuses a stored token
 * through the same path.
 */
#include "PushNotificationHelper.h"

#include "AppHooks.h"
#include "HostCalls.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"

namespace velmo {

PushNotificationHelper* PushNotificationHelper::getInstance() {
  static PushNotificationHelper* const instance = new PushNotificationHelper();
  return instance;
}

void PushNotificationHelper::OnPushTokenReceived(const std::string& token) {
  m_token = token;
  // The lambda holds its own copy of the token, so a later token does not change what this call
  // hands over.
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([token] {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kPushTokenEvent);
    if (AppHooks::call(&AppHooks::isJabberInitialised)) AppHooks::call(&AppHooks::setPushToken, token);
  });
}

void PushNotificationHelper::GetPushToken() { getPushToken_JNI(); }

void PushNotificationHelper::EnablePushNotification() {
  if (!m_token.empty()) {
    OnPushTokenReceived(m_token);
    return;
  }
  getPushToken_JNI();
}

// Since the stored token is kept, enabling again needs no new request to the host.
void PushNotificationHelper::DisablePushNotification() { AppHooks::call(&AppHooks::setPushToken, std::string()); }

}  // namespace velmo
