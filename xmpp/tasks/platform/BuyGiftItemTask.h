#pragma once
// Buys a gift at a table for one or more players ("game:iq:giftbuy"); sent
// to the XMPP domain. Lives on the XMPP thread (see XmppNotifierTask).

#include "xmpp/records/GiftInfo.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace talk_common {

class BuyGiftItemTask : public buzz::XmppNotifierTask<GiftInfo> {
 public:
  BuyGiftItemTask() = default;

  // An iq "set" to `to` whose "query" holds "table_id", one "friend_id" per
  // receiver in order, "index" and "cost".
  void BuyGiftItem(buzz::Jid& to, GiftInfo& gift);

 protected:
  // A result yields the purchase read back from "query" (every field empty
  // when "query" is missing); any other reply yields null, or, when the
  // server sent its text for the player ("error" in this namespace beside the
  // stanza error), a record holding only that text.
  GiftInfo* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace talk_common
