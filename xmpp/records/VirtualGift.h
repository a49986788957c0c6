#pragma once
// One gift of the gift store ("giftitem").

#include <string>

struct VirtualGift {
  std::string name;
  std::string cost;   // price text, as received
  std::string index;  // the gift's number in the store
};
