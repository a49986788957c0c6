#pragma once
// One recently played hand of the replay list.

#include <string>

namespace Zuver_Ediriz {

struct ReplayTableStruct {
  std::string tableid;
  std::string tabletype;
  std::string tablestake;
  std::string starttime;
  std::string handid;
  std::string result;
};

}  // namespace Zuver_Ediriz
