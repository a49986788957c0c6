#pragma once
// The tournament levels ("rummy:iq:tournamentlevels"). The record is never
// null; on failure `text` holds the error. Defined; the application does not
// start it.
// Lives on the XMPP thread; the receiver owns the record.

#include <string>

#include "xmpp/records/TournamentLevelsListStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class GetRummyTournamentLevelsTask : public buzz::XmppNotifierTask<TournamentLevelsListStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:tournamentlevels";

  GetRummyTournamentLevelsTask() = default;
  ~GetRummyTournamentLevelsTask() override = default;

  static constexpr char kDefaultError[] = "Can't retrieve game levels from server.";

  // An empty "query" to `to`.
  void getRummyTournamentLevels(const buzz::Jid& to);

  static TournamentLevelsListStruct* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  TournamentLevelsListStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override {
    return Parse(ok, reply);
  }
};

}  // namespace Zuver_Ediriz
