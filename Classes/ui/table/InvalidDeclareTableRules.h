#pragma once
// The decisions of the older invalid declaration table (InvalidDeclareLayer)
// as plain functions: which of a player's groups go to the valid and to the
// red strip and the label under each group. Pure.

#include <string>
#include <vector>

namespace Zuver_Ediriz {
struct PlayerResultStruct;
}

namespace invalid_declare_table {

struct Strip {
  std::vector<int> groups;          // indices into the player's houses, in order
  std::vector<std::string> labels;  // one per group; empty: no label
};
struct Plan {
  Strip valid;
  Strip invalid;
  std::string reason;  // the reason as a label of its own, or empty
};
// Points of exactly "80" send every group to the red strip, whose first
// group alone is labelled "Invalid, -80" ("-120" on a 21-card table) and the
// reason; otherwise only groups of type exactly "invalid" go there and each
// group shows its type and points.
Plan plan(const Zuver_Ediriz::PlayerResultStruct& player, bool multiLine);

}  // namespace invalid_declare_table
