#pragma once
// Reports the notification permission status ("rummy:iq:notificationstatus"):
// "status", then "serverreply" "true" when the reply marker is not empty.
// The callback gets only ok (the record is always null). Lives on the XMPP
// thread.

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class NotifStatusNotifierTask : public buzz::XmppNotifierTask<std::string> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:notificationstatus";

  NotifStatusNotifierTask() = default;
  ~NotifStatusNotifierTask() override = default;

  // To `to` (the game-service address); the marker's own text is not sent.
  void sendNotifStatus(const std::string& to, const std::string& status, const std::string& reply_marker);

  static std::string* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override { return Parse(ok, reply); }
};

}  // namespace Zuver_Ediriz
