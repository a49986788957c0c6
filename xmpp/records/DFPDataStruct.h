#pragma once
// One ad targeting pair (key, value) of a table, a declaration reply or the configuration.

#include <string>

namespace Zuver_Ediriz {

struct DFPDataStruct {
  std::string key;
  std::string value;

  DFPDataStruct() = default;
  DFPDataStruct(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
  explicit DFPDataStruct(const DFPDataStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
