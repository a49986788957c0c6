#include "WebManager.h"

#include "DeviceHelper.h"
#include "LuaHelper.h"
#include "Log.h"
#include "VHttpClient.h"
#include "VHttpClient_internal.h"

namespace velmo {
namespace {

std::string loggable(const std::string& key) { return internal::loggableUrl(key); }

// Debug lines of the cache paths are built only when they are written: a hit
// should not pay for a line nobody reads.
bool debugLogged() { return (Log::getInstance()->getLogMask() & Log::LOG_DEBUG) != 0; }

}  // namespace

WebManager* WebManager::s_instance = nullptr;

WebManager::WebManager()
    : disk_(kRecordsFileName, kLogTag) {
  memoryCache_.reserve(512);
  disk_.sanitizeDiskFiles();
  disk_.readDiskCacheRecords();
}

WebManager* WebManager::getInstance() {
  if (s_instance == nullptr) s_instance = new WebManager();
  return s_instance;
}

void WebManager::destroyInstanceForTesting() {
  delete s_instance;
  s_instance = nullptr;
}

void WebManager::installLuaBridgeHooks() {
  LuaBridgeHooks hooks = LuaHelper::bridgeHooks();
  hooks.getWebPage = [](VRequest* request) { return getInstance()->getWebPage(request); };
  hooks.cancelRequest = [](int requestId) { getInstance()->cancelRequest(requestId); };
  hooks.isFileExist = [](const std::string& url) { return getInstance()->isFileExist(url); };
  hooks.getCompleteFileName = [](const std::string& url, const std::string& extraKey) {
    return getInstance()->getCompleteFileName(url, extraKey);
  };
  hooks.uploadData = [](VRequest* request) { getInstance()->uploadData(request); };
  LuaHelper::setBridgeHooks(std::move(hooks));
}

void WebManager::setInBackground(bool inBackground) { inBackground_ = inBackground; }
bool WebManager::isInBackground() const { return inBackground_; }

std::string WebManager::createUrl(const std::string& url, const std::string& extraKey) {
  return extraKey.empty() ? url : url + "?" + extraKey;
}

int WebManager::nextId_locked() { return ++idCounter_; }

int WebManager::generateId(VRequest* request) {
  std::lock_guard<std::mutex> guard(lock_);
  const int id = nextId_locked();
  if (request != nullptr) request->requestId = id;
  return id;
}

int WebManager::getWebPage(VRequest* request) {
  if (request == nullptr || !request->callback) {
    delete request;
    return -1;
  }
  return downloadRequest(request);
}

void WebManager::fetchWebPage(VRequest* request) {
  if (request == nullptr) return;
  request->callback = nullptr;
  downloadRequest(request);
}

int WebManager::downloadRequest(VRequest* raw) {
  std::unique_ptr<VRequest> request(raw);
  if (!request) return -1;
  // The cache key is the address before its placeholders are filled. A
  // placeholder is written between two "$": an address without one is left
  // as it is, so it serves as the key itself and a hit asks no device value.
  std::string keyCopy;
  const bool placeholders = request->url.find('$') != std::string::npos;
  if (placeholders || !request->extraKey.empty()) keyCopy = request->getHashedUrl();
  const std::string& cacheKey = keyCopy.empty() ? request->url : keyCopy;  // lives as long as the request
  if (placeholders) DeviceHelper::formatUrl(request->url);
  if (request->url.empty() || !DeviceHelper::getInstance()->IsNetworkAvailable() || inBackground_) return -1;
  // One lookup serves both caches: the entry a memory hit answers from is
  // the one a disk hit fills. An entry made here and not filled goes again.
  auto [slot, added] = memoryCache_.try_emplace(cacheKey);
  if (!added && WebManagerDiskCache::isFresh(slot->second.expiry)) {
    serveFromMemory(request, cacheKey, slot->second);
    return 0;
  }
  if (serveFromDisk(request, cacheKey, slot->second)) return 0;  // the callback ran: slot may be gone
  if (added) memoryCache_.erase(slot);
  request->ttl = WebManagerDiskCache::expiryAfter(request->ttl);
  int id = 0;
  {
    std::lock_guard<std::mutex> guard(lock_);
    id = nextId_locked();
  }
  request->requestId = id;
  std::string key = cacheKey;  // copied first: it may be the request's own address
  downloadWebPage(std::move(request), std::move(key));
  return id;
}

void WebManager::serveFromMemory(std::unique_ptr<VRequest>& request, const std::string& cacheKey,
                                 const MemoryEntry& entry) {
  if (debugLogged()) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "Retrieved %s from memory cache", loggable(cacheKey).c_str());
  }
  VResponse response(request->url, nullptr, 200, false, 0, VResponse::MEMORY, request->tag, request->userFlag);
  response.data = entry.bytes;
  response.extraKey = request->extraKey;
  answerFromCache(std::move(request), response);
}

