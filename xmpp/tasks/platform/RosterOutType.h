#pragma once
// Outcomes and item kinds reported by the roster tasks.

namespace buzz {

enum RosterOutType : int {
  ROSTER_ITEM_UPDATE = 0,   // a roster item was added or changed
  ROSTER_RESULT_OK = 1,     // a roster request was answered with "result"
  ROSTER_RESULT_ERROR = 2,  // a roster request was refused
  ROSTER_ITEM_REMOVE = 3,   // a roster item was removed
};

}  // namespace buzz
