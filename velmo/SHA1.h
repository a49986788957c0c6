#pragma once
// SHA-1 digests (RFC 3174) in the RFC's reset / input / result shape, with
// the result appended as 40 lower-case hexadecimal digits.
//
// The hashing is done by OpenSSL (EVP); the context keeps the RFC's length
// count, computed flag and corruption code so the calls answer as the RFC's
// reference functions do. Nothing in the system calls these today; they sit
// beside MD5 for callers that need SHA-1. One context per thread at a time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace velmo {

// Result codes of the SHA-1 calls.
enum ShaResult : int {
  shaSuccess = 0,
  shaNull = 1,          // missing context, input or output
  shaInputTooLong = 2,  // kept for the RFC's numbering; too-long input marks the context with 1
  shaStateError = 3,    // input after the result was computed
};

// Ready for input when made (as after SHA1Reset).
struct SHA1Context {
  SHA1Context();
  ~SHA1Context();
  SHA1Context(const SHA1Context&) = delete;
  SHA1Context& operator=(const SHA1Context&) = delete;

  struct EngineDeleter {
    void operator()(void* engine) const;
  };

  std::uint32_t lengthLow = 0;   // message length in bits, low word
  std::uint32_t lengthHigh = 0;  // and high word
  bool computed = false;
  int corrupted = shaSuccess;    // once set, every call answers it
  std::uint8_t digest[20] = {};  // valid once computed
  std::unique_ptr<void, EngineDeleter> engine;
};

// Starts (or restarts) a digest. shaNull for a null context.
int SHA1Reset(SHA1Context* context);
// Adds input. Length 0 is accepted and changes nothing; shaNull for a null
// context or input; shaStateError (and the context corrupted) after a result.
int SHA1Input(SHA1Context* context, const std::uint8_t* bytes, std::size_t length);
// Appends the digest as 40 hexadecimal digits to *output; may be called again
// for the same digest. shaNull for a null context or output.
int SHA1Result(SHA1Context* context, std::string* output);

}  // namespace velmo