bool WebManager::serveFromDisk(std::unique_ptr<VRequest>& request, const std::string& cacheKey, MemoryEntry& entry) {
  const WebManagerDiskCache::Record* record = disk_.recordOf(cacheKey);
  if (record == nullptr) return false;
  const std::uint32_t expiry = record->expiry;
  Log* log = Log::getInstance();
  if (!WebManagerDiskCache::isFresh(expiry)) {
    log->writeLog(Log::LOG_DEBUG, kLogTag, "Disk file was not fresh. Re-download :  %s", loggable(cacheKey).c_str());
    const std::string name = record->fileName;
    disk_.removeRecord(cacheKey);
    disk_.writeDiskCacheRecords();
    disk_.deleteFile(name);
    return false;
  }
  std::shared_ptr<VResponse::Bytes> bytes = disk_.readFile(record->fileName);
  if (!bytes) {
    log->writeLog(Log::LOG_ERROR, kLogTag, "Invalid disk cache entry detected! Rogue url : %s",
                  loggable(cacheKey).c_str());
    disk_.removeRecord(cacheKey);
    disk_.writeDiskCacheRecords();
    return false;
  }
  if (debugLogged()) {
    log->writeLog(Log::LOG_DEBUG, kLogTag, "Retrieved %s from disk cache", loggable(cacheKey).c_str());
  }
  VResponse response(request->url, nullptr, 200, false, 0, VResponse::DISK, request->tag, request->userFlag);
  response.data = bytes;
  entry = MemoryEntry{std::move(bytes), expiry};  // none or a stale one was there: a fresh one is served above
  logAddedToMemory(cacheKey);
  answerFromCache(std::move(request), response);
  return true;
}

void WebManager::answerFromCache(std::unique_ptr<VRequest> request, VResponse& response) {
  response.request = request.get();
  // Taken out first: the callback may change the request it is handed.
  const VRequest::Callback callback = std::move(request->callback);
  if (callback) callback(&response);
}

void WebManager::downloadWebPage(std::unique_ptr<VRequest> request, std::string cacheKey) {
  auto* network = new VRequest();
  network->url = request->url;
  network->extraKey = request->extraKey;
  network->diskCacheKey = request->diskCacheKey;
  network->ttl = request->ttl;
  const bool priority = request->isPriority;
  const int id = request->requestId;
  std::uint64_t serial = 0;
  {
    std::lock_guard<std::mutex> guard(lock_);
    requestsById_[id] = Pending{std::move(request), cacheKey};
    auto found = waitingIdsByUrl_.find(cacheKey);
    if (found != waitingIdsByUrl_.end()) {
      found->second.ids.push_back(id);  // joins the running download
      delete network;
      return;
    }
    serial = ++transferSerial_;
    waitingIdsByUrl_[cacheKey] = Transfer{serial, network->getHashedUrl(), {id}};
  }
  const std::string networkKey = network->getHashedUrl();
  network->progressCallback = talk_base::SafeTask(alive_.flag(), [this, serial, cacheKey](ProgressUpdate* update) {
    onProgress(update, serial, cacheKey);
  });
  network->callback = talk_base::SafeTask(alive_.flag(), [this, serial, cacheKey, networkKey, network](VResponse* response) {
    onDownloadDone(response, serial, cacheKey, networkKey, *network);
  });
  if (priority) {
    VHttpClient::getInstance()->sendImmediate(network);
  } else {
    VHttpClient::getInstance()->send(network);
  }
}

// Progress goes to every request still waiting for the transfer, so a
// request that joined late is told too and a cancelled one no longer is.
void WebManager::onProgress(ProgressUpdate* update, std::uint64_t serial, const std::string& cacheKey) {
  std::vector<VRequest::ProgressCallback> callbacks;
  {
    std::lock_guard<std::mutex> guard(lock_);
    auto found = waitingIdsByUrl_.find(cacheKey);
    if (found == waitingIdsByUrl_.end() || found->second.serial != serial) return;
    for (int id : found->second.ids) {
      auto pending = requestsById_.find(id);
      if (pending != requestsById_.end() && pending->second.request->progressCallback) {
        callbacks.push_back(pending->second.request->progressCallback);
      }
    }
  }
  for (auto& callback : callbacks) callback(update);
}

