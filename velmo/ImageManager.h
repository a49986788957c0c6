#pragma once
// A cached download manager for pictures: memory cache, disk cache
// ("imagecache.data" and md5(key) + ".vimg" files in the writable folder,
// shared format with WebManager) and the network through the engine's HTTP
// client, one ImageDownloader per key. Every delivered picture is checked to
// decode; one that does not reaches the callback as an empty vector and its
// cached copies are removed.
//
// Main thread only; callbacks run on the main thread, never with the lock
// held. The bytes handed to a callback belong to the manager for the call.
// The key is the url, or url + "?" + extra key (the url is not
// placeholder-filled); that address is what is downloaded.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ImageDownloader.h"
#include "WebManagerDiskCache.h"

namespace velmo {

class ImageManager {
 public:
  static constexpr const char* kLogTag = "IMG_MNGR";
  static constexpr const char* kRecordsFileName = "imagecache.data";

  using Bytes = std::vector<unsigned char>;
  // Null after a failed download; empty when the bytes were no picture.
  using Callback = std::function<void(Bytes* bytes)>;

  static ImageManager* getInstance();
  // Forgets the manager as a restart would; waiting callbacks are dropped.
  static void destroyInstanceForTesting();

  // -1 refused (empty url or callback, no network, in the background),
  // 0 answered from a cache (the callback has already run), else the id.
  int getImage(const std::string& url, Callback callback, std::uint32_t ttl, const std::string& extraKey,
               bool priority);
  // Removes one waiting callback (-1: every one); a download nobody waits
  // for any more is cancelled.
  void cancelRequest(int requestId);
  void cancelAll() { cancelRequest(-1); }

  // The content file of the url when it can be read, else "".
  std::string getFilePathFromUrl(const std::string& url);
  // Deletes the content file, the memory entry and the record in memory.
  void deleteFileWithUrl(const std::string& url, const std::string& extraKey);
  void setInBackground(bool inBackground) { inBackground_ = inBackground; }
  bool isInBackground() const { return inBackground_; }

  std::size_t downloadsForTesting() const { return downloadersByUrl_.size(); }

 private:
  struct MemoryEntry {
    Bytes bytes;
    std::uint32_t expiry = 0;
  };

  ImageManager();
  bool serveFromCache(const std::string& key, const Callback& callback);
  bool serveFromDisk(const std::string& key, const Callback& callback);
  void onDownloadDone(const std::string& key, std::uint32_t expiry, Bytes* bytes);
  void store(const std::string& key, std::uint32_t expiry, const Bytes& bytes);
  // Empties bytes that do not decode and removes the key's cached copies.
  void sanitizeImage(const std::string& key, Bytes* bytes);
  // Releases a downloader later on the main thread, never inside its own
  // completion.
  static void releaseLater(std::unique_ptr<ImageDownloader> downloader);
  void log(std::uint32_t level, const std::string& message) const;

  static ImageManager* s_instance;

  mutable std::mutex lock_;
  int idCounter_ = 0;
  std::map<std::string, MemoryEntry> memoryCache_;
  WebManagerDiskCache disk_;
  std::map<std::string, std::map<int, Callback>> waitingCallbacksByUrl_;        // guarded by lock_
  std::map<std::string, std::unique_ptr<ImageDownloader>> downloadersByUrl_;  // guarded by lock_
  bool inBackground_ = false;
};

}  // namespace velmo
