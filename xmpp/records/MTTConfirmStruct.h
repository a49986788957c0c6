#pragma once
// The server's request to confirm a tournament seat ("rummy:iq:mttconfirm");
// `id` goes back unchanged in the answer.

#include <string>

namespace Zuver_Ediriz {

struct MTTConfirmStruct {
  std::string heading;
  std::string msg;
  std::string id;
};

}  // namespace Zuver_Ediriz
