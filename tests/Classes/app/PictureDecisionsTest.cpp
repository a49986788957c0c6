// The plain decisions of the downloaded pictures: the splash-zip text, its
// package address and the fetch-again test, the unpacked folder, the banner
// placeholder.

#include <gtest/gtest.h>

#include <string>

#include "Classes/app/PictureDecisions.h"

namespace {

// Checks the plain functions behind the picture downloads with inputs and expected results,
// without a server, an application or a clock. They cover the steps in turn: a text is stripped,
// cut to an address and compared with the stored one, and an unpacked path becomes a folder. Many
// cases sit at the edges, where a slightly different rule would give another answer.
TEST(SplashZipText, WhitespaceOfEveryKindIsRemoved) {
  EXPECT_EQ(appcore::removeWhitespace(" \thttps://a/b c.zip|2024\r\n\v\f"), "https://a/bc.zip|2024");
  EXPECT_EQ(appcore::removeWhitespace(" \n"), "");
}

// The part before the first bar counts, and only if it ends in lower-case ".zip". A leading bar
// leaves nothing before it, so the address is empty although a zip follows.
TEST(SplashZipText, PackageAddressIsUpToTheFirstBarAndOnlyForAZip) {
  struct Case {
    const char* text;
    const char* address;
  };
  const Case cases[] = {
      {"https://s/ads.zip", "https://s/ads.zip"},
      {"https://s/ads.zip|2024-05-01|x", "https://s/ads.zip"},
      {"https://s/ads.png|2024-05-01", ""},
      {"https://s/ads.ZIP", ""},
      {"|https://s/ads.zip", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(appcore::splashPackageAddress(c.text), c.address);
  }
}

// A fetch needs a zip address and either a changed text or a missing folder. Going from "a.zip|1"
// to "a.zip|2" fetches again although the address is the same, because the whole text is compared.
TEST(SplashZipText, FetchedOncePerTextWhileItsFolderExists) {
  struct Case {
    const char* name;
    const char* text;
    const char* stored;
    bool folderExists;
    bool fetch;
  };
  const Case cases[] = {
      {"first time", "https://s/a.zip|1", "", false, true},
      {"same text, folder there", "https://s/a.zip|1", "https://s/a.zip|1", true, false},
      {"same text, folder gone", "https://s/a.zip|1", "https://s/a.zip|1", false, true},
      {"new text, folder there", "https://s/a.zip|2", "https://s/a.zip|1", true, true},
      {"no package named", "https://s/a.txt|2", "https://s/a.zip|1", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(appcore::shouldFetchSplashPackage(c.text, c.stored, c.folderExists), c.fetch);
  }
}

// "/w/ads/page1.png" is cut after its last slash, while "/w/ads" is a folder already and gains
// one. A bare "page1.png" names no folder. In the last row ".png" belongs to the folder's name,
// and the cut still falls at the last slash.
TEST(UnpackedPackage, FolderFromTheFirstEntryPath) {
  struct Case {
    const char* path;
    const char* folder;
  };
  const Case cases[] = {
      {"/w/ads/page1.png", "/w/ads/"},
      {"/w/page1.png", "/w/"},
      {"page1.png", ""},
      {"/w/ads", "/w/ads/"},
      {"/w/ads/", "/w/ads/"},
      {"/w/ads.pngs/x", "/w/ads.pngs/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(appcore::unpackedPictureFolder(c.path), c.folder);
  }
}

TEST(LobbyButtons, FullAddressAndTheEndOfEveryPendingPackage) {
  EXPECT_EQ(appcore::buttonPictureAddress("https://s/pool.zip", "h1"), "https://s/pool.zip?h1");
  EXPECT_EQ(appcore::buttonPictureAddress("https://s/pool.zip", ""), "https://s/pool.zip?");
  // The first two counts are added and held against the third: 1 + 0 is short of 2, 1 + 1 reaches
  // it, and with nothing pending all have ended.
  EXPECT_FALSE(appcore::allButtonPackagesEnded(1, 0, 2));
  EXPECT_TRUE(appcore::allButtonPackagesEnded(1, 1, 2));
  EXPECT_TRUE(appcore::allButtonPackagesEnded(0, 0, 0));
}

TEST(SettingsBanner, PlaceholderPictureAndSize) {
  struct Case {
    float frameW, frameH, visibleW, visibleH;
    int deviceType;
    const char* picture;
    float width, height;
  };
  // Landscape heights are fixed, 125 or 150 by device type; portrait takes 0.13 of the visible
  // height for type 3 and 200 for type 2. The result is scaled by 1.1, so a visible height of 1280
  // gives 1280 * 0.13 * 1.1 = 183.04. A square frame falls on the portrait side.
  const Case cases[] = {
      {1920, 1080, 1280, 720, 3, "landscapeBanner_a.png", 1280, 125 * 1.1f},
      {1920, 1080, 1280, 720, 2, "landscapeBanner_a.png", 1280, 150 * 1.1f},
      {1080, 1920, 720, 1280, 3, "portraitBanner_a.png", 720, 1280 * 0.13f * 1.1f},
      {1080, 1920, 720, 1280, 2, "portraitBanner_a.png", 720, 200 * 1.1f},
      {1000, 1000, 800, 800, 3, "portraitBanner_a.png", 800, 800 * 0.13f * 1.1f},
  };
  for (const Case& c : cases) {
    const appcore::BannerPlaceholder banner =
        appcore::bannerPlaceholder(c.frameW, c.frameH, c.visibleW, c.visibleH, c.deviceType);
    EXPECT_STREQ(banner.picture, c.picture);
    EXPECT_FLOAT_EQ(banner.width, c.width);
    EXPECT_FLOAT_EQ(banner.height, c.height);
  }
}

}  // namespace
