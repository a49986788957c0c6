#pragma once
// One round's result ("rummy:iq:broadcast:results"), also the previous-hand reply.

#include <string>
#include <vector>

#include "PlayerResultStruct.h"

namespace Zuver_Ediriz {

// Plain record; the pointer copy is deep and equal in every field.
struct RummyResultStruct {
  std::string table_jid;
  std::string round_num;
  std::string error;
  double result_deadline = 0;  // seconds since 1970
  double reset_deadline = 0;   // seconds since 1970
  std::vector<PlayerResultStruct> players;
  bool last_hand_info = false;
  bool fresh = true;
  std::string wildcard;
  int wildcard_value = 0;
  int upperwildcard = 0;
  int lowerwildcard = 0;

  RummyResultStruct() = default;
  explicit RummyResultStruct(const RummyResultStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
