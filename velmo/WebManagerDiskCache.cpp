#include "WebManagerDiskCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <limits>
#include <mutex>

#include "Log.h"
#include "MD5.h"
#include "VHttpClient_internal.h"
#include "engine/core/FileUtils.h"

namespace velmo {
namespace {

std::mutex& clockLock() {
  static std::mutex lock;
  return lock;
}

// Set while a test clock is installed: without one, now() reads the time
// without taking the lock (every cache lookup asks it).
std::atomic<bool>& testClockSet() {
  static std::atomic<bool> set{false};
  return set;
}

std::function<std::int64_t()>& clockFunction() {
  static std::function<std::int64_t()> clock;
  return clock;
}

// One records line: the key before the last space, the expiry token after it.
bool splitRecordLine(std::string line, std::string* key, std::string* token) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::size_t space = line.find_last_of(' ');
  if (space == std::string::npos || space == 0) return false;
  *key = line.substr(0, space);
  *token = line.substr(space + 1);
  return true;
}

// The whole token as a decimal number in the range of an expiry.
bool parseExpiry(const std::string& token, std::uint32_t* expiry) {
  if (token.empty()) return false;
  std::int64_t value = 0;
  const char* end = token.data() + token.size();
  const auto result = std::from_chars(token.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return false;
  if (value < 0 || value > std::numeric_limits<std::uint32_t>::max()) return false;
  *expiry = static_cast<std::uint32_t>(value);
  return true;
}

}  // namespace

WebManagerDiskCache::WebManagerDiskCache(std::string recordsFileName, std::string logTag)
    : recordsFileName_(std::move(recordsFileName)), logTag_(std::move(logTag)) {}

WebManagerDiskCache::~WebManagerDiskCache() {
  if (folderFd_ >= 0) ::close(folderFd_);
}

std::int64_t WebManagerDiskCache::now() {
  if (testClockSet().load(std::memory_order_acquire)) {
    std::lock_guard<std::mutex> guard(clockLock());
    if (clockFunction()) return clockFunction()();
  }
  return static_cast<std::int64_t>(std::time(nullptr));
}

void WebManagerDiskCache::setClockForTesting(std::function<std::int64_t()> clock) {
  std::lock_guard<std::mutex> guard(clockLock());
  clockFunction() = std::move(clock);
  testClockSet().store(static_cast<bool>(clockFunction()), std::memory_order_release);
}

std::uint32_t WebManagerDiskCache::expiryAfter(std::uint32_t ttl) {
  const std::int64_t expiry = now() + static_cast<std::int64_t>(ttl);
  if (expiry < 0) return 0;
  if (expiry > std::numeric_limits<std::uint32_t>::max()) return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(expiry);
}

std::string WebManagerDiskCache::encodeFilename(const std::string& key) { return md5(key) + ".vimg"; }

std::string WebManagerDiskCache::getBaseFilePath() {
  std::string path = engine::FileUtils::getInstance()->getWritablePath();
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

bool WebManagerDiskCache::isStorableKey(const std::string& key) {
  return !key.empty() && key.find_first_of("\r\n") == std::string::npos;
}

const std::string& WebManagerDiskCache::folder() const {
  return folder_.empty() ? refreshFolder() : folder_;
}

const std::string& WebManagerDiskCache::refreshFolder() const {
  folder_ = getBaseFilePath();  // FileUtils makes the folder when it is missing
  if (folderFd_ >= 0) ::close(folderFd_);
  folderFd_ = folder_.empty() ? -1 : ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return folder_;
}

int WebManagerDiskCache::openForReading(const std::string& name) const {
  const std::string& base = folder();
  if (folderFd_ >= 0) {
    const int fd = ::openat(folderFd_, name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT) return fd;
  }
  // Not in the folder kept open: it may have been removed and made anew.
  const int fd = ::open((base + name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    const int folderFd = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
      if (folderFd_ >= 0) ::close(folderFd_);
      folderFd_ = folderFd;
    }
  }
  return fd;
}

std::shared_ptr<WebManagerDiskCache::Bytes> WebManagerDiskCache::readFile(const std::string& name) const {
  const int fd = openForReading(name);
  if (fd < 0) return nullptr;
  // The size comes from the end position, which costs a hit less than
  // fstat. A directory of some size fails at the read; for no size, or one
  // past kLargestUncheckedSize, fstat tells a file from a directory before
  // anything is allocated (some file systems give a directory a huge end).
  // The size is asked, not guessed: records hold no size, and reading into
  // a buffer of a likely size (say the last file's) costs more on contents
  // of varied sizes than the seek saves, and keeps memory it did not need.
  const off_t size = ::lseek(fd, 0, SEEK_END);
  const bool checked = size == 0 || size > kLargestUncheckedSize;
  struct stat info {};
  if (size < 0 || (checked && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)))) {
    ::close(fd);
    return nullptr;
  }
  auto bytes = std::make_shared<Bytes>(static_cast<std::size_t>(size));
  std::size_t got = 0;
  while (got < bytes->size()) {
    const ssize_t n = ::pread(fd, bytes->data() + got, bytes->size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      bytes.reset();
      break;
    }
    if (n == 0) break;  // the file shrank since its size was taken: what is there is the content
    got += static_cast<std::size_t>(n);
  }
  if (bytes) bytes->resize(got);
  ::close(fd);
  return bytes;
}

