#pragma once
// Files that pages offer for download, saved into the shared download folder
// ("QD_Downloads", a setting) with a free name, and the page and the player
// told how it went.
//
// Each request keeps the name it was given, so two downloads in flight never
// take each other's name; the name is chosen when the file arrives: the
// asked name, else the name with "_1", "_2" ... before its extension. A
// name from a page is used as a bare file name (anything up to its last "/"
// or "\" is dropped; "." and ".." are refused), so a file always lands
// inside the download folder.
//
// Main thread only: the transport's completion must run on the main thread.
// A reply that arrives after the object is gone is dropped.

#include <functional>
#include <memory>
#include <string>

#include "jingle/talk_base/SafetyFlag.h"

namespace web {

// The saved name ("/" + bare name), split at its last ".".
struct SavedName {
  std::string stem;       // with its leading "/"
  std::string extension;  // from the "." on, or ""
};

// From the page's file name, or (when it gives none that is usable) from the
// address's last part; "/download" when neither gives a name.
SavedName savedNameFor(const std::string& fileName, const std::string& address);

// The first free name in the folder: stem + extension, else stem_1 + extension, ...
// Returns the stem used (with its "_n").
std::string freeStem(const std::string& folder, const SavedName& name);

class FileDownloads {
 public:
  struct Port {
    std::function<bool()> networkAvailable;
    // The download folder's path ("" when the app may not write there).
    std::function<std::string()> downloadFolder;
    // An HTTP GET; done(ok, body) runs later on the main thread.
    std::function<void(const std::string& address, std::function<void(bool ok, const std::string& body)> done)> get;
    // JavaScript for the running web view's page (skipped without one).
    std::function<void(const std::string& script)> evaluateInPage;
    // The notification banner with the message.
    std::function<void(const std::string& message)> notify;
  };

  explicit FileDownloads(Port port) : port_(std::move(port)) {}

  // Starts a download (RummyApplication::requestFileDownloadFromUrl).
  void requestFileDownloadFromUrl(const std::string& address, const std::string& fileName);

  static constexpr const char* kStartLoader = "hideShowLoaderClient(1);";
  static constexpr const char* kStopLoader = "hideShowLoaderClient();";

 private:
  void finish(const std::string& address, const std::string& fileName, bool ok, const std::string& body);
  std::string savedToText(const std::string& stem) const;

  Port port_;
  // A reply that arrives after this object is gone finds the token dead.
  talk_base::ScopedSafetyFlag alive_;
};

}  // namespace web
