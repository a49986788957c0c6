#pragma once
// Leaves a table; sent to the table ("rummy:iq:leavetable"). Lives on the XMPP thread (see
// XmppNotifierTask).

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class PlayerLeaveTableTask : public buzz::XmppNotifierTask<std::string> {
 public:
  void LeaveTable(const std::string& to, int level);

 protected:
  // ok: the table's address (null without "query"); failed: the error text, or null without one.
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
