#pragma once
// Starts a private game; sent to the table ("rummy:iq:start"). Lives on the XMPP thread (see
// XmppNotifierTask).

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class StartGameTask : public buzz::XmppNotifierTask<std::string> {
 public:
  void StartGame(const std::string& to);

 protected:
  // ok: the table's address (null without "query"); failed: the "error" text, possibly empty.
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
