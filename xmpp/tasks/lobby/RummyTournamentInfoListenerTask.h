#pragma once
// The tournament information of a table ("rummy:iq:broadcast:tournamentinfo");
// the remaining milliseconds become an absolute deadline at parse time.
// Lives on the XMPP thread for the connection; the receiver owns the record
// (never null).

#include "xmpp/records/TournamentInfoStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class RummyTournamentInfoListenerTask : public buzz::XmppListenerTask<TournamentInfoStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:broadcast:tournamentinfo";

  RummyTournamentInfoListenerTask();
  ~RummyTournamentInfoListenerTask() override = default;

  static TournamentInfoStruct* Parse(const buzz::XmlElement* push);

 protected:
  TournamentInfoStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
