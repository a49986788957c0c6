#pragma once
// The pending private-table invitations ("rummy:iq:invitations"); the record
// is null only for a "result" without "query".
// Lives on the XMPP thread; the receiver owns the record.

#include <string>
#include <vector>

#include "xmpp/records/InviteReceivedStructList.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class GetInvitationListTask : public buzz::XmppNotifierTask<InviteReceivedStructList> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:invitations";

  GetInvitationListTask() = default;
  ~GetInvitationListTask() override = default;

  static constexpr char kDefaultError[] = "Error occured while retrieving invitation list";
  // An empty "query" to `to`.
  void getInvitationList(const std::string& to);

  static InviteReceivedStructList* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  InviteReceivedStructList* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override {
    return Parse(ok, reply);
  }
};

}  // namespace Zuver_Ediriz
