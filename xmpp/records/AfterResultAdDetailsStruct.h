#pragma once
// The after-result ads of the configuration ("ad_info"), in document order.

#include <vector>

#include "AfterResultAdItemStruct.h"

namespace Zuver_Ediriz {

struct AfterResultAdDetailsStruct {
  std::vector<AfterResultAdItemStruct> ad_item;

  AfterResultAdDetailsStruct() = default;
  explicit AfterResultAdDetailsStruct(const AfterResultAdDetailsStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
