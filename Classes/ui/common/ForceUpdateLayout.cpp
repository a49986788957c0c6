#include "ForceUpdateLayout.h"

std::string ForceUpdateLayout::downloadAddress(const std::string& packageAddress, const std::string& platform) {
  return packageAddress + "?os=" + platform;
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
