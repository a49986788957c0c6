// HTTPS: certificates and host names are checked; a CA file can be given.

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "LocalHttpServer.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace network {
namespace {

namespace fs = std::filesystem;

// A self-signed certificate for one subject-alternative name, written as PEM
// into a fresh folder, and a server context using it.
class TestCertificate {
 public:
  explicit TestCertificate(const char* altName) {
    std::string pattern = (fs::temp_directory_path() / "https_test_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
    key_ = EVP_EC_gen("P-256");
    cert_ = X509_new();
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
    X509_sign(cert_, key_, EVP_sha256());
    FILE* f = std::fopen(caFile().c_str(), "w");
    PEM_write_X509(f, cert_);
    std::fclose(f);
    ctx_ = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(ctx_, cert_);
    SSL_CTX_use_PrivateKey(ctx_, key_);
  }
  ~TestCertificate() {
    SSL_CTX_free(ctx_);
    X509_free(cert_);
    EVP_PKEY_free(key_);
    fs::remove_all(dir_);
  }
  SSL_CTX* context() const { return ctx_; }
  std::string caFile() const { return (dir_ / "ca.pem").string(); }

 private:
  void addExtension(int nid, const char* value) {
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, cert_, cert_, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
    X509_add_ext(cert_, ext, -1);
    X509_EXTENSION_free(ext);
  }
  fs::path dir_;
  EVP_PKEY* key_ = nullptr;
  X509* cert_ = nullptr;
  SSL_CTX* ctx_ = nullptr;
};

struct Outcome {
  bool done = false, succeeded = false;
  long code = -1;
};

// Sends one GET and runs completions on this thread until it arrives.
Outcome fetch(const std::string& url, const std::string& caFile) {
  HttpClient::destroyInstance();
  std::mutex mutex;
  std::condition_variable cv;
  std::vector<std::function<void()>> posted;
  HttpClient* client = HttpClient::getInstance();
  client->setMainThreadPoster([&](std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex);
    posted.push_back(std::move(fn));
    cv.notify_all();
  });
  client->setSSLVerification(caFile);
  Outcome out;
  auto req = HttpRequest::create();
  req->setUrl(url);
  req->setRequestType(HttpRequest::Type::GET);
  req->setResponseCallback([&out](HttpClient*, HttpResponse* r) {
    out.done = true;
    out.succeeded = r->isSucceed();
    out.code = r->getResponseCode();
  });
  client->send(req);
  std::unique_lock<std::mutex> lock(mutex);
  if (cv.wait_for(lock, std::chrono::seconds(20), [&] { return !posted.empty(); })) posted.front()();
  lock.unlock();
  HttpClient::destroyInstance();
  return out;
}

TEST(HttpsTest, CertificateAndHostNameAreChecked) {
  TestCertificate good("IP:127.0.0.1");
  TestCertificate otherHost("DNS:elsewhere.invalid");
  struct Case {
    const char* name;
    const TestCertificate& served;
    std::string caFile;
    bool succeeds;
  } cases[] = {
      {"trusted authority", good, good.caFile(), true},
      {"unknown authority", good, "", false},
      {"wrong host name", otherHost, otherHost.caFile(), false},
  };
  for (const auto& c : cases) {
    LocalHttpServer server(c.served.context());
    Outcome out = fetch(server.url("/hello"), c.caFile);
    ASSERT_TRUE(out.done) << c.name;
    EXPECT_EQ(out.succeeded, c.succeeds) << c.name;
    EXPECT_EQ(out.code, c.succeeds ? 200 : 0) << c.name;
  }
}

}  // namespace
}  // namespace network
}  // namespace engine
