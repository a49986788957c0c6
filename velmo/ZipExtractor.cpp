#include "ZipExtractor.h"

#include <unzip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

#include "Log.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scheduler.h"

namespace velmo {

namespace {

void logLine(const char* format, const std::string& a = std::string(), int number = 0) {
  Log::getInstance()->writeLog(Log::LOG_DEBUG, ZipExtractor::kLogTag, std::string(format), a.c_str(), number);
}

void report(const ZipExtractor::Callback& callback, bool ok, const std::string& root) {
  ZipExtractor::Callback copy = callback;
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([copy, ok, root] {
    if (copy) copy(ok, root);
  });
}

// True for an archive without entries: it starts with the end-of-central-
// directory record (minizip cannot open those: it never looks at offset 0).
bool isEmptyArchive(const std::string& path) {
  FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return false;
  unsigned char record[22];
  const std::size_t read = std::fread(record, 1, sizeof(record), in);
  std::fclose(in);
  const unsigned entries = record[10] | (record[11] << 8);
  return read == sizeof(record) && record[0] == 'P' && record[1] == 'K' && record[2] == 5 &&
         record[3] == 6 && entries == 0;
}

// The name of the current entry; false when it cannot be read or is too long
// for the name buffer.
bool currentEntryName(unzFile zip, std::string* name) {
  unz_file_info64 info;
  std::vector<char> buffer(ZipExtractor::kMaxNameBytes, '\0');
  if (unzGetCurrentFileInfo64(zip, &info, buffer.data(), static_cast<uLong>(buffer.size()), nullptr, 0, nullptr, 0) !=
      UNZ_OK) {
    return false;
  }
  if (info.size_filename >= ZipExtractor::kMaxNameBytes) return false;
  name->assign(buffer.data(), info.size_filename);
  return true;
}

// The top-level folder an entry lies in ("pack" for "pack/a/b.png"); empty
// for an entry at the top ("a.png") and for "." (the destination itself).
std::string packageFolderOf(const std::string& name) {
  const std::size_t slash = name.find('/');
  if (slash == std::string::npos) return std::string();
  std::string folder = name.substr(0, slash);
  return folder == "." ? std::string() : folder;
}

// True when a path below the destination that an entry writes through, or
// its file, exists as a symbolic link.
bool passesThroughLink(const std::string& destination, const std::string& name) {
  for (std::size_t end = name.find('/'); ; end = name.find('/', end + 1)) {
    const std::string part = name.substr(0, end == std::string::npos ? name.size() : end);
    struct stat info;
    if (!part.empty() && ::lstat((destination + part).c_str(), &info) == 0 && S_ISLNK(info.st_mode)) return true;
    if (end == std::string::npos) return false;
  }
}

// Walks every entry before anything is written: one unsafe name, one entry
// outside the package's folder or through a link, or a declared size over
// the limits refuses the whole archive.
bool archiveAcceptable(unzFile zip, uLong count, const std::string& destination, const ZipExtractor::Limits& limits) {
  if (count == 0) return true;
  if (count > limits.maxEntries) {
    logLine("refusing zip archive of %s entries", std::to_string(count));
    return false;
  }
  bool safe = unzGoToFirstFile(zip) == UNZ_OK;
  std::string folder;
  std::uint64_t total = 0;
  for (uLong i = 0; safe && i < count; ++i) {
    std::string name;
    unz_file_info64 info{};
    safe = currentEntryName(zip, &name) &&
           unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK &&
           ZipExtractor::isSafeEntryName(name);
    const std::string entryFolder = safe ? packageFolderOf(name) : std::string();
    if (i == 0) folder = entryFolder;
    safe = safe && !entryFolder.empty() && entryFolder == folder && !passesThroughLink(destination, name);
    if (!safe) logLine("refusing zip entry %s", name);
    total += info.uncompressed_size;
    if (safe && (info.uncompressed_size > limits.maxEntryBytes || total > limits.maxTotalBytes)) {
      logLine("refusing zip entry %s: larger than the package limits", name);
      safe = false;
    }
    if (safe && i + 1 < count) safe = unzGoToNextFile(zip) == UNZ_OK;
  }
  return safe && unzGoToFirstFile(zip) == UNZ_OK;
}

// Bytes an extraction may still write, counted as they are unpacked.
struct ByteBudget {
  std::uint64_t entryLimit = 0;
  std::uint64_t totalLeft = 0;
};

// Makes each parent folder of a file entry, outer first.
bool makeParents(const std::string& destination, const std::string& name) {
  for (std::size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
    const std::string folder = destination + name.substr(0, slash);
    struct stat info;
    if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
    if (!ZipExtractor::createDirectory(folder)) {
      logLine("can not create directory %s", folder);
      return false;
    }
    logLine("create directory %s", folder);
  }
  return true;
}

// Copies the current entry's data into fullPath (never through a link
// there); a file that fails midway, also by passing the budget, is removed.
bool writeEntry(unzFile zip, const std::string& name, const std::string& fullPath, ByteBudget* budget) {
  if (unzOpenCurrentFile(zip) != UNZ_OK) {
    logLine("can not open file %s", name);
    return false;
  }
  const int fd = ::open(fullPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  FILE* out = fd < 0 ? nullptr : ::fdopen(fd, "wb");
  if (out == nullptr) {
    if (fd >= 0) ::close(fd);
    logLine("can not open destination file %s", fullPath);
    unzCloseCurrentFile(zip);
    return false;
  }
  std::vector<char> buffer(ZipExtractor::kReadBufferBytes);
  bool ok = true;
  std::uint64_t written = 0;
  for (;;) {
    const int read = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
    if (read == 0) break;
    if (read < 0) {
      logLine("can not read zip file %s, error code is %d", name, read);
      ok = false;
      break;
    }
    written += static_cast<std::uint64_t>(read);
    if (written > budget->entryLimit || static_cast<std::uint64_t>(read) > budget->totalLeft) {
      logLine("zip entry %s larger than the package limits", name);
      ok = false;
      break;
    }
    budget->totalLeft -= static_cast<std::uint64_t>(read);
    if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(read), out) != static_cast<std::size_t>(read)) {
      logLine("can not write destination file %s", fullPath);
      ok = false;
      break;
    }
  }
  ok = (std::fclose(out) == 0) && ok;
  // A CRC mismatch is reported when the entry is closed.
  if (unzCloseCurrentFile(zip) != UNZ_OK && ok) {
    logLine("can not read zip file %s, error code is %d", name, UNZ_CRCERROR);
    ok = false;
  }
  if (!ok) std::remove(fullPath.c_str());
  return ok;
}

// Extracts every entry; false at the first failure. `root` is set from the first entry.
bool extractEntries(unzFile zip, uLong count, const std::string& destination, ByteBudget* budget, std::string* root) {
  for (uLong i = 0; i < count; ++i) {
    std::string name;
    if (!currentEntryName(zip, &name)) return false;
    const std::string fullPath = destination + name;
    if (i == 0) {
      *root = fullPath;
      if (!root->empty() && root->back() == '/') root->pop_back();
    }
    if (name.back() == '/') {
      if (!ZipExtractor::createDirectory(fullPath)) {
        logLine("can not create directory %s", fullPath);
        return false;
      }
    } else if (!makeParents(destination, name) || !writeEntry(zip, name, fullPath, budget)) {
      return false;
    }
    if (i + 1 < count && unzGoToNextFile(zip) != UNZ_OK) {
      logLine("can not read next file");
      return false;
    }
  }
  return true;
}

}  // namespace

