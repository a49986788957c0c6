#pragma once
// The disk half of the download caches of WebManager and ImageManager:
// content files in the engine's writable folder named by the MD5 digest of
// their key plus ".vimg", and a records file ("webcache.data",
// "imagecache.data") listing which of them may be served and until when.
//
// Records file: plain text, one record per line: the key, one space, the
// expiry in decimal seconds since 1970, a line feed; keys in ascending byte
// order. A line is split at its LAST space, so a key may hold blanks and
// tabs. A key holding a line break cannot be recorded and is never stored
// on disk (isStorableKey). Lines that do not parse are dropped at start-up,
// with the content file of their key.
//
// Folder: the engine's writable folder as it is at the first file call,
// made or checked then and remembered, so a cache hit costs no folder
// check. The folder is also kept open, and a content file is opened
// relative to it, so a hit does not walk the folder's path again. When the
// folder disappears later, a read is just a miss and a write that cannot
// create its file makes the folder again (at the writable folder of that
// moment) and tries once more. A file missing from the folder kept open is
// looked for once more by its path (the folder may have been made anew at
// the same place), and the folder is opened afresh when it is there.
//
// Main thread only (the owner's lock does not cover it). Times come from
// now(), which tests replace with setClockForTesting.

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Bytes.h"

namespace velmo {

class WebManagerDiskCache {
 public:
  using Bytes = velmo::Bytes;
  // A record in memory: the expiry and the content file's name
  // (encodeFilename of the key, worked out once when the record is made).
  struct Record {
    std::uint32_t expiry = 0;
    std::string fileName;
  };
  using Records = std::unordered_map<std::string, Record>;  // looked up on every request; sorted when written

  WebManagerDiskCache(std::string recordsFileName, std::string logTag);
  ~WebManagerDiskCache();
  WebManagerDiskCache(const WebManagerDiskCache&) = delete;
  WebManagerDiskCache& operator=(const WebManagerDiskCache&) = delete;

  // Seconds since 1970: the system's, or the clock a test installed.
  static std::int64_t now();
  // Empty restores the system clock. Any thread, before the caches are used.
  static void setClockForTesting(std::function<std::int64_t()> clock);
  // now() + ttl, held at the largest expiry instead of wrapping around.
  static std::uint32_t expiryAfter(std::uint32_t ttl);
  // now() is before the expiry.
  static bool isFresh(std::uint32_t expiry) { return now() < static_cast<std::int64_t>(expiry); }

  // md5(key) as 32 lower-case hex digits + ".vimg".
  static std::string encodeFilename(const std::string& key);
  // The engine's writable folder, ending in a separator.
  static std::string getBaseFilePath();
  // Not empty and without line breaks.
  static bool isStorableKey(const std::string& key);

  // Whole files of the cache folder. readFile answers null when the file
  // cannot be opened or read (one open, a seek to the end for the size and
  // one read of the whole file into bytes that are not zeroed first; shared,
  // as the memory cache keeps what it read, with the bytes' holder made in
  // one allocation); writeFile whether it was written whole.
  std::shared_ptr<Bytes> readFile(const std::string& name) const;
  // Sizes from 1 up to this are read without asking whether the name is a file.
  static constexpr off_t kLargestUncheckedSize = off_t{256} << 20;
  bool writeFile(const std::string& name, const unsigned char* data, std::size_t size) const;
  bool deleteFile(const std::string& name) const;
  // The cache folder, ending in a separator (see "Folder" above).
  const std::string& folder() const;

  // Start-up: rewrites the records file keeping only well-formed, unexpired
  // records (through the work file "temp"); the content files of dropped
  // records are deleted. Then readDiskCacheRecords loads it. A records file
  // that cannot be opened is logged at unopenedFileLogLevel.
  void sanitizeDiskFiles();
  void readDiskCacheRecords();
  // The level of the line telling that the file at `path` could not be
  // opened: info when nothing is there (the first start, nothing cached
  // yet: a normal state), an error when something is there but could not be
  // opened (a dangling link, a loop of links, no permission).
  static std::uint32_t unopenedFileLogLevel(const std::string& path);
  // Rewrites the records file from the records in memory.
  void writeDiskCacheRecords() const;

  // The records in memory. addRecord replaces an existing expiry.
  bool findRecord(const std::string& key, std::uint32_t* expiry) const;
  // The record of `key`, or null; valid until the records change.
  const Record* recordOf(const std::string& key) const;
  void addRecord(const std::string& key, std::uint32_t expiry);
  void removeRecord(const std::string& key);
  const Records& records() const { return records_; }

  const std::string& recordsFileName() const { return recordsFileName_; }

 private:
  // Makes or checks the writable folder and remembers it, and opens it.
  const std::string& refreshFolder() const;
  // Opens `name` for reading: relative to the folder kept open, else (or
  // when it is not found there) by its path. -1 when it cannot be opened.
  int openForReading(const std::string& name) const;

  std::string recordsFileName_;
  std::string logTag_;
  Records records_;
  mutable std::string folder_;  // empty until the first file call
  mutable int folderFd_ = -1;   // folder_ opened as a directory, or -1
};

}  // namespace velmo
