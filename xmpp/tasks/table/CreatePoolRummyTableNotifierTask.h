#pragma once
// Joins a pool table ("rummy:iq:joinpool"); sent to the game service.
// Lives on the XMPP thread (see XmppNotifierTask).

#include <map>
#include <string>

#include "xmpp/records/JoinTournamentStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class CreatePoolRummyTableNotifierTask : public buzz::XmppNotifierTask<JoinTournamentStruct> {
 public:
  // "level", "pool_type", "no_of_player" and "network_type" are always sent.
  void createPoolRummyTable(const std::string& level, const std::string& pool_type,
                            const std::string& number_of_players, const std::map<std::string, std::string>& location,
                            const std::string& network_type);

 protected:
  // ok: the table and its level (null without "query"); else the iq's
  // "error" text and the "buy_chip" flag.
  JoinTournamentStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
