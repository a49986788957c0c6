#pragma once
// Asks for the gift store's catalogue hash ("game:iq:giftshash"); sent to the
// XMPP domain. Lives on the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace talk_common {

class GetGiftStoreHashTask : public buzz::XmppNotifierTask<std::string> {
 public:
  GetGiftStoreHashTask() = default;

  // An iq "get" to `to` with an empty "query".
  void GetGiftStoreHash(buzz::Jid to);

 protected:
  // Always a new text: the "giftshash" of a result, empty otherwise.
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace talk_common
