/*
 * Sends a gift purchase and reads the answer back into the same record type that described the
 * request. Both directions share the element names below, so changing one of them alters what is
 * sent as well as what is understood.
 */
#include "BuyGiftItemTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace talk_common {

namespace {
const char kNs[] = "game:iq:giftbuy";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kTableId(kNs, "table_id");
const buzz::QName kFriendId(kNs, "friend_id");
const buzz::QName kIndex(kNs, "index");
const buzz::QName kCost(kNs, "cost");
const buzz::QName kError(kNs, "error");
}  // namespace

using namespace Zuver_Ediriz::internal;

void BuyGiftItemTask::BuyGiftItem(buzz::Jid& to, GiftInfo& gift) {
  buzz::XmlElement* query = AddQuery(MakePacket(buzz::STR_SET, to), kQuery);
  AddText(query, kTableId, gift.table_id);
  // Two ids give two "friend_id" elements; an empty list gives none, and the request is still
  // built.
  for (const std::string& id : gift.friend_id) AddText(query, kFriendId, id);
  AddText(query, kIndex, gift.index);
  AddText(query, kCost, gift.cost);
}

GiftInfo* BuyGiftItemTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  if (!ok) {
    // The server puts its text for the player beside the stanza error; without one there is no record.
    std::string text;
    if (reply) TextIfNotEmpty(reply, kError, &text);
    // An empty "error" element and a missing one end alike, without a record.
    if (text.empty()) return nullptr;
    auto* refused = new GiftInfo();
    refused->error = text;
    return refused;
  }
  auto* gift = new GiftInfo();
  const buzz::XmlElement* query = Child(reply, kQuery);
  // The loop below calls FirstNamed on this pointer directly, so a missing "query" has to leave
  // here.
  if (!query) return gift;
  gift->table_id = Text(query, kTableId);
  // Ids are appended in document order, and repeated ones are kept.
  for (const buzz::XmlElement* id = query->FirstNamed(kFriendId); id; id = id->NextNamed(kFriendId)) {
    gift->friend_id.push_back(id->BodyText());
  }
  gift->index = Text(query, kIndex);
  gift->cost = Text(query, kCost);
  return gift;
}

}  // namespace talk_common
