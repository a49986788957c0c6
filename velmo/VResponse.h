#pragma once
// The answer to a VRequest: the received bytes and where they came from.
//
// A plain record. A response handed to a callback belongs to the system and is
// released right after the callback returns; copy what you keep. Copies of a
// response share its received bytes; the bytes go with the last copy.

#include <cstdint>
#include <memory>
#include <string>

#include "Bytes.h"

namespace velmo {

class VRequest;

class VResponse {
 public:
  // Where the content came from; uploads carry 0 (NONE).
  enum MEDIUM : int { NONE = 0, MEMORY = 1, DISK = 2, NETWORK = 3 };

  using Bytes = velmo::Bytes;  // a byte vector that resize() does not zero (Bytes.h)

  VResponse() = default;
  // Takes ownership of `data` (may be null). Every other field stays empty.
  VResponse(const std::string& url, Bytes* data, std::int32_t responseCode, bool isError,
            std::int32_t requestId, MEDIUM medium, const std::string& tag, bool userFlag);
  VResponse(const VResponse&) = default;
  VResponse& operator=(const VResponse&) = default;
  ~VResponse() = default;

  std::string url;       // the request's url after placeholder filling; empty for uploads
  std::string extraKey;  // filled on memory-cache hits only
  std::shared_ptr<Bytes> data;  // received content; null when there is none
  std::int32_t responseCode = 0;  // 200 for cache hits, the HTTP status for transfers, 0 when none
  bool isError = false;
  std::string tag;
  bool userFlag = false;
  std::int32_t requestId = 0;  // 0 for cache hits and uploads
  std::string filePath;        // disk-cache file written for this response, if any
  std::string contentType;
  std::string body;            // uploads: the reply's text (same bytes as data); downloads leave it empty,
                               // so a large body is held once, in data
  std::string errorMessage;
  std::int32_t curlCode = 0;   // the transfer library's result code (0: success)
  VRequest* request = nullptr; // the request answered (borrowed); set just before a download's callback
  std::string effectiveUrl;    // the last address after redirects, when reported
  MEDIUM medium = NONE;
};

}  // namespace velmo
