#pragma once
// What the in-app purchaser (IAPurchaser) tells its listeners. Each
// operation gets its own copy of the arguments. The purchaser calls them on
// the thread the store answers on (the main thread on this build); a
// listener that must act elsewhere posts its work itself. The purchaser
// borrows its listeners: remove one before it is destroyed.

#include <string>
#include <vector>

#include "ProductInfoStruct.h"

namespace velmo {

class InAppPurchaseListener {
 public:
  // The store's details of the asked products, in the store's order.
  virtual void OnGetProductsSuccess(std::vector<Zuver_Ediriz::ProductInfoStruct> products) = 0;
  // The store refused the product request (the text is empty).
  virtual void OnGetProductsError(std::string error) = 0;
  // A completed purchase: the store's purchase data (JSON) and its signature.
  // Both are secrets of the purchase: never log them.
  virtual void OnPurchaseSuccess(std::string purchaseData, std::string signature) = 0;
  // A failed or cancelled purchase, with the store's message.
  virtual void OnPurchaseError(std::string error) = 0;
  virtual void OnConsumeSuccess(std::string text) = 0;
  virtual void OnConsumeError(std::string text) = 0;

  virtual ~InAppPurchaseListener() = default;
};

}  // namespace velmo
