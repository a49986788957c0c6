#ifndef JINGLE_BUZZ_LOCATIONSTRUCT_H_
#define JINGLE_BUZZ_LOCATIONSTRUCT_H_

#include <string>

namespace buzz {

// The device's location as texts, as the host reports it.
struct LocationStruct {
  LocationStruct() = default;
  LocationStruct(std::string lat, std::string lon)
      : latitude(std::move(lat)), longitude(std::move(lon)) {}

  std::string latitude = "0.0";
  std::string longitude = "0.0";
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_LOCATIONSTRUCT_H_
