#pragma once
// Moves to another table of the same kind; sent to the current table ("rummy:iq:switchtable").
// Lives on the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class SwitchTableTask : public buzz::XmppNotifierTask<std::string> {
 public:
  // An empty table level is left out.
  void switchTable(const std::string& to, const std::string& table_level, const std::string& latitude,
                   const std::string& longitude, const std::string& network_type);

 protected:
  // ok: null; failed: the iq's "error" text or a fixed message.
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
