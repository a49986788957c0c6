#pragma once

// The engine's asynchronous HTTP client over libcurl.
//
// Threads: every public method is called on the main thread. Transfers start
// in sending order on the client's network threads (kParallelTransfers of
// them, started by the first send) and run side by side, so a slow reply
// never holds the requests behind it: a small request finishes within its
// own time while a slow one runs. Each completion is posted to the main
// thread (by default
// through the scheduler's main-thread queue, so it runs inside a Director tick)
// and calls the request's callback there; a completion that arrives after
// destroyInstance() is dropped. Nothing runs a callback on the network thread.
//
// HTTPS certificates and host names are always checked (against the system's
// authorities, or the file given to setSSLVerification). Only http and https
// addresses are fetched, also across redirects (at most 5); a request whose
// address is https follows redirects to https only. Reply bodies are decoded
// (gzip, deflate, ...) and capped after decoding (setMaxBodySize).

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {
namespace network {

class HttpClient {
 public:
  // Hands a function to the main thread; called on the network thread, so it
  // must be thread-safe.
  using MainThreadPoster = std::function<void(std::function<void()>)>;

  // 64 MiB. The engine's client fetches login and event replies, JSON and
  // text files, pictures and the files web pages offer for saving; the large
  // downloads (picture packages, the update package) go through velmo's
  // client. The body is held in memory, so the cap also bounds what a
  // misbehaving server can make the process keep.
  static constexpr std::int64_t kDefaultMaxBodySize = 64LL * 1024 * 1024;
  // getErrorBuffer() of a reply whose body, declared or received, passed the
  // cap; of a redirect away from https refused. Both come with code 0 and
  // no body.
  static constexpr const char* kBodyTooLargeError = "Response body larger than the size limit";
  static constexpr const char* kRedirectRefusedError = "Redirect from https to a non-https address refused";
  // getErrorBuffer() of a reply that declares two different body lengths
  // (its end is ambiguous); of a compressed body that ends before its
  // compressed stream does, or that cannot be inflated; of a body in an
  // encoding the client did not offer. All with code 0 and no body.
  static constexpr const char* kConflictingLengthError = "Conflicting Content-Length headers";
  static constexpr const char* kTruncatedBodyError = "Compressed body cut short";
  static constexpr const char* kBadEncodingError = "Compressed body cannot be decoded";
  // How many transfers run at once. A slow or stalled server holds one of
  // them at most for the read time-out; the others go on serving the queue.
  static constexpr int kParallelTransfers = 4;
  // The floor under which a transfer counts as stalled: fewer than this many
  // bytes a second, for kLowSpeedSeconds in a row, ends it as a failure
  // (libcurl's "too slow" time-out), so a stalled server frees its network
  // thread before the whole read time-out.
  static constexpr long kLowSpeedBytesPerSecond = 1024;
  static constexpr long kLowSpeedSeconds = 30;

  static HttpClient* getInstance();
  // Stops the network threads (running transfers are aborted), drops queued
  // requests without callbacks and frees the client.
  static void destroyInstance();

  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  ~HttpClient();

  // Queues the request; the callback runs later on the main thread, once. A
  // null request or an empty url is refused (logged, no callback).
  void send(const std::shared_ptr<HttpRequest>& request);
  // Like send, but ahead of every queued request.
  void sendImmediate(const std::shared_ptr<HttpRequest>& request);

  // Seconds allowed to connect (default 30) and for the whole transfer
  // (default 60). Take effect for transfers that start afterwards.
  void setTimeoutForConnect(int seconds);
  int getTimeoutForConnect() const;
  void setTimeoutForRead(int seconds);
  int getTimeoutForRead() const;

  // Most bytes a reply body may have after decoding (default
  // kDefaultMaxBodySize). A longer body aborts the transfer, which completes
  // as a failure (kBodyTooLargeError). Values below 1 are refused (logged;
  // the setting stays). Takes effect for transfers that start afterwards.
  void setMaxBodySize(std::int64_t bytes);
  std::int64_t getMaxBodySize() const;

  // A file of trusted certificate authorities (PEM) used instead of the
  // system's; empty restores the system's. Verification itself stays on.
  void setSSLVerification(const std::string& caFile);
  std::string getSSLVerification() const;

  // Replaces how completions reach the main thread (tests, or a host without
  // a Director). Set before the first send.
  void setMainThreadPoster(MainThreadPoster poster);
  // Millisecond time-outs so tests of slow servers stay fast.
  void setTimeoutsForTesting(long connectMs, long readMs);
  // Another stall floor (bytes a second over whole seconds) for tests.
  void setLowSpeedLimitForTesting(long bytesPerSecond, long seconds);
  // How many network threads the first send starts (at least 1; default
  // kParallelTransfers), so a test can watch the queue's order on one.
  void setParallelTransfersForTesting(int count);

 private:
  struct Settings {
    long connectMs = 30000;
    long readMs = 60000;
    std::string caFile;
    std::int64_t maxBodyBytes = kDefaultMaxBodySize;
    long lowSpeedBytesPerSecond = kLowSpeedBytesPerSecond;
    long lowSpeedSeconds = kLowSpeedSeconds;
  };

  HttpClient();
  void enqueue(const std::shared_ptr<HttpRequest>& request, bool atFront);
  void networkThreadLoop();
  void postCompletion(std::shared_ptr<HttpResponse> response);

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<HttpRequest>> queue_;
  Settings settings_;
  MainThreadPoster poster_;
  bool stopping_ = false;
  int parallel_ = kParallelTransfers;
  std::vector<std::thread> threads_;
  // Lives as long as the client; completions check it on the main thread.
  std::shared_ptr<HttpClient*> alive_;
  // Read by the running transfer's progress hook to abort at shutdown.
  std::shared_ptr<std::atomic<bool>> abort_;
};

}  // namespace network
}  // namespace engine
