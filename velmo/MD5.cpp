#include "MD5.h"

#include <openssl/evp.h>

#include <cstdio>
#include <ostream>

#include "Log.h"

namespace velmo {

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
            EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(context_.get()), EVP_md5(), nullptr) != 1;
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
  char text[sizeof(digest_) * 2 + 1];
  for (std::size_t i = 0; i < sizeof(digest_); ++i) {
    std::snprintf(text + i * 2, 3, "%02x", digest_[i]);
  }
  return std::string(text, sizeof(digest_) * 2);
}

std::ostream& operator<<(std::ostream& out, const MD5& md5) { return out << md5.hexdigest(); }

std::string md5(const std::string& text) { return MD5(text).hexdigest(); }

}  // namespace velmo
