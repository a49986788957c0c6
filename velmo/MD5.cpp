#include "MD5.h"

#include <openssl/evp.h>

#include <ostream>

#include "Log.h"

namespace velmo {

namespace {

// The digest's implementation, looked up once: an implicit look-up on every
// digest costs more than hashing a short text.
const EVP_MD* Md5Algorithm() {
  static const EVP_MD* const algorithm = [] {
    const EVP_MD* fetched = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return fetched ? fetched : EVP_md5();
  }();
  return algorithm;
}

constexpr char kHexDigits[] = "0123456789abcdef";

// Lower-case hexadecimal text of `length` bytes.
std::string ToHex(const unsigned char* bytes, std::size_t length) {
  std::string text(length * 2, '0');
  for (std::size_t i = 0; i < length; ++i) {
    text[i * 2] = kHexDigits[bytes[i] >> 4];
    text[i * 2 + 1] = kHexDigits[bytes[i] & 0x0f];
  }
  return text;
}

}  // namespace

void MD5::ContextDeleter::operator()(void* context) const {
  EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context));
}

MD5::MD5() : context_(EVP_MD_CTX_new()) { init(); }

MD5::MD5(const std::string& text) : MD5() {
  update(text.data(), text.size());
  finalize();
}

MD5::~MD5() = default;

void MD5::init() {
  finalized_ = false;
  failed_ = !context_ ||
            EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(context_.get()), Md5Algorithm(), nullptr) != 1;
  for (auto& byte : digest_) byte = 0;
  if (failed_) Log::getInstance()->writeLog(Log::LOG_ERROR, "MD5", "digest could not be started");
}

void MD5::update(const unsigned char* input, std::size_t length) {
  if (finalized_ || failed_ || length == 0) return;
  if (!input) return;
  if (EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(context_.get()), input, length) != 1) failed_ = true;
}

void MD5::update(const char* input, std::size_t length) {
  update(reinterpret_cast<const unsigned char*>(input), length);
}

MD5& MD5::finalize() {
  if (finalized_) return *this;
  unsigned int size = 0;
  if (!failed_ &&
      (EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(context_.get()), digest_, &size) != 1 ||
       size != sizeof(digest_))) {
    failed_ = true;
  }
  finalized_ = true;
  return *this;
}

std::string MD5::hexdigest() const {
  if (!finalized_ || failed_) return std::string();
  return ToHex(digest_, sizeof(digest_));
}

std::ostream& operator<<(std::ostream& out, const MD5& md5) { return out << md5.hexdigest(); }

std::string md5(const std::string& text) {
  // One call, no context kept: the download caches name every file with it.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &size, Md5Algorithm(), nullptr) != 1 || size != 16) {
    Log::getInstance()->writeLog(Log::LOG_ERROR, "MD5", "digest could not be computed");
    return std::string();
  }
  return ToHex(digest, size);
}

}  // namespace velmo
