#pragma once
// The chips-per-point box of a multi-table tournament table.

#include <cstdint>
#include <string>
#include <vector>

#include "CppListStruct.h"

namespace Zuver_Ediriz {

// Plain record; copies are deep (the schedule is held by value).
struct MttCppInfoStruct {
  int64_t init_cpp_mtt = 0;
  int64_t init_mtt_time = 0;  // whole seconds since 1970
  std::string current_cpp;
  std::vector<CppListStruct> cpp_config;

  MttCppInfoStruct() = default;
  // Full copy, the schedule included; a null source gives the defaults.
  explicit MttCppInfoStruct(const MttCppInfoStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
