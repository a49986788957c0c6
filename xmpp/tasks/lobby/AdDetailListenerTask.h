#pragma once
// One ad ("rummy:iq:broadcast:addetail"). Complete, but the session does not start it.
// Lives on the XMPP thread for the connection; the callback's receiver owns
// the record.

#include <string>

#include "xmpp/records/AdDetailStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class AdDetailListenerTask : public buzz::XmppListenerTask<AdDetailStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:broadcast:addetail";

  AdDetailListenerTask();
  ~AdDetailListenerTask() override = default;

  // Never throws; returns a new record.
  static AdDetailStruct* Parse(const buzz::XmlElement* push);

 protected:
  AdDetailStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
