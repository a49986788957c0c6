#pragma once
// Announces a declaration by throwing the last card ("rummy:iq:declaring");
// sent to the table. Lives on the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/records/PlayerDeclaringStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class SignalDeclareTask : public buzz::XmppNotifierTask<PlayerDeclaringStruct> {
 public:
  // "movecount" is always sent; an empty group index is left out.
  void SignalDeclaring(const std::string& to, const std::string& card, const std::string& movecount,
                       const std::string& groupIndex);

 protected:
  // ok without "query": null; ok: the declaration's deadline (now + "timeout"
  // ms). Failed: the "error" text or a fixed message.
  PlayerDeclaringStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
