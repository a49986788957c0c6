/*
 * Tests for folders and creates whole folder chains with POSIX stat and mkdir.
 */
#include "jingle/talk_base/Filesystem.h"

#include <sys/stat.h>

#include <cerrno>

namespace talk_base {

bool Filesystem::IsFolder(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Filesystem::CreateFolder(const std::string& path) {
  if (path.empty()) return false;
  // Make each prefix ending before a '/', then the whole path.
  for (size_t pos = path.find('/', 1); ; pos = path.find('/', pos + 1)) {
    const std::string prefix = path.substr(0, pos);
    // EEXIST also covers a plain file of that name, so the closing IsFolder decides the result.
    // For "a/b" this makes "a", then "a/b".
    if (!prefix.empty() && ::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
    if (pos == std::string::npos) break;
  }
  return IsFolder(path);
}

}  // namespace talk_base
