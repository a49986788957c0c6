#pragma once
// Reports a permission the player denied ("rummy:iq:permissiondenied"). The
// callback gets only ok (the record is always null). Lives on the XMPP thread.

#include <string>

#include "xmpp/records/CallInfoStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class NotifyPermissionDenial : public buzz::XmppNotifierTask<CallInfoStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:permissiondenied";

  NotifyPermissionDenial() = default;
  ~NotifyPermissionDenial() override = default;

  // "playerid", "permission_type", "platform", to `to`.
  void sendToServer(const buzz::Jid& to, const std::string& platform, const std::string& permission_type,
                    const std::string& player_id);

  static CallInfoStruct* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  CallInfoStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override { return Parse(ok, reply); }
};

}  // namespace Zuver_Ediriz
