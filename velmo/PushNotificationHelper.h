#pragma once
// The device's push-notification token: obtained by the host from the push
// service, announced inside the engine with the custom event "PUSHTOKEN" and
// handed to the XMPP client (through AppHooks) so the game server can reach
// this device. The token lives for the process only and is never logged.
//
// Main thread; the host's native onPushTokenReceived (any thread) only posts
// OnPushTokenReceived to the main thread (HostCallbacks installs it).

#include <string>

namespace velmo {

class PushNotificationHelper {
 public:
  static constexpr const char* kPushTokenEvent = "PUSHTOKEN";

  static PushNotificationHelper* getInstance();

  // Stores the token (also an empty one), then, on the main thread,
  // dispatches "PUSHTOKEN" and hands the token to the XMPP client when it
  // exists.
  void OnPushTokenReceived(const std::string& token);
  const std::string& getUserPushToken() const { return m_token; }
  // Asks the host for the token.
  void GetPushToken();
  // With a stored token, announces and hands it over again; else asks the host.
  void EnablePushNotification();
  // Hands an empty token to the XMPP client; the stored token stays.
  void DisablePushNotification();

  void resetForTesting() { m_token.clear(); }

 private:
  PushNotificationHelper() = default;
  std::string m_token;
};

}  // namespace velmo
