#pragma once
// One store product of the product list, with the store's details.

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
  unsigned char subscription = 0;  // listed as "subscription"
  unsigned char popular = 0;       // named by a "popular" element
  unsigned char bestbuy = 0;       // named by a "bestbuy" element
  unsigned char listed = 1;        // 0 for products listed under "hproductid"
};

}  // namespace Zuver_Ediriz
