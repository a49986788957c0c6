#pragma once
// Joins a tournament table at a level ("rummy:iq:jointournament"), asked of
// the game service. Shares JoinTournamentStruct (and its id counter) with
// the pool join. The callback gets null for a "result" without "query" and
// a record with `error` for a failed reply. Lives on the XMPP thread.

#include <map>
#include <string>

#include "xmpp/records/JoinTournamentStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class JoinTournamentTableTask : public buzz::XmppNotifierTask<JoinTournamentStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:jointournament";

  JoinTournamentTableTask() = default;
  ~JoinTournamentTableTask() override = default;

  // "level", "Extra" (when not empty), "position" (when `location` has an
  // entry; its "latitude" and "longitude") and "network_type".
  void requestTournamentTable(const buzz::Jid& to, std::map<std::string, std::string> location,
                              const std::string& network_type, int level, const std::string& extra);

  static JoinTournamentStruct* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  JoinTournamentStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override {
    return Parse(ok, reply);
  }
};

}  // namespace Zuver_Ediriz
