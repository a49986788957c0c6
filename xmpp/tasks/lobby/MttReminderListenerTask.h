#pragma once
// A tournament the player registered for ("rummy:iq:mttupdatealarm").
// Lives on the XMPP thread for the connection; the receiver owns the record
// (never null).

#include "xmpp/records/RegisteredMttInfo.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class MttReminderListenerTask : public buzz::XmppListenerTask<RegisteredMttInfo> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:mttupdatealarm";

  MttReminderListenerTask();
  ~MttReminderListenerTask() override = default;

  static RegisteredMttInfo* Parse(const buzz::XmlElement* push);

 protected:
  RegisteredMttInfo* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
