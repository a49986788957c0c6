#pragma once
// The ad provider of one screen, from the configuration's "leaderadprovider"
// or "moreappsadprovider". A provider that was read has at least one
// location ("1" when the server named none).

#include <string>
#include <vector>

namespace Zuver_Ediriz {

struct AdProviderDetailsStruct {
  std::string value;
  std::string newvalue;
  std::vector<std::string> location;

  AdProviderDetailsStruct() = default;
  explicit AdProviderDetailsStruct(const AdProviderDetailsStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
