#include "ForceUpdateLayout.h"

#include "velmo/UrlPlaceholders.h"

// The query goes before any fragment; an address that already has a query
// gets "&os=" so the server still reads both its own query and the platform.
std::string ForceUpdateLayout::downloadAddress(const std::string& packageAddress, const std::string& platform) {
  const std::size_t fragment = packageAddress.find('#');
  const std::string base = packageAddress.substr(0, fragment);
  const std::string tail = fragment == std::string::npos ? "" : packageAddress.substr(fragment);
  std::string address = base;
  if (address.find('?') == std::string::npos) {
    address += '?';
  } else if (address.back() != '?' && address.back() != '&') {
    address += '&';
  }
  return address + "os=" + velmo::UrlPlaceholders::urlEncode(platform) + tail;
}

ForceUpdateLayout::Progress ForceUpdateLayout::progressFor(int percent) {
  Progress progress;
  if (percent >= 100 || percent < 0) {
    progress.percentage = 100;
    progress.percentText = "100%";
    progress.completed = true;
    return progress;
  }
  progress.percentage = static_cast<float>(percent);
  progress.percentText = std::to_string(percent) + "%";
  return progress;
}
