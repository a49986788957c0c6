#pragma once
// Card groups of a hand: each group a list of card codes as decimal text.

#include <string>
#include <vector>

using CardGroups = std::vector<std::vector<std::string>>;
