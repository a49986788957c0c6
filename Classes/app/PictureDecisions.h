#pragma once
// Plain decisions of the downloaded pictures and packages
// (RummyApplication_Pictures.cpp): the splash-zip text, its package address
// and the "fetch again?" test, the folder of an unpacked package, the lobby
// buttons' full picture address and the banner placeholder's size.
// Plain functions over plain values, main thread.

#include <string>
#include <vector>

namespace appcore {

constexpr const char* kSplashZipPath = "/splashZip.txt";
constexpr const char* kBannerAdsDateKey = "banner_ads_date_modified";
constexpr const char* kBannerAdsPathKey = "banner_ads_local_path";
constexpr unsigned kPictureTtlSeconds = 86400;
constexpr unsigned kPackageTtlSeconds = 2592000;

// The text with every space, tab, line feed, vertical tab, form feed and
// carriage return removed.
std::string removeWhitespace(const std::string& text);
// The package address of a splash-zip text: up to its first "|" (all of it
// when there is none); empty when the text holds no ".zip".
std::string splashPackageAddress(const std::string& text);
// Whether the splash package named by `text` must be fetched: not when the
// stored folder exists and the stored text equals `text`, nor when `text`
// names no package.
bool shouldFetchSplashPackage(const std::string& text, const std::string& storedText, bool storedFolderExists);
// The folder of an unpacked package from the path of its first entry: with
// ".png" in it, the path up to and including its last "/" (empty without
// one); otherwise the path itself ending with "/".
std::string unpackedPictureFolder(const std::string& firstEntryPath);
// A lobby button's full picture address: "btnimageurl" + "?" + "btnhash".
std::string buttonPictureAddress(const std::string& imageUrl, const std::string& hash);
// Every pending package has ended: unpacked ones plus failed ones equal the
// pending buttons.
bool allButtonPackagesEnded(std::size_t unpacked, std::size_t failed, std::size_t pending);

// The settings banner placeholder: its picture and content size.
struct BannerPlaceholder {
  const char* picture;
  float width;
  float height;
};
// `deviceType` 2: the visible screen's long side is less than 1.35 times its short side.
BannerPlaceholder bannerPlaceholder(float frameWidth, float frameHeight, float visibleWidth, float visibleHeight,
                                    int deviceType);

}  // namespace appcore
