#pragma once
// Sends the declared hand as card groups ("rummy:iq:declare"); sent to the
// table. Lives on the XMPP thread (see XmppNotifierTask).

#include <string>
#include <vector>

#include "xmpp/records/DeclareSuccessStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class SendDeclareCardsTask : public buzz::XmppNotifierTask<DeclareSuccessStruct> {
 public:
  // One "house" per group (also for an empty one); "movecount" always.
  void SendDeclareCards(const std::string& to, const std::string& platform, const std::string& version,
                        const std::vector<std::vector<std::string>>& groups, const std::string& movecount);

 protected:
  // Never null. ok: the table and the declaration screen's ad; failed: the
  // "error" text or a fixed message.
  DeclareSuccessStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
