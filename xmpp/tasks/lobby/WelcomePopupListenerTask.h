#pragma once
// The welcome popup pages ("rummy:iq:welcomepopup"). Unlike the other pushes,
// the record is null when "query" has no "welcome_popup".
// Lives on the XMPP thread for the connection; the receiver owns the record.

#include "xmpp/records/WelcomePopupDataStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class WelcomePopupListenerTask : public buzz::XmppListenerTask<WelcomePopupDataStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:welcomepopup";

  WelcomePopupListenerTask();
  ~WelcomePopupListenerTask() override = default;

  static WelcomePopupDataStruct* Parse(const buzz::XmlElement* push);

 protected:
  WelcomePopupDataStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
