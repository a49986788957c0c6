#pragma once
// Throws a card onto the face-up pile ("rummy:iq:cardthrow"); sent to the
// table. Lives on the XMPP thread (see XmppNotifierTask).

#include <string>
#include <vector>

#include "xmpp/records/TableCardReceivedStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class ThrowCardTask : public buzz::XmppNotifierTask<TableCardReceivedStruct> {
 public:
  // Empty move count and group index are left out.
  void SendThrow(const std::string& to, const std::string& card, const std::vector<std::string>& handcards,
                 const std::string& movecount, const std::string& groupIndex, int handStrength,
                 const std::string& handStrengthVersion);

 protected:
  // ok without "query": null. Failed: the "error" text or a fixed message.
  TableCardReceivedStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
