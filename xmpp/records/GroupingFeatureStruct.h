#pragma once
// The grouping feature's settings for the player ("rummy:iq:groupinginfo"
// reply and "rummy:iq:broadcast:groupinginfo" push).

#include <string>

namespace Zuver_Ediriz {

struct GroupingFeatureStruct {
  std::string grouping_status;
  bool enabled = false;
  bool grouping_btn_show = false;  // push only
  std::string error;
  std::string tier_selection_status = "1";

  GroupingFeatureStruct() = default;
  explicit GroupingFeatureStruct(const GroupingFeatureStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
