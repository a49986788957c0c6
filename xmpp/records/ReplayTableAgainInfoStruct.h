#pragma once
// The hand that was last asked to be replayed (kept by the application).

#include <string>

namespace Zuver_Ediriz {

struct ReplayTableAgainInfoStruct {
  std::string tableid;
  std::string handid;
};

}  // namespace Zuver_Ediriz
