#pragma once
// Picks the face-up card or the top of the deck ("rummy:iq:cardpick"); sent to
// the table. Lives on the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/records/PickCardStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class PickCardTask : public buzz::XmppNotifierTask<PickCardStruct> {
 public:
  // From the deck the card is not sent; an empty move count is left out.
  void SendPick(const std::string& to, const std::string& card, bool fromTable, const std::string& movecount);

 protected:
  // ok without "query": null. Failed: a record with the "error" text (empty
  // when missing), and no table when "query" is missing.
  PickCardStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
