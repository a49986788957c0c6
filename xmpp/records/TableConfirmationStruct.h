#pragma once
// The table-join confirmation the application keeps while its popup shows:
// the reply's heading, message and level, and the point value the join asked for.

#include <string>

namespace Zuver_Ediriz {

// Plain record, held by value; every text starts empty.
struct TableConfirmationStruct {
  std::string heading;
  std::string msg;
  std::string level;
  std::string point;
};

}  // namespace Zuver_Ediriz
