#pragma once
// Blocks or unblocks a player's table chat ("game:iq:chatactions"); sent to
// the table. Lives on the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/records/GameChatActionStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace talk_common {

class GameChatActionsTask : public buzz::XmppNotifierTask<GameChatActionStruct> {
 public:
  GameChatActionsTask() = default;

  // An iq "set" to `to` whose "query" holds "playerid", then an empty "block"
  // or "unblock" for those two actions; any other action adds neither.
  void performChatActionFor(const std::string& to, const std::string& playerid, const std::string& action);

 protected:
  // Always a new record with the table's bare address in `from`; a result
  // adds "playerid" and the action found in "query" ("unblock" wins over
  // "block"); a failure leaves `error` empty.
  GameChatActionStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace talk_common
