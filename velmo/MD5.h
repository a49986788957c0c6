#pragma once
// MD5 message digests (RFC 1321) rendered as lower-case hexadecimal text.
//
// velmo::md5(text) is the one-call form the download caches use to name
// their files. The digest itself is computed by OpenSSL (EVP); this class
// keeps the incremental init / update / finalize shape. Not thread-safe per
// object; separate objects may be used on separate threads.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

namespace velmo {

class MD5 {
 public:
  // An empty digest: nothing added, not finalized.
  MD5();
  // Digests the whole text at once (init, update, finalize).
  explicit MD5(const std::string& text);
  ~MD5();
  MD5(const MD5&) = delete;
  MD5& operator=(const MD5&) = delete;

  // Back to the empty state (also after finalize).
  void init();
  // Adds input; any number of calls before finalize. Ignored once finalized
  // and for a null pointer with a non-zero length.
  void update(const unsigned char* input, std::size_t length);
  void update(const char* input, std::size_t length);
  // Pads the message, stores the digest and marks the object finalized.
  // A second call does nothing. Returns the object.
  MD5& finalize();
  // 32 lower-case hexadecimal digits; empty while not finalized.
  std::string hexdigest() const;
  bool isFinalized() const { return finalized_; }

 private:
  struct ContextDeleter {
    void operator()(void* context) const;
  };

  bool finalized_ = false;
  bool failed_ = false;  // the digest engine refused a step; hexdigest stays empty
  std::unique_ptr<void, ContextDeleter> context_;
  std::uint8_t digest_[16] = {};
};

// Writes hexdigest().
std::ostream& operator<<(std::ostream& out, const MD5& md5);

// The 32 lower-case hexadecimal digits of the MD5 digest of the text.
std::string md5(const std::string& text);

}  // namespace velmo