bool ZipExtractor::isSafeEntryName(const std::string& name) {
  if (name.empty() || name[0] == '/') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

bool ZipExtractor::createDirectory(const std::string& path) {
  if (::mkdir(path.c_str(), 0755) == 0) return true;
  if (errno != EEXIST) return false;
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void ZipExtractor::unCompressZipedFile(const std::string& archivePath, Callback callback) {
  const std::string destination = engine::FileUtils::getInstance()->getWritablePath();
  std::thread([archivePath, destination, callback] { extractTo(archivePath, destination, callback); }).detach();
}

void ZipExtractor::unCompressZipedFileHelper(const std::string& archivePath, Callback callback) {
  extractTo(archivePath, engine::FileUtils::getInstance()->getWritablePath(), std::move(callback));
}

void ZipExtractor::extractTo(const std::string& archivePath, const std::string& destination, Callback callback,
                            const Limits& limits) {
  unzFile zip = unzOpen64(archivePath.c_str());
  if (zip == nullptr) {
    const bool empty = isEmptyArchive(archivePath);
    if (empty) logLine("end uncompressing");
    report(callback, empty, "");
    return;
  }
  unz_global_info64 global;
  if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) {
    unzClose(zip);
    report(callback, false, "");
    return;
  }
  const uLong count = static_cast<uLong>(global.number_entry);
  if (!archiveAcceptable(zip, count, destination, limits)) {
    unzClose(zip);
    report(callback, false, "");
    return;
  }
  std::string root;
  ByteBudget budget{limits.maxEntryBytes, limits.maxTotalBytes};
  const bool ok = extractEntries(zip, count, destination, &budget, &root);
  if (ok) logLine("end uncompressing");
  unzClose(zip);
  report(callback, ok, root);
}

}  // namespace velmo
