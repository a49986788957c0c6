#pragma once
// Registers for or withdraws from a tournament ("rummy:iq:tournamentregister").
// The callback's record is never null; a failed reply carries `error`.
// Lives on the XMPP thread.

#include <string>

#include "xmpp/records/LadderTournamentJoinStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class TournamentRegisterNotifierTask : public buzz::XmppNotifierTask<LadderTournamentJoinStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:tournamentregister";
  static constexpr char kDefaultError[] = "Error occured while registering. Please try again.";

  TournamentRegisterNotifierTask() = default;
  ~TournamentRegisterNotifierTask() override = default;

  // "id", to `to`.
  void registerTournament(const std::string& to, const std::string& id);
  // "id" and an empty "withdraw", to `to`.
  void withdrawTournament(const std::string& to, const std::string& id);

  static LadderTournamentJoinStruct* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  LadderTournamentJoinStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override {
    return Parse(ok, reply);
  }
};

}  // namespace Zuver_Ediriz
