#pragma once
// An invitation to a private table, or its withdrawal ("rummy:iq:invitation").
// Lives on the XMPP thread for the connection; the receiver owns the record
// (never null).

#include "xmpp/records/InviteReceivedStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class FriendInvitationListenerTask : public buzz::XmppListenerTask<InviteReceivedStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:invitation";

  FriendInvitationListenerTask();
  ~FriendInvitationListenerTask() override = default;

  static InviteReceivedStruct* Parse(const buzz::XmlElement* push);

 protected:
  InviteReceivedStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
