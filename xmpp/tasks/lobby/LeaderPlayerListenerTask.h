#pragma once
// The leader of a table ("rummy:iq:broadcast:leader").
// Lives on the XMPP thread for the connection; the receiver owns the record
// (never null).

#include "xmpp/records/LeaderPlayerListenerStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class LeaderPlayerListenerTask : public buzz::XmppListenerTask<LeaderPlayerListenerStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:broadcast:leader";

  LeaderPlayerListenerTask();
  ~LeaderPlayerListenerTask() override = default;

  static LeaderPlayerListenerStruct* Parse(const buzz::XmlElement* push);

 protected:
  LeaderPlayerListenerStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
