#pragma once
// Reports the push notification that opened the game ("game:iq:push_info").
// The callback gets only ok (the record is always null). Lives on the XMPP
// thread.

#include <string>

#include "xmpp/records/CallInfoStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class PushDetailsTask : public buzz::XmppNotifierTask<CallInfoStruct> {
 public:
  static constexpr char kNamespace[] = "game:iq:push_info";

  PushDetailsTask() = default;
  ~PushDetailsTask() override = default;

  // "payload", "g_msg_id", "notification_timer", "platform", then
  // "push_image_error" when not empty; to `to`.
  void sendInfo(const buzz::Jid& to, const std::string& platform, const std::string& payload,
                const std::string& g_msg_id, const std::string& notification_timer,
                const std::string& push_image_error);

  static CallInfoStruct* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  CallInfoStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override { return Parse(ok, reply); }
};

}  // namespace Zuver_Ediriz
