#pragma once
// Ladder widget updates ("rummy:iq:ladderevent"); timers become absolute
// deadlines at parse time.
// Lives on the XMPP thread for the connection; the receiver owns the record
// (never null).

#include "xmpp/records/updatedInfoOfWidgetList.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class NewLadderEventListenerTask : public buzz::XmppListenerTask<updatedInfoOfWidgetList> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:ladderevent";

  NewLadderEventListenerTask();
  ~NewLadderEventListenerTask() override = default;

  static updatedInfoOfWidgetList* Parse(const buzz::XmlElement* push);

 protected:
  updatedInfoOfWidgetList* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
