#pragma once
// The table shuffle notice ("rummy:iq:showtableshufflepopup"). Lives on the XMPP thread (see XmppListenerTask).

#include "xmpp/records/TableShufflePopUpStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class TableShufflePopUpListenerTask : public buzz::XmppListenerTask<TableShufflePopUpStruct> {
 public:
  TableShufflePopUpListenerTask();

 protected:
  // Never null.
  TableShufflePopUpStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
