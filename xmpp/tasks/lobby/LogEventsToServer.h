#pragma once
// Logs an analytics event on the game server ("game:iq:logevents"). The
// callback gets only ok (the record is always null).
// Lives on the XMPP thread; the receiver owns the record.

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class LogEventsToServer : public buzz::XmppNotifierTask<void> {
 public:
  static constexpr char kNamespace[] = "game:iq:logevents";

  LogEventsToServer() = default;
  ~LogEventsToServer() override = default;

  // "event", then "value" when not empty, to `to`.
  void sendEventsToServer(const buzz::Jid& to, const std::string& event, const std::string& value);

  static void* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  void* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override { return Parse(ok, reply); }
};

}  // namespace Zuver_Ediriz
