#include "ZipExtractor.h"

#include <unzip.h>

#include <sys/stat.h>

#include <cerrno>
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

// Walks every entry name before anything is written: one unsafe name refuses
// the whole archive.
bool allEntryNamesSafe(unzFile zip, uLong count) {
  if (count == 0) return true;
  bool safe = unzGoToFirstFile(zip) == UNZ_OK;
  for (uLong i = 0; safe && i < count; ++i) {
    std::string name;
    safe = currentEntryName(zip, &name) && ZipExtractor::isSafeEntryName(name);
    if (!safe) logLine("refusing zip entry %s", name);
    if (safe && i + 1 < count) safe = unzGoToNextFile(zip) == UNZ_OK;
  }
  return safe && unzGoToFirstFile(zip) == UNZ_OK;
}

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

// Copies the current entry's data into fullPath; a file that fails midway is removed.
bool writeEntry(unzFile zip, const std::string& name, const std::string& fullPath) {
  if (unzOpenCurrentFile(zip) != UNZ_OK) {
    logLine("can not open file %s", name);
    return false;
  }
  FILE* out = std::fopen(fullPath.c_str(), "wb");
  if (out == nullptr) {
    logLine("can not open destination file %s", fullPath);
    unzCloseCurrentFile(zip);
    return false;
  }
  std::vector<char> buffer(ZipExtractor::kReadBufferBytes);
  bool ok = true;
  for (;;) {
    const int read = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
    if (read == 0) break;
    if (read < 0) {
      logLine("can not read zip file %s, error code is %d", name, read);
      ok = false;
      break;
    }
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
bool extractEntries(unzFile zip, uLong count, const std::string& destination, std::string* root) {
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
    } else if (!makeParents(destination, name) || !writeEntry(zip, name, fullPath)) {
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

void ZipExtractor::extractTo(const std::string& archivePath, const std::string& destination, Callback callback) {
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
  if (!allEntryNamesSafe(zip, count)) {
    unzClose(zip);
    report(callback, false, "");
    return;
  }
  std::string root;
  const bool ok = extractEntries(zip, count, destination, &root);
  if (ok) logLine("end uncompressing");
  unzClose(zip);
  report(callback, ok, root);
}

}  // namespace velmo
