#pragma once
// The table shuffle notice ("rummy:iq:showtableshufflepopup"). Lives on the XMPP thread (see XmppListenerTask).

#include "TableShufflePopUpStruct.h"
#include "XmppListenerTask.h"

namespace Zuver_Ediriz {

class TableShufflePopUpListenerTask : public buzz::XmppListenerTask<TableShufflePopUpStruct> {
 public:
  TableShufflePopUpListenerTask();

 protected:
  // Never null.
  TableShufflePopUpStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
