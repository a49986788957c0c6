#pragma once
// The join confirmation the player was shown last, kept by the application
// for the points and pool choosers to show again.

#include <string>

namespace Zuver_Ediriz {

struct TableConfirmationStruct {
  std::string heading;
  std::string message;
  std::string level;
  std::string point;
};

}  // namespace Zuver_Ediriz
