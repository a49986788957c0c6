#pragma once
// Asks for table levels ("rummy:iq:replaytable"); sent to the game service. Defined by
// the protocol; nothing starts it.
// Lives on the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class GetRummyTableLevelsNotifierTask : public buzz::XmppNotifierTask<std::string> {
 public:
  void GetTableLevelsInfo();

 protected:
  // Always null.
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
