#pragma once
// Asks to replay one recently played hand; sent to the game service ("rummy:iq:replaytable").
// Lives on the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class ReplayTableRoundNotifierTask : public buzz::XmppNotifierTask<std::string> {
 public:
  void playTable(const std::string& tableid, const std::string& handid);

 protected:
  // Always null: the callback learns only ok.
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
