#pragma once

// The one seam in front of libcurl: runs one transfer synchronously on the
// calling thread and fills the response. Used by HttpClient's network thread.

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"

namespace engine {
namespace network {
namespace internal {

struct TransferOptions {
  long connectMs = 30000;
  long readMs = 60000;
  std::string caFile;  // empty: the system's authorities
  // Most body bytes taken (after decoding); at least 1.
  std::int64_t maxBodyBytes = HttpClient::kDefaultMaxBodySize;
  long lowSpeedBytesPerSecond = HttpClient::kLowSpeedBytesPerSecond;
  long lowSpeedSeconds = HttpClient::kLowSpeedSeconds;
  const std::atomic<bool>* abort = nullptr;  // set: the transfer stops soon
};

// Never throws. On return the response holds the status, body, header lines,
// success flag and error text. A body over the cap and a redirect away from
// https (when the address is https) fail with HttpClient::kBodyTooLargeError
// and HttpClient::kRedirectRefusedError, code 0 and no body; so do conflicting
// lengths, a cut or undecodable compressed body and an encoding not offered
// (kConflictingLengthError, kTruncatedBodyError, kBadEncodingError).
void performTransfer(const HttpRequest& request, const TransferOptions& options,
                     HttpResponse& response);

// libcurl's (and so OpenSSL's) one-time set-up; the first call does it. Made
// on the thread that creates the client, not on its network thread: set up
// there, OpenSSL's per-thread state would outlive that thread.
void globalInitOnce();

}  // namespace internal
}  // namespace network
}  // namespace engine
