#pragma once
// Answers a private-table invitation ("rummy:iq:invitereply"). The record is
// the table's bare address on success (null without "query"), or the error
// text on failure.
// Lives on the XMPP thread; the receiver owns the record.

#include <string>
#include <vector>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class ReplyInviteToPrivateTableTask : public buzz::XmppNotifierTask<std::string> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:invitereply";

  ReplyInviteToPrivateTableTask() = default;
  ~ReplyInviteToPrivateTableTask() override = default;

  static constexpr char kDefaultError[] = "Error occured while syncing game";
  // An empty "accept" or "deny", to `to` (the invitation's table).
  void ReplyInvite(const std::string& to, bool accept);

  static std::string* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override { return Parse(ok, reply); }
};

}  // namespace Zuver_Ediriz
