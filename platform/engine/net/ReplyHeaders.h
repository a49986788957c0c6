#pragma once

// What the header lines of one HTTP reply say about its body, as both HTTP
// clients over libcurl (this engine's and the download client's) check it.
// It is fed every header line libcurl hands over, status lines included; a
// status line starts a new reply, so the headers of a redirect or of a
// "100 Continue" never count for the reply that follows.
//
// Plain value; one transfer's thread.

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {
namespace network {

class ReplyHeaders {
 public:
  // One raw header line ("Name: value\r\n"), as libcurl's header callback gets it.
  void addLine(const char* data, std::size_t size);

  // True when the reply's Content-Length values (every field, and every
  // comma-separated value in one) are not all the same decimal number: the
  // body's end is then ambiguous, and the reply is refused.
  bool lengthConflicts() const { return conflict_; }
  // The declared body length; -1 when none (or when it conflicts).
  std::int64_t contentLength() const { return conflict_ ? -1 : length_; }
  // The last Content-Encoding value, trimmed and in lower case; empty when none.
  const std::string& contentEncoding() const { return encoding_; }

 private:
  void addLength(const std::string& value);

  std::int64_t length_ = -1;
  bool conflict_ = false;
  std::string encoding_;
};

}  // namespace network
}  // namespace engine
