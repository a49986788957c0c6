#pragma once
// Reports that a reminder for a tournament was set on the device
// ("rummy:iq:devicereminderset"). The callback gets only ok (the record is
// always null). Lives on the XMPP thread.

#include <string>

#include "xmpp/records/MTTReminderSetStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class MTTReminderSetNotifierTask : public buzz::XmppNotifierTask<MTTReminderSetStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:devicereminderset";

  MTTReminderSetNotifierTask() = default;
  ~MTTReminderSetNotifierTask() override = default;

  // "mtt_id", to `to`.
  void sendMttIdToServer(const std::string& to, const std::string& mtt_id);

  static MTTReminderSetStruct* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  MTTReminderSetStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override {
    return Parse(ok, reply);
  }
};

}  // namespace Zuver_Ediriz
