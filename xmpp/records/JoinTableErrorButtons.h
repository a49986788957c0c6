#pragma once
// One button of a failed join's dialog (text and link); no reply fills it yet.

#include <string>

namespace Zuver_Ediriz {

struct JoinTableErrorButtons {
  std::string btn_text;
  std::string btn_link;
};

}  // namespace Zuver_Ediriz
