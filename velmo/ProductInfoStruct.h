#pragma once
// One store product: the game server lists it (id, value, flags) and the
// store fills its details (description, price, title). The purchase adapter
// (IAPurchaser) hands lists of these to its listeners, and the XMPP layer's
// product list holds them, so the record lives here, below both.
// Plain copyable data; no thread of its own.

#include <string>

namespace Zuver_Ediriz {

class ProductInfoStruct {
 public:
  virtual ~ProductInfoStruct() = default;

  std::string productid;    // the store product id (SKU)
  std::string extraText;    // not filled in this system
  std::string description;  // from the store's details
  std::string price;
  std::string title;
  std::string value;              // the "value" attribute of the product's element
  unsigned char subscription = 0;  // listed as "subscription"; from the store: the type is not "inapp"
  unsigned char popular = 0;       // named by a "popular" element
  unsigned char bestbuy = 0;       // named by a "bestbuy" element
  unsigned char listed = 1;        // 0 for products listed under "hproductid"
};

}  // namespace Zuver_Ediriz
