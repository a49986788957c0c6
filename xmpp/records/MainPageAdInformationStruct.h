#pragma once
// One advertisement slot (declaration screen, main page).

#include <string>
#include <vector>

#include "DFPDataStruct.h"

namespace Zuver_Ediriz {

struct MainPageAdInformationStruct {
  std::string link;
  std::string clicklink;
  std::string adprovider;
  std::vector<DFPDataStruct> ad_items;

  MainPageAdInformationStruct() = default;
  explicit MainPageAdInformationStruct(const MainPageAdInformationStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
