/*
 * Builds X.509 certificates in memory, signs them and saves each with its private key, so a TLS
 * server can load them by path. The constructor creates the folder and root first, since Issue()
 * signs with the root's key; SelfSigned() uses the same builder with no issuer. Returned paths are
 * usable only while the authority lives.
 */
#pragma once
// A throw-away certificate authority for TLS tests: an EC P-256 root and the
// certificates it issues, written as PEM files into a fresh folder of its
// own (removed with the authority). Made with OpenSSL, in a few
// milliseconds, so every test gets its own.

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace rummy_test {

// A certificate and its key, as PEM files.
struct CertFiles {
  std::string cert;
  std::string key;
};

class TestAuthority {
 public:
  TestAuthority() {
    char pattern[] = "/tmp/rummy-tls-XXXXXX";
    // mkdtemp fills in the X characters in place, so `pattern` holds the real folder name on
    // success. On failure the empty string makes ok() false.
    folder_ = mkdtemp(pattern) ? pattern : "";
    ca_key_ = EVP_EC_gen("P-256");
    // A null issuer and its own key make the root self-signed.
    ca_cert_ = MakeCertificate("Rummy Test CA", {}, ca_key_, nullptr, ca_key_, true);
    ca_file_ = Write("ca", ca_cert_, ca_key_).cert;
  }
  ~TestAuthority() {
    X509_free(ca_cert_);
    EVP_PKEY_free(ca_key_);
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  // A copy would free the same key and certificate twice and delete the folder under the other
  // object.
  TestAuthority(const TestAuthority&) = delete;
  TestAuthority& operator=(const TestAuthority&) = delete;

  bool ok() const { return !folder_.empty() && ca_key_ && ca_cert_; }
  const std::string& ca_file() const { return ca_file_; }
  const std::string& folder() const { return folder_; }

  // A server certificate naming `dns_names`, signed by this authority.
  CertFiles Issue(const std::string& file_name, const std::vector<std::string>& dns_names) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    // With an empty list the common name is "server" and no alternative name is added.
    X509* cert = MakeCertificate(dns_names.empty() ? "server" : dns_names[0], dns_names, key,
                                 ca_cert_, ca_key_, false);
    CertFiles files = Write(file_name, cert, key);
    X509_free(cert);
    EVP_PKEY_free(key);
    return files;
  }
  // A certificate naming `dns_names` that signs itself (chains to no root).
  CertFiles SelfSigned(const std::string& file_name, const std::vector<std::string>& dns_names) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    // Needs at least one name, because the first becomes the common name.
    X509* cert = MakeCertificate(dns_names[0], dns_names, key, nullptr, key, false);
    CertFiles files = Write(file_name, cert, key);
    X509_free(cert);
    EVP_PKEY_free(key);
    return files;
  }

 private:
  static void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    // OpenSSL adds a copy, so the local extension is still ours to free; freeing null is harmless.
    if (extension) X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
  }

  static X509* MakeCertificate(const std::string& common_name,
                               const std::vector<std::string>& dns_names, EVP_PKEY* key,
                               X509* issuer, EVP_PKEY* issuer_key, bool is_ca) {
    // Shared by all authorities in the process, so serials keep rising: a first root gets 1, its
    // first issued certificate 2.
    static long serial = 1;
    X509* cert = X509_new();
    // The field counts from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(common_name.c_str()), -1, -1,
                               0);
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
    AddExtension(cert, issuer, NID_basic_constraints, is_ca ? "critical,CA:TRUE" : "CA:FALSE");
    if (is_ca) AddExtension(cert, issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
    if (!dns_names.empty()) {
      std::string san;
      // Names "a.test" and "b.test" become "DNS:a.test,DNS:b.test".
      for (const std::string& dns : dns_names) san += (san.empty() ? "DNS:" : ",DNS:") + dns;
      AddExtension(cert, issuer, NID_subject_alt_name, san);
    }
    // Must stay last: the signature covers all fields and extensions set above.
    X509_sign(cert, issuer_key, EVP_sha256());
    return cert;
  }

  CertFiles Write(const std::string& file_name, X509* cert, EVP_PKEY* key) const {
    // Reusing a file name overwrites the earlier pair, and "ca" belongs to the root.
    CertFiles files{folder_ + "/" + file_name + ".pem", folder_ + "/" + file_name + ".key"};
    if (FILE* out = std::fopen(files.cert.c_str(), "w")) {
      PEM_write_X509(out, cert);
      std::fclose(out);
    }
    if (FILE* out = std::fopen(files.key.c_str(), "w")) {
      // No cipher is given, so the key is stored unencrypted and loads without a passphrase.
      PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
      std::fclose(out);
    }
    return files;
  }

  std::string folder_;
  EVP_PKEY* ca_key_ = nullptr;
  X509* ca_cert_ = nullptr;
  std::string ca_file_;
};

}  // namespace rummy_test
