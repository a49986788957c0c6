#pragma once
// Fetches the predefined chat messages ("game:iq:pdm"); sent to the game
// service. Lives on the XMPP thread (see XmppNotifierTask).

#include "xmpp/records/GamePdmsStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace talk_common {

class GetPdmsTask : public buzz::XmppNotifierTask<Zuver_Ediriz::GamePdmsStruct> {
 public:
  // An iq "get" to `to` with an empty "query".
  void GetPdms(const buzz::Jid& to);

 protected:
  // Always a new record; the "pdm" texts of a result's "query", else empty.
  Zuver_Ediriz::GamePdmsStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace talk_common
