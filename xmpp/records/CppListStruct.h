#pragma once
// One step of a tournament table's chips-per-point schedule.

#include <cstdint>

namespace Zuver_Ediriz {

// Held by value. Each value is 0 when its element is missing.
struct CppListStruct {
  int64_t range_start = 0;
  int64_t range_end = 0;
  int64_t in_every_xmin = 0;
  int64_t inc_cpp_by = 0;
};

}  // namespace Zuver_Ediriz
