// The few file-system operations the kit's users need.
// Safe from any thread (each call is independent).
#ifndef JINGLE_TALK_BASE_FILESYSTEM_H_
#define JINGLE_TALK_BASE_FILESYSTEM_H_

#include <string>

namespace talk_base {

class Filesystem {
 public:
  // Creates `path` and any missing parent folders with ordinary permissions
  // (0755 before the umask). True when the folder exists afterwards; false
  // for an empty path or when something that is not a folder is in the way.
  static bool CreateFolder(const std::string& path);
  static bool IsFolder(const std::string& path);
};

}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_FILESYSTEM_H_
