#pragma once
// Tells a table that the player is back after adding cash
// ("rummy:iq:joinbackafteraddcash"). Lives on the XMPP thread.

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class JoinBackAfterAddCashNotifierTask : public buzz::XmppNotifierTask<std::string> {
 public:
  void sendDataToServer(const std::string& to);

 protected:
  // "Success" or "Error".
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
