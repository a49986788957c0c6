#pragma once
// The server's notice of a gift purchase ("game:iq:buygiftRes" push). Nothing
// registers it yet. Lives on the XMPP thread for the whole connection (see
// XmppListenerTask).

#include <string>

#include "xmpp/tasks/XmppListenerTask.h"

namespace talk_common {

class BuyGiftItemResponseListenerTask : public buzz::XmppListenerTask<std::string> {
 public:
  BuyGiftItemResponseListenerTask();

 protected:
  // A new text: the "cost" of "query", empty when missing.
  std::string* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace talk_common
