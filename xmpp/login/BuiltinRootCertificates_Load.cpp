#include "BuiltinRootCertificates.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <mutex>

#include "velmo/Log.h"

namespace talk_base {

namespace {

// The set's roots are decoded once into one store that every context shares
// (SSL_CTX_set1_cert_store takes a reference). Guarded by SharedMutex.
struct SharedRoots {
  bool replaced = false;  // a test's set stands in for the generated one
  BuiltinRootCertificateSet replacement{nullptr, 0};
  X509_STORE* store = nullptr;  // our reference; null until first asked
  size_t added = 0;             // roots the store holds
};

std::mutex& SharedMutex() {
  static std::mutex mutex;
  return mutex;
}

SharedRoots& Shared() {
  static SharedRoots roots;
  return roots;
}

// A store with every root of `set` that decodes, in order; `added` counts them.
X509_STORE* DecodeIntoStore(const BuiltinRootCertificateSet& set, size_t* added) {
  X509_STORE* store = X509_STORE_new();
  *added = 0;
  if (!store) return nullptr;
  for (size_t i = 0; i < set.count; ++i) {
    const unsigned char* der = set.roots[i].der;
    const long length = static_cast<long>(set.roots[i].length);  // NOLINT(runtime/int): OpenSSL's type
    X509* certificate = d2i_X509(nullptr, &der, length);
    if (!certificate) continue;
    if (X509_STORE_add_cert(store, certificate) == 1) {
      ++*added;
    } else {
      velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, "Unable to add certificate.", "\t");
    }
    X509_free(certificate);
  }
  // A root that did not decode leaves its reason on this thread's error
  // queue, where the handshake's SSL_get_error would find it.
  ERR_clear_error();
  return store;
}

}  // namespace

X509_STORE* AcquireBuiltinRootStore() {
  std::lock_guard<std::mutex> lock(SharedMutex());
  SharedRoots& shared = Shared();
  if (!shared.store) {
    shared.store = DecodeIntoStore(shared.replaced ? shared.replacement : BuiltinRootCertificates(),
                                   &shared.added);
  }
  if (!shared.store || shared.added == 0) return nullptr;
  // The caller's reference is taken under the lock, so a replacement that
  // drops ours cannot free the store first.
  X509_STORE_up_ref(shared.store);
  return shared.store;
}

bool LoadBuiltinSSLRootCertificates(SSL_CTX* context) {
  X509_STORE* store = AcquireBuiltinRootStore();
  if (!store) return false;
  SSL_CTX_set1_cert_store(context, store);
  X509_STORE_free(store);
  return true;
}

void SetBuiltinRootCertificatesForTesting(const BuiltinRootCertificateSet* roots) {
  std::lock_guard<std::mutex> lock(SharedMutex());
  SharedRoots& shared = Shared();
  shared.replaced = roots != nullptr;
  shared.replacement = roots ? *roots : BuiltinRootCertificateSet{nullptr, 0};
  // Contexts made before keep the store they share; the next one decodes
  // the set now in force.
  X509_STORE_free(shared.store);
  shared.store = nullptr;
  shared.added = 0;
}

}  // namespace talk_base
