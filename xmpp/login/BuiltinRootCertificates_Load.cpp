#include "BuiltinRootCertificates.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <mutex>

#include "velmo/Log.h"

namespace talk_base {

namespace {

std::mutex& ReplacementMutex() {
  static std::mutex mutex;
  return mutex;
}

// A test's set in place of the generated one; guarded by ReplacementMutex.
bool g_replaced = false;
BuiltinRootCertificateSet g_replacement{nullptr, 0};

BuiltinRootCertificateSet CurrentSet() {
  std::lock_guard<std::mutex> lock(ReplacementMutex());
  return g_replaced ? g_replacement : BuiltinRootCertificates();
}

}  // namespace

bool LoadBuiltinSSLRootCertificates(SSL_CTX* context) {
  X509_STORE* store = SSL_CTX_get_cert_store(context);
  const BuiltinRootCertificateSet set = CurrentSet();
  size_t added = 0;
  for (size_t i = 0; i < set.count; ++i) {
    const unsigned char* der = set.roots[i].der;
    const long length = static_cast<long>(set.roots[i].length);  // NOLINT(runtime/int): OpenSSL's type
    X509* certificate = d2i_X509(nullptr, &der, length);
    if (!certificate) continue;
    if (X509_STORE_add_cert(store, certificate) == 1) {
      ++added;
    } else {
      velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, "Unable to add certificate.", "\t");
    }
    X509_free(certificate);
  }
  // A root that did not decode leaves its reason on this thread's error
  // queue, where the handshake's SSL_get_error would find it.
  ERR_clear_error();
  return added > 0;
}

void SetBuiltinRootCertificatesForTesting(const BuiltinRootCertificateSet* roots) {
  std::lock_guard<std::mutex> lock(ReplacementMutex());
  g_replaced = roots != nullptr;
  g_replacement = roots ? *roots : BuiltinRootCertificateSet{nullptr, 0};
}

}  // namespace talk_base
