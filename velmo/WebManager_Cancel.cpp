// WebManager: uploads, cancelling and the cache files.
#include <algorithm>
#include <fstream>

#include "DeviceHelper.h"
#include "Log.h"
#include "VHttpClient.h"
#include "WebManager.h"

namespace velmo {
namespace {

constexpr const char* kCancelTag = "WebManager::cancelRequest";
constexpr const char* kRefusedUpload = "Either url is empty or network not available or app is in background";

}  // namespace

// Ownership passes to the unique_ptr first, so each refusal below also releases the request. A
// null request gives -1 with no callback, as there is nothing to call.
int WebManager::uploadData(VRequest* raw) {
  std::unique_ptr<VRequest> request(raw);
  if (!request) return -1;
  if (request->url.empty() || !DeviceHelper::getInstance()->IsNetworkAvailable() || inBackground_) {
    VResponse response;
    response.isError = true;
    response.errorMessage = kRefusedUpload;
    const VRequest::Callback callback = request->uploadCallback;
    if (callback) callback(&response);
    return -1;
  }
  // Two objects from here on: the caller's request stays in uploadsById_ with its uploadCallback,
  // while this copy goes to VHttpClient and carries the manager's own callback.
  auto* copy = new VRequest(request.get());
  int id = 0;
  {
    std::lock_guard<std::mutex> guard(lock_);
    id = nextId_locked();
    request->requestId = id;
    copy->requestId = id;
    // Stored before the upload starts, so that a result finds its entry. The key is taken from the
    // copy because the request itself has just been moved away; cancelUpload_locked later uses it
    // to name the transfer.
    uploadsById_[id] = Pending{std::move(request), copy->getHashedUrl()};
  }
  copy->callback = nullptr;
  copy->progressCallback = nullptr;
  // The closure holds the id and not the request, which a cancel may have released by the time the
  // result arrives.
  copy->uploadCallback = talk_base::SafeTask(alive_.flag(), [this, id](VResponse* response) {
    onUploadDone(response, id);
  });
  // Called after the lock is released: onUploadDone takes the same non-recursive mutex and would
  // deadlock if a result came from inside this call.
  VHttpClient::getInstance()->upload(copy);
  return id;
}

// VHttpClient releases the upload's downloader itself once this returns.
void WebManager::onUploadDone(VResponse* response, int requestId) {
  std::unique_ptr<VRequest> request;
  {
    std::lock_guard<std::mutex> guard(lock_);
    auto found = uploadsById_.find(requestId);
    if (found == uploadsById_.end()) return;  // cancelled: nobody is called back
    request = std::move(found->second.request);
    // Erased before the callback runs, so a cancel of this id from within the callback finds
    // nothing to release. The local unique_ptr keeps the request alive until the callback has
    // returned.
    uploadsById_.erase(found);
  }
  const VRequest::Callback callback = request->uploadCallback;
  if (callback) callback(response);
}

// Whether a running download still uses the transfer key (VHttpClient
// cancels by key only); with uploads, whether another upload does too.
bool WebManager::keyInUse_locked(const std::string& networkKey, bool uploadsToo) const {
  for (const auto& transfer : waitingIdsByUrl_) {
    if (transfer.second.networkKey == networkKey) return true;
  }
  if (!uploadsToo) return false;
  for (const auto& upload : uploadsById_) {
    if (upload.second.cacheKey == networkKey) return true;
  }
  return false;
}

// True means the id was a pending download, not that its transfer was aborted.
bool WebManager::cancelDownload_locked(int requestId) {
  auto pending = requestsById_.find(requestId);
  if (pending == requestsById_.end()) return false;
  // Copied, because the erase below destroys the string inside the entry.
  const std::string cacheKey = pending->second.cacheKey;
  requestsById_.erase(pending);  // released without a callback
  auto transfer = waitingIdsByUrl_.find(cacheKey);
  if (transfer == waitingIdsByUrl_.end()) return true;
  auto& ids = transfer->second.ids;
  // With ids {4, 7, 9}, cancelling 7 leaves {4, 9} and the transfer runs on; with {7} alone the
  // list becomes empty and the transfer entry goes too.
  ids.erase(std::remove(ids.begin(), ids.end(), requestId), ids.end());
  if (!ids.empty()) return true;  // the others still wait for the transfer
  const std::string networkKey = transfer->second.networkKey;
  // Must come before keyInUse_locked, which would otherwise find this very entry and report the
  // key as still in use.
  waitingIdsByUrl_.erase(transfer);
  if (!keyInUse_locked(networkKey, false)) VHttpClient::getInstance()->cancelRequest(networkKey);
  return true;
}

bool WebManager::cancelUpload_locked(int requestId) {
  auto upload = uploadsById_.find(requestId);
  if (upload == uploadsById_.end()) return false;
  const std::string key = upload->second.cacheKey;
  uploadsById_.erase(upload);  // released without a callback
  // The upload's own entry is already gone, so a match here means another upload or a download
  // shares the key, and the transfer is left running.
  if (!keyInUse_locked(key, true)) VHttpClient::getInstance()->cancelRequest(key);
  return true;
}

void WebManager::cancelRequest(int requestId) {
  Log* log = Log::getInstance();
  log->writeLog(Log::LOG_INFO, kCancelTag, "Cancelling request for ReqId = %d", requestId);
  std::unique_lock<std::mutex> guard(lock_);
  if (cancelDownload_locked(requestId) || cancelUpload_locked(requestId)) return;
  guard.unlock();
  log->writeLog(Log::LOG_ERROR, kCancelTag, "Cancel Request Id (%d) not found in running request cache.\n%s",
                requestId, "Either request has already been completed, or it was never recieved");
}

void WebManager::cancelRequest(const std::vector<int>& requestIds) {
  // Each id takes the lock by itself. An unknown or repeated id only logs an error and the loop
  // goes on: {3, 3} cancels once and logs once.
  for (int id : requestIds) cancelRequest(id);
}

void WebManager::cancelRequest(const std::string& tag) {
  Log::getInstance()->writeLog(Log::LOG_INFO, kCancelTag, "Cancelling requests for tag = %s", tag.c_str());
  // Ids are collected first and cancelled after the lock is released, since cancelRequest locks
  // again and erases from the maps walked here.
  std::vector<int> ids;
  {
    std::lock_guard<std::mutex> guard(lock_);
    for (const auto& pending : requestsById_) {
      if (pending.second.request->tag == tag) ids.push_back(pending.first);
    }
    for (const auto& upload : uploadsById_) {
      if (upload.second.request->tag == tag) ids.push_back(upload.first);
    }
  }
  cancelRequest(ids);
}

void WebManager::cancelAll() {
  std::vector<int> ids;
  {
    std::lock_guard<std::mutex> guard(lock_);
    for (const auto& pending : requestsById_) ids.push_back(pending.first);
    for (const auto& upload : uploadsById_) ids.push_back(upload.first);
  }
  cancelRequest(ids);
}

std::string WebManager::getCompleteFileName(const std::string& url, const std::string& extraKey) {
  // The name is derived from the joined key: url "a/b" with extraKey "7" is looked up as the
  // digest of "a/b?7".
  const std::string path = disk_.folder() + WebManagerDiskCache::encodeFilename(createUrl(url, extraKey));
  std::ifstream in(path, std::ios::binary);
  return in ? path : std::string();
}

bool WebManager::isFileExist(const std::string& url) { return !getCompleteFileName(url, std::string()).empty(); }

void WebManager::deleteFileWithUrl(const std::string& url, const std::string& extraKey) {
  const std::string key = createUrl(url, extraKey);
  // The result is ignored: the memory entry and the record are dropped even when no file could be
  // removed.
  disk_.deleteFile(WebManagerDiskCache::encodeFilename(key));
  std::lock_guard<std::mutex> guard(lock_);
  memoryCache_.erase(key);
  disk_.removeRecord(key);
}

std::vector<std::string> WebManager::getAllRequestedUrls() {
  std::lock_guard<std::mutex> guard(lock_);
  std::vector<std::string> keys;
  // One key per request, so two requests waiting for the same transfer list it twice. Uploads are
  // left out.
  for (const auto& pending : requestsById_) keys.push_back(pending.second.cacheKey);
  return keys;
}

}  // namespace velmo
