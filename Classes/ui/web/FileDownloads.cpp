/*
 * Fetches a file that a page offers and saves it under a free name in the download folder. A
 * request first checks the network, starts the page's loader and then either reports an already
 * saved file or starts the GET. The reply goes to finish, which works out the name again from the
 * same arguments, writes the body, stops the loader and tells the player the result. Network,
 * folder, page and banner are all reached through the port's functions.
 */
#include "FileDownloads.h"

#include <cstdio>
#include <sys/stat.h>

#include "WebSettings.h"

namespace web {

namespace {

bool fileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// The part after the last "/" or "\"; "" for "." and "..".
std::string bareName(const std::string& text) {
  const std::size_t slash = text.find_last_of("/\\");
  // A text that ends in a separator gives "", which sends savedNameFor on to its next source.
  std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
  return name == "." || name == ".." ? "" : name;
}

SavedName split(const std::string& name) {
  const std::string saved = "/" + name;
  const std::size_t dot = saved.find_last_of('.');
  // "a.tar.gz" splits into "/a.tar" and ".gz", so a number added later lands before the last
  // extension.
  if (dot == std::string::npos || dot == 0) return {saved, ""};
  return {saved.substr(0, dot), saved.substr(dot)};
}

// Writes the whole body; false when the file cannot be made or written.
bool writeFile(const std::string& path, const std::string& body) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(body.data(), 1, body.size(), file) == body.size();
  const bool closed = std::fclose(file) == 0;
  // fclose is checked too, because buffered bytes may fail to reach the disk until then. A partial
  // file is removed, or the next request would report it as already saved.
  if (!(written && closed)) std::remove(path.c_str());
  return written && closed;
}

}  // namespace

SavedName savedNameFor(const std::string& fileName, const std::string& address) {
  std::string name = bareName(fileName);
  if (name.empty()) name = bareName(address);
  if (name.empty()) name = "download";
  return split(name);
}

std::string freeStem(const std::string& folder, const SavedName& name) {
  std::string stem = name.stem;
  // With "/a.pdf" and "/a_1.pdf" taken the result is "/a_2"; each try starts from name.stem, so
  // the numbers do not pile up.
  for (int n = 1; fileExists(folder + stem + name.extension); ++n) stem = name.stem + "_" + std::to_string(n);
  return stem;
}

std::string FileDownloads::savedToText(const std::string& stem) const {
  return stem.substr(1) + "\nsaved to " + webSettings().downloadFolder + " directory";
}

void FileDownloads::requestFileDownloadFromUrl(const std::string& address, const std::string& fileName) {
  if (!port_.networkAvailable()) return;
  port_.evaluateInPage(kStartLoader);
  const SavedName name = savedNameFor(fileName, address);
  const std::string folder = port_.downloadFolder();
  // A file already under the asked name is reported without fetching it again. Without a folder
  // the GET still runs, and finish reports the denial.
  if (!folder.empty() && fileExists(folder + name.stem + name.extension)) {
    port_.notify(savedToText(name.stem));
    port_.evaluateInPage(kStopLoader);
    return;
  }
  std::shared_ptr<talk_base::SafetyFlag> alive = alive_.flag();
  port_.get(address, [this, alive, address, fileName](bool ok, const std::string& body) {
    if (alive->alive()) finish(address, fileName, ok, body);
  });
}

void FileDownloads::finish(const std::string& address, const std::string& fileName, bool ok,
                           const std::string& body) {
  std::string message = "File download failed !!!";
  if (ok) {
    const SavedName name = savedNameFor(fileName, address);
    const std::string folder = port_.downloadFolder();
    if (folder.empty()) {
      message = "Permission to write in a file is Denied";
    } else {
      const std::string stem = freeStem(folder, name);
      message = writeFile(folder + stem + name.extension, body) ? savedToText(stem)
                                                               : "Failed to create file on download directory";
    }
  }
  port_.evaluateInPage(kStopLoader);
  port_.notify(message);
}

}  // namespace web
