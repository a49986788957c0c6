#pragma once
// One category of the gift store with its gifts in document order.

#include <string>
#include <vector>

#include "VirtualGift.h"

struct VirtualGiftCategory {
  std::string ctype;  // the "ctype" attribute; empty when missing
  std::vector<VirtualGift> giftitem;
};
