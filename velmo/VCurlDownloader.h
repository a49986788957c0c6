#pragma once
// Runs one transfer of VHttpClient synchronously over libcurl and hands its
// progress and result to the engine's main thread.
//
// Threads: downloadRequest and uploadData run on the client's network thread
// (they block for the whole transfer). onProgressUpdate and the dispatch
// functions only queue work for the main thread; every callback of the request
// runs there, in the order queued, so all progress of a transfer reaches the
// caller before its result. cancelDownload and the counters belong to the main
// thread; the cancelled flag is the one value shared during a transfer.
//
// Ownership: the downloader owns the request it runs. It is held by shared
// pointers (the client's table of transfers in flight and every function it
// queued), so it outlives the last queued function even after the client has
// let it go.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "VRequest.h"
#include "VResponse.h"

namespace velmo {

// Transfer settings the client hands to each downloader.
struct TransferOptions {
  // 128 MiB. The largest file fetched through this client is the update
  // package of a compulsory update (an Android app package, which stores long
  // kept under 100 MB); rules scripts, picture and sound zip packages,
  // pictures and JSON are far smaller. The body is held in memory, so the cap
  // also bounds what a misbehaving server can make the process keep.
  static constexpr std::int64_t kDefaultMaxBodyBytes = 128LL * 1024 * 1024;

  // PEM file of the trusted certificate authorities; empty: libcurl's default
  // trust store. Peer and host-name checks are always on.
  std::string caFile;
  long downloadTimeoutMs = 120000;
  long uploadTimeoutMs = 20000;
  // The stall floor: a transfer that moves fewer than this many bytes a
  // second for lowSpeedSeconds in a row fails (CURLE_OPERATION_TIMEDOUT,
  // libcurl's "too slow" text). Transfers run one at a time, so without it
  // one stalled server would hold every later download for the whole
  // time-out.
  long lowSpeedBytesPerSecond = 1024;
  long lowSpeedSeconds = 30;
  // Most bytes a reply body may have, counted as they reach the client (after
  // any decoding). A body declared or grown beyond it aborts the transfer.
  std::int64_t maxBodyBytes = kDefaultMaxBodyBytes;
};

class VCurlDownloader : public std::enable_shared_from_this<VCurlDownloader> {
 public:
  static constexpr const char* kLogTag = "VCurlDownloader";
  static constexpr const char* kUserAgent =
      "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_13_3) AppleWebKit/537.36 (KHTML, like Gecko) "
      "Chrome/65.0.3325.181 Safari/537.36";
  // errorMessage of a reply whose body passed TransferOptions::maxBodyBytes
  // (curlCode CURLE_FILESIZE_EXCEEDED; no body or data is delivered).
  static constexpr const char* kBodyTooLargeError = "Response body larger than the size limit";
  // errorMessage of a transfer that started on https and was redirected to
  // another scheme (curlCode CURLE_UNSUPPORTED_PROTOCOL; the redirect is not
  // followed).
  static constexpr const char* kRedirectRefusedError = "Redirect from https to a non-https address refused";
  // errorMessage of a reply declaring two different body lengths, whose end
  // is therefore ambiguous (curlCode CURLE_WEIRD_SERVER_REPLY; no data).
  static constexpr const char* kConflictingLengthError = "Conflicting Content-Length headers";

  // Takes ownership of `request` (may be null): the client hands it over
  // before the downloader becomes visible to the main thread.
  explicit VCurlDownloader(TransferOptions options = TransferOptions(), VRequest* request = nullptr);
  ~VCurlDownloader();
  VCurlDownloader(const VCurlDownloader&) = delete;
  VCurlDownloader& operator=(const VCurlDownloader&) = delete;

  // Network thread. Runs one GET of `request` and dispatches the result (also
  // on failure). A request other than the one held is taken over first. The
  // downloader must be held by a shared_ptr. Redirects are followed (up to 10)
  // over http and https, but never away from https once the address is https.
  void downloadRequest(VRequest* request);
  // Network thread. Posts the form fields of `request` (taken over like
  // above) and dispatches the result through the request's uploadCallback.
  void uploadData(VRequest* request);

  // The form body: "key=value&" per field in key order, keys and values
  // percent-encoded (letters, digits and -_.~ stay, a blank becomes "+").
  static std::string getPostData(const std::map<std::string, std::string>& postData);
  // The encoding of one key or value of a form body.
  static std::string encodeFormComponent(const std::string& text);

  // libcurl write callback: appends size * count bytes to the std::string
  // given as stream. Has no size limit; the transfers use a capped sink.
  static std::size_t write_data(void* data, std::size_t size, std::size_t count, void* stream);

  // Network thread: queues, on the main thread, the storing of the counts and
  // the call of the request's progress callback when the received count changed.
  void onProgressUpdate(std::int32_t received, std::int32_t total, std::int32_t sent, std::int32_t totalToSend);
  // Network thread: queue the delivery of a result (ownership of the response
  // passes). The download form drops the progress callback first.
  void dispatchDownloadCallback(VResponse* response);
  void dispatchUploadCallback(VResponse* response);

  // Main thread: the next progress report aborts the transfer; no further
  // progress reaches the caller.
  void cancelDownload();
  bool shouldCancelDownload() const { return cancelled_.load(); }
  // downloaded * 100 / total; 0 while the total is 0 or less. Main thread.
  float progress() const;
  std::int32_t totalDownloadSize() const { return total_; }
  // Decimal text of a process-wide counter; used in log lines only.
  const std::string& id() const { return id_; }
  VRequest* getCurrentRequest() const { return request_.get(); }

 private:
  friend int downloadProgressFunc(void* clientp, long long dltotal, long long dlnow, long long ultotal,
                                  long long ulnow);

  std::atomic<bool> cancelled_{false};
  std::int32_t downloaded_ = 0;  // main thread
  std::int32_t total_ = 0;       // main thread
  std::unique_ptr<VRequest> request_;
  std::string id_;
  TransferOptions options_;
  // Last counts handed to onProgressUpdate (network thread), so that libcurl's
  // frequent idle reports do not each queue a function.
  long long lastReportedNow_ = -1;
  long long lastReportedTotal_ = -1;
};

// libcurl transfer-info callback (clientp is the downloader): 1 (abort) once
// the downloader is cancelled, else reports changed counts and returns 0.
int downloadProgressFunc(void* clientp, long long dltotal, long long dlnow, long long ultotal, long long ulnow);

}  // namespace velmo
