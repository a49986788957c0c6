#pragma once
// The main page ad slot ("game:iq:velmoad"). Complete, but the session does not start it.
// Lives on the XMPP thread for the connection; the callback's receiver owns
// the record.

#include <string>

#include "xmpp/records/MainPageAdInformationStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class RummyVelmoAdListenerTask : public buzz::XmppListenerTask<MainPageAdInformationStruct> {
 public:
  static constexpr char kNamespace[] = "game:iq:velmoad";

  RummyVelmoAdListenerTask();
  ~RummyVelmoAdListenerTask() override = default;

  // Never throws; returns a new record.
  static MainPageAdInformationStruct* Parse(const buzz::XmlElement* push);

 protected:
  MainPageAdInformationStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
