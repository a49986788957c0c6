#pragma once
// One button of a failed join's dialog: its text and the link it opens
// (a deep link of the game), read from a refused public join's "btn".

#include <string>

namespace Zuver_Ediriz {

struct JoinTableErrorButtons {
  std::string btn_text;
  std::string btn_link;
};

}  // namespace Zuver_Ediriz
