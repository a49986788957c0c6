#include "ImageManager.h"

#include "DeviceHelper.h"
#include "Log.h"
#include "VHttpClient_internal.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/gfx/Image.h"

namespace velmo {

namespace {

// Addresses appear in log lines without their query, which may carry ids.
std::string shown(const std::string& key) { return internal::loggableUrl(key); }

}  // namespace

ImageManager* ImageManager::s_instance = nullptr;

ImageManager::ImageManager() : disk_(kRecordsFileName, kLogTag) {
  disk_.sanitizeDiskFiles();
  disk_.readDiskCacheRecords();
}

ImageManager* ImageManager::getInstance() {
  if (s_instance == nullptr) s_instance = new ImageManager();
  return s_instance;
}

void ImageManager::destroyInstanceForTesting() {
  delete s_instance;
  s_instance = nullptr;
}

void ImageManager::log(std::uint32_t level, const std::string& message) const {
  Log::getInstance()->writeLog(level, kLogTag, "%s", message.c_str());
}

int ImageManager::getImage(const std::string& url, Callback callback, std::uint32_t ttl,
                           const std::string& extraKey, bool priority) {
  const std::string key = extraKey.empty() ? url : url + "?" + extraKey;
  if (url.empty() || !callback || !DeviceHelper::getInstance()->IsNetworkAvailable() || inBackground_) return -1;
  if (serveFromCache(key, callback)) return 0;
  const int id = ++idCounter_;
  const std::uint32_t expiry = WebManagerDiskCache::expiryAfter(ttl);
  ImageDownloader* started = nullptr;
  {
    std::lock_guard<std::mutex> guard(lock_);
    auto& waiting = waitingCallbacksByUrl_[key];
    const bool running = !waiting.empty();
    waiting[id] = std::move(callback);
    if (!running) {
      auto downloader = std::make_unique<ImageDownloader>(key);
      downloader->setCompletion([this, key, expiry](Bytes* bytes) { onDownloadDone(key, expiry, bytes); });
      started = downloader.get();
      downloadersByUrl_[key] = std::move(downloader);
    }
  }
  if (started != nullptr) {
    if (priority) {
      started->startPriority();
    } else {
      started->start();
    }
  }
  return id;
}

bool ImageManager::serveFromCache(const std::string& key, const Callback& callback) {
  auto it = memoryCache_.find(key);
  if (it != memoryCache_.end() && WebManagerDiskCache::isFresh(it->second.expiry)) {
    log(Log::LOG_DEBUG, "Retrieved " + shown(key) + " from memory cache");
    Bytes copy = it->second.bytes;
    sanitizeImage(key, &copy);
    callback(&copy);
    return true;
  }
  return serveFromDisk(key, callback);
}

bool ImageManager::serveFromDisk(const std::string& key, const Callback& callback) {
  std::uint32_t expiry = 0;
  if (!disk_.findRecord(key, &expiry)) return false;
  const std::string name = WebManagerDiskCache::encodeFilename(key);
  if (!WebManagerDiskCache::isFresh(expiry)) {
    log(Log::LOG_DEBUG, "Disk file was not fresh. Re-downloading :  " + shown(key));
    disk_.removeRecord(key);
    disk_.writeDiskCacheRecords();
    disk_.deleteFile(name);
    return false;
  }
  const std::string path = WebManagerDiskCache::getBaseFilePath() + name;
  const std::shared_ptr<WebManagerDiskCache::Bytes> read = disk_.readFile(name);
  if (!read) {
    log(Log::LOG_ERROR, "Could NOT read image file : " + path);
    log(Log::LOG_ERROR, "Invalid disk cache entry detected! Rogue URL : " + shown(key));
    disk_.removeRecord(key);
    disk_.writeDiskCacheRecords();
    return false;
  }
  log(Log::LOG_DEBUG, "Read image file : " + path);
  log(Log::LOG_DEBUG, "Retrieved " + shown(key) + " from disk cache");
  Bytes bytes(read->begin(), read->end());
  memoryCache_.emplace(key, MemoryEntry{bytes, expiry});
  sanitizeImage(key, &bytes);
  callback(&bytes);
  return true;
}

void ImageManager::onDownloadDone(const std::string& key, std::uint32_t expiry, Bytes* bytes) {
  std::map<int, Callback> callbacks;
  std::unique_ptr<ImageDownloader> finished;
  {
    // The entries go now, so a request made from a callback starts afresh
    // instead of joining a download that has already finished.
    std::lock_guard<std::mutex> guard(lock_);
    auto waiting = waitingCallbacksByUrl_.find(key);
    if (waiting != waitingCallbacksByUrl_.end()) {
      callbacks = std::move(waiting->second);
      waitingCallbacksByUrl_.erase(waiting);
    }
    auto downloader = downloadersByUrl_.find(key);
    if (downloader != downloadersByUrl_.end()) {
      finished = std::move(downloader->second);
      downloadersByUrl_.erase(downloader);
    }
  }
  // One check for every waiter; a broken picture is not kept.
  Bytes checked;
  if (bytes != nullptr) {
    checked = *bytes;
    sanitizeImage(key, &checked);
    if (expiry != 0 && (!checked.empty() || bytes->empty())) store(key, expiry, checked);
  }
  for (auto& entry : callbacks) {
    if (bytes == nullptr) {
      entry.second(nullptr);
      continue;
    }
    Bytes copy = checked;
    entry.second(&copy);
  }
  releaseLater(std::move(finished));
}

void ImageManager::store(const std::string& key, std::uint32_t expiry, const Bytes& bytes) {
  log(Log::LOG_DEBUG, "Added to memory cache : " + shown(key));
  memoryCache_.emplace(key, MemoryEntry{bytes, expiry});
  if (!WebManagerDiskCache::isStorableKey(key)) return;
  const std::string name = WebManagerDiskCache::encodeFilename(key);
  const std::string path = WebManagerDiskCache::getBaseFilePath() + name;
  if (!disk_.writeFile(name, bytes.data(), bytes.size())) {
    log(Log::LOG_ERROR, "Could NOT write file : " + path);
    return;
  }
  log(Log::LOG_DEBUG, "Wrote image file : " + path);
  log(Log::LOG_DEBUG, "Added to disk cache : " + shown(key));
  std::uint32_t existing = 0;
  if (!disk_.findRecord(key, &existing)) disk_.addRecord(key, expiry);
  disk_.writeDiskCacheRecords();
}

void ImageManager::sanitizeImage(const std::string& key, Bytes* bytes) {
  if (inBackground_ || bytes == nullptr || bytes->empty()) return;
  engine::Image image;
  if (image.initWithImageData(bytes->data(), bytes->size())) return;
  bytes->clear();
  memoryCache_.erase(key);
  disk_.deleteFile(WebManagerDiskCache::encodeFilename(key));
  disk_.removeRecord(key);
  disk_.writeDiskCacheRecords();
  log(Log::LOG_ERROR, "Corrupted File");
}

void ImageManager::releaseLater(std::unique_ptr<ImageDownloader> downloader) {
  if (!downloader) return;
  std::shared_ptr<ImageDownloader> held(downloader.release());
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([held] {});
}

void ImageManager::cancelRequest(int requestId) {
  std::vector<std::unique_ptr<ImageDownloader>> cancelled;
  bool matched = false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    for (auto it = waitingCallbacksByUrl_.begin(); it != waitingCallbacksByUrl_.end();) {
      auto& callbacks = it->second;
      if (requestId == -1) {
        matched = matched || !callbacks.empty();
        callbacks.clear();
      } else if (callbacks.erase(requestId) > 0) {
        matched = true;
      }
      if (callbacks.empty()) {
        auto downloader = downloadersByUrl_.find(it->first);
        if (downloader != downloadersByUrl_.end()) {
          downloader->second->cancel();
          cancelled.push_back(std::move(downloader->second));
          downloadersByUrl_.erase(downloader);
        }
        it = waitingCallbacksByUrl_.erase(it);
      } else {
        ++it;
      }
      if (matched && requestId != -1) break;
    }
  }
  if (!matched) {
    Log::getInstance()->writeLog(Log::LOG_ERROR, "ImageManager::cancelRequest",
                                 "Cancel Request Id (%d) not found in running request cache.\n%s", requestId,
                                 "Either request has already been completed, or it was never recieved");
  }
}

std::string ImageManager::getFilePathFromUrl(const std::string& url) {
  const std::string name = WebManagerDiskCache::encodeFilename(url);
  if (!disk_.readFile(name)) return std::string();
  return WebManagerDiskCache::getBaseFilePath() + name;
}

void ImageManager::deleteFileWithUrl(const std::string& url, const std::string& extraKey) {
  const std::string key = extraKey.empty() ? url : url + "?" + extraKey;
  disk_.deleteFile(WebManagerDiskCache::encodeFilename(key));
  std::lock_guard<std::mutex> guard(lock_);
  memoryCache_.erase(key);
  disk_.removeRecord(key);
}

}  // namespace velmo
