/*
 * Asks for the gift catalogue and builds a nested store from the reply: categories, each with its
 * gifts. The hash passed to GetGiftStoreItems waits in giftshash_ until ExtractFromPacket copies
 * it into the store of a successful reply.
 */
#include "GetGiftStoreItemsTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace talk_common {

namespace {
const char kNs[] = "game:iq:giftitems";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kCount(kNs, "count");
const buzz::QName kUrl(kNs, "url");
const buzz::QName kCategory(kNs, "category");
const buzz::QName kGiftItem(kNs, "giftitem");
const buzz::QName kName(kNs, "name");
const buzz::QName kCost(kNs, "cost");
const buzz::QName kIndex(kNs, "index");
const buzz::QName kCtype("", "ctype");
}  // namespace

using namespace Zuver_Ediriz::internal;

void GetGiftStoreItemsTask::GetGiftStoreItems(const buzz::Jid& to, const std::string& hash) {
  giftshash_ = hash;
  AddQuery(MakePacket(buzz::STR_GET, to), kQuery);
}

VirtualGiftStore* GetGiftStoreItemsTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  auto* store = new VirtualGiftStore();
  if (!ok) return store;
  // Set before the "query" check, so a result without one still carries the hash, while a failed
  // reply does not.
  store->giftshash = giftshash_;
  const buzz::XmlElement* query = Child(reply, kQuery);
  if (!query) return store;
  store->count = Text(query, kCount);
  store->url = Text(query, kUrl);
  for (const buzz::XmlElement* cat = query->FirstNamed(kCategory); cat; cat = cat->NextNamed(kCategory)) {
    VirtualGiftCategory category;
    // An attribute without a namespace, unlike the child elements around it.
    category.ctype = cat->Attr(kCtype);
    for (const buzz::XmlElement* item = cat->FirstNamed(kGiftItem); item; item = item->NextNamed(kGiftItem)) {
      category.giftitem.push_back(VirtualGift{Text(item, kName), Text(item, kCost), Text(item, kIndex)});
    }
    // Moved in only when its gifts are complete; the next turn starts with a fresh category.
    store->category.push_back(std::move(category));
  }
  return store;
}

}  // namespace talk_common
