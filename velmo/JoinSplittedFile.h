#pragma once
// Joins the cached files of several downloaded parts into one cached file.
//
// Parts are read from the writable folder under the web manager's cache names
// (MD5 of the part's address, then ".vimg"); the joined file is written under
// the MD5 of its name, then ".vimg". Runs on the calling thread and calls the
// callback before returning.

#include <functional>
#include <string>
#include <vector>

namespace velmo {

class JoinSplittedFile {
 public:
  // (ok, full path of the joined file or "" on failure).
  using Callback = std::function<void(bool ok, const std::string& path)>;

  static JoinSplittedFile* getInstance();

  // An empty list, a part that cannot be read or a failed write gives
  // (false, ""); otherwise (true, path). A null callback is allowed.
  void joinWebPages(const std::vector<std::string>& partUrls, const std::string& joinedName,
                    const Callback& callback);

  // The cache file name of an address: MD5 hex digits and ".vimg".
  static std::string cacheFileName(const std::string& key);

  static constexpr const char* kLogTag = "JoinSplittedFile";

 private:
  JoinSplittedFile() = default;
};

}  // namespace velmo
