/*
 * Gives the listener base the query name to listen for and copies three child texts of a push into
 * a new gift record.
 */
#include "ReceiveGiftItemListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace talk_common {

namespace {
const char kNs[] = "game:iq:recvgift";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kFromId(kNs, "from_id");
const buzz::QName kToId(kNs, "to_id");
const buzz::QName kIndex(kNs, "index");
}  // namespace

using namespace Zuver_Ediriz::internal;

ReceiveGiftItemListenerTask::ReceiveGiftItemListenerTask() : XmppListenerTask(kQuery) {}

Zuver_Ediriz::GiftReceivedStruct* ReceiveGiftItemListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* gift = new Zuver_Ediriz::GiftReceivedStruct();
  const buzz::XmlElement* query = Child(push, kQuery);
  gift->from_id = Text(query, kFromId);
  gift->to_id = Text(query, kToId);
  // The index stays text like the two ids; no number is parsed here.
  gift->index = Text(query, kIndex);
  return gift;
}

}  // namespace talk_common
