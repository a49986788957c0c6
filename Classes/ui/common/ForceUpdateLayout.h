#pragma once
// The compulsory update page's decisions as plain functions: the download
// address and what a progress report shows.
//
// Static members without state; any thread.

#include <string>

class ForceUpdateLayout {
 public:
  static constexpr const char* kMessage =
      "There is a compulsory update from server.\n           Please click OK to proceed.";
  static constexpr const char* kDownloading = "Downloading...";
  static constexpr const char* kCompleted = "Download completed";
  static constexpr const char* kFailed = "Download failed";

  // The update record's package address with "os=" and the platform name
  // (encoded) added to its query: after "?", or after "&" when the address
  // has a query already; a fragment stays last.
  static std::string downloadAddress(const std::string& packageAddress, const std::string& platform);

  // What one progress report shows: 100 or more, and a negative report, mean
  // the download is complete.
  struct Progress {
    float percentage = 0;
    std::string percentText;  // "<n>%"
    bool completed = false;
  };
  static Progress progressFor(int percent);
};
