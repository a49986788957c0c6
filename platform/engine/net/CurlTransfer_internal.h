#pragma once

// The one seam in front of libcurl: runs one transfer synchronously on the
// calling thread and fills the response. Used by HttpClient's network thread.

#include <atomic>
#include <string>

#include "engine/net/HttpResponse.h"

namespace engine {
namespace network {
namespace internal {

struct TransferOptions {
  long connectMs = 30000;
  long readMs = 60000;
  std::string caFile;  // empty: the system's authorities
  const std::atomic<bool>* abort = nullptr;  // set: the transfer stops soon
};

// Never throws. On return the response holds the status, body, header lines,
// success flag and error text.
void performTransfer(const HttpRequest& request, const TransferOptions& options,
                     HttpResponse& response);

}  // namespace internal
}  // namespace network
}  // namespace engine
