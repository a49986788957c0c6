#pragma once
// The process-wide download manager: answers a VRequest from its memory
// cache, then its disk cache (WebManagerDiskCache, "webcache.data"), and
// only then from the network through VHttpClient. Requests for a key whose
// download is running join it; each waiter gets its own response.
// Also posts forms (uploads) and cancels by id, ids, tag or all.
//
// Threads: every public operation is called on the main thread; callbacks
// (results and progress) run there too, never with the lock held, so a
// callback may call getWebPage or cancelRequest again. The lock guards the
// id counter and the tables of pending requests; it is taken before
// VHttpClient's own lock.
//
// Ownership: a request handed to getWebPage, fetchWebPage, downloadRequest
// or uploadData belongs to the manager: it is released right after its
// callback ran, when refused, or when cancelled (then without a callback).
// A response handed to a callback is released when the callback returns.
// Its bytes (VResponse::data) are shared with the memory cache and with the
// other requests answered by the same transfer or entry, so no answer costs
// a copy of the content: read them or copy them, never change them in place.
//
// Disk cache: a hit is one open (in the cache folder kept open), a seek to
// the end for the size and one read of the content file into bytes that are
// not zeroed first, and no check of the folder (WebManagerDiskCache); the
// content file's name is worked out once per record, not per hit, and the
// memory-cache lookup that missed is the entry the hit fills. A content file
// that cannot be read is a miss, its record is dropped and the address is
// downloaded.
//
// Every request, a hit too, asks the host whether a network is there (a
// refusal needs it); an address without a "$" skips the placeholder pass.
//
// Cache keys: VRequest::getHashedUrl taken BEFORE the address placeholders
// are filled, so a token never becomes part of a key, a file name or a log
// line. Log lines show addresses without their query.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "VRequest.h"
#include "VResponse.h"
#include "WebManagerDiskCache.h"
#include "jingle/talk_base/SafetyFlag.h"

namespace velmo {

class WebManager {
 public:
  static constexpr const char* kLogTag = "WebManager";
  static constexpr const char* kRecordsFileName = "webcache.data";

  static WebManager* getInstance();
  // Forgets the manager as a process restart would (its pending requests are
  // released without callbacks; late results find nothing). The next
  // getInstance sanitises and reads the records file again.
  static void destroyInstanceForTesting();
  // Installs getWebPage, cancelRequest, isFileExist, getCompleteFileName and
  // uploadData of this manager as LuaHelper's bridge hooks (the other hooks
  // stay as they are).
  static void installLuaBridgeHooks();

  // While true nothing is accepted, not even what a cache could serve.
  void setInBackground(bool inBackground);
  bool isInBackground() const;

  // -1: refused (null request, no callback, empty url, no network, in the
  // background; nobody is called back). 0: answered from a cache, the
  // callback has already run. Otherwise the new request id (from 1 up).
  int getWebPage(VRequest* request);
  // Brings the content into the caches; nobody is called back.
  void fetchWebPage(VRequest* request);
  // getWebPage without the callback check.
  int downloadRequest(VRequest* request);
  // Posts request->postData to the url. -1 when refused (the uploadCallback
  // has already run with an error response), otherwise the id.
  int uploadData(VRequest* request);
  // Takes the next id, stores it in the request and answers it.
  int generateId(VRequest* request);

  // A cancelled request is released without a callback. The transfer itself
  // is aborted only when no other request still waits for it.
  void cancelRequest(int requestId);
  void cancelRequest(const std::vector<int>& requestIds);
  void cancelRequest(const std::string& tag);
  void cancelAll();

  // The full path of the content file of createUrl(url, extraKey) when it
  // can be read (records and expiry are not consulted), else "".
  std::string getCompleteFileName(const std::string& url, const std::string& extraKey);
  bool isFileExist(const std::string& url);
  // Deletes the content file and the memory entry and record of the key;
  // the records file is not rewritten.
  void deleteFileWithUrl(const std::string& url, const std::string& extraKey);
  // Cache keys of the pending downloads, in id order.
  std::vector<std::string> getAllRequestedUrls();

  // url, or url + "?" + extraKey.
  static std::string createUrl(const std::string& url, const std::string& extraKey);

  std::size_t memoryCacheSizeForTesting() const { return memoryCache_.size(); }
  const WebManagerDiskCache& diskCacheForTesting() const { return disk_; }

 private:
  struct MemoryEntry {
    std::shared_ptr<VResponse::Bytes> bytes;  // shared with the responses it answered
    std::uint32_t expiry = 0;
  };
  // A caller's request waiting for the network, with its cache key.
  struct Pending {
    std::unique_ptr<VRequest> request;
    std::string cacheKey;
  };
  // The running transfer of a cache key and the ids waiting for it.
  struct Transfer {
    std::uint64_t serial = 0;
    std::string networkKey;  // the key VHttpClient knows the transfer by
    std::vector<int> ids;
  };
  struct Delivery {
    std::unique_ptr<VRequest> request;
    VResponse response;
  };

  WebManager();
  int nextId_locked();
  void serveFromMemory(std::unique_ptr<VRequest>& request, const std::string& cacheKey, const MemoryEntry& entry);
  // Fills `entry` (the memory cache's entry of the key) on a hit.
  bool serveFromDisk(std::unique_ptr<VRequest>& request, const std::string& cacheKey, MemoryEntry& entry);
  void answerFromCache(std::unique_ptr<VRequest> request, VResponse& response);
  void downloadWebPage(std::unique_ptr<VRequest> request, std::string cacheKey);
  void onDownloadDone(VResponse* response, std::uint64_t serial, const std::string& cacheKey,
                      const std::string& networkKey, const VRequest& networkRequest);
  void onProgress(ProgressUpdate* update, std::uint64_t serial, const std::string& cacheKey);
  void executeCallbacks(const VResponse& response, std::uint64_t serial, const std::string& cacheKey,
                        const std::string& networkKey);
  void onUploadDone(VResponse* response, int requestId);
  void storeInMemoryCache(const std::string& cacheKey, std::uint32_t expiry, std::shared_ptr<VResponse::Bytes> bytes);
  std::string storeInDiskCache(const VRequest& request, const std::string& cacheKey, std::uint32_t expiry,
                               const VResponse::Bytes& bytes);
  static void logAddedToMemory(const std::string& cacheKey);
  bool cancelDownload_locked(int requestId);
  bool cancelUpload_locked(int requestId);
  bool keyInUse_locked(const std::string& networkKey, bool uploadsToo) const;

  static WebManager* s_instance;

  mutable std::mutex lock_;
  int idCounter_ = 0;                          // guarded by lock_
  std::map<int, Pending> requestsById_;        // guarded by lock_
  std::map<std::string, Transfer> waitingIdsByUrl_;  // guarded by lock_; by cache key
  std::map<int, Pending> uploadsById_;         // guarded by lock_; cacheKey: the transfer's key
  std::uint64_t transferSerial_ = 0;           // guarded by lock_
  std::unordered_map<std::string, MemoryEntry> memoryCache_;  // looked up, never walked
  WebManagerDiskCache disk_;
  bool inBackground_ = false;
  // Closures handed to VHttpClient hold this weakly: a late result after
  // destroyInstanceForTesting finds nothing.
  // Killed by the destructor: late transfer callbacks find nothing.
  talk_base::ScopedSafetyFlag alive_;
};

}  // namespace velmo
