#pragma once
// The main-thread steps of a store purchase that the client runs around its
// store adapter: the local purchase store ("PurchaseDb", table
// "Purchases"), the product id of a purchase, the merge of the store's
// product details into the held product list, and the receipt rule.
//
// Main thread (the purchase store is the process-wide SQLite helper's);
// the pure functions may run on any thread on a record nobody else touches.

#include <string>
#include <vector>

#include "xmpp/records/PaymentReceiptResult.h"
#include "xmpp/records/ProductAndOfferInfoStruct.h"

class StorePurchaseHelper {
 public:
  static constexpr char kDatabase[] = "PurchaseDb";
  static constexpr char kTable[] = "Purchases";

  // Creates "Purchases" (productId TEXT, receipt TEXT, and the helper's
  // update-time column); true when it exists afterwards.
  static bool initDataStore();
  // Adds one row; both values are bound parameters. False when SQLite refused.
  static bool insertPurchaseDataInDataStore(const std::string& product_id, const std::string& receipt);

  // The string "productId" of the purchase JSON; empty when the text is not
  // JSON, not an object, or the member is missing or not a string.
  static std::string ProductIdOfPurchase(const std::string& purchase_json);

  // Copies description, price and title of every store product into each
  // held product with exactly the same id (later store entries win).
  static void ApplyStoreDetails(Zuver_Ediriz::ProductAndOfferInfoStruct* held,
                                const std::vector<Zuver_Ediriz::ProductInfoStruct>& store_products);
  // The first held product whose id equals `product_id` exactly; null when none.
  static Zuver_Ediriz::ProductInfoStruct* FindProduct(const Zuver_Ediriz::ProductAndOfferInfoStruct* held,
                                                      const std::string& product_id);
  // The ids of the held products, in order (the store's details request).
  static std::vector<std::string> ProductIds(const Zuver_Ediriz::ProductAndOfferInfoStruct& held);

  // A receipt is consumed when the server accepted it or already knew it ("409").
  static bool ReceiptAccepted(bool ok, const PaymentReceiptResult& result) { return ok || result.code == "409"; }
};
