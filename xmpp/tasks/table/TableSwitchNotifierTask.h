#pragma once
// Tells a table about a switch (defined by the protocol; nothing starts it)
// ("rummy:iq:tableswitch"). Lives on the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class TableSwitchNotifierTask : public buzz::XmppNotifierTask<void> {
 public:
  void notifySwitchTable(const std::string& to, const std::string& table);

 protected:
  // Always null.
  void* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
