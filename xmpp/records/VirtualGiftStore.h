#pragma once
// The gift catalogue ("game:iq:giftitems" reply).

#include <string>
#include <vector>

#include "VirtualGiftCategory.h"

struct VirtualGiftStore {
  std::string count;
  std::string url;        // the package of gift pictures
  std::string giftshash;  // the hash the catalogue was requested for (kept by the task)
  std::vector<VirtualGiftCategory> category;
};
