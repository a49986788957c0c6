#pragma once
// The tournament winner page ("rummy:iq:mtt:winnerpopup").
// Lives on the XMPP thread for the connection; the receiver owns the record
// (never null).

#include "xmpp/records/WinnerPopupStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class WinnerPopupListenerTask : public buzz::XmppListenerTask<WinnerPopupStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:mtt:winnerpopup";

  WinnerPopupListenerTask();
  ~WinnerPopupListenerTask() override = default;

  static WinnerPopupStruct* Parse(const buzz::XmlElement* push);

 protected:
  WinnerPopupStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
