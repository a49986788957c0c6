#pragma once
// A request of the in-house download system: what to fetch (or post), how
// long a cached copy stays valid and whom to call back.
//
// A plain record. Whoever holds a VRequest owns it; one handed to the web
// manager or to VHttpClient belongs to it from then on. Callbacks run on the
// engine's main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace velmo {

class VResponse;

// Progress of a running download, handed to VRequest::progressCallback.
struct ProgressUpdate {
  double totalSize = 0;   // bytes the server announced; 0 while not announced
  float percentage = 0;   // received * 100 / total; 0 while the total is below 1
};

class VRequest {
 public:
  using Callback = std::function<void(VResponse*)>;
  using ProgressCallback = std::function<void(ProgressUpdate*)>;

  static constexpr std::uint32_t kDefaultTtl = 86400;  // one day, in seconds

  VRequest() = default;
  // Extra key, disk-cache key, form fields, progress and upload callbacks stay
  // empty; the id stays unset (0).
  VRequest(const std::string& url, Callback callback, const std::string& tag, bool userFlag,
           std::uint32_t ttl, bool isPriority);
  // A copy of *other (all strings, flags, ttl, id, form fields and callbacks);
  // a null pointer gives a default request.
  explicit VRequest(const VRequest* other);
  VRequest(const VRequest&) = default;
  VRequest& operator=(const VRequest&) = default;
  ~VRequest() = default;

  // The cache key: the url, or url + "?" + extraKey when extraKey is set.
  // Nothing is escaped.
  std::string getHashedUrl() const;

  std::string url;
  std::string extraKey;      // never sent over the network
  std::string diskCacheKey;  // disk-cache entry name used instead of the cache key
  std::string tag;
  bool isPriority = false;   // front of the network queue
  bool userFlag = false;     // copied into every response
  std::uint32_t ttl = kDefaultTtl;  // seconds; the web manager turns it into an expiry time
  std::int32_t requestId = 0;       // 0: unset; ids start at 1
  std::map<std::string, std::string> postData;  // form fields of an upload, sent in key order
  Callback callback;                 // completion of a download
  ProgressCallback progressCallback; // progress of the network transfer
  Callback uploadCallback;           // completion of an upload
};

}  // namespace velmo