bool WebManagerDiskCache::writeFile(const std::string& name, const unsigned char* data, std::size_t size) const {
  std::ofstream out(folder() + name, std::ios::binary | std::ios::trunc);
  if (!out) out.open(refreshFolder() + name, std::ios::binary | std::ios::trunc);  // the folder went away
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  return !out.fail();
}

bool WebManagerDiskCache::deleteFile(const std::string& name) const {
  const std::string path = folder() + name;
  if (std::remove(path.c_str()) == 0) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, logTag_.c_str(), "Removed file : %s", path.c_str());
    return true;
  }
  Log::getInstance()->writeLog(Log::LOG_ERROR, logTag_.c_str(), "Error removing file : %s", path.c_str());
  return false;
}

std::uint32_t WebManagerDiskCache::unopenedFileLogLevel(const std::string& path) {
  struct stat entry;
  if (::lstat(path.c_str(), &entry) != 0 && errno == ENOENT) return Log::LOG_INFO;
  return Log::LOG_ERROR;
}

void WebManagerDiskCache::sanitizeDiskFiles() {
  const std::string recordsPath = folder() + recordsFileName_;
  const std::string workPath = folder() + "temp";
  Log* log = Log::getInstance();
  log->writeLog(Log::LOG_DEBUG, logTag_.c_str(), "syncdisk called with filePath as %s", recordsPath.c_str());
  std::ifstream in(recordsPath, std::ios::binary);
  if (!in) {
    log->writeLog(unopenedFileLogLevel(recordsPath), logTag_.c_str(), "Error in opening records file for syncing");
    std::remove(workPath.c_str());
    return;
  }
  std::ofstream work(workPath, std::ios::binary | std::ios::trunc);
  std::string line, key, token;
  const std::int64_t current = now();
  while (std::getline(in, line)) {
    if (line.empty() || !splitRecordLine(line, &key, &token)) continue;
    std::uint32_t expiry = 0;
    if (!parseExpiry(token, &expiry)) {
      deleteFile(encodeFilename(key));
    } else if (static_cast<std::int64_t>(expiry) >= current) {
      work << key << ' ' << token << '\n';
    } else {
      log->writeLog(Log::LOG_DEBUG, logTag_.c_str(), "syncdisk delete file as ttl is expired url is %s %s",
                    internal::loggableUrl(key).c_str(), token.c_str());
      deleteFile(encodeFilename(key));
    }
  }
  in.close();
  work.close();
  std::remove(recordsPath.c_str());
  std::rename(workPath.c_str(), recordsPath.c_str());
}

void WebManagerDiskCache::readDiskCacheRecords() {
  const std::string recordsPath = folder() + recordsFileName_;
  std::ifstream in(recordsPath, std::ios::binary);
  if (!in) {
    Log::getInstance()->writeLog(unopenedFileLogLevel(recordsPath), logTag_.c_str(), "Error in opening disk cache file");
    return;
  }
  std::string line, key, token;
  while (std::getline(in, line)) {
    std::uint32_t expiry = 0;
    if (!splitRecordLine(line, &key, &token) || !parseExpiry(token, &expiry)) continue;
    if (records_.count(key) == 0) records_.emplace(key, Record{expiry, encodeFilename(key)});  // the first wins
  }
  Log::getInstance()->writeLog(Log::LOG_DEBUG, logTag_.c_str(), "Read disk cache records from disk");
}

void WebManagerDiskCache::writeDiskCacheRecords() const {
  std::ofstream out(folder() + recordsFileName_, std::ios::binary | std::ios::trunc);
  if (!out) out.open(refreshFolder() + recordsFileName_, std::ios::binary | std::ios::trunc);
  std::vector<const Records::value_type*> sorted;
  sorted.reserve(records_.size());
  for (const auto& record : records_) sorted.push_back(&record);
  std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  for (const auto* record : sorted) out << record->first << ' ' << record->second.expiry << '\n';
  out.close();
  Log::getInstance()->writeLog(Log::LOG_DEBUG, logTag_.c_str(), "Flushed disk cache records to disk");
}

bool WebManagerDiskCache::findRecord(const std::string& key, std::uint32_t* expiry) const {
  const Record* record = recordOf(key);
  if (record == nullptr) return false;
  *expiry = record->expiry;
  return true;
}

const WebManagerDiskCache::Record* WebManagerDiskCache::recordOf(const std::string& key) const {
  auto it = records_.find(key);
  return it == records_.end() ? nullptr : &it->second;
}

void WebManagerDiskCache::addRecord(const std::string& key, std::uint32_t expiry) {
  if (!isStorableKey(key)) return;
  auto it = records_.find(key);
  if (it != records_.end()) {
    it->second.expiry = expiry;
  } else {
    records_.emplace(key, Record{expiry, encodeFilename(key)});
  }
}

void WebManagerDiskCache::removeRecord(const std::string& key) { records_.erase(key); }

}  // namespace velmo
