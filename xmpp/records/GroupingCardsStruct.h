#pragma once
// The user's card groups sent with "rummy:iq:cardsaftergrouping" and echoed in its reply.

#include <string>
#include <vector>

namespace Zuver_Ediriz {

// One inner list per group, each holding card codes as decimal text. Copies are deep.
struct GroupingCardsStruct {
  std::string tableId;
  std::string error;
  std::vector<std::vector<std::string>> group;

  GroupingCardsStruct() = default;
  explicit GroupingCardsStruct(const GroupingCardsStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
