#pragma once
// The server's order to move to another table ("rummy:iq:broadcast:switchtable");
// it carries nothing, so the callback gets null. Lives on the XMPP thread
// (see XmppListenerTask).

#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class SwitchTableListenerTask : public buzz::XmppListenerTask<void> {
 public:
  SwitchTableListenerTask();

 protected:
  void* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
