// The store's purchase offers as the application sees them: the product
// list the XMPP client holds for the store, and a purchase handed to the
// client, which asks the store and sends the receipt to the game server.
// Main thread.

#include "RummyApplication.h"

#include "RequestRoad.h"
#include "xmpp/records/ProductAndOfferInfoStruct.h"

const Zuver_Ediriz::ProductAndOfferInfoStruct* RummyApplication::getProductsAndOffersInfo() const {
  const CJabber* client = request_road::jabber();
  return client ? client->GetProductOffers() : nullptr;
}

void RummyApplication::purchaseProduct(const std::string& productId) {
  if (CJabber* client = request_road::jabber()) client->PurchaseProduct(productId);
}
