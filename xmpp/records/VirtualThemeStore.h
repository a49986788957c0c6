#pragma once
// The theme catalogue ("game:iq:themeitems" reply).

#include <string>
#include <vector>

#include "VirtualThemeCategory.h"

struct VirtualThemeStore {
  std::string url;
  std::string count;
  std::vector<VirtualThemeCategory> categories;
};
