/*
 * Generates a P-256 key and a certificate signed by that same key, writes the certificate out as
 * PEM and loads both into a TLS server context. A client that trusts caFile() can verify a server
 * using context(), since one certificate is both authority and server. Both are usable only while
 * the object lives.
 */
#pragma once

// A self-signed test certificate authority for one subject-alternative name
// (made with OpenSSL at test time), its PEM file in a fresh folder (removed
// with the object), and a server context that serves it.

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine_net_test {

class TestCertificate {
 public:
  // altName is in OpenSSL's extension syntax, for example "DNS:localhost".
  explicit TestCertificate(const char* altName) {
    std::string pattern = (std::filesystem::temp_directory_path() / "https_test_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
    key_ = EVP_EC_gen("P-256");
    cert_ = X509_new();
    // The field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert_, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert_), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
    X509_set_pubkey(cert_, key_);
    X509_NAME* name = X509_get_subject_name(cert_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("test authority"), -1, -1, 0);
    X509_set_issuer_name(cert_, name);
    addExtension(NID_subject_alt_name, altName);
    addExtension(NID_basic_constraints, "critical,CA:TRUE");
    // The signature covers the fields set above, so it must follow the last extension.
    X509_sign(cert_, key_, EVP_sha256());
    FILE* f = std::fopen(caFile().c_str(), "w");
    PEM_write_X509(f, cert_);
    std::fclose(f);
    ctx_ = SSL_CTX_new(TLS_server_method());
    // The context takes its own references, so the destructor still frees the key and certificate.
    SSL_CTX_use_certificate(ctx_, cert_);
    SSL_CTX_use_PrivateKey(ctx_, key_);
  }
  ~TestCertificate() {
    SSL_CTX_free(ctx_);
    X509_free(cert_);
    EVP_PKEY_free(key_);
    std::filesystem::remove_all(dir_);
  }
  SSL_CTX* context() const { return ctx_; }
  std::string caFile() const { return (dir_ / "ca.pem").string(); }

 private:
  void addExtension(int nid, const char* value) {
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, cert_, cert_, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
    // X509_add_ext stores a copy, so ext is still ours to free.
    X509_add_ext(cert_, ext, -1);
    X509_EXTENSION_free(ext);
  }
  std::filesystem::path dir_;
  EVP_PKEY* key_ = nullptr;
  X509* cert_ = nullptr;
  SSL_CTX* ctx_ = nullptr;
};

}  // namespace engine_net_test
