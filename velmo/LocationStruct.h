#pragma once
// A device location as the host reports it: two decimal texts.

#include <string>

namespace velmo {

struct LocationStruct {
  std::string latitude = "0.0";
  std::string longitude = "0.0";
};

}  // namespace velmo
