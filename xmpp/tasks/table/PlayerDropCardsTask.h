#pragma once
// Drops out of the deal ("rummy:iq:drop"); sent to the table. Lives on the
// XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class PlayerDropCardsTask : public buzz::XmppNotifierTask<std::string> {
 public:
  void DropCards(const std::string& to);

 protected:
  // The table's bare address, whatever ok is; a refusal shows by ok alone.
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
