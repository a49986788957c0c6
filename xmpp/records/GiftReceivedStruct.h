#pragma once
// A gift given at the table ("game:iq:recvgift" push).

#include <string>

namespace Zuver_Ediriz {

struct GiftReceivedStruct {
  std::string index;
  std::string to_id;
  std::string from_id;
};

}  // namespace Zuver_Ediriz
