#pragma once
// The product-list reply: products and offers in reply order, or the error
// text of a failed request. Owns every product and offer it lists (deleted
// with it); not copyable.

#include <list>
#include <string>

#include "OfferStruct.h"
#include "velmo/ProductInfoStruct.h"

namespace Zuver_Ediriz {

class ProductAndOfferInfoStruct {
 public:
  ProductAndOfferInfoStruct() = default;
  ProductAndOfferInfoStruct(const ProductAndOfferInfoStruct&) = delete;
  ProductAndOfferInfoStruct& operator=(const ProductAndOfferInfoStruct&) = delete;
  virtual ~ProductAndOfferInfoStruct() {
    for (ProductInfoStruct* product : products) delete product;
    for (OfferStruct* offer : offers) delete offer;
  }

  // Copies of the pointer lists; the record keeps ownership.
  std::list<ProductInfoStruct*> getProducts() const { return products; }
  std::list<OfferStruct*> getOffers() const { return offers; }

  std::list<ProductInfoStruct*> products;  // owned
  std::list<OfferStruct*> offers;          // owned
  std::string error;                       // of a failed request; empty otherwise
};

}  // namespace Zuver_Ediriz
