/*
 * Turns downloaded texts, entry paths, counts and screen sizes into plain answers, keeping no
 * state between calls. The fetch test builds on the address parser, so a text that yields no
 * address never asks for a fetch. It compares texts exactly, so a single differing space makes the
 * stored text count as another one.
 */
#include "PictureDecisions.h"

namespace appcore {

std::string removeWhitespace(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') continue;
    out += c;
  }
  return out;
}

std::string splashPackageAddress(const std::string& text) {
  // The search covers the whole text, before the cut: "a.zip|5" gives "a.zip", while a text that
  // begins with "|" gives an empty address.
  if (text.find(".zip") == std::string::npos) return std::string();
  return text.substr(0, text.find('|'));
}

bool shouldFetchSplashPackage(const std::string& text, const std::string& storedText, bool storedFolderExists) {
  if (storedFolderExists && storedText == text) return false;
  return !splashPackageAddress(text).empty();
}

std::string unpackedPictureFolder(const std::string& firstEntryPath) {
  if (firstEntryPath.find(".png") != std::string::npos) {
    const std::size_t slash = firstEntryPath.rfind('/');
    return slash == std::string::npos ? std::string() : firstEntryPath.substr(0, slash + 1);
  }
  if (!firstEntryPath.empty() && firstEntryPath.back() == '/') return firstEntryPath;
  return firstEntryPath + "/";
}

std::string buttonPictureAddress(const std::string& imageUrl, const std::string& hash) {
  return imageUrl + "?" + hash;
}

bool allButtonPackagesEnded(std::size_t unpacked, std::size_t failed, std::size_t pending) {
  return unpacked + failed == pending;
}

BannerPlaceholder bannerPlaceholder(float frameWidth, float frameHeight, float visibleWidth, float visibleHeight,
                                    int deviceType) {
  // A square frame counts as portrait.
  const bool landscape = frameWidth > frameHeight;
  BannerPlaceholder banner{landscape ? "landscapeBanner_a.png" : "portraitBanner_a.png", visibleWidth, 0.0f};
  if (landscape) {
    banner.height = deviceType == 2 ? 150.0f : 125.0f;
  } else {
    banner.height = deviceType == 2 ? 200.0f : visibleHeight * 0.13f;
  }
  // The factor applies to every branch: landscape gives 165 or 137.5, and portrait on another
  // device type with a visible height of 1000 gives 143.
  banner.height *= 1.1f;
  return banner;
}

}  // namespace appcore
