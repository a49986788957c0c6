#pragma once
// The reply to the declared card groups ("rummy:iq:declare").

#include <memory>
#include <string>

#include "MainPageAdInformationStruct.h"

namespace Zuver_Ediriz {

// Plain record, owned by the callback's receiver; it owns `ad_info` (never null).
struct DeclareSuccessStruct {
  std::string table_jid;
  std::string error;
  std::string declare_small_ad_id;  // ad for the location "declare_small"
  std::string ad_id;                // ad for any other location
  std::unique_ptr<MainPageAdInformationStruct> ad_info = std::make_unique<MainPageAdInformationStruct>();
};

}  // namespace Zuver_Ediriz
