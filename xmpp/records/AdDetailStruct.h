#pragma once
// One ad ("rummy:iq:broadcast:addetail"): provider and ad-server targeting.

#include <string>
#include <vector>

#include "DFPDataStruct.h"

namespace Zuver_Ediriz {

struct AdDetailStruct {
  bool shownow = false;
  std::string ad_provider_id;
  std::string ad_provider_saas;
  std::vector<DFPDataStruct> ad_items;
};

}  // namespace Zuver_Ediriz
