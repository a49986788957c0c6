#pragma once
// Asks for a VIP call back ("game:iq:vipcall"). The record is never null:
// `message` on success, the server's `error` on failure (each may be empty).
// Lives on the XMPP thread; the receiver owns the record.

#include <string>

#include "xmpp/records/CallInfoStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class VipCallNotifierTask : public buzz::XmppNotifierTask<CallInfoStruct> {
 public:
  static constexpr char kNamespace[] = "game:iq:vipcall";

  VipCallNotifierTask() = default;
  ~VipCallNotifierTask() override = default;

  // "platform" and "appversion", to `to`.
  void SendCallInfo(const buzz::Jid& to, const std::string& platform, const std::string& app_version);

  static CallInfoStruct* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  CallInfoStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override { return Parse(ok, reply); }
};

}  // namespace Zuver_Ediriz
