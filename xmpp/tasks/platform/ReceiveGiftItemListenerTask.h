#pragma once
// Gifts given at the player's table ("game:iq:recvgift" push). Lives on the
// XMPP thread for the whole connection (see XmppListenerTask).

#include "xmpp/records/GiftReceivedStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace talk_common {

class ReceiveGiftItemListenerTask : public buzz::XmppListenerTask<Zuver_Ediriz::GiftReceivedStruct> {
 public:
  ReceiveGiftItemListenerTask();

 protected:
  // "from_id", "to_id" and "index" of "query"; missing ones stay empty.
  Zuver_Ediriz::GiftReceivedStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace talk_common
