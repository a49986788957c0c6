#pragma once
// The process-wide HTTP client of the download system: one queue served by
// kParallelTransfers network threads, transfers side by side, so a slow or
// stalled server holds one thread (until its time-out or the stall floor)
// and never the requests queued behind it.
//
// Threads: send, sendImmediate, upload, cancelRequest, downloadCallbackCleanUp
// and the settings are called on the main thread (the settings from any
// thread). OnMessage and the transfers run on the network threads,
// talk_base::Threads made on first use; a free one takes the front of the
// queue. No callback ever runs on a network thread: progress and results are
// queued on the engine's main-thread queue in order, so a request's progress
// always reaches it before its result.
//
// Ownership: a request handed to send, sendImmediate or upload belongs to the
// client; it is released with its downloader (after downloadCallbackCleanUp
// for downloads, right after delivery for uploads), when dropped as a
// duplicate, when cancelled while queued, or when the queue is cleared.
//
// Locks: the client's lock guards the queue and both tables; it is never held
// during a transfer or while calling out, so callers may hold their own lock
// when calling in (the client's lock is always the last one taken).

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "VCurlDownloader.h"
#include "VRequest.h"
#include "jingle/talk_base/MessageQueue.h"
#include "jingle/talk_base/Thread.h"

namespace velmo {

class VHttpClient : public talk_base::MessageHandler {
 public:
  static constexpr const char* kLogTag = "VHttpClient";
  // Transfers that run at once.
  static constexpr int kParallelTransfers = 4;

  // Message ids of the network thread. Downloads and uploads share one queue;
  // each queued entry remembers whether it is an upload, so a message only
  // says "run the next entry".
  enum MessageId : uint32_t { MSG_DOWNLOAD = 0, MSG_UPLOAD = 1, MSG_CLEAR = 2 };

  using TransferTable = std::map<std::string, std::shared_ptr<VCurlDownloader>>;

  static VHttpClient* getInstance();
  // Clears the queue on the network thread, stops and deletes the thread and
  // the client. Main thread, while no caller is inside the client.
  static void destroyInstance();

  // Makes the queue and the network thread when there is no queue.
  void initNetworkThread();
  // Queues a download at the back (send) or the front (sendImmediate) of the
  // queue. A request whose cache key is still in flight when its turn comes
  // is dropped without a result (the web manager joins such requests to the
  // running transfer). Null does nothing.
  void send(VRequest* request);
  void sendImmediate(VRequest* request);
  // Queues a form post at the back of the queue; its result goes to the
  // request's uploadCallback. Null does nothing.
  void upload(VRequest* request);

  // Network thread.
  void OnMessage(talk_base::Message* message) override;

  // Main thread. A running download of that cache key is aborted (it
  // delivers one error result) and moved aside, so a new transfer of the key
  // may start; otherwise the last queued request of that key is removed and
  // released without a result.
  void cancelRequest(const std::string& cacheKey);
  // Main thread, once a download's result has been handled: releases its
  // downloader (and request). A cancelled transfer of the key goes first.
  void downloadCallbackCleanUp(const std::string& cacheKey);

  // The certificate authorities trusted for HTTPS (a PEM file); empty uses
  // libcurl's default trust store. Verification is never turned off. Read at
  // the start of each transfer.
  void setCertificateAuthorityFile(const std::string& path);
  std::string getCertificateAuthorityFile() const;

  // Most bytes a reply body may have (default
  // TransferOptions::kDefaultMaxBodyBytes, 128 MiB), for downloads and uploads
  // alike. A longer body, declared or streamed, aborts the transfer, which is
  // delivered as an error (curlCode CURLE_FILESIZE_EXCEEDED, errorMessage
  // VCurlDownloader::kBodyTooLargeError, no data). Values below 1 are refused
  // (logged; the setting stays). Read at the start of each transfer.
  void setMaxBodySize(std::int64_t bytes);
  std::int64_t getMaxBodySize() const;

  // Shorter whole-transfer time-outs for tests (defaults 120 s and 20 s).
  void setTimeoutsForTesting(long downloadMs, long uploadMs);
  // Another stall floor (TransferOptions::lowSpeedBytesPerSecond over
  // lowSpeedSeconds) for tests.
  void setLowSpeedLimitForTesting(long bytesPerSecond, long seconds);
  // Network threads made on first use (at least 1; default
  // kParallelTransfers), so a test can watch the queue's order on one. Set
  // before the first request.
  void setParallelTransfersForTesting(int count);
  std::size_t queuedCountForTesting() const;
  std::size_t inFlightCountForTesting() const;
  std::size_t cancelledCountForTesting() const;

 private:
  struct QueuedRequest {
    std::unique_ptr<VRequest> request;
    bool isUpload = false;
  };

  VHttpClient() = default;
  ~VHttpClient() override;

  void enqueue(VRequest* request, bool isUpload, bool atFront, const char* logName);
  // Runs queued entries until the queue is empty; false when none waited.
  void runQueued_n();
  bool runNext_n();
  bool onNetworkThread() const;
  void runDownload_n(std::unique_ptr<VRequest> request, const TransferOptions& options);
  void runUpload_n(std::unique_ptr<VRequest> request, const TransferOptions& options);
  void clearQueue_n();

  static VHttpClient* s_instance;

  mutable std::mutex lock_;
  TransferTable urlCurlMap;             // guarded by lock_
  TransferTable urlCurlToBeRemovedMap;  // guarded by lock_
  std::unique_ptr<std::deque<QueuedRequest>> queue_;  // guarded by lock_; null before first use
  // Made by initNetworkThread on the main thread, stopped by the destructor.
  std::vector<std::unique_ptr<talk_base::Thread>> threads_;
  std::size_t nextThread_ = 0;  // guarded by lock_: where the next message goes
  int parallel_ = kParallelTransfers;
  bool stopping_ = false;  // guarded by lock_: the destructor runs
  TransferOptions options_;             // guarded by lock_
};

}  // namespace velmo
