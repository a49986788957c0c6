#pragma once
// A friend accepted or refused an invitation ("rummy:iq:invitationreply").
// Lives on the XMPP thread for the connection; the receiver owns the record
// (never null).

#include "xmpp/records/NewGameRequestStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class ReplyOfInvitationListenerTask : public buzz::XmppListenerTask<NewGameRequestStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:invitationreply";

  ReplyOfInvitationListenerTask();
  ~ReplyOfInvitationListenerTask() override = default;

  static NewGameRequestStruct* Parse(const buzz::XmlElement* push);

 protected:
  NewGameRequestStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
