#pragma once
// Asks for the gift catalogue ("game:iq:giftitems"); sent to the XMPP domain.
// The hash the catalogue is asked for is kept and given back in the record.
// Lives on the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/records/VirtualGiftStore.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace talk_common {

class GetGiftStoreItemsTask : public buzz::XmppNotifierTask<VirtualGiftStore> {
 public:
  GetGiftStoreItemsTask() = default;

  // An iq "get" to `to` with an empty "query"; the hash is not sent.
  void GetGiftStoreItems(const buzz::Jid& to, const std::string& hash);

 protected:
  // Always a new store: empty unless the reply is a result; a result fills
  // the kept hash, "count", "url" and the categories in document order.
  VirtualGiftStore* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;

 private:
  std::string giftshash_;
};

}  // namespace talk_common
