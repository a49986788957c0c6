#pragma once
// One category of the theme store with its themes in document order.

#include <string>
#include <vector>

#include "VirtualTheme.h"

struct VirtualThemeCategory {
  std::string ctype;  // the "ctype" attribute; empty when missing
  std::vector<VirtualTheme> themes;
};
