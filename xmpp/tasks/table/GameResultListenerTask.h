#pragma once
// The result of a round ("rummy:iq:broadcast:results"). Lives on the XMPP
// thread (see XmppListenerTask).

#include "xmpp/records/PlayerResultStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class GameResultListenerTask : public buzz::XmppListenerTask<RummyResultStruct> {
 public:
  GameResultListenerTask();

  // One "player" or "lplayer" element of a result; a null element gives the defaults.
  static PlayerResultStruct getPlayerResultStructObjFromElement(const buzz::XmlElement* player);

 protected:
  // Never null; the "player" lines come first, then the "lplayer" lines.
  RummyResultStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