void WebManager::onDownloadDone(VResponse* response, std::uint64_t serial, const std::string& cacheKey,
                                const std::string& networkKey, const VRequest& networkRequest) {
  response->medium = VResponse::NETWORK;
  response->url = networkRequest.url;
  std::uint32_t expiry = networkRequest.ttl;
  bool current = false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    auto found = waitingIdsByUrl_.find(cacheKey);
    current = found != waitingIdsByUrl_.end() && found->second.serial == serial;
    if (current && !found->second.ids.empty()) {
      auto last = requestsById_.find(found->second.ids.back());
      if (last != requestsById_.end()) expiry = last->second.request->ttl;
    }
  }
  // The result of a transfer cancelled by all its waiters is only cleaned up:
  // the waiters now listed under the key belong to a newer transfer.
  if (current && !response->isError && response->data) {
    storeInMemoryCache(cacheKey, expiry, response->data);
    const std::string name = storeInDiskCache(networkRequest, cacheKey, expiry, *response->data);
    if (!name.empty()) response->filePath = disk_.folder() + name;
  }
  executeCallbacks(*response, serial, cacheKey, networkKey);
}

void WebManager::executeCallbacks(const VResponse& response, std::uint64_t serial, const std::string& cacheKey,
                                  const std::string& networkKey) {
  std::vector<Delivery> deliveries;
  {
    std::lock_guard<std::mutex> guard(lock_);
    auto found = waitingIdsByUrl_.find(cacheKey);
    if (found != waitingIdsByUrl_.end() && found->second.serial == serial) {
      for (int id : found->second.ids) {
        auto pending = requestsById_.find(id);
        if (pending == requestsById_.end()) continue;
        Delivery delivery{std::move(pending->second.request), response};
        delivery.response.requestId = id;
        delivery.response.tag = delivery.request->tag;
        delivery.response.userFlag = delivery.request->userFlag;
        delivery.response.request = delivery.request.get();
        deliveries.push_back(std::move(delivery));
        requestsById_.erase(pending);
      }
      waitingIdsByUrl_.erase(found);
    }
    VHttpClient::getInstance()->downloadCallbackCleanUp(networkKey);
  }
  for (auto& delivery : deliveries) {
    const VRequest::Callback callback = delivery.request->callback;
    if (callback) callback(&delivery.response);
  }
}

void WebManager::storeInMemoryCache(const std::string& cacheKey, std::uint32_t expiry,
                                    std::shared_ptr<VResponse::Bytes> bytes) {
  auto [it, added] = memoryCache_.try_emplace(cacheKey);
  if (added) {
    it->second = MemoryEntry{std::move(bytes), expiry};
  } else if (!WebManagerDiskCache::isFresh(it->second.expiry)) {
    it->second = MemoryEntry{std::move(bytes), expiry};  // a stale copy gives way to the new content
  }
  logAddedToMemory(cacheKey);
}

void WebManager::logAddedToMemory(const std::string& cacheKey) {
  if (debugLogged()) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "Added to memory cache : %s", loggable(cacheKey).c_str());
  }
}

std::string WebManager::storeInDiskCache(const VRequest& request, const std::string& cacheKey,
                                         std::uint32_t expiry, const VResponse::Bytes& bytes) {
  const std::string diskKey = request.diskCacheKey.empty() ? cacheKey : request.diskCacheKey;
  if (!WebManagerDiskCache::isStorableKey(diskKey)) return std::string();  // cannot be recorded
  const std::string name = WebManagerDiskCache::encodeFilename(diskKey);
  Log* log = Log::getInstance();
  const bool written = disk_.writeFile(name, bytes.data(), bytes.size());
  const std::string path = disk_.folder() + name;  // after the write: it may have made the folder again
  if (!written) {
    log->writeLog(Log::LOG_ERROR, kLogTag, "Could NOT write file : %s", path.c_str());
    return std::string();
  }
  log->writeLog(Log::LOG_DEBUG, kLogTag, "Wrote WebPage file : %s", path.c_str());
  disk_.addRecord(diskKey, expiry);  // the file was just rewritten: its record takes the new expiry
  disk_.writeDiskCacheRecords();
  log->writeLog(Log::LOG_DEBUG, kLogTag, "Added to disk cache : %s", loggable(cacheKey).c_str());
  return name;
}

}  // namespace velmo
