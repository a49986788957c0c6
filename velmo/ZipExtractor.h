#pragma once
// Unpacks a zip archive from local storage into the engine's writable folder
// on a thread of its own, and reports the outcome once, on the main thread.
// DeviceHelper's unCompressZipedFile, unCompressZipedFileHelper and
// createDirectory are these functions.
//
// Every entry name is appended to the destination folder, so the archive's
// folders are recreated there and existing files of the same name are
// replaced. An archive is a package that unpacks into a folder of its own:
// the archive is refused as a whole, before anything is written, when
//   - an entry name is absolute, has a ".." part or is 512 bytes or more;
//   - an entry lies outside the one top-level folder that the first entry
//     names (a file at the top of the destination, a second top-level
//     folder, or "." as that folder), so no package writes over the files
//     beside it (the key-value store, the protected store, the chat
//     database, the web cache...);
//   - a folder or file an entry would write through already exists as a
//     symbolic link (it could lead outside the package's folder);
//   - it has more entries, or declares an entry or a total larger, than its
//     Limits.
// The bytes actually unpacked are counted against the same limits: an entry
// that passes them fails the extraction and is removed. Files are opened
// without following links. Folders get ordinary permissions (0755 before
// the process's umask, which is never changed).
//
// Threads: unCompressZipedFile returns at once; the extraction runs on a
// detached thread and touches only the archive, the destination files and the
// log. The callback runs on the main thread (the engine's main-thread queue),
// exactly once per extraction. Two extractions into overlapping folders at
// the same time are not coordinated. Files written before a failure stay.

#include <cstdint>
#include <functional>
#include <string>

namespace velmo {

// What one archive may unpack (ZipExtractor::Limits). The packages (lobby
// button and splash pictures) are a few hundred KB; the defaults leave them
// far room.
struct ZipLimits {
  std::uint64_t maxEntryBytes = 16ULL * 1024 * 1024;
  std::uint64_t maxTotalBytes = 64ULL * 1024 * 1024;
  std::uint64_t maxEntries = 4096;
};

class ZipExtractor {
 public:
  // (ok, root path): the root is the destination of the archive's first entry
  // without a trailing "/"; empty when no entry was read.
  using Callback = std::function<void(bool ok, const std::string& rootPath)>;

  static constexpr std::size_t kMaxNameBytes = 512;  // including the terminating zero
  static constexpr std::size_t kReadBufferBytes = 8192;
  static constexpr const char* kLogTag = "DeviceHelper";
  using Limits = ZipLimits;

  // Starts the extraction into the writable folder (taken now) on a detached thread.
  static void unCompressZipedFile(const std::string& archivePath, Callback callback);
  // The extraction itself, on the calling thread, into the writable folder;
  // the report is still queued for the main thread.
  static void unCompressZipedFileHelper(const std::string& archivePath, Callback callback);
  // The same into `destination` (ends with "/").
  static void extractTo(const std::string& archivePath, const std::string& destination, Callback callback,
                        const Limits& limits = Limits());

  // Makes one folder (mode 0755 before the umask); true when it was made or
  // a folder is already there.
  static bool createDirectory(const std::string& path);
  // False for an empty name, an absolute one, or one with a ".." part.
  static bool isSafeEntryName(const std::string& name);
};

}  // namespace velmo
