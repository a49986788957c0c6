#pragma once
// TLS for the end-to-end clients: OpenSSL installed as the kit's adapter and
// the roots a client trusts set. Call on the test's main thread before a
// client connects (the roots are process-wide). Header-only.

#include <string>

#include "xmpp/login/OpenSSLAdapter.h"
#include "jingle/talk_base/SSLAdapter.h"

namespace rummy_test {

// Trusts the PEM roots in `rootsFile` (empty: none) besides the client's
// built-in roots. Installing OpenSSL again is harmless.
inline void TrustRoots(const std::string& rootsFile) {
  talk_base::OpenSSLAdapter::Install();
  talk_base::InitializeSSL();
  talk_base::OpenSSLAdapter::RootCertificates roots;
  roots.extra_file = rootsFile;
  talk_base::OpenSSLAdapter::SetRootCertificates(roots);
}

}  // namespace rummy_test
