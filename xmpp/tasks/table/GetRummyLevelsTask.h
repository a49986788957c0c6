#pragma once
// Fetches the list of table levels ("rummy:iq:levels").
// Lives on the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/records/RummyLevelsStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class GetRummyLevelsTask : public buzz::XmppNotifierTask<RummyLevelsStruct> {
 public:
  void getRummyLevels(const buzz::Jid& to);

 protected:
  // Never null; a failed reply with "query" carries an error text.
  RummyLevelsStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
