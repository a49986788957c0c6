#pragma once
// Sends a game message ("velmo:game:sendmessage"); defined by the protocol,
// nothing starts it. Lives on the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class GameSendMessageTask : public buzz::XmppNotifierTask<GameMessageStruct> {
 public:
  void gameSendMessage(const std::string& to, const std::string& chat, const std::string& userid);

 protected:
  // Null for a failed reply or one without "query".
  GameMessageStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
