#pragma once
// The server asks the player to confirm a tournament seat
// ("rummy:iq:mttconfirm"). Lives on the XMPP thread for the connection; the
// receiver owns the record (never null).

#include "xmpp/records/MTTConfirmStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class MTTConfirmListenerTask : public buzz::XmppListenerTask<MTTConfirmStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:mttconfirm";

  MTTConfirmListenerTask();
  ~MTTConfirmListenerTask() override = default;

  static MTTConfirmStruct* Parse(const buzz::XmlElement* push);

 protected:
  MTTConfirmStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
