/*
 * Requests the store list for one platform and flattens the reply into a single record of offers
 * and products. Parse is static and keeps no state; it goes over the query once per element name,
 * and the order of these passes matters because some work on what earlier ones added. Offers and
 * products are allocated one by one and held in the record as raw pointers.
 */
#include "GetProductListTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace talk_common {

namespace {
using Zuver_Ediriz::OfferStruct;
using Zuver_Ediriz::ProductAndOfferInfoStruct;
using Zuver_Ediriz::ProductInfoStruct;
namespace internal = Zuver_Ediriz::internal;

// Built on first use and then shared by the request and the parser.
const internal::Names& N() {
  static const internal::Names names(GetProductListTask::kNamespace);
  return names;
}

void AddOffers(const buzz::XmlElement* query, const char* name, int kind, ProductAndOfferInfoStruct* record) {
  internal::ForEachNamed(query, N()(name), [&](const buzz::XmlElement& e) {
    auto* offer = new OfferStruct();
    offer->offerText = offer->offerTextCopy = e.BodyText();
    offer->offerKind = kind;
    record->offers.push_back(offer);
  });
}

void AddProducts(const buzz::XmlElement* parent, const char* name, bool subscription, bool listed,
                 ProductAndOfferInfoStruct* record) {
  internal::ForEachNamed(parent, N()(name), [&](const buzz::XmlElement& e) {
    auto* product = new ProductInfoStruct();
    product->productid = e.BodyText();
    product->value = e.Attr(buzz::QName("", "value"));
    product->subscription = subscription ? 1 : 0;
    product->listed = listed ? 1 : 0;
    record->products.push_back(product);
  });
}

// Sets the flag on every product so far whose id equals a `name` element's text.
void Mark(const buzz::XmlElement* query, const char* name, unsigned char ProductInfoStruct::*flag,
          ProductAndOfferInfoStruct* record) {
  // With products A, B, A and a "popular" text of A, the first and third are flagged; an id that
  // matches no product changes nothing.
  internal::ForEachNamed(query, N()(name), [&](const buzz::XmlElement& e) {
    const std::string id = e.BodyText();
    for (ProductInfoStruct* product : record->products) {
      if (product->productid == id) product->*flag = 1;
    }
  });
}
}  // namespace

void GetProductListTask::GetProductList(const buzz::Jid& to, const std::string& platform) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_GET, to), N());
  internal::AddText(query, N()("platform"), platform);
}

ProductAndOfferInfoStruct* GetProductListTask::Parse(bool ok, const buzz::XmlElement* reply) {
  auto* record = new ProductAndOfferInfoStruct();
  if (!ok) {
    // Set first, so it remains when the reply has no "error" of its own.
    record->error = kDefaultError;
    internal::TextIfPresent(reply, N()("error"), &record->error);
    return record;
  }
  const buzz::XmlElement* query = internal::Query(reply, N());
  if (!query) return record;
  AddOffers(query, "offerwall", 0, record);
  AddOffers(query, "offervideo", 1, record);
  AddProducts(query, "productid", false, true, record);
  AddProducts(query, "subscription", true, true, record);
  // Both marks must follow the two product passes above, since they search only products already
  // in the record.
  Mark(query, "popular", &ProductInfoStruct::popular, record);
  Mark(query, "bestbuy", &ProductInfoStruct::bestbuy, record);
  // Runs after the marks, so these products never get popular or bestbuy, even with a matching id.
  AddProducts(internal::Child(query, N()("hproductid")), "productid", false, false, record);
  return record;
}

}  // namespace talk_common
